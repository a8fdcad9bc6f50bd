"""Small one-colour emblems for bottle labels: a fruit, a leaf, a star.

Each is drawn in a square of side `s` centred on (cx, cy), in the label's
ink, so that a label reads at shelf size without any brand mark.
"""

import math

from svgkit import circle, ellipse, g, n, path, poly, star


def _citrus(cx, cy, s, c, segs=8):
    r = s * 0.42
    out = [circle(cx, cy, r, fill="none", stroke=c, stroke_width=s * 0.06),
           circle(cx, cy, r * 0.8, fill="none", stroke=c, stroke_width=s * 0.02)]
    for i in range(segs):
        a = 2 * math.pi * i / segs
        out.append(path("M%s,%s L%s,%s" % (n(cx), n(cy), n(cx + r * 0.78 * math.cos(a)),
                                          n(cy + r * 0.78 * math.sin(a))), stroke=c, stroke_width=s * 0.03))
    return g(*out)


def _fruit(cx, cy, s, c, leaf=True, notch=True):
    r = s * 0.36
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        n(cx), n(cy - r * 0.75), n(cx + r * 1.5), n(cy - r * 1.4), n(cx + r * 1.3), n(cy + r * 1.2),
        n(cx), n(cy + r), n(cx - r * 1.3), n(cy + r * 1.2), n(cx - r * 1.5), n(cy - r * 1.4),
        n(cx), n(cy - r * 0.75)) if notch else ""
    body = path(d, fill=c) if notch else circle(cx, cy + r * 0.1, r, fill=c)
    parts = [body]
    if leaf:
        parts.append(path("M%s,%s q%s,%s %s,%s q%s,%s %s,%s Z" % (
            n(cx + 1), n(cy - r * 0.8), n(s * 0.12), n(-s * 0.22), n(s * 0.3), n(-s * 0.18),
            n(-s * 0.08), n(s * 0.16), n(-s * 0.3), n(s * 0.18)), fill=c))
    parts.append(path("M%s,%s l%s,%s" % (n(cx), n(cy - r * 0.7), n(-s * 0.02), n(-s * 0.16)),
                      stroke=c, stroke_width=s * 0.05))
    return g(*parts)


def _berries(cx, cy, s, c, count=3):
    r = s * 0.16
    spots = [(-0.8, 0.3), (0.8, 0.3), (0, -0.5), (0, 0.9)][:count]
    out = [circle(cx + dx * r * 1.3, cy + dy * r * 1.3, r, fill=c) for dx, dy in spots]
    out.append(path("M%s,%s q%s,%s %s,%s" % (n(cx), n(cy - r * 1.6), n(s * 0.1), n(-s * 0.2),
                                          n(s * 0.25), n(-s * 0.25)), fill="none", stroke=c,
                    stroke_width=s * 0.05))
    return g(*out)


def _leaf(cx, cy, s, c, veins=True):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (n(cx - s * 0.4), n(cy + s * 0.35), n(cx - s * 0.35),
                                               n(cy - s * 0.4), n(cx + s * 0.4), n(cy - s * 0.4),
                                               n(cx + s * 0.35), n(cy + s * 0.35), n(cx - s * 0.4),
                                               n(cy + s * 0.35))
    return g(path(d, fill=c), path("M%s,%s L%s,%s" % (n(cx - s * 0.36), n(cy + s * 0.32), n(cx + s * 0.3),
                                                      n(cy - s * 0.3)), stroke="#ffffff",
                                   stroke_opacity=0.5, stroke_width=s * 0.03))


def _wheat(cx, cy, s, c):
    out = [path("M%s,%s V%s" % (n(cx), n(cy - s * 0.45), n(cy + s * 0.45)), stroke=c, stroke_width=s * 0.05)]
    for i in range(4):
        y = cy - s * 0.35 + i * s * 0.17
        for side in (-1, 1):
            out.append(ellipse(cx + side * s * 0.09, y, s * 0.07, s * 0.12, fill=c,
                               transform="rotate(%d %s %s)" % (side * 30, n(cx + side * s * 0.09), n(y))))
    return g(*out)


def _agave(cx, cy, s, c):
    out = []
    for a in (-70, -40, -15, 15, 40, 70, 0):
        rad = math.radians(a - 90)
        tip = (cx + s * 0.48 * math.cos(rad), cy + s * 0.3 + s * 0.72 * math.sin(rad))
        out.append(path("M%s,%s L%s,%s L%s,%s Z" % (n(cx - s * 0.06), n(cy + s * 0.35), n(tip[0]), n(tip[1]),
                                                   n(cx + s * 0.06), n(cy + s * 0.35)), fill=c))
    return g(*out)


