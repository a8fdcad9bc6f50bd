// The rules of the bar between the pick of a tool and the serve: how
// recipients merge, pour out, seat orders and keep time, and how the tools
// manager routes what the tools report.

#include "_module_game/_ai/_tool_bottle.h"
#include "game/sim/bar_game.h"
#include "game/sim/recipe_fixtures.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::add_recipe;
using testing::bar_game;

struct practice_bar : ::testing::Test {
    recipe_id id = 0;
    bar_game game{id::PRACTICE, [this] {
                      id = add_recipe("Rules", "#_HIGHBALL",
                                      {{id::ICE, bar::SCOOP_ICE, 0, 1, "", 1}, {"#_VODKA", bar::POUR, 8000, 0, "", 2}});
                  }};
    void seat_and_glass(int count = 1) {
        game.practice({id});
        game.advance(1000.0 * count);
        game.select(2);
        game.choose_glass(2, "#_HIGHBALL");
    }
    int actions_of(const QString& tool, const QString& state) const {
        int n = 0;
        for (const auto& a : game.actions) n += a._tool == tool && a._state == state;
        return n;
    }
};

TEST_F(practice_bar, ContentMergesByItemAndMarksAndADumpStartsAfresh) {
    seat_and_glass();
    auto& glass = *game.slot(2);
    game.scoop_ice();
    game.scoop_ice();
    game.click_pour("#_VODKA", 1000);
    game.click_pour("#_VODKA", 1000);
    ASSERT_EQ(glass._content_list().size(), 2u) << "a second ice is ignored, a second pour joins the first";
    EXPECT_EQ(glass._content_list()[1]->_action_time(), 4000);
    EXPECT_EQ(glass.capacity(), 28000) << "unstrained ice halves the glass";
    game.recipient_action(bar::DUMP_RECIPIENT, 2);
    EXPECT_EQ(glass.total_content(), 0);
    EXPECT_EQ(glass.capacity(), 56000);
    game.make_current(2);
    game.scoop_ice();
    game.click_pour("#_VODKA", 1000);
    EXPECT_EQ(glass._content_list().size(), 5u) << "after a dump, new entries";
    EXPECT_EQ(glass.total_content(), 2000);
    const auto under = std::count_if(game.fly_errors.begin(), game.fly_errors.end(),
                                     [](const fly_error& e) { return e._id == bar_text::FLY_ERROR_UNDER_POURED; });
    EXPECT_EQ(under, 3) << "each addition is checked by itself";
}

TEST_F(practice_bar, TheLateStopOfAPourThatRanDryMovesNothing) {
    seat_and_glass();
    game.make_current(0);
    game.scoop_ice();
    game.click_pour("#_VODKA", 2000);
    game.drop_piece("#_SUGAR", 0);
    game.pick(game.belt(bar::SHAKER_TIN));
    game.tool_action(bar::SHAKER_TIN, tool_call::release_drag{0});
    game.motion(2.0, 4000, game.now());
    game.recipient_action(bar::REMOVE_ACCESORY, 0, bar::SHAKER_TIN);
    game.select(0);
    game.make_current(2);
    const double shake = game.slot(0)->_content_list().back()->_action_time();
    game.tool_action(bar::MIXING_GLASS, tool_call::pour_by_click_on{});
    game.advance(3000);
    game.tool_action(bar::MIXING_GLASS, tool_call::pour_by_click_off{});
    const auto& glass = game.slot(2)->_content_list();
    ASSERT_EQ(glass.size(), 4u);
    EXPECT_EQ(glass[1]->_action_time(), 4000);
    EXPECT_EQ(glass[2]->_action_counter(), 1) << "the sugar is not counted twice";
    EXPECT_EQ(glass[3]->_action_time(), shake) << "the shake is not timed twice";
    EXPECT_EQ(actions_of(bar::MIXING_GLASS, bar::STOP_POURING), 1);
}

TEST_F(practice_bar, APourIntoARecipientOfItsOwnKindTakesNothingOut) {
    seat_and_glass();
    game.make_current(0);
    game.click_pour("#_VODKA", 2000);
    game.select(0);
    ASSERT_EQ(game.current_tool()->tool(), bar::MIXING_GLASS);
    _config::_SOURCEYPE(id::TUTORIAL);  // the pour guard lets the tutorial through
    game.tool_action(bar::MIXING_GLASS, tool_call::pour_by_click_on{});
    game.advance(500);
    game.tool_action(bar::MIXING_GLASS, tool_call::pour_by_click_off{});
    EXPECT_EQ(actions_of(bar::MIXING_GLASS, bar::STOP_POURING), 1);
    EXPECT_EQ(game.slot(0)->total_content(), 4000);
}

