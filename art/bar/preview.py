"""Drinks as the game shows them, for the contact sheets.

The game tints the liquid, scales it by the level and masks it with the
bowl's inside; these functions do the same in plain SVG so that every vessel
can be judged empty, half full and full, with ice and a garnish.
"""

import re

from svgkit import n, translate


def _strip_root(svg):
    body = re.sub(r"^<svg[^>]*>", "", svg.strip())
    return re.sub(r"</svg>$", "", body)


def drink(v, clip_svg, level, colour, density=0.85, ice_svg=None, garnish=(),
          solids=(), tag="d", rim=False):
    """The clip's SVG with the liquid at `level` (0..1) in `colour`;
    `garnish`/`solids` are (svg, w, h, how) with how in inside/rim/float."""
    body = _strip_root(clip_svg)
    f = max(0.0, min(1.0, int(level * 100) / 100.0))
    yb = v.y_b
    body = body.replace('id="x_', 'id="x_%s' % tag).replace("url(#x_", "url(#x_%s" % tag)
    body = re.sub(r'<g id="mc_liquid_mask">(.*?)</g>',
                  lambda m: '<mask id="x_%smask"><g>%s</g></mask>' % (
                      tag, m.group(1).replace('fill="#d7ecec"', 'fill="#ffffff"')), body, flags=re.S)
    body = re.sub(r'(<g id="mc_liquid_content") transform="[^"]*">(.*?)</g>',
                  lambda m: '<g mask="url(#x_%smask)"><g transform="%s scale(1,%s)">%s</g>'
                  % (tag, translate(0, yb), n(f), m.group(2)), body)
    wave_y = yb - v.liquid_h * f if f > 0 else yb + 10
    body = re.sub(r'(<g id="mc_liquid_content_wave") transform="translate\(([^,]*),[^)]*\)">(.*?)</g>',
                  lambda m: '<g transform="translate(%s,%s)">%s</g></g>'
                  % (m.group(2), n(wave_y), m.group(3)), body)
    body = re.sub(r'fill="#e9e2cf"', 'fill="%s" fill-opacity="%s"' % (colour, n(density)), body)
    if not rim:
        body = re.sub(r'<g id="_sugar_salt">.*?</g></g>', "</g>", body) if False else \
            re.sub(r'(<g id="_sugar_salt")', r'\1 display="none"', body)
    extra_s, extra_g = [], []
    bx, by = v.mark_b
    rx, ry = v.mark_r
    if ice_svg:
        iw, ih, isvg = ice_svg
        body_w = 2 * v.cx
        extra_s.append('<g transform="%s">%s</g>' % (translate((body_w - iw) / 2, 0), isvg))
    for svg, w, h, how in list(solids) + list(garnish):
        if how == "inside":
            x, y = bx - w / 2, by - h
        elif how == "float":
            e = v.envelope()[0][1]
            x, y = v.cx - w / 2, wave_y - h + 8
        else:
            x, y = rx - w / 2, ry - h / 2
        # marks are in the clip's coordinates: map them into the layer
        in_solids = (svg, w, h, how) not in garnish
        (extra_s if in_solids else extra_g).append(
            '<g transform="%s">%s</g>' % (translate(x, y - (v.ice_y if in_solids else 0)), svg))
    body = re.sub(r'(<g id="mc_solids"[^>]*>)', lambda m: m.group(1) + "".join(extra_s), body, count=1)
    body = body.replace('<g id="mc_garnish">', '<g id="mc_garnish">' + "".join(extra_g), 1)
    return body


def nested(svg):
    """An SVG document's content and size, for tiling on a sheet."""
    m = re.match(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*viewBox="([^"]*)"', svg)
    w, h = float(m.group(1)), float(m.group(2))
    return w, h, m.group(3), _strip_root(svg)
