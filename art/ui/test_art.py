"""Checks the interface art: every clip obeys the clip rules and offers the named parts,
text fields and frames that the game reaches, and every picture is drawn at its size.

Run: python3 -m unittest discover -s art/ui -p test_art.py
"""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build  # noqa: E402
import svgkit  # noqa: E402
import tutorial  # noqa: E402

CLIPS, PICTURES = build.collect()

TUTORIAL_PAGES = [
    "htp_first_run", "htp_game_play", "first_steps_glassware", "first_steps_recipes",
    "first_steps_mainview", "first_steps_speedrack", "first_steps_simpleblend",
    "first_steps_simplestrain", "first_steps_dumptrashserve", "first_steps_soda_gun",
    "action_scoop", "action_pour", "action_shake", "action_stir", "action_muddle",
    "game_mode_career", "game_mode_practice", "game_mode_recipe_editor",
]
TRY_IT = {"action_scoop", "action_pour", "action_shake", "action_stir", "action_muddle"}

# name -> (named parts, text fields, frame labels in order or None)
REQUIRED = {
    "mc_ui_icon_back_button": ((), (), ["_exit", "_home"]),
    "mc_ui_icon_ok_bonus": (("_icon_result",), ("_txt",), None),
    "mc_ui_icon_wrong_bonus": (("_icon_result",), ("_txt",), None),
    "mc_ui_icon_report_ok": ((), ("txt_accuracy",), None),
    "mc_check_box": ((), (), ["_off", "_on"]),
    "mc_check_box_recipe_book": ((), (), ["_off", "_on"]),
    "mc_try_it": ((), (), ["_idle", "_ok"]),
    "mc_btn_showme": ((), ("_texto",), None),
    "mc_btn_details": ((), ("_texto",), None),
    "mc_main_menu_info_panel": ((), ("txt_title",), None),
    "mc_main_menu_info_panel_green": ((), ("txt_title",), None),
    "mc_recipe_movie_alert": (("btn_next",), (), None),
}

NAMES = [
    "korvelicon", "mc_korvel_logo", "mc_ui_BW_logo", "mc_ui_marrowen_logo",
    "mc_ui_social_facebook", "mc_ui_social_google", "mc_ui_social_share",
    "mc_loading", "mc_click_animation", "mc_click_animation_loop", "mc_close_btn",
    "mc_close_btn_scroll", "mc_ui_btn_drop_down", "mc_base_slice_bars",
    "mc_base_scroll_ingredients", "mc_base_recipient_flecha", "mc_next_ing_lines",
    "mc_ui_icon_star_big", "mc_ui_icon_perfect_drink", "mc_ui_icon_carrier_level_1",
    "mc_ui_icon_ok", "mc_ui_icon_wrong", "mc_ui_icon_recipe_edit_delete", "mc_ui_icon_arrow",
    "mc_ui_icon_eye", "mc_ui_icon_mute", "mc_ui_icon_recipe_book", "mc_ui_icon_recipe_book_bar",
    "mc_ui_icon_speed_rack_bar", "mc_ui_icon_help_bar", "mc_ui_icon_report_last_recipe",
    "mc_ui_icon_close_slide_bar",
] + ["mc_ui_icon_" + n for n in (
    "play practice career head_head recipe_manager profile ranking setup stats liquor mixer "
    "pantry garnish ice soda_gun spoon muddler shaker_tin strainer liquor_speed_rack "
    "liquor_schnapps_1 liquor_schnapps_2 liquor_wine mixer_diary mixer_mixers").split()] + [
    "mc_ui_icon_report_" + n for n in (
        "missing leftover out_sequence missing_label leftover_label out_sequence_label "
        "shake blend strainer").split()] + [
    "mc_required_tool_icon_" + n for n in "blender muddler shaker spoon strainer".split()]

BACKGROUNDS = ["_images/_ui/_welcome.jpg", "_images/_ui/_main_menu_background.jpg",
               "_images/_ui/_practice_bkg.jpg", "_images/_ui/_recipe_manager_bkg.jpg"] + [
    f"_images/_ui/{n}_level.jpg" for n in range(1, 8)]


