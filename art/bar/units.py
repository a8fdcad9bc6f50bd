"""Garnishes, fruit pieces, straws and the other pieces dropped into a glass.

Each is drawn on its own at the size it has in a glass; the game stands
the pieces on the glass's mark B, hangs rim garnish on mark R and floats
whipped cream on the drink.
"""

import math

from svgkit import (circle, document, ellipse, g, lin, n, path, poly, rad, rect,
                    smooth, darken, lighten)

CITRUS = {  # peel, pith, flesh
    "LIME": ("#4f9a2a", "#e9f3c8", "#a8d650"),
    "LEMON": ("#f2cf1e", "#fbf6d8", "#f7e36a"),
    "ORANGE": ("#ef8a18", "#fbe8c8", "#f7a43a"),
}


def _doc(w, h, body, defs=""):
    return document(w, h, body, defs=defs)


def wheel(fruit, slit=True):
    peel, pith, flesh = CITRUS[fruit]
    w = h = 60
    cx, cy, r = 30, 30, 27
    segs = []
    for i in range(10):
        a0 = 2 * math.pi * i / 10 + 0.06
        a1 = 2 * math.pi * (i + 1) / 10 - 0.06
        ri = r * 0.78
        segs.append(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
            n(cx + 2 * math.cos((a0 + a1) / 2)), n(cy + 2 * math.sin((a0 + a1) / 2)),
            n(cx + ri * math.cos(a0)), n(cy + ri * math.sin(a0)), n(ri), n(ri),
            n(cx + ri * math.cos(a1)), n(cy + ri * math.sin(a1))), fill="url(#x_flesh)"))
    body = [circle(cx, cy, r, fill=peel, stroke=darken(peel, 0.3), stroke_width=1),
            circle(cx, cy, r - 3, fill=pith)] + segs + [
        circle(cx, cy, 2.5, fill=pith),
        path("M%s,%s A%s,%s 0 0 1 %s,%s" % (n(cx - r + 4), n(cy - 6), n(r - 4), n(r - 4), n(cx - 4), n(cy - r + 4)),
             fill="none", stroke="#ffffff", stroke_opacity=0.6, stroke_width=2, stroke_linecap="round")]
    if slit:
        body.append(path("M%s,%s L%s,%s" % (n(cx), n(cy + 3), n(cx), n(cy + r + 1)), stroke=darken(peel, 0.45),
                         stroke_width=2.2))
    defs = rad("x_flesh", 0.5, 0.5, 0.6, (0, lighten(flesh, 0.4)), (1, flesh))
    return _doc(w, h, g(*body), defs)


def wedge(fruit, garnish=True):
    peel, pith, flesh = CITRUS[fruit]
    w, h = (64, 44) if garnish else (48, 32)
    s = w / 64
    d_peel = "M%s,%s Q%s,%s %s,%s L%s,%s Z" % (n(4 * s), n(10 * s), n(32 * s), n(58 * s), n(60 * s), n(10 * s),
                                               n(32 * s), n(6 * s))
    d_flesh = "M%s,%s Q%s,%s %s,%s L%s,%s Z" % (n(9 * s), n(11 * s), n(32 * s), n(48 * s), n(55 * s), n(11 * s),
                                                n(32 * s), n(8 * s))
    body = [path(d_peel, fill=peel, stroke=darken(peel, 0.3), stroke_width=1),
            path(d_flesh, fill=pith),
            path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (n(12 * s), n(12 * s), n(32 * s), n(42 * s), n(52 * s), n(12 * s),
                                                   n(32 * s), n(10 * s)), fill="url(#x_flesh)"),
            path("M%s,%s L%s,%s M%s,%s L%s,%s" % (n(32 * s), n(10 * s), n(22 * s), n(28 * s), n(32 * s), n(10 * s),
                                                   n(42 * s), n(28 * s)), stroke=pith, stroke_width=1.2),
            path("M%s,%s Q%s,%s %s,%s" % (n(9 * s), n(15 * s), n(18 * s), n(28 * s), n(28 * s), n(32 * s)),
                 fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=1.6)]
    if garnish:
        body.append(path("M32,8 L32,24", stroke=darken(peel, 0.5), stroke_width=2))
    defs = lin("x_flesh", 0, 0, 0, 1, (0, lighten(flesh, 0.3)), (1, flesh))
    return _doc(w, h, g(*body), defs)


