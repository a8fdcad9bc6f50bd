#!/usr/bin/env python3
"""Contact sheets of the interface art, for looking at it as a whole.

    python3 art/ui/sheets.py --assets build/_assets --out docs/art

Not part of the build: it renders every clip on its own (so definitions never clash),
tiles them with their names, and tiles the baked backgrounds.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit  # noqa: E402


def frames_apart(name, svg, limit):
    """One entry per frame for clips with several, showing only that frame."""
    idx = re.findall(r'<g id="frame_(\d+)"', svg)
    if len(idx) < 2:
        return [(name, svg)]
    step = max(1, len(idx) // limit)
    out = []
    for f in idx[::step][:limit]:
        only = re.sub(r'<g id="frame_(\d+)"([^>]*)>',
                      lambda m: m.group(0) if m.group(1) == f else f'<g id="frame_{m.group(1)}"{m.group(2)} display="none">',
                      svg)
        label = re.search(rf'<g id="frame_{f}" data-label="([^"]+)"', svg)
        out.append((f"{name} {label.group(1) if label else 'f' + f}", only))
    return out


def tile(items, out, cell, cols, maxscale, bg, tmp, tint=False):
    cw, ch = cell

    def render(item):
        name, svg = item
        mx, my, w, h = [float(v) for v in ET.fromstring(svg).get("viewBox").split()]
        s = min((cw - 16) / w, (ch - 30) / h, maxscale)
        pv = svgkit.for_preview(svg)
        pv = re.sub(r'width="[^"]+" height="[^"]+"', f'width="{w * s}" height="{h * s}"', pv, count=1)
        base = os.path.join(tmp, hashlib.md5((name + svg).encode()).hexdigest())
        with open(base + ".svg", "w") as f:
            f.write(pv)
        subprocess.run(["rsvg-convert", "-o", base + ".png", base + ".svg"], check=True)
        return base + ".png", w * s, h * s

    with ThreadPoolExecutor(3) as pool:
        done = list(pool.map(render, items))
    cells = []
    filt = ' filter="url(#tint)"' if tint else ""
    for i, ((name, _), (png, w, h)) in enumerate(zip(items, done)):
        x, y = (i % cols) * cw, (i // cols) * ch
        cells.append(f'<g transform="translate({x} {y})"><rect x="2" y="2" width="{cw - 4}" height="{ch - 4}" rx="6" fill="{bg}"/>'
                     f'<image x="{(cw - w) / 2}" y="8" width="{w}" height="{h}" xlink:href="{png}"{filt}/>'
                     f'<text x="6" y="{ch - 9}" font-family="Dosis" font-size="11" fill="#ffffff">{svgkit.esc(name)}</text></g>')
    rows = (len(items) + cols - 1) // cols
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{cols * cw}" height="{rows * ch}"><defs><filter id="tint"><feFlood flood-color="#d4a640"/>'
             f'<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
             f'<rect width="100%" height="100%" fill="#1c1c1c"/>{"".join(cells)}</svg>')
    path = os.path.join(tmp, os.path.basename(out) + ".svg")
    with open(path, "w") as f:
        f.write(sheet)
    subprocess.run(["rsvg-convert", "-o", out, path], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    import icons
    import widgets
    import logos
    import tutorial
    import backgrounds
    os.makedirs(a.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        ic = [(k, v) for k, v in sorted(icons.clips().items())]
        tile([x for k, v in ic for x in frames_apart(k, v, 2)], os.path.join(a.out, "ui-icons.png"),
             (170, 150), 7, 2, "#3a3a3a", tmp)
        menu = [(k, v) for k, v in ic if re.fullmatch(
            r"mc_ui_icon_(play|practice|career|head_head|recipe_manager|profile|ranking|setup|stats|liquor.*|mixer.*|"
            r"pantry|garnish|ice|soda_gun|spoon|muddler|shaker_tin|strainer|recipe_book.*|speed_rack_bar|help_bar|mute|"
            r"arrow|eye|close_slide_bar|report_last_recipe)", k)]
        tile(menu, os.path.join(a.out, "ui-icons-tinted.png"), (130, 130), 8, 1.5, "#3a3a3a", tmp, tint=True)
        wl = list(sorted(widgets.clips().items())) + list(sorted(logos.clips().items()))
        tile([x for k, v in wl for x in frames_apart(k, v, 4)], os.path.join(a.out, "ui-widgets-logos.png"),
             (260, 210), 6, 1.6, "#15474d", tmp)
        # a page's try-it mark is shown at rest, as the overlay first shows it
        pages = [(k, re.sub(r'(<g id="mc_try_it"[^>]*>.*?)<g id="frame_2"', r'\1<g display="none" id="frame_2"', v))
                 for k, v in sorted(tutorial.clips().items())]
        for lang, tag in ((1, "en"), (2, "es")):
            sel = [(k, v) for k, v in pages if k.endswith(f"_{lang}")]
            tile(sel, os.path.join(a.out, f"ui-tutorial-{tag}.png"), (410, 1000), 6, 1, "#0c2e33", tmp)
        bgs = sorted(backgrounds.pictures())
        cells = []
        for i, path in enumerate(bgs):
            png = os.path.join(tmp, f"bg{i}.png")
            shutil.copyfile(os.path.join(a.assets, os.path.splitext(path)[0] + ".png"), png)
            x, y = (i % 6) * 250, (i // 6) * 430
            cells.append(f'<image x="{x}" y="{y}" width="240" height="400" xlink:href="{png}"/>'
                         f'<text x="{x + 4}" y="{y + 418}" font-family="Dosis" font-size="13" fill="#ffffff">{path}</text>')
        sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="1500" '
                 f'height="{430 * ((len(bgs) + 5) // 6)}"><rect width="100%" height="100%" fill="#1c1c1c"/>{"".join(cells)}</svg>')
        p = os.path.join(tmp, "bg.svg")
        with open(p, "w") as f:
            f.write(sheet)
        subprocess.run(["rsvg-convert", "-o", os.path.join(a.out, "ui-backgrounds.png"), p], check=True)


if __name__ == "__main__":
    main()
