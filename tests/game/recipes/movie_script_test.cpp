// The demonstration's script: the worked recipe entry by entry, and every
// shipped recipe played through on paper to its closing caption, with every
// ingredient reaching the serving glass.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_game/_ui/_recipe_movie_script.h"
#include "game/recipes/recipe_fixture.h"
#include "studio/_language.h"

#include <map>

namespace korvel {
namespace {

using testing::recipe_stage;

// The marks stay a raw comma-separated string in _modified_by, so a recipe built from these steps
// has to go through prepare() before its script is made.
_recipe_step pour(const QString& item, double ms, const QString& marks = {}) {
    return {._action = bar::POUR, ._action_time = ms, ._item = item, ._modified_by = marks};
}

// Both pours carry the given marks, while the shake and the garnish carry none. The tests change
// only the marks to see which entries depend on them.
_recipe_info worked_example(const QString& marks) {
    _recipe_info r{._name = "Worked", ._glass_type = "#_COCKTAIL_GLASS"};
    r._steps = {pour("#_GIN", 6000, marks),
                pour("#_LIME_JUICE", 2000, marks),
                {._action = bar::SHAKE, ._action_time = 5000},
                {._action = bar::ADD, ._action_counter = 1, ._item = QString("#_LIME_WHEEL")}};
    _recipe_movie_script::prepare(r);
    return r;
}

// Looks a caption up in the language in use, so the expected texts are put together from the same
// words as the script's captions.
QString T(const char* id) { return _language::_get_text(QString::fromLatin1(id)); }

TEST(MovieScript, WorkedExampleEntryByEntry) {
    recipe_stage s;
    const auto script = _recipe_movie_script::_recipe_animation_analisis(worked_example("#_SHAKE,#_STRAINER"));
    // The table below covers entries 0 to 14 and the closing caption is entry 15, so any other
    // length must stop the test before it is indexed.
    ASSERT_EQ(script.size(), 16u);
    struct row {
        const char* action;
        const char* item;
        bool as_tool;
        bool captioned;
    };
    // The shake mark sends both pours to the mixing glass, which is therefore selected before the
    // gin. That selection already carries the gin's caption, so selecting the gin itself has none.
    // The lime needs no new vessel, so its own selection is captioned. After the shake, the
    // strainer and the serving glass are selected and everything is poured over before the garnish
    // is added.
    const row want[] = {{"#_NEW_GLASS", "#_COCKTAIL_GLASS", false, true},
                        {"#_SELECT", "#_MIXING_GLASS", false, true},
                        {"#_SELECT", "#_GIN", true, false},
                        {"#_POUR", "#_GIN", false, false},
                        {"#_SELECT", "#_LIME_JUICE", true, true},
                        {"#_POUR", "#_LIME_JUICE", false, false},
                        {"#_SELECT", "#_MIXING_GLASS", true, true},
                        {"#_SELECT", "#_SHAKER_TIN", false, true},
                        {"#_SHAKE", "#_MIXING_GLASS", false, false},
                        {"#_SELECT", "#_STRAINER", false, true},
                        {"#_SELECT", "#_GLASS", false, true},
                        {"#_POUR", "#_ALL", false, false},
                        {"#_SELECT", "#_LIME_WHEEL", true, true},
                        {"#_ADD", "#_LIME_WHEEL", false, false},
                        {"#_SELECT", "#_GLASS", true, false}};
    // An action or item that is not set reads as an empty string here. The closing entry has no
    // row in the table and is checked on its own below.
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script[i]._action.value_or(""), want[i].action);
        EXPECT_EQ(script[i]._item.value_or(""), want[i].item);
        EXPECT_EQ(script[i]._asTool, want[i].as_tool);
        EXPECT_EQ(script[i]._message.has_value(), want[i].captioned);
    }
    // The 6000 of the gin step reads as 1½ oz., and the caption names the vessel the pour goes
    // into.
    EXPECT_EQ(*script[1]._message, T("#_POUR") + " Gin (1½ oz.) " + T("#_ON") + " " + T("#_MIXING_GLASS"));
    // A shake has no item. The place of its name stays empty between two spaces, and the 5000 of
    // the step is told as 5 seconds.
    EXPECT_EQ(*script[6]._message, T("#_SHAKE") + "  (5 sec.) ");
    EXPECT_EQ(*script[10]._message, T("#_POUR") + " " + T("#_ALL"));
    EXPECT_TRUE(script[12]._message->startsWith(T("#_GARNISH_WITH") + " "));
    // Pouring everything over is a move between vessels, so this entry also names its source,
    // which paper_bar needs to empty the right one.
    EXPECT_EQ(script[11]._from.value_or(""), bar::MIXING_GLASS);
    EXPECT_FALSE(script[15]._action);
    EXPECT_EQ(*script[15]._message, T("#_DONE"));

