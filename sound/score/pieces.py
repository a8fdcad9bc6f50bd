"""The eight pieces of Korvel's music, as chord charts, grooves and tune cells.

Each piece is arranged by `arrange()` into a MIDI file: an intro, the form
with its recurring tune, and for the career tracks a short ending. The two
menu pieces have no ending: they are rendered as seamless loops.

General MIDI programs (0-based) and drum keys are named below so the charts
read as scores.
"""

from dataclasses import dataclass, field
import random

import music
from midi import Song

# Programs
PIANO, RHODES, DX_PIANO, VIBES, MARIMBA = 0, 4, 5, 11, 12
ORGAN, PERC_ORGAN = 16, 17
NYLON, JAZZ_GTR, CLEAN_GTR = 24, 26, 27
UPRIGHT, FINGER_BASS, FRETLESS, SYNTH_BASS = 32, 33, 35, 38
STRINGS, SLOW_STRINGS, WARM_PAD = 48, 49, 89
TRUMPET, MUTED_TRUMPET = 56, 59
SOPRANO, ALTO, TENOR, CLARINET, FLUTE = 64, 65, 66, 71, 73

# Drum kits (program on the drum channel)
STANDARD_KIT, ROOM_KIT, ELECTRONIC_KIT, JAZZ_KIT, BRUSH_KIT = 0, 8, 24, 32, 40

# Drum keys
KICK, SIDE_STICK, SNARE, CLAP = 36, 37, 38, 39
HAT, PEDAL_HAT, OPEN_HAT, CRASH, RIDE, RIDE_BELL = 42, 44, 46, 49, 51, 53
TAMBOURINE, COWBELL = 54, 56
CONGA_MUTE, CONGA_OPEN, CONGA_LOW = 62, 63, 64
CABASA, MARACAS, GUIRO_SHORT, GUIRO_LONG, CLAVES, SHAKER = 69, 70, 73, 74, 75, 82
TOM_LOW, TOM_MID, TOM_HIGH = 45, 47, 50


@dataclass
class Piece:
    name: str
    title: str
    bpm: float
    key: str
    scale: str
    sections: dict
    form: list
    comp_program: int
    comp_pattern: list
    bass_program: int
    bass_style: str
    kit: int
    groove: dict
    lead_a: int
    lead_b: int
    rhythms: list
    beats_per_bar: int = 4
    swing: float = 0.0
    fill: dict = None
    pad_program: int = None
    pad_sections: str = "B"
    lead_range: tuple = (62, 84)
    comp_size: int = 4
    comp_length: float = None
    comp_range: tuple = (52, 74)
    arp: list = None
    ending: str = None
    loop: bool = False
    seed: int = 1
    levels: dict = field(default_factory=dict)


def level(piece, part, default):
    return piece.levels.get(part, default)


