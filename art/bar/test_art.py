"""Checks of the bar art.

    python3 test_art.py [--db build/korvel.db] [--assets build/_assets]

Without arguments it checks the clips as the build would write them; with
a database it checks that every ingredient, glass and career level in it
has its pictures and clips, and with an assets folder it checks the files
the build wrote there (KORVEL_DB and KORVEL_ASSETS work as well).
"""

import os
import re
import sqlite3
import sys
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assets  # noqa: E402
import bottles  # noqa: E402
import catalogue  # noqa: E402
import cliprules  # noqa: E402

DB = os.environ.get("KORVEL_DB")
ASSETS = os.environ.get("KORVEL_ASSETS")
_ARGS = sys.argv[1:]
for _flag in ("--db", "--assets"):
    if _flag in _ARGS:
        _i = _ARGS.index(_flag)
        if _flag == "--db":
            DB = os.path.abspath(_ARGS[_i + 1])
        else:
            ASSETS = os.path.abspath(_ARGS[_i + 1])
        del _ARGS[_i:_i + 2]

VESSEL_PARTS = ["mc_recipient_body", "mc_recipient_top", "mc_liquid_content", "mc_liquid_content_wave",
                "mc_liquid_mask", "mc_solids", "mc_garnish", "mc_mark_B", "mc_mark_R"]
BLENDER_PARTS = ["_btn_on", "mc_on_off", "mc_knifes", "mc_bubbles", "_btn_pour_click"]

_generated = {}


def generated():
    if not _generated:
        for kind, name, text in assets.all_assets():
            _generated[(kind, name.lower())] = text
    return _generated


def clip_text(name):
    if ASSETS:
        p = os.path.join(ASSETS, "_clips", name + ".svg")
        if not os.path.exists(p):
            return None
        with open(p, encoding="utf-8") as f:
            return f.read()
    return generated().get(("clip", name))


def has_picture(rel):
    rel = rel.lower()
    if ASSETS:
        return os.path.exists(os.path.join(ASSETS, rel))
    return ("picture", rel) in generated()


def transform_of(text, part):
    root = ET.fromstring(text)
    for e in root.iter():
        if e.get("id") == part:
            m = re.match(r"translate\(([-\d.]+),([-\d.]+)\)", e.get("transform") or "")
            return (float(m.group(1)), float(m.group(2))) if m else (0.0, 0.0)
    raise KeyError(part)


class ClipRules(unittest.TestCase):
    def test_checker_refuses_what_qt_svg_draws_wrong(self):
        bad = {
            "filter": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><defs><filter id="x_f"/></defs></svg>',
            "group opacity": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><g opacity="0.5"/></svg>',
            "rgba": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><rect fill="rgba(0,0,0,1)"/></svg>',
            "radial without r": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><defs>'
                                '<radialGradient id="x_r" cx="1" cy="1"/></defs></svg>',
            "no viewBox": '<svg xmlns="http://www.w3.org/2000/svg"/>',
            "def without x_": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><defs>'
                              '<linearGradient id="grad"/></defs></svg>',
            "text without font": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">'
                                 '<text id="mc_label" font-size="9" fill="#ffffff" text-anchor="start" '
                                 'data-box="0 0 9 9">A</text></svg>',
            "frames with a gap": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">'
                                 '<g id="frame_1"/><g id="frame_3"/></svg>',
            "mask": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><mask id="m"/></svg>',
        }
        for what, text in bad.items():
            with self.subTest(what):
                self.assertTrue(cliprules.check_clip(text))

    def test_every_clip_obeys_the_rules(self):
        names = [n for k, n in generated() if k == "clip"]
        self.assertGreater(len(names), 30)
        for name in names:
            with self.subTest(name):
                text = clip_text(name)
                self.assertIsNotNone(text, "missing from the assets")
                self.assertEqual(cliprules.check_clip(text), [])


class Build(unittest.TestCase):
    def test_a_bad_clip_stops_the_build_by_name(self):
        import contextlib
        import io
        import tempfile
        import build
        bad = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><g opacity="0.5"/></svg>'
        real = assets.all_assets
        assets.all_assets = lambda: iter([("clip", "mc_broken", bad)])
        err = io.StringIO()
        try:
            with tempfile.TemporaryDirectory() as tmp, contextlib.redirect_stderr(err):
                rc = build.main(["--out", os.path.join(tmp, "_assets")])
                written = os.path.exists(os.path.join(tmp, "_assets", "_clips", "mc_broken.svg"))
        finally:
            assets.all_assets = real
        self.assertEqual(rc, 1)
        self.assertFalse(written)
        self.assertIn("mc_broken", err.getvalue())