def twist(fruit):
    """A strip of peel wound in a loose helix: the zest faces out on the
    front turns, the pale pith shows on the back turns."""
    peel, pith, _ = CITRUS[fruit]
    w, h = 44, 80
    turns = 2.6
    steps = 60
    segs_back, segs_front = [], []
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        a0, a1 = t0 * turns * 2 * math.pi, t1 * turns * 2 * math.pi
        r0, r1 = 15 - 5 * t0, 15 - 5 * t1
        x0, x1 = 22 + r0 * math.sin(a0), 22 + r1 * math.sin(a1)
        y0, y1 = 8 + t0 * 66 + 3 * math.cos(a0), 8 + t1 * 66 + 3 * math.cos(a1)
        front = math.cos((a0 + a1) / 2) > 0
        width = 3 + 4.5 * abs(math.cos((a0 + a1) / 2))
        seg = path("M%s,%s L%s,%s" % (n(x0), n(y0), n(x1), n(y1)), stroke=peel if front else pith,
                   stroke_width=n(width), stroke_linecap="round")
        (segs_front if front else segs_back).append(seg)
    shine = path(smooth([(22 + 15 * math.sin(a) * 0.8, 8 + a / (turns * 2 * math.pi) * 66 - 1)
                         for a in [k * 0.35 for k in range(0, 5)]]), fill="none", stroke="#ffffff",
                 stroke_opacity=0.55, stroke_width=1.3, stroke_linecap="round")
    return _doc(w, h, g(*segs_back, *segs_front, shine))


def pineapple_garnish():
    body = [path("M6,40 Q36,66 62,36 L34,30 Z", fill="#e8a62a", stroke="#9a6a14", stroke_width=1.2),
            path("M10,40 Q36,60 58,37 L34,32 Z", fill="#f7dc5a"),
            path("M22,44 L30,36 M34,50 L38,38 M46,46 L44,37", stroke="#e8b83a", stroke_width=1.5)]
    for a, l in ((-60, 28), (-80, 32), (-100, 30), (-120, 24)):
        r = math.radians(a)
        body.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            34, 30, n(34 + l * 0.5 * math.cos(r) - 4), n(30 + l * 0.5 * math.sin(r)),
            n(34 + l * math.cos(r)), n(30 + l * math.sin(r)),
            n(34 + l * 0.5 * math.cos(r) + 4), n(30 + l * 0.5 * math.sin(r)), 34, 30),
            fill="#3f8a3a", stroke="#265a24", stroke_width=0.8))
    body.append(path("M34,32 L34,44", stroke="#9a6a14", stroke_width=2))
    return _doc(68, 64, g(*body))


def mint_sprig(w=46, h=74, lie=False):
    body = [path(smooth([(23, 72), (22, 50), (24, 26), (23, 8)]), fill="none", stroke="#3a6a2a", stroke_width=2.4)]
    leaves = [(23, 10, 0, 1.0), (14, 24, -40, 0.95), (32, 24, 40, 0.95), (12, 40, -50, 1.1), (34, 40, 50, 1.1),
              (14, 56, -60, 0.9), (32, 58, 60, 0.9)]
    for x, y, rot, s in leaves:
        body.append(g(path("M0,8 Q-9,0 0,-12 Q9,0 0,8 Z", fill="url(#x_leaf)", stroke="#2e6a26", stroke_width=0.8),
                      path("M0,7 L0,-10", stroke="#bfe8a0", stroke_opacity=0.7, stroke_width=0.8),
                      transform="translate(%s,%s) rotate(%s) scale(%s)" % (x, y, rot, s)))
    defs = lin("x_leaf", 0, 0, 1, 1, (0, "#8fd86a"), (1, "#3a8a34"))
    content = g(*body)
    if lie:
        content = g(content, transform="translate(2,%s) rotate(-90 23 37) scale(0.6)" % n(h - 50))
    return _doc(w, h, content, defs)


