"""Icons and badges: menu and tool-belt icons, slide-bar and report marks, result badges.

Menu icons are brass silhouettes lit from the upper left; their details are holes, so a
flat gold tint keeps them readable.
"""

import math

from shapes import (R, C, E, poly, star, gear, check_mark, cross, sil_bottle, sil_mixer,
                    sil_pantry, sil_garnish, sil_ice, sil_soda_gun, sil_spoon, sil_muddler,
                    sil_shaker, sil_strainer, sil_blender)
from svgkit import P, clip, lin, rad, text_field, frames, num

MENU = (57, 66)
SUB = (28, 44)


def brass_defs():
    return (lin("x_b", [(0, P["brass_light"]), (0.45, P["brass"]), (1, P["brass_dark"])], 0, 0, 0.35, 1)
            + lin("x_h", [(0, "#ffffff", 0.55), (0.5, "#ffffff", 0)], 0, 0, 0.6, 0.6))


def brass(d, transform="", stroke=0.8):
    t = f' transform="{transform}"' if transform else ""
    return (f'<g{t}><path d="{d}" fill="url(#x_b)" fill-rule="evenodd" stroke="#4a3210" '
            f'stroke-opacity="0.55" stroke-width="{num(stroke)}"/>'
            f'<path d="{d}" fill="url(#x_h)" fill-rule="evenodd"/></g>')


def menu_icon(d, size=MENU, transform=""):
    w, h = size
    return clip((0, 0, w, h), brass(d, transform), brass_defs())


def fit(d, src, dst, pad=0):
    """Draws a 57 x 66 silhouette inside another box, centred, keeping proportions."""
    sw, sh = src
    dw, dh = dst
    s = min((dw - 2 * pad) / sw, (dh - 2 * pad) / sh)
    tx, ty = (dw - sw * s) / 2, (dh - sh * s) / 2
    return d, f"translate({num(tx)} {num(ty)}) scale({num(s)})"


# ---------------------------------------------------------------- front-screen icons

def d_play():
    return C(28.5, 33, 26) + C(28.5, 33, 21.5) + poly([(22, 21), (40, 33), (22, 45)])


def d_practice():
    glass = "M12 14h30l-3 46c-.2 2-1.6 3.5-3.6 3.5H18.6c-2 0-3.4-1.5-3.6-3.5Z"
    inner = "M16 18h22l-1.1 17H17.1Z"
    spoon = poly([(44, 2), (48, 3.5), (33, 40), (29, 38.5)]) + C(47, 3.5, 3.5)
    return glass + inner + spoon


def d_career():
    cup = "M14 6h29v14c0 9-6 16-14.5 16S14 29 14 20Z"
    star_hole = star(28.5, 19, 8, 3.4)
    handles = ("M14 9H7c0 9 3 14 9 15l.6-3.6C12.5 19.6 11 16.5 10.8 12.6H14Z"
               "M43 9h7c0 9-3 14-9 15l-.6-3.6c4.1-.8 5.6-3.9 5.8-7.8H43Z")
    stem = R(25.5, 35, 6, 12) + R(18, 47, 21, 5, 1.5) + R(13, 53, 31, 9, 2) + R(18, 55.5, 21, 4, 1)
    return cup + star_hole + handles + stem


def d_head_head():
    def coupe(cx, rot):
        bowl = E(0, 0, 13, 1.8) + "M-13 0c0 8 6 13 13 13s13-5 13-13Z"
        hole = "M-9.5 2.5c1 5 4.5 7.5 9.5 7.5s8.5-2.5 9.5-7.5Z"
        stem = R(-1.4, 12.5, 2.8, 16) + E(0, 30, 9, 2.4)
        return f'<g transform="translate({cx} 30) rotate({rot})">' + brass(bowl + hole + stem) + "</g>"
    sparks = poly([(27, 2), (30, 2), (29.5, 11), (27.5, 11)]) + poly([(17, 7), (19.5, 5.5), (23, 12.5), (21, 13.5)]) \
        + poly([(37.5, 5.5), (40, 7), (36, 13.5), (34, 12.5)])
    return coupe(17, 18) + coupe(40, -18) + brass(sparks)


