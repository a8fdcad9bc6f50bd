"""The twelve bar and menu effects, synthesised from noise and struck resonators.

Each recipe returns a mono buffer. The five running sounds (pour, soda gun,
blender, stir, shaker) are rings that loop without a seam; the rest are
one-shots. Levels: running sounds sit at a set RMS well above the music,
one-shots are brought to an RMS level too; every peak stays
below -2 dBFS, which leaves room for the small overshoot of MP3 decoding.

Usage: effects.py OUT_DIR [name ...]   (writes OUT_DIR/<name>.wav)
"""

import math
import os
import random
import sys

from dsp import (RATE, TAU, add, bubble, chain, click, envelope, fade_edges, loud, mix, mul,
                 resonator, rotate_to_quietest, smooth_random, white, write)


def glass_modes(rng, base, amp=1.0, decay=0.35):
    """A tumbler rim: a few inharmonic partials, the high ones dying first."""
    ratios = (1.0, 2.32, 4.25, 6.63)
    return [(base * r * rng.uniform(0.99, 1.01), amp / (1 + i * 0.8), decay / (1 + i * 0.9))
            for i, r in enumerate(ratios)]


def ice_hit(rng, amp=1.0):
    """Ice on ice or glass: a hard tick with short bright modes."""
    modes = [(rng.uniform(1800, 3200), amp, rng.uniform(0.006, 0.015)),
             (rng.uniform(4200, 6500), amp * 0.6, rng.uniform(0.004, 0.01)),
             (rng.uniform(7500, 9500), amp * 0.35, 0.004)]
    return mix(resonator(modes, 0.08), click(rng, 0.0015, amp * 0.5))


def pour():
    """Liquid from a bottle into a glass: a running stream full of bubbles."""
    rng = random.Random(101)
    n = int(4.0 * RATE)
    stream = chain(white(n, rng), [("band", 900, 0.7), ("low", 3500)], ring=True)
    wobble = smooth_random(n, 9, rng, ring=True)
    stream = [s * (0.35 + 0.5 * w) for s, w in zip(stream, wobble)]
    buf = [s * 0.5 for s in stream]
    # Small bubbles, plenty of them, and a few deep glugs.
    for _ in range(int(4.0 * 55)):
        b = bubble(rng.uniform(550, 1900), rng.uniform(0.006, 0.02), rng.uniform(0.5, 1.5), rng.uniform(0.1, 0.35))
        add(buf, rng.randrange(n), b, ring=True)
    for _ in range(int(4.0 * 5)):
        b = bubble(rng.uniform(220, 420), rng.uniform(0.02, 0.04), rng.uniform(0.4, 0.9), rng.uniform(0.25, 0.45))
        add(buf, rng.randrange(n), b, ring=True)
    buf = chain(buf, [("high", 120), ("peak", 2500, 1.0, -3)], ring=True)
    return rotate_to_quietest(loud(buf, -15.0, ring=True))


def fizz(n, rng, density, ring=True):
    buf = [0.0] * n
    for _ in range(int(n / RATE * density)):
        add(buf, rng.randrange(n), click(rng, rng.uniform(0.0003, 0.0012), rng.uniform(0.05, 0.4)), ring=ring)
    return chain(buf, [("high", 3500)], ring=ring)


def soda_stream(n, rng, ring=True):
    hiss = chain(white(n, rng), [("band", 3200, 0.6), ("high", 900)], ring=ring)
    body = chain(white(n, rng), [("band", 700, 1.2)], ring=ring)
    wobble = smooth_random(n, 14, rng, ring=ring)
    gush = chain(white(n, rng), [("band", 380, 0.9)], ring=ring)
    stream = [0.45 * h * (0.8 + 0.2 * w) + 0.35 * b * (0.5 + 0.5 * w) + 0.5 * g * (0.6 + 0.4 * w)
              for h, b, g, w in zip(hiss, body, gush, wobble)]
    buf = mix(stream, fizz(n, rng, 900, ring))
    for _ in range(int(n / RATE * 90)):
        b = bubble(rng.uniform(1400, 4200), rng.uniform(0.003, 0.008), rng.uniform(0.8, 2.0), rng.uniform(0.05, 0.2))
        add(buf, rng.randrange(n), b, ring=ring)
    for _ in range(int(n / RATE * 30)):
        b = bubble(rng.uniform(500, 1200), rng.uniform(0.008, 0.018), rng.uniform(0.5, 1.2), rng.uniform(0.1, 0.3))
        add(buf, rng.randrange(n), b, ring=ring)
    return buf


