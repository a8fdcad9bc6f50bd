// The score row and its sync with the web service, the element catalogue,
// and the content records.

#include "_module_game/_ai/_contents_item.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ui/_areas/_area_background_ui.h"
#include "game/sim/bar_game.h"
#include "runtime/net/http.h"
#include "runtime/net/loopback_server.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::bar_game;

// Only the id and the name differ between callers; the fixed password stands for any signed-in
// player, and the name is what the sync test later looks for in the request header.
_current_user player(std::int64_t id, const char* name) {
    _current_user u;
    u._id = id;
    u._username = name;
    u._password = "digest";
    return u;
}

// Reads the mark from the table instead of asking _game_stats, so a player who is no longer the
// current one can be checked too. It indexes the first row unchecked, so the user's score row must
// exist before the call.
std::int64_t syncro_of(std::int64_t user) {
    return _db_manager::getInstance().take("SELECT _syncro FROM _score WHERE _user_id = ?", {user})[0][0].to_int();
}

TEST(GameStats, AScoreSyncIsRecordedForThePlayerWhoSentIt) {
    testing::loopback_server server;
    server.answers["/scores/career"] = testing::loopback_server::response(200, "{}");
    server.answers["/account/tips"] = testing::loopback_server::response(200, "{}");
    bar_game game(id::PRACTICE);
    _config::_WS_PATH(server.url("/"));
    auto& setup = _main_setup::getInstance();
    auto& stats = _game_stats::getInstance();
    setup._userdata(player(7, "ana"));
    stats._load_score();
    EXPECT_EQ(syncro_of(7), 0);
    stats._update_tips_stock_game(2.29);
    // The player changes before the replies are waited for. If the reply were booked on whoever is
    // signed in when it arrives, row 8 would be marked instead of row 7.
    setup._userdata(player(8, "bea"));
    stats._load_score();
    game.app->platform().net->wait(5000);
    EXPECT_EQ(syncro_of(7), 1) << "the reply of ana's score marks ana's row";
    EXPECT_EQ(syncro_of(8), 0) << "bea, signed in by then, has sent nothing yet";
    // An assertion that stops the test, because the next line indexes the first request.
    ASSERT_GE(server.received.size(), 2);
    EXPECT_TRUE(server.received[0].headers.value("korvel-ws-authorization").startsWith("ana:"));
}

TEST(GameStats, ANewPlayerGetsAFreshRowAndAGameStartsAtRoundOne) {
    bar_game game(id::CAREER);
    auto& stats = _game_stats::getInstance();
    const auto row =
        _db_manager::getInstance().take("SELECT _tips, _round, _level, _syncro FROM _score WHERE _user_id = 0");
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0]["_level"].to_int(), 1);
    // Round 3 is set first so that the 1 read back proves a reset that reached the table, not just
    // the value of a fresh row.
    stats._carrier_actual_round(3);
    stats._init_level_values();
    EXPECT_EQ(_db_manager::getInstance().take("SELECT _round FROM _score WHERE _user_id = 0")[0][0].to_int(), 1);
    // The same amount twice: equal tips must stay two entries and add up, 2.5 + 2.5 = 5.
    stats._h2h_tips_local(2.5);
    stats._h2h_tips_local(2.5);
    EXPECT_EQ(stats._h2h_tips_local_arr().size(), 2);
    EXPECT_DOUBLE_EQ(stats._h2h_tips_local(), 5);
    stats._carrier_round_drinks(3.9);
    EXPECT_EQ(stats._carrier_round_drinks(), 3) << "integer values drop their fraction";
}

