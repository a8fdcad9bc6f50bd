"""Render the pieces to MP3: MIDI -> fluidsynth -> sox -> lame.

The two menu pieces loop without end, so they are rendered three times over
and the middle pass is cut out sample-exact: its start already carries the
reverb and release tails of the pass before it, which is what the listener
hears when the loop wraps around.

Usage: render_music.py OUT_DIR [name ...]
"""

import os
import subprocess
import sys
import tempfile

import pieces

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
# Music sits well under the effects: about -21 dBFS RMS, peaks at most -1.5 dBFS.
MUSIC_RMS_DB = -21.0
PEAK_CEILING_DB = -1.5
MUSIC_BITRATE = "112"


def run(*cmd):
    if cmd[0] == "sox":
        cmd = ("sox", "-R") + cmd[1:]  # repeatable dither: same score, same file
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def levels(path):
    out = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        parts = line.split()
        if line.startswith("Pk lev dB"):
            values["peak"] = float(parts[3])
        elif line.startswith("RMS lev dB"):
            values["rms"] = float(parts[3])
    return values


def render(piece, out_dir, work):
    mid = os.path.join(work, piece.name + ".mid")
    raw = os.path.join(work, piece.name + ".raw.wav")
    cut = os.path.join(work, piece.name + ".cut.wav")
    final = os.path.join(work, piece.name + ".wav")
    cycle_beats = pieces.arrange(piece, mid, cycles=3 if piece.loop else 1)
    run("fluidsynth", "-ni", "-q", "-R", "1", "-C", "1", "-g", "0.5", "-r", str(RATE),
        "-O", "float", "-T", "wav", "-F", raw, SOUNDFONT, mid)

    # Level first, then a gentle limiter catches the odd plucked or struck
    # peak; it runs over the whole render, so a loop cut from the middle
    # passes through it the same way every time round.
    limited = os.path.join(work, piece.name + ".lim.wav")
    gain = MUSIC_RMS_DB - levels(raw)["rms"]
    run("sox", raw, limited, "gain", f"{gain:.2f}",
        "compand", "0.001,0.15", "3:-90,-90,-6,-6,0,-2.5", "0", "-90", "0.002")

    if piece.loop:
        cycle = round(cycle_beats * 60.0 / piece.bpm * RATE)
        run("sox", limited, cut, "trim", f"{cycle}s", f"{cycle}s")
    else:
        # Trim the silent tail after the last chord has rung out, then ease out.
        trimmed = os.path.join(work, piece.name + ".trim.wav")
        run("sox", limited, trimmed, "reverse", "silence", "1", "0.05", "-65d", "reverse")
        run("sox", trimmed, cut, "fade", "t", "0", "0", "1.5")

    lv = levels(cut)
    gain = min(MUSIC_RMS_DB - lv["rms"], PEAK_CEILING_DB - lv["peak"])
    run("sox", cut, "-b", "16", final, "gain", f"{gain:.2f}", "dither", "-s")
    mp3 = os.path.join(out_dir, piece.name + ".mp3")
    # The LAME tag stays in: it tells the decoder the exact delay and padding,
    # without which every loop would hiccup at the seam.
    run("lame", "--quiet", "-b", MUSIC_BITRATE, "-q", "2", "-m", "j", "--resample", "44.1", final, mp3)
    lv = levels(final)
    print(f"{piece.name:28s} {piece.title:20s} rms {lv['rms']:6.1f} dB  peak {lv['peak']:5.1f} dB")


def main():
    out_dir = sys.argv[1]
    wanted = set(sys.argv[2:])
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for piece in pieces.PIECES:
            if not wanted or piece.name in wanted:
                render(piece, out_dir, work)


if __name__ == "__main__":
    main()
