"""Every glass the bar serves in, drawn from the profile of its right half.

Sizes are true to each other: a shot glass is small beside a collins. Each
entry gives the outer wall as (y, half width) from the rim down, and where
it has them a stem and a foot. The glass table of the database names its
glass types; `SHAPES` says which drawing each type gets.
"""

from svgkit import PALETTE, circle, darken, ellipse, g, lin, n, path, rect, smooth
from vessel import Vessel, lerp_profile


def mug_handle(v, p, back):
    """A glass handle on the right, for mugs."""
    cx = v.cx
    top = v.profile[0][0] + (v.profile[-1][0] - v.profile[0][0]) * 0.16
    bot = v.profile[-1][0] - (v.profile[-1][0] - v.profile[0][0]) * 0.18
    x0 = cx + lerp_profile(v.profile, top) - 2
    x1 = cx + lerp_profile(v.profile, bot) - 2
    reach = v.W - 4
    d = smooth([(x0, top), (reach - 6, top + 4), (reach, (top + bot) / 2),
                (reach - 6, bot - 4), (x1, bot)])
    if v.shell:
        # a metal or clay handle, solid like the mug
        if back:
            return ""
        return g(path(d, fill="none", stroke=darken(v.tint, 0.45), stroke_width=12, stroke_linecap="round"),
                 path(d, fill="none", stroke=v.tint, stroke_width=8, stroke_linecap="round"),
                 path(smooth([(x0 + 4, top + 2), (reach - 9, top + 6), (reach - 4, (top + bot) / 2)]),
                      fill="none", stroke="#ffffff", stroke_opacity=0.5, stroke_width=2,
                      stroke_linecap="round"))
    if back:
        return path(d, fill="none", stroke=v.tint, stroke_opacity=0.45,
                    stroke_width=11, stroke_linecap="round")
    return g(path(d, fill="none", stroke=PALETTE["glass_edge"], stroke_opacity=0.8,
                  stroke_width=2.2, stroke_linecap="round"),
             path(smooth([(x0 + 4, top + 3), (reach - 9, top + 7),
                          (reach - 4, (top + bot) / 2)]), fill="none",
                  stroke="#ffffff", stroke_opacity=0.7, stroke_width=1.6,
                  stroke_linecap="round"))


def copper_body(v, p):
    """A hammered copper mug: drawn over the glass look, so it reads as metal."""
    cx = v.cx
    prof = v.profile
    right = [(cx + w, y) for y, w in prof]
    left = [(cx - w, y) for y, w in reversed(prof)]
    d = smooth(right) + " L" + smooth(left)[1:] + " Z"
    dents = []
    for row in range(5):
        for col in range(5):
            y = prof[0][0] + 12 + row * (prof[-1][0] - prof[0][0] - 20) / 4.5
            x = cx - lerp_profile(prof, y) + 10 + col * (2 * lerp_profile(prof, y) - 20) / 4.4
            dents.append(ellipse(x + (row % 2) * 5, y, 5, 3.4, fill="#ffe2b8",
                                 fill_opacity=0.18))
    return g(path(d, fill="url(#%scopper)" % p), *dents,
             path(smooth(right), fill="none", stroke="#ffd9a0", stroke_width=1.4),
             path(smooth(left), fill="none", stroke="#6b2f12", stroke_width=1.4))


def cut_glass(v, p):
    """Diamond cuts on a crystal rocks glass."""
    cx = v.cx
    y0 = v.profile[-1][0] - 34
    y1 = v.profile[-1][0] - 6
    out = []
    w = lerp_profile(v.profile, y0) - 4
    k = 0
    x = cx - w
    while x < cx + w - 6:
        out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (
            n(x), n((y0 + y1) / 2), n(x + 7), n(y0), n(x + 14), n((y0 + y1) / 2),
            n(x + 7), n(y1)), fill="#ffffff", fill_opacity=0.1 + 0.08 * (k % 2),
            stroke=PALETTE["glass_edge"], stroke_opacity=0.35, stroke_width=0.7))
        x += 14
        k += 1
    return "".join(out)


