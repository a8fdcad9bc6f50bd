"""Bottles, cartons and jars for every poured ingredient.

A bottle is a silhouette (the right half of its outline, from the lip to
the foot), a glass colour, the drink seen through it, a label with a small
emblem and the ingredient's generic name, and a closure. `BOTTLES` gives
each ingredient its row; no two bottles on one shelf share silhouette,
glass and label colour.
"""

import math

from svgkit import (PALETTE, circle, document, el, ellipse, g, lin, n, path,
                    rad, rect, smooth, darken, lighten, mix)
import emblems

W = 200  # every bottle picture is 200 wide; the press area is 200 x 300

# right-half outlines (y, half width) from the lip down; "label" is the
# band (top, bottom) where the label sits
SHAPES = {
    "classic": dict(p=[(0, 13), (40, 13), (58, 15), (92, 40), (112, 55), (128, 60), (366, 60), (376, 56)], label=(180, 300)),
    "square": dict(p=[(0, 14), (36, 14), (50, 17), (62, 58), (70, 68), (336, 68), (344, 64)], label=(150, 290)),
    "flask": dict(p=[(0, 13), (42, 13), (58, 17), (88, 60), (110, 74), (318, 74), (328, 68)], label=(160, 280)),
    "decanter": dict(p=[(0, 14), (30, 14), (50, 16), (76, 38), (124, 82), (196, 88), (262, 80), (292, 62), (300, 56)], label=(150, 240)),
    "slim": dict(p=[(0, 11), (88, 11), (118, 14), (166, 40), (186, 46), (424, 46), (432, 42)], label=(240, 360)),
    "bordeaux": dict(p=[(0, 12), (70, 12), (98, 16), (128, 44), (144, 50), (424, 50), (432, 46)], label=(250, 360)),
    "burgundy": dict(p=[(0, 12), (66, 12), (96, 18), (176, 52), (200, 55), (424, 55), (432, 51)], label=(250, 370)),
    "champagne": dict(p=[(0, 17), (60, 16), (92, 21), (170, 56), (192, 59), (424, 59), (434, 54)], label=(250, 360)),
    "squat": dict(p=[(0, 16), (28, 16), (44, 21), (68, 66), (82, 76), (300, 76), (310, 70)], label=(140, 260)),
    "tapered": dict(p=[(0, 12), (50, 12), (64, 15), (98, 48), (118, 58), (330, 74), (340, 71)], label=(170, 290)),
    "apothecary": dict(p=[(0, 10), (26, 10), (38, 14), (56, 38), (66, 44), (236, 44), (242, 40)], label=(100, 200)),
    "round": dict(p=[(0, 12), (40, 12), (54, 15), (78, 48), (118, 80), (196, 84), (262, 72), (292, 52), (300, 46)], label=(150, 240)),
    "needle": dict(p=[(0, 10), (108, 10), (138, 20), (166, 38), (412, 40), (420, 36)], label=(230, 350)),
    "syrup": dict(p=[(0, 14), (28, 14), (44, 22), (78, 50), (94, 55), (296, 55), (304, 51)], label=(150, 270)),
    "sauce": dict(p=[(0, 9), (40, 9), (60, 14), (100, 30), (236, 32), (242, 28)], label=(120, 210)),
    "milk": dict(p=[(0, 22), (18, 22), (30, 24), (60, 36), (110, 52), (298, 52), (306, 48)], label=(150, 270)),
    "longneck": dict(p=[(0, 11), (78, 11), (108, 14), (158, 38), (178, 40), (404, 40), (412, 36)], label=(230, 340)),
    "stubby": dict(p=[(0, 12), (40, 12), (58, 16), (98, 44), (116, 47), (316, 47), (324, 43)], label=(160, 270)),
    "juice": dict(p=[(0, 20), (24, 20), (36, 26), (64, 54), (80, 60), (300, 60), (310, 56)], label=(130, 260)),
    "hex": dict(p=[(0, 12), (44, 12), (60, 16), (90, 52), (104, 60), (330, 60), (338, 56)], label=(150, 280), facets=True),
    "carafe": dict(p=[(0, 34), (12, 32), (40, 28), (90, 44), (150, 66), (226, 70), (250, 62)], label=None, handle=True),
    "pitcher": dict(p=[(0, 40), (16, 36), (60, 40), (150, 52), (196, 54), (204, 50)], label=None, handle=True, spout=True),
}

GLASS = {
    "clear": "#dcecee", "frost": "#eef4f4", "green": "#2f6a3c", "emerald": "#1d5a48",
    "brown": "#5e3414", "amber": "#8f5a1e", "blue": "#2b4f8f", "cobalt": "#1f3a7a",
    "black": "#16181a", "smoke": "#5b6468", "red": "#7a1f24", "white": "#f4f1ea",
    "steel": "#b9c2c4", "rose": "#e9c6c9", "olive": "#55602a",
}

OPAQUE_GLASS = {"black", "white", "steel"}

# rounded bottles wear oval labels; long-necked ones a band on the neck too
OVAL_LABELS = {"decanter", "round", "squat", "juice"}
NECK_LABELS = {"bordeaux", "burgundy", "slim", "needle", "longneck", "classic"}

