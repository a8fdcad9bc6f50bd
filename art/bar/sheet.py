"""Contact sheets: pieces of art tiled on the bar's teal with captions."""

import re
import subprocess

from svgkit import PALETTE, n, rect

_count = [0]


def _unique_ids(frag):
    _count[0] += 1
    k = "s%d" % _count[0]
    frag = re.sub(r'id="([^"]+)"', lambda m: 'id="%s_%s"' % (k, m.group(1)), frag)
    return re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s_%s)' % (k, m.group(1)), frag)


def tile_sheet(tiles, out_png, cols=6, cell=(200, 300), title="", scale=1.0, zoom=1):
    """tiles: (caption, fragment, w, h, viewbox or None)."""
    cw, ch = cell
    rows = (len(tiles) + cols - 1) // cols
    W, H = cols * cw + 20, rows * (ch + 24) + 60
    parts = [rect(0, 0, W, H, fill=PALETTE["teal_deep"]),
             '<text x="16" y="36" font-family="Bebas Neue" font-size="28" fill="%s">%s</text>'
             % (PALETTE["brass_light"], title)]
    for i, (cap, frag, w, h, vb) in enumerate(tiles):
        c, r = i % cols, i // cols
        x0, y0 = 10 + c * cw, 50 + r * (ch + 24)
        parts.append(rect(x0 + 3, y0 + 3, cw - 6, ch - 6, rx=8, fill=PALETTE["teal"],
                          fill_opacity=0.55))
        s = min(scale, (cw - 16) / w, (ch - 16) / h)
        ox = x0 + (cw - w * s) / 2
        oy = y0 + (ch - h * s) / 2
        inner = _unique_ids(frag)
        if vb:
            parts.append('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s" overflow="visible">%s</svg>'
                         % (n(ox), n(oy), n(w * s), n(h * s), vb, inner))
        else:
            parts.append('<g transform="translate(%s,%s) scale(%s)">%s</g>' % (n(ox), n(oy), n(s), inner))
        parts.append('<text x="%s" y="%s" font-family="Dosis" font-weight="600" font-size="13" '
                     'fill="%s" text-anchor="middle">%s</text>' % (n(x0 + cw / 2), n(y0 + ch + 14),
                                                                  PALETTE["cream"], cap))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>' % (W, H, W, H, "".join(parts)))
    tmp = out_png + ".svg"
    with open(tmp, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", out_png, tmp], check=True)
    return tmp
