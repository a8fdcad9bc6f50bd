"""Small helpers for writing the interface art as SVG text, and the rules a clip must obey."""

import re
import xml.etree.ElementTree as ET

PALETTE = {
    "teal_deep": "#0c2e33", "teal": "#15474d", "teal_light": "#2b6b70",
    "walnut_dark": "#2a1a10", "walnut": "#4a2e1c", "walnut_light": "#7a4e30",
    "brass_dark": "#8a6422", "brass": "#c9973f", "brass_light": "#f0cf7e",
    "amber": "#ffb347", "amber_glow": "#ffd89a", "cream": "#f5ead6",
    "ink": "#1a1512", "glass_edge": "#dff3f2", "glass_fill": "#bfe3e6",
    "ok_green": "#5fbf6a", "error_red": "#d9483b",
}
P = PALETTE

# The game's font names, and the families they stand for when a picture is baked.
FONTS = {
    "font_main": "Bebas Neue",
    "secondary_font": "Dosis",
    "light_font": "Dosis",
    "fractions_font": "Dosis",
    "_primary_font": "Vollkorn",
}
FONT_WEIGHT = {"font_main": "normal", "secondary_font": "600", "light_font": "300",
               "fractions_font": "600", "_primary_font": "900"}

SVG_NS = "http://www.w3.org/2000/svg"


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def num(v):
    """Shortest readable form of a coordinate."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    u = f' gradientUnits="{units}"' if units else ""
    return (f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{u}>'
            + "".join(_stop(s) for s in stops) + "</linearGradient>")


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    """A radial gradient that always names its centre and radius."""
    u = f' gradientUnits="{units}"' if units else ""
    f = ""
    if fx is not None:
        f = f' fx="{num(fx)}" fy="{num(fy)}"'
    return (f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{f}{u}>'
            + "".join(_stop(s) for s in stops) + "</radialGradient>")


def _stop(s):
    off, col = s[0], s[1]
    op = f' stop-opacity="{num(s[2])}"' if len(s) > 2 and s[2] != 1 else ""
    return f'<stop offset="{num(off)}" stop-color="{col}"{op}/>'


def text_field(tid, text, box, font="font_main", size=20, fill="#ffffff", anchor="start",
               extra=""):
    """A text child: a real text field with its box in clip coordinates."""
    x, y, w, h = box
    tx = {"start": x, "middle": x + w / 2, "end": x + w}[anchor]
    ty = y + (h + size * 0.7) / 2
    return (f'<text id="{tid}" x="{num(tx)}" y="{num(ty)}" font-family="{font}" '
            f'font-size="{num(size)}" fill="{fill}" text-anchor="{anchor}" '
            f'data-box="{num(x)} {num(y)} {num(w)} {num(h)}"{extra}>{esc(text)}</text>')


def baked_text(text, x, y, font="font_main", size=20, fill="#ffffff", anchor="start", extra=""):
    """Plain text for a baked picture, in the real family."""
    return (f'<text x="{num(x)}" y="{num(y)}" font-family="{FONTS[font]}" font-weight="{FONT_WEIGHT[font]}" '
            f'font-size="{num(size)}" fill="{fill}" text-anchor="{anchor}"{extra}>{esc(text)}</text>')


def clip(viewbox, body, defs="", fps=None, loop=None, size=None):
    """A clip document; viewbox is (min_x, min_y, w, h) in design units."""
    mx, my, w, h = viewbox
    attrs = f'viewBox="{num(mx)} {num(my)} {num(w)} {num(h)}" width="{num(w)}" height="{num(h)}"'
    if fps is not None:
        attrs += f' data-fps="{fps}"'
    if loop is not None:
        attrs += f' data-loop="{"true" if loop else "false"}"'
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="{SVG_NS}" {attrs}>{d}{body}</svg>\n'


def picture(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="{SVG_NS}" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def frames(groups, labels=None):
    """Top-level frame groups in timeline order, optionally labelled."""
    out = []
    for i, g in enumerate(groups, 1):
        lab = f' data-label="{labels[i - 1]}"' if labels and labels[i - 1] else ""
        out.append(f'<g id="frame_{i}"{lab}>{g}</g>')
    return "".join(out)


def for_preview(svg_text):
    """The same drawing with the game's font names swapped for installed families."""
    def sub(m):
        name = m.group(1)
        fam = FONTS.get(name, name)
        return f'font-family="{fam}" font-weight="{FONT_WEIGHT.get(name, "normal")}"'
    return re.sub(r'font-family="([^"]+)"', sub, svg_text)