    // Without the strainer mark the script is one entry shorter, 15 instead of 16, as the table
    // has a single strainer selection.
    const auto unstrained = _recipe_movie_script::_recipe_animation_analisis(worked_example("#_SHAKE"));
    EXPECT_EQ(unstrained.size(), 15u);
}

TEST(MovieScript, EmptyRecipesToolsAndCaptionsByRule) {
    recipe_stage s;
    // With no steps, what remains is the glass choice, the selection of the serving glass and one
    // more entry.
    _recipe_info empty{._glass_type = "#_COLLINS"};
    const auto three = _recipe_movie_script::_recipe_animation_analisis(empty);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_TRUE(three[0]._message->contains(T("#_LETSSTART")));
    EXPECT_EQ(three[1]._item.value_or(""), id::GLASS);

    _recipe_info unknown_glass{._glass_type = "#_NO_SUCH_GLASS"};
    // The caption must be present but empty. An unset optional would not compare equal to an empty
    // string, so a missing caption fails here too.
    EXPECT_EQ(_recipe_movie_script::_recipe_animation_analisis(unknown_glass)[0]._message, QString());

    // Tonic comes from the soda gun, gin is poured from its own bottle and so is its own tool, and
    // a squeeze has no tool, which is told by an empty name.
    EXPECT_EQ(_recipe_movie_script::_tool_for_action(bar::POUR, QString("#_TONIC")), bar::SODA_GUN);
    EXPECT_EQ(_recipe_movie_script::_tool_for_action(bar::POUR, QString("#_GIN")), "#_GIN");
    EXPECT_EQ(_recipe_movie_script::_tool_for_action(bar::SQUEEZE, QString("#_GIN")), "");

    // One step is captioned twice below with different entry actions, so the wording follows the
    // entry's action and not the step's. As a scoop it leaves out the amount and the item; as an
    // addition it shows "(2 scoop.)".
    const _recipe_step ice{._action = bar::SCOOP_ICE, ._action_counter = 2, ._item = QString("#_ICE")};
    EXPECT_EQ(_recipe_movie_script::create_alert_message(
                  {._action = bar::SCOOP_ICE, ._item = ice._item, ._recipient = "#_COLLINS", ._step = ice}),
              T("#_SCOOP_ICE") + " " + T("#_ON") + " " + T("#_MOVIE_GLASS"));
    EXPECT_TRUE(_recipe_movie_script::create_alert_message(
                    {._action = bar::ADD, ._item = ice._item, ._recipient = "#_COLLINS", ._step = ice})
                    .contains("(2 scoop.)"));
    // As with the shake, the missing item leaves two spaces, but here a recipient is given and the
    // caption ends with it.
    const _recipe_step stir{._action = bar::STIR, ._action_time = 5000};
    EXPECT_EQ(_recipe_movie_script::create_alert_message(
                  {._action = bar::STIR, ._recipient = bar::MIXING_GLASS, ._step = stir}),
              T("#_STIR") + "  (5 sec.) " + T("#_ON") + " " + T("#_MIXING_GLASS"));
    // A squeeze and a step without action are captioned as additions.
    const _recipe_step squeeze{._action = bar::SQUEEZE, ._action_counter = 1, ._item = QString("#_GIN")};
    EXPECT_EQ(_recipe_movie_script::create_alert_message(
                  {._action = bar::SQUEEZE, ._item = squeeze._item, ._recipient = bar::BLENDER, ._step = squeeze}),
              T("#_ADD") + " Gin (1 pc.) " + T("#_ON") + " " + T("#_BLENDER"));
}

