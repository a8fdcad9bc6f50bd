"""Harmony, grooves and tune-writing tools shared by the scores in pieces.py.

A piece is written as chord charts, drum grids and a few rhythm cells; this
module turns them into notes: voice-led chord comping, bass lines, drum parts
and a melody that repeats and develops its opening motif over the changes.
"""

import random

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

QUALITY = {
    "": (0, 4, 7), "maj7": (0, 4, 7, 11), "maj9": (0, 4, 7, 11, 14),
    "6": (0, 4, 7, 9), "69": (0, 4, 7, 9, 14), "m": (0, 3, 7),
    "m7": (0, 3, 7, 10), "m9": (0, 3, 7, 10, 14), "m6": (0, 3, 7, 9),
    "m11": (0, 3, 7, 10, 14, 17), "mmaj7": (0, 3, 7, 11),
    "7": (0, 4, 7, 10), "9": (0, 4, 7, 10, 14), "13": (0, 4, 7, 10, 14, 21),
    "7b9": (0, 4, 7, 10, 13), "7#9": (0, 4, 7, 10, 15), "7#11": (0, 4, 7, 10, 18),
    "7sus": (0, 5, 7, 10), "9sus": (0, 5, 7, 10, 14),
    "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9),
}

SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
}


def pitch_class(name):
    pc = NOTE[name[0]]
    for accidental in name[1:]:
        pc += {"b": -1, "#": 1}[accidental]
    return pc % 12


class Chord:
    def __init__(self, symbol):
        self.symbol = symbol
        body, _, bass = symbol.partition("/")
        n = 2 if len(body) > 1 and body[1] in "b#" else 1
        self.root = pitch_class(body[:n])
        self.intervals = QUALITY[body[n:]]
        self.bass = pitch_class(bass) if bass else self.root

    @property
    def tones(self):
        """Pitch classes of the chord, tensions included."""
        return sorted({(self.root + i) % 12 for i in self.intervals})

    @property
    def core(self):
        """Root, third, fifth and seventh (or sixth)."""
        return sorted({(self.root + i) % 12 for i in self.intervals if i < 12})

    def fifth(self):
        for i in self.intervals:
            if i in (6, 7, 8):
                return (self.root + i) % 12
        return (self.root + 7) % 12


def parse_chart(chart, beats_per_bar):
    """'Dm9 G13 | Cmaj9 | ...' -> list of (beat offset, length, Chord)."""
    out = []
    for bar, cell in enumerate(c for c in chart.split("|") if c.strip()):
        symbols = cell.split()
        step = beats_per_bar / len(symbols)
        for i, s in enumerate(symbols):
            out.append((bar * beats_per_bar + i * step, step, Chord(s)))
    return out


def chord_at(changes, beat):
    for start, length, chord in changes:
        if start <= beat < start + length:
            return chord
    return changes[-1][2]


def nearest(pitch, pcs, lo=0, hi=127):
    best = None
    for p in range(max(lo, pitch - 12), min(hi, pitch + 12) + 1):
        if p % 12 in pcs and (best is None or abs(p - pitch) < abs(best - pitch)):
            best = p
    return best if best is not None else pitch


class Voicer:
    """Close, rootless voicings that move as little as possible chord to chord."""

    def __init__(self, low=52, high=74, centre=62):
        self.low, self.high, self.centre = low, high, centre
        self.last = centre

    def voice(self, chord, size=4):
        pcs = [p for p in chord.tones if p != chord.root] if len(chord.tones) > 3 else chord.tones
        pcs = pcs[:size] if len(pcs) > size else pcs
        best, best_cost = None, None
        for start in range(self.low, self.low + 12):
            if start % 12 not in pcs:
                continue
            notes, p = [], start
            for _ in pcs:
                while p % 12 not in pcs or p in notes:
                    p += 1
                notes.append(p)
                p += 1
            if notes[-1] > self.high:
                continue
            mean = sum(notes) / len(notes)
            cost = abs(mean - self.last) + 0.3 * abs(mean - self.centre)
            if best is None or cost < best_cost:
                best, best_cost = notes, cost
        if best is None:
            best = [self.low + (pc - self.low) % 12 for pc in pcs]
        self.last = sum(best) / len(best)
        return best


def grid(pattern, beats_per_bar):
    """'x..o x...' -> [(beat, accent)]; 'x' strong, 'o' soft, 'g' ghost."""
    cells = pattern.replace(" ", "")
    step = beats_per_bar / len(cells)
    weight = {"x": 1.0, "o": 0.7, "g": 0.45}
    return [(i * step, weight[c]) for i, c in enumerate(cells) if c in weight]


