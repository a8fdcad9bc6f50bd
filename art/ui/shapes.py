"""Path builders and the silhouettes shared by icons, badges and tutorial pages.

Every silhouette is one or more compound paths drawn with the even-odd rule, so its
details are real holes: an icon keeps its drawing under a flat tint.
"""

import math

from svgkit import num


def R(x, y, w, h, r=0):
    """A rectangle subpath, optionally rounded."""
    if r <= 0:
        return f"M{num(x)} {num(y)}h{num(w)}v{num(h)}h{num(-w)}Z"
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)} {num(y)}h{num(w - 2 * r)}a{num(r)} {num(r)} 0 0 1 {num(r)} {num(r)}"
            f"v{num(h - 2 * r)}a{num(r)} {num(r)} 0 0 1 {num(-r)} {num(r)}h{num(-(w - 2 * r))}"
            f"a{num(r)} {num(r)} 0 0 1 {num(-r)} {num(-r)}v{num(-(h - 2 * r))}"
            f"a{num(r)} {num(r)} 0 0 1 {num(r)} {num(-r)}Z")


def C(cx, cy, r):
    """A circle subpath."""
    return (f"M{num(cx - r)} {num(cy)}a{num(r)} {num(r)} 0 1 0 {num(2 * r)} 0"
            f"a{num(r)} {num(r)} 0 1 0 {num(-2 * r)} 0Z")


def E(cx, cy, rx, ry):
    return (f"M{num(cx - rx)} {num(cy)}a{num(rx)} {num(ry)} 0 1 0 {num(2 * rx)} 0"
            f"a{num(rx)} {num(ry)} 0 1 0 {num(-2 * rx)} 0Z")


def poly(pts, close=True):
    s = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts)
    return s + ("Z" if close else "")


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def gear(cx, cy, r_out, r_in, teeth=8):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, r_in), (-0.18, r_out), (0.18, r_out), (0.30, r_in)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    return poly(pts)


def sector(cx, cy, r, a0, a1):
    a0r, a1r = math.radians(a0), math.radians(a1)
    x0, y0 = cx + r * math.cos(a0r), cy + r * math.sin(a0r)
    x1, y1 = cx + r * math.cos(a1r), cy + r * math.sin(a1r)
    return f"M{num(cx)} {num(cy)}L{num(x0)} {num(y0)}A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y1)}Z"


def check_mark(x, y, s):
    """A tick inside an s-sized square at (x, y), as a filled shape."""
    return poly([(x + .08 * s, y + .52 * s), (x + .22 * s, y + .38 * s), (x + .40 * s, y + .56 * s),
                 (x + .78 * s, y + .16 * s), (x + .92 * s, y + .30 * s), (x + .40 * s, y + .84 * s)])


def cross(cx, cy, s, t):
    """An X of arm length s and thickness t centred on (cx, cy)."""
    h = t / 2
    plus = [(-h, -s), (h, -s), (h, -h), (s, -h), (s, h), (h, h), (h, s), (-h, s), (-h, h), (-s, h),
            (-s, -h), (-h, -h)]
    c = math.sqrt(0.5)
    return poly([(cx + (x - y) * c, cy + (x + y) * c) for x, y in plus])


# ---------------------------------------------------------------- silhouettes
# Each returns path data in a 57 x 66 box.

def sil_bottle():
    body = ("M23 4h11v5h-1v8c0 4 11 7 11 17v26c0 2-1.5 3.5-3.5 3.5h-24C14.5 63.5 13 62 13 60V34c0-10 11-13"
            " 11-17V9h-1Z")
    return body + R(16.5, 36, 24, 16, 2) + R(19, 38.5, 19, 11, 1)


def sil_mixer():
    glass = "M13 18h31l-3.5 44c-.2 1.6-1.4 2.5-3 2.5h-18c-1.6 0-2.8-.9-3-2.5Z"
    inner = "M17 22h23l-1.4 17h-20.2Z"
    straw = "M34 2.5l3 .8-5.5 17-3-.8Z"
    wedge = "M37 18c0-7 5-11 11-11l1 2c-5 .5-8 4-8.5 9Z"
    return glass + inner + straw + wedge


def sil_pantry():
    lid = R(15, 6, 27, 9, 2.5)
    jar = "M17 17h23c3 0 5 3 5 6v35c0 3-2.5 5.5-5.5 5.5h-22c-3 0-5.5-2.5-5.5-5.5V23c0-3 2-6 5-6Z"
    label = R(17, 30, 23, 19, 2)
    cube = R(22, 35, 6, 6, 1) + R(30, 38, 6, 6, 1) + R(25, 42.5, 6, 3.5, 1)
    return lid + jar + label + cube