def _bean(cx, cy, s, c):
    return g(ellipse(cx, cy, s * 0.26, s * 0.38, fill=c, transform="rotate(25 %s %s)" % (n(cx), n(cy))),
             path("M%s,%s q%s,%s 0,%s" % (n(cx - s * 0.05), n(cy - s * 0.32), n(s * 0.16), n(s * 0.32),
                                        n(s * 0.64)), fill="none", stroke="#ffffff", stroke_opacity=0.6,
                  stroke_width=s * 0.05))


def _flame(cx, cy, s, c):
    return path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        n(cx), n(cy + s * 0.42), n(cx - s * 0.5), n(cy + s * 0.3), n(cx - s * 0.1), n(cy - s * 0.2),
        n(cx + s * 0.02), n(cy - s * 0.48), n(cx + s * 0.3), n(cy - s * 0.1), n(cx + s * 0.45),
        n(cy + s * 0.3), n(cx), n(cy + s * 0.42)), fill=c)


def _drop(cx, cy, s, c):
    return path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        n(cx), n(cy - s * 0.45), n(cx + s * 0.1), n(cy - s * 0.2), n(cx + s * 0.34), n(cy),
        n(cx + s * 0.3), n(cy + s * 0.2), n(cx + s * 0.2), n(cy + s * 0.5), n(cx - s * 0.2),
        n(cy + s * 0.5), n(cx - s * 0.3), n(cy + s * 0.2)), fill=c)


def _anchor(cx, cy, s, c):
    w = s * 0.06
    return g(circle(cx, cy - s * 0.34, s * 0.08, fill="none", stroke=c, stroke_width=w),
             path("M%s,%s V%s M%s,%s H%s" % (n(cx), n(cy - s * 0.26), n(cy + s * 0.42), n(cx - s * 0.2),
                                             n(cy - s * 0.14), n(cx + s * 0.2)), stroke=c, stroke_width=w),
             path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (n(cx - s * 0.34), n(cy + s * 0.12), n(cx - s * 0.3),
                                                      n(cy + s * 0.44), n(cx), n(cy + s * 0.42), n(cx + s * 0.3),
                                                      n(cy + s * 0.44), n(cx + s * 0.34), n(cy + s * 0.12)),
                  fill="none", stroke=c, stroke_width=w))


def _ship(cx, cy, s, c):
    return g(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(cx - s * 0.45), n(cy + s * 0.15), n(cx + s * 0.45),
                                                    n(cy + s * 0.15), n(cx + s * 0.32), n(cy + s * 0.38),
                                                    n(cx - s * 0.32), n(cy + s * 0.38)), fill=c),
             path("M%s,%s L%s,%s L%s,%s Z" % (n(cx + s * 0.02), n(cy - s * 0.45), n(cx + s * 0.36),
                                              n(cy + s * 0.08), n(cx + s * 0.02), n(cy + s * 0.08)), fill=c),
             path("M%s,%s L%s,%s L%s,%s Z" % (n(cx - s * 0.04), n(cy - s * 0.3), n(cx - s * 0.32),
                                              n(cy + s * 0.08), n(cx - s * 0.04), n(cy + s * 0.08)), fill=c))


def _barrel(cx, cy, s, c):
    w = s * 0.05
    return g(ellipse(cx, cy, s * 0.3, s * 0.42, fill="none", stroke=c, stroke_width=w),
             path("M%s,%s H%s M%s,%s H%s" % (n(cx - s * 0.29), n(cy - s * 0.18), n(cx + s * 0.29),
                                             n(cx - s * 0.29), n(cy + s * 0.18), n(cx + s * 0.29)),
                  stroke=c, stroke_width=w),
             path("M%s,%s V%s" % (n(cx), n(cy - s * 0.4), n(cy + s * 0.4)), stroke=c, stroke_width=w * 0.6))


def _clover(cx, cy, s, c):
    r = s * 0.15
    return g(circle(cx, cy - r, r, fill=c), circle(cx - r, cy + r * 0.3, r, fill=c),
             circle(cx + r, cy + r * 0.3, r, fill=c),
             path("M%s,%s q%s,%s %s,%s" % (n(cx), n(cy + r), n(s * 0.05), n(s * 0.2), n(s * 0.15), n(s * 0.3)),
                  fill="none", stroke=c, stroke_width=s * 0.05))