def soda_gun():
    """The soda gun running: a hard, hissing jet and the fizz of the soda."""
    rng = random.Random(202)
    n = int(3.0 * RATE)
    buf = chain(soda_stream(n, rng), [("low", 10000)], ring=True)
    return rotate_to_quietest(loud(buf, -16.0, ring=True))


def valve(rng, pitch=1.0):
    """The trigger and valve of the soda gun: a plastic snap with a metal tick."""
    modes = [(1650 * pitch, 1.0, 0.012), (2950 * pitch, 0.7, 0.008), (5400 * pitch, 0.4, 0.005), (380 * pitch, 0.5, 0.02)]
    return mix(resonator(modes, 0.1), click(rng, 0.001, 0.8))


def soda_gun_on():
    """Trigger snap, then the jet opens with a rush that settles into the run."""
    rng = random.Random(203)
    n = int(0.55 * RATE)
    buf = [0.0] * n
    add(buf, 0, valve(rng), 0.9)
    jet = soda_stream(n, rng, ring=False)
    env = envelope(n, [(0, 0), (0.012, 0), (0.05, 1.0), (0.2, 0.75), (0.55, 0.0)])
    add(buf, 0, mul(jet, env), 0.8)
    return loud(fade_edges(buf, 0.0005, 0.05), -20.0)


def soda_gun_off():
    """Release: the jet cuts with a sputter, the valve snaps shut, a drip falls."""
    rng = random.Random(204)
    n = int(0.5 * RATE)
    buf = [0.0] * n
    jet = soda_stream(n, rng, ring=False)
    env = envelope(n, [(0, 0.7), (0.03, 0.9), (0.07, 0.0)])
    add(buf, 0, mul(jet, env), 0.7)
    add(buf, int(0.055 * RATE), valve(rng, 0.85), 1.0)
    add(buf, int(0.3 * RATE), bubble(1100, 0.012, 1.2, 0.35))
    add(buf, int(0.42 * RATE), bubble(1500, 0.008, 1.0, 0.2))
    return loud(fade_edges(buf, 0.0005, 0.03), -21.0)


def blender():
    """A bar blender at speed: motor whine over ice and liquid churning in the jar."""
    rng = random.Random(303)
    seconds = 3.0
    n = int(seconds * RATE)
    # Whole cycles per loop so the motor tone is a ring too.
    f0 = round(148 * seconds) / seconds
    wow = 3 / seconds
    motor = [0.0] * n
    for h in range(1, 28):
        amp = 1.0 / h
        if 11 <= h <= 15:
            amp *= 3.0  # the whine of the rotor
        w = TAU * f0 * h / RATE
        depth = 0.004 * f0 * h / (wow * 1.0)
        for i in range(n):
            t = i / RATE
            motor[i] += amp * math.sin(w * i + depth * math.sin(TAU * wow * t))
    motor = chain(motor, [("low", 4500), ("peak", 1900, 2.0, 4)], ring=True)
    churn = chain(white(n, rng), [("band", 900, 0.8)], ring=True)
    surge = smooth_random(n, 6, rng, ring=True)
    churn = [c * (0.3 + 0.7 * s) for c, s in zip(churn, surge)]
    buf = [0.28 * m + 0.6 * c for m, c in zip(motor, churn)]
    for _ in range(int(seconds * 70)):
        add(buf, rng.randrange(n), ice_hit(rng, rng.uniform(0.1, 0.45)), ring=True)
    buf = chain(buf, [("high", 60)], ring=True)
    return rotate_to_quietest(loud(buf, -13.0, ring=True))