// The marks are taken in list order and the last one decides: the script selects the mixing glass
// in entry 1 and the blender in entry 2, and the gin's pour in entry 4 goes to the blender.
TEST(MovieScript, BothMarksRetargetInListOrderAndEmptyMarksNone) {
    recipe_stage s;
    _recipe_info r{._glass_type = "#_COLLINS"};
    r._steps = {pour("#_GIN", 4000, "#_SHAKE,#_BLEND"), pour("#_TONIC", 4000)};
    _recipe_movie_script::prepare(r);
    // Splitting an empty string in Qt gives a list with one empty name, so no marks has to end up
    // as a truly empty list.
    EXPECT_TRUE(r._steps[1]._modifiers.isEmpty());
    const auto script = _recipe_movie_script::_recipe_animation_analisis(r);
    EXPECT_EQ(script[1]._item.value_or(""), bar::MIXING_GLASS);
    EXPECT_EQ(script[2]._item.value_or(""), bar::BLENDER);
    EXPECT_EQ(script[4]._recipient.value_or(""), bar::BLENDER);
    EXPECT_EQ(script[5]._item.value_or(""), bar::SODA_GUN);
}

// Plays a script on paper: which recipient holds which ingredient.
struct paper_bar {
    // Keyed by the number from index(). Reading a vessel that was never filled creates an empty
    // list, so no setup is needed.
    std::map<int, QStringList> held;
    // Whatever is neither the mixing glass nor the blender counts as the serving glass, because
    // the script names that one both as "#_GLASS" and by its glass type, such as "#_COLLINS".
    static int index(const QString& name) { return name == bar::MIXING_GLASS ? 0 : name == bar::BLENDER ? 1 : 2; }
    // Keeps an ingredient once, at the place where it first arrived. The final comparison with the
    // recipe depends on that order.
    void add(int to, const QString& item) {
        if (!held[to].contains(item)) held[to] << item;
    }
    // Returns an empty string when the script plays through, otherwise the first fault found.
    QString play(const std::vector<_animation_step>& script) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            const auto& e = script[i];
            // The last entry returns from the loop either way, so only a script with no entries
            // gets past the loop.
            if (i + 1 == script.size()) return e._action ? "does not end in the closing caption" : QString();
            if (!e._message && i == 0) return "the glass choice has no caption";
            // An entry without an action is played as an addition, the same reading the captions
            // use.
            const QString act = e._action.value_or(bar::ADD);
            if (act == "#_NEW_GLASS") continue;
            // Selecting moves nothing between vessels. The one thing checked is that a tool
            // selection names its tool.
            if (act == "#_SELECT") {
                if (e._asTool && e._item.value_or("").isEmpty()) return QString("entry %1 selects nothing").arg(i);
                continue;
            }
            // From here on the entry's step is read, so it has to be there.
            if (!e._step) return QString("entry %1 plays no step").arg(i);
            const int to = index(e._recipient.value_or(""));
            // Adds the whole content of the source to the target and then empties the source. The
            // target's list may be created while the source's is being walked, which is fine
            // because a std::map keeps references valid on insertion.
            if (act == bar::POUR && e._item == bar::ALL) {
                for (const auto& it : held[index(*e._from)]) add(to, it);
                held[index(*e._from)].clear();
            } else if (act == bar::DUMP) {
                // Empties the serving glass whatever recipient the entry names, so earlier
                // contents no longer count.
                held[2].clear();
            } else if (act != bar::SHAKE && act != bar::BLEND && act != bar::STIR) {
                // Shaking, blending and stirring bring nothing new, so only the other actions put
                // their step's item into the target.
                if (e._step->_item) add(to, *e._step->_item);
            }
            const auto& m = e._step->_modifiers;
            // True when the strainer is the only reason to leave the serving glass: neither the
            // marks nor the step itself call for a shake or a blend. Such a step has to be played
            // in the mixing glass.
            const bool stirred_strained = m.contains(bar::STRAINER) && !m.contains(bar::SHAKE) &&
                                          !m.contains(bar::BLEND) && e._step->_action != bar::SHAKE &&
                                          e._step->_action != bar::BLEND;
            // Pouring everything over is exempt, since its target is the serving glass by design.
            if (stirred_strained && e._item != bar::ALL && to != 0)
                return QString("entry %1 strains from the serving glass").arg(i);
        }
        return "empty script";
    }
};