# ---------------------------------------------------------------- clip rules

FORBIDDEN_TAGS = {"clipPath", "mask", "filter", "pattern", "symbol", "image", "foreignObject",
                  "style", "script", "marker"}
FORBIDDEN_ATTRS = {"clip-path", "mask", "filter", "style", "marker-start", "marker-mid",
                   "marker-end"}
ANCHORS = {"start", "middle", "end"}


def _local(tag):
    return tag.split("}", 1)[1] if "}" in tag else tag


class ClipInfo:
    def __init__(self):
        self.parts = {}       # id -> tag
        self.frames = []      # (index, label)
        self.texts = {}       # id -> text


def check_clip(svg_text):
    """Raises ValueError naming the first broken rule; returns what the clip offers."""
    try:
        root = ET.fromstring(svg_text)
    except ET.ParseError as e:
        raise ValueError(f"not well-formed XML: {e}")
    if _local(root.tag) != "svg":
        raise ValueError("root element is not <svg>")
    vb = root.get("viewBox", "").split()
    if len(vb) != 4:
        raise ValueError("root <svg> has no viewBox of four numbers")
    try:
        [float(v) for v in vb]
    except ValueError:
        raise ValueError("viewBox is not numeric")
    if "rgba(" in svg_text or "hsla(" in svg_text:
        raise ValueError("rgba()/hsla() colour")
    info = ClipInfo()

    def walk(el, in_defs, depth):
        tag = _local(el.tag)
        if tag in FORBIDDEN_TAGS:
            raise ValueError(f"forbidden element <{tag}>")
        if tag == "svg" and depth > 0:
            raise ValueError("nested <svg>")
        for a in el.attrib:
            if _local(a) in FORBIDDEN_ATTRS:
                raise ValueError(f"forbidden attribute {_local(a)} on <{tag}>")
        if tag == "g" and "opacity" in el.attrib:
            raise ValueError("group opacity on <g>")
        if tag == "radialGradient" and not all(k in el.attrib for k in ("cx", "cy", "r")):
            raise ValueError(f"radial gradient {el.get('id')} without cx, cy and r")
        here_defs = in_defs or tag == "defs"
        eid = el.get("id")
        if eid is not None:
            if here_defs:
                if not eid.startswith("x_"):
                    raise ValueError(f"definition id {eid!r} does not begin with x_")
            elif re.fullmatch(r"frame_\d+", eid) and depth == 1 and tag == "g":
                info.frames.append((int(eid[6:]), el.get("data-label")))
            elif re.fullmatch(r"frame_\d+", eid) and tag == "g":
                pass  # a frame of a named child clip, directly under that child
            elif eid.startswith("x_"):
                pass
            else:
                info.parts[eid] = tag
        if tag == "text" and not here_defs:
            if eid is None:
                raise ValueError("text without an id")
            fam = el.get("font-family")
            if fam not in FONTS:
                raise ValueError(f"text {eid} uses font {fam!r}, not a game font")
            if not el.get("font-size"):
                raise ValueError(f"text {eid} has no font-size")
            if not re.fullmatch(r"#[0-9a-fA-F]{6}", el.get("fill", "")):
                raise ValueError(f"text {eid} fill is not #rrggbb")
            if el.get("text-anchor") not in ANCHORS:
                raise ValueError(f"text {eid} has no text-anchor")
            box = el.get("data-box", "").split()
            if len(box) != 4:
                raise ValueError(f"text {eid} has no data-box")
            [float(v) for v in box]
            if len(el):
                raise ValueError(f"text {eid} has child elements")
            info.texts[eid] = el.text or ""
        for child in el:
            walk(child, here_defs, depth + 1)

    walk(root, False, 0)
    idx = sorted(i for i, _ in info.frames)
    if idx and idx != list(range(1, len(idx) + 1)):
        raise ValueError(f"frames are not numbered 1..n: {idx}")
    info.frames.sort()
    return info