# key: (shape, glass, liquid, label, ink, closure, emblem[, text])
# closure: screw, cork, pourer, wax, foil, dasher, flip, crown, pump, lid
BOTTLES = {
    # call liquors
    "VODKA": ("needle", "frost", "#f3f8f8", "#f5f3ec", "#1c3f7a", "pourer", "wheat"),
    "CITRUS_VODKA": ("needle", "clear", "#f6f6dc", "#f1d24a", "#2a5a2a", "screw", "lemon"),
    "VANILLA_VODKA": ("slim", "frost", "#f8f3e4", "#3a2a20", "#f0cf7e", "screw", "flower"),
    "GIN": ("square", "clear", "#eef6f3", "#1f4d3a", "#f5ead6", "cork", "juniper"),
    "WHITE_RUM": ("squat", "clear", "#f4f7f5", "#f5ead6", "#8a2a1a", "pourer", "palm"),
    "GOLD_RUM": ("squat", "amber", "#c98a2e", "#1a1512", "#f0cf7e", "cork", "anchor"),
    "DARK_RUM": ("flask", "brown", "#5a2a10", "#e9d8b0", "#4a1a0a", "cork", "ship"),
    "SPICED_RUM": ("round", "clear", "#b8621e", "#7a1f24", "#f0cf7e", "cork", "star"),
    "OVERPROOF_RUM": ("stubby", "clear", "#c9922e", "#e6a23c", "#1a1512", "screw", "flame"),
    "CACHACA": ("slim", "clear", "#f2f5ec", "#2f7a3c", "#f1d24a", "screw", "leaf"),
    "TEQUILA": ("tapered", "clear", "#f2f5f2", "#2a6b70", "#f5ead6", "cork", "agave"),
    "TEQUILA_REPOSADO": ("tapered", "amber", "#d8a24a", "#5a1f14", "#f0cf7e", "wax", "agave"),
    "MEZCAL": ("apothecary", "smoke", "#eef0e6", "#c9b48a", "#2a1a10", "cork", "agave"),
    "BOURBON": ("square", "clear", "#b35a18", "#f2e2c0", "#7a1f14", "wax", "barrel"),
    "RYE_WHISKEY": ("flask", "clear", "#a9541a", "#27313a", "#f5ead6", "cork", "wheat"),
    "SCOTCH": ("classic", "green", "#b9741e", "#f5ead6", "#1a1512", "screw", "thistle"),
    "PEATED_SCOTCH": ("hex", "olive", "#a8661c", "#1a1512", "#c9973f", "cork", "flame"),
    "IRISH_WHISKEY": ("classic", "clear", "#c27a24", "#2f6a3c", "#f0cf7e", "screw", "clover"),
    "CANADIAN_WHISKY": ("decanter", "clear", "#b86a22", "#8a1c1c", "#f5ead6", "screw", "maple"),
    "COGNAC": ("decanter", "amber", "#9a4a14", "#1a1512", "#c9973f", "cork", "grape"),
    "BRANDY": ("round", "amber", "#a85416", "#f2e2c0", "#5a1f14", "screw", "grape"),
    "APPLE_BRANDY": ("burgundy", "clear", "#c8822e", "#5a7a2a", "#f5ead6", "cork", "apple"),
    "PISCO": ("needle", "clear", "#f3f5ee", "#d8c28a", "#5a1f14", "cork", "sun"),
    "ABSINTHE": ("hex", "emerald", "#8fbf5a", "#f0e6c8", "#1d5a48", "cork", "leaf"),
    # liqueurs A to C
    "AMARETTO": ("square", "amber", "#b2561a", "#f0e2c0", "#7a3a14", "screw", "almond"),
    "APRICOT_BRANDY": ("round", "clear", "#e08a2a", "#f3e0b8", "#b85a14", "screw", "peach", "APRICOT"),
    "BANANA_LIQUEUR": ("slim", "clear", "#f2d44a", "#3a5a2a", "#f1d24a", "screw", "banana", "BANANA"),
    "BITTER_APERITIVO": ("classic", "clear", "#c81e24", "#f5ead6", "#c81e24", "screw", "star", "BITTER"),
    "BLACK_RASPBERRY_LIQUEUR": ("decanter", "clear", "#5a0e24", "#c9973f", "#3a0a14", "screw", "berry", "RASPBERRY"),
    "BLACKBERRY_LIQUEUR": ("tapered", "clear", "#4a0e2a", "#f5ead6", "#4a0e2a", "cork", "berry", "BLACKBERRY"),
    "BLUE_CURACAO": ("needle", "clear", "#1f8fd8", "#f5ead6", "#1f5a9a", "screw", "orange", "CURACAO"),
    "BUTTERSCOTCH_SCHNAPPS": ("syrup", "clear", "#d89a3a", "#6a3a14", "#f0cf7e", "screw", "candy", "BUTTERSCOTCH"),
    "CHERRY_LIQUEUR": ("squat", "red", "#8a1020", "#f5ead6", "#8a1020", "wax", "cherry", "CHERRY"),
    "CINNAMON_SCHNAPPS": ("flask", "clear", "#f5eee0", "#c8401e", "#f5ead6", "screw", "flame", "CINNAMON"),
    "COCONUT_RUM": ("milk", "white", "#f6f6f0", "#f5f3ec", "#1f6a4a", "screw", "coconut", "COCONUT RUM"),
    "COFFEE_LIQUEUR": ("stubby", "brown", "#2a140a", "#f2c230", "#3a1a0a", "screw", "bean", "COFFEE LIQUEUR"),
    "CREME_DE_CACAO_DARK": ("bordeaux", "brown", "#3a1a0c", "#c9973f", "#2a140a", "screw", "cacao", "CACAO"),
    "CREME_DE_CACAO_WHITE": ("bordeaux", "clear", "#f5f2ea", "#5a3a24", "#f5ead6", "screw", "cacao", "WHITE CACAO"),
    "CREME_DE_CASSIS": ("apothecary", "clear", "#3a0a24", "#e9c6c9", "#3a0a24", "cork", "berry", "CASSIS"),
    "CREME_DE_MENTHE_GREEN": ("classic", "clear", "#2fae4a", "#f5f3ec", "#1d6a3a", "screw", "mint", "MENTHE"),
    "CREME_DE_MENTHE_WHITE": ("hex", "clear", "#f3f7f5", "#1d6a3a", "#f5f3ec", "screw", "mint", "WHITE MENTHE"),
    "CREME_DE_VIOLETTE": ("burgundy", "clear", "#7a5aa8", "#2a1f3a", "#c8b4e8", "cork", "flower", "VIOLETTE"),
    # liqueurs D to Z
    "ELDERFLOWER_LIQUEUR": ("hex", "clear", "#f4f0d4", "#f5f3ec", "#4a6a2a", "screw", "flower", "ELDERFLOWER"),
    "FALERNUM": ("apothecary", "clear", "#f2ecd4", "#8a6a3a", "#f5ead6", "cork", "leaf", "FALERNUM"),
    "GREEN_HERBAL_LIQUEUR": ("flask", "green", "#7ab83a", "#f0e6c8", "#2f5a2a", "cork", "herb", "HERBAL VERT"),
    "HAZELNUT_LIQUEUR": ("round", "brown", "#b07a3a", "#e9d8b0", "#5a3a14", "screw", "nut", "HAZELNUT"),
    "HERBAL_HONEY_LIQUEUR": ("decanter", "clear", "#d89030", "#2a1a10", "#f0cf7e", "cork", "bee", "HONEY HERB"),
    "HERBAL_LIQUEUR": ("squat", "green", "#3a1a0c", "#f5ead6", "#1a1512", "screw", "herb", "HERBAL"),
    "IRISH_CREAM": ("classic", "black", "#c9a27a", "#c9a27a", "#1a1512", "screw", "clover", "IRISH CREAM"),
    "LIMONCELLO": ("slim", "frost", "#f2e03a", "#2f6a3c", "#f2e03a", "cork", "lemon", "LIMONCELLO"),
    "MARASCHINO": ("burgundy", "green", "#f2f4ea", "#f5ead6", "#8a1020", "wax", "cherry", "MARASCHINO"),
    "MELON_LIQUEUR": ("tapered", "clear", "#5fcf4a", "#1a1512", "#7fe05a", "screw", "melon", "MELON"),
    "ORANGE_APERITIVO": ("needle", "clear", "#f26a1e", "#f5f3ec", "#d8501a", "screw", "orange", "APERITIVO"),
    "ORANGE_COGNAC": ("round", "clear", "#c8661a", "#8a1c1c", "#f0cf7e", "wax", "orange", "ORANGE COGNAC"),
    "ORANGE_CURACAO": ("classic", "amber", "#e07a1e", "#1f3a7a", "#f5ead6", "screw", "orange", "CURACAO"),
    "PEACH_SCHNAPPS": ("stubby", "clear", "#f6efe4", "#f2a46a", "#5a1f14", "screw", "peach", "PEACH"),
    "PEPPERMINT_SCHNAPPS": ("syrup", "clear", "#f3f8f6", "#c81e24", "#f5f3ec", "screw", "mint", "PEPPERMINT"),
    "SAMBUCA": ("bordeaux", "clear", "#f4f6f4", "#1a1512", "#e6e6e6", "screw", "star", "SAMBUCA"),
    "SCOTCH_HONEY_LIQUEUR": ("square", "clear", "#c8822a", "#f2e2c0", "#5a1f14", "cork", "bee", "HONEY SCOTCH"),
    "SLOE_GIN": ("squat", "clear", "#b01a3a", "#f5ead6", "#6a0a24", "cork", "berry", "SLOE GIN"),
    "SOUR_APPLE_SCHNAPPS": ("juice", "clear", "#8fe04a", "#f5f3ec", "#3a8a2a", "screw", "apple", "SOUR APPLE"),
    "TRIPLE_SEC": ("decanter", "clear", "#f4f3ea", "#e07a1e", "#f5f3ec", "screw", "orange", "TRIPLE SEC"),
    "VANILLA_HERBAL_LIQUEUR": ("milk", "clear", "#f2d43a", "#1a1512", "#f2d43a", "screw", "flower", "VANILLA HERB"),
    # wine
    "RED_WINE": ("bordeaux", "green", "#5a0a1a", "#f5ead6", "#5a0a1a", "foil", "grape", "RED WINE"),
    "WHITE_WINE": ("burgundy", "clear", "#ead98a", "#f5f3ec", "#6a5a2a", "foil", "grape", "WHITE WINE"),
    "CHAMPAGNE": ("champagne", "emerald", "#efe29a", "#1a1512", "#c9973f", "foil", "star", "CHAMPAGNE"),
    "MISC_WINE": ("champagne", "clear", "#f1e6a8", "#2b6b70", "#f5ead6", "foil", "sun", "PROSECCO"),
    "SWEET_VERMOUTH": ("slim", "clear", "#6a1420", "#f5ead6", "#6a1420", "screw", "herb", "ROSSO"),
    "DRY_VERMOUTH": ("slim", "green", "#eef0e0", "#f5f3ec", "#1d5a48", "screw", "herb", "DRY"),
    "BLANC_APERITIF_WINE": ("round", "clear", "#f2e6a8", "#c9973f", "#1a1512", "cork", "flower", "BLANC"),
    "PORT": ("stubby", "black", "#4a0a1a", "#e9d8b0", "#4a0a1a", "wax", "grape", "RUBY PORT"),
    "DRY_SHERRY": ("classic", "brown", "#d8b060", "#f5ead6", "#7a3a14", "cork", "sun", "FINO"),
    "LAGER": ("longneck", "amber", "#e8b83a", "#f5f3ec", "#1f3a7a", "crown", "wheat", "LAGER"),
    "STOUT": ("stubby", "brown", "#1a0e08", "#1a1512", "#f5ead6", "crown", "wheat", "STOUT"),
    # juices
    "ORANGE_JUICE": ("juice", "clear", "#f59a1e", "#f5f3ec", "#e07a1e", "lid", "orange", "ORANGE"),
    "PINEAPPLE_JUICE": ("carafe", "clear", "#f2d43a", "#f5f3ec", "#a88a14", "lid", "pineapple", "PINEAPPLE"),
    "CRANBERRY_JUICE": ("juice", "clear", "#b0102a", "#2a1a10", "#f5ead6", "lid", "cranberry", "CRANBERRY"),
    "GRAPEFRUIT_JUICE": ("milk", "clear", "#f4a08a", "#f5f3ec", "#c8401e", "lid", "grapefruit", "GRAPEFRUIT"),
    "LEMON_JUICE": ("syrup", "clear", "#f4ef9a", "#f1d24a", "#3a5a2a", "flip", "lemon", "LEMON"),
    "LIME_JUICE": ("syrup", "clear", "#d6ec8a", "#5fa83a", "#f5f3ec", "flip", "lime", "LIME"),
    "TOMATO_JUICE": ("carafe", "clear", "#c8281e", "#2f6a3c", "#f5f3ec", "lid", "tomato", "TOMATO"),
    "APPLE_JUICE": ("milk", "clear", "#e8b43a", "#5fa83a", "#f5f3ec", "lid", "apple", "APPLE"),
    "PASSION_FRUIT_JUICE": ("round", "clear", "#f2b21e", "#5a2a5a", "#f2d43a", "lid", "passion", "PASSION FRUIT"),
    "PEACH_PUREE": ("apothecary", "clear", "#f4a25a", "#f5f3ec", "#c8602a", "lid", "peach", "PEACH PUREE"),
    "MANGO_JUICE": ("hex", "clear", "#f7a81e", "#2f6a3c", "#f2d43a", "lid", "mango", "MANGO"),
    # dairy
    "CREAM": ("pitcher", "white", "#fbf8f0", "#f5f3ec", "#2b4f8f", "lid", "drop", "CREAM"),
    "MILK": ("milk", "clear", "#fbfaf4", "#2b4f8f", "#f5f3ec", "lid", "drop", "MILK"),
    "COCONUT_CREAM": ("stubby", "white", "#fbf8f0", "#5a3a24", "#f5ead6", "lid", "coconut", "COCONUT CREAM"),
    # mixers
    "SIMPLE_SYRUP": ("syrup", "clear", "#f6f6ee", "#f5f3ec", "#2b6b70", "pourer", "drop", "SIMPLE"),
    "GRENADINE": ("slim", "clear", "#c8102a", "#f5ead6", "#c8102a", "pourer", "pomegranate", "GRENADINE"),
    "SWEET_AND_SOUR": ("juice", "clear", "#eee27a", "#2b6b70", "#f2e03a", "lid", "lemon", "SWEET & SOUR"),
    "LIME_CORDIAL": ("hex", "clear", "#b6e06a", "#1d5a48", "#d6ec8a", "screw", "lime", "LIME CORDIAL"),
    "ORGEAT": ("apothecary", "frost", "#f6f0e0", "#8a6a3a", "#f5f3ec", "cork", "almond", "ORGEAT"),
    "HONEY_SYRUP": ("round", "clear", "#e8a22a", "#1a1512", "#f0cf7e", "flip", "bee", "HONEY"),
    "AGAVE_SYRUP": ("tapered", "clear", "#e8c27a", "#f5f3ec", "#2a6b70", "flip", "agave", "AGAVE"),
    "GINGER_SYRUP": ("square", "clear", "#e2c27a", "#c8822a", "#1a1512", "pourer", "ginger", "GINGER"),
    "RASPBERRY_SYRUP": ("bordeaux", "clear", "#c81e4a", "#f5f3ec", "#c81e4a", "pourer", "berry", "RASPBERRY"),
    "AROMATIC_BITTERS": ("apothecary", "brown", "#5a1a0a", "#f5f3ec", "#8a1c1c", "dasher", "star", "AROMATIC BITTERS"),
    "ORANGE_BITTERS": ("sauce", "clear", "#e07a1e", "#f2a43a", "#1a1512", "dasher", "orange", "ORANGE BITTERS"),
    "CREOLE_BITTERS": ("sauce", "red", "#8a1020", "#f0e6c8", "#8a1020", "dasher", "flower", "CREOLE BITTERS"),
    "HOT_SAUCE": ("sauce", "clear", "#d8281e", "#1a1512", "#f2d43a", "screw", "chili", "HOT SAUCE"),
    "WORCESTERSHIRE": ("sauce", "brown", "#2a1008", "#f2e2c0", "#8a1c1c", "screw", "leaf", "WORCESTER"),
    "GINGER_BEER": ("longneck", "brown", "#c8a25a", "#f2d43a", "#1a1512", "crown", "ginger", "GINGER BEER"),
    "HOT_COFFEE": ("carafe", "clear", "#2a140a", "#1a1512", "#f5ead6", "lid", "bean", "COFFEE"),
    "ESPRESSO": ("pitcher", "steel", "#2a140a", "#1a1512", "#c9973f", "lid", "bean", "ESPRESSO"),
}