def stir():
    """A bar spoon going round a mixing glass of ice: soft clinks in a steady turn."""
    rng = random.Random(404)
    seconds = 2.4
    n = int(seconds * RATE)
    turns = 6
    buf = chain(white(n, rng), [("band", 1500, 0.8)], ring=True)
    swirl = [0.5 + 0.5 * math.sin(TAU * turns * i / n) for i in range(n)]
    buf = [s * 0.06 * (0.4 + w) for s, w in zip(buf, swirl)]
    for turn in range(turns):
        at = turn / turns * seconds
        # The spoon's back brushes the glass once a turn...
        add(buf, int((at + rng.uniform(0, 0.02)) * RATE) % n,
            resonator(glass_modes(rng, rng.uniform(1750, 1850), 0.35, 0.22), 0.5), ring=True)
        # ...and pushes the ice, which knocks and rattles along.
        for _ in range(rng.randint(4, 7)):
            t = at + rng.uniform(0.05, seconds / turns)
            add(buf, int(t * RATE) % n, ice_hit(rng, rng.uniform(0.15, 0.5)), ring=True)
    buf = chain(buf, [("high", 200)], ring=True)
    return rotate_to_quietest(loud(buf, -17.0, ring=True))


def shaker():
    """Shaking a tin with ice: each throw ends in a hard rattle against the metal."""
    rng = random.Random(505)
    strokes = 8
    stroke = 0.2
    n = int(strokes * stroke * RATE)
    slosh = chain(white(n, rng), [("band", 650, 1.0)], ring=True)
    swell = [0.5 - 0.5 * math.cos(TAU * strokes * i / n) for i in range(n)]
    buf = [s * 0.12 * w for s, w in zip(slosh, swell)]
    for k in range(strokes):
        end = k * stroke + stroke * 0.48
        # The cubes hit the end of the tin almost together...
        for _ in range(rng.randint(7, 11)):
            t = end + abs(rng.gauss(0, 0.012))
            tin = [(rng.uniform(2400, 3100), 1.0, 0.03), (rng.uniform(4300, 5000), 0.6, 0.02),
                   (rng.uniform(6800, 7600), 0.4, 0.012), (rng.uniform(900, 1100), 0.3, 0.04)]
            hit = mix(resonator(tin, 0.15), click(rng, 0.0012, 0.6))
            add(buf, int(t * RATE) % n, hit, rng.uniform(0.2, 0.55), ring=True)
        # ...then tumble on their way back.
        for _ in range(rng.randint(4, 8)):
            t = end + rng.uniform(0.02, stroke * 0.9)
            add(buf, int(t * RATE) % n, ice_hit(rng, rng.uniform(0.05, 0.2)), ring=True)
    # Softened above 11 kHz: bare clicks ring past the ceiling once encoded.
    buf = chain(buf, [("high", 150), ("low", 11000)], ring=True)
    return rotate_to_quietest(loud(buf, -15.0, ring=True))


def scoop():
    """The scoop bites into the ice bin: a crunch, a scrape and a few settling cubes."""
    rng = random.Random(606)
    n = int(0.6 * RATE)
    buf = [0.0] * n
    crunch = chain(white(int(0.16 * RATE), rng), [("band", 2200, 0.7)])
    crunch = mul(crunch, envelope(len(crunch), [(0, 0), (0.005, 1.0), (0.16, 0.0)]))
    add(buf, 0, crunch, 0.5)
    for _ in range(26):
        t = abs(rng.gauss(0.03, 0.04))
        add(buf, int(t * RATE), ice_hit(rng, rng.uniform(0.2, 0.7)))
    for t in (0.19, 0.26, 0.34):
        add(buf, int((t + rng.uniform(0, 0.02)) * RATE), ice_hit(rng, rng.uniform(0.2, 0.4)))
    add(buf, 0, resonator([(310, 0.4, 0.03), (620, 0.2, 0.02)], 0.1))
    buf = chain(buf, [("high", 180)])
    return loud(fade_edges(buf, 0.0005, 0.05), -17.0)