def d_recipe_manager():
    book = R(9, 6, 34, 54, 3) + R(14, 12, 24, 3, 1) + R(14, 20, 24, 2.5, 1) + R(14, 27, 18, 2.5, 1) \
        + R(14, 34, 22, 2.5, 1) + R(14, 41, 14, 2.5, 1)
    rings = "".join(R(6, 11 + 10 * i, 7, 3, 1.5) for i in range(5))
    pencil = poly([(46, 20), (52, 22), (41, 56), (36.5, 60), (35, 54)])
    return book + rings + pencil


def d_profile():
    return C(28.5, 20, 12) + "M6 62c0-14 10-22 22.5-22S51 48 51 62Z"


def d_ranking():
    return (R(5, 40, 15, 22, 1.5) + R(21, 30, 15, 32, 1.5) + R(37, 46, 15, 16, 1.5)
            + star(28.5, 15, 11, 4.6))


def d_setup():
    return gear(28.5, 33, 25, 19, 9) + C(28.5, 33, 8)


def d_stats():
    return C(28.5, 33, 25) + C(28.5, 33, 21) + C(28.5, 20.5, 3.6) + R(25.3, 27, 6.4, 20, 2)


# ---------------------------------------------------------------- sub-menu icons (28 wide)

def d_speed_rack():
    b = ""
    for i, x in enumerate((1.5, 10.5, 19.5)):
        b += f"M{x + 2.2} 8h2.6v5c0 1.5 2.2 2 2.2 5v17h-7V18c0-3 2.2-3.5 2.2-5Z"
    return b + R(0, 35, 28, 3.5, 1) + R(1, 38.5, 2.5, 5) + R(24.5, 38.5, 2.5, 5)


def d_letter_bottle(letter):
    if letter == "A":
        body = "M11 2h6v4h-1v4c7 2 10 8 10 15 0 9-5.5 16-12 16S2 34 2 25c0-7 3-13 10-15V6h-1Z"
        glyph = poly([(14, 17), (19.5, 33), (16.8, 33), (15.8, 29.8), (12.2, 29.8), (11.2, 33), (8.5, 33)]) \
            + poly([(14, 22.5), (15.1, 27.2), (12.9, 27.2)])
    else:
        body = "M11.5 1h5v5h-.5v5c3 1.5 4.5 4 4.5 7v22c0 1.5-1 2.5-2.5 2.5h-9C7.5 42.5 6.5 41.5 6.5 40V18c0-3 1.5-5.5 4.5-7V6h.5Z"
        glyph = poly([(9.5, 19), (18.5, 19), (18.5, 21.5), (12.6, 33), (18.5, 33), (18.5, 35.5), (9.5, 35.5),
                      (9.5, 33), (15.4, 21.5), (9.5, 21.5)])
    return body + glyph


def d_wine():
    bottle = "M7 1h4v11c4 2 5.5 5 5.5 9v20c0 1.3-1 2.3-2.3 2.3H3.8C2.5 43.3 1.5 42.3 1.5 41V21c0-4 1.5-7 5.5-9Z"
    label = R(3.8, 26, 10.4, 9, 1)
    glass = "M17 17h10c0 6-2 9.5-4.1 10.4V39h3.6v3h-9v-3h3.6V27.4C19 26.5 17 23 17 17Z"
    return bottle + label + glass


def d_dairy():
    return ("M9 2h10v5l4 7v26c0 2-1.5 3.5-3.5 3.5h-11C6.5 43.5 5 42 5 40V14l4-7Z"
            + R(9, 3.5, 10, 2, .5) + "M7 20h14v8c-3 2-4.5-1-7 1s-4.5-1-7 1Z")


def d_mixers():
    """A soda can with a straw."""
    rim = R(6.5, 12, 15, 2.6, 1.2)
    can = "M6 16h16l1.5 2.5v21L22 42H6l-1.5-2.5v-21Z"
    wave = "M4.5 25c3-2.5 6 1.5 9.5-1s6.5 1.5 9.5-.5v5c-3 2-6-2-9.5.5s-6.5-1.5-9.5 1Z"
    bottom = R(6.5, 42.6, 15, 1.4, .7)
    straw = poly([(15, 13), (17.2, 13), (21.5, 1), (19.3, .2)])
    bubbles = C(10, 33.5, 1.6) + C(16.5, 36, 1.2)
    return rim + can + wave + bottom + straw + bubbles