# Sodas stand in the soda gun, not on a shelf; they still get a bottle each.
BOTTLES.update({
    "LEMON_LIME_SODA": ("longneck", "green", "#eef6d8", "#f5f3ec", "#3a8a2a", "screw", "lime", "LEMON-LIME"),
    "COKE": ("classic", "clear", "#3a1a0a", "#c81e24", "#f5f3ec", "screw", "star", "COLA"),
    "SODA_WATER": ("needle", "clear", "#eef6f8", "#2b4f8f", "#f5f3ec", "screw", "drop", "SODA"),
    "COLLINS_MIX": ("juice", "clear", "#f2f2d4", "#f2d43a", "#1a1512", "screw", "lemon", "COLLINS MIX"),
    "TONIC": ("slim", "clear", "#eef4f4", "#f5f3ec", "#2a6b70", "screw", "leaf", "TONIC"),
    "GINGER_ALE": ("stubby", "green", "#e8c88a", "#f5f3ec", "#2f6a3c", "screw", "ginger", "GINGER ALE"),
    "DIET_COKE": ("classic", "clear", "#3a1a0a", "#d8dcdc", "#c81e24", "screw", "star", "DIET COLA"),
    "WATER": ("milk", "blue", "#e8f4f8", "#f5f3ec", "#2b4f8f", "screw", "drop", "WATER"),
})