def sil_garnish():
    d = C(28.5, 34, 25) + C(28.5, 34, 21.5)
    for k in range(8):
        a0 = k * 45 + 4
        d += sector(28.5, 34, 19, a0, a0 + 37)
    return d + C(28.5, 34, 2.2)


def sil_ice():
    def cube(x, y, s):
        t = s * 0.45
        top = poly([(x, y + t * .5), (x + s * .5, y), (x + s, y + t * .5), (x + s * .5, y + t)])
        left = poly([(x, y + t * .5 + 1.5), (x + s * .5 - .8, y + t + 1.5), (x + s * .5 - .8, y + t + s * .7),
                     (x, y + t * .5 + s * .7)])
        right = poly([(x + s * .5 + .8, y + t + 1.5), (x + s, y + t * .5 + 1.5), (x + s, y + t * .5 + s * .7),
                      (x + s * .5 + .8, y + t + s * .7)])
        return top + left + right
    return cube(4, 26, 30) + cube(24, 8, 28)


def sil_soda_gun():
    head = "M10 10c0-3 2-5 5-5h20c3 0 5 2 5 5v14c0 2-1 3-2.5 4L34 31v7h-9v-7l-3.5-3C12 27 10 26 10 24Z"
    buttons = "".join(C(16 + 6 * i, 12, 2.2) for i in range(4)) + "".join(
        C(16 + 6 * i, 19.5, 2.2) for i in range(4))
    nozzle = R(26.5, 38, 6, 6, 1.5)
    hose = "M40 14c8 0 12 6 12 14v20c0 8-5 14-13 14h-4v-5h4c5 0 8-3.5 8-9V28c0-5-2.5-9-7-9Z"
    return head + buttons + nozzle + hose


def sil_spoon():
    d = C(44, 8, 4.5)
    # twisted shaft: short slanted segments from the disc to the bowl
    x0, y0, x1, y1 = 42.5, 12, 17, 50
    n = 11
    for i in range(n):
        t0, t1 = i / n, (i + .78) / n
        ax, ay = x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0
        bx, by = x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1
        d += poly([(ax - 2, ay - .4), (ax + 2, ay + .9), (bx + 2, by + .4), (bx - 2, by - .9)])
    d += "M17.5 48c3 1 5 4 4 8-1.2 5-6 8-10 6.5-4-1.5-4.5-6-2.5-10 1.5-3 5-5.5 8.5-4.5Z"
    return d


def sil_muddler():
    knob = C(28.5, 6.5, 4.5)
    handle = "M25.5 10h6l2.5 30h-11Z"
    collar = R(21.5, 41, 14, 3.5, 1.5)
    head = ("M21.5 46h14l1 13.5-2 4-2-3-2 3-2-3-2 3-2-3-2 3-2-4Z")
    grooves = R(23.5, 49.5, 10, 1.8, .9) + R(23.5, 53.5, 10, 1.8, .9)
    return knob + handle + collar + head + grooves


def sil_shaker():
    cap = "M24 2h9c1 0 1.5.6 1.5 1.5V8h-12V3.5C22.5 2.6 23 2 24 2Z"
    top = "M20 10h17l4 13H16Z"
    holes = "".join(C(24 + 4.5 * i, 17, 1.3) for i in range(3))
    band = R(14.5, 25, 28, 4, 1.5)
    body = "M14 31h29l-3.2 31c-.2 1.5-1.3 2.5-2.8 2.5H20c-1.5 0-2.6-1-2.8-2.5Z"
    shine = "M19 35h3l1.5 25h-2.6Z"
    return cap + top + holes + band + body + shine


def sil_strainer():
    disc = C(22, 33, 17)
    holes = "".join(C(22 + dx, 33 + dy, 1.6) for dx, dy in
                    [(0, 0), (-6, -6), (6, -6), (-6, 6), (6, 6), (0, -9), (0, 9), (-9, 0), (9, 0)])
    handle = "M37 28l17-4c1.5-.3 2.5.6 2.5 2v4c0 1.3-1 2.2-2.5 2.2L38 36Z"
    coil = "".join(E(22 + 17 * math.cos(math.radians(a)), 33 + 17 * math.sin(math.radians(a)), 2.6, 2.6)
                   for a in range(100, 270, 24))
    return disc + holes + handle + coil


def sil_blender():
    lid = R(16, 3, 25, 5, 2)
    jar = "M15 10h27l-4 32H19Z"
    window = "M20 14h5l2 24h-4Z"
    blades = R(21, 38, 15, 2.5, 1)
    base = "M16 44h25c2 0 3.5 1.5 3.5 3.5l1 14c0 1.5-1 2.5-2.5 2.5H14c-1.5 0-2.5-1-2.5-2.5l1-14C12.5 45.5 14 44 16 44Z"
    knob = C(28.5, 54, 4.5) + C(28.5, 54, 2)
    return lid + jar + window + blades + base + knob