class Vessels(unittest.TestCase):
    def vessel_names(self):
        return ["mc_ui_recipient_" + s for s, _ in assets.vessels()]

    def test_every_vessel_has_its_parts_and_icon(self):
        for name in self.vessel_names():
            with self.subTest(name):
                text = clip_text(name)
                parts = cliprules.named_parts(text)
                for p in VESSEL_PARTS:
                    self.assertIn(p, parts)
                if "blender" in name:
                    for p in BLENDER_PARTS:
                        self.assertIn(p, parts)
                    for p in ("mc_on_off", "mc_knifes", "mc_bubbles"):
                        self.assertEqual(sorted(cliprules.frames(text, p)), ["_off", "_on"])
                icon = clip_text(name.replace("mc_ui_recipient_", "mc_ui_recipient_icon_"))
                vb = [float(v) for v in ET.fromstring(icon).get("viewBox").split()]
                self.assertLessEqual(vb[2], 55.01)
                self.assertLessEqual(vb[3], 85.01)

    def test_liquid_stands_on_its_bottom_line_inside_the_vessel(self):
        for suffix, v in assets.vessels():
            with self.subTest(suffix):
                text = clip_text("mc_ui_recipient_" + suffix)
                vb = [float(x) for x in ET.fromstring(text).get("viewBox").split()]
                x, y = transform_of(text, "mc_liquid_content")
                self.assertEqual(x, 0)
                self.assertTrue(vb[3] * 0.3 < y < vb[3], "bottom line at %s of %s" % (y, vb[3]))
                self.assertAlmostEqual(transform_of(text, "mc_mark_B")[1], y, delta=0.01)
                wx, wy = transform_of(text, "mc_liquid_content_wave")
                self.assertAlmostEqual(wy, y, delta=0.01)
                self.assertGreater(v.liquid_h, 10)

    def test_rims_only_where_the_glass_takes_one(self):
        listed = catalogue.glasses()
        for suffix, v in assets.vessels():
            parts = cliprules.named_parts(clip_text("mc_ui_recipient_" + suffix))
            if listed is not None and suffix.upper() in dict(listed):
                self.assertEqual("_sugar_salt" in parts, dict(listed)[suffix.upper()], suffix)


class Tools(unittest.TestCase):
    def test_tool_clips_have_their_parts_and_frames(self):
        gun = clip_text("mc_soda_gun")
        parts = cliprules.named_parts(gun)
        for p in ["_btn_%d" % i for i in range(8)] + ["mc_img"]:
            self.assertIn(p, parts)
        self.assertEqual(cliprules.frames(clip_text("mc_ui_tool_regular_lemon"))[:2], ["_off", "_on"])
        base = clip_text("mc_base_recipient")
        self.assertIn("mc_label", cliprules.named_parts(base))
        self.assertEqual(sorted(cliprules.frames(base)), ["_off", "_on"])
        self.assertAlmostEqual(float(ET.fromstring(base).get("width")), 260, delta=20)
        for name in ("mc_ingredient_ice", "mc_ui_tool_regular_ice_scoope_ice", "mc_ui_tool_regular_strainer",
                     "mc_ui_tool_regular_strainer_icon", "mc_ui_tool_deluxe_mixing_tin",
                     "mc_ui_tool_regular_mixing_tin"):
            self.assertIsNotNone(clip_text(name), name)

    def test_tool_pictures(self):
        for rel in ("_images/_tool/_soda_gun.png", "_images/_tool/_ice_scoope_regular.png",
                    "_images/_tool/_muddler_deluxe.png", "_images/_tool/_muddler_regular.png",
                    "_images/_tool/_spoon_deluxe.png", "_images/_tool/_spoon_regular.png",
                    "_images/_shaker_tin/_shaker_tin.png", "_images/_strainer/_strainer.png"):
            self.assertTrue(has_picture(rel), rel)