TEST(MovieScript, EveryShippedRecipePlaysToItsCaptionWithEveryIngredientInTheGlass) {
    recipe_stage s;
    _recipes_manager manager;
    const auto ids = _db_manager::getInstance().take("SELECT _id FROM _recipes ORDER BY _id");
    // Keeps the test from passing on an empty or nearly empty recipe table, where the loop would
    // check little or nothing.
    ASSERT_GT(ids.size(), 100);
    QStringList failures;
    int strained = 0;
    for (int language : {1, 2}) {
        s.language(language);
        for (const auto& row : ids) {
            // The recipe is loaded anew for each language, because prepare() changes it in place.
            auto recipe = manager._load_recipe_pblic(row[0].to_int());
            if (!recipe) {
                failures << QString("%1 does not load").arg(row[0].to_int());
                continue;
            }
            _recipe_movie_script::prepare(*recipe);
            const auto script = _recipe_movie_script::_recipe_animation_analisis(*recipe);
            paper_bar paper;
            QString fault = paper.play(script);
            QStringList want;
            // The recipe's ingredients in order of first use, each once: gin, lime, gin becomes
            // gin, lime. paper_bar keeps its lists by the same rule, so the two can be compared
            // directly.
            for (const auto& st : recipe->_steps)
                if (st._item && !st._item->isEmpty() && !want.contains(*st._item)) want << *st._item;
            if (fault.isEmpty() && paper.held[2] != want)
                fault = "the glass holds " + paper.held[2].join(' ') + " instead of " + want.join(' ');
            // Checked only if nothing failed before, so the report keeps the earlier fault, which
            // is closer to the cause.
            if (fault.isEmpty() && (!paper.held[0].isEmpty() || !paper.held[1].isEmpty()))
                fault = "something stays in the mixing glass or blender";
            // A caption made only of spaces counts as empty. An entry with no caption at all is
            // allowed.
            for (const auto& e : script)
                if (e._message && e._message->trimmed().isEmpty()) fault = "an empty caption";
            // Counts the steps that exercise the straining rule in paper_bar, so the test can tell
            // that the rule was really tried.
            for (const auto& st : recipe->_steps)
                if (st._action == bar::STIR && st._modifiers.contains(bar::STRAINER)) ++strained;
            // Faults are collected instead of stopping the test, so one run lists each failing
            // recipe with its language.
            if (!fault.isEmpty()) failures << QString("%1 (%2): %3").arg(recipe->_name).arg(language).arg(fault);
        }
    }
    EXPECT_GT(strained, 0) << "no stirred-and-strained recipe was checked";
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

// The script ends like the worked example, with the garnish added, the glass selected and the
// closing caption, so the cherry is the third entry from the end. Its recipient is the recipe's
// glass type, not the general "#_GLASS".
TEST(MovieScript, StirredAndStrainedIsShownInTheMixingGlassAndStrainedOut) {
    recipe_stage s;
    _recipes_manager manager;
    auto manhattan = *manager._load_recipe_pblic(88);
    _recipe_movie_script::prepare(manhattan);
    const auto script = _recipe_movie_script::_recipe_animation_analisis(manhattan);
    std::vector<QString> trail;
    // Writes the stirs, pours and selections as "action:item>recipient", with unset parts left
    // empty. Other entries are dropped, so neighbours in the trail need not be neighbours in the
    // script.
    for (const auto& e : script)
        if (e._action == bar::STIR || e._action == bar::POUR || e._action == "#_SELECT")
            trail.push_back(e._action.value() + ":" + e._item.value_or("") + ">" + e._recipient.value_or(""));
    // Gives the trail's size when the text is not found, which the assertion below turns into a
    // stop before the result is used as an index.
    const auto at = [&](const QString& what) { return std::find(trail.begin(), trail.end(), what) - trail.begin(); };
    const auto stir = at("#_STIR:>#_MIXING_GLASS");
    ASSERT_LT(stir, std::ptrdiff_t(trail.size()));
    // The order matters: the full mixing glass is taken up, then the strainer, then the serving
    // glass as the target, and only then is everything poured.
    EXPECT_EQ(trail[stir + 1], "#_SELECT:#_MIXING_GLASS>");
    EXPECT_EQ(trail[stir + 2], "#_SELECT:#_STRAINER>");
    EXPECT_EQ(trail[stir + 3], "#_SELECT:#_GLASS>");
    EXPECT_EQ(trail[stir + 4], "#_POUR:#_ALL>#_GLASS");
    // The cherry then goes into the glass itself.
    EXPECT_EQ(script[script.size() - 3]._recipient.value_or(""), manhattan._glass_type);
}

}  // namespace
}  // namespace korvel