def viewbox(svg):
    return [float(v) for v in ET.fromstring(svg).get("viewBox").split()]


class ClipRules(unittest.TestCase):
    def test_every_clip_obeys_the_rules(self):
        for name, svg in CLIPS.items():
            with self.subTest(clip=name):
                svgkit.check_clip(svg)

    def test_the_rule_check_catches_what_qt_svg_gets_wrong(self):
        ok = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">{}</svg>'
        bad = {
            "no viewBox": '<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>',
            "filter": ok.format('<defs><filter id="x_f"/></defs><rect filter="url(#x_f)"/>'),
            "mask": ok.format('<rect mask="url(#x_m)"/>'),
            "group opacity": ok.format('<g opacity="0.5"><rect/></g>'),
            "rgba": ok.format('<rect fill="rgba(0,0,0,0.5)"/>'),
            "incomplete radial": ok.format('<defs><radialGradient id="x_r"/></defs>'),
            "def id": ok.format('<defs><linearGradient id="grad"/></defs>'),
            "symbol": ok.format('<symbol id="x_s"/>'),
            "text without box": ok.format(
                '<text id="t" font-family="font_main" font-size="9" fill="#ffffff" text-anchor="start">a</text>'),
            "text in a foreign font": ok.format(
                '<text id="t" font-family="Arial" font-size="9" fill="#ffffff" text-anchor="start" '
                'data-box="0 0 9 9">a</text>'),
            "frames out of order": ok.format('<g id="frame_1"/><g id="frame_3"/>'),
        }
        for why, svg in bad.items():
            with self.subTest(why=why):
                with self.assertRaises(ValueError):
                    svgkit.check_clip(svg)

    def test_named_parts_and_frames(self):
        for name, (parts, texts, labels) in REQUIRED.items():
            with self.subTest(clip=name):
                self.assertIn(name, CLIPS)
                info = svgkit.check_clip(CLIPS[name])
                for p in parts:
                    self.assertIn(p, info.parts)
                for t in texts:
                    self.assertIn(t, info.texts)
                if labels:
                    self.assertEqual([lab for _, lab in info.frames], labels)

    def test_every_listed_clip_exists(self):
        missing = [n for n in NAMES if n not in CLIPS]
        self.assertEqual(missing, [])

    def test_sizes_the_layout_counts_on(self):
        self.assertEqual(viewbox(CLIPS["korvelicon"])[2:], [152, 152])
        self.assertEqual(viewbox(CLIPS["mc_base_slice_bars"])[3], 40)
        self.assertAlmostEqual(viewbox(CLIPS["mc_recipe_movie_alert"])[2], 306, delta=10)
        self.assertLessEqual(viewbox(CLIPS["mc_ui_icon_back_button"])[3], 45)
        for centred in ("mc_ui_icon_star_big", "mc_click_animation", "mc_click_animation_loop"):
            mx, my, w, h = viewbox(CLIPS[centred])
            self.assertEqual((mx, my), (-w / 2, -h / 2), centred)
        for n in ("play practice career head_head recipe_manager profile ranking setup stats "
                  "liquor mixer pantry garnish ice soda_gun spoon muddler shaker_tin strainer").split():
            w, h = viewbox(CLIPS["mc_ui_icon_" + n])[2:]
            self.assertTrue(w <= 57 and h <= 66, n)
        for n in "speed_rack schnapps_1 schnapps_2 wine".split():
            self.assertLessEqual(viewbox(CLIPS["mc_ui_icon_liquor_" + n])[2], 28)

    def test_a_found_step_is_not_ticked_whatever_its_accuracy(self):
        # The report gives this chip to every step found in the recipe, at 0 % too.
        svg = CLIPS["mc_ui_icon_report_ok"]
        self.assertNotIn("<path", svg)
        self.assertNotIn("#3f9a4c", svg, "no approving green")
        w = viewbox(svg)[2]
        self.assertIn(f'data-box="0 0 {svgkit.num(w)} ', svg, "the accuracy has the whole chip")


