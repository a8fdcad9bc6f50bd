"""Checks the shipped bar database: that it builds the same every time, that
every reference in it resolves, that recipes are stored the way the bar
records them, that bad entries are refused, and that the career is winnable."""

import math
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

CONTENT = Path(os.environ.get("KORVEL_CONTENT_DIR",
                              Path(__file__).resolve().parents[2] / "content"))
BUILD = CONTENT / "build.py"


def run_build(src, out):
    return subprocess.run([sys.executable, str(BUILD), "--src", str(src), "--out", str(out)],
                          capture_output=True, text=True)


class Built(unittest.TestCase):
    """Shares one build of the real sources."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.db_path = Path(cls.tmp) / "korvel.db"
        result = run_build(CONTENT, cls.db_path)
        if result.returncode:
            raise AssertionError("the shipped sources do not build:\n" + result.stderr)
        cls.db = sqlite3.connect(cls.db_path)

    @classmethod
    def tearDownClass(cls):
        cls.db.close()
        shutil.rmtree(cls.tmp)

    def rows(self, sql, *args):
        return self.db.execute(sql, args).fetchall()

    def recipe(self, name):
        (rid,), = self.rows("SELECT _id_recipe FROM _recipes_label WHERE _name = ?", name)
        return [(item, action, t, c, mods, p) for item, action, t, c, mods, p in self.rows(
            "SELECT i._content, a._action, s._action_time, s._action_counter, s._modified_by, "
            "s._priority FROM _recipes_steps s LEFT JOIN _actions a ON a._id = s._id_action "
            "LEFT JOIN _ingredients i ON i._id = s._id_ingredient "
            "WHERE s._id_recipe = ? ORDER BY s.rowid", rid)]


class References(Built):
    def test_tables_and_settings(self):
        tables = {r[0] for r in self.rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite_%'")}
        self.assertEqual(len(tables), 18)
        self.assertEqual(self.rows("SELECT _item, _value FROM _config ORDER BY rowid"), [
            ("#_LANGUAGE", "1"), ("#_MEASURE_UNIT", "#_OZ"), ("#_TUTORIAL_ON_START", "#_YES"),
            ("#_AUTOREPORT_ON_PRACTICE", "#_NO"), ("#_SOUND", "#_YES")])
        self.assertEqual(self.rows("SELECT COUNT(*) FROM _user"), [(0,)])
        self.assertEqual(self.rows("SELECT COUNT(*) FROM _score"), [(0,)])
        self.assertEqual(self.rows("PRAGMA page_size"), [(1024,)])

    def test_every_reference_resolves(self):
        orphan_queries = {
            "step ingredient": "SELECT s._id_recipe FROM _recipes_steps s LEFT JOIN _ingredients i "
                               "ON i._id = s._id_ingredient WHERE s._id_ingredient IS NOT NULL "
                               "AND i._id IS NULL",
            "step action": "SELECT s._id_recipe FROM _recipes_steps s LEFT JOIN _actions a "
                           "ON a._id = s._id_action WHERE a._id IS NULL",
            "step recipe": "SELECT s._id_recipe FROM _recipes_steps s LEFT JOIN _recipes r "
                           "ON r._id = s._id_recipe WHERE r._id IS NULL",
            "recipe glass": "SELECT r._id FROM _recipes r LEFT JOIN _glasses g "
                            "ON g._id = r._id_glass WHERE g._id IS NULL",
            "shelf ingredient": "SELECT p._id_shelf FROM _ingredients_shelf_pos p LEFT JOIN "
                                "_ingredients i ON i._id = p._id_ingredient WHERE i._id IS NULL",
            "round level": "SELECT r._id_level_carrier FROM _level_carrier_rounds r LEFT JOIN "
                           "_level_carrier l ON l._id = r._id_level_carrier WHERE l._id IS NULL",
            "required tool recipe": "SELECT t._id_recipe FROM _recipes_required_tools t LEFT JOIN "
                                    "_recipes r ON r._id = t._id_recipe WHERE r._id IS NULL",
        }
        for what, sql in orphan_queries.items():
            with self.subTest(what):
                self.assertEqual(self.rows(sql), [])

    def test_labels_exist_in_both_languages(self):
        for table, key, owner in [("_ingredients_label", "_id_ingredient", "_ingredients"),
                                  ("_glasses_label", "_id_glass", "_glasses"),
                                  ("_actions_label", "_id_action", "_actions"),
                                  ("_level_carrier_label", "_id_level", "_level_carrier")]:
            with self.subTest(table):
                missing = self.rows(f"SELECT o._id, l._language FROM {owner} o CROSS JOIN "
                                    f"(SELECT 1 AS _language UNION SELECT 2) l WHERE NOT EXISTS "
                                    f"(SELECT 1 FROM {table} t WHERE t.{key} = o._id "
                                    f"AND t._language = l._language AND t._label <> '')")
                self.assertEqual(missing, [])
        texts = self.rows("SELECT _id, COUNT(*) FROM _language_text GROUP BY _id HAVING COUNT(*) <> 2")
        self.assertEqual(texts, [])
        marked = self.rows("SELECT _id FROM _language_text WHERE _label LIKE '%<%' "
                           "OR _label LIKE '%>%' OR _label LIKE '%&%'")
        self.assertEqual(marked, [])

    def test_ids_run_from_one_without_gaps(self):
        for table in ("_ingredients", "_glasses", "_actions", "_recipes", "_level_carrier"):
            with self.subTest(table):
                ids = [r[0] for r in self.rows(f"SELECT _id FROM {table} ORDER BY _id")]
                self.assertEqual(ids, list(range(1, len(ids) + 1)))
        self.assertEqual(len(self.rows("SELECT _id FROM _level_carrier")), 7)
        for level in range(1, 8):
            rounds = [r[0] for r in self.rows("SELECT _round_id FROM _level_carrier_rounds "
                                              "WHERE _id_level_carrier = ? ORDER BY _round_id", level)]
            self.assertEqual(rounds, list(range(1, len(rounds) + 1)))
        self.assertTrue(self.rows("SELECT 1 FROM _recipes WHERE _id = 155"),
                        "recipe 155 is the fallback of a match")

    def test_shelves(self):
        stocked = {r[0] for r in self.rows("SELECT DISTINCT _id_shelf FROM _ingredients_shelf_pos")}
        self.assertEqual(stocked, {1, 3, 4, 5, 6, 7, 8, 10, 13, 20})
        rack = self.rows("SELECT p._pos, i._type, s._id_shelf FROM _ingredients_shelf_pos p "
                         "JOIN _ingredients i ON i._id = p._id_ingredient "
                         "JOIN _ingredients_shelf_pos s ON s._id_ingredient = p._id_ingredient "
                         "AND s._id_shelf <> 20 WHERE p._id_shelf = 20 ORDER BY p._pos")
        self.assertEqual([r[0] for r in rack], list(range(1, 21)))
        self.assertTrue(all(t == "#_BOTTLE" and 1 <= s <= 8 for _, t, s in rack))
        for shelf in (1, 3, 4, 5, 6, 7, 8, 10, 13):
            pos = [r[0] for r in self.rows("SELECT _pos FROM _ingredients_shelf_pos "
                                           "WHERE _id_shelf = ? ORDER BY _pos", shelf)]
            self.assertEqual(pos, list(range(1, len(pos) + 1)))
        # Liqueurs stand on the A-C or D-Z shelf by their English label.
        for shelf, ok in ((3, lambda c: "A" <= c <= "C"), (4, lambda c: "D" <= c <= "Z")):
            labels = self.rows("SELECT l._label FROM _ingredients_shelf_pos p JOIN "
                               "_ingredients_label l ON l._id_ingredient = p._id_ingredient "
                               "AND l._language = 1 WHERE p._id_shelf = ?", shelf)
            self.assertTrue(all(ok(label[0].upper()) for (label,) in labels), labels)

    def test_catalogue_rules(self):
        self.assertTrue(12 <= self.rows("SELECT COUNT(*) FROM _glasses")[0][0] <= 20)
        self.assertGreaterEqual(self.rows("SELECT COUNT(*) FROM _ingredients")[0][0], 110)
        for content, icon, family in self.rows("SELECT _content, _icon, _family FROM _ingredients"):
            self.assertEqual(icon, content[1:].lower())
            self.assertIn(family, ("#_LIQUOR", "#_JUICE", "#_GARNISH"))
        sodas = [r[0] for r in self.rows("SELECT _content FROM _ingredients WHERE _type = '#_SODA_GUN'")]
        self.assertEqual(sorted(sodas), sorted(["#_LEMON_LIME_SODA", "#_COKE", "#_SODA_WATER",
                                                "#_COLLINS_MIX", "#_TONIC", "#_GINGER_ALE",
                                                "#_DIET_COKE", "#_WATER"]))
        self.assertEqual(self.rows("SELECT _action FROM _actions ORDER BY _id"),
                         [(a,) for a in ("#_POUR", "#_SCOOP_ICE", "#_ADD", "#_SQUEEZE", "#_STIR",
                                         "#_MUDDLE", "#_SHAKE", "#_BLEND", "#_DUMP")])
        # What goes into the mixing glass or the blender is never garnish.
        mixed_garnish = self.rows(
            "SELECT i._content FROM _recipes_steps s JOIN _ingredients i ON i._id = s._id_ingredient "
            "WHERE i._family = '#_GARNISH' AND (s._modified_by LIKE '%#_SHAKE%' "
            "OR s._modified_by LIKE '%#_BLEND%')")
        self.assertEqual(mixed_garnish, [])


class Recipes(Built):
    def test_book_size_levels_and_techniques(self):
        (count,), = self.rows("SELECT COUNT(*) FROM _recipes")
        self.assertGreaterEqual(count, 160)
        for level, n in self.rows("SELECT _level, COUNT(*) FROM _recipes GROUP BY _level"):
            self.assertGreaterEqual(n, 15, f"level {level}")
        names = [r[0] for r in self.rows("SELECT _name FROM _recipes_label")]
        self.assertEqual(len(names), len({n.casefold() for n in names}))
        self.assertEqual(self.rows("SELECT COUNT(*) FROM _recipes_label WHERE _language <> 1"), [(0,)])
        self.assertEqual(self.rows("SELECT COUNT(*) FROM _recipes WHERE _owner <> -1"), [(0,)])
        instructions = [r[0] for r in self.rows("SELECT _instructions FROM _recipes_label")]
        self.assertEqual(len(instructions), len(set(instructions)), "each drink has its own words")
        used = {r[0] for r in self.rows("SELECT DISTINCT a._action || '/' || s._modified_by FROM "
                                        "_recipes_steps s JOIN _actions a ON a._id = s._id_action "
                                        "WHERE s._id_ingredient IS NULL")}
        for technique in ("#_STIR/", "#_STIR/#_STRAINER", "#_SHAKE/#_STRAINER", "#_MUDDLE/", "#_BLEND/"):
            self.assertIn(technique, used)
        layered = self.rows("SELECT COUNT(DISTINCT _id_recipe) FROM _recipes_steps s GROUP BY "
                            "_id_recipe HAVING COUNT(DISTINCT _priority) >= 3 AND "
                            "SUM(_id_action = 2) = 0 AND SUM(_id_ingredient IS NULL) = 0")
        self.assertTrue(layered)

    def test_level_one_is_simple_builds(self):
        for (rid,) in self.rows("SELECT _id FROM _recipes WHERE _level = 1"):
            steps = self.rows("SELECT i._type, a._action, s._modified_by FROM _recipes_steps s "
                              "JOIN _actions a ON a._id = s._id_action LEFT JOIN _ingredients i "
                              "ON i._id = s._id_ingredient WHERE s._id_recipe = ?", rid)
            with self.subTest(recipe=rid):
                self.assertTrue(all(a in ("#_POUR", "#_SCOOP_ICE", "#_ADD") and m == ""
                                    for _, a, m in steps))
                self.assertIn(sum(a == "#_POUR" for _, a, _ in steps), (2, 3))

    def test_steps_are_what_the_glass_holds(self):
        # One drink of each technique, written out as the serving glass ends up.
        S, SS = "#_STRAINER", "#_SHAKE,#_STRAINER"
        cases = {
            "Margarita": [("#_SALT_RIM", "#_ADD", 0, 1, "", 1),
                          ("#_ICE", "#_SCOOP_ICE", 0, 1, SS, 2),
                          ("#_TEQUILA", "#_POUR", 8000, 0, SS, 2),
                          ("#_TRIPLE_SEC", "#_POUR", 3200, 0, SS, 2),
                          ("#_LIME_JUICE", "#_POUR", 2400, 0, SS, 2),
                          (None, "#_SHAKE", 6000, 0, S, 3),
                          ("#_LIME_WHEEL", "#_ADD", 0, 1, "", 4)],
            "Dry Martini": [("#_ICE", "#_SCOOP_ICE", 0, 1, S, 1),
                            ("#_GIN", "#_POUR", 10800, 0, S, 1),
                            ("#_DRY_VERMOUTH", "#_POUR", 1800, 0, S, 1),
                            (None, "#_STIR", 5000, 0, S, 2),
                            ("#_OLIVE", "#_ADD", 0, 1, "", 3)],
            "Whiskey Sour": [("#_ICE", "#_SCOOP_ICE", 0, 1, "", 1),
                             ("#_BOURBON", "#_POUR", 6000, 0, SS, 2),
                             ("#_LEMON_JUICE", "#_POUR", 3200, 0, SS, 2),
                             ("#_SIMPLE_SYRUP", "#_POUR", 2600, 0, SS, 2),
                             (None, "#_SHAKE", 6000, 0, S, 3),
                             ("#_ORANGE_WHEEL", "#_ADD", 0, 1, "", 4),
                             ("#_CHERRY_GARNISH", "#_ADD", 0, 1, "", 4)],
            "Caipirinha": [("#_LIME_WEDGE", "#_ADD", 0, 4, "", 1),
                           ("#_SUGAR", "#_ADD", 0, 2, "", 1),
                           (None, "#_MUDDLE", 4000, 0, "", 2),
                           ("#_ICE", "#_SCOOP_ICE", 0, 1, "", 3),
                           ("#_CACHACA", "#_POUR", 8000, 0, "", 3),
                           (None, "#_STIR", 5000, 0, "", 4)],
            "Frozen Mudslide": [("#_ICE", "#_SCOOP_ICE", 0, 1, "#_BLEND", 1),
                                ("#_VODKA", "#_POUR", 4000, 0, "#_BLEND", 1),
                                ("#_COFFEE_LIQUEUR", "#_POUR", 4000, 0, "#_BLEND", 1),
                                ("#_IRISH_CREAM", "#_POUR", 4000, 0, "#_BLEND", 1),
                                ("#_ICE_CREAM", "#_ADD", 0, 1, "#_BLEND", 1),
                                (None, "#_BLEND", 8000, 0, "", 2),
                                ("#_WHIPPED_CREAM", "#_ADD", 0, 1, "", 3)],
            "B-52": [("#_COFFEE_LIQUEUR", "#_POUR", 2000, 0, "", 1),
                     ("#_IRISH_CREAM", "#_POUR", 2000, 0, "", 2),
                     ("#_ORANGE_COGNAC", "#_POUR", 2000, 0, "", 3)],
            "Tom Collins": [("#_ICE", "#_SCOOP_ICE", 0, 1, "", 1),
                            ("#_GIN", "#_POUR", 8000, 0, "", 2),
                            ("#_LEMON_JUICE", "#_POUR", 4000, 0, "", 2),
                            ("#_SIMPLE_SYRUP", "#_POUR", 2000, 0, "", 2),
                            ("#_SODA_WATER", "#_POUR", 12000, 0, "", 3),
                            (None, "#_STIR", 5000, 0, "", 4),
                            ("#_LEMON_WHEEL", "#_ADD", 0, 1, "", 5),
                            ("#_CHERRY_GARNISH", "#_ADD", 0, 1, "", 5)],
            "Sazerac": [("#_ABSINTHE", "#_POUR", 1400, 0, "", 1),
                        ("#_ICE", "#_SCOOP_ICE", 0, 1, S, 2),
                        ("#_COGNAC", "#_POUR", 6600, 0, S, 2),
                        ("#_CREOLE_BITTERS", "#_POUR", 800, 0, S, 2),
                        ("#_SUGAR", "#_ADD", 0, 1, S, 2),
                        (None, "#_STIR", 5000, 0, S, 3),
                        ("#_LEMON_TWIST", "#_ADD", 0, 1, "", 4)],
        }
        for name, expected in cases.items():
            with self.subTest(name):
                self.assertEqual(self.recipe(name), expected)

    def test_every_recipe_can_score_full_marks(self):
        steps = self.rows(
            "SELECT l._name, i._content, i._family, i._type, a._action, s._action_time, "
            "s._action_counter, s._modified_by, s._priority FROM _recipes_steps s "
            "JOIN _recipes_label l ON l._id_recipe = s._id_recipe "
            "JOIN _actions a ON a._id = s._id_action "
            "LEFT JOIN _ingredients i ON i._id = s._id_ingredient ORDER BY s.rowid")
        by_recipe = {}
        for row in steps:
            by_recipe.setdefault(row[0], []).append(row[1:])
        wine = {"#_MISC_WINE", "#_RED_WINE", "#_WHITE_WINE", "#_CHAMPAGNE"}
        for name, rows in by_recipe.items():
            with self.subTest(name):
                prios = [r[-1] for r in rows]
                self.assertEqual(prios[0], 1)
                self.assertEqual(prios, sorted(prios))
                self.assertLessEqual(prios[-1], 10)
                items = [r[0] for r in rows if r[0]]
                self.assertEqual(len(items), len(set(items)), "an item appears once")
                self.assertNotIn("#_SQUEEZE", [r[3] for r in rows])
                for content, family, typ, action, ms, count, mods, _ in rows:
                    if action == "#_POUR":
                        step = (300 if typ == "#_SODA_GUN" else 600 if content in wine
                                else 400 if family == "#_JUICE" else 200)
                        self.assertTrue(any(abs(n * step - ms) * 10 < ms
                                            for n in range(1, ms // step + 2)),
                                        f"{content} {ms} ms is out of reach")
                    elif action in ("#_STIR", "#_SHAKE", "#_MUDDLE", "#_BLEND"):
                        self.assertTrue(3000 <= ms <= 10000)
                    elif action in ("#_ADD", "#_SCOOP_ICE"):
                        self.assertEqual((ms, count >= 1), (0, True))
                        self.assertTrue(typ in ("#_UNIT", "#_ICE"))

    def test_liquids_fit_the_glass(self):
        for rid, cap, glass in self.rows("SELECT r._id, g._capacity, g._type FROM _recipes r "
                                         "JOIN _glasses g ON g._id = r._id_glass"):
            rows = self.rows("SELECT i._content, a._action, s._action_time, s._modified_by "
                             "FROM _recipes_steps s JOIN _actions a ON a._id = s._id_action "
                             "LEFT JOIN _ingredients i ON i._id = s._id_ingredient "
                             "WHERE s._id_recipe = ?", rid)
            room = cap * 4000
            if any(c == "#_ICE" and "#_STRAINER" not in m for c, _, _, m in rows):
                room /= 2
            if any(c == "#_ICE_CREAM" and "#_STRAINER" not in m for c, _, _, m in rows):
                room -= 16000
            liquid = sum(t for c, a, t, _ in rows if a == "#_POUR")
            with self.subTest(recipe=rid, glass=glass):
                self.assertLessEqual(liquid, room)


def tip(accuracy, ms):
    total = accuracy * ((1 + (1 + ((60000 - ms) / 1000) * 0.01)) + 0) / 100
    return max(0, math.floor(total * 100) / 100)


def play_round(drinks, every, start, make=45, slots=3):
    """A good player: one drink every 45 s, oldest order first, one in five
    judged 85 % instead of perfect. Orders come every `every` seconds from 1 s
    and wait in the queue while the three glass slots are busy."""
    arrivals = [1 + k * every for k in range(drinks)]
    now, seated, tips, perfect, n = 0, [], 0.0, 0, start
    while arrivals or seated:
        while arrivals and arrivals[0] <= now and len(seated) < slots:
            seated.append(max(arrivals.pop(0), 0))
        if not seated:
            now = arrivals[0]
            continue
        since = seated.pop(0)
        now = max(now, since) + make
        accuracy = 85 if n % 5 == 4 else 100
        tips += tip(accuracy, (now - since) * 1000)
        perfect += accuracy > 90
        n += 1
    return tips, perfect


class Career(Built):
    def test_tip_formula_matches_the_judge(self):
        self.assertEqual([tip(100, 0), tip(100, 60000), tip(100, 30000), tip(85, 45000)],
                         [2.6, 2.0, 2.29, 1.82])

    def test_a_good_player_finishes_each_level_within_its_rounds(self):
        goals = []
        for lid, goal_tips, goal_perfect, every in self.rows(
                "SELECT _id, _goal_tips, _goal_perfect_drink, _drink_frecuency FROM _level_carrier"):
            rounds = [r[0] for r in self.rows("SELECT _required_drinks FROM _level_carrier_rounds "
                                              "WHERE _id_level_carrier = ? ORDER BY _round_id", lid)]
            tips = perfect = served = 0
            met_at = None
            for i, drinks in enumerate(rounds, 1):
                t, p = play_round(drinks, every, served)
                tips, perfect, served = tips + t, perfect + p, served + drinks
                if met_at is None and tips >= goal_tips and perfect >= goal_perfect:
                    met_at = i
            with self.subTest(level=lid):
                self.assertEqual(met_at, len(rounds), f"goals met after round {met_at}")
                self.assertEqual(goal_tips, int(goal_tips))
                self.assertEqual(every, int(every))
                self.assertLessEqual(tips / served, 2.6)
            goals.append((goal_tips, goal_perfect, -every))
        for earlier, later in zip(goals, goals[1:]):
            self.assertTrue(all(a < b for a, b in zip(earlier, later)), goals)


# Rough glyph widths of the condensed display font, in ems; good enough to
# catch a text that cannot fit its box.
def width(text, size):
    narrow, wide = set("IJ1!¡.,:;' "), set("MW")
    return sum(size * (0.2 if c in narrow else 0.55 if c in wide else 0.4) for c in text.upper())


class Texts(Built):
    def text(self, tid, lang):
        (label,), = self.rows("SELECT _label FROM _language_text WHERE _id = ? AND _language = ?",
                              tid, lang)
        return label

    def test_tight_boxes(self):
        boxes = {"#_ROUND_COMPLETE": (350, 45), "#_PERFECT": (500, 130), "#_WELLDONE": (500, 120),
                 "#_TASTY": (500, 120), "#_MOREINCORRECTLY": (500, 120), "#_POUR": (70, 20),
                 "#_SHAKE": (70, 20), "#_BLEND": (70, 20),
                 # the one-line toast that the connectivity monitor shows
                 "#_NO_INTERNET": (350, 18)}
        for lang in (1, 2):
            for tid, (box, size) in boxes.items():
                with self.subTest(tid, lang=lang):
                    self.assertLessEqual(width(self.text(tid, lang), size), box)
            with self.subTest("new glass", lang=lang):
                self.assertTrue(self.text("#_NEW_GLASS", lang).endswith(" "))
            with self.subTest("passwords", lang=lang):
                self.assertNotEqual(self.text("#_LOGIN_PASSWORD", lang),
                                    self.text("#_LOGIN_REPASSWORD", lang))

    def test_dialog_messages_fit_three_lines(self):
        # The hint tab's banner has a panel of its own, 400 high instead of 150.
        allowed = {"NEXT_INGREDIENT_HELP_FIRST_TIME": 10}
        with open(CONTENT / "texts.toml", "rb") as f:
            dialogs = tomllib.load(f)["dialogs"]
        for tid, row in dialogs.items():
            for lang in ("en", "es"):
                words, lines, line = row[lang].upper().split(), 1, ""
                for word in words:
                    candidate = (line + " " + word).strip()
                    if width(candidate, 20) > 290:
                        lines, line = lines + 1, word
                    else:
                        line = candidate
                with self.subTest(tid, lang=lang):
                    self.assertLessEqual(lines, allowed.get(tid, 3))


class Determinism(Built):
    def test_same_rows_every_time(self):
        again = Path(self.tmp) / "again.db"
        self.assertEqual(run_build(CONTENT, again).returncode, 0)
        with sqlite3.connect(again) as other:
            self.assertEqual(list(self.db.iterdump()), list(other.iterdump()))


class BadEntries(unittest.TestCase):
    """Each kind of bad entry stops the build with file, name and reason."""

    GOOD = '''[[drink]]
name = "Test Sour"
level = 3
glass = "COUPE"
method = "shake"
pour = { GIN = 2, LEMON_JUICE = 0.75, SIMPLE_SYRUP = 0.75 }
instructions = "Shake and strain."
'''

    def refused(self, drink_text, file_name="zz_test.toml", edit=None):
        with tempfile.TemporaryDirectory() as tmp:
            src = Path(tmp) / "content"
            shutil.copytree(CONTENT, src, ignore=shutil.ignore_patterns("__pycache__"))
            (src / "drinks" / file_name).write_text(drink_text, encoding="utf-8")
            if edit:
                edit(src)
            out = Path(tmp) / "korvel.db"
            result = run_build(src, out)
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertFalse(out.exists(), "a refused build leaves no database behind")
            return result.stderr.strip()

    def test_a_good_entry_builds(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = Path(tmp) / "content"
            shutil.copytree(CONTENT, src, ignore=shutil.ignore_patterns("__pycache__"))
            (src / "drinks" / "zz_test.toml").write_text(self.GOOD, encoding="utf-8")
            self.assertEqual(run_build(src, Path(tmp) / "k.db").returncode, 0)

    def test_each_kind_is_refused(self):
        def untranslate(src):
            path = src / "texts.toml"
            path.write_text(path.read_text(encoding="utf-8").replace(
                'TASTY = { en = "Tasty!", es = "¡Rico!" }', 'TASTY = { en = "Tasty!" }'),
                encoding="utf-8")

        cases = [
            ("unknown ingredient", self.GOOD.replace("GIN", "MOONSHINE"), None,
             "zz_test.toml: Test Sour: unknown ingredient MOONSHINE"),
            ("unreachable amount", self.GOOD.replace("LEMON_JUICE = 0.75", "LEMON_JUICE = 0.25"),
             None, "zz_test.toml: Test Sour: LEMON_JUICE: 0.25 oz cannot be poured"),
            ("overfull glass", self.GOOD.replace("GIN = 2", "GIN = 5"), None,
             "zz_test.toml: Test Sour: overfull glass"),
            ("duplicate name", self.GOOD.replace("Test Sour", "daiquiri"), None,
             "zz_test.toml: daiquiri: duplicate name"),
            ("missing translation", self.GOOD, untranslate, "texts.toml: TASTY: missing es translation"),
            ("unknown glass", self.GOOD.replace('"COUPE"', '"BUCKET"'), None,
             "zz_test.toml: Test Sour: unknown glass BUCKET"),
            ("garnish in the shaker", self.GOOD.replace("}\n", "}\npieces = { OLIVE = 1 }\n", 1),
             None, "zz_test.toml: Test Sour: OLIVE is garnish"),
            ("item twice", self.GOOD.replace("}\n", "}\ntop = { GIN = 0.5 }\n", 1), None,
             "zz_test.toml: Test Sour: GIN appears twice"),
            ("missing instructions", self.GOOD.replace('instructions = "Shake and strain."\n', ""),
             None, "zz_test.toml: Test Sour: missing instructions"),
        ]
        for what, text, edit, message in cases:
            with self.subTest(what):
                error = self.refused(text, edit=edit)
                self.assertIn(message, error)
                self.assertRegex(error, r"^\S+: .+: .+")


if __name__ == "__main__":
    unittest.main()
