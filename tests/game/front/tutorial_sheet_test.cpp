// Pictures of every tutorial page in both languages at both screen sizes, as
// the overlay shows them, for a person to look at (KORVEL_SHOTS); each page
// must exist in the library and fit the panel's width.

#include "front_fixture.h"

#include "_module_general/_ui_componets/_tutorial_ui.h"
#include "studio/_components/_button_regular.h"
#include "studio/_db_manager.h"

namespace korvel {
namespace {

using testing::front_game;

const QStringList all_pages{"mc_tutorial_page_htp_first_run",
                            "mc_tutorial_page_htp_game_play",
                            "mc_tutorial_page_first_steps_glassware",
                            "mc_tutorial_page_first_steps_recipes",
                            "mc_tutorial_page_first_steps_mainview",
                            "mc_tutorial_page_first_steps_speedrack",
                            "mc_tutorial_page_first_steps_simpleblend",
                            "mc_tutorial_page_first_steps_simplestrain",
                            "mc_tutorial_page_first_steps_dumptrashserve",
                            "mc_tutorial_page_first_steps_soda_gun",
                            "mc_tutorial_page_action_scoop",
                            "mc_tutorial_page_action_pour",
                            "mc_tutorial_page_action_shake",
                            "mc_tutorial_page_action_stir",
                            "mc_tutorial_page_action_muddle",
                            "mc_tutorial_page_game_mode_career",
                            "mc_tutorial_page_game_mode_practice",
                            "mc_tutorial_page_game_mode_recipe_editor"};

TEST(tutorial_sheet, EveryPageInBothLanguagesAtBothSizes) {
    const QString dir = qEnvironmentVariable("KORVEL_SHOTS", QStringLiteral("front-shots"));
    QDir().mkpath(dir);
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
        front_game g(w, h);
        _db_manager::getInstance()._db_init();
        ASSERT_TRUE(_db_manager::getInstance()._db_connect().ok);
        for (int language : {1, 2}) {
            _main_setup::getInstance()._language(language);
            auto* overlay = g.st().add<_tutorial_ui>(tutorial_specs{._tutorial = all_pages});
            g.wait(1600);
            for (int i = 0; i < all_pages.size(); ++i) {
                ASSERT_TRUE(overlay->page_clip()->found()) << all_pages[i].toStdString() << " " << language;
                EXPECT_LE(overlay->page_clip()->width(), 400 * std::min(w / 480.0, h / 800.0) + 1)
                    << all_pages[i].toStdString();
                g.shot(QStringLiteral("%1/tutorial_%2x%3_%4_%5.png")
                           .arg(dir)
                           .arg(w)
                           .arg(h)
                           .arg(language)
                           .arg(i + 1, 2, 10, QChar('0')));
                if (i + 1 < all_pages.size()) g.tap(*overlay->next_button());
                g.wait(50);
            }
            overlay->destroy();
            g.wait(20);
        }
    }
}

}  // namespace
}  // namespace korvel
