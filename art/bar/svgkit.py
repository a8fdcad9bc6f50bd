"""Small functions for writing SVG by hand in Python.

Every drawing in this folder is plain SVG text built from these pieces, so a
picture can be read and tweaked without any drawing program. Numbers are
written with at most two decimals so the output is the same on every run.
"""

import json
import math
import os

_HERE = os.path.dirname(os.path.abspath(__file__))

with open(os.path.join(_HERE, "palette.json"), encoding="utf-8") as _f:
    PALETTE = {k: v for k, v in json.load(_f).items() if not k.startswith("_")}


def n(v):
    """A number in its shortest stable form."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, n(v) if not isinstance(v, str) else v))
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = "<%s%s" % (tag, (" " + a) if a else "")
    if body is None:
        return head + "/>"
    return head + ">" + body + "</%s>" % tag


def g(*children, **kw):
    return el("g", "".join(children), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def rect(x, y, w, h, **kw):
    return el("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def translate(x, y):
    return "translate(%s,%s)" % (n(x), n(y))


def stops(*pairs):
    """(offset, colour[, opacity]) triples to <stop> elements."""
    out = []
    for p in pairs:
        off, col = p[0], p[1]
        op = p[2] if len(p) > 2 else 1
        out.append(el("stop", offset=off, stop_color=col,
                      stop_opacity=(op if op != 1 else None)))
    return "".join(out)


def lin(id_, x1, y1, x2, y2, *pairs, units="objectBoundingBox"):
    return el("linearGradient", stops(*pairs), id=id_, x1=x1, y1=y1, x2=x2,
              y2=y2, gradientUnits=units)


def rad(id_, cx, cy, r, *pairs, fx=None, fy=None, units="objectBoundingBox"):
    return el("radialGradient", stops(*pairs), id=id_, cx=cx, cy=cy, r=r,
              fx=fx, fy=fy, gradientUnits=units)


def document(w, h, body, defs="", view=None, extra=""):
    vb = view or "0 0 %s %s" % (n(w), n(h))
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
            'viewBox="%s"%s>' % (n(w), n(h), vb, (" " + extra) if extra else ""))
    d = "<defs>%s</defs>" % defs if defs else ""
    return head + d + body + "</svg>\n"


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


def smooth(points, closed=False, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Bezier path data."""
    p = list(points)
    if len(p) < 3:
        return "M" + " L".join("%s,%s" % (n(x), n(y)) for x, y in p)
    d = ["M%s,%s" % (n(p[0][0]), n(p[0][1]))]
    count = len(p) if closed else len(p) - 1
    for i in range(count):
        p0 = p[(i - 1) % len(p)] if (closed or i > 0) else p[i]
        p1 = p[i]
        p2 = p[(i + 1) % len(p)]
        p3 = p[(i + 2) % len(p)] if (closed or i + 2 < len(p)) else p2
        t = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d.append("C%s,%s %s,%s %s,%s" % (n(c1[0]), n(c1[1]), n(c2[0]),
                                          n(c2[1]), n(p2[0]), n(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (n(x), n(y)) for x, y in points)
    return d + (" Z" if closed else "")


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def star(cx, cy, r1, r2, count, rot=-90):
    out = []
    for i in range(count * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(out)
