// The last-recipe report over drinks logged in this run: browsing, dimmed
// arrows, the glass badge, the marks of the judged steps and the score block.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_last_recipe_report/_report_last_recipe.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_labels.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_report_steps_module.h"
#include "game/recipes/recipe_fixture.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"

#include <cmath>

namespace korvel {
namespace {

using testing::recipe_stage;

// Stands for something the player actually put in the glass. It sets no modifiers, so the report
// line made from it has an empty modifier list even when the recipe's own step for that item is
// marked.
content_entry served(const QString& item, double ms) {
    auto e = _contents_item::make();
    e->_item(item);
    e->_action(bar::POUR);
    e->_action_time(ms);
    return e;
}

// A drink with a wrong glass, a missing, a leftover and an out-of-order step.
recipe_log_ptr botched(const QString& name, double tips = 1.5) {
    auto log = std::make_shared<_recipe_log_entry>();
    log->_recipe_name = name;
    log->_glasses = {._u_glass = "#_COLLINS", ._r_glass = "#_COCKTAIL_GLASS"};
    // The marks are given as one comma-separated string. The report is expected to show them as
    // two separate modifiers on the recipe's side.
    const _recipe_step gin{
        ._action = bar::POUR, ._action_time = 6000, ._item = QString("#_GIN"), ._modified_by = "#_SHAKE,#_STRAINER"};
    const _recipe_step lime{._action = bar::POUR, ._action_time = 2000, ._item = QString("#_LIME_JUICE")};
    log->_r_steps = {gin, lime, {._action = bar::SHAKE, ._action_time = 3000}};
    // Poured items come in as contents entries. The missing lime has no poured entry, so the
    // recipe's own step takes its place. The order here is the order of the report's lines, which
    // the marks test checks by index.
    log->_recipe_analisys = {{._step = served("#_GIN", 6000), ._accuracy = 85, ._detail = bar::OK},
                             {._step = lime, ._detail = bar::MISSING},
                             {._step = served("#_TONIC", 4000), ._detail = bar::LEFTOVER},
                             {._step = served("#_LIME_JUICE", 2000), ._detail = bar::OUT_SEQUENCE}};
    log->_final_score = 85;
    log->_tips = tips;
    log->_time = "00:42";
    log->_magic_moves = 2;
    return log;
}

// Nothing is stored before the report is built, so the arrows and the title do not exist and their
// accessors give null. The shown index is -1 because no recipe can be chosen.
TEST(LastRecipeReport, AnEmptyLogShowsOnlyTheLegend) {
    recipe_stage s;
    auto* report = s.st().add<_report_last_recipe>();
    EXPECT_EQ(report->arrow_next(), nullptr);
    EXPECT_EQ(report->recipe_title(), nullptr);
    EXPECT_EQ(report->_actual_recipe_showed(), -1);
}

TEST(LastRecipeReport, OpensOnTheNewestAndBrowsesWithDimmedEnds) {
    recipe_stage s;
    auto& stats = _game_stats::getInstance();
    // Entries are kept in the order they are stored, so "First" is index 0 and "Third", the
    // newest, is index 2, where the report opens.
    for (const char* n : {"First", "Second", "Third"}) stats._store_to_recipes_log(botched(n));
    auto* report = s.st().add<_report_last_recipe>();
    EXPECT_EQ(report->_actual_recipe_showed(), 2);
    EXPECT_EQ(report->recipe_title()->_text(), "Third");
    // The next arrow walks towards older drinks, so on the newest one it is the previous arrow
    // that has nowhere to go and is dimmed.
    EXPECT_DOUBLE_EQ(report->arrow_prev()->alpha(), 0.1);
    EXPECT_DOUBLE_EQ(report->arrow_next()->alpha(), 1);
    // The margin is cut to a whole pixel: a stage 1024 wide gives floor(10.24) = 10.
    const double margin = std::floor(s.st().stage_width() / 100.0);
    EXPECT_NEAR(report->arrow_prev()->bounds_in(nullptr).x, margin, 0.5) << "drawn 1 % in from the left edge";
    EXPECT_NEAR(report->arrow_next()->bounds_in(nullptr).right(), s.st().stage_width() - margin, 0.5)
        << "and from the right";
    // The index goes 2, 1, 0 and then stays at 0: the third press lands on the dimmed arrow and
    // must change nothing.
    for (const char* want : {"Second", "First", "First"}) {
        s.press(*report->arrow_next());
        EXPECT_EQ(report->recipe_title()->_text(), want);
    }
    EXPECT_DOUBLE_EQ(report->arrow_next()->alpha(), 0.1);
    // Two presses bring index 0 back to 2. Had the extra press above been counted, they would stop
    // at "Second".
    s.press(*report->arrow_prev());
    s.press(*report->arrow_prev());
    EXPECT_EQ(report->recipe_title()->_text(), "Third");
    EXPECT_DOUBLE_EQ(report->arrow_prev()->alpha(), 0.1);
    // The stage keeps running for a while after the report is gone, so anything still scheduled on
    // it would act now.
    report->destroy();
    s.wait(20);
}

TEST(LastRecipeReport, ShowsEveryMarkTheWrongGlassAndTheScore) {
    recipe_stage s;
    _game_stats::getInstance()._store_to_recipes_log(botched("<b>O'Neil</b>"));
    auto* report = s.st().add<_report_last_recipe>();
    EXPECT_EQ(report->recipe_title()->_text(), "<b>O'Neil</b>") << "a name is never markup";
    const auto& made = report->user_steps()->lines();
    // An assertion that stops the test, because the loop below indexes four lines.
    ASSERT_EQ(made.size(), 4u);
    // Marks and colours are parallel arrays, both in the order of the analysis that botched()
    // fills in.
    const QString marks[] = {bar::OK, bar::MISSING, bar::LEFTOVER, bar::OUT_SEQUENCE};
    const rgb colours[] = {0x333333, 0xFF0000, 0x0000FF, 0x666666};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(made[std::size_t(i)]._detail, marks[i]);
        EXPECT_EQ(_report_steps_module::label_color(marks[i]), colours[i]);
    }
    EXPECT_EQ(made[0]._modifiers, QStringList());
    EXPECT_EQ(report->recipe_steps()->lines()[0]._modifiers, (QStringList{"#_SHAKE", "#_STRAINER"}));
    const QStringList score = report->score_texts();
    // Stops the test before the first text is read from a list that is too short.
    ASSERT_GE(score.size(), 7);
    // Only the ending is compared, so the wording in front of the amount is left free.
    EXPECT_TRUE(score[0].endsWith("$1.5"));
    EXPECT_TRUE(score.contains("85%"));
    EXPECT_TRUE(score.contains("00:42"));
    EXPECT_EQ(report->glass_mark()->library_name(), "mc_ui_icon_wrong");