class Bottles(unittest.TestCase):
    def test_no_two_bottles_on_a_shelf_look_alike(self):
        listed = catalogue.ingredients()
        if listed is None:
            self.skipTest("the content lists are not beside the art")
        shelves = {}
        for key, type_, shelf, *_ in listed:
            if type_ == "BOTTLE" and shelf:
                r = bottles.BOTTLES[key]
                look = (r[0], r[1], r[3])
                self.assertNotIn(look, shelves.setdefault(shelf, {}).values(),
                                 "%s looks like another bottle on shelf %s" % (key, shelf))
                shelves[shelf][key] = look

    def test_shelf_pictures_fit_the_shelf(self):
        for (kind, name), text in generated().items():
            if kind == "picture" and name.startswith("_images_mini/"):
                root = ET.fromstring(text)
                w, h = float(root.get("width")), float(root.get("height"))
                self.assertTrue(w <= 90 and h <= 140, "%s is %s x %s" % (name, w, h))

    def test_every_listed_ingredient_has_its_own_drawing(self):
        import units
        listed = catalogue.ingredients()
        if listed is None:
            self.skipTest("the content lists are not beside the art")
        for key, type_, *_ in listed:
            if type_ in ("BOTTLE", "SODA_GUN"):
                self.assertIn(key, bottles.BOTTLES)
            elif type_ == "UNIT":
                self.assertIn(key, units.UNITS)

    def test_words_on_an_oval_label_stay_inside_its_ring(self):
        # Judged where each line stands: an oval is narrow near its top and bottom.
        spanish = catalogue.spanish_labels()
        ns = "{http://www.w3.org/2000/svg}"
        for key, row in bottles.BOTTLES.items():
            if row[0] not in bottles.OVAL_LABELS:
                continue
            for words in {bottles.label_text(key, row).upper(), spanish.get(key, "").upper()} - {""}:
                root = ET.fromstring(bottles.bottle(key, row, words))
                ring = [e for e in root.iter(ns + "ellipse") if e.get("stroke-opacity") == "0.55"]
                self.assertEqual(len(ring), 1, key)
                cx, cy, rx, ry = (float(ring[0].get(a)) for a in ("cx", "cy", "rx", "ry"))
                for t in root.iter(ns + "text"):
                    size, base = float(t.get("font-size")), float(t.get("y"))
                    half = 0.42 * len(t.text) * size / 2
                    for y in (base - size * 0.72, base):
                        room = rx * max(0, 1 - ((y - cy) / ry) ** 2) ** 0.5
                        self.assertLessEqual(half, room, "%s: %s" % (key, t.text))

    def test_bottle_sizes(self):
        for key, row in bottles.BOTTLES.items():
            root = ET.fromstring(bottles.bottle(key, row))
            w, h = float(root.get("width")), float(root.get("height"))
            self.assertGreaterEqual(w, 200, key)
            self.assertTrue(300 <= h < 550, "%s is %s high" % (key, h))


@unittest.skipUnless(DB, "no database given")
class Database(unittest.TestCase):
    def setUp(self):
        self.db = sqlite3.connect("file:%s?mode=ro" % DB, uri=True)

    def tearDown(self):
        self.db.close()

    def test_every_ingredient_has_its_pictures(self):
        rows = self.db.execute("SELECT _content, _type FROM _ingredients").fetchall()
        self.assertTrue(rows)
        for content, type_ in rows:
            full, mini = catalogue.picture_paths(content[2:], type_[2:])
            with self.subTest(content):
                self.assertTrue(has_picture(full), full)
                self.assertTrue(has_picture(mini), mini)

    def test_every_glass_has_its_clips(self):
        rows = self.db.execute("SELECT _type FROM _glasses").fetchall()
        self.assertTrue(rows)
        for (type_,) in rows:
            suffix = type_[1:].lower()
            with self.subTest(type_):
                vessel = clip_text("mc_ui_recipient" + suffix)
                self.assertIsNotNone(vessel)
                self.assertIsNotNone(clip_text("mc_ui_recipient_icon" + suffix))
                for p in VESSEL_PARTS:
                    self.assertIn(p, cliprules.named_parts(vessel))

    @unittest.skipUnless(ASSETS, "no assets folder given")
    def test_every_career_level_has_its_venue(self):
        for (level,) in self.db.execute("SELECT _id FROM _level_carrier"):
            rel = "_images/_ui/%d_level.jpg" % level
            self.assertTrue(os.path.exists(os.path.join(ASSETS, rel)), rel)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + _ARGS)
