// The device's back key on every screen the router shows, with the real
// screens: swallowed in the four game modes, left to the system at the top of
// the main menu, and everywhere else a fresh main menu at its top level.

#include "front_fixture.h"

#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_module_main_menu.h"
#include "_module_screen_menues/_module_menues.h"
#include "_module_screen_menues/_user_rows.h"
#include "studio/_components/_button_regular.h"

namespace korvel {
namespace {

using testing::front_game;

struct back_case {
    QString screen;
    double settle_ms;
    bool swallowed;
    QString then;  // the router's screen id after the key
};

TEST(back_key, EveryScreenAnswersAsTheShellSays) {
    const back_case table[] = {
        {id::SHOW_WELCOME, 3000, true, id::SHOW_MAIN_MENU},
        {id::SHOW_MAIN_MENU, 500, false, id::SHOW_MAIN_MENU},
        {id::SHOW_CAREER_MODE, 3000, true, id::SHOW_CAREER_MODE},
        {id::SHOW_PRACTICE_MODE, 3000, true, id::SHOW_PRACTICE_MODE},
        {id::SHOW_RECIPE_MANAGER, 3000, true, id::SHOW_RECIPE_MANAGER},
        {id::SHOW_SETUP_SPEED_RACK, 0, true, id::SHOW_MAIN_MENU},  // still loading
        {id::SHOW_SETUP_SPEED_RACK, 3000, true, id::SHOW_MAIN_MENU},
        {id::SHOW_BONUS_ROUND, 1000, true, id::SHOW_MAIN_MENU},
        {id::SHOW_BONUS_ROUND, 4000, true, id::SHOW_MAIN_MENU},  // its welcome dialog open
        {id::SHOW_PROFILE, 1000, true, id::SHOW_MAIN_MENU},
        {id::SHOW_RANKING, 1000, true, id::SHOW_MAIN_MENU},
        {id::SHOW_HEAD2HEAD_MODE, 1000, true, id::SHOW_MAIN_MENU},
    };
    front_game g;
    g.start();
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    user_rows::sign_in_guest();
    // From a page of the menu the key builds a fresh menu at its root.
    g.shell->route(id::SHOW_MAIN_MENU);
    g.wait(500);
    auto* menu = g.screen_as<_module_menues>();
    g.tap(*menu->root_page()->play_button());
    g.wait(1100);
    EXPECT_TRUE(g.back_key());
    auto* fresh = g.screen_as<_module_menues>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, menu);
    EXPECT_EQ(fresh->actual_screen(), id::MAIN_MENU);
    EXPECT_NE(dynamic_cast<_module_main_menu*>(fresh->page()), nullptr);

    for (const back_case& c : table) {
        SCOPED_TRACE(c.screen.toStdString());
        g.shell->route(c.screen);
        g.wait(c.settle_ms);
        const _screen_holder* before = g.screen();
        EXPECT_EQ(g.back_key(), c.swallowed);
        EXPECT_EQ(g.shell->actual_screen(), c.then);
        if (c.then == c.screen) {
            EXPECT_EQ(g.screen(), before);
        } else {
            const auto* home = g.screen_as<_module_menues>();
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->actual_screen(), id::MAIN_MENU);
        }
        g.wait(2000);
        EXPECT_EQ(g.shell->actual_screen(), c.then) << "nothing routes later on its own";
    }
}

}  // namespace
}  // namespace korvel