def muddled_mint():
    body = []
    spots = [(10, 22, -30), (22, 18, 20), (34, 22, -60), (16, 28, 80), (30, 28, 40), (42, 26, -10), (24, 24, -90)]
    for x, y, rot in spots:
        body.append(g(path("M0,6 Q-7,0 0,-9 Q7,0 0,6 Z", fill="url(#x_leaf)", stroke="#2e6a26", stroke_width=0.7),
                      transform="translate(%s,%s) rotate(%s)" % (x, y, rot)))
    return _doc(52, 34, g(*body), lin("x_leaf", 0, 0, 1, 1, (0, "#8fd86a"), (1, "#3a8a34")))


def cherry():
    return _doc(34, 56, g(
        path("M17,34 Q16,16 28,2", fill="none", stroke="#4a2a14", stroke_width=2.2, stroke_linecap="round"),
        circle(16, 42, 12.5, fill="url(#x_cherry)", stroke="#5a0a12", stroke_width=1),
        ellipse(11, 37, 3.5, 2.4, fill="#ffffff", fill_opacity=0.75)),
        rad("x_cherry", 0.35, 0.35, 0.7, (0, "#f04050"), (0.6, "#b8101e"), (1, "#6a0410")))


def pick(w, h, colour="#c9973f"):
    return path("M%s,%s L%s,%s" % (n(w / 2), n(4), n(w / 2), n(h - 1)), stroke=colour, stroke_width=2.2,
                stroke_linecap="round")


def olive():
    body = [path("M12,2 L12,92", stroke="#c9973f", stroke_width=2.2, stroke_linecap="round"),
            circle(12, 5, 3.2, fill="#c81e24")]
    for y in (30, 52):
        body += [ellipse(12, y, 9, 11.5, fill="url(#x_olive)", stroke="#2f3a14", stroke_width=0.8),
                 circle(12, y - 8, 3.4, fill="#d8281e"), ellipse(8.5, y - 2, 2, 3.5, fill="#ffffff", fill_opacity=0.45)]
    return _doc(24, 94, g(*body), rad("x_olive", 0.35, 0.35, 0.7, (0, "#a8b85a"), (1, "#556a1e")))


def cocktail_onion():
    body = [path("M6,36 L64,8", stroke="#c9973f", stroke_width=2.2, stroke_linecap="round"),
            circle(66, 7, 3, fill="#c81e24")]
    for x, y in ((24, 27), (42, 18)):
        body += [circle(x, y, 8, fill="url(#x_onion)", stroke="#c8c0a0", stroke_width=0.8),
                 path("M%s,%s q4,-4 8,0" % (n(x - 4), n(y - 3)), fill="none", stroke="#ffffff", stroke_width=1.2,
                      stroke_opacity=0.8)]
    return _doc(72, 42, g(*body), rad("x_onion", 0.35, 0.35, 0.7, (0, "#fffdf2"), (1, "#d8d2b4")))


def umbrella():
    body = [path("M36,30 L52,86", stroke="#e8d8b0", stroke_width=2.4, stroke_linecap="round")]
    cols = ["#e8483a", "#f2d43a", "#3aa8d8", "#5fbf6a", "#e8483a", "#f2d43a"]
    for i in range(6):
        a0 = math.radians(-170 + i * 26.6)
        a1 = math.radians(-170 + (i + 1) * 26.6)
        body.append(path("M36,30 L%s,%s Q%s,%s %s,%s Z" % (
            n(36 + 32 * math.cos(a0)), n(30 + 20 * math.sin(a0) + 10),
            n(36 + 36 * math.cos((a0 + a1) / 2)), n(30 + 22 * math.sin((a0 + a1) / 2) + 6),
            n(36 + 32 * math.cos(a1)), n(30 + 20 * math.sin(a1) + 10)),
            fill=cols[i], stroke=darken(cols[i], 0.3), stroke_width=0.6))
    body.append(circle(36, 12, 3, fill="#f5ead6"))
    return _doc(72, 90, g(*body, transform="rotate(-12 36 45)"))