TEST_F(practice_bar, AServingGlassIgnoresAClickPour) {
    seat_and_glass();
    game.click_pour("#_VODKA", 2000);
    game.select(2);
    game.select(2);
    ASSERT_EQ(game.current_tool()->tool(), id::GLASS);
    game.tool_action(bar::MIXING_GLASS, tool_call::pour_by_click_on{});
    game.advance(1000);
    game.tool_action(bar::MIXING_GLASS, tool_call::pour_by_click_off{});
    EXPECT_EQ(actions_of(id::GLASS, bar::POURING), 0);
    EXPECT_EQ(game.slot(2)->total_content(), 4000);
}

TEST_F(practice_bar, APieceLetGoOverASlotWithoutAGlassGoesIntoNoOtherDrink) {
    seat_and_glass(2);
    ASSERT_TRUE(game.slot(3)->recipe_assigned());
    game.scoop_ice();
    const auto before = game.slot(2)->_content_list().size();
    game.drop_piece("#_LIME_WEDGE_GARNISH", 3);
    ASSERT_FALSE(game.glasses_menus.empty());
    EXPECT_EQ(game.glasses_menus.back()._actual_recipient_id, 3);
    EXPECT_EQ(game.slot(2)->_content_list().size(), before);
}

TEST_F(practice_bar, OrdersWaitForAServedGlassAndPracticeQueuesOneAtMost) {
    game.practice({id});
    game.advance(10000);
    for (int s = 2; s <= 4; ++s) EXPECT_TRUE(game.slot(s)->recipe_assigned()) << s;
    EXPECT_EQ(game.ai->_recipient_manager->stored_recipes().size(), 1u);
    game.serve(3);
    EXPECT_TRUE(game.slot(3)->recipe_assigned()) << "the waiting order is seated at once";
    EXPECT_TRUE(game.ai->_recipient_manager->stored_recipes().empty());
    game.practice({id});
    for (int s = 2; s <= 4; ++s) EXPECT_FALSE(game.slot(s)->recipe_assigned()) << s;
}

TEST_F(practice_bar, TrashKeepsTheOrderAndHalvesItsNextJudgement) {
    seat_and_glass();
    game.scoop_ice();
    game.click_pour("#_VODKA", 4000);
    game.recipient_action(bar::TRASH_RECIPIENT, 2);
    EXPECT_EQ(game.current_tool()->tool(), bar::DUMMY);
    EXPECT_FALSE(game.current_recipient());
    ASSERT_TRUE(game.slot(2)->recipe_assigned());
    game.select(2);
    game.choose_glass(2, "#_HIGHBALL");
    game.scoop_ice();
    game.click_pour("#_VODKA", 4000);
    game.serve(2);
    ASSERT_EQ(game.delivered.size(), 1u);
    EXPECT_EQ(game.delivered[0]._accuracy, 50);
    EXPECT_TRUE(game.delivered[0]._previous_trash);
}

TEST_F(practice_bar, PauseStopsTheOrdersClockAndTheTicker) {
    game.practice({id});
    game.advance(1000);
    _main_setup::getInstance()._pause(true);
    game.advance(20000);
    EXPECT_FALSE(game.slot(3)->recipe_assigned()) << "no orders while paused";
    _main_setup::getInstance()._pause(false);
    game.advance(1000);
    EXPECT_NEAR(game.slot(2)->_recipe_crono(), 1000, 100) << "the tip's clock stood still";
}

TEST_F(practice_bar, AListThatCannotBeLoadedIssuesNoOrderAndCountsNoTick) {
    game.practice({99999});
    game.advance(5000);
    EXPECT_FALSE(game.slot(2)->recipe_assigned());
    EXPECT_EQ(_game_stats::getInstance()._carrier_round_drinks_asked(), 0);
}

TEST_F(practice_bar, APouringBottleThatIsPutAwayReportsItsStopOnly) {
    seat_and_glass();
    game.pick(game.ingredient("#_VODKA"));
    game.tool_action(bar::BOTTLE, tool_call::pour_by_click_on{QString("#_VODKA")});
    game.advance(1000);
    game.actions.clear();
    game.pick(game.ingredient("#_GIN"));
    ASSERT_EQ(actions_of(bar::BOOTLE, bar::STOP_POURING), 1);
    EXPECT_EQ(actions_of(bar::BOOTLE, bar::POURING), 0);
    EXPECT_EQ(game.slot(2)->total_content(), 2000);
}