def _outline(cx, prof, dx=0.0, y0=None, y1=None):
    pts = [(y, max(1.0, w - dx)) for y, w in prof]
    if y0 is not None:
        from vessel import lerp_profile
        pts = [(y0, max(1.0, lerp_profile(prof, y0) - dx))] + [(y, w) for y, w in pts if y0 < y < (y1 if y1 else 1e9)]
        if y1 is not None:
            pts.append((y1, max(1.0, lerp_profile(prof, y1) - dx)))
    right = [(cx + w, y) for y, w in pts]
    left = [(cx - w, y) for y, w in reversed(pts)]
    return smooth(right, tension=0.9) + " L" + smooth(left, tension=0.9)[1:] + " Z"


def _fit_text(text, width, max_size):
    lines = [text]
    if len(text) > 9 and " " in text:
        words = text.split()
        best = None
        for i in range(1, len(words)):
            a, b = " ".join(words[:i]), " ".join(words[i:])
            m = max(len(a), len(b))
            if best is None or m < best[0]:
                best = (m, [a, b])
        lines = best[1]
    longest = max(len(s) for s in lines)
    size = min(max_size, width / (0.42 * max(longest, 1)))
    return lines, size


def _text_top(ly0, ly1, size, count):
    """Where the first line of a label's text starts, below its emblem."""
    em_h = min(ly1 - ly0 - 12 - size * count * 1.0, 40)
    return ly0 + 8 + (em_h if em_h > 16 else 0)


