"""Check the rendered sounds as the game will decode them.

For every MP3: decoded length, peak and RMS level, and for the looping clips
the seam, i.e. how the last samples join the first ones: the step across the
seam must look like any other step near it, and the level on both sides must
match. Writes a spectrogram of each file to the given folder when asked.

Usage: check.py MP3_DIR [SPECTROGRAM_DIR]
Exits non-zero when a file clips, is too short, or a loop has an audible seam.
"""

import array
import math
import os
import subprocess
import sys
import tempfile
import wave

LOOPS = {"bkg_music_menu", "bkg_music_recipe_manager", "fx_blender", "fx_pour",
         "fx_soda_gun", "fx_stir", "fx_shaker"}
MUSIC_MIN_SECONDS = 60.0


def decode(mp3, wav):
    subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
    with wave.open(wav) as w:
        channels, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
        data = array.array("h", w.readframes(n))
    return channels, rate, [data[c::channels] for c in range(channels)]


def db(x):
    return 20 * math.log10(max(x, 1e-9) / 32768.0)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))


def seam(ch, rate):
    """How the end joins the start, measured against the file's own joins.

    Returns the sample step across the seam over the 99.9th-percentile step
    anywhere in the file, and the level change across the seam (50 ms either
    side) over the largest change between neighbouring 50 ms windows inside.
    A value above 1 means the seam stands out from the rest of the sound.
    """
    steps = sorted(abs(ch[i] - ch[i - 1]) for i in range(1, len(ch)))
    step_ref = steps[int(len(steps) * 0.999)] or 1
    window = rate // 20
    levels = [db(rms(ch[i:i + window])) for i in range(0, len(ch) - window + 1, window)]
    changes = sorted(abs(levels[i] - levels[i - 1]) for i in range(1, len(levels)))
    level_ref = max(changes[-1], 1.0)
    across = abs(db(rms(ch[-window:])) - db(rms(ch[:window])))
    return abs(ch[0] - ch[-1]) / step_ref, across / level_ref


def main():
    src = sys.argv[1]
    spectrogram_dir = sys.argv[2] if len(sys.argv) > 2 else None
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for name in sorted(os.listdir(src)):
            if not name.endswith(".mp3"):
                continue
            base = name[:-4]
            wav = os.path.join(work, base + ".wav")
            channels, rate, chans = decode(os.path.join(src, name), wav)
            seconds = len(chans[0]) / rate
            peak = db(max(max(abs(s) for s in c) for c in chans))
            level = db(math.sqrt(sum(rms(c) ** 2 for c in chans) / channels))
            line = f"{base:28s} {seconds:6.2f} s  {channels}ch  peak {peak:6.1f} dB  rms {level:6.1f} dB"
            if base in LOOPS:
                worst = max(seam(c, rate) for c in chans)
                line += f"  seam step x{worst[0]:.2f}  seam level x{worst[1]:.2f}"
                if worst[0] > 1.0 or worst[1] > 1.0:
                    failures.append(f"{base}: audible seam")
            print(line)
            if peak > -0.5:
                failures.append(f"{base}: peak {peak:.1f} dBFS")
            if (base.startswith("music_") or base.startswith("bkg_")) and seconds < MUSIC_MIN_SECONDS:
                failures.append(f"{base}: only {seconds:.1f} s")
            if spectrogram_dir:
                os.makedirs(spectrogram_dir, exist_ok=True)
                if base in LOOPS:
                    # The last and first seconds side by side: the seam sits in the middle.
                    edge = min(2.0, seconds / 2)
                    tail = os.path.join(work, base + ".tail.wav")
                    head = os.path.join(work, base + ".head.wav")
                    subprocess.run(["sox", wav, tail, "trim", f"{seconds - edge}"], check=True)
                    subprocess.run(["sox", wav, head, "trim", "0", f"{edge}"], check=True)
                    subprocess.run(["sox", tail, head, "-n", "remix", "-", "spectrogram", "-x", "600", "-y", "300",
                                    "-t", base + " seam", "-o", os.path.join(spectrogram_dir, base + "_seam.png")], check=True)
                subprocess.run(["sox", wav, "-n", "remix", "-", "spectrogram", "-x", "1000", "-y", "300",
                                "-t", base, "-o", os.path.join(spectrogram_dir, base + ".png")], check=True)
    for f in failures:
        print("FAIL", f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
