"""The mixing glass and the two blenders.

The blenders carry the parts the blender view drives: the switch `_btn_on`
and its light `mc_on_off`, the blades `mc_knifes` and the churning drink
`mc_bubbles` (each with frames "_on" and "_off"), and the pour button
`_btn_pour_click`. Frames of a part are its child groups named after the
part: `mc_knifes_frame_1`, `mc_knifes_frame_2`, ...
"""

import math

from svgkit import (PALETTE, circle, el, ellipse, g, lin, n, path, rad, rect,
                    smooth, translate)
from vessel import Vessel, lerp_profile

BRASS = PALETTE["brass"]


def measure_marks(v, p):
    """Etched ounce marks on the mixing glass, brighter on the left."""
    cx = v.cx
    out = []
    for k in range(1, 5):
        y = v.y_b - k * (v.y_b - v.y_top) / 4.6
        w = lerp_profile(v.profile, y)
        out.append(path("M%s,%s h%s" % (n(cx + w - 18), n(y), 12), stroke="#ffffff",
                        stroke_opacity=0.55, stroke_width=1.3))
        out.append(path("M%s,%s h%s" % (n(cx + w - 12), n(y + 5), 6), stroke="#ffffff",
                        stroke_opacity=0.4, stroke_width=1))
    return "".join(out)


def mixing_glass():
    return Vessel("regular_mixing_glass",
                  profile=[(0, 48), (20, 47), (120, 41), (196, 35), (204, 35)],
                  base=18, wall=4, rim_ry=7, cut=measure_marks)


def _frames(part, frames):
    """frames: list of (label or None, svg)."""
    return "".join(g(svg, id="%s_frame_%d" % (part, i + 1),
                     **({"data_label": lab} if lab else {}))
                   for i, (lab, svg) in enumerate(frames))