class TutorialPages(unittest.TestCase):
    def test_every_page_in_both_languages(self):
        for page in TUTORIAL_PAGES:
            for lang in (1, 2):
                name = f"mc_tutorial_page_{page}_{lang}"
                with self.subTest(page=name):
                    self.assertIn(name, CLIPS)
                    info = svgkit.check_clip(CLIPS[name])
                    mx, my, w, h = viewbox(CLIPS[name])
                    self.assertLessEqual(w, 400)
                    self.assertGreater(len(info.texts), 2)
                    if page in TRY_IT:
                        self.assertEqual(_child_frames(CLIPS[name], "mc_try_it"), ["_idle", "_ok"])
                    else:
                        self.assertNotIn("mc_try_it", info.parts)
                    # The overlay shows a page whole, with no scrolling.
                    self.assertLessEqual(h, tutorial.VISIBLE_HEIGHT)
                    right = mx + w - 20
                    for box in _text_boxes(CLIPS[name]):
                        self.assertLessEqual(box[0] + box[2], right + 0.01, (name, box))
                        self.assertLessEqual(box[1] + box[3], my + h + 0.01, (name, box))

    def test_languages_differ(self):
        for page in TUTORIAL_PAGES:
            en = svgkit.check_clip(CLIPS[f"mc_tutorial_page_{page}_1"]).texts
            es = svgkit.check_clip(CLIPS[f"mc_tutorial_page_{page}_2"]).texts
            self.assertNotEqual(sorted(en.values()), sorted(es.values()), page)


def _child_frames(svg, part):
    """Frame labels of a named child clip, from its frame groups in order."""
    root = ET.fromstring(svg)
    for el in root.iter():
        if el.get("id") == part:
            return [g.get("data-label") for g in el if g.get("id", "").startswith("frame_")]
    return None


def _text_boxes(svg):
    root = ET.fromstring(svg)
    for el in root.iter():
        if el.tag.endswith("text") and el.get("data-box"):
            yield [float(v) for v in el.get("data-box").split()]


class Pictures(unittest.TestCase):
    def test_backgrounds_are_drawn_at_design_size(self):
        for path in BACKGROUNDS:
            with self.subTest(path=path):
                self.assertIn(path, PICTURES)
                root = ET.fromstring(PICTURES[path])
                self.assertEqual((root.get("width"), root.get("height")), ("480", "800"))

    def test_build_is_incremental(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "_assets")
            first = subprocess.run([sys.executable, os.path.join(HERE, "build.py"), "--out", out],
                                   cwd=HERE, capture_output=True, text=True)
            self.assertEqual(first.returncode, 0, first.stderr)
            png = os.path.join(out, "_images", "_ui", "_welcome.png")
            self.assertTrue(os.path.getsize(png) > 0)
            self.assertTrue(os.path.exists(os.path.join(out, "_images", "_ui", "_welcome.jpg")))
            stamp = os.path.getmtime(png)
            again = subprocess.run([sys.executable, os.path.join(HERE, "build.py"), "--out", out],
                                   cwd=HERE, capture_output=True, text=True)
            self.assertEqual(again.returncode, 0, again.stderr)
            self.assertEqual(os.path.getmtime(png), stamp)
            self.assertEqual(again.stdout, "")

    def test_a_bad_clip_fails_the_build_with_its_name(self):
        bad = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><g opacity="0.5"/></svg>'
        real = build.collect
        build.collect = lambda: ({"mc_broken": bad}, {})
        try:
            with tempfile.TemporaryDirectory() as tmp, _captured_stderr() as err:
                out = os.path.join(tmp, "_assets")
                self.assertEqual(build.main(["--out", out]), 1)
                self.assertFalse(os.path.exists(os.path.join(out, "_clips", "mc_broken.svg")))
        finally:
            build.collect = real
        self.assertIn("mc_broken.svg", err.getvalue())
        self.assertIn("group opacity", err.getvalue())


class _captured_stderr:
    def __enter__(self):
        import io
        self._old, sys.stderr = sys.stderr, io.StringIO()
        return sys.stderr

    def __exit__(self, *exc):
        sys.stderr = self._old


if __name__ == "__main__":
    unittest.main()
