"""Small signal toolkit for the effects: noise, filters, struck resonators.

Buffers are plain lists of floats at RATE. Looping effects are built on a
ring: events that run past the end wrap around to the start, and filters are
run twice round the ring so their state at the start is the state the end
leaves behind. That makes every loop seamless by construction.
"""

import array
import math
import wave

RATE = 44100
TAU = 2 * math.pi


def white(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


class Biquad:
    """RBJ cookbook filters."""

    def __init__(self, kind, freq, q=0.707, gain_db=0.0):
        w = TAU * freq / RATE
        cos_w, alpha = math.cos(w), math.sin(w) / (2 * q)
        a = 10 ** (gain_db / 40)
        if kind == "low":
            b = ((1 - cos_w) / 2, 1 - cos_w, (1 - cos_w) / 2)
            den = (1 + alpha, -2 * cos_w, 1 - alpha)
        elif kind == "high":
            b = ((1 + cos_w) / 2, -(1 + cos_w), (1 + cos_w) / 2)
            den = (1 + alpha, -2 * cos_w, 1 - alpha)
        elif kind == "band":
            b = (alpha, 0.0, -alpha)
            den = (1 + alpha, -2 * cos_w, 1 - alpha)
        elif kind == "peak":
            b = (1 + alpha * a, -2 * cos_w, 1 - alpha * a)
            den = (1 + alpha / a, -2 * cos_w, 1 - alpha / a)
        else:
            raise ValueError(kind)
        self.b = [x / den[0] for x in b]
        self.a = [den[1] / den[0], den[2] / den[0]]

    def run(self, xs, ring=False):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        out = [0.0] * len(xs)
        for lap in range(2 if ring else 1):
            for i, x in enumerate(xs):
                y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
                x2, x1, y2, y1 = x1, x, y1, y
                out[i] = y
        return out


def chain(xs, filters, ring=False):
    for f in filters:
        xs = Biquad(*f).run(xs, ring)
    return xs


def smooth_random(n, rate_hz, rng, ring=False):
    """A slowly wandering control signal in [0, 1]."""
    points = max(2, int(n / RATE * rate_hz))
    knots = [rng.random() for _ in range(points)]
    if ring:
        knots.append(knots[0])
    else:
        knots.append(rng.random())
    out = []
    span = n / points
    for i in range(n):
        pos = i / span
        k = int(pos)
        f = pos - k
        f = f * f * (3 - 2 * f)
        out.append(knots[k] * (1 - f) + knots[min(k + 1, len(knots) - 1)] * f)
    return out


def add(buf, start, samples, gain=1.0, ring=False):
    n = len(buf)
    for i, s in enumerate(samples):
        j = start + i
        if ring:
            buf[j % n] += s * gain
        elif 0 <= j < n:
            buf[j] += s * gain


def resonator(modes, seconds=None, attack=0.0005):
    """A struck object: modes are (frequency, amplitude, decay seconds).

    It rings until its longest mode is 60 dB down unless a length is given;
    either way the very end is faded so a cut never clicks.
    """
    if seconds is None:
        seconds = max(d for _, _, d in modes) * 6.9
    n = int(seconds * RATE)
    out = [0.0] * n
    for freq, amp, decay in modes:
        if freq >= RATE / 2:
            continue
        w = TAU * freq / RATE
        k = math.exp(-1.0 / (decay * RATE))
        # Recursive sine with exponential decay: cheap and exact.
        s1, s2 = 0.0, math.sin(-w)
        c = 2 * math.cos(w)
        e = amp
        for i in range(n):
            s = c * s1 - s2
            s2, s1 = s1, s
            out[i] += s * e
            e *= k
    att = max(1, int(attack * RATE))
    for i in range(min(att, n)):
        out[i] *= i / att
    return fade_edges(out, 0, 0.01)


def bubble(freq, decay, rise, amp):
    """A bubble's ring: a damped sine whose pitch rises as it nears the surface."""
    n = int(decay * 6 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + rise * t / (3 * decay))
        phase += TAU * f / RATE
        out.append(math.sin(phase) * amp * math.exp(-t / decay))
    att = int(0.0008 * RATE)
    for i in range(min(att, n)):
        out[i] *= i / att
    return fade_edges(out, 0, 0.004)


def click(rng, length=0.002, amp=1.0):
    n = max(2, int(length * RATE))
    return [rng.uniform(-1, 1) * amp * (1 - i / n) ** 2 for i in range(n)]


def envelope(n, points):
    """Piecewise-linear envelope from (seconds, level) points."""
    out = []
    pts = [(int(t * RATE), v) for t, v in points]
    for i in range(n):
        for k in range(len(pts) - 1):
            if pts[k][0] <= i < pts[k + 1][0]:
                a, b = pts[k], pts[k + 1]
                out.append(a[1] + (b[1] - a[1]) * (i - a[0]) / max(1, b[0] - a[0]))
                break
        else:
            out.append(pts[-1][1] if i >= pts[-1][0] else pts[0][1])
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def mix(*bufs):
    n = max(len(b) for b in bufs)
    out = [0.0] * n
    for b in bufs:
        for i, s in enumerate(b):
            out[i] += s
    return out


def peak(buf):
    return max(abs(s) for s in buf) or 1e-9


def rms(buf):
    return math.sqrt(sum(s * s for s in buf) / len(buf)) or 1e-9


def level(buf, rms_db=None, peak_db=-1.0):
    """Scale to an RMS target (if given) without letting the peak pass peak_db."""
    g_peak = 10 ** (peak_db / 20) / peak(buf)
    g = g_peak
    if rms_db is not None:
        g = min(g_peak, 10 ** (rms_db / 20) / rms(buf))
    return [s * g for s in buf]


def fade_edges(buf, fade_in=0.002, fade_out=0.02):
    n = len(buf)
    a, b = int(fade_in * RATE), min(n // 2, int(fade_out * RATE))
    for i in range(min(a, n)):
        buf[i] *= i / a
    for i in range(min(b, n)):
        buf[n - 1 - i] *= i / b
    return buf


def limit(buf, ceiling_db=-1.0, release=0.06, ring=False):
    """Peak limiter with a short look-ahead: the gain eases down before a peak
    arrives and recovers over `release` seconds, so transients pass without
    clipping. On a ring the gain wraps round like the signal does."""
    n = len(buf)
    ceiling = 10 ** (ceiling_db / 20)
    need = [max(1.0, abs(s) / ceiling) for s in buf]
    ahead = math.exp(-1.0 / (0.002 * RATE))
    back = math.exp(-1.0 / (release * RATE))
    laps = 2 if ring else 1
    hold = [0.0] * n
    h = 1.0
    for _ in range(laps):
        for i in range(n - 1, -1, -1):
            h = max(need[i], 1.0 + (h - 1.0) * ahead)
            hold[i] = h
    g = 1.0
    out = [0.0] * n
    for _ in range(laps):
        for i in range(n):
            g = max(hold[i], 1.0 + (g - 1.0) * back)
            out[i] = buf[i] / g
    return out


def loud(buf, rms_db, ceiling_db=-2.0, ring=False):
    """Bring a sound to an RMS level, limiting the peaks that would pass the
    ceiling instead of turning the whole sound down for them."""
    for _ in range(4):
        g = 10 ** (rms_db / 20) / rms(buf)
        buf = [s * g for s in buf]
        buf = limit(buf, ceiling_db - 0.3, ring=ring)
    return level(buf, peak_db=ceiling_db) if peak(buf) > 10 ** (ceiling_db / 20) else buf


def rotate_to_quietest(buf):
    """Turn a ring so that the loop point lands where the sound is quiet and
    even: the 50 ms on either side are soft and at much the same level."""
    w = RATE // 20
    n = len(buf)

    def energy(i):
        return sum(buf[(i + k) % n] ** 2 for k in range(w)) / w + 1e-12

    def cost(p):
        before, after = energy(p - w), energy(p)
        return abs(math.log10(before / after)) + 0.2 * math.log10(before + after)

    start = min(range(0, n, w // 4), key=cost)
    return buf[start:] + buf[:start]


def write(path, buf):
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