    // Where things stand in the first section: the glass at 5 % of the
    // screen's height, the steps at 20 %, clear below the glass.
    const double h = layout::screen_height();
    // Both places are cut to whole pixels. On a screen 768 high the glass stands at floor(38.4) =
    // 38 and the steps at floor(153.6) = 153, which leaves the badge at most 115 of height.
    EXPECT_EQ(report->user_glass_badge()->y(), std::floor(0.05 * h));
    EXPECT_EQ(report->user_steps()->y(), std::floor(0.20 * h));
    EXPECT_LE(report->user_glass_badge()->y() + report->user_glass_badge()->height(), report->user_steps()->y());
    // The list stands at the section's left edge, which is the paper's; its
    // marks keep clear of that edge, as the amounts do of the right one.
    for (const auto* list : {report->user_steps(), report->recipe_steps()}) {
        // The bounds are measured in the report's coordinates and tell where the drawing starts,
        // while x() is only the list's own origin. That is why one can be 0 and the other must lie
        // further in.
        const rect drawn = list->bounds_in(report);
        EXPECT_EQ(list->x(), 0);
        EXPECT_GE(drawn.x, layout::across(10) + layout::across(5));
    }
}

TEST(StepList, IngredientsAreSummedAndPureActionsLeftOut) {
    recipe_stage s;
    const _recipe_step gin{._action = bar::POUR, ._action_time = 4000, ._item = QString("#_GIN")};
    const _recipe_step more{._action = bar::POUR, ._action_time = 2000, ._item = QString("#_GIN")};
    // The shake stands between the two gins, so the sum has to reach across lines that are not
    // neighbours. The ingredient list gives one line of 4000 + 2000 = 6000, while the full list
    // keeps all three steps unsummed.
    const std::vector<step_line> steps = {
        step_line::of(gin), step_line::of({._action = bar::SHAKE, ._action_time = 5000}), step_line::of(more)};
    auto* list = s.st().add<_report_steps_module>(steps, bar::INGREDIENTS);
    ASSERT_EQ(list->lines().size(), 1u);
    EXPECT_EQ(list->lines()[0]._action_time, 6000);
    auto* all = s.st().add<_report_steps_module>(steps, bar::ALL);
    EXPECT_EQ(all->lines().size(), 3u);
    // The limit itself is still hidden: with no count, 50 shows no amount and 51 is the first
    // value that does.
    EXPECT_FALSE(recipe_labels::shows_amount(50, 0));
    EXPECT_TRUE(recipe_labels::shows_amount(51, 0));
    // The unit is a setting read when the text is made, so the same 6000 comes out as 44 ml. here
    // and as 1½ oz. after the next switch.
    s.unit(id::ML);
    EXPECT_EQ(recipe_labels::amount(QString("#_GIN"), 6000, 0), "44 ml.");
    s.unit(id::OZ);
    EXPECT_EQ(recipe_labels::amount(QString("#_GIN"), 6000, 0), "1½ oz.");
    // With a count and no time, the count is shown in the item's own unit. With no item at all,
    // the time is shown as seconds, so 5000 gives 5.
    EXPECT_EQ(recipe_labels::amount(QString("#_ICE"), 0, 2), "2 scoop.");
    EXPECT_EQ(recipe_labels::amount(std::nullopt, 5000, 0), "5 sec.");
}

}  // namespace
}  // namespace korvel
