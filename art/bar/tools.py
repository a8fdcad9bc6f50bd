"""The bar tools: soda gun, ice scoop and its ice, citrus press, muddlers,
bar spoons, the strainer and the shaker tins, and the ice itself.

Clips here keep to the clip rules (no filters, masks or group opacity);
the pictures are baked and may use anything.
"""

import math

from vessel import Vessel
from svgkit import (PALETTE, circle, document, el, ellipse, g, lin, n, path, rad,
                    rect, smooth, darken, lighten, translate)

SODAS = [  # button, content, caption, colour
    ("_btn_0", "LEMON_LIME_SODA", "LEM-LIME", "#7cc23a"),
    ("_btn_1", "COKE", "COLA", "#c81e24"),
    ("_btn_2", "SODA_WATER", "SODA", "#3a8fd8"),
    ("_btn_3", "COLLINS_MIX", "COLLINS", "#f2d43a"),
    ("_btn_4", "TONIC", "TONIC", "#9fd8d0"),
    ("_btn_5", "GINGER_ALE", "GINGER", "#d8a24a"),
    ("_btn_6", "DIET_COKE", "DIET", "#b9c2c4"),
    ("_btn_7", "WATER", "WATER", "#e8f4f8"),
]

CHROME = [(0, "#f7f9f9"), (0.25, "#c4ccce"), (0.6, "#7d888b"), (1, "#3e474a")]


def chrome(id_, x1=0, y1=0, x2=1, y2=0):
    return lin(id_, x1, y1, x2, y2, *CHROME)


# -- soda gun -------------------------------------------------------------
SODA_W, SODA_H = 300, 280


def soda_gun_picture():
    """The gun in the hand: a chrome head whose top carries the button
    plate, the nozzle under its front, the rubber grip behind and the hose
    with its coloured lines running off to the right."""
    defs = chrome("x_c") + chrome("x_cv", 0, 0, 0, 1) + \
        lin("x_grip", 0, 0, 1, 0, (0, "#3a4447"), (0.5, "#1a2022"), (1, "#0b0f10")) + \
        lin("x_hose", 0, 0, 0, 1, (0, "#dfeff0", 0.5), (0.5, "#bfe3e6", 0.25), (1, "#0b2226", 0.5))
    hose = "M236,176 C286,186 296,236 288,280"
    lines = "".join(path(hose, fill="none", stroke=c, stroke_width=2, transform="translate(%d,%d)" % (dx, dy))
                    for c, dx, dy in (("#c81e24", -7, 0), ("#3a8fd8", -3, 1), ("#7cc23a", 1, 0),
                                      ("#f2d43a", 5, -1), ("#e8f4f8", 8, 0)))
    body = [
        path(hose, fill="none", stroke="#0b2226", stroke_opacity=0.6, stroke_width=26),
        lines,
        path(hose, fill="none", stroke="url(#x_hose)", stroke_width=24),
        path(hose, fill="none", stroke="#ffffff", stroke_opacity=0.35, stroke_width=2,
             transform="translate(-8,-2)"),
        # grip
        path("M176,150 L238,150 Q252,152 252,168 L250,206 Q248,218 236,218 L190,218 Z", fill="url(#x_grip)",
             stroke="#050708", stroke_width=1.4),
        *[path("M%d,158 L%d,212" % (x, x - 2), stroke="#000000", stroke_opacity=0.4, stroke_width=2)
          for x in range(200, 246, 8)],
        # head
        path("M20,22 Q20,8 36,8 H234 Q252,8 254,26 L258,150 Q258,170 236,172 H124 L104,200 H56 L44,172 H40 "
             "Q18,170 18,148 Z", fill="url(#x_c)", stroke="#2a3234", stroke_width=1.6),
        rect(18, 150, 240, 8, fill="#2a3234", fill_opacity=0.25),
        rect(28, 18, 222, 124, rx=12, fill="#15191b", stroke="#0a0d0e", stroke_width=1.5),
        rect(32, 22, 214, 116, rx=10, fill="none", stroke=PALETTE["brass"], stroke_opacity=0.6, stroke_width=1),
        # nozzle
        path("M56,198 L60,236 Q80,248 100,236 L104,198 Z", fill="url(#x_c)", stroke="#2a3234"),
        ellipse(80, 237, 20, 6, fill="#0b0f10"),
        path("M64,204 L66,232", stroke="#ffffff", stroke_opacity=0.6, stroke_width=3, stroke_linecap="round"),
        path("M30,160 Q140,168 250,160", fill="none", stroke="#ffffff", stroke_opacity=0.5, stroke_width=2),
        path("M24,26 V146", stroke="#ffffff", stroke_opacity=0.6, stroke_width=4, stroke_linecap="round"),
    ]
    return document(SODA_W, SODA_H, "".join(body), defs=defs)


