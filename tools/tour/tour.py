#!/usr/bin/env python3
"""A tour of every screen and bar state, as contact sheets to judge by eye.

    tools/tour/tour.py [--build build] [--out docs] [--sizes 480x800,...] [--languages en,es]

Each state is a short driver script played from a fresh start; its last
picture is one tile. The tiles of one screen size and language are laid
out in rows of ten on `OUT/tour-SIZE-LANG.png`, in the order below. The
pictures themselves are kept in `OUT/tour-SIZE-LANG/` only with --keep.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

COLUMNS = 10
TILE_W = 229  # a tile's width on the sheet; its height follows the screen's shape
GAP = 1


def T(en, es):
    """A text target in the tour's language."""
    return lambda lang: en if lang == "en" else es


GUEST_MENU = ["tutorials off", "guest", "wait 1500"]
PRACTICE = GUEST_MENU + ['order "Margarita"']


def tap_text(text):
    return lambda lang: 'tap "%s"' % text(lang)


# name -> lines (a line is text or a function of the language)
STATES = [
    ("splash", ["wait 600"]),
    ("sign-in overlay", ["tutorials on", "wait 8200"]),
    ("log-in form", ["tutorials on", "wait 8200", tap_text(T("SIGN IN", "INICIAR SESIÓN")), "wait 1200"]),
    ("sign-up form", ["tutorials on", "wait 8200", tap_text(T("SIGN UP", "REGISTRARSE")), "wait 1200"]),
    ("tutorial first page", ["tutorials on", "wait 8200", tap_text(T("PLAY AS GUEST", "JUGAR COMO INVITADO")),
                             "wait 1500"]),
    ("tutorial second page", ["tutorials on", "wait 8200", tap_text(T("PLAY AS GUEST", "JUGAR COMO INVITADO")),
                              "wait 1500", tap_text(T("NEXT", "SIGUIENTE")), "wait 1200"]),
    ("tutorial third page", ["tutorials on", "wait 8200", tap_text(T("PLAY AS GUEST", "JUGAR COMO INVITADO")),
                             "wait 1500"] + [tap_text(T("NEXT", "SIGUIENTE")), "wait 1200"] * 2),
    ("tutorial last page", ["tutorials on", "wait 8200", tap_text(T("PLAY AS GUEST", "JUGAR COMO INVITADO")),
                            "wait 1500"] + [tap_text(T("NEXT", "SIGUIENTE")), "wait 1200"] * 14),
    ("main menu", GUEST_MENU[:2] + ["wait 300"]),
    ("play page", GUEST_MENU + [tap_text(T("Play", "Jugar")), "wait 3000"]),
    ("settings", GUEST_MENU + [tap_text(T("SETUP", "AJUSTES")), "wait 3000"]),
    ("about", GUEST_MENU + [tap_text(T("ABOUT", "ACERCA DE")), "wait 3000"]),
    ("no mail program", GUEST_MENU + [tap_text(T("ABOUT", "ACERCA DE")), "wait 3000", 'tap "support@korvel.bar"',
                                      "wait 1000"]),
    ("guest refused", GUEST_MENU + [tap_text(T("MY RECIPES", "MIS RECETAS")), "wait 800"]),
    ("leaderboards", GUEST_MENU + ['route "#_SHOW_RANKING"', "wait 2500"]),
    ("profile", GUEST_MENU + ['route "#_SHOW_PROFILE"', "wait 2500"]),
    ("speed-rack setup", GUEST_MENU + ['route "#_SHOW_SETUP_SPEED_RACK"', "wait 2500"]),
    ("head to head", GUEST_MENU + ['route "#_SHOW_HEAD2HEAD_MODE"', "wait 1500"]),
    ("bonus round welcome", GUEST_MENU + ['route "#_SHOW_BONUS_ROUND"', "wait 2500"]),
    ("bonus round pour", GUEST_MENU + ['route "#_SHOW_BONUS_ROUND"', "wait 5000", tap_text(T("OK", "VALE")), "wait 1500",
                                       "press @_bottle_ui", "wait 1200"]),
    ("bonus round summary", GUEST_MENU + ['route "#_SHOW_BONUS_ROUND"', "wait 5000", tap_text(T("OK", "VALE")), "wait 1500",
                                          "press @_bottle_ui", "wait 1200", "release", "wait 62000"]),
    ("career start", GUEST_MENU + ['route "#_SHOW_CAREER_MODE"', "wait 3000"]),
    ("bar, glasses menu", PRACTICE + ["tap @_base_recipient_flecha", "wait 1500"]),
    ("bar, tall glass", GUEST_MENU + ['order "Tom Collins"', "make", "wait 800", "tap @_area_recipients_ui",
                                      "wait 1500"]),
    ("bar, shaker tin", PRACTICE + ["tap @mc_ui_icon_shaker_tin", "wait 1500"]),
    ("bar, hint tab", PRACTICE + ["tap @_next_ingredient_tab", "wait 1500", 'tap "OK"', "wait 800"]),
    ("bar, first hint", PRACTICE + ["tap @_next_ingredient_tab", "wait 1500"]),
    ("bar, categories", PRACTICE + ["tap @mc_ui_icon_liquor", "wait 1500"]),
    ("bar, liquor shelf", PRACTICE + ["tap @mc_ui_icon_liquor", "wait 1500", 'tap "LIQUORS"', "wait 2000"]),
    ("bar, speed rack", PRACTICE + [tap_text(T("SPEED RACK", "SPEED RACK")), "wait 1500"]),
    ("bar, pouring", PRACTICE + ["tap @_base_recipient_flecha", "wait 1500",
                                 tap_text(T("COCKTAIL", "COPA DE CÓCTEL")), "wait 1000",
                                 tap_text(T("SPEED RACK", "SPEED RACK")), "wait 1200",
                                 'tap "TEQUILA BLANCO"', "wait 1500", "press @#_BOTTLE", "wait 1200"]),
    ("bar, finished drink", PRACTICE + ["make", "wait 800"]),
    ("bar, close-up", PRACTICE + ["make", "wait 800", "tap @_area_recipients_ui", "wait 1500"]),
    ("bar, tip", PRACTICE + ["make", "serve", "wait 300"]),
    ("bar, next order", PRACTICE + ["make", "serve", "wait 100"]),
    ("last drink report", PRACTICE + ["make", "serve", "wait 4000",
                                      tap_text(T("REPORTS", "INFORMES")), "wait 2500"]),
    ("recipe book", PRACTICE + [tap_text(T("RECIPES", "RECETAS")), "wait 2500"]),
    ("recipe book list", PRACTICE + [tap_text(T("RECIPES", "RECETAS")), "wait 2500", "tap @mc_close_btn",
                                     "wait 1500"]),
    ("top drawer", PRACTICE + ["tap @mc_base_slice_bars", "wait 1500"]),
    ("in-game help", PRACTICE + ["tap @mc_base_slice_bars", "wait 1500",
                                 tap_text(T("HELP", "AYUDA")), "wait 1500"]),
    ("recipe editor", GUEST_MENU + ['route "#_SHOW_RECIPE_MANAGER"', "wait 2500"]),
    ("amount picker", GUEST_MENU + ['route "#_SHOW_RECIPE_MANAGER"', "wait 2500",
                                    tap_text(T("COCKTAIL", "COPA DE CÓCTEL")), "wait 1000",
                                    tap_text(T("SPEED RACK", "SPEED RACK")), "wait 1200",
                                    tap_text(T("LIME JUICE", "ZUMO DE LIMA")), "wait 1500"]),
]