def _fit_oval(lines, size, ly0, ly1, rx):
    """The largest size, up to `size`, at which every line stays inside the
    oval's inner ring at the height where it stands, caps and baseline alike."""
    cy, ry = (ly0 + ly1) / 2, (ly1 - ly0) / 2 - 5

    def chord(y):
        t = (y - cy) / ry
        return 0 if abs(t) >= 1 else rx * math.sqrt(1 - t * t)

    while size > 8:
        ty = _text_top(ly0, ly1, size, len(lines))
        fits = True
        for i, line in enumerate(lines):
            base = ty + size * 0.9 + i * size * 0.98
            half = 0.42 * len(line) * size / 2 + 4
            fits = fits and half <= min(chord(base - size * 0.72), chord(base + 2))
        if fits:
            return size
        size *= 0.95
    return size


def closure(kind, cx, top_w, y_lip, colour):
    """The cap, cork or pourer at the top of the neck (y_lip is the lip)."""
    metal = "url(#x_metal)"
    w = top_w
    if kind == "pourer":
        return g(rect(cx - w - 1, y_lip + 2, 2 * w + 2, 16, rx=3, fill="#2a2a2a"),
                 path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(cx - 4), n(y_lip + 3), n(cx + 3), n(y_lip - 30),
                                                        n(cx + 9), n(y_lip - 33), n(cx + 4), n(y_lip + 3)),
                      fill=metal, stroke="#5d676a", stroke_width=0.8),
                 rect(cx - 3, y_lip - 10, 3, 9, fill="#ffffff", fill_opacity=0.5))
    if kind == "cork":
        return g(rect(cx - w + 2, y_lip - 4, 2 * w - 4, 12, fill="#c89a62"),
                 rect(cx - w - 5, y_lip - 22, 2 * w + 10, 20, rx=5, fill=colour),
                 rect(cx - w - 5, y_lip - 22, 2 * w + 10, 6, rx=3, fill="#ffffff", fill_opacity=0.25))
    if kind == "wax":
        drips = "M%s,%s " % (n(cx - w - 3), n(y_lip - 16)) + \
            "L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % (
                n(cx - w - 3), n(y_lip + 24), n(cx - w + 3), n(y_lip + 36), n(cx - w + 6), n(y_lip + 22),
                n(cx - 2), n(y_lip + 30), n(cx + 2), n(y_lip + 20), n(cx + w - 2), n(y_lip + 42),
                n(cx + w), n(y_lip + 26), n(cx + w + 4), n(y_lip + 30), n(cx + w + 3), n(y_lip + 18),
                n(cx + w + 3), n(y_lip - 16))
        return g(path(drips, fill="url(#x_wax)"),
                 rect(cx - w - 3, y_lip - 16, 8, 30, fill="#ffffff", fill_opacity=0.25))
    if kind == "foil":
        return g(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(cx - w - 2), n(y_lip - 4), n(cx + w + 2), n(y_lip - 4),
                                                        n(cx + w + 5), n(y_lip + 70), n(cx - w - 5), n(y_lip + 70)),
                      fill="url(#x_foil)"),
                 rect(cx - w - 4, y_lip + 54, 2 * w + 8, 5, fill=PALETTE["brass_light"], fill_opacity=0.8))
    if kind == "dasher":
        return g(rect(cx - w - 2, y_lip - 2, 2 * w + 4, 12, rx=2, fill=metal),
                 path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(cx - w + 2), n(y_lip - 2), n(cx - 3), n(y_lip - 14),
                                                        n(cx + 3), n(y_lip - 14), n(cx + w - 2), n(y_lip - 2)),
                      fill=metal, stroke="#5d676a", stroke_width=0.6))
    if kind == "flip":
        return g(rect(cx - w - 4, y_lip - 4, 2 * w + 8, 16, rx=4, fill=colour),
                 path("M%s,%s h%s l-3,-10 h%s Z" % (n(cx - 6), n(y_lip - 4), 12, -6), fill=darken(colour, 0.2)))
    if kind == "crown":
        teeth = "".join(rect(cx - w - 3 + i * ((2 * w + 6) / 7), y_lip + 4, 2, 5, fill=darken(colour, 0.3))
                        for i in range(8))
        return g(rect(cx - w - 3, y_lip - 3, 2 * w + 6, 10, rx=2, fill=colour), teeth,
                 rect(cx - w - 1, y_lip - 2, 2 * w + 2, 3, fill="#ffffff", fill_opacity=0.4))
    if kind == "lid":
        return g(rect(cx - w - 4, y_lip - 6, 2 * w + 8, 20, rx=4, fill=colour),
                 *[rect(cx - w - 2 + i * 5, y_lip - 4, 2, 16, fill=darken(colour, 0.25))
                   for i in range(int((2 * w + 4) / 5))],
                 rect(cx - w - 4, y_lip - 6, 2 * w + 8, 5, rx=2, fill="#ffffff", fill_opacity=0.3))
    # screw cap
    ribs = "".join(rect(cx - w - 1 + i * 4, y_lip - 14, 1.6, 24, fill="#000000", fill_opacity=0.18)
                   for i in range(int((2 * w + 2) / 4)))
    return g(rect(cx - w - 2, y_lip - 16, 2 * w + 4, 28, rx=3, fill=colour), ribs,
             rect(cx - w - 2, y_lip - 16, 2 * w + 4, 5, rx=2, fill="#ffffff", fill_opacity=0.3),
             rect(cx - w - 2, y_lip - 16, 7, 28, fill="#ffffff", fill_opacity=0.2))