def straw(w, h, colour, stripe, bend=True):
    body = []
    x = w / 2
    top = 6
    d = "M%s,%s L%s,%s" % (n(x), n(h - 2), n(x), n(top + 20))
    if bend:
        d += " Q%s,%s %s,%s" % (n(x), n(top + 6), n(x + (w / 2 - 3)), n(top))
    sw = min(9, w * 0.6)
    body.append(path(d, fill="none", stroke=darken(colour, 0.25), stroke_width=sw + 1.5, stroke_linecap="round"))
    body.append(path(d, fill="none", stroke=colour, stroke_width=sw, stroke_linecap="round"))
    body.append(path(d, fill="none", stroke=stripe, stroke_width=sw, stroke_dasharray="7 7"))
    body.append(path("M%s,%s L%s,%s" % (n(x - sw * 0.22), n(h - 4), n(x - sw * 0.22), n(top + 22)), stroke="#ffffff",
                     stroke_opacity=0.5, stroke_width=1.2))
    return _doc(w, h, g(*body))


def sip_stick():
    return _doc(12, 124, g(path("M6,122 L6,8", stroke="#2a2a2a", stroke_width=4, stroke_linecap="round"),
                           path("M6,122 L6,8", stroke="#c81e24", stroke_width=2.6, stroke_linecap="round"),
                           circle(6, 7, 4.5, fill="#c81e24", stroke="#6a0a12", stroke_width=0.8)))


def sword():
    return _doc(20, 112, g(path("M10,110 L10,18", stroke="#c9973f", stroke_width=2.4, stroke_linecap="round"),
                           path("M2,20 H18", stroke="#8a6422", stroke_width=3, stroke_linecap="round"),
                           path("M10,18 L6,6 L10,2 L14,6 Z", fill="#f0cf7e", stroke="#8a6422", stroke_width=0.8)))


def celery():
    body = [path("M10,190 Q12,120 18,70 L30,70 Q26,120 24,190 Z", fill="url(#x_cel)", stroke="#5a8a2a", stroke_width=1),
            path("M16,186 Q18,120 22,74", fill="none", stroke="#e8f4c8", stroke_opacity=0.7, stroke_width=1.4)]
    for x, y, r in ((18, 56, -30), (28, 48, 20), (22, 38, -5), (32, 62, 45), (12, 66, -55)):
        body.append(g(path("M0,10 Q-10,0 0,-14 Q10,0 0,10 Z", fill="#6ab83a", stroke="#3a7a24", stroke_width=0.8),
                      transform="translate(%s,%s) rotate(%s)" % (x, y, r)))
    return _doc(44, 194, g(*body), lin("x_cel", 0, 0, 1, 0, (0, "#d6ec9a"), (1, "#8fbf4a")))


