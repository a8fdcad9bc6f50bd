// The bonus round played through its bottle: goals, the 30 % rule at its
// edge, tips stored at once, the held pour at the time-out, the summary and
// the way back to the career.

#include "front_fixture.h"

#include "_module_bonus_round/_module_bonus_round.h"
#include "_module_bonus_round/_module_bonus_round_boxes.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ui/_interfaz/_korvel_title_bar_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_user_rows.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_db_manager.h"

namespace korvel {
namespace {

using testing::front_game;

struct bonus : ::testing::Test {
    front_game g;
    std::vector<QString> routed;

    void SetUp() override {
        g.start();
        route_table::current().screens[id::SHOW_CAREER_MODE] = [this](const _change_screen_request& r) {
            routed.push_back(r._btn);
            return own<_screen_holder>();
        };
        user_rows::sign_in_guest();
        _main_setup::getInstance()._userdata(user_rows::find_signed_in()->user);
        _main_setup::getInstance()._game_mode(id::CAREER);
        _game_stats::getInstance()._load_score();
        g.shell->route(id::SHOW_BONUS_ROUND);
        g.wait(3500);
        answer(id::OK);
        g.wait(600);
    }
    _module_bonus_round* round() const { return g.screen_as<_module_bonus_round>(); }
    void answer(const QString& button_id) {
        _message_box_default* d = round() ? round()->last_dialog() : nullptr;
        ASSERT_NE(d, nullptr);
        g.tap(*d->button(button_id));
    }
    point bottle_point() const {
        const rect r = round()->bottle()->press_area()->bounds_in(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void pour_for(double ms) {
        g.st().pointer_down(bottle_point());
        g.wait(ms);
        g.st().pointer_up(bottle_point());
    }
    // Pours into glasses until one with that goal waits; false when the round ends first.
    bool until_goal(int goal) {
        while (round()->enabled()) {
            if (round()->glass_waiting() && round()->goal() == goal) return true;
            if (round()->glass_waiting()) pour_for(100);
            g.wait(1600);
        }
        return false;
    }
    double stored_tips() {
        const sql_result r =
            _db_manager::getInstance().take(QStringLiteral("SELECT _tips FROM _score WHERE _user_id = 0"));
        return r.empty() ? -1 : r[0][0].to_double();
    }
};

TEST(bonus_rules, ThirtyPercentIsAMissAndGoalsAreCappedByTheGlass) {
    EXPECT_FALSE(_module_bonus_round::is_hit(6000, 4200));
    EXPECT_TRUE(_module_bonus_round::is_hit(6000, 4400));
    EXPECT_FALSE(_module_bonus_round::is_hit(6000, 7800));
    EXPECT_TRUE(_module_bonus_round::is_hit(6000, 7799));
    EXPECT_FALSE(_module_bonus_round::is_hit(500, 0));
    EXPECT_EQ(_module_bonus_round_tips::amount(0.5), "$0.5");
    EXPECT_EQ(_module_bonus_round_tips::amount(1), "$1");
    EXPECT_EQ(_module_bonus_round_tips::amount(0), "$0");
}

TEST_F(bonus, AGoalOfOneAndAHalfOuncesIsMissedAt2100AndHitAt2200AndTheTipIsStoredAtOnce) {
    ASSERT_TRUE(round()->enabled());
    EXPECT_EQ(round()->glass_info().size(), 16u);
    const double before = stored_tips();
    ASSERT_TRUE(until_goal(6000));
    int tries = round()->tries();
    pour_for(2100);
    EXPECT_EQ(round()->tries(), tries + 1);
    const int hits = round()->hits();
    EXPECT_EQ(stored_tips(), before);
    g.wait(1600);
    ASSERT_TRUE(until_goal(6000));
    pour_for(2200);
    EXPECT_EQ(round()->hits(), hits + 1);
    EXPECT_DOUBLE_EQ(stored_tips(), before + 0.5);
    EXPECT_DOUBLE_EQ(round()->tips_box()->_tips(), 0.5 * round()->hits());
}

// Every glass that comes reads at a glance and stands clear under the bottle,
// inside the screen.
TEST_F(bonus, EachGlassIsLargeEnoughAndStandsClearUnderTheBottle) {
    const double screen_h = g.st().stage_height();
    int checked = 0;
    while (round()->enabled() && checked < 12) {
        if (round()->glass_waiting()) {
            const rect glass = round()->glass_holder()->child_at(0)->bounds_in(nullptr);
            const rect bottle = round()->bottle()->bounds_in(nullptr);
            EXPECT_GE(glass.height, 0.03 * screen_h) << "goal " << round()->goal();
            EXPECT_GE(glass.y, bottle.y + bottle.height - 1);
            EXPECT_LE(glass.y + glass.height, screen_h);
            ++checked;
            pour_for(100);
        }
        g.wait(1600);
    }
    EXPECT_GE(checked, 8);
}

TEST_F(bonus, APressHeldAtTheTimeOutIsJudgedOnceAndTheSummaryLeadsBackToTheCareer) {
    while (round()->enabled() && g.app->time().now() < 50000) {
        if (round()->glass_waiting()) pour_for(300);
        g.wait(1600);
    }
    while (!round()->glass_waiting()) g.wait(100);
    const int tries = round()->tries();
    g.st().pointer_down(bottle_point());
    g.wait(15000);
    EXPECT_FALSE(round()->enabled());
    EXPECT_EQ(round()->tries(), tries + 1);
    g.st().pointer_up(bottle_point());
    g.wait(3000);
    EXPECT_EQ(round()->tries(), tries + 1);
    ASSERT_NE(round()->last_dialog(), nullptr);
    answer(id::OK);
    g.wait(100);
    EXPECT_EQ(routed, std::vector<QString>{id::SHOW_CAREER_MODE});
}

TEST_F(bonus, AnExitQuestionOpenWhenTheRoundEndsGoesWithIt) {
    g.tap(*round()->title_bar()->_back_btn());
    handle<_message_box_default> question = round()->last_dialog();
    ASSERT_NE(question.get(), nullptr);
    g.back_key();
    EXPECT_EQ(g.shell->actual_screen(), id::SHOW_MAIN_MENU);
    g.wait(100);
    EXPECT_EQ(question.get(), nullptr) << "no question of the round is left over the main menu";
    EXPECT_EQ(g.shell->actual_screen(), id::SHOW_MAIN_MENU);
}

int dialogs_on(const node& n) {
    int found = dynamic_cast<const _message_box_default*>(&n) ? 1 : 0;
    for (int i = 0; i < n.child_count(); ++i) found += dialogs_on(*n.child_at(i));
    return found;
}

TEST(bonus_leaving, TheWelcomeDialogGoesWithTheRoundAndEachVisitLeavesNothing) {
    front_game g;
    g.start();
    user_rows::sign_in_guest();
    _main_setup::getInstance()._userdata(user_rows::find_signed_in()->user);
    _game_stats::getInstance()._load_score();
    int nodes_after_first = 0;
    // Left with the welcome dialog open, and while the splash before it still runs.
    for (const double stay_ms : {3500.0, 1500.0, 3500.0, 1500.0}) {
        g.shell->route(id::SHOW_BONUS_ROUND);
        g.wait(stay_ms);
        auto* round = g.screen_as<_module_bonus_round>();
        ASSERT_NE(round, nullptr);
        handle<_message_box_default> welcome = round->last_dialog();
        ASSERT_EQ(welcome.get() != nullptr, stay_ms > 3000);
        g.shell->route(id::SHOW_MAIN_MENU);
        g.wait(3000);
        EXPECT_EQ(welcome.get(), nullptr) << "after " << stay_ms << " ms";
        EXPECT_EQ(dialogs_on(g.st()), 0) << "after " << stay_ms << " ms";
        if (!nodes_after_first) nodes_after_first = node::live_count();
    }
    EXPECT_EQ(node::live_count(), nodes_after_first);
}

}  // namespace
}  // namespace korvel