# ---------------------------------------------------------------- bar icons

def d_book_closed(w=32, h=32):
    return R(5, 3, 22, 26, 2) + R(9, 8, 14, 5, 1) + R(5, 24, 22, 2.2)


def d_rack_bar():
    return d_speed_rack()


def d_question():
    q = ("M16 6c5 0 8.5 3 8.5 7.2 0 3.6-2.4 5.3-4.6 6.7-1.6 1-2 1.8-2 3.4v1h-4.2v-1.4c0-2.7 1-4 3.2-5.4 1.9-1.2"
         " 3.2-2.1 3.2-4 0-2-1.7-3.4-4.2-3.4-2.4 0-4.1 1.3-4.5 3.6L7.3 13C8 8.7 11.4 6 16 6Z")
    return C(16, 16, 15) + C(16, 16, 12.8) + q + C(15.9, 28, 2.4)


def d_mute():
    spk = poly([(3, 12), (9, 12), (17, 5), (17, 27), (9, 20), (3, 20)])
    waves = ("M20.5 10.5l1.8-1.6c2 2 3.2 4.4 3.2 7.1s-1.2 5.1-3.2 7.1l-1.8-1.6c1.5-1.5 2.4-3.4 2.4-5.5s-.9-4-2.4-5.5Z"
             "M24.3 6.6l1.8-1.7c3 3 4.7 6.8 4.7 11.1s-1.7 8.1-4.7 11.1l-1.8-1.7c2.5-2.5 4-5.8 4-9.4s-1.5-6.9-4-9.4Z")
    return spk + waves


def d_book_open():
    left = "M4 8c7-2 13-1 19 3v29c-6-4-12-5-19-3Z"
    right = "M27 11c6-4 12-5 19-3v29c-7-2-13-1-19 3Z"
    lines = "".join(R(8, 15 + 5 * i, 11, 1.6, .8) for i in range(4)) + "".join(
        R(31, 15 + 5 * i, 11, 1.6, .8) for i in range(4))
    return left + right + lines


def d_clipboard():
    board = R(4, 6, 32, 40, 3) + R(8, 11, 24, 31, 1.5)
    clipd = R(13, 2, 14, 8, 2.5) + R(17, 4, 6, 2, 1)
    tick = check_mark(11, 15, 10) + R(22, 18, 8, 2.2, 1) + R(11, 28, 19, 2.2, 1) + R(11, 34, 14, 2.2, 1)
    return board + clipd + tick


def d_arrow_right():
    return poly([(4, 6), (12, 0), (30, 20), (12, 40), (4, 34), (16, 20)])


def d_eye():
    outer = "M2 13C8 4 14 1 20 1s12 3 18 12c-6 9-12 12-18 12S8 22 2 13Z"
    inner = "M6.5 13C11 7 15.5 5 20 5s9 2 13.5 8C29 19 24.5 21 20 21s-9-2-13.5-8Z"
    return outer + inner + C(20, 13, 6.5) + C(22.2, 10.8, 2)


def d_trash():
    return (R(6, 7, 20, 3.4, 1.2) + R(12, 3, 8, 5, 1.5) + R(14, 5, 4, 3) +
            "M8 12h16l-1.5 17c-.1 1.2-1 2-2.2 2h-8.6c-1.2 0-2.1-.8-2.2-2Z" +
            R(11.5, 15, 2.2, 12, 1) + R(15, 15, 2.2, 12, 1) + R(18.5, 15, 2.2, 12, 1))


def d_chevron_down():
    return poly([(4, 3), (20, 14), (36, 3), (40, 8), (20, 20), (0, 8)])


def d_dropdown():
    return R(1, 1, 28, 28, 6) + R(3.5, 3.5, 23, 23, 4.5) + poly([(8, 11), (22, 11), (15, 20)])


# ---------------------------------------------------------------- coloured badges