def slices(kind):
    if kind == "BANANA":
        body = []
        for x, y in ((12, 18), (28, 14), (40, 20), (22, 22)):
            body += [ellipse(x, y, 10, 6, fill="#f8f0c8", stroke="#d8c070", stroke_width=1),
                     ellipse(x, y, 4, 2.4, fill="#e8d89a")]
        return _doc(52, 30, g(*body))
    if kind == "PEACHES":
        # crescent slices of yellow flesh, their skin edge blushing red
        body = []
        for x, y, r in ((14, 22, -12), (36, 23, 10), (25, 15, -2)):
            body.append(g(path("M-15,3 Q0,-21 15,3 Q0,0 -15,3 Z", fill="url(#x_p)", stroke="#d8782a",
                               stroke_width=0.8),
                          path("M-14,2 Q0,-19 14,2", fill="none", stroke="#e0442a", stroke_width=2.6),
                          path("M-12,2 Q0,-15 12,2", fill="none", stroke="#f89a3a", stroke_width=1),
                          transform="translate(%s,%s) rotate(%s)" % (x, y, r)))
        return _doc(52, 30, g(*body), lin("x_p", 0, 0, 0, 1, (0, "#fbc25a"), (1, "#fde6a0")))
    if kind == "PINEAPPLE":
        body = [rect(x, y, 13, 11, rx=2, fill="#f7dc5a", stroke="#c8a02a", stroke_width=1,
                     transform="rotate(%d %s %s)" % (r, x + 6, y + 5))
                for x, y, r in ((4, 16, -10), (18, 18, 12), (32, 15, -4), (12, 6, 20), (26, 6, -18))]
        return _doc(50, 32, g(*body))
    if kind == "BERRIES":
        body = [circle(10, 22, 6.5, fill="#3a1a5a"), circle(22, 24, 6, fill="#5a0a2a"),
                circle(34, 22, 7, fill="#2a1a4a"), circle(16, 14, 6, fill="#b8102a"),
                circle(30, 13, 6, fill="#c8183a"), circle(42, 16, 5.5, fill="#3a1a5a")]
        body += [circle(x - 2, y - 2, 1.6, fill="#ffffff", fill_opacity=0.6)
                 for x, y in ((10, 22), (34, 22), (16, 14), (30, 13), (42, 16))]
        return _doc(50, 30, g(*body))
    if kind == "STRAWBERRIES":
        body = []
        for x, y, r in ((14, 20, -20), (34, 20, 15)):
            body.append(g(path("M0,14 Q-13,2 -10,-6 Q0,-10 10,-6 Q13,2 0,14 Z", fill="url(#x_s)",
                               stroke="#8a0a14", stroke_width=0.8),
                          path("M-8,-7 L-3,-12 L0,-8 L3,-12 L8,-7 L0,-5 Z", fill="#3f8a3a"),
                          *[circle(dx, dy, 0.9, fill="#f8e08a") for dx, dy in ((-4, -1), (3, 0), (-1, 5), (4, 6), (-5, 4))],
                          transform="translate(%s,%s) rotate(%s)" % (x, y, r)))
        return _doc(50, 36, g(*body), rad("x_s", 0.4, 0.3, 0.7, (0, "#f8485a"), (1, "#c8101e")))
    raise KeyError(kind)


def ice_cream():
    return _doc(58, 46, g(
        path("M6,34 Q2,20 14,12 Q22,2 34,6 Q50,6 52,22 Q58,30 50,36 Q30,42 6,34 Z", fill="url(#x_ic)",
             stroke="#d8c8a0", stroke_width=1),
        path("M10,36 q4,6 8,0 q4,6 8,0 q4,6 8,0 q4,6 8,0 q4,6 8,0", fill="#fbf6e8", stroke="#d8c8a0", stroke_width=1),
        *[ellipse(x, y, 1, 0.6, fill="#3a2a1a") for x, y in ((20, 18), (32, 14), (40, 24), (26, 28), (14, 26))],
        path("M16,14 Q24,6 34,8", fill="none", stroke="#ffffff", stroke_width=2.5, stroke_linecap="round")),
        rad("x_ic", 0.35, 0.3, 0.8, (0, "#fffdf4"), (1, "#f2e2b8")))