class Performer:
    """Places notes with swing and a light, repeatable human touch."""

    def __init__(self, seed, swing=0.0, jitter=0.008, spread=6):
        self.rng = random.Random(seed)
        self.swing = swing
        self.jitter = jitter
        self.spread = spread

    def time(self, beat):
        whole = int(beat)
        frac = beat - whole
        if self.swing and abs(frac - 0.5) < 1e-6:
            frac = 0.5 + self.swing
        t = whole + frac + self.rng.uniform(-self.jitter, self.jitter)
        return max(0.0, t)

    def vel(self, v):
        return v + self.rng.randint(-self.spread, self.spread)

    def play(self, track, beat, length, pitch, velocity):
        start = self.time(beat)
        # A swung offbeat starts late; it ends on time, so it can't run into the next note.
        late = max(0.0, start - beat)
        track.note(start, max(0.1, length - late), pitch, self.vel(velocity))


# --- Bass lines -------------------------------------------------------------

def bass_line(style, changes, bpb, rng, low=28, high=50):
    """Return [(beat, length, pitch, velocity)] for the whole chart."""
    notes = []
    prev = None

    def place(pc, near):
        return nearest(near, {pc}, low, high)

    for idx, (start, length, chord) in enumerate(changes):
        nxt = changes[(idx + 1) % len(changes)][2]
        root = place(chord.bass, prev if prev is not None else 36)
        fifth = place(chord.fifth(), root + 5)
        if style == "bossa":
            # Root and fifth in the long-short bossa figure, two beats at a time.
            for half in range(int(length // 2)):
                b = start + half * 2
                notes.append((b, 1.4, root if half % 2 == 0 else fifth, 92))
                notes.append((b + 1.5, 0.45, fifth if half % 2 == 0 else root, 74))
        elif style == "walk":
            steps = int(length)
            target = place(nxt.bass, root)
            line = [root]
            scale = sorted(set(chord.core))
            for k in range(1, steps):
                if k == steps - 1:
                    # Chromatic or diatonic approach into the next root.
                    line.append(target + rng.choice((-1, 1, 2, -2)))
                else:
                    cand = [place(pc, line[-1] + rng.choice((-4, 3, 5, 7))) for pc in scale]
                    cand = [c for c in cand if c != line[-1]]
                    line.append(rng.choice(cand) if cand else line[-1])
            for k, p in enumerate(line):
                p = max(low, min(high, p))
                notes.append((start + k, 0.92, p, 88 if k % 2 == 0 else 80))
        elif style == "downtempo":
            notes.append((start, min(length, 2.75), root, 96))
            if length >= 4:
                notes.append((start + 2.75, 0.5, root + 12 if root + 12 <= high + 7 else root, 70))
                notes.append((start + 3.5, 0.45, fifth, 78))
        elif style == "tumbao":
            # Anticipated bass: the and of two and beat four.
            for half in range(int(length // 4) or 1):
                b = start + half * 4
                notes.append((b + 1.5, 1.4, root, 92))
                notes.append((b + 3, 0.9, fifth, 84))
        elif style == "waltz":
            for bar in range(int(length // bpb) or 1):
                b = start + bar * bpb
                notes.append((b, 1.8, root if bar % 2 == 0 else fifth, 90))
                notes.append((b + 2, 0.9, fifth if bar % 2 == 0 else root, 74))
        elif style == "two":
            for half in range(int(length // 2)):
                b = start + half * 2
                notes.append((b, 1.8, root if half % 2 == 0 else fifth, 90))
        prev = root
    return notes


# --- Comping ----------------------------------------------------------------

def comp(pattern, changes, voicer, bpb, size=4, length=None, vel=70):
    """Chords struck on a repeating rhythm; pattern bars are given as grids."""
    bars = [grid(p, bpb) for p in pattern]
    total = changes[-1][0] + changes[-1][1]
    out = []
    bar = 0
    cache = {}
    while bar * bpb < total:
        for beat, accent in bars[bar % len(bars)]:
            t = bar * bpb + beat
            if t >= total:
                continue
            chord = chord_at(changes, t + 0.01)
            if id(chord) not in cache:
                cache[id(chord)] = voicer.voice(chord, size)
            notes = cache[id(chord)]
            # Hits just before a chord change anticipate the next chord.
            ahead = chord_at(changes, t + 0.51)
            if ahead is not chord and (t + 0.5) % 1 == 0:
                if id(ahead) not in cache:
                    cache[id(ahead)] = voicer.voice(ahead, size)
                notes = cache[id(ahead)]
            d = length if length else max(0.3, min(1.5, bpb / max(1, len(bars[bar % len(bars)])) * 0.9))
            for p in notes:
                out.append((t, d, p, vel * accent))
        bar += 1
    return out


def pad(changes, voicer, size=4, vel=56):
    out = []
    for start, length, chord in changes:
        for p in voicer.voice(chord, size):
            out.append((start, length - 0.05, p, vel))
    return out


def arpeggio(changes, pattern, low=60, high=84, vel=62, step=0.5):
    """Broken-chord figure (montuno, guitar picking) over each chord."""
    out = []
    for start, length, chord in changes:
        tones = []
        for octave in range(low // 12, high // 12 + 1):
            for pc in chord.core:
                p = octave * 12 + pc
                if low <= p <= high:
                    tones.append(p)
        tones.sort()
        n = int(length / step)
        for i in range(n):
            idx = pattern[i % len(pattern)]
            if idx is None:
                continue
            out.append((start + i * step, step * 0.95, tones[idx % len(tones)], vel * (1 if i % 2 == 0 else 0.8)))
    return out


# --- Melody -----------------------------------------------------------------

class Tune:
    """Writes an eight-bar phrase from a motif and develops it.

    Bars 1-2 state the motif, 3-4 restate it over the new harmony, 5-6 vary
    it, and 7-8 close on a long chord tone.
    """

    def __init__(self, key_pc, scale, rhythms, low, high, seed, strong=(0, 2)):
        self.strong = strong
        self.key_pc = key_pc
        self.scale = SCALES[scale]
        self.rhythms = rhythms
        self.low, self.high = low, high
        self.rng = random.Random(seed)

    def _pcs(self, chord):
        key = {(self.key_pc + s) % 12 for s in self.scale}
        tones = set(chord.tones)
        # Drop scale notes that clash a semitone against the chord.
        scale = {p for p in key if p in tones or not any((p - t) % 12 in (1, 11) for t in tones)}
        return sorted(scale | tones)

    def _step(self, pitch, steps, pcs):
        p = pitch
        direction = 1 if steps > 0 else -1
        for _ in range(abs(steps)):
            p += direction
            while p % 12 not in pcs:
                p += direction
        return p

    def _fit(self, p, prev=None):
        """Move p by octaves into range, as close to the previous note as can be."""
        options = [p + 12 * k for k in range(-4, 5) if self.low <= p + 12 * k <= self.high]
        if not options:
            return max(self.low, min(self.high, p))
        ref = p if prev is None else prev
        return min(options, key=lambda q: (abs(q - ref), abs(q - p)))

    def motif(self, bars=2):
        cells = [self.rng.choice(self.rhythms) for _ in range(bars)]
        steps = []
        for cell in cells:
            steps.append([self.rng.choice((-2, -1, -1, 1, 1, 2, 3, -3)) for _ in cell])
        return cells, steps

    def realise(self, changes, offset, bpb, cells, steps, start_pitch):
        out = []
        p = start_pitch
        for bar, (cell, cell_steps) in enumerate(zip(cells, steps)):
            for (on, dur), s in zip(cell, cell_steps):
                t = offset + bar * bpb + on
                chord = chord_at(changes, t + 0.01)
                pcs = self._pcs(chord)
                target = self._step(p, s, pcs)
                if on in self.strong or dur >= 1.0:
                    target = nearest(target, set(chord.tones), self.low, self.high)
                target = self._fit(target, p)
                out.append((t, dur, target))
                p = target
        return out, p

    def phrase(self, changes, bpb, bars=8):
        centre = (self.low + self.high) // 2 + 2
        cells, steps = self.motif()
        first, p = self.realise(changes, 0, bpb, cells, steps, centre)
        # Restate the motif a step away over bars 3-4.
        restart = first[0][2] + self.rng.choice((-3, 2, 4))
        if abs(restart - p) > 9:
            restart = self._fit(restart + (12 if restart < p else -12), p)
        again, p = self.realise(changes, 2 * bpb, bpb, cells, steps, restart)
        v_cells = [cells[0], self.rng.choice(self.rhythms)]
        v_steps = [[-s for s in steps[0]], [self.rng.choice((-1, 1, 2)) for _ in v_cells[1]]]
        vary, p = self.realise(changes, 4 * bpb, bpb, v_cells, v_steps, p + 2)
        # Cadence: a short pickup then a long chord tone.
        close_cell = [(0, 1.0), (1, 0.5), (1.5, bpb * 2 - 1.5 - 0.5)]
        t = 6 * bpb
        out = first + again + vary
        p_now = p
        for on, dur in close_cell:
            chord = chord_at(changes, t + on + 0.01)
            pcs = self._pcs(chord)
            if on == close_cell[-1][0]:
                tgt = nearest(p_now - 1, {chord.root, chord.core[1] if len(chord.core) > 1 else chord.root}, self.low, self.high)
            else:
                tgt = self._step(p_now, self.rng.choice((-1, 1)), pcs)
            tgt = self._fit(tgt, p_now)
            out.append((t + on, dur, tgt))
            p_now = tgt
        return [(t, d, n) for t, d, n in out if t < bars * bpb]


def drums(groove, bars, bpb, fills_every=8, fill=None):
    """groove: {drum note: [bar grids]} -> [(beat, note, accent)]"""
    out = []
    for bar in range(bars):
        use_fill = fill and (bar % fills_every == fills_every - 1)
        parts = fill if use_fill else groove
        for note, pats in parts.items():
            for beat, accent in grid(pats[bar % len(pats)], bpb):
                out.append((bar * bpb + beat, note, accent))
    return out