def ceramic_shell(v, p):
    cx = v.cx
    prof = v.profile
    right = [(cx + w, y) for y, w in prof]
    left = [(cx - w, y) for y, w in reversed(prof)]
    d = smooth(right) + " L" + smooth(left)[1:] + " Z"
    return g(path(d, fill="url(#%sceramic)" % p),
             path(smooth([(cx - prof[1][1] + 8, prof[1][0] + 6),
                          (cx - prof[2][1] + 7, (prof[1][0] + prof[2][0]) / 2),
                          (cx - prof[2][1] + 8, prof[2][0])]), fill="none",
                  stroke="#ffe0b0", stroke_opacity=0.45, stroke_width=5,
                  stroke_linecap="round"),
             tiki_face(v, p))


def tiki_face(v, p):
    """A carved face: heavy brow, round eyes, broad nose and a grin of
    teeth, with carved bands at the top and the foot."""
    cx = v.cx
    y = v.profile[0][0]
    h = v.profile[-1][0] - y
    deep = "#3d2414"
    hi = "#e6b27a"
    out = []
    for yy in (y + h * 0.07, y + h * 0.9):
        w = lerp_profile(v.profile, yy) - 1
        out.append(path("M%s,%s h%s" % (n(cx - w), n(yy), n(2 * w)), stroke=deep, stroke_width=3))
        out.append(path("M%s,%s h%s" % (n(cx - w), n(yy + 3), n(2 * w)), stroke=hi, stroke_opacity=0.35,
                        stroke_width=1.2))
    # brow
    out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
        n(cx - 30), n(y + h * 0.3), n(cx - 15), n(y + h * 0.2), n(cx), n(y + h * 0.29), n(cx + 15),
        n(y + h * 0.2), n(cx + 30), n(y + h * 0.3)), fill="none", stroke=deep, stroke_width=5,
        stroke_linecap="round"))
    for ex in (-15, 15):
        out.append(ellipse(cx + ex, y + h * 0.37, 10, 8, fill=deep))
        out.append(ellipse(cx + ex, y + h * 0.37, 5.5, 4.5, fill=PALETTE["amber"]))
        out.append(circle(cx + ex - 1.5, y + h * 0.36, 1.6, fill="#ffffff"))
    # nose
    out.append(path("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s" % (
        n(cx - 4), n(y + h * 0.33), n(cx - 6), n(y + h * 0.5), n(cx - 14), n(y + h * 0.53), n(cx - 8),
        n(y + h * 0.57), n(cx), n(y + h * 0.55), n(cx + 8), n(y + h * 0.57), n(cx + 4), n(y + h * 0.33)),
        fill="#7a4a26", stroke=deep, stroke_width=2.2, stroke_linejoin="round"))
    # grin
    my = y + h * 0.66
    out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        n(cx - 26), n(my), n(cx), n(my + 5), n(cx + 26), n(my), n(cx), n(my + 22), n(cx - 26), n(my)),
        fill="#1a0e08", stroke=deep, stroke_width=2.5))
    for k in range(-3, 4):
        out.append(rect(cx + k * 6.4 - 2.4, my + 2.2 - abs(k) * 0.4, 4.8, 6, rx=1, fill="#f5ead6"))
    return g(*out)