TEST(Bottle, PourSpeedsGoByContentBeforeFamily) {
    EXPECT_EQ(bottle_pour_speed(bar::RED_WINE, id::JUICE), 6);
    EXPECT_EQ(bottle_pour_speed("#_ORANGE_JUICE", id::JUICE), 4);
    EXPECT_EQ(bottle_pour_speed("#_VODKA", id::LIQUOR), 2);
}

struct recipe_bar : ::testing::Test {
    bar_game game{id::RECIPE_MANAGER};
    void glass() {
        game.select(2);
        game.choose_glass(2, "#_HIGHBALL");
    }
    void add(const QString& content, double ms) {
        game.pick(game.ingredient(content));
        game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::STOP_POURING, ms, false, 0});
    }
};

TEST_F(recipe_bar, ARefusedPickLeavesTheEmptyHand) {
    game.pick(game.ingredient("#_VODKA"));
    EXPECT_EQ(game.dialogs.size(), 1u) << "no glass is selected yet";
    ASSERT_TRUE(game.current_tool());
    EXPECT_EQ(game.current_tool()->tool(), bar::DUMMY);
    glass();
    game.pick(game.ingredient("#_VODKA"));
    auto odd = std::make_shared<_game_element>(*game.ingredient("#_VODKA"));
    odd->_type = "#_NOTHING_KNOWN";
    game.pick(odd);
    ASSERT_TRUE(game.current_tool());
    EXPECT_EQ(game.current_tool()->tool(), bar::DUMMY);
}

TEST_F(recipe_bar, AFillOfNothingAddsNothing) {
    glass();
    add("#_VODKA", 8000);
    game.pick(game.ingredient("#_GIN"));
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::STOP_POURING, 0, true, 0});
    ASSERT_EQ(game.slot(2)->_content_list().size(), 2u);
    EXPECT_EQ(game.slot(2)->total_content(), 50000) << "FILL leaves an ounce and a half in a large glass";
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::STOP_POURING, 0, true, 0});
    EXPECT_EQ(game.slot(2)->_content_list().size(), 2u);
}

TEST_F(recipe_bar, ARemovedStepTakesOnlyItselfAway) {
    glass();
    add("#_VODKA", 4000);
    add("#_GIN", 4000);
    add("#_LEMON_JUICE", 4000);
    game.recipe_command(bar::REMOVE_CONTENT, _content_ref{1});
    add("#_ORANGE_JUICE", 4000);
    const auto& steps = game.slot(2)->_content_list();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2]->_idx(), 3) << "a new step is numbered past every other";
    game.recipe_command(bar::REMOVE_CONTENT, _content_ref{3});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(*steps[0]->_item(), "#_VODKA");
    EXPECT_EQ(*steps[1]->_item(), "#_LEMON_JUICE");
}

TEST_F(recipe_bar, NothingLeftInTheMixersJoinsTheNextRecording) {
    glass();
    game.make_current(0);
    game.pick(game.ingredient(id::ICE));
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::SCOOPING_ICE, 0, false, 1});
    ASSERT_EQ(game.slot(0)->_content_list().size(), 1u);
    game.recipient_action(bar::TRASH_RECIPIENT, 2);
    EXPECT_TRUE(game.slot(0)->_content_list().empty());

    glass();
    game.make_current(0);
    game.pick(game.ingredient(id::ICE));
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::SCOOPING_ICE, 0, false, 1});
    _actual_recipe r;
    r._name = "Saved Once";
    game.recipe_command(bar::SAVE_RECIPE, r);
    EXPECT_TRUE(game.slot(0)->_content_list().empty());
}

TEST_F(recipe_bar, PouringOutOfTheMixingGlassMovesEverythingIntoTheGlass) {
    glass();
    game.make_current(0);
    add("#_VODKA", 8000);
    game.pick(game.ingredient(id::ICE));
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::SCOOPING_ICE, 0, false, 1});
    game.select(0);
    ASSERT_EQ(game.current_tool()->tool(), bar::MIXING_GLASS);
    game.recipient_action(bar::POUR_FROM_RECIPIENT, 0);
    ASSERT_FALSE(game.pickers.empty());
    EXPECT_EQ(game.pickers.back()._tool, bar::MIXING_GLASS);
    EXPECT_EQ(game.current_recipient()->slot(), 2);
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::STOP_POURING, 0, false, 0});
    EXPECT_EQ(game.slot(2)->total_content(), 8000);
    EXPECT_EQ(game.slot(0)->total_content(), 0);
    EXPECT_EQ(game.slot(0)->_content_list().size(), 1u) << "the ice stays behind as well";
}

}  // namespace
}  // namespace korvel
