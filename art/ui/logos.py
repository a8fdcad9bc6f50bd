"""The game's logo and icon, the publisher's and composer's marks and the sign-in icons."""

import math

from shapes import R, C, E, poly, star
from svgkit import P, clip, lin, rad, text_field, num


def seg(x1, y1, x2, y2, t):
    """A straight stroke of thickness t as a filled quad."""
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy)
    nx, ny = -dy / L * t / 2, dx / L * t / 2
    return poly([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])


# Deco capitals on a 60-high cell with strokes 11 wide; (path, width, even-odd?)
def letter(ch, x, t=11, h=60):
    if ch == "K":
        return R(x, 0, t, h) + seg(x + t - 1, 34, x + 38, 0, t) + seg(x + 15, 27, x + 40, h, t + 1), 40
    if ch == "O":
        return R(x, 0, 44, h, 22) + R(x + t, t, 44 - 2 * t, h - 2 * t, 22 - t), 44
    if ch == "R":
        return (R(x, 0, t, h) + "M{0} 0h17a17 17 0 0 1 0 34H{0}v-{1}h17a6 6 0 0 0 0-12H{0}Z".format(num(x), t)
                + seg(x + 21, 32, x + 37, h, t + 1), 38)
    if ch == "V":
        return seg(x + 5, 0, x + 22, h - 3, t + 1) + seg(x + 39, 0, x + 22, h - 3, t + 1) + R(x + 15, h - 8, 14, 8), 44
    if ch == "E":
        return R(x, 0, t, h) + R(x, 0, 32, t) + R(x, 24.5, 26, t) + R(x, h - t, 32, t), 32
    if ch == "L":
        return R(x, 0, t, h) + R(x, h - t, 31, t), 31
    if ch == "B":
        outer = (f"M{num(x)} 0h22a14 14 0 0 1 9.5 24.3A18 18 0 0 1 24 {h}H{num(x)}Z")
        return outer + R(x + t, 9, 12, 11, 5) + R(x + t, 33, 15, 18, 7), 40
    if ch == "W":
        return (seg(x + 4, 0, x + 14, h - 2, t) + seg(x + 14, h - 2, x + 27, 14, t) + seg(x + 27, 14, x + 40, h - 2, t)
                + seg(x + 40, h - 2, x + 50, 0, t), 54)
    raise ValueError(ch)


HOLED = set("OB")


def word(text, gap=7):
    """The word as one path per letter: (path, fill rule) pairs and the total width."""
    out, x = [], 0
    for ch in text:
        p, w = letter(ch, x)
        out.append((p, "evenodd" if ch in HOLED else "nonzero"))
        x += w + gap
    return out, x - gap


def paint_word(letters, shadow=True):
    s = ""
    if shadow:
        s += "".join(f'<path d="{p}" fill="#000000" fill-opacity="0.45" fill-rule="{r}" transform="translate(2.5 3.5)"/>'
                     for p, r in letters)
    s += "".join(f'<path d="{p}" fill="url(#x_g)" fill-rule="{r}"/>'
                 f'<path d="{p}" fill="url(#x_gs)" fill-rule="{r}"/>' for p, r in letters)
    return s


def gold_defs(prefix="x_"):
    return (lin(prefix + "g", [(0, "#fff1c2"), (0.35, P["brass_light"]), (0.62, P["brass"]), (1, P["brass_dark"])]) +
            lin(prefix + "gs", [(0, "#ffffff", 0.7), (0.45, "#ffffff", 0)], 0, 0, 0.3, 1))


def martini(x, y, s, liquid=P["amber"]):
    """A small cocktail glass with a cherry, used in the marks."""
    def sc(v):
        return num(v * s)
    bowl = f"M{num(x)} {num(y)}h{sc(44)}L{num(x + 22 * s)} {num(y + 26 * s)}Z"
    liq = f"M{num(x + 6 * s)} {num(y + 6 * s)}h{sc(32)}L{num(x + 22 * s)} {num(y + 22 * s)}Z"
    stem = R(x + 20.6 * s, y + 25 * s, 2.8 * s, 20 * s)
    foot = E(x + 22 * s, y + 46 * s, 12 * s, 2.8 * s)
    return (f'<path d="{bowl}" fill="{P["glass_fill"]}" fill-opacity="0.35" stroke="{P["glass_edge"]}" stroke-width="{sc(2)}" stroke-linejoin="round"/>'
            f'<path d="{liq}" fill="{liquid}"/>'
            f'<path d="{liq}" fill="url(#x_gs)"/>'
            f'<path d="M{num(x + 5 * s)} {num(y + 2 * s)}l{sc(9)} {sc(10)}" stroke="#ffffff" stroke-opacity="0.7" stroke-width="{sc(2)}" stroke-linecap="round"/>'
            f'<path d="{stem}{foot}" fill="{P["glass_edge"]}" fill-opacity="0.85"/>'
            f'<path d="M{num(x + 30 * s)} {num(y - 6 * s)}L{num(x + 22 * s)} {num(y + 12 * s)}" stroke="{P["walnut_light"]}" stroke-width="{sc(1.5)}"/>'
            f'<circle cx="{num(x + 31 * s)}" cy="{num(y - 8 * s)}" r="{sc(5)}" fill="#c2202e"/>'
            f'<circle cx="{num(x + 29.5 * s)}" cy="{num(y - 9.5 * s)}" r="{sc(1.6)}" fill="#ffffff" fill-opacity="0.7"/>')