def label_text(key, row):
    """The words on a bottle's label in English."""
    return row[7] if len(row) > 7 else key.replace("_", " ")


def bottle(key, row, text=None):
    """A bottle's picture; `text` puts other words (another language's) on its label."""
    shape, glass, liquid, label, ink, cap, emblem = row[:7]
    text = text or label_text(key, row)
    s = SHAPES[shape]
    cap_space = 36
    prof = [(y + cap_space, w) for y, w in s["p"]]
    H = max(300, prof[-1][0] + 14)
    cx = W / 2 - (10 if s.get("handle") else 0)
    gcol = GLASS[glass]
    opaque = glass in OPAQUE_GLASS
    neck_w = prof[0][1]
    y_lip = prof[0][0]
    defs = "".join([
        lin("x_glass", 0, 0, 1, 0, (0, lighten(gcol, 0.35), 0.6 if not opaque else 1),
            (0.3, gcol, 0.22 if not opaque else 1), (0.8, darken(gcol, 0.2), 0.3 if not opaque else 1),
            (1, darken(gcol, 0.55), 0.75 if not opaque else 1)),
        lin("x_liq", 0, 0, 1, 0, (0, lighten(liquid, 0.25)), (0.45, liquid), (1, darken(liquid, 0.45))),
        lin("x_liqtop", 0, 0, 0, 1, (0, lighten(liquid, 0.4)), (1, liquid)),
        lin("x_label", 0, 0, 1, 0, (0, lighten(label, 0.18)), (0.5, label), (1, darken(label, 0.35))),
        lin("x_metal", 0, 0, 1, 0, (0, "#f4f6f6"), (0.4, "#a9b3b6"), (1, "#4e585b")),
        lin("x_wax", 0, 0, 1, 0, (0, lighten(ink, 0.25)), (0.5, ink), (1, darken(ink, 0.4))),
        lin("x_foil", 0, 0, 1, 0, (0, lighten(ink, 0.35)), (0.45, ink), (1, darken(ink, 0.5))),
        lin("x_streak", 0, 0, 1, 0, (0, "#ffffff", 0), (0.5, "#ffffff", 0.8), (1, "#ffffff", 0)),
        rad("x_shadow", 0.5, 0.5, 0.5, (0, "#000000", 0.45), (1, "#000000", 0)),
    ])
    body = []
    bottom = prof[-1][0]
    maxw = max(w for _, w in prof)
    body.append(ellipse(cx, bottom + 2, maxw * 1.05, 8, fill="url(#x_shadow)"))
    # liquid seen through the glass, up to the shoulder
    shoulder = next(y for y, w in prof if w >= maxw * 0.8)
    fill_top = shoulder - (18 if shape not in ("carafe", "pitcher") else -10)
    if not opaque:
        # a clear spirit lets the bar show through; a coloured one glows
        lum = sum(int(liquid[i:i + 2], 16) for i in (1, 3, 5)) / 765
        alpha = 0.28 if lum > 0.9 else 0.95
        body.append(path(_outline(cx, prof, 4, fill_top, bottom - 6), fill="url(#x_liq)", fill_opacity=alpha))
        body.append(ellipse(cx, fill_top + 1, _w(prof, fill_top) - 4, 3.5, fill="url(#x_liqtop)",
                            fill_opacity=min(1, alpha + 0.2)))
    body.append(path(_outline(cx, prof), fill="url(#x_glass)", stroke=darken(gcol, 0.5) if not opaque else darken(gcol, 0.3),
                     stroke_opacity=0.7, stroke_width=1.4))
    if s.get("facets"):
        for fx in (-0.55, 0.55):
            body.append(path("M%s,%s V%s" % (n(cx + fx * maxw), n(shoulder + 6), n(bottom - 4)),
                             stroke="#ffffff", stroke_opacity=0.28, stroke_width=1.2))
    if s.get("handle"):
        hy0, hy1 = prof[1][0] + 18, prof[-1][0] - 70
        hx = cx + _w(prof, hy0)
        body.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (n(hx - 2), n(hy0), n(hx + 50), n(hy0 - 4),
                                                     n(hx + 44), n(hy1), n(cx + _w(prof, hy1) - 2), n(hy1)),
                         fill="none", stroke="#1a1512" if glass != "white" else "#d8d2c4",
                         stroke_width=11, stroke_linecap="round"))
    if s.get("spout"):
        body.append(path("M%s,%s q-18,-4 -22,-14 q12,2 22,2 Z" % (n(cx - neck_w + 2), n(y_lip + 8)),
                         fill="url(#x_glass)", stroke=darken(gcol, 0.4), stroke_width=1))
    # base lens and highlights, light from the upper left
    body.append(path("M%s,%s Q%s,%s %s,%s" % (n(cx - _w(prof, bottom - 8) + 4), n(bottom - 8), n(cx),
                                              n(bottom - 2), n(cx + _w(prof, bottom - 8) - 4), n(bottom - 8)),
                     fill="none", stroke="#ffffff", stroke_opacity=0.35, stroke_width=2))
    streak_pts = [(cx - _w(prof, y) + 9, y) for y in _range(y_lip + 14, bottom - 16, 10)]
    sw = max(4, maxw * 0.12)
    body.append(path(smooth(streak_pts) + " L" + smooth([(x + sw, y) for x, y in reversed(streak_pts)])[1:] + " Z",
                     fill="url(#x_streak)", fill_opacity=0.7 if not opaque else 0.45))
    body.append(path(smooth([(cx + _w(prof, y) - 8, y) for y in _range(shoulder + 10, bottom - 20, 12)]),
                     fill="none", stroke="#ffffff", stroke_opacity=0.22, stroke_width=2.5, stroke_linecap="round"))
    # label
    lab = s.get("label") or (prof[-1][0] - 150 - cap_space, prof[-1][0] - 40 - cap_space)
    if lab:
        ly0, ly1 = lab[0] + cap_space, lab[1] + cap_space
        lw = min(_w(prof, ly0), _w(prof, ly1)) - 8
        edge = PALETTE["brass"] if label not in ("#c9973f",) else darken(label, 0.4)
        if shape in OVAL_LABELS:
            lbl = ellipse(cx, (ly0 + ly1) / 2, lw, (ly1 - ly0) / 2, fill="url(#x_label)", stroke=edge,
                          stroke_width=1.8)
            inner = ellipse(cx, (ly0 + ly1) / 2, lw - 5, (ly1 - ly0) / 2 - 5, fill="none", stroke=ink,
                            stroke_opacity=0.55, stroke_width=0.8)
            lw *= 0.86
        else:
            lbl = rect(cx - lw, ly0, 2 * lw, ly1 - ly0, rx=4, fill="url(#x_label)", stroke=edge,
                       stroke_width=1.5)
            inner = rect(cx - lw + 5, ly0 + 5, 2 * lw - 10, ly1 - ly0 - 10, rx=2, fill="none",
                         stroke=ink, stroke_opacity=0.55, stroke_width=0.8)
        lines, size = _fit_text(text, 2 * lw - 14, 40)
        if shape in OVAL_LABELS:
            size = _fit_oval(lines, size, ly0, ly1, lw / 0.86 - 5)
        em_h = min(ly1 - ly0 - 12 - size * len(lines) * 1.0, 40)
        parts = [lbl, inner]
        ty = ly0 + 8
        if em_h > 16:
            parts.append(emblems.draw(emblem, cx, ly0 + 6 + em_h / 2, em_h * 0.9, ink))
            ty = ly0 + 8 + em_h
        for i, line in enumerate(lines):
            parts.append(el("text", line.replace("&", "&amp;"), x=cx, y=ty + size * 0.9 + i * size * 0.98,
                            font_family="Bebas Neue", font_size=size, fill=ink, text_anchor="middle",
                            letter_spacing=0.5))
        body.append(g(*parts))
    if shape in NECK_LABELS and cap != "foil":
        ny = y_lip + (shoulder - y_lip) * 0.45
        nw = _w(prof, ny) + 1
        body.append(rect(cx - nw, ny, 2 * nw, 16, fill="url(#x_label)", stroke=PALETTE["brass"], stroke_width=1))
        body.append(rect(cx - nw, ny + 6, 2 * nw, 4, fill=ink, fill_opacity=0.7))
    body.append(closure(cap, cx, neck_w, y_lip, cap_colour(row)))
    return document(W, H, "".join(body), defs=defs)