def sugar():
    def cube(x, y, s):
        return g(path("M%s,%s l%s,%s l%s,%s l%s,%s Z" % (n(x), n(y), n(s), n(-s * 0.5), n(s), n(s * 0.5), n(-s), n(s * 0.5)),
                      fill="#ffffff"),
                 path("M%s,%s l%s,%s v%s l%s,%s Z" % (n(x), n(y), n(s), n(s * 0.5), n(s), n(-s), n(-s * 0.5)), fill="#e8e4d8"),
                 path("M%s,%s l%s,%s v%s l%s,%s Z" % (n(x + 2 * s), n(y), n(-s), n(s * 0.5), n(s), n(s), n(-s * 0.5)),
                      fill="#d4cfc0"))
    return _doc(40, 28, g(cube(2, 12, 9), cube(18, 14, 9), cube(10, 6, 8)))


def egg():
    return _doc(32, 40, g(ellipse(16, 22, 13, 16.5, fill="url(#x_egg)", stroke="#c8b088", stroke_width=1),
                          ellipse(11, 15, 3.5, 5, fill="#ffffff", fill_opacity=0.7)),
                rad("x_egg", 0.35, 0.3, 0.8, (0, "#fffaf0"), (1, "#e8d2a8")))


def nutmeg():
    return _doc(34, 26, g(ellipse(17, 14, 14, 10.5, fill="url(#x_n)", stroke="#4a2a14", stroke_width=1),
                          path("M7,12 Q17,6 27,12 M8,17 Q17,12 26,17", fill="none", stroke="#c89a62", stroke_width=0.9,
                               stroke_opacity=0.7),
                          *[circle(x, y, 0.9, fill="#6a3a1a") for x, y in ((4, 24), (9, 25), (28, 25), (31, 23))]),
                rad("x_n", 0.35, 0.3, 0.8, (0, "#b8784a"), (1, "#6a3a1a")))


def cardamom():
    body = [g(ellipse(0, 0, 10, 5, fill="url(#x_c)", stroke="#4a6a2a", stroke_width=0.8),
              path("M-9,0 H9", stroke="#d6ec9a", stroke_opacity=0.6, stroke_width=0.8),
              transform="translate(%s,%s) rotate(%s)" % (x, y, r)) for x, y, r in ((11, 12, -15), (26, 10, 20), (19, 17, 0))]
    return _doc(38, 24, g(*body), lin("x_c", 0, 0, 0, 1, (0, "#b8d67a"), (1, "#6a8a3a")))