def korvel_logo():
    d, w = word("KORVEL")
    W, H = 400, 160
    sx = 1.0
    tx = (W - w) / 2
    defs = gold_defs() + rad("x_glow", [(0, P["amber_glow"], 0.55), (1, P["amber_glow"], 0)], 0.5, 0.5, 0.5)
    body = (f'<ellipse cx="{W / 2}" cy="76" rx="190" ry="62" fill="url(#x_glow)"/>'
            f'<g transform="translate({num(tx)} 44)">' + paint_word(d) + '</g>'
            # the deco rules and the little glass that crowns the name
            f'<path d="M40 30h135M225 30h135" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<path d="M60 24h115M225 24h115" stroke="{P["brass_dark"]}" stroke-width="1"/>'
            + martini(W / 2 - 14, 6, 0.62) +
            f'<path d="M40 116h320" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<path d="M{W / 2 - 8} 116l8-7 8 7-8 7Z" fill="{P["brass_light"]}"/>'
            # a row of lit glasses under the name: a bar at night
            + "".join(f'<circle cx="{num(W / 2 + dx)}" cy="142" r="{r}" fill="{P["amber"]}" fill-opacity="{o}"/>'
                      for dx, r, o in ((-60, 3, .5), (-30, 4, .75), (0, 5, 1), (30, 4, .75), (60, 3, .5)))
            + f'<path d="M80 142h70M250 142h70" stroke="{P["brass_dark"]}" stroke-width="1.5"/>')
    return clip((0, 0, W, H), body, defs)


def korvel_icon():
    S = 152
    defs = (gold_defs() +
            lin("x_bg", [(0, "#1f5a60"), (1, "#061a1d")], 0, 0, 0.4, 1) +
            rad("x_lamp", [(0, P["amber_glow"], 0.65), (0.5, P["amber"], 0.18), (1, P["amber"], 0)], 0.25, 0.2, 0.75) +
            lin("x_ring", [(0, P["brass_light"]), (1, P["brass_dark"])]))
    k, kw = letter("K", 0)
    body = (f'<rect x="0" y="0" width="{S}" height="{S}" rx="34" fill="url(#x_bg)"/>'
            f'<rect x="0" y="0" width="{S}" height="{S}" rx="34" fill="url(#x_lamp)"/>'
            f'<rect x="6" y="6" width="{S - 12}" height="{S - 12}" rx="29" fill="none" stroke="url(#x_ring)" stroke-width="4"/>'
            f'<rect x="12" y="12" width="{S - 24}" height="{S - 24}" rx="24" fill="none" stroke="{P["brass"]}" stroke-opacity="0.4" stroke-width="1.5"/>'
            + martini(22, 40, 1.55, P["amber"]) +
            f'<g transform="translate(92 66) scale(0.68)"><path d="{k}" fill="#000000" fill-opacity="0.45" transform="translate(3 4)"/>'
            f'<path d="{k}" fill="url(#x_g)" stroke="#5a3a12" stroke-width="1.5"/><path d="{k}" fill="url(#x_gs)"/></g>')
    return clip((0, 0, S, S), body, defs)


def publisher_logo():
    d, w = word("BW", 4)
    W, H = 220, 150
    defs = gold_defs() + lin("x_plate", [(0, "#1d4b50"), (1, "#071c1f")])
    hexa = poly([(W / 2 + 62 * math.cos(math.radians(a)), 62 + 62 * math.sin(math.radians(a))) for a in range(-90, 270, 60)])
    hexi = poly([(W / 2 + 55 * math.cos(math.radians(a)), 62 + 55 * math.sin(math.radians(a))) for a in range(-90, 270, 60)])
    body = (f'<path d="{hexa}" fill="url(#x_g)"/><path d="{hexi}" fill="url(#x_plate)"/>'
            f'<g transform="translate({num(W / 2 - w * .62 / 2)} 43) scale(0.62)">'
            + paint_word(d, False) + '</g>'
            + text_field("txt_studio", "GAMES", (40, 122, 140, 28), "font_main", 26, "#f0cf7e", "middle"))
    return clip((0, 0, W, H), body, defs)