def disc_badge(size, colour, inner_d, dark):
    s = size
    defs = (rad("x_d", [(0, colour), (1, dark)], 0.35, 0.3, 0.8) +
            lin("x_g", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)], 0, 0, 0, 1))
    r = s / 2
    body = (f'<circle cx="{num(r)}" cy="{num(r)}" r="{num(r - .5)}" fill="#1a1512" fill-opacity="0.35"/>'
            f'<circle cx="{num(r)}" cy="{num(r - .6)}" r="{num(r - 1.5)}" fill="url(#x_d)" stroke="#ffffff" stroke-width="{num(s * .05)}"/>'
            f'<ellipse cx="{num(r)}" cy="{num(r * .62)}" rx="{num(r * .62)}" ry="{num(r * .36)}" fill="url(#x_g)"/>'
            f'<path d="{inner_d}" fill="#ffffff"/>')
    return body, defs


def badge_ok(s=36):
    body, defs = disc_badge(s, P["ok_green"], check_mark(s * .22, s * .2, s * .56), "#2e7a3a")
    return clip((0, 0, s, s), body, defs)


def badge_wrong(s=36):
    body, defs = disc_badge(s, P["error_red"], cross(s / 2, s / 2 - .6, s * .26, s * .13), "#8a2219")
    return clip((0, 0, s, s), body, defs)


def result_badge(ok):
    """The bonus-round result: the poured amount on a plate, and the verdict icon."""
    col, dark = (P["ok_green"], "#2e7a3a") if ok else (P["error_red"], "#8a2219")
    mark = check_mark(4, 4, 28) if ok else cross(18, 18, 10, 5)
    defs = (lin("x_p", [(0, "#24565b"), (1, P["teal_deep"])]) +
            rad("x_d", [(0, col), (1, dark)], 0.35, 0.3, 0.8))
    body = (f'<rect x="0" y="4" width="112" height="40" rx="12" fill="url(#x_p)" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<rect x="4" y="7" width="104" height="12" rx="6" fill="#ffffff" fill-opacity="0.08"/>'
            + text_field("_txt", "1 ½ OZ", (8, 8, 96, 32), "fractions_font", 22, "#ffffff", "middle") +
            f'<g id="_icon_result" transform="translate(118 6)">'
            f'<circle cx="18" cy="18" r="18" fill="url(#x_d)" stroke="#ffffff" stroke-width="2.5"/>'
            f'<path d="{mark}" fill="#ffffff"/></g>')
    return clip((0, 0, 156, 48), body, defs)


def report_mark(kind, with_text=False, size=22):
    """Step marks of the reports: a coloured chip with a symbol, or with the
    accuracy. A step found in the recipe may still be far off its amount, so
    its chip carries no tick: it is the label's dark ink with the accuracy."""
    colours = {"ok": ("#555555", "#2a2a2a"), "missing": ("#e0473a", "#8a2219"),
               "leftover": ("#3b6fd9", "#203f86"), "out_sequence": ("#f08a1c", "#9a4f08")}
    c1, c2 = colours[kind]
    s = size
    sym = {
        "ok": "",
        "missing": R(s * .24, s * .43, s * .52, s * .15, s * .07),
        "leftover": R(s * .24, s * .43, s * .52, s * .15, s * .07) + R(s * .425, s * .25, s * .15, s * .5, s * .07),
        "out_sequence": poly([(s * .2, s * .36), (s * .56, s * .36), (s * .56, s * .22), (s * .82, s * .44),
                              (s * .56, s * .66), (s * .56, s * .52), (s * .2, s * .52)]),
    }[kind]
    defs = lin("x_c", [(0, c1), (1, c2)])
    w = s + (44 if with_text else 0)
    body = (f'<rect x="0" y="0" width="{num(w)}" height="{num(s)}" rx="{num(s / 2)}" fill="url(#x_c)"/>'
            f'<rect x="2" y="1.5" width="{num(w - 4)}" height="{num(s * .4)}" rx="{num(s * .2)}" fill="#ffffff" fill-opacity="0.22"/>')
    if sym:
        body += f'<path d="{sym}" fill="#ffffff"/>'
    if with_text:
        box = (0, 0, w, s) if not sym else (s - 2, 0, 44, s)
        body += text_field("txt_accuracy", "100%", box, "font_main", 17, "#ffffff", "middle")
    return clip((0, 0, w, s), body, defs)


