"""The rules every clip obeys so that the game can draw it at run time.

Clips are drawn live by Qt Svg, which ignores or misdraws some SVG features,
and the game reaches the parts of a clip by their ids. `check_clip` returns
the problems of one clip's text (empty when it is sound) and `named_parts`
lists the parts code can reach.
"""

import re
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
FONTS = {"font_main", "secondary_font", "light_font", "fractions_font",
         "_primary_font"}
FORBIDDEN_TAGS = {"clipPath", "mask", "filter", "pattern", "symbol", "svg",
                  "image", "foreignObject", "use"}
FRAME = re.compile(r"^(?:(.+)_)?frame_(\d+)$")
HEX = re.compile(r"^#[0-9a-fA-F]{6}$")


def _tag(e):
    return e.tag[len(SVG_NS):] if e.tag.startswith(SVG_NS) else e.tag


def _walk(e, in_defs=False, parent=None):
    for c in e:
        t = _tag(c)
        yield c, in_defs, e
        yield from _walk(c, in_defs or t == "defs", c)


def named_parts(text):
    root = ET.fromstring(text)
    out = []
    for e, in_defs, _ in _walk(root):
        i = e.get("id")
        if i and not in_defs and not i.startswith("x_") and not FRAME.match(i):
            out.append(i)
    return out


def frames(text, part=None):
    """The frame labels of the clip (or of one named part), in timeline
    order; an unlabelled frame gives None."""
    root = ET.fromstring(text)
    holder = root
    if part:
        holder = next(e for e, d, _ in _walk(root) if e.get("id") == part)
    out = []
    for c in holder:
        m = FRAME.match(c.get("id") or "")
        if m and (m.group(1) or None) == part:
            out.append((int(m.group(2)), c.get("data-label")))
    return [label for _, label in sorted(out)]


def check_clip(text):
    problems = []
    try:
        root = ET.fromstring(text)
    except ET.ParseError as err:
        return ["not well-formed XML: %s" % err]
    if _tag(root) != "svg":
        return ["the root is not <svg>"]
    vb = (root.get("viewBox") or "").replace(",", " ").split()
    if len(vb) != 4:
        problems.append("the root has no viewBox of four numbers")
    if "rgba(" in text or "hsla(" in text:
        problems.append("uses rgba()/hsla() colours")
    if root.get("data-loop") not in (None, "true", "false"):
        problems.append("data-loop is neither true nor false")
    seen = set()
    for e, in_defs, parent in _walk(root):
        t = _tag(e)
        i = e.get("id")
        where = "<%s%s>" % (t, (' id="%s"' % i) if i else "")
        if t in FORBIDDEN_TAGS:
            problems.append("%s is not drawn right at run time" % where)
        if t == "g" and e.get("opacity") is not None:
            problems.append("%s has group opacity" % where)
        if "opacity:" in (e.get("style") or "") and t == "g":
            problems.append("%s has group opacity in its style" % where)
        if t == "radialGradient" and not all(e.get(a) for a in ("cx", "cy", "r")):
            problems.append("%s lacks cx, cy or r" % where)
        if i:
            if i in seen:
                problems.append("id %s is used twice" % i)
            seen.add(i)
            if in_defs and not i.startswith("x_"):
                problems.append("%s in <defs> must start with x_" % where)
            if not in_defs and i.startswith("x_"):
                problems.append("%s outside <defs> looks like a definition" % where)
        if t == "text" and i and not in_defs:
            if e.get("font-family") not in FONTS:
                problems.append("%s has no game font" % where)
            if not e.get("font-size"):
                problems.append("%s has no font-size" % where)
            if not HEX.match(e.get("fill") or ""):
                problems.append("%s fill is not #rrggbb" % where)
            if e.get("text-anchor") not in ("start", "middle", "end"):
                problems.append("%s has no text-anchor" % where)
            box = (e.get("data-box") or "").split()
            if len(box) != 4:
                problems.append("%s has no data-box" % where)
        m = FRAME.match(i or "")
        if m:
            owner = m.group(1)
            pid = parent.get("id") if parent is not root else None
            if t != "g" or owner != pid:
                problems.append("%s is not a frame of its parent" % where)
    # frames are numbered from 1 without gaps, at the top and in each part
    holders = [root] + [e for e, d, _ in _walk(root) if e.get("id")]
    for h in holders:
        hid = h.get("id") if h is not root else None
        nums = sorted(int(FRAME.match(c.get("id")).group(2)) for c in h
                      if FRAME.match(c.get("id") or "")
                      and (FRAME.match(c.get("id")).group(1) or None) == hid)
        if nums and nums != list(range(1, len(nums) + 1)):
            problems.append("frames of %s are not numbered 1..%d" %
                            (hid or "the clip", len(nums)))
    return problems