def composer_logo():
    W, H = 240, 150
    defs = gold_defs() + lin("x_disc", [(0, "#27292b"), (1, "#0b0c0d")])
    grooves = "".join(f'<circle cx="120" cy="58" r="{r}" fill="none" stroke="#ffffff" stroke-opacity="0.07" stroke-width="1"/>'
                      for r in range(20, 52, 5))
    note = ("M128 30v38.5c-1.8-1.1-4-1.6-6.4-1.2-5 .8-8.3 4.6-7.4 8.4.9 3.8 5.8 6 10.8 5.2 4.6-.8 7.8-4 7.6-7.5V44"
            "c6 1 10 4.5 12 10 2-9-4-16-12-20V30Z")
    body = (f'<circle cx="120" cy="58" r="55" fill="url(#x_disc)" stroke="url(#x_g)" stroke-width="3"/>' + grooves +
            f'<path d="M76 40a48 48 0 0 1 30-28" stroke="#ffffff" stroke-opacity="0.25" stroke-width="5" stroke-linecap="round" fill="none"/>'
            f'<circle cx="120" cy="58" r="20" fill="#7a2a2e"/><circle cx="120" cy="58" r="3" fill="#0b0c0d"/>'
            f'<g transform="translate(-8 -14)"><path d="{note}" fill="url(#x_g)"/></g>'
            + text_field("txt_name", "MARROWEN", (10, 116, 220, 32), "_primary_font", 28, "#f0cf7e", "middle"))
    return clip((0, 0, W, H), body, defs)


def social_network():
    """Our own sign-in mark for the social network: friends in a speech bubble."""
    defs = lin("x_f", [(0, "#4a7fd1"), (1, "#23498c")]) + lin("x_h", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
    bubble = "M10 8h40c4 0 7 3 7 7v24c0 4-3 7-7 7H26l-10 9v-9h-6c-4 0-7-3-7-7V15c0-4 3-7 7-7Z"
    people = (C(24, 20, 5.5) + "M14 40c0-7 4.5-11 10-11s10 4 10 11Z" + C(37.5, 21.5, 4.5)
              + "M32 40c1-4.5 0-7.5-1.5-9.5 1.8-1 3.8-1.5 6.5-1.5 4.8 0 8.5 3.5 8.5 11Z")
    body = (f'<rect x="0" y="0" width="60" height="60" rx="13" fill="url(#x_f)"/>'
            f'<rect x="3" y="2" width="54" height="24" rx="11" fill="url(#x_h)"/>'
            f'<path d="{bubble}" fill="#ffffff"/><path d="{people}" fill="#23498c"/>')
    return clip((0, 0, 60, 60), body, defs)


def identity_provider():
    """Our own sign-in mark for the identity provider: a key on a shield."""
    defs = lin("x_f", [(0, "#ffffff"), (1, "#dfe3e6")]) + lin("x_s", [(0, "#41b37a"), (1, "#1f7048")])
    shield = "M30 7l18 6v14c0 12-7.5 21-18 26-10.5-5-18-14-18-26V13Z"
    key = C(30, 24, 6.5) + C(30, 24, 2.8) + R(27.6, 29, 4.8, 15, 1) + R(31, 37, 5, 3, .8) + R(31, 32, 4, 3, .8)
    body = (f'<rect x="0.5" y="0.5" width="59" height="59" rx="13" fill="url(#x_f)" stroke="#b9c0c4"/>'
            f'<path d="{shield}" fill="url(#x_s)"/><path d="{key}" fill="#ffffff" fill-rule="evenodd"/>')
    return clip((0, 0, 60, 60), body, defs)


def share():
    defs = lin("x_f", [(0, P["amber"]), (1, "#b8660f")]) + lin("x_h", [(0, "#ffffff", 0.4), (1, "#ffffff", 0)])
    nodes = C(31, 11, 5.5) + C(13, 22, 5.5) + C(31, 33, 5.5)
    links = (f'<path d="M31 11L13 22L31 33" fill="none" stroke="#3a1f05" stroke-width="3.2"/>')
    body = (f'<circle cx="22" cy="22" r="21.5" fill="url(#x_f)" stroke="{P["brass_light"]}" stroke-width="1.5"/>'
            f'<ellipse cx="22" cy="13" rx="14" ry="7.5" fill="url(#x_h)"/>' + links +
            f'<path d="{nodes}" fill="#3a1f05"/>')
    return clip((0, 0, 44, 44), body, defs)


def clips():
    return {
        "korvelicon": korvel_icon(),
        "mc_korvel_logo": korvel_logo(),
        "mc_ui_BW_logo": publisher_logo(),
        "mc_ui_marrowen_logo": composer_logo(),
        "mc_ui_social_facebook": social_network(),
        "mc_ui_social_google": identity_provider(),
        "mc_ui_social_share": share(),
    }
