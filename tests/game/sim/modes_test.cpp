// The four modes played from start to end through the real simulation.

#include "_module_game/_ai/_recipes_manager.h"
#include "game/sim/bar_game.h"
#include "game/sim/recipe_fixtures.h"
#include "studio/_util_functions.h"

#include <gtest/gtest.h>
#include <numeric>

namespace korvel {
namespace {

using testing::add_recipe;
using testing::bar_game;

const std::vector<testing::stored_step> screwdriver_steps{
    {id::ICE, bar::SCOOP_ICE, 0, 1, "", 1},
    {"#_VODKA", bar::POUR, 6000, 0, "", 2},
    {"#_ORANGE_JUICE", bar::POUR, 16000, 0, "", 3},
};

struct built_drink {
    QString glass;
    double serve_at_ms;
    int accuracy;
    QString tips;
};

TEST(Practice, ABuiltDrinkIsJudgedAndTippedByItsGlassAndItsTime) {
    for (const auto& c :
         {built_drink{"#_HIGHBALL", 30000, 100, "2.29"}, built_drink{"#_ROCKS_GLASS", 45000, 85, "1.82"}}) {
        recipe_id id = 0;
        bar_game game(id::PRACTICE, [&] { id = add_recipe("Test Screwdriver", "#_HIGHBALL", screwdriver_steps); });
        game.practice({id});
        game.advance(1000);
        ASSERT_TRUE(game.slot(2)->recipe_assigned());
        const double seated = game.now();
        game.select(2);
        ASSERT_EQ(game.glasses_menus.size(), 1u) << "a slot without a glass asks for one";
        game.choose_glass(2, c.glass);
        game.scoop_ice();
        game.click_pour("#_VODKA", 3000);
        game.click_pour("#_ORANGE_JUICE", 4000);
        game.app->time().advance_to(seated + c.serve_at_ms);
        game.recipient_action(bar::PRE_DELIVER_RECIPIENT, 2);
        ASSERT_EQ(game.delivered.size(), 1u);
        EXPECT_EQ(game.delivered[0]._accuracy, c.accuracy) << c.glass.toStdString();
        EXPECT_EQ(number_text(game.delivered[0]._tips), c.tips);
        EXPECT_EQ(game.delivered[0]._log->_level, 0) << "practice drinks are logged at level 0";
        EXPECT_EQ(game.fly_errors.size(), c.glass == "#_HIGHBALL" ? 0u : 1u);
    }
}

TEST(Practice, AShakenDrinkStrainedWithThePourHeldTooLongHoldsExactlyWhatWasShaken) {
    recipe_id id = 0;
    bar_game game(id::PRACTICE, [&] {
        id = add_recipe("Test Gimlet", "#_COCKTAIL_GLASS",
                        {{id::ICE, bar::SCOOP_ICE, 0, 1, "#_SHAKE,#_STRAINER", 1},
                         {"#_GIN", bar::POUR, 8000, 0, "#_SHAKE,#_STRAINER", 2},
                         {"#_LIME_JUICE", bar::POUR, 4000, 0, "#_SHAKE,#_STRAINER", 2},
                         {"", bar::SHAKE, 5000, 0, "#_STRAINER", 3}});
    });
    game.practice({id});
    game.advance(1000);
    game.select(2);
    game.choose_glass(2, "#_COCKTAIL_GLASS");
    game.make_current(0);
    game.scoop_ice();
    game.click_pour("#_GIN", 4000);
    game.click_pour("#_LIME_JUICE", 1000);
    game.pick(game.belt(bar::SHAKER_TIN));
    game.tool_action(bar::SHAKER_TIN, tool_call::release_drag{0});
    game.motion(2.0, 5000, game.now());
    game.recipient_action(bar::REMOVE_ACCESORY, 0, bar::SHAKER_TIN);
    game.pick(game.belt(bar::STRAINER));
    game.tool_action(bar::STRAINER, tool_call::release_drag{0});
    game.make_current(2);
    game.hold(-1);
    game.advance(8000);  // far longer than the 12000 ms of content need at four times the speed
    game.upright();
    game.advance(1000);

    const auto& glass = game.slot(2)->_content_list();
    ASSERT_EQ(glass.size(), 4u);
    EXPECT_EQ(*glass[1]->_item(), "#_GIN");
    EXPECT_DOUBLE_EQ(glass[1]->_action_time(), 8000);
    EXPECT_DOUBLE_EQ(glass[2]->_action_time(), 4000);
    EXPECT_EQ(glass[1]->modifiers_text(), "#_SHAKE,#_STRAINER");
    EXPECT_EQ(glass[3]->_action(), bar::SHAKE);
    EXPECT_NEAR(glass[3]->_action_time(), 5000, 500);
    EXPECT_DOUBLE_EQ(game.slot(0)->total_content(), 0);
    game.recipient_action(bar::PRE_DELIVER_RECIPIENT, 2);
    ASSERT_EQ(game.delivered.size(), 1u);
    EXPECT_EQ(game.delivered[0]._accuracy, 100);
}

TEST(Career, ALevelServedTwiceOverPaysEachDrinkOnceAndEndsInTheBonusRound) {
    bar_game game(id::CAREER);
    auto& stats = _game_stats::getInstance();
    int served = 0;
    double paid = 0;
    for (int guard = 0; guard < 3000 && game.screens.empty(); ++guard) {
        game.advance(1000);
        const int s = game.slot_with_order();
        if (s < 0) continue;
        const auto info = game.slot(s)->recipe_assigned()->_info;
        game.make_drink(*info, s);
        const auto before = game.delivered.size();
        game.serve(s, 2);
        ASSERT_EQ(game.delivered.size(), before + 1) << "a second press while the glass leaves pays nothing";
        EXPECT_EQ(game.delivered.back()._accuracy, 100) << info->_name.toStdString();
        paid += game.delivered.back()._tips;
        ++served;
    }
    ASSERT_EQ(game.screens, std::vector<QString>{id::SHOW_BONUS_ROUND});
    EXPECT_EQ(served, 4 + 5 + 6) << "level 1 has rounds of 4, 5 and 6 drinks";
    EXPECT_NEAR(stats._tips_stock_game(), paid, 1e-9);
    EXPECT_NEAR(stats._tips_stock_actual_level(), paid, 1e-9);
    EXPECT_EQ(stats._perfect_drinks_stock_actual_level(), served);
    EXPECT_EQ(stats._carrier_actual_level(), 2);
    QStringList templates;
    for (const auto& p : game.popups) templates << p._template;
    EXPECT_EQ(templates, (QStringList{id::LEVEL_INFO, id::ROUND_INFO, id::END_ROUND_INFO, id::ROUND_INFO,
                                      id::END_ROUND_INFO, id::ROUND_INFO, id::END_ROUND_INFO, id::END_LEVEL_INFO}));
    EXPECT_EQ(stats._get_from_recipes_log(1, 3).size(), 6u);
    EXPECT_TRUE(game.fly_errors.empty());
}

TEST(HeadToHead, AMatchOfRepeatedIdsIssuesEveryOrderAndTipsTheLocalList) {
    bar_game game(id::HEAD2HEAD);
    game.ai->_get_h2h_recipes({7, 7, 9});
    game.advance(1000);
    std::vector<QString> names;
    for (int s = 2; s <= 4; ++s) names.push_back(game.slot(s)->recipe_assigned()->_name);
    EXPECT_EQ(names[0], names[2]) << "the first recipe again for the third order";
    EXPECT_NE(names[0], names[1]);
    for (int s = 2; s <= 4; ++s) {
        game.make_drink(*game.slot(s)->recipe_assigned()->_info, s);
        game.serve(s);
    }
    auto& stats = _game_stats::getInstance();
    ASSERT_EQ(stats._h2h_tips_local_arr().size(), 3);
    EXPECT_EQ(stats._h2h_recipes_in_round(), 3);
    double sum = 0;
    for (const auto& d : game.delivered) {
        EXPECT_EQ(d._accuracy, 100);
        sum += d._tips;
    }
    EXPECT_NEAR(stats._h2h_tips_local(), sum, 1e-9);
}

TEST(RecipeManager, ARecipeRecordedAtTheBarIsSavedAndLoadsBackAsItsSteps) {
    bar_game game(id::RECIPE_MANAGER);
    game.select(2);
    game.choose_glass(2, "#_HIGHBALL");
    EXPECT_EQ(game.current_tool()->tool(), id::GLASS);
    game.pick(game.ingredient(id::ICE));
    ASSERT_FALSE(game.pickers.empty());
    EXPECT_EQ(game.pickers.back()._actions, QStringList{bar::SCOOP_ICE});
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::SCOOPING_ICE, 0, false, 1});
    game.pick(game.ingredient("#_VODKA"));
    EXPECT_EQ(game.pickers.back()._item, "#_VODKA");
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::STOP_POURING, 4500.7, false, 0});
    game.pick(game.belt(bar::SODA_GUN));
    game.tool_action(bar::SODA_GUN, tool_call::turn_on{bar::TONIC});
    game.recipe_command(bar::ADD_CONTENT, _amount_pick{bar::STOP_POURING, 0, true, 0});

    const auto& steps = game.slot(2)->_content_list();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(steps[2]->_action_time(), 28000 - 4500.7 - 2000) << "FILL leaves half an ounce in a glass";
    _actual_recipe recipe;
    recipe._name = "House Tonic";
    recipe._instructions = "Build over ice.";
    recipe._steps = steps;
    recipe._user_glass_type = "#_COUPE";  // the controller takes the glass of slot 2 instead
    game.recipe_command(bar::SAVE_RECIPE, recipe);

    const auto ids =
        _db_manager::getInstance().take("SELECT _id_recipe FROM _recipes_label WHERE _name = 'House Tonic'");
    ASSERT_EQ(ids.size(), 1);
    const auto loaded = game.ai->recipes()._load_recipe_pblic(ids[0][0].to_int());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->_glass_type, "#_HIGHBALL");
    ASSERT_EQ(loaded->_steps.size(), 3u);
    EXPECT_EQ(loaded->_steps[1]._action_time, 4500) << "fractions are dropped when stored";
    EXPECT_EQ(_db_manager::getInstance().take("SELECT _owner FROM _recipes WHERE _id = ?", {ids[0][0]})[0][0].to_int(),
              0);

    game.serve(2);
    EXPECT_TRUE(game.delivered.empty()) << "nothing is judged in the recipe manager";
    game.recipe_command(bar::EDIT_RECIPE, _recipe_ref{ids[0][0].to_int()});
    ASSERT_EQ(game.slot(2)->_content_list().size(), 3u);
    EXPECT_EQ(game.slot(2)->type(), QString("#_HIGHBALL"));
    game.recipe_command(bar::DELETE_RECIPE, _recipe_ref{ids[0][0].to_int()});
    for (const char* table : {"_recipes_label", "_recipes_steps", "_recipes_required_tools"})
        EXPECT_TRUE(_db_manager::getInstance()
                        .take(QString("SELECT * FROM %1 WHERE _id_recipe = ?").arg(table), {ids[0][0]})
                        .empty());
}

}  // namespace
}  // namespace korvel