def pour_ice():
    """Cubes tipped into a glass: a glassy clink for each, and cubes knocking together."""
    rng = random.Random(707)
    n = int(1.1 * RATE)
    buf = [0.0] * n
    times = [0.0, 0.07, 0.12, 0.2, 0.29, 0.41]
    for k, t in enumerate(times):
        amp = 1.0 / (1 + 0.35 * k)
        add(buf, int(t * RATE), resonator(glass_modes(rng, rng.uniform(1900, 2150), amp, 0.4), 0.7))
        add(buf, int(t * RATE), ice_hit(rng, amp * 0.9))
        add(buf, int(t * RATE), resonator([(rng.uniform(240, 280), amp * 0.5, 0.03)], 0.12))
        for _ in range(2):
            add(buf, int((t + rng.uniform(0.01, 0.05)) * RATE), ice_hit(rng, amp * 0.35))
    buf = chain(buf, [("high", 150)])
    return loud(fade_edges(buf, 0.0005, 0.1), -17.0)


def btn():
    """A soft, woody tap for menu buttons."""
    rng = random.Random(808)
    modes = [(880, 1.0, 0.03), (2210, 0.35, 0.012), (3650, 0.15, 0.006)]
    buf = mix(resonator(modes, 0.14), click(rng, 0.0008, 0.3))
    buf = chain(buf, [("low", 6000)])
    return loud(fade_edges(buf, 0.0003, 0.03), -15.0)


def bell(freq, seconds, amp=1.0):
    """A small bright bell, like a counter bell or a phone chime."""
    return resonator([(freq, amp, seconds * 0.45), (freq * 2.0, amp * 0.35, seconds * 0.25),
                      (freq * 3.01, amp * 0.12, seconds * 0.12), (freq * 4.17, amp * 0.08, seconds * 0.07)],
                     seconds, attack=0.002)


def note(name):
    return 440.0 * 2 ** ((name - 69) / 12)


def receive_invitation():
    """Someone wants a match: a bright two-tone call that asks for attention."""
    n = int(1.4 * RATE)
    buf = [0.0] * n
    for i, (t, m) in enumerate(((0.0, 84), (0.16, 88), (0.42, 84), (0.58, 88))):
        add(buf, int(t * RATE), bell(note(m), 0.8), 1.0 if i < 2 else 0.75)
    return loud(fade_edges(buf, 0.0005, 0.15), -15.0)


def accept_invitation():
    """The match is on: a quick rising arpeggio that lands on a bright chord."""
    n = int(1.3 * RATE)
    buf = [0.0] * n
    for t, m, a in ((0.0, 72, 0.8), (0.07, 76, 0.85), (0.14, 79, 0.9), (0.21, 84, 1.0)):
        add(buf, int(t * RATE), bell(note(m), 0.9), a)
    for m in (76, 79, 84, 88):
        add(buf, int(0.21 * RATE), bell(note(m), 1.0), 0.35)
    return loud(fade_edges(buf, 0.0005, 0.2), -15.0)


EFFECTS = {
    "fx_pour": pour,
    "fx_soda_gun": soda_gun,
    "fx_soda_gun_on": soda_gun_on,
    "fx_soda_gun_off": soda_gun_off,
    "fx_blender": blender,
    "fx_stir": stir,
    "fx_shaker": shaker,
    "fx_scoop": scoop,
    "fx_pour_ice": pour_ice,
    "fx_btn": btn,
    "fx_receive_invitation": receive_invitation,
    "fx_accept_invitation": accept_invitation,
}


def main():
    out = sys.argv[1]
    wanted = sys.argv[2:] or list(EFFECTS)
    os.makedirs(out, exist_ok=True)
    for name in wanted:
        write(os.path.join(out, name + ".wav"), EFFECTS[name]())
        print(name)


if __name__ == "__main__":
    main()