class Blender(Vessel):
    """A blender jar standing on its motor base."""

    def __init__(self, name, deluxe):
        self.deluxe = deluxe
        if deluxe:
            # a square jar with straight sides, seen corner-on
            prof = [(0, 60), (12, 60), (176, 50), (198, 40), (206, 38)]
        else:
            prof = [(0, 54), (24, 56), (140, 46), (190, 34), (204, 32)]
        self.lid_h = 18
        super().__init__(name, profile=prof, base=14, wall=3.5, rim_ry=self.lid_h / 2,
                         extra_w=0, fill_top=8,
                         tint="#cfe4ea" if deluxe else PALETTE["glass_fill"])
        self.jar_bottom = self.profile[-1][0]
        self.base_h = 96 if deluxe else 100
        self.H = self.jar_bottom + self.base_h
        # room for the handle on the right
        self.handle_w = 26
        self.W = self.W + self.handle_w
        self.base_hw = 66 if deluxe else 62

    # the jar's handle, drawn with the walls
    def _handle(self, p, back):
        cx = self.cx
        top = self.profile[0][0] + 22
        bot = self.jar_bottom - 30
        x0 = cx + lerp_profile(self.profile, top) - 1
        x1 = cx + lerp_profile(self.profile, bot) - 1
        reach = self.W - 4
        d = "M%s,%s C%s,%s %s,%s %s,%s" % (n(x0), n(top), n(reach + 6), n(top),
                                           n(reach - 2), n(bot), n(x1), n(bot))
        if back:
            return path(d, fill="none", stroke="#1b2d30" if self.deluxe else self.tint,
                        stroke_opacity=0.8 if self.deluxe else 0.5, stroke_width=12,
                        stroke_linecap="round")
        return path(d, fill="none", stroke="#ffffff", stroke_opacity=0.5,
                    stroke_width=1.8, stroke_linecap="round")

    def motor_base(self, p):
        cx = self.cx
        y0 = self.jar_bottom
        y1 = self.H - 1
        hw = self.base_hw
        if self.deluxe:
            d = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
                n(cx - hw + 8), n(y0), n(cx + hw - 8), n(y0), n(cx + hw + 2), n(y0 + 2),
                n(cx + hw + 4), n(y0 + 20), n(cx + hw + 8), n(y1 - 6), n(cx + hw + 8),
                n(y1), n(cx - hw - 8), n(y1))
            d = ("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(cx - hw + 6), n(y0), n(cx + hw - 6),
                                                   n(y0), n(cx + hw + 8), n(y1),
                                                   n(cx - hw - 8), n(y1)))
            body = path(d, fill="url(#%smotor)" % p, stroke="#0a1416", stroke_width=1.2)
            trim = rect(cx - hw - 6, y1 - 12, 2 * hw + 12, 9, rx=3, fill="url(#%strim)" % p)
            panel = rect(cx - hw + 14, y0 + 22, 2 * hw - 28, 40, rx=8, fill="#0c1518",
                         stroke=BRASS, stroke_width=1.4)
            collar = rect(cx - 40, y0 - 4, 80, 12, rx=3, fill="url(#%strim)" % p)
            shine = path("M%s,%s L%s,%s" % (n(cx - hw + 10), n(y0 + 6), n(cx - hw - 2),
                                            n(y1 - 16)), stroke="#ffffff",
                         stroke_opacity=0.35, stroke_width=3, stroke_linecap="round")
            return g(body, panel, trim, collar, shine)
        d = smooth([(cx - hw + 10, y0), (cx - hw - 2, y0 + 40), (cx - hw - 8, y1)]) + \
            " L" + smooth([(cx + hw + 8, y1), (cx + hw + 2, y0 + 40), (cx + hw - 10, y0)])[1:] + " Z"
        body = path(d, fill="url(#%smotor)" % p, stroke="#3a4a4e", stroke_width=1.2)
        collar = rect(cx - 38, y0 - 5, 76, 13, rx=3, fill="#2b3437", stroke="#121a1c")
        band = rect(cx - hw - 4, y1 - 10, 2 * hw + 8, 8, rx=3, fill="#20292b")
        shine = path(smooth([(cx - hw + 12, y0 + 6), (cx - hw + 4, y0 + 44),
                             (cx - hw + 0, y1 - 14)]), fill="none", stroke="#ffffff",
                     stroke_opacity=0.6, stroke_width=4, stroke_linecap="round")
        plate = rect(cx - 44, y0 + 30, 88, 34, rx=6, fill="#1e2628", stroke="#9aa7aa",
                     stroke_width=1)
        return g(body, collar, band, shine, plate)

    def defs(self, p):
        base = super().defs(p)
        if self.deluxe:
            motor = lin(p + "motor", 0, 0, 1, 0, (0, "#3b4a4f"), (0.35, "#1d2629"),
                        (1, "#0b1012"))
        else:
            motor = lin(p + "motor", 0, 0, 1, 0, (0, "#f2f4f4"), (0.3, "#b9c2c4"),
                        (0.75, "#7f8b8e"), (1, "#4d585b"))
        return base + motor + "".join([
            lin(p + "trim", 0, 0, 0, 1, (0, PALETTE["brass_light"]), (0.5, BRASS),
                (1, PALETTE["brass_dark"])),
            lin(p + "lid", 0, 0, 0, 1, (0, "#3a4447"), (1, "#161c1e")),
            rad(p + "blur", 0.5, 0.5, 0.5, (0, "#e6eef0", 0.9), (0.55, "#c3cfd2", 0.55),
                (1, "#c3cfd2", 0)),
            rad(p + "glow_on", 0.5, 0.5, 0.5, (0, "#fff4c9"), (0.45, PALETTE["amber"]),
                (1, PALETTE["amber"], 0)),
            rad(p + "lamp_off", 0.4, 0.35, 0.6, (0, "#6a5d4a"), (1, "#2c251c")),
        ])

    def body(self, p):
        b = super().body(p)
        # the motor base stands under the jar, part of the body
        return b.replace('id="mc_recipient_body">', 'id="mc_recipient_body">' +
                         self.motor_base(p) + self._handle(p, True), 1)

    def front(self, p):
        out = super().front(p) + self._handle(p, False)
        cx = self.cx
        # ounce marks up the jar
        for k in range(1, 6):
            y = self.y_b - k * (self.y_b - self.y_top) / 6
            x = cx - lerp_profile(self.profile, y) + 8
            out += path("M%s,%s h%s" % (n(x), n(y), 9 if k % 2 == 0 else 5), stroke="#ffffff",
                        stroke_opacity=0.55, stroke_width=1.2)
        if self.deluxe:
            # the jar's front corner
            out += path("M%s,%s L%s,%s" % (n(cx + 6), n(self.rim_ry * 2 + 2), n(cx + 5), n(self.jar_bottom - 6)),
                        stroke="#ffffff", stroke_opacity=0.35, stroke_width=1.6)
        return out

    def top(self, p):
        cx = self.cx
        rx = self.profile[0][1] + 3
        h = self.lid_h
        cap = rect(cx - 16, -0, 32, 8, rx=3, fill="#2a3336") if False else ""
        return g(rect(cx - rx, 0, 2 * rx, h, rx=6, fill="url(#%slid)" % p),
                 rect(cx - 16, 3, 32, 8, rx=3, fill="#4a5559"),
                 path("M%s,%s h%s" % (n(cx - rx + 6), n(3), n(2 * rx - 40)), stroke="#ffffff",
                      stroke_opacity=0.35, stroke_width=1.5, stroke_linecap="round"),
                 rect(cx - rx, h - 5, 2 * rx, 5, rx=2,
                      fill=BRASS if self.deluxe else "#20292b"),
                 id="mc_recipient_top")

    def knives(self, p):
        cx = self.cx
        y = self.y_b - 6
        hub = g(rect(cx - 5, y - 2, 10, 12, rx=2, fill="#596467"),
                ellipse(cx, y - 2, 7, 3, fill="#cfd6d8"))
        blades_off = path("M%s,%s L%s,%s L%s,%s Z M%s,%s L%s,%s L%s,%s Z" % (
            n(cx), n(y - 2), n(cx + 30), n(y - 8), n(cx + 28), n(y - 1),
            n(cx), n(y - 2), n(cx - 28), n(y + 2), n(cx - 26), n(y + 6)),
            fill="#e3e9ea", stroke="#75807f", stroke_width=0.8)
        blades_off += path("M%s,%s L%s,%s L%s,%s Z" % (n(cx), n(y - 3), n(cx + 10), n(y - 16),
                                                       n(cx + 14), n(y - 13)),
                           fill="#c8d0d2", stroke="#75807f", stroke_width=0.8)
        spin = ellipse(cx, y - 2, 34, 6, fill="url(#%sblur)" % p)
        streaks = "".join(path("M%s,%s A34,6 0 0 1 %s,%s" % (
            n(cx + 34 * math.cos(a)), n(y - 2 + 6 * math.sin(a)),
            n(cx + 34 * math.cos(a + 1.2)), n(y - 2 + 6 * math.sin(a + 1.2))),
            fill="none", stroke="#ffffff", stroke_opacity=0.7, stroke_width=1.2)
            for a in (0.3, 2.4, 4.5))
        return g(_frames("mc_knifes", [("_off", blades_off), ("_on", spin + streaks)]),
                 hub, id="mc_knifes")

    def bubbles(self, p):
        cx = self.cx
        yb = self.y_b
        top = self.y_b - (self.y_b - self.y_top) * 0.55
        bub = []
        k = 0
        for row in range(6):
            y = yb - 12 - row * (yb - 12 - top) / 5
            w = self.inner_hw(y) - 8
            for col in range(4):
                x = cx - w + (2 * w) * ((col + 0.5 * (row % 2) + 0.25) / 4.2)
                r = 2.2 + ((row * 7 + col * 3) % 5) * 0.9
                bub.append(circle(x, y, r, fill="none", stroke="#ffffff",
                                  stroke_opacity=0.55, stroke_width=1.1))
                k += 1
        vortex = path(smooth([(cx - 30, yb - 14), (cx - 8, yb - 40), (cx, yb - 70),
                              (cx + 8, yb - 40), (cx + 30, yb - 14)]), fill="#ffffff",
                      fill_opacity=0.16)
        off = rect(cx, yb - 2, 1, 1, fill="#ffffff", fill_opacity=0)
        return g(_frames("mc_bubbles", [("_off", off), ("_on", vortex + "".join(bub))]),
                 id="mc_bubbles")

    def controls(self, p):
        cx = self.cx
        y0 = self.jar_bottom
        if self.deluxe:
            sx, sy = cx - 26, y0 + 42
            pour_x, pour_y = cx + 26, y0 + 42
        else:
            sx, sy = cx - 22, y0 + 47
            pour_x, pour_y = cx + 22, y0 + 47
        switch = g(circle(sx, sy, 13, fill="#0e1315", stroke="#c7cfd1", stroke_width=1.6),
                   circle(sx, sy, 9, fill="#2f3a3d"),
                   path("M%s,%s v%s M%s,%s A6,6 0 1 0 %s,%s" % (
                       n(sx), n(sy - 7), n(6), n(sx - 4.2), n(sy - 4.2), n(sx + 4.2),
                       n(sy - 4.2)), fill="none", stroke="#f5ead6", stroke_width=1.8,
                       stroke_linecap="round"),
                   id="_btn_on")
        lamp_x = sx
        lamp_y = sy - 22 if self.deluxe else sy - 20
        lamp = g(_frames("mc_on_off", [
            ("_off", circle(lamp_x, lamp_y, 3.5, fill="url(#%slamp_off)" % p)),
            ("_on", circle(lamp_x, lamp_y, 8, fill="url(#%sglow_on)" % p) +
             circle(lamp_x, lamp_y, 3.5, fill="#fff6d0")),
        ]), id="mc_on_off")
        pour = g(rect(pour_x - 18, pour_y - 11, 36, 22, rx=6, fill="#0e1315",
                      stroke="#c7cfd1", stroke_width=1.4),
                 path("M%s,%s l6,7 l6,-7 M%s,%s v%s" % (n(pour_x - 6), n(pour_y - 1),
                                                       n(pour_x), n(pour_y - 7), 13),
                      fill="none", stroke=PALETTE["amber"], stroke_width=2,
                      stroke_linecap="round", stroke_linejoin="round"),
                 id="_btn_pour_click")
        return switch + lamp + pour

    def clip(self, extra_parts="", extra_defs="", root_extra=""):
        p = "x_%s_" % self.name
        svg = super().clip(extra_parts=self.controls(p), root_extra=root_extra)
        # the blades sit under the solids, the churning drink over them
        svg = svg.replace('<g id="mc_solids"', self.knives(p) + '<g id="mc_solids"', 1)
        return svg.replace('<g id="mc_garnish"', self.bubbles(p) + '<g id="mc_garnish"', 1)

    def icon(self, box_w=55, box_h=85, extra=""):
        p = "x_%s_i_" % self.name
        svg = super().icon(box_w, box_h, extra)
        return svg


def regular_blender():
    return Blender("regular_blender", deluxe=False)


def deluxe_blender():
    return Blender("deluxe_blender", deluxe=True)