TEST(Career, PastTheLastLevelThePlayGoesOnWithTheLastLevelsRow) {
    bar_game game(id::CAREER, [] {
        _main_setup::getInstance();
        _db_manager::getInstance()._db_query("INSERT INTO _score VALUES (0, 0, 100, 1, 8, 1)");
    });
    auto& stats = _game_stats::getInstance();
    // The stored level stays 8 while the row used for lookups stops at 7, so progress is kept even
    // where the table has no further row.
    EXPECT_EQ(stats._carrier_actual_level(), 8);
    EXPECT_EQ(stats._career_row_level(), 7);
    EXPECT_EQ(_area_background_ui::picture_name(), "7_level") << "the bar of the last level, which has a picture";
    // Level 3 has a row of its own, so here the picture follows the level itself; the level then
    // returns to 8 for the checks on the last row.
    stats._carrier_actual_level(3);
    EXPECT_EQ(_area_background_ui::picture_name(), "3_level");
    stats._carrier_actual_level(8);
    // The expected goal and frequency come from row 7 of the table, cut to whole numbers, so the
    // test holds when the content of that row changes.
    const auto last =
        _db_manager::getInstance().take("SELECT _goal_tips, _drink_frecuency FROM _level_carrier WHERE _id = 7");
    EXPECT_EQ(stats._level_tips_goal(), int(last[0][0].to_double()));
    EXPECT_EQ(stats._drink_frecuency(), int(last[0][1].to_double()));
    game.advance(2000);
    ASSERT_GE(game.popups.size(), 2u);
    EXPECT_EQ(game.popups[1]._template, id::ROUND_INFO);
    game.advance(1500);
    EXPECT_GE(_game_stats::getInstance()._carrier_round_drinks_asked(), 1) << "orders come as in the last level";
}

TEST(Catalogue, TheSlotsFollowTheModeAndGlassesMeasureInPourTime) {
    for (const auto& [mode, slots] :
         std::vector<std::pair<QString, std::size_t>>{{id::RECIPE_MANAGER, 3}, {id::PRACTICE, 5}}) {
        bar_game game(mode);
        const auto& c = game.elements->_game_elements();
        ASSERT_EQ(c._recipients._items.size(), slots);
        EXPECT_EQ(c._recipients._items[2]->_label, mode == id::RECIPE_MANAGER ? "DHP_2" : "DHP_1");
        EXPECT_EQ(c._tools._tool_belt._items.size(), 5u);
        // Pour time is the unit of the amount picker too, where 1 1/2 oz is 6000; at 4000 an ounce
        // this glass holds 14 oz.
        EXPECT_EQ(game.glass_record("#_HIGHBALL")->_capacity, 56000);
        EXPECT_EQ(c._ingredients._shelf.at("_speed_rack").at("_speed_rack")._item_ids.size(), 20u);
        EXPECT_EQ(game.slot(1)->type(), mode == id::RECIPE_MANAGER ? bar::REGULAR_BLENDER : bar::DELUXE_BLENDER);
    }
}

TEST(ContentItem, InfoCutsNumbersWhileAClonesMarksAreItsOwn) {
    auto e = _contents_item::make();
    EXPECT_EQ(e->_priority(), 1);
    EXPECT_TRUE(e->is_itemless());
    // The fraction separates the two ways of reading: the info cuts 1333.9 to 1333, while the
    // entry and its copy keep it whole.
    e->_action_time(1333.9);
    e->_modified_by().append(bar::SHAKE);
    const auto info = e->get_info();
    EXPECT_EQ(info._action_time, 1333);
    auto copy = _contents_item::copy_of(*e);
    EXPECT_EQ(copy->_action_time(), 1333.9);
    // The strainer goes into the copy's list only. A copy that shared the list would show it in
    // the original's text on the next line.
    copy->_modified_by().append(bar::STRAINER);
    EXPECT_EQ(e->modifiers_text(), bar::SHAKE);
    info._modified_by->append(bar::BLEND);
    EXPECT_EQ(e->modifiers_text(), bar::SHAKE + "," + bar::BLEND) << "the info holds the entry's own list";
    EXPECT_EQ(_actions_item().get_info()._recipient, -1);
}

}  // namespace
}  // namespace korvel