def whipped_cream():
    return _doc(84, 46, g(
        path("M4,42 Q2,30 14,28 Q12,16 26,16 Q28,4 42,4 Q56,4 58,16 Q72,16 70,28 Q82,30 80,42 Z",
             fill="url(#x_w)", stroke="#d8ccb0", stroke_width=1),
        path("M16,30 Q30,24 44,28 M26,18 Q40,14 52,18 M10,38 Q40,32 72,38", fill="none", stroke="#e0d6c0",
             stroke_width=1.2),
        path("M30,10 Q40,6 50,10", fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round")),
        rad("x_w", 0.4, 0.3, 0.8, (0, "#ffffff"), (1, "#f0e6d0")))


def rim_dish(salt):
    """A small dish for rimming glasses: coarse grey-white salt on slate, or
    sparkling sugar crystals in a brass dish."""
    if salt:
        dish = lin("x_dish", 0, 0, 0, 1, (0, "#5a6468"), (1, "#22292b"))
        grains = [rect(12 + (i * 7.3) % 48, 19 + (i * 3.7) % 10, 2.4, 2.0, fill="#f4f4f0",
                       transform="rotate(%d %s %s)" % ((i * 37) % 90, n(13 + (i * 7.3) % 48), n(20 + (i * 3.7) % 10)))
                  for i in range(30)]
        bed = "#dcdcd6"
    else:
        dish = lin("x_dish", 0, 0, 0, 1, (0, "#f0cf7e"), (1, "#8a6422"))
        grains = [path("M%s,%s l1.6,-1.6 l1.6,1.6 l-1.6,1.6 Z" % (n(12 + (i * 6.1) % 50), n(19 + (i * 2.9) % 10)),
                       fill="#ffffff") for i in range(34)]
        grains += [circle(18 + i * 11, 22 + (i % 2) * 4, 1, fill="#ffffff") for i in range(4)]
        bed = "#fbf3dc"
    return _doc(74, 44, g(ellipse(37, 28, 34, 13, fill="url(#x_dish)", stroke="#1a1512", stroke_opacity=0.5,
                                  stroke_width=1.2),
                          ellipse(37, 25, 28, 9, fill=bed), *grains,
                          path("M12,30 Q37,42 62,30", fill="none", stroke="#ffffff", stroke_opacity=0.35,
                               stroke_width=1.5)), dish)


UNITS = {
    "LIME_WHEEL": lambda: wheel("LIME"), "LEMON_WHEEL": lambda: wheel("LEMON"),
    "ORANGE_WHEEL": lambda: wheel("ORANGE"),
    "LIME_WEDGE_GARNISH": lambda: wedge("LIME"), "LEMON_WEDGE_GARNISH": lambda: wedge("LEMON"),
    "ORANGE_WEDGE_GARNISH": lambda: wedge("ORANGE"),
    "LIME_WEDGE": lambda: wedge("LIME", False), "LEMON_WEDGE": lambda: wedge("LEMON", False),
    "ORANGE_WEDGE": lambda: wedge("ORANGE", False),
    "LIME_TWIST": lambda: twist("LIME"), "LEMON_TWIST": lambda: twist("LEMON"),
    "ORANGE_TWIST": lambda: twist("ORANGE"),
    "PINEAPPLE_GARNISH": pineapple_garnish, "MINT_GARNISH": mint_sprig, "MINT": muddled_mint,
    "CHERRY_GARNISH": cherry, "OLIVE": olive, "COCKTAIL_ONION": cocktail_onion, "UMBRELLA": umbrella,
    "SWORD": sword, "SIP_STICK": sip_stick,
    "LONG_STRAW": lambda: straw(22, 262, "#f5f3ec", "#c81e24"),
    "SHORT_STRAW": lambda: straw(20, 150, "#1a1512", "#c9973f"),
    "CELERY_STICK": celery,
    "BANANA": lambda: slices("BANANA"), "PEACHES": lambda: slices("PEACHES"),
    "PINEAPPLE": lambda: slices("PINEAPPLE"), "BERRIES": lambda: slices("BERRIES"),
    "STRAWBERRIES": lambda: slices("STRAWBERRIES"), "ICE_CREAM": ice_cream, "SUGAR": sugar,
    "EGG": egg, "NUTMEG": nutmeg, "CARDAMOM": cardamom, "WHIPPED_CREAM": whipped_cream,
    "SALT_RIM": lambda: rim_dish(True), "SUGAR_RIM": lambda: rim_dish(False),
}

# how the game places each piece (the table of the recipient view)
PLACE = {k: "inside" for k in ("SIP_STICK", "LONG_STRAW", "SHORT_STRAW", "CELERY_STICK", "SWORD", "MINT", "BANANA",
                               "BERRIES", "STRAWBERRIES", "ICE_CREAM", "PEACHES", "PINEAPPLE", "SUGAR", "EGG",
                               "NUTMEG", "LIME_WEDGE", "LEMON_WEDGE", "ORANGE_WEDGE", "OLIVE", "CARDAMOM")}
PLACE.update({k: "rim" for k in ("UMBRELLA", "LEMON_WEDGE_GARNISH", "LEMON_TWIST", "LEMON_WHEEL",
                                 "LIME_WEDGE_GARNISH", "LIME_TWIST", "LIME_WHEEL", "ORANGE_WEDGE_GARNISH",
                                 "ORANGE_TWIST", "ORANGE_WHEEL", "PINEAPPLE_GARNISH", "MINT_GARNISH",
                                 "CHERRY_GARNISH", "COCKTAIL_ONION")})
PLACE["WHIPPED_CREAM"] = "float"