def script(lines, lang, out):
    text = ["language %d" % (1 if lang == "en" else 2)]
    text += [line(lang) if callable(line) else line for line in lines]
    text.append("shot %s" % out)
    return "\n".join(text) + "\n"


def play(build, size, lang, name, out):
    states = dict(STATES)
    run = subprocess.run([os.path.join(build, "korvel-play"), "--size", size], input=script(states[name], lang, out),
                         capture_output=True, text=True, timeout=300)
    failed = [line for line in run.stdout.splitlines() if '"ok":false' in line]
    return failed


def sheet(tiles, size, out):
    """Lays the tiles out with rsvg-convert, which the art build already uses."""
    w, h = (int(v) for v in size.split("x"))
    tile_h = round(TILE_W * h / w)
    rows = (len(tiles) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * (TILE_W + GAP) - GAP, rows * (tile_h + GAP) - GAP
    folder = os.path.dirname(os.path.abspath(tiles[0]))
    images = "".join(
        '<image x="%d" y="%d" width="%d" height="%d" href="%s"/>'
        % ((i % COLUMNS) * (TILE_W + GAP), (i // COLUMNS) * (tile_h + GAP), TILE_W, tile_h, os.path.basename(t))
        for i, t in enumerate(tiles))
    svg = os.path.join(folder, "sheet.svg")
    with open(svg, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
                '<rect width="100%%" height="100%%" fill="#000"/>%s</svg>' % (width, height, images))
    subprocess.run(["rsvg-convert", "-o", out, svg], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--out", default="docs")
    ap.add_argument("--sizes", default="480x800,720x1280,1080x1920")
    ap.add_argument("--languages", default="en,es")
    ap.add_argument("--only", default="", help="names of states, comma-separated")
    ap.add_argument("--keep", action="store_true")
    args = ap.parse_args()
    wanted = [s for s in args.only.split(",") if s]
    bad = 0
    for size in args.sizes.split(","):
        for lang in args.languages.split(","):
            tag = "tour-%s-%s" % (size, lang)
            folder = os.path.join(args.out, tag) if args.keep else tempfile.mkdtemp()
            os.makedirs(folder, exist_ok=True)
            tiles = []
            for i, (name, _) in enumerate(STATES):
                if wanted and name not in wanted:
                    continue
                out = os.path.abspath(os.path.join(folder, "%02d-%s.png" % (i, name.replace(" ", "-").replace(",", ""))))
                for line in play(args.build, size, lang, name, out):
                    print("%s %s: %s" % (tag, name, line), file=sys.stderr)
                    bad += 1
                if os.path.exists(out):
                    tiles.append(out)
            if tiles and not wanted:
                sheet(tiles, size, os.path.join(args.out, tag + ".png"))
            if not args.keep:
                shutil.rmtree(folder)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