def _maple(cx, cy, s, c):
    return g(path(star(cx, cy, s * 0.45, s * 0.2, 5), fill=c),
             path("M%s,%s v%s" % (n(cx), n(cy), n(s * 0.45)), stroke=c, stroke_width=s * 0.05))


def _grape(cx, cy, s, c):
    r = s * 0.1
    pts = [(0, -2), (-1, -1), (1, -1), (-2, 0), (0, 0), (2, 0), (-1, 1), (1, 1), (0, 2)]
    return g(*[circle(cx + x * r * 0.95, cy + y * r * 1.6 + r, r, fill=c) for x, y in pts],
             path("M%s,%s q%s,%s %s,%s" % (n(cx), n(cy - s * 0.22), n(s * 0.1), n(-s * 0.16),
                                        n(s * 0.2), n(-s * 0.2)), fill="none", stroke=c, stroke_width=s * 0.05))


def _sun(cx, cy, s, c):
    out = [circle(cx, cy, s * 0.2, fill=c)]
    for i in range(12):
        a = 2 * math.pi * i / 12
        out.append(path("M%s,%s L%s,%s" % (n(cx + s * 0.27 * math.cos(a)), n(cy + s * 0.27 * math.sin(a)),
                                          n(cx + s * 0.44 * math.cos(a)), n(cy + s * 0.44 * math.sin(a))),
                        stroke=c, stroke_width=s * 0.05, stroke_linecap="round"))
    return g(*out)


def _flower(cx, cy, s, c):
    out = []
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        out.append(ellipse(cx + s * 0.2 * math.cos(a), cy + s * 0.2 * math.sin(a), s * 0.14, s * 0.2, fill=c,
                           transform="rotate(%s %s %s)" % (n(math.degrees(a) + 90), n(cx + s * 0.2 * math.cos(a)),
                                                           n(cy + s * 0.2 * math.sin(a)))))
    out.append(circle(cx, cy, s * 0.08, fill="#ffffff", fill_opacity=0.7))
    return g(*out)


def _palm(cx, cy, s, c):
    out = [path("M%s,%s Q%s,%s %s,%s" % (n(cx - s * 0.05), n(cy + s * 0.45), n(cx + s * 0.1), n(cy),
                                        n(cx), n(cy - s * 0.25)), fill="none", stroke=c, stroke_width=s * 0.07)]
    for a in (-160, -120, -60, -20):
        r = math.radians(a)
        out.append(path("M%s,%s Q%s,%s %s,%s" % (n(cx), n(cy - s * 0.25),
                                                n(cx + s * 0.25 * math.cos(r)), n(cy - s * 0.42),
                                                n(cx + s * 0.45 * math.cos(r)), n(cy - s * 0.25 - s * 0.3 * math.sin(r) * -0.3)),
                        fill="none", stroke=c, stroke_width=s * 0.07, stroke_linecap="round"))
    return g(*out)


def _juniper(cx, cy, s, c):
    return g(_berries(cx, cy + s * 0.1, s, c, 4), _leaf(cx + s * 0.25, cy - s * 0.3, s * 0.45, c))


def _thistle(cx, cy, s, c):
    return g(ellipse(cx, cy + s * 0.05, s * 0.18, s * 0.16, fill=c),
             *[path("M%s,%s L%s,%s" % (n(cx), n(cy - s * 0.05), n(cx + s * 0.3 * math.cos(math.radians(a))),
                                       n(cy - s * 0.05 + s * 0.4 * math.sin(math.radians(a)))),
                    stroke=c, stroke_width=s * 0.04) for a in (-150, -120, -90, -60, -30)],
             path("M%s,%s V%s" % (n(cx), n(cy + s * 0.2), n(cy + s * 0.45)), stroke=c, stroke_width=s * 0.05))


def _banana(cx, cy, s, c):
    return path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (n(cx - s * 0.42), n(cy - s * 0.2), n(cx - s * 0.2),
                                                       n(cy + s * 0.55), n(cx + s * 0.45), n(cy - s * 0.05),
                                                       n(cx - s * 0.1), n(cy + s * 0.25), n(cx - s * 0.42),
                                                       n(cy - s * 0.2)), fill=c)