def soda_gun_clip():
    defs = rad("x_btn", 0.4, 0.35, 0.7, (0, "#3a4447"), (1, "#101416"))
    parts = [g(rect(0, 0, 1, 1, fill="#000000", fill_opacity=0), id="mc_img")]
    for i, (bid, _, cap, col) in enumerate(SODAS):
        cx = 62 + (i % 4) * 52
        cy = 52 + (i // 4) * 58
        label = el("text", cap, id="mc_label_%d" % i, x=cx, y=cy + 25, font_family="font_main", font_size=11,
                   fill="#f5ead6", text_anchor="middle", data_box="%s %s 50 13" % (n(cx - 25), n(cy + 15)))
        parts.append(g(circle(cx, cy, 18, fill="url(#x_btn)", stroke="#0a0d0e", stroke_width=1.2),
                       circle(cx, cy, 13, fill=col, stroke=darken(col, 0.35), stroke_width=1.5),
                       path("M%s,%s A10,10 0 0 1 %s,%s" % (n(cx - 8), n(cy - 4), n(cx + 2), n(cy - 10)),
                            fill="none", stroke="#ffffff", stroke_opacity=0.7, stroke_width=2,
                            stroke_linecap="round"),
                       label, id=bid))
    return document(SODA_W, SODA_H, "".join(parts), defs=defs)


# -- ice ------------------------------------------------------------------
def _cube(x, y, s, rot, p):
    return g(rect(-s / 2, -s / 2, s, s, rx=s * 0.22, fill="url(#%sice)" % p, stroke="#e8fbff",
                  stroke_opacity=0.9, stroke_width=1.2),
             rect(-s / 2 + 3, -s / 2 + 3, s * 0.45, s * 0.2, rx=2, fill="#ffffff", fill_opacity=0.75),
             path("M%s,%s L%s,%s" % (n(-s / 2 + 4), n(s / 2 - 5), n(s / 2 - 5), n(-s / 2 + 4)), stroke="#ffffff",
                  stroke_opacity=0.35, stroke_width=1),
             transform="translate(%s,%s) rotate(%s)" % (n(x), n(y), n(rot)))


def ice_defs(p):
    return lin(p + "ice", 0, 0, 1, 1, (0, "#ffffff", 0.85), (0.45, "#cfeef6", 0.55), (1, "#8fc8d8", 0.7))


ICE_W, ICE_H = Vessel.ICE_W, Vessel.ICE_H


def ice_clip():
    """Ice in a glass: a loose stack of cubes, origin at its top left."""
    cubes = [(16, 70, 22, -8), (42, 71, 22, 10), (28, 51, 22, 18), (15, 32, 21, -14), (43, 35, 21, 4),
             (29, 14, 20, -4)]
    return document(ICE_W, ICE_H, "".join(_cube(x, y, s, r, "x_") for x, y, s, r in cubes), defs=ice_defs("x_"))


SCOOP_W, SCOOP_H = 280, 150


def scoop_picture():
    defs = chrome("x_c", 0, 0, 0, 1) + lin("x_h", 0, 0, 0, 1, (0, "#7a4e30"), (0.5, "#4a2e1c"), (1, "#2a1a10"))
    body = [
        path("M10,60 Q10,140 90,140 L160,140 Q176,140 176,124 L176,70 Q176,58 164,58 Z", fill="url(#x_c)",
             stroke="#2a3234", stroke_width=1.6),
        path("M16,64 Q20,128 90,132 L160,132", fill="none", stroke="#ffffff", stroke_opacity=0.5, stroke_width=3),
        ellipse(92, 60, 84, 12, fill="#3e474a", stroke="#c4ccce", stroke_width=2),
        rect(172, 84, 26, 26, rx=4, fill="url(#x_c)", stroke="#2a3234"),
        rect(196, 80, 80, 34, rx=14, fill="url(#x_h)", stroke="#1a1008", stroke_width=1.2),
        rect(204, 86, 60, 5, rx=2, fill="#ffffff", fill_opacity=0.25),
        circle(264, 97, 4, fill=PALETTE["brass"]),
    ]
    return document(SCOOP_W, SCOOP_H, "".join(body), defs=defs)


def scoop_ice_clip():
    """The heap of ice on the scoop, drawn in the scoop picture's frame."""
    cubes = [(40, 52, 28, -10), (72, 50, 30, 12), (106, 52, 28, -4), (140, 54, 26, 16), (58, 30, 26, 22),
             (92, 26, 28, -14), (124, 32, 26, 8), (76, 8, 24, 4), (108, 8, 22, -18)]
    return document(SCOOP_W, SCOOP_H, "".join(_cube(x, y, s, r, "x_") for x, y, s, r in cubes), defs=ice_defs("x_"))


def ice_bucket():
    defs = chrome("x_c") + ice_defs("x_")
    cubes = "".join(_cube(x, y, 24, r, "x_") for x, y, r in ((58, 70, -10), (86, 66, 14), (114, 70, -4),
                                                             (142, 72, 10), (72, 50, 20), (104, 46, -12),
                                                             (132, 52, 6)))
    body = [path("M30,80 L48,270 Q100,290 152,270 L170,80 Z", fill="url(#x_c)", stroke="#2a3234", stroke_width=1.6),
            ellipse(100, 80, 70, 16, fill="#2a3234"), cubes,
            path("M30,80 Q100,100 170,80", fill="none", stroke="#e8eef0", stroke_width=5),
            path("M44,110 L58,262", stroke="#ffffff", stroke_opacity=0.55, stroke_width=6, stroke_linecap="round"),
            path("M30,110 Q6,120 16,150 M170,110 Q194,120 184,150", fill="none", stroke="#7d888b", stroke_width=6,
                 stroke_linecap="round")]
    return document(200, 300, "".join(body), defs=defs)


# -- muddlers and spoons --------------------------------------------------
def muddler(deluxe):
    if deluxe:
        defs = lin("x_w", 0, 0, 1, 0, (0, "#a8724a"), (0.4, "#7a4e30"), (1, "#3a2214")) + \
            lin("x_b", 0, 0, 1, 0, (0, "#f0cf7e"), (0.5, "#c9973f"), (1, "#8a6422"))
        body = [path("M14,6 Q26,0 38,6 L40,40 L36,200 L40,250 Q26,258 12,250 L16,200 L12,40 Z", fill="url(#x_w)",
                     stroke="#2a1a10", stroke_width=1.2),
                rect(11, 38, 30, 10, rx=3, fill="url(#x_b)"), rect(13, 196, 26, 8, rx=3, fill="url(#x_b)"),
                *[path("M%s,250 V262" % x, stroke="#2a1a10", stroke_width=2) for x in (16, 22, 28, 34)],
                rect(12, 248, 28, 14, rx=3, fill="#2a1a10"),
                path("M18,14 L20,190", stroke="#ffffff", stroke_opacity=0.35, stroke_width=3, stroke_linecap="round")]
    else:
        defs = lin("x_w", 0, 0, 1, 0, (0, "#5a6468"), (0.4, "#2a3032"), (1, "#0e1112"))
        body = [path("M16,6 Q26,2 36,6 L36,220 L40,250 Q26,256 12,250 L16,220 Z", fill="url(#x_w)", stroke="#050606",
                     stroke_width=1.2),
                *[path("M%s,250 l2,10 l2,-10" % x, fill="#1a1e20") for x in (14, 20, 26, 32)],
                path("M20,12 L20,220", stroke="#ffffff", stroke_opacity=0.3, stroke_width=3, stroke_linecap="round")]
    return document(52, 264, "".join(body), defs=defs)


def spoon(deluxe):
    metal = [(0, "#fff2c8"), (0.4, "#e0b45a"), (1, "#7a5214")] if deluxe else CHROME
    defs = lin("x_m", 0, 0, 1, 0, *metal)
    twist = "".join(path("M%s,%s l8,-6" % (n(16), n(y)), stroke=darken(metal[2][1], 0.1), stroke_width=1.4)
                    for y in range(60, 250, 7))
    body = [ellipse(20, 14, 9, 9, fill="url(#x_m)", stroke="#3a3a3a", stroke_width=1) if not deluxe else
            path("M20,2 L28,14 L20,26 L12,14 Z", fill="url(#x_m)", stroke="#5a3a10", stroke_width=1),
            rect(17, 22, 6, 250, rx=3, fill="url(#x_m)", stroke="#3a3a3a", stroke_width=0.8), twist,
            ellipse(20, 288, 11, 18, fill="url(#x_m)", stroke="#3a3a3a", stroke_width=1),
            ellipse(17, 284, 4, 9, fill="#ffffff", fill_opacity=0.6)]
    return document(40, 310, "".join(body), defs=defs)


# -- citrus press ---------------------------------------------------------
PRESS_W, PRESS_H = 260, 210


def _press(angle, drops):
    """A hinged hand press, hinge at the front: angle 0 is open, 1 is
    squeezed shut. The lower bowl holds the half fruit, cut side down."""
    a = -24 * (1 - angle)
    hinge = g(circle(18, 112, 9, fill="url(#x_c)", stroke="#2a3234", stroke_width=1.2),
              circle(18, 112, 3, fill="#2a3234"))
    lower = g(path("M22,150 L150,150 Q170,150 176,134 L176,120 L22,120 Z", fill="url(#x_c)", stroke="#2a3234",
                   stroke_width=1.4),
              ellipse(96, 120, 58, 10, fill="#3e474a"),
              rect(168, 126, 86, 16, rx=8, fill="url(#x_h)", stroke="#2f5a1a"),
              *[circle(x, 150, 2.4, fill="#2a3234") for x in (60, 80, 100, 120)])
    squash = 60 + 50 * angle
    # the bar's squeeze ingredient is fresh lime: a lime half in a green press
    lemon = g(path("M42,119 Q96,%s 150,119 Z" % n(squash), fill="#4f9a2a", stroke="#2f6a1a", stroke_width=1.2),
              path("M50,119 Q96,%s 142,119" % n(squash + 16), fill="none", stroke="#e9f3c8", stroke_width=3))
    upper = g(path("M150,104 L176,98 L176,114 L156,114 Z", fill="url(#x_c)", stroke="#2a3234", stroke_width=1.2),
              path("M30,110 Q96,50 164,110 Z", fill="url(#x_c)", stroke="#2a3234", stroke_width=1.4),
              rect(166, 98, 88, 16, rx=8, fill="url(#x_h)", stroke="#2f5a1a"),
              path("M44,100 Q96,64 150,100", fill="none", stroke="#ffffff", stroke_opacity=0.55, stroke_width=3),
              transform="rotate(%s 18 112)" % n(a))
    dd = "".join(path("M%s,%s q-3,5 0,8 q3,-3 0,-8 Z" % (n(x), n(y)), fill="#d6ec8a", stroke="#7aa83a",
                      stroke_width=0.6) for x, y in drops)
    return g(lower, lemon, upper, hinge, dd)


def press_clip():
    defs = chrome("x_c", 0, 0, 0, 1) + lin("x_h", 0, 0, 0, 1, (0, "#8fd050"), (1, "#3f7a22"))
    frames = [("_off", 0, []), ("_on", 0.3, []), (None, 0.7, [(80, 162)]), (None, 1, [(80, 172), (104, 166)]),
              (None, 1, [(80, 186), (104, 180), (92, 164)]), (None, 0.6, [(104, 196), (92, 178)]),
              (None, 0.25, [(92, 194)])]
    body = "".join(g(_press(a, d), id="frame_%d" % (i + 1), **({"data_label": lab} if lab else {}))
                   for i, (lab, a, d) in enumerate(frames))
    return document(PRESS_W, PRESS_H, body, defs=defs, extra='data-fps="14"')


def lime_halves():
    defs = rad("x_f", 0.5, 0.5, 0.6, (0, "#e8f6b0"), (1, "#a8d650"))
    body = []
    for cx, cy, r in ((62, 40, 44), (118, 62, 40)):
        body += [ellipse(cx, cy + 8, r, r * 0.55, fill="#3f7a22"), ellipse(cx, cy, r, r * 0.55, fill="#4f9a2a"),
                 ellipse(cx, cy, r - 4, r * 0.55 - 3, fill="#e9f3c8"), ellipse(cx, cy, r - 8, r * 0.55 - 6, fill="url(#x_f)")]
        for i in range(8):
            t = 2 * math.pi * i / 8
            body.append(path("M%s,%s L%s,%s" % (n(cx), n(cy), n(cx + (r - 8) * math.cos(t)),
                                                n(cy + (r * 0.55 - 6) * math.sin(t))), stroke="#e9f3c8",
                             stroke_width=1.4))
    return document(170, 96, "".join(body), defs=defs)


# -- strainer and shaker tins --------------------------------------------
def strainer_art(scale=1.0):
    """A spring strainer seen from above at an angle: a perforated disc, the
    coil curling round its front edge, two tabs and the handle."""
    s = scale
    cx, cy, rx, ry = 66, 26, 56, 17
    out = [ellipse(cx * s, (cy + 4) * s, (rx + 4) * s, (ry + 4) * s, fill="#2a3234", fill_opacity=0.35)]
    out.append(ellipse(cx * s, cy * s, rx * s, ry * s, fill="url(#x_c)", stroke="#2a3234", stroke_width=1.3 * s))
    for row in range(-2, 3):
        for col in range(-5, 6):
            x, y = cx + col * 8.5 + (row % 2) * 4, cy + row * 5.6
            if ((x - cx) / (rx - 8)) ** 2 + ((y - cy) / (ry - 4)) ** 2 < 1:
                out.append(ellipse(x * s, y * s, 1.7 * s, 1.1 * s, fill="#1a2022"))
    # the coil: loops along the front half of the rim
    for i in range(23):
        t = math.pi * (0.02 + 0.96 * i / 22)
        x, y = cx + (rx + 2) * math.cos(t), cy + (ry + 3) * math.sin(t)
        out.append(ellipse(x * s, y * s, 3.2 * s, 4.4 * s, fill="none", stroke="#8d989b", stroke_width=1.3 * s))
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (n((cx - rx + 6) * s), n((cy - 4) * s), n((rx - 6) * s),
                                                   n((ry - 4) * s), n((cx + 10) * s), n((cy - ry + 3) * s)),
                    fill="none", stroke="#ffffff", stroke_opacity=0.75, stroke_width=2 * s, stroke_linecap="round"))
    for tx in (-34, 30):
        out.append(rect((cx + tx - 5) * s, (cy - ry - 6) * s, 10 * s, 8 * s, rx=2 * s, fill="url(#x_c)",
                        stroke="#2a3234", stroke_width=0.8 * s))
    out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n((cx + rx - 6) * s), n((cy - 5) * s), n(174 * s),
                                                      n((cy - 8) * s), n(174 * s), n((cy + 2) * s),
                                                      n((cx + rx - 6) * s), n((cy + 5) * s)),
                    fill="url(#x_c)", stroke="#2a3234", stroke_width=1.1 * s))
    out.append(path("M%s,%s L%s,%s" % (n((cx + rx) * s), n((cy - 3) * s), n(170 * s), n((cy - 5.5) * s)),
                    stroke="#ffffff", stroke_opacity=0.6, stroke_width=1.2 * s))
    return "".join(out)