def modifier_icon(sil, size=22):
    """Small dark chips with a tool silhouette, shown after a report step."""
    d, tr = fit(sil, MENU, (size, size), 2.5)
    defs = brass_defs() + lin("x_c", [(0, "#2b3f42"), (1, "#0f2326")])
    body = (f'<rect x="0" y="0" width="{size}" height="{size}" rx="5" fill="url(#x_c)" stroke="{P["brass_dark"]}" stroke-width="1"/>'
            + brass(d, tr, 0.4))
    return clip((0, 0, size, size), body, defs)


def star_big():
    defs = (rad("x_glow", [(0, P["amber_glow"], 0.9), (0.45, P["amber"], 0.35), (1, P["amber"], 0)], 0, 0, 60,
                units="userSpaceOnUse") +
            lin("x_s", [(0, "#fff3b0"), (0.5, "#ffd23a"), (1, "#e08a00")], 0, 0, 0.3, 1) +
            lin("x_h", [(0, "#ffffff", 0.8), (0.55, "#ffffff", 0)], 0, 0, 0.5, 0.7))
    rays = "".join(
        f'<path d="M0 0L{num(58 * math.cos(math.radians(a - 4)))} {num(58 * math.sin(math.radians(a - 4)))}'
        f'L{num(58 * math.cos(math.radians(a + 4)))} {num(58 * math.sin(math.radians(a + 4)))}Z" fill="#fff1b8" fill-opacity="0.35"/>'
        for a in range(-90, 270, 30))
    s = star(0, 3, 44, 19)
    body = (f'<circle cx="0" cy="0" r="60" fill="url(#x_glow)"/>' + rays +
            f'<path d="{s}" fill="url(#x_s)" stroke="#a45c00" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="{star(0, 3, 38, 16)}" fill="url(#x_h)"/>')
    return clip((-60, -60, 120, 120), body, defs)


def perfect_drink():
    glass = ("M1 3h22L13.3 14v9.5l5 2.5v1H5.7v-1l5-2.5V14Z")
    d = glass + star(12, 7.6, 4.6, 2)
    defs = brass_defs()
    return clip((0, 0, 24, 28), brass(d, "", 0.5), defs)


def career_level():
    defs = (brass_defs() + lin("x_r1", [(0, "#2b6b70"), (1, "#0c2e33")]) +
            lin("x_r2", [(0, "#b34a3c"), (1, "#6e2219")]))
    ribbon = ('<path d="M16 0h11l6 24-7 4Z" fill="url(#x_r1)"/>'
              '<path d="M44 0H33l-6 24 7 4Z" fill="url(#x_r2)"/>')
    medal = C(30, 46, 21) + C(30, 46, 16.5) + star(30, 47, 11.5, 4.8)
    return clip((0, 0, 60, 70), ribbon + brass(medal), defs)


def back_button():
    defs = (lin("x_c", [(0, "#24565b"), (1, P["teal_deep"])]) + brass_defs())
    disc = (f'<circle cx="22.5" cy="22.5" r="21.5" fill="url(#x_c)" stroke="{P["brass"]}" stroke-width="2"/>'
            '<ellipse cx="22.5" cy="13" rx="15" ry="8" fill="#ffffff" fill-opacity="0.1"/>')
    arrow = poly([(10, 22.5), (22, 11), (22, 18), (34, 18), (34, 27), (22, 27), (22, 34)])
    house = poly([(22.5, 9), (36, 21), (32, 21), (32, 34), (25.5, 34), (25.5, 26), (19.5, 26), (19.5, 34),
                  (13, 34), (13, 21), (9, 21)])
    return clip((0, 0, 45, 45), disc + frames([brass(arrow), brass(house)], ["_exit", "_home"]), defs)


def delete_icon():
    body, defs = disc_badge(30, P["error_red"], d_trash_small(), "#8a2219")
    return clip((0, 0, 30, 30), body, defs)


def d_trash_small():
    return (R(9, 8, 12, 2.2, 1) + R(12.5, 6, 5, 2.5, 1) +
            "M10 11h10l-1 10c0 .8-.6 1.3-1.4 1.3h-5.2c-.8 0-1.4-.5-1.4-1.3Z")


def required_tool(sil):
    """Editor toggles for the tools a recipe needs: a brass tool on a dark plate."""
    d, tr = fit(sil, MENU, (40, 40), 4)
    defs = brass_defs() + lin("x_c", [(0, "#2b4a4d"), (1, "#102528")])
    body = (f'<rect x="0.5" y="0.5" width="39" height="39" rx="8" fill="url(#x_c)" stroke="{P["brass_dark"]}"/>'
            '<rect x="3" y="2.5" width="34" height="12" rx="6" fill="#ffffff" fill-opacity="0.07"/>'
            + brass(d, tr, 0.5))
    return clip((0, 0, 40, 40), body, defs)