def _pineapple(cx, cy, s, c):
    body = ellipse(cx, cy + s * 0.12, s * 0.2, s * 0.3, fill=c)
    crown = "".join(path("M%s,%s L%s,%s L%s,%s Z" % (n(cx - s * 0.05), n(cy - s * 0.16), n(cx + dx * s),
                                                    n(cy - s * 0.48), n(cx + s * 0.05), n(cy - s * 0.16)),
                         fill=c) for dx in (-0.18, 0, 0.18))
    return g(body, crown, path("M%s,%s L%s,%s M%s,%s L%s,%s" % (
        n(cx - s * 0.16), n(cy), n(cx + s * 0.1), n(cy + s * 0.36), n(cx + s * 0.16), n(cy),
        n(cx - s * 0.1), n(cy + s * 0.36)), stroke="#ffffff", stroke_opacity=0.5, stroke_width=s * 0.03))


def _candy(cx, cy, s, c):
    return g(ellipse(cx, cy, s * 0.24, s * 0.18, fill=c),
             path("M%s,%s l%s,%s v%s Z M%s,%s l%s,%s v%s Z" % (
                 n(cx - s * 0.22), n(cy), n(-s * 0.2), n(-s * 0.16), n(s * 0.32), n(cx + s * 0.22), n(cy),
                 n(s * 0.2), n(-s * 0.16), n(s * 0.32)), fill=c))


def _coconut(cx, cy, s, c):
    return g(circle(cx, cy, s * 0.36, fill=c), circle(cx, cy, s * 0.26, fill="#ffffff", fill_opacity=0.55),
             circle(cx - s * 0.08, cy - s * 0.05, s * 0.04, fill=c), circle(cx + s * 0.08, cy - s * 0.05, s * 0.04, fill=c))


def _cacao(cx, cy, s, c):
    return g(ellipse(cx, cy, s * 0.2, s * 0.42, fill=c, transform="rotate(-30 %s %s)" % (n(cx), n(cy))),
             *[path("M%s,%s q%s,%s 0,%s" % (n(cx + dx), n(cy - s * 0.32), n(s * 0.05), n(s * 0.32), n(s * 0.64)),
                    fill="none", stroke="#ffffff", stroke_opacity=0.4, stroke_width=s * 0.025,
                    transform="rotate(-30 %s %s)" % (n(cx), n(cy))) for dx in (-s * 0.07, s * 0.07)])


def _mint(cx, cy, s, c):
    return g(_leaf(cx - s * 0.15, cy + s * 0.1, s * 0.6, c), _leaf(cx + s * 0.18, cy - s * 0.12, s * 0.55, c))


def _bee(cx, cy, s, c):
    return g(ellipse(cx - s * 0.14, cy - s * 0.2, s * 0.14, s * 0.1, fill=c, fill_opacity=0.6),
             ellipse(cx + s * 0.14, cy - s * 0.2, s * 0.14, s * 0.1, fill=c, fill_opacity=0.6),
             ellipse(cx, cy + s * 0.05, s * 0.16, s * 0.28, fill=c),
             path("M%s,%s h%s M%s,%s h%s" % (n(cx - s * 0.15), n(cy), n(s * 0.3), n(cx - s * 0.14),
                                             n(cy + s * 0.14), n(s * 0.28)), stroke="#ffffff",
                  stroke_opacity=0.7, stroke_width=s * 0.05))


def _chili(cx, cy, s, c):
    return g(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (n(cx - s * 0.2), n(cy - s * 0.25), n(cx + s * 0.45),
                                                         n(cy - s * 0.2), n(cx + s * 0.2), n(cy + s * 0.45),
                                                         n(cx + s * 0.1), n(cy), n(cx - s * 0.2), n(cy - s * 0.25)),
                  fill=c),
             path("M%s,%s q%s,%s %s,%s" % (n(cx - s * 0.2), n(cy - s * 0.25), n(-s * 0.1), n(-s * 0.1),
                                        n(-s * 0.05), n(-s * 0.22)), fill="none", stroke=c, stroke_width=s * 0.06))


def _ginger(cx, cy, s, c):
    return g(ellipse(cx - s * 0.12, cy + s * 0.1, s * 0.22, s * 0.14, fill=c),
             ellipse(cx + s * 0.14, cy - s * 0.05, s * 0.14, s * 0.18, fill=c),
             ellipse(cx + s * 0.26, cy + s * 0.2, s * 0.12, s * 0.09, fill=c))