def arrange(piece, path, cycles=1):
    """Write the piece to a MIDI file; return its length in beats per cycle."""
    bpb = piece.beats_per_bar
    song = Song(piece.bpm, bpb)
    rng = random.Random(piece.seed)
    key_pc = music.pitch_class(piece.key)
    strong = (0, 2) if bpb == 4 else (0,)

    comp = song.track("comp", 0, piece.comp_program, level(piece, "comp", 84), 50, 45, 30)
    bass = song.track("bass", 1, piece.bass_program, level(piece, "bass", 104), 64, 20)
    lead_a = song.track("lead", 2, piece.lead_a, level(piece, "lead", 100), 74, 55, 10)
    lead_b = song.track("lead 2", 3, piece.lead_b, level(piece, "lead2", 96), 58, 60, 10)
    drum = song.track("drums", 9, piece.kit, level(piece, "drums", 96), 64, 35)
    pad = None
    if piece.pad_program is not None:
        pad = song.track("pad", 4, piece.pad_program, level(piece, "pad", 70), 80, 70, 40)
    arp = None
    if piece.arp:
        arp = song.track("figure", 5, piece.arp[0], level(piece, "arp", 80), 90, 40)

    # One tune per section letter, so every return of A sings the same melody.
    tunes = {}
    for letter, chart in piece.sections.items():
        if letter == "I":
            continue
        changes = music.parse_chart(chart, bpb)
        tune = music.Tune(key_pc, piece.scale, piece.rhythms, *piece.lead_range,
                          seed=piece.seed * 31 + ord(letter), strong=strong)
        notes = tune.phrase(changes, bpb)
        tunes[letter] = notes

    voicer = music.Voicer(*piece.comp_range, centre=sum(piece.comp_range) // 2)
    pad_voicer = music.Voicer(55, 79, 66)
    player = music.Performer(piece.seed, piece.swing)
    lead_player = music.Performer(piece.seed + 1, piece.swing, jitter=0.012)

    form = list(piece.form)
    beat = 0.0
    cycle_beats = None
    for cycle in range(cycles):
        last_a = max(i for i, s in enumerate(form) if s == "A")
        for index, letter in enumerate(form):
            chart = piece.sections[letter]
            changes = music.parse_chart(chart, bpb)
            length = changes[-1][0] + changes[-1][1]
            bars = int(length // bpb)
            lift = 6 if letter == "B" else 0

            for t, d, p, v in music.comp(piece.comp_pattern, changes, voicer, bpb,
                                          piece.comp_size, piece.comp_length, 66 + lift):
                player.play(comp, beat + t, d, p, v)
            for t, d, p, v in music.bass_line(piece.bass_style, changes, bpb, rng):
                player.play(bass, beat + t, d, p, v)
            for t, note, accent in music.drums(piece.groove, bars, bpb, 8, piece.fill):
                player.play(drum, beat + t, 0.25, note, (70 + lift) * accent + 20)
            if pad is not None and (letter in piece.pad_sections):
                for t, d, p, v in music.pad(changes, pad_voicer):
                    pad.note(beat + t, d, p, v)
            if arp is not None:
                for t, d, p, v in music.arpeggio(changes, piece.arp[1], *piece.arp[2]):
                    player.play(arp, beat + t, d, p, v + lift)
            if letter in tunes:
                tracks = [lead_b] if letter == "B" else [lead_a]
                if letter == "A" and index == last_a:
                    tracks = [lead_a, lead_b]
                for i, tr in enumerate(tracks):
                    shift = -12 if i == 1 else 0
                    for t, d, p in tunes[letter]:
                        lead_player.play(tr, beat + t, d * 0.96, p + shift, (88 if i == 0 else 62) + lift)
            beat += length
        if cycle_beats is None:
            cycle_beats = beat

    if piece.ending:
        changes = music.parse_chart(piece.ending, bpb)
        length = changes[-1][0] + changes[-1][1]
        chord = changes[0][2]
        for p in voicer.voice(chord, piece.comp_size):
            comp.note(beat, length, p, 64)
        root = music.nearest(36, {chord.root}, 28, 47)
        bass.note(beat, length, root, 92)
        drum.note(beat, 1, KICK, 70)
        drum.note(beat, 1, CRASH if piece.kit != BRUSH_KIT else RIDE, 64)
        tonic = music.nearest(piece.lead_range[0] + 8, {chord.root}, *piece.lead_range)
        lead_a.note(beat, length * 0.8, tonic, 72)
        if pad is not None:
            for p in pad_voicer.voice(chord):
                pad.note(beat, length, p, 50)
        beat += length

    # Leave room for the last notes and the reverb to ring out.
    song.write(path, beat + 2 * bpb)
    return cycle_beats


BOSSA_CELLS = [
    [(0, 1.5), (1.5, 1.0), (2.5, 1.5)],
    [(0.5, 0.5), (1, 1), (2, 0.5), (2.5, 1.5)],
    [(0, 0.5), (0.5, 0.5), (1, 1.5), (3, 1)],
    [(0, 2.5), (2.5, 0.5), (3, 1)],
    [(1, 0.5), (1.5, 1.5), (3, 0.5), (3.5, 0.5)],
]

SWING_CELLS = [
    [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
    [(0.5, 0.5), (1, 0.5), (1.5, 1.5), (3, 1)],
    [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 2.5)],
    [(0, 2), (2.5, 0.5), (3, 0.5), (3.5, 0.5)],
    [(1, 1), (2, 0.5), (2.5, 1.5)],
]

BALLAD_CELLS = [
    [(0, 1.5), (1.5, 0.5), (2, 2)],
    [(0.5, 1), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
    [(0, 3), (3, 0.5), (3.5, 0.5)],
    [(1, 0.5), (1.5, 0.5), (2, 2)],
]

DOWNTEMPO_CELLS = [
    [(0, 0.75), (0.75, 0.75), (1.5, 2.5)],
    [(0.5, 0.5), (1, 1), (2.5, 1.5)],
    [(0, 2), (2, 0.5), (2.5, 0.5), (3, 1)],
    [(1.5, 0.5), (2, 0.5), (2.5, 1.5)],
]

WALTZ_CELLS = [
    [(0, 2), (2, 1)],
    [(0, 1), (1, 0.5), (1.5, 1.5)],
    [(0, 1.5), (1.5, 0.5), (2, 1)],
    [(0.5, 0.5), (1, 1), (2, 1)],
]

MENU = Piece(
    name="bkg_music_menu", title="Velvet Hour", bpm=128, key="F", scale="major",
    sections={
        "I": "Fmaj9 | Bbmaj9 | Am7 D7b9 | Gm9 C13",
        "A": "Fmaj9 | Fmaj9 | G9 | G9 | Gm9 | C13 | Am7 D7b9 | Gm9 C13",
        "B": "Bbmaj9 | Bbm6 | Am9 | D7b9 | Gm9 | C13 | Fmaj9 | Gm9 C7b9",
    },
    form=["I", "A", "A", "B", "A"],
    comp_program=NYLON, comp_pattern=["x..x..x.", "..x..x.."], comp_length=0.7,
    bass_program=UPRIGHT, bass_style="bossa",
    kit=STANDARD_KIT,
    groove={
        SIDE_STICK: ["x..x..x.", "..x..x.."],
        KICK: ["x..xx..x"],
        PEDAL_HAT: ["..x...x."],
        SHAKER: ["xgggogggxgggoggg"],
    },
    lead_a=FLUTE, lead_b=SOPRANO, rhythms=BOSSA_CELLS, lead_range=(65, 86),
    pad_program=SLOW_STRINGS, pad_sections="B",
    loop=True, seed=11,
    levels={"drums": 80, "lead": 106, "lead2": 110},
)

PRACTICE = Piece(
    name="bkg_music_recipe_manager", title="Mise en Place", bpm=86, key="D", scale="dorian",
    sections={
        "I": "Dm9 | Dm9 | Bbmaj7 | A7sus",
        "A": "Dm9 | Gm9 | Bbmaj9 | A7b9 | Dm9 | Gm9 | Ebmaj7 | A7sus A7b9",
        "B": "Gm9 | C9 | Fmaj9 | Bbmaj9 | Em7b5 | A7b9 | Dm9 | A7sus",
    },
    form=["I", "A", "B", "A"],
    comp_program=RHODES, comp_pattern=["x.........o.....", "x.....o.....o..."], comp_length=1.4,
    bass_program=FRETLESS, bass_style="downtempo",
    kit=STANDARD_KIT,
    groove={
        KICK: ["x.........x..x..", "x......x..x....."],
        SIDE_STICK: ["....x.......x..."],
        HAT: ["x.o.x.o.x.o.x.og"],
        SHAKER: ["..g...g...g...g."],
    },
    fill={
        KICK: ["x.........x....."],
        SIDE_STICK: ["....x.....x.x.xx"],
        HAT: ["x.o.x.o.x......."],
    },
    lead_a=VIBES, lead_b=MUTED_TRUMPET, rhythms=DOWNTEMPO_CELLS, lead_range=(62, 82),
    pad_program=WARM_PAD, pad_sections="IAB",
    loop=True, seed=23,
    levels={"lead": 127, "lead2": 82, "comp": 50, "bass": 62, "pad": 36, "drums": 52},
)

LEVEL_1 = Piece(
    name="music_level_1", title="Happy Hour Swing", bpm=132, key="Bb", scale="major",
    sections={
        "I": "Cm7 F7 | Bbmaj7 G7b9 | Cm7 F7 | Bb6 F7",
        "A": "Bbmaj7 | Gm7 | Cm7 | F7 | Dm7 G7b9 | Cm7 F7 | Bb6 G7b9 | Cm7 F7",
        "B": "Fm7 | Bb7 | Ebmaj7 | Ab7 | Dm7 | G7b9 | Cm7 | F7sus F7",
    },
    form=["I", "A", "A", "B", "A"],
    comp_program=PIANO, comp_pattern=["x..o....", ".o..x..."], comp_size=3, comp_length=0.45,
    bass_program=UPRIGHT, bass_style="walk",
    kit=JAZZ_KIT, swing=0.17,
    groove={
        RIDE: ["x.xox.xo"],
        PEDAL_HAT: ["..x...x."],
        KICK: ["g...g..."],
        SNARE: ["......g.", "...g...."],
    },
    fill={
        RIDE: ["x.xo...."],
        PEDAL_HAT: ["..x...x."],
        SNARE: ["....xgxo"],
        KICK: ["g......."],
    },
    lead_a=MUTED_TRUMPET, lead_b=TENOR, rhythms=SWING_CELLS, lead_range=(60, 80),
    ending="Bb6 | Bb6", seed=37,
    levels={"drums": 88, "lead": 116, "lead2": 109},
)

LEVEL_2 = Piece(
    name="music_level_2", title="Citrus Samba", bpm=150, key="G", scale="major",
    sections={
        "I": "Gmaj7 | Em9 | Am9 | D13",
        "A": "Gmaj9 | Gmaj9 | Am9 | D13 | Bm7 | E7b9 | Am9 | D13",
        "B": "Cmaj9 | Cm6 | Bm7 | E7#9 | Am9 | D7b9 | Gmaj9 | D9sus",
    },
    form=["I", "A", "A", "B", "A", "B", "A"],
    comp_program=JAZZ_GTR, comp_pattern=["x..x..x...x..x..", "..x..x..x..x.x.."], comp_length=0.3,
    bass_program=FINGER_BASS, bass_style="bossa",
    kit=STANDARD_KIT,
    groove={
        KICK: ["x..xx..xx..xx..x"],
        SIDE_STICK: ["x..x..x...x..x..", "..x..x..x..x.x.."],
        SHAKER: ["xgogxgogxgogxgog"],
        PEDAL_HAT: ["....x.......x..."],
        TAMBOURINE: ["..g...g...g...g."],
    },
    fill={
        KICK: ["x..xx..xx..x...."],
        SNARE: ["........x.xox.xx"],
        SHAKER: ["xgogxgogxgog...."],
    },
    lead_a=ALTO, lead_b=MARIMBA, rhythms=BOSSA_CELLS, lead_range=(63, 84),
    ending="Gmaj9 | Gmaj9", seed=41,
    levels={"drums": 86, "lead": 115, "lead2": 127},
)

LEVEL_3 = Piece(
    name="music_level_3", title="Blue Lagoon", bpm=104, key="C", scale="minor",
    sections={
        "I": "Cm9 | Abmaj7 | Dm7b5 | G7b9",
        "A": "Cm9 | Cm9 | Fm9 | Fm9 | Dm7b5 | G7b9 | Cm9 | Ab7 G7b9",
        "B": "Ebmaj7 | Abmaj7 | Dm7b5 | G7b9 | Cm9 | Fm9 | Abmaj7 | G7sus G7b9",
    },
    form=["I", "A", "A", "B", "A"],
    comp_program=PIANO, comp_pattern=["x.......", ".....o.."], comp_size=3, comp_length=1.2,
    bass_program=UPRIGHT, bass_style="walk",
    kit=BRUSH_KIT, swing=0.15,
    groove={
        SNARE: ["ogggxgggogggxggg"],
        PEDAL_HAT: ["....x.......x..."],
        KICK: ["g.......g......."],
        RIDE: ["x...x.ox....x.ox"],
    },
    lead_a=TENOR, lead_b=ALTO, rhythms=BALLAD_CELLS, lead_range=(58, 79),
    pad_program=STRINGS, pad_sections="B",
    ending="Cm9 | Cm9", seed=53,
    levels={"drums": 78, "pad": 56, "lead": 108},
)

LEVEL_4 = Piece(
    name="music_level_4", title="Neon Boulevard", bpm=90, key="A", scale="minor",
    sections={
        "I": "Am9 | Fmaj9 | Am9 | E7#9",
        "A": "Am9 | Dm9 | Fmaj9 | E7#9 | Am9 | Dm9 | Bm7b5 | E7b9",
        "B": "Fmaj9 | G9sus | Em9 | Am9 | Dm9 | G13 | Cmaj9 | E7#9",
    },
    form=["I", "A", "B", "A"],
    comp_program=DX_PIANO, comp_pattern=["x.....x.........", "x.........x....."], comp_length=1.8,
    bass_program=SYNTH_BASS, bass_style="downtempo",
    kit=ELECTRONIC_KIT,
    groove={
        KICK: ["x......x..x.....", "x......x.x......"],
        SNARE: ["....x.......x..."],
        HAT: ["xgogxgogxgogxgog"],
        OPEN_HAT: ["..............o."],
    },
    fill={
        KICK: ["x......x..x....."],
        SNARE: ["....x.......x.xx"],
        HAT: ["xgogxgogxgog...."],
    },
    lead_a=CLEAN_GTR, lead_b=STRINGS, rhythms=DOWNTEMPO_CELLS, lead_range=(62, 84),
    pad_program=WARM_PAD, pad_sections="IAB",
    ending="Am9 | Am9", seed=67,
    levels={"drums": 64, "bass": 92, "pad": 56, "comp": 80, "lead": 127, "lead2": 123},
)

LEVEL_5 = Piece(
    name="music_level_5", title="Last Call Cha-Cha", bpm=116, key="E", scale="minor",
    sections={
        "I": "Em9 | A13 | Em9 | A13",
        "A": "Em9 | A13 | Em9 | A13 | Am9 | D13 | Gmaj9 Cmaj9 | F#m7b5 B7b9",
        "B": "Cmaj9 | Cmaj9 | Bm7 | E7b9 | Am9 | D13 | Gmaj9 | F#m7b5 B7b9",
    },
    form=["I", "A", "A", "B", "A"],
    comp_program=PIANO, comp_pattern=["....x...", "x......."], comp_size=4, comp_length=0.4,
    bass_program=FINGER_BASS, bass_style="tumbao",
    kit=STANDARD_KIT,
    groove={
        COWBELL: ["x.x.x.x."],
        GUIRO_LONG: ["x...x..."],
        GUIRO_SHORT: ["..o...o."],
        CONGA_MUTE: ["....o.o.", "......o."],
        CONGA_OPEN: ["......x.", "....x.x."],
        CONGA_LOW: ["x.......", "x......."],
        KICK: ["x...x..."],
    },
    arp=(PIANO, [0, 2, 1, 3, 2, 4, 3, 1], (60, 84)),
    lead_a=ORGAN, lead_b=TRUMPET, rhythms=SWING_CELLS, lead_range=(64, 84),
    ending="Em9 | Em9", seed=79,
    levels={"drums": 82, "arp": 70, "comp": 70, "lead": 103, "lead2": 115},
)

LEVEL_6 = Piece(
    name="music_level_6", title="Midnight Waltz", bpm=168, key="Eb", scale="major",
    beats_per_bar=3,
    sections={
        "I": "Ebmaj7 | Cm7 | Fm7 | Bb7",
        "A": "Ebmaj9 | Cm9 | Fm9 | Bb13 | Gm7 | C7b9 | Fm9 | Bb7sus",
        "B": "Abmaj9 | Abm6 | Gm7 | C7b9 | Fm9 | Bb13 | Ebmaj9 | Bb7sus",
    },
    form=["I", "A", "A", "B", "A", "A", "B", "A", "A"],
    comp_program=PIANO, comp_pattern=["..x.x.", "..x.o."], comp_size=4, comp_length=0.8,
    bass_program=UPRIGHT, bass_style="waltz",
    kit=JAZZ_KIT, swing=0.15,
    groove={
        RIDE: ["x.xox.", "x.x.xo"],
        PEDAL_HAT: ["..x.x."],
        KICK: ["g....."],
    },
    lead_a=CLARINET, lead_b=FLUTE, rhythms=WALTZ_CELLS, lead_range=(60, 82),
    pad_program=SLOW_STRINGS, pad_sections="B",
    ending="Ebmaj9 | Ebmaj9 | Ebmaj9", seed=83,
    levels={"drums": 84, "pad": 54},
)

PIECES = [MENU, PRACTICE, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5, LEVEL_6]