def strainer_clip(icon=False):
    s = 0.36 if icon else 1.0
    return document(176 * s, 52 * s, strainer_art(s), defs=chrome("x_c", 0, 0, 0, 1))


def strainer_picture():
    return document(176, 52, strainer_art(1.0), defs=chrome("x_c", 0, 0, 0, 1))


TIN_W, TIN_H = 118, 196


def tin_art(deluxe):
    """A shaker tin upside down, open end at the bottom."""
    body = [path("M22,6 Q59,0 96,6 L112,182 Q59,196 6,182 Z", fill="url(#x_t)", stroke="#2a3234", stroke_width=1.4),
            ellipse(59, 183, 53, 9, fill="#2a3234"), ellipse(59, 181, 53, 8, fill="none", stroke="#e8eef0",
                                                             stroke_width=2.4),
            path("M28,14 L18,176", stroke="#ffffff", stroke_opacity=0.7, stroke_width=7, stroke_linecap="round"),
            path("M40,16 L34,174", stroke="#ffffff", stroke_opacity=0.3, stroke_width=2.5),
            ellipse(59, 6, 37, 4, fill="#ffffff", fill_opacity=0.4)]
    if deluxe:
        body += [rect(8, 150, 102, 14, fill="url(#x_b)", transform="skewX(0)"),
                 path("M10,150 H108 M9,164 H109", stroke="#5a3a10", stroke_width=1),
                 rect(20, 10, 78, 10, rx=4, fill="url(#x_b)")]
    if deluxe:
        defs = lin("x_t", 0, 0, 1, 0, (0, "#fbe8c0"), (0.3, "#d8a25a"), (0.7, "#a06a2a"), (1, "#5a3a14")) + \
            lin("x_b", 0, 0, 1, 0, (0, "#f0cf7e"), (0.5, "#c9973f"), (1, "#8a6422"))
    else:
        defs = chrome("x_t") + lin("x_b", 0, 0, 1, 0, (0, "#f0cf7e"), (1, "#8a6422"))
    return "".join(body), defs