def _almond(cx, cy, s, c):
    return path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (n(cx), n(cy - s * 0.42), n(cx + s * 0.4), n(cy + s * 0.1),
                                                       n(cx), n(cy + s * 0.42), n(cx - s * 0.4), n(cy + s * 0.1),
                                                       n(cx), n(cy - s * 0.42)), fill=c)


def _melon(cx, cy, s, c):
    return g(circle(cx, cy, s * 0.36, fill=c),
             *[path("M%s,%s Q%s,%s %s,%s" % (n(cx), n(cy - s * 0.36), n(cx + dx * s), n(cy), n(cx),
                                           n(cy + s * 0.36)), fill="none", stroke="#ffffff",
                    stroke_opacity=0.45, stroke_width=s * 0.025) for dx in (-0.3, -0.12, 0.12, 0.3)])


def _nut(cx, cy, s, c):
    return g(path("M%s,%s Q%s,%s %s,%s Z" % (n(cx - s * 0.3), n(cy - s * 0.05), n(cx), n(cy - s * 0.55),
                                            n(cx + s * 0.3), n(cy - s * 0.05)), fill=c),
             circle(cx, cy + s * 0.12, s * 0.26, fill=c))


SHAPES = {
    "lemon": lambda cx, cy, s, c: _citrus(cx, cy, s, c, 8),
    "lime": lambda cx, cy, s, c: _citrus(cx, cy, s, c, 7),
    "orange": lambda cx, cy, s, c: _citrus(cx, cy, s, c, 10),
    "grapefruit": lambda cx, cy, s, c: _citrus(cx, cy, s, c, 12),
    "apple": _fruit,
    "peach": lambda cx, cy, s, c: _fruit(cx, cy, s, c, leaf=True, notch=False),
    "mango": lambda cx, cy, s, c: g(ellipse(cx, cy, s * 0.3, s * 0.4, fill=c, transform="rotate(30 %s %s)" % (n(cx), n(cy)))),
    "tomato": lambda cx, cy, s, c: g(circle(cx, cy + s * 0.05, s * 0.34, fill=c), path(star(cx, cy - s * 0.26, s * 0.16, s * 0.06, 5), fill=c)),
    "passion": lambda cx, cy, s, c: g(circle(cx, cy, s * 0.36, fill=c), *[circle(cx + dx * s, cy + dy * s, s * 0.04, fill="#ffffff", fill_opacity=0.7) for dx, dy in ((-0.1, -0.1), (0.1, 0), (0, 0.12), (-0.12, 0.1), (0.12, -0.14))]),
    "berry": _berries,
    "cranberry": lambda cx, cy, s, c: _berries(cx, cy, s, c, 4),
    "cherry": lambda cx, cy, s, c: g(circle(cx - s * 0.16, cy + s * 0.2, s * 0.16, fill=c), circle(cx + s * 0.18, cy + s * 0.22, s * 0.16, fill=c), path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (n(cx - s * 0.16), n(cy + s * 0.05), n(cx), n(cy - s * 0.3), n(cx + s * 0.1), n(cy - s * 0.4), n(cx + s * 0.1), n(cy - s * 0.2), n(cx + s * 0.18), n(cy + s * 0.06)), fill="none", stroke=c, stroke_width=s * 0.05)),
    "pomegranate": lambda cx, cy, s, c: g(circle(cx, cy + s * 0.06, s * 0.34, fill=c), path(star(cx, cy - s * 0.3, s * 0.12, s * 0.05, 6), fill=c)),
    "leaf": _leaf, "herb": _mint, "mint": _mint, "wheat": _wheat, "agave": _agave,
    "bean": _bean, "flame": _flame, "drop": _drop, "anchor": _anchor, "ship": _ship,
    "barrel": _barrel, "clover": _clover, "maple": _maple, "grape": _grape, "sun": _sun,
    "flower": _flower, "palm": _palm, "juniper": _juniper, "thistle": _thistle,
    "banana": _banana, "pineapple": _pineapple, "candy": _candy, "coconut": _coconut,
    "cacao": _cacao, "bee": _bee, "chili": _chili, "ginger": _ginger, "almond": _almond,
    "melon": _melon, "nut": _nut,
    "star": lambda cx, cy, s, c: path(star(cx, cy, s * 0.45, s * 0.19, 5), fill=c),
}


def draw(name, cx, cy, s, colour):
    return SHAPES[name](cx, cy, s, colour)