# name: keyword arguments of Vessel
SHAPES = {
    "cocktail": dict(profile=[(0, 95), (18, 80), (50, 48), (84, 14), (96, 5)],
                     stem=(94, 196, 3.6), foot=(200, 54, 7), base=6, rim_ry=10,
                     rim_salt=True),
    "coupe": dict(profile=[(0, 84), (12, 84), (30, 76), (48, 56), (60, 30), (66, 8)],
                  stem=(64, 168, 3.4), foot=(172, 46, 6.5), base=5, rim_ry=10,
                  rim_salt=True),
    "margarita": dict(profile=[(0, 100), (14, 94), (30, 74), (40, 50), (46, 34),
                               (52, 30), (66, 26), (80, 14), (88, 6)],
                      stem=(86, 176, 3.6), foot=(180, 52, 7), base=5, rim_ry=11,
                      rim_salt=True),
    "rocks": dict(profile=[(0, 54), (40, 52), (86, 49), (96, 49)], base=18, wall=4,
                  rim_ry=7, cut=cut_glass, rim_salt=True),
    "double_rocks": dict(profile=[(0, 60), (60, 57), (112, 54), (120, 54)], base=18,
                         wall=4, rim_ry=8, rim_salt=True),
    "highball": dict(profile=[(0, 42), (90, 40), (172, 38), (178, 38)], base=14,
                     wall=3.5, rim_ry=6),
    "collins": dict(profile=[(0, 34), (110, 33), (222, 32), (228, 32)], base=15,
                    wall=3.2, rim_ry=5),
    "hurricane": dict(profile=[(0, 46), (26, 50), (64, 42), (92, 30), (116, 34),
                               (150, 46), (176, 40), (196, 22), (204, 10)],
                      stem=(200, 228, 7), foot=(232, 44, 6.5), base=6, rim_ry=7),
    "flute": dict(profile=[(0, 24), (40, 26), (100, 24), (140, 16), (160, 6)],
                  stem=(158, 244, 3), foot=(248, 36, 5.5), base=6, rim_ry=5,
                  rim_salt=True),
    "wine": dict(profile=[(0, 44), (28, 54), (66, 58), (100, 46), (122, 22), (130, 6)],
                 stem=(128, 222, 3.4), foot=(226, 48, 6.5), base=5, rim_ry=7),
    "snifter": dict(profile=[(0, 36), (20, 46), (52, 66), (86, 66), (110, 46), (126, 18),
                             (132, 6)], stem=(130, 162, 6), foot=(166, 46, 6.5), base=5,
                    rim_ry=6),
    "shot": dict(profile=[(0, 24), (44, 21), (60, 20), (64, 20)], base=16, wall=3.4,
                 rim_ry=4, rim_salt=True),
    "pint": dict(profile=[(0, 50), (30, 50), (150, 42), (200, 40), (206, 40)], base=14,
                 wall=3.8, rim_ry=7, rim_salt=True),
    "irish_coffee": dict(profile=[(0, 40), (60, 40), (110, 36), (130, 24), (138, 10)],
                         stem=(136, 170, 6), foot=(174, 42, 6), base=6, rim_ry=6,
                         extra_w=34, handle=mug_handle, rim_salt=True),
    "copper_mug": dict(profile=[(0, 46), (20, 50), (100, 50), (126, 46), (132, 46)],
                       base=8, wall=3, rim_ry=7, extra_w=36, handle=mug_handle,
                       tint="#d98a4e", shell=copper_body, fill_top=-6, rim_colour="#ffd9a0"),
    "tiki": dict(profile=[(0, 40), (30, 44), (120, 40), (166, 44), (176, 44)], base=14,
                 wall=5, rim_ry=6, shell=ceramic_shell, tint="#9b6a3c",
                 fill_top=-5, rim_colour="#e0b080"),
}

# The glass types of the glass table and the drawing each one gets.
GLASS_TYPES = {
    "COCKTAIL_GLASS": "cocktail",
    "COUPE": "coupe",
    "ROCKS_GLASS": "rocks",
    "DOUBLE_ROCKS": "double_rocks",
    "HIGHBALL": "highball",
    "COLLINS": "collins",
    "PINT_GLASS": "pint",
    "HURRICANE": "hurricane",
    "MARGARITA_GLASS": "margarita",
    "FLUTE": "flute",
    "WINE_GLASS": "wine",
    "SHOT_GLASS": "shot",
    "SNIFTER": "snifter",
    "IRISH_COFFEE_GLASS": "irish_coffee",
    "COPPER_MUG": "copper_mug",
    "TIKI_MUG": "tiki",
}


def vessel(shape):
    return Vessel(shape, **SHAPES[shape])