def tin_clip(deluxe):
    body, defs = tin_art(deluxe)
    return document(TIN_W, TIN_H, body, defs=defs)


def tin_picture():
    body, defs = tin_art(True)
    return document(TIN_W, TIN_H, body, defs=defs)


def icon_of(svg, box):
    """The same drawing fitted into a square box (for tool badges)."""
    import re
    m = re.match(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"', svg)
    w, h = float(m.group(1)), float(m.group(2))
    s = min(box / w, box / h)
    return re.sub(r'width="[\d.]+" height="[\d.]+"', 'width="%s" height="%s"' % (n(w * s), n(h * s)), svg, count=1)


# -- the base a recipient stands on ---------------------------------------
BASE_W, BASE_H = 260, 112


def base_clip():
    """A round walnut bar mat with a brass rim, seen from the front. The
    vessel stands on its upper third; the caption sits under the mat.
    Frame "_on" lights the rim for the current recipient, "_off" dims it."""
    cx, cy, rx, ry = 130, 32, 124, 28
    defs = "".join([
        lin("x_side", 0, 0, 0, 1, (0, "#4a2e1c"), (1, "#1c110a")),
        rad("x_top", 0.35, 0.3, 0.75, (0, "#7a4e30"), (0.6, "#4a2e1c"), (1, "#2a1a10")),
        lin("x_rim_on", 0, 0, 1, 0, (0, "#fff0c0"), (0.4, PALETTE["brass_light"]), (1, PALETTE["brass"])),
        lin("x_rim_off", 0, 0, 1, 0, (0, "#8a6a3a"), (1, "#4a3620")),
        rad("x_glow", 0.5, 0.5, 0.5, (0, PALETTE["amber_glow"], 0.55), (0.7, PALETTE["amber"], 0.18),
            (1, PALETTE["amber"], 0)),
    ])
    side = path("M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        n(cx - rx), n(cy), n(rx), n(ry), n(cx + rx), n(cy), n(cx + rx), n(cy + 14), n(rx), n(ry),
        n(cx - rx), n(cy + 14)), fill="url(#x_side)")
    top = ellipse(cx, cy, rx, ry, fill="url(#x_top)")
    rings = "".join(ellipse(cx, cy, rx * k, ry * k, fill="none", stroke="#2a1a10", stroke_opacity=0.5,
                            stroke_width=1) for k in (0.5, 0.7, 0.88))
    # big enough to read when the bar shows the base at a third of its size
    label = el("text", "", id="mc_label", x=cx, y=106, font_family="font_main", font_size=42,
               fill="#f5ead6", text_anchor="middle", data_box="%s %s %s %s" % (n(cx - 120), 66, 240, 44))
    on = g(ellipse(cx, cy - 2, rx + 4, ry + 8, fill="url(#x_glow)"),
           ellipse(cx, cy, rx, ry, fill="none", stroke="url(#x_rim_on)", stroke_width=4),
           path("M%s,%s A%s,%s 0 0 1 %s,%s" % (n(cx - rx + 10), n(cy - 8), n(rx), n(ry), n(cx - 20), n(cy - ry + 1)),
                fill="none", stroke="#ffffff", stroke_opacity=0.8, stroke_width=2, stroke_linecap="round"),
           id="frame_1", data_label="_on")
    off = g(ellipse(cx, cy, rx, ry, fill="none", stroke="url(#x_rim_off)", stroke_width=3),
            id="frame_2", data_label="_off")
    return document(BASE_W, BASE_H, side + top + rings + label + on + off, defs=defs)