def cap_colour(row):
    ink = row[4]
    label = row[3]
    return ink if ink.lower() not in ("#f5ead6", "#f5f3ec", "#e6e6e6") else darken(label, 0.35)


def _w(prof, y):
    from vessel import lerp_profile
    return lerp_profile(prof, y)


def _range(a, b, step):
    out = []
    y = a
    while y < b:
        out.append(y)
        y += step
    out.append(b)
    return out


# colours of the colour mixer's palette names, for bottles without a row
_LIQUID_OF = {"NONE": "#f3f6f4", "ORANGE": "#d8782a", "BROWN": "#4a2210", "LIGHT_BROWN": "#c89a4a",
              "RED": "#c81e24", "BORDO": "#6a0a1a", "YELLOW": "#f2d43a", "GREEN": "#4aae3a",
              "BLUE": "#2a8fd8", "WHITE": "#faf8f0", "PINK": "#f2a0b0"}


def derived_row(key, colour):
    """A stand-in look for an ingredient that has no row yet, always the
    same for the same ingredient; the checks still ask for a real row."""
    import zlib
    h = zlib.crc32(key.encode())
    shapes = sorted(s for s in SHAPES if s not in ("carafe", "pitcher", "sauce", "apothecary"))
    labels = ["#f5ead6", "#1a1512", "#2b6b70", "#7a1f24", "#1f3a7a", "#c9973f", "#2f6a3c"]
    label = labels[(h >> 8) % len(labels)]
    ink = "#1a1512" if label in ("#f5ead6", "#c9973f") else "#f5ead6"
    return (shapes[h % len(shapes)], "clear", _LIQUID_OF.get(colour, "#c89a4a"), label, ink,
            ("screw", "cork", "pourer")[(h >> 4) % 3], "star", key.replace("_", " "))
