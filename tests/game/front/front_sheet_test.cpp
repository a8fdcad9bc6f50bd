// Pictures of every front screen and page at the two screen sizes the game
// is checked at, in English and Spanish, written into one folder (KORVEL_SHOTS,
// default "front-shots" beside the tests) for a person to look at.

#include "front_fixture.h"

#include "_module_bonus_round/_module_bonus_round.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_module_bottom_btns.h"
#include "_module_screen_menues/_module_login.h"
#include "_module_screen_menues/_module_main_menu.h"
#include "_module_screen_menues/_module_menues.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"

namespace korvel {
namespace {

using testing::front_game;

QString shots_dir() {
    const QString dir = qEnvironmentVariable("KORVEL_SHOTS", QStringLiteral("front-shots"));
    QDir().mkpath(dir);
    return dir;
}

TEST(front_sheet, EveryFrontPageAtBothSizesInBothLanguages) {
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
        for (int language : {1, 2}) {
            front_game g(w, h);
            g.start();
            _main_setup::getInstance()._language(language);
            _main_setup::getInstance()._tutorial_on_start(id::NO);
            const QString tag = QStringLiteral("%1/%2x%3_%4_").arg(shots_dir()).arg(w).arg(h).arg(language);
            g.wait(3000);
            g.shot(tag + "01_welcome.png");
            g.wait(4600);
            g.shot(tag + "02_sign_in.png");
            auto* menu = g.screen_as<_module_menues>();
            ASSERT_NE(menu, nullptr);
            ASSERT_NE(menu->login(), nullptr);
            g.tap(*menu->login()->button(id::SIGN_IN));
            g.wait(1200);
            g.shot(tag + "02b_sign_in_view.png");
            g.tap(*menu->login()->back_button());
            g.wait(1200);
            g.tap(*menu->login()->button(id::GUEST));
            g.wait(1000);
            g.shot(tag + "03_menu.png");
            g.tap(*menu->root_page()->play_button());
            g.wait(2000);
            g.shot(tag + "04_play.png");
            g.tap(*menu->bottom_bar()->button(3));
            g.wait(2000);
            g.shot(tag + "05_setup.png");
            g.tap(*menu->bottom_bar()->button(4));
            g.wait(2000);
            g.shot(tag + "06_about.png");
            g.tap(*menu->bottom_bar()->button(0));
            g.wait(500);
            g.shot(tag + "07_guest_refused.png");
            if (auto* refusal = menu->bottom_bar()->last_dialog()) refusal->destroy();
            g.shell->route(id::SHOW_SETUP_SPEED_RACK);
            g.wait(3000);
            g.shot(tag + "08_speed_rack.png");
            _main_setup::getInstance()._game_mode(id::CAREER);
            g.shell->route(id::SHOW_BONUS_ROUND);
            g.wait(1200);
            g.shot(tag + "09_bonus_splash.png");
            g.wait(2500);
            g.shot(tag + "10_bonus_welcome.png");
            auto* round = g.screen_as<_module_bonus_round>();
            ASSERT_NE(round, nullptr);
            g.tap(*round->last_dialog()->button(id::OK));
            g.wait(800);
            g.shot(tag + "11_bonus_glass.png");
            const rect b = round->bottle()->press_area()->bounds_in(nullptr);
            g.st().pointer_down({b.x + b.width / 2, b.y + b.height / 2});
            g.wait(900);
            g.shot(tag + "12_bonus_pouring.png");
            g.st().pointer_up({b.x + b.width / 2, b.y + b.height / 2});
            g.wait(600);
            g.shot(tag + "13_bonus_result.png");
            g.wait(62000);
            g.shot(tag + "14_bonus_summary.png");
        }
    }
}

}  // namespace
}  // namespace korvel
