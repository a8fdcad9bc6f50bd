#!/usr/bin/env python3
"""Contact sheets of the bar art, for judging it by eye.

    contact.py OUTDIR

Writes bar-glasses.png (every vessel empty, half full and full, with ice
and a garnish), bar-blenders.png, bar-shelves.png (each shelf as the game
stocks it), bar-bottles.png, bar-pieces.png and bar-tools.png.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import assets  # noqa: E402
import bottles  # noqa: E402
import catalogue  # noqa: E402
import preview  # noqa: E402
import sheet  # noqa: E402
import tools  # noqa: E402
import units  # noqa: E402

# a drink for each vessel: (colour, density, ice, garnish pieces, rim)
DRINKS = {
    "cocktail_glass": ("#e8e0c0", 0.35, False, ["OLIVE"], False),
    "coupe": ("#e8a0a8", 0.8, False, ["LEMON_TWIST"], False),
    "rocks_glass": ("#c0641e", 0.7, True, ["ORANGE_TWIST", "CHERRY_GARNISH"], False),
    "double_rocks": ("#7a1a2a", 0.8, True, ["LIME_WEDGE_GARNISH"], True),
    "highball": ("#e8d8a0", 0.3, True, ["LIME_WHEEL", "SHORT_STRAW"], False),
    "collins": ("#f2eebe", 0.35, True, ["LEMON_WHEEL", "LONG_STRAW", "CHERRY_GARNISH"], False),
    "pint_glass": ("#c8281e", 0.95, True, ["CELERY_STICK", "LEMON_WEDGE_GARNISH"], True),
    "hurricane": ("#e8501e", 0.85, True, ["ORANGE_WHEEL", "UMBRELLA", "LONG_STRAW"], False),
    "margarita_glass": ("#d8ec9a", 0.5, False, ["LIME_WHEEL"], True),
    "flute": ("#f2e6a0", 0.35, False, ["ORANGE_TWIST"], False),
    "wine_glass": ("#6a0a1a", 0.9, True, ["ORANGE_WHEEL", "BERRIES"], False),
    "shot_glass": ("#e8c27a", 0.6, False, [], True),
    "snifter": ("#9a4a14", 0.7, False, [], False),
    "irish_coffee_glass": ("#3a1a0a", 1.0, False, ["WHIPPED_CREAM"], False),
    "copper_mug": ("#d8c89a", 0.5, True, ["LIME_WHEEL", "MINT_GARNISH"], False),
    "tiki_mug": ("#c8641e", 0.8, True, ["PINEAPPLE_GARNISH", "MINT_GARNISH"], False),
    "regular_mixing_glass": ("#d8a24a", 0.6, True, [], False),
    "regular_blender": ("#f2f0e0", 0.9, True, ["STRAWBERRIES"], False),
    "deluxe_blender": ("#e85a7a", 0.9, True, ["BANANA"], False),
}


def piece(key):
    svg = units.UNITS[key]()
    w, h, vb, inner = preview.nested(svg)
    body = '<svg width="%s" height="%s" viewBox="%s">%s</svg>' % (w, h, vb, inner)
    return body, w, h, units.PLACE.get(key, "inside")


def ice():
    w, h, vb, inner = preview.nested(tools.ice_clip())
    return w, h, '<svg width="%s" height="%s" viewBox="%s">%s</svg>' % (w, h, vb, inner)


def frame(frag, part, label):
    """Show one labelled frame of a part, as the game does."""
    def keep(m):
        return m.group(0) if m.group(2) == label else m.group(1) + ' display="none"'
    return re.sub(r'(<g id="%s_frame_\d+")(?: data-label="([^"]*)")?' % part, keep, frag)


def glasses_sheet(out):
    tiles = []
    for suffix, v in assets.vessels():
        colour, dens, with_ice, garn, rim = DRINKS[suffix]
        clip = v.clip()
        pieces = [piece(k) for k in garn]
        for lv in (0, 0.5, 1):
            gs = [p for p in pieces if lv == 1 or p[3] != "float"]
            frag = preview.drink(v, clip, lv, colour, dens, ice_svg=ice() if with_ice and lv > 0 else None,
                                 garnish=[p for p in gs if p[3] != "inside" or lv == 1]
                                 if lv > 0 else [], rim=rim and lv > 0, tag="%s%d" % (suffix[:4], lv * 10))
            frag = frame(frame(frame(frag, "mc_knifes", "_on" if lv == 0.5 else "_off"), "mc_bubbles",
                               "_on" if lv == 0.5 else "_off"), "mc_on_off", "_on" if lv == 0.5 else "_off")
            tiles.append(("%s %d%%" % (suffix.replace("_", " "), lv * 100), frag, v.W, v.H, None))
        w, h, vb, inner = preview.nested(v.icon())
        tiles.append(("icon", inner, w, h, vb))
    sheet.tile_sheet(tiles, os.path.join(out, "bar-glasses.png"), cols=8, cell=(170, 300),
                     title="Glasses, mixing glass and blenders: empty, half full, full, and the menu icon")


def shelves_sheet(out):
    listed = catalogue.ingredients()
    if listed is None:
        return
    names = {1: "Call liquors", 3: "Liqueurs A-C", 4: "Liqueurs D-Z", 5: "Wine", 6: "Juices", 7: "Dairy",
             8: "Mixers", 10: "Pantry", 13: "Garnish"}
    tiles = []
    for shelf in sorted(names):
        keys = [(k, t) for k, t, s, *_ in listed if s == shelf]
        for k, t in keys:
            svg = assets.ingredient_picture(k, t)
            mini = assets.fit(svg, 90, 140) if t in ("BOTTLE",) else assets.fit(svg, 80, 100, grow=True)
            w, h, vb, inner = preview.nested(mini)
            tiles.append(("%d %s" % (shelf, k.lower().replace("_", " ")[:18]), inner, w, h, vb))
    sheet.tile_sheet(tiles, os.path.join(out, "bar-shelves.png"), cols=14, cell=(100, 160), scale=1,
                     title="Shelf pictures, shelf by shelf (number = shelf)")


def bottles_sheet(out):
    tiles = []
    for k, row in bottles.BOTTLES.items():
        w, h, vb, inner = preview.nested(bottles.bottle(k, row))
        tiles.append((k.lower().replace("_", " ")[:20], inner, w, h, vb))
    sheet.tile_sheet(tiles, os.path.join(out, "bar-bottles.png"), cols=14, cell=(110, 240),
                     title="Bottles at full size")


def pieces_sheet(out):
    tiles = []
    for k, f in units.UNITS.items():
        w, h, vb, inner = preview.nested(f())
        tiles.append(("%s (%s)" % (k.lower().replace("_", " "), units.PLACE.get(k, "shelf")), inner, w, h, vb))
    for k, svg in (("ice bin", tools.ice_bucket()), ("fresh lime", tools.lime_halves())):
        w, h, vb, inner = preview.nested(svg)
        tiles.append((k, inner, w, h, vb))
    sheet.tile_sheet(tiles, os.path.join(out, "bar-pieces.png"), cols=10, cell=(130, 170), scale=1.5,
                     title="Garnishes, pieces, straws and rims")


def tools_sheet(out):
    items = [("soda gun", tools.soda_gun_picture()), ("scoop", tools.scoop_picture()),
             ("deluxe muddler", tools.muddler(True)), ("muddler", tools.muddler(False)),
             ("deluxe spoon", tools.spoon(True)), ("spoon", tools.spoon(False)),
             ("strainer", tools.strainer_clip()), ("strainer icon", tools.strainer_clip(True)),
             ("deluxe tin", tools.tin_clip(True)), ("tin", tools.tin_clip(False)), ("ice", tools.ice_clip())]
    tiles = []
    for cap, svg in items:
        w, h, vb, inner = preview.nested(svg)
        tiles.append((cap, inner, w, h, vb))
    gun = preview.nested(tools.soda_gun_picture())
    gc = preview.nested(tools.soda_gun_clip())
    tiles.append(("soda gun with buttons", gun[3] + gc[3].replace("font_main", "Bebas Neue"), gun[0], gun[1], gun[2]))
    sc = preview.nested(tools.scoop_picture())
    si = preview.nested(tools.scoop_ice_clip())
    tiles.append(("scoop with ice", sc[3] + si[3], sc[0], sc[1], sc[2]))
    pc = tools.press_clip()
    for k in (1, 2, 4, 5):
        frag = re.sub(r'<g id="frame_(?!%d")\d+"' % k, '<g display="none"', preview.nested(pc)[3])
        tiles.append(("press frame %d" % k, frag, tools.PRESS_W, tools.PRESS_H, "0 0 %d %d" % (tools.PRESS_W, tools.PRESS_H)))
    # the mixing glass with a tin on it, as the game stacks them
    import blenders
    v = blenders.mixing_glass()
    tw, th, tvb, tin = preview.nested(tools.tin_clip(True))
    glass = preview.drink(v, v.clip(), 0.6, "#d8a24a", 0.6, tag="mgt")
    ty = th - 0  # the tin rests 66% up the glass
    y_tin = v.H - int(0.66 * v.H) - th
    frag = '<g transform="translate(0,%s)">%s</g><svg x="%s" y="0" width="%s" height="%s" viewBox="%s">%s</svg>' % (
        -y_tin, glass, (v.W - tw) / 2, tw, th, tvb, tin)
    tiles.append(("tin on the mixing glass", frag, max(v.W, tw), v.H - y_tin, None))
    # recipients on their base, as the bar lays them out
    bw, bh, bvb, base = preview.nested(tools.base_clip())
    for lab, caption, vess in (("_on", "", assets.vessels()[0][1]), ("_off", "BLENDER", None)):
        b = re.sub(r'(<g id="frame_\d+" data-label="(?!%s")[^"]*")' % lab, r'\1 display="none"', base)
        b = b.replace('font-family="font_main"', 'font-family="Bebas Neue"').replace(
            '<text id="mc_label"', '<text id="mc_label"').replace("></text>", ">%s</text>" % caption)
        frag = b
        h = bh
        if vess:
            vy = vess.H - bh / 3
            glass = preview.drink(vess, vess.clip(), 0.8, "#e8a0a8", 0.8, tag="base")
            frag = '<g transform="translate(0,%s)">%s<g transform="translate(%s,0)">%s</g></g>' % (
                vy, b, (bw - vess.W) / 2, glass.replace("<g", "<g", 1))
            frag = '<g transform="translate(0,%s)">%s</g><g transform="translate(%s,0)">%s</g>' % (
                vy, b, (bw - vess.W) / 2, glass)
            h = vy + bh
        tiles.append(("base %s" % lab, frag, bw, h, None))
    sheet.tile_sheet(tiles, os.path.join(out, "bar-tools.png"), cols=6, cell=(210, 330),
                     title="Tools: soda gun, scoop, muddlers, spoons, strainer, tins, press")


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    glasses_sheet(out)
    shelves_sheet(out)
    bottles_sheet(out)
    pieces_sheet(out)
    tools_sheet(out)
    for f in os.listdir(out):
        if f.endswith(".png.svg"):
            os.remove(os.path.join(out, f))


if __name__ == "__main__":
    main()