def clips():
    c = {}
    for name, d in [("play", d_play()), ("practice", d_practice()), ("career", d_career()),
                    ("recipe_manager", d_recipe_manager()), ("profile", d_profile()),
                    ("ranking", d_ranking()), ("setup", d_setup()), ("stats", d_stats()),
                    ("liquor", sil_bottle()), ("mixer", sil_mixer()), ("pantry", sil_pantry()),
                    ("garnish", sil_garnish()), ("ice", sil_ice()), ("soda_gun", sil_soda_gun()),
                    ("spoon", sil_spoon()), ("muddler", sil_muddler()), ("shaker_tin", sil_shaker()),
                    ("strainer", sil_strainer())]:
        c["mc_ui_icon_" + name] = menu_icon(d)
    c["mc_ui_icon_head_head"] = clip((0, 0, 57, 66), d_head_head(), brass_defs())
    for name, d in [("liquor_speed_rack", d_speed_rack()), ("liquor_schnapps_1", d_letter_bottle("A")),
                    ("liquor_schnapps_2", d_letter_bottle("Z")), ("liquor_wine", d_wine()),
                    ("mixer_diary", d_dairy()), ("mixer_mixers", d_mixers())]:
        c["mc_ui_icon_" + name] = menu_icon(d, SUB)
    c["mc_ui_icon_recipe_book_bar"] = menu_icon(d_book_closed(), (32, 32))
    # The bar's rack stands in the same 32 x 32 box as its neighbours, so that
    # the three handle buttons share one height and one caption line.
    c["mc_ui_icon_speed_rack_bar"] = menu_icon(d_speed_rack(), (32, 32), "translate(3.4 -7.2) scale(0.9)")
    c["mc_ui_icon_help_bar"] = menu_icon(d_question(), (32, 32))
    c["mc_ui_icon_mute"] = menu_icon(d_mute(), (32, 32))
    c["mc_ui_icon_recipe_book"] = menu_icon(d_book_open(), (50, 48))
    c["mc_ui_icon_report_last_recipe"] = menu_icon(d_clipboard(), (40, 48))
    c["mc_ui_icon_close_slide_bar"] = menu_icon(d_chevron_down(), (40, 21))
    c["mc_ui_icon_arrow"] = menu_icon(d_arrow_right(), (30, 40))
    c["mc_ui_icon_eye"] = menu_icon(d_eye(), (40, 26))
    c["mc_ui_btn_drop_down"] = menu_icon(d_dropdown(), (30, 30))
    c["mc_ui_icon_back_button"] = back_button()
    c["mc_ui_icon_perfect_drink"] = perfect_drink()
    c["mc_ui_icon_star_big"] = star_big()
    c["mc_ui_icon_carrier_level_1"] = career_level()
    c["mc_ui_icon_ok"] = badge_ok()
    c["mc_ui_icon_wrong"] = badge_wrong()
    c["mc_ui_icon_ok_bonus"] = result_badge(True)
    c["mc_ui_icon_wrong_bonus"] = result_badge(False)
    c["mc_ui_icon_recipe_edit_delete"] = delete_icon()
    c["mc_ui_icon_report_ok"] = report_mark("ok", True)
    for k in ("missing", "leftover", "out_sequence"):
        c[f"mc_ui_icon_report_{k}"] = report_mark(k)
        c[f"mc_ui_icon_report_{k}_label"] = report_mark(k, size=26)
    c["mc_ui_icon_report_shake"] = modifier_icon(sil_shaker())
    c["mc_ui_icon_report_blend"] = modifier_icon(sil_blender())
    c["mc_ui_icon_report_strainer"] = modifier_icon(sil_strainer())
    for k, s in (("blender", sil_blender()), ("muddler", sil_muddler()), ("shaker", sil_shaker()),
                 ("spoon", sil_spoon()), ("strainer", sil_strainer())):
        c[f"mc_required_tool_icon_{k}"] = required_tool(s)
    return c
