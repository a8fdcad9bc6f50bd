// The front of the game as a player meets it: the splash and its hand-over,
// sign-in as the guest and logout, the menu's pages and swaps, the guest's
// refusals, the back key and the title bar, the settings and their storage.

#include "front_fixture.h"

#include "_config.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_btn_option_picker.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_info_panels.h"
#include "_module_screen_menues/_module_about.h"
#include "_module_screen_menues/_module_bottom_btns.h"
#include "_module_screen_menues/_module_login.h"
#include "_module_screen_menues/_module_main_menu.h"
#include "_module_screen_menues/_module_main_menu_play_sub.h"
#include "_module_screen_menues/_module_main_menu_setup_sub.h"
#include "_module_screen_menues/_module_menues.h"
#include "_module_screen_menues/_module_welcome.h"
#include "_module_screen_menues/_title_bar_ui.h"
#include "_module_screen_menues/_user_rows.h"
#include "runtime/text/casing.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_short_lived_alert.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

namespace korvel {
namespace {

using testing::front_game;

sql_result rows(const QString& sql) { return _db_manager::getInstance().take(sql); }

void mark_user(std::int64_t user_id, const QString& name, const QString& mode) {
    _db_manager::getInstance()._db_query(
        QStringLiteral("INSERT OR REPLACE INTO _user VALUES (?, ?, 'a@b.c', 'Ann', 'ES', 'd1g35t', ?, ?)"),
        {QString::number(user_id), name, mode, id::YES});
}

struct front : ::testing::Test {
    front_game g;
    std::vector<QString> routed;

    void SetUp() override { g.start(); }
    // Screens outside the front stand in as empty ones, so that the router records them.
    void record_route(const QString& screen_id) {
        route_table::current().screens[screen_id] = [this](const _change_screen_request& r) {
            routed.push_back(r._btn);
            return own<_screen_holder>(make<_screen_holder>());
        };
    }
    _module_menues* menu() const { return g.screen_as<_module_menues>(); }
    _module_menues* at_menu() {
        g.wait(_module_welcome::hand_over_at * 1000 + 100);
        return menu();
    }
    void sign_in_as_guest() {
        ASSERT_NE(menu()->login(), nullptr);
        g.tap(*menu()->login()->button(id::GUEST));
        g.wait(100);
    }
    void tap_tile(int index) {
        g.tap(*menu()->bottom_bar()->button(index));
        g.wait(50);
    }
};

TEST_F(front, TheSplashHandsOverAtSevenSecondsAndRestoresTheSignedInUserAndMode) {
    mark_user(42, QStringLiteral("<i>marta</i>"), id::SOCIALNETWORK);
    g.wait(6900);
    EXPECT_EQ(g.shell->actual_screen(), id::SHOW_WELCOME);
    EXPECT_EQ(_main_setup::getInstance()._userdata()._id, 0);
    g.wait(200);
    EXPECT_EQ(g.shell->actual_screen(), id::SHOW_MAIN_MENU);
    EXPECT_EQ(_main_setup::getInstance()._userdata()._username, "<i>marta</i>");
    EXPECT_EQ(_config::_LOGINMODE(), id::SOCIALNETWORK);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->login(), nullptr);
    EXPECT_TRUE(menu()->bottom_bar()->visible());
    EXPECT_NE(g.text_node(QStringLiteral("WELCOME <I>MARTA</I>")), nullptr) << "a name is never markup";
}

TEST_F(front, TheBackKeyDuringTheSplashShowsTheMenuAtOnceAndTheUserIsStillRestoredOnce) {
    mark_user(7, QStringLiteral("leo"), id::REGULAR);
    g.wait(3000);
    EXPECT_TRUE(g.back_key());
    _screen_holder* first = g.screen();
    EXPECT_NE(dynamic_cast<_module_menues*>(first), nullptr);
    _main_setup::getInstance()._userdata({});
    g.wait(4200);
    EXPECT_EQ(g.screen(), first);
    EXPECT_EQ(_main_setup::getInstance()._userdata()._username, "leo");
}

TEST_F(front, AFirstRunSignsInAsTheGuestUnderTheOverlayAndLogoutBlanksTheDigest) {
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    _module_menues* m = at_menu();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->login(), nullptr);
    EXPECT_FALSE(m->bottom_bar()->visible());
    EXPECT_EQ(m->welcome_label(), nullptr);
    EXPECT_EQ(m->login()->parent(), &g.st());
    sign_in_as_guest();
    EXPECT_EQ(m->login(), nullptr);
    EXPECT_TRUE(m->bottom_bar()->visible());
    EXPECT_NE(g.text_node(QStringLiteral("WELCOME GUEST")), nullptr);
    const sql_result guest = rows(QStringLiteral("SELECT _id, _username, _mode, _logued FROM _user"));
    ASSERT_EQ(guest.size(), 1);
    EXPECT_EQ(guest[0][0].to_int(), 0);
    EXPECT_EQ(guest[0][1].to_text(), "GUEST");
    EXPECT_EQ(guest[0][3].to_text(), id::YES);
    EXPECT_TRUE(_main_setup::getInstance()._userdata().is_guest());

    _db_manager::getInstance()._db_query(QStringLiteral("UPDATE _user SET _password = 'abc'"));
    // Either end of the link's text answers.
    const rect text = g.text_node(QStringLiteral("LOG OUT"))->bounds_in(nullptr);
    for (double x : {text.x + 2, text.right() - 2}) {
        g.press({x, text.y + text.height / 2});
        g.wait(50);
        ASSERT_NE(g.text_node(QStringLiteral("NO")), nullptr) << x;
        g.tap(*g.text_node(QStringLiteral("NO")));
        g.wait(50);
    }
    g.tap(*m->logout_button());
    g.wait(50);
    g.tap(*g.text_node(QStringLiteral("NO")));
    g.wait(50);
    EXPECT_EQ(g.screen(), m);
    g.tap(*m->logout_button());
    g.wait(50);
    g.tap(*g.text_node(QStringLiteral("YES")));
    g.wait(50);
    const sql_result out = rows(QStringLiteral("SELECT _logued, _password FROM _user"));
    EXPECT_EQ(out[0][0].to_text(), id::NO);
    EXPECT_EQ(out[0][1].to_text(), "");
    ASSERT_NE(menu(), nullptr);
    EXPECT_NE(menu(), m);
    EXPECT_NE(menu()->login(), nullptr);
    EXPECT_FALSE(menu()->bottom_bar()->visible());
}

TEST_F(front, ALogoutQuestionAnsweredAfterItsMenuHasEndedDoesNothing) {
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    _module_menues* m = at_menu();
    sign_in_as_guest();
    g.tap(*m->logout_button());
    g.wait(50);
    node* yes = g.text_node(QStringLiteral("YES"));
    ASSERT_NE(yes, nullptr);
    g.shell->route(id::SHOW_SETUP_SPEED_RACK);
    g.tap(*yes);
    g.wait(50);
    EXPECT_EQ(g.shell->actual_screen(), id::SHOW_SETUP_SPEED_RACK);
    EXPECT_EQ(rows(QStringLiteral("SELECT _logued FROM _user"))[0][0].to_text(), id::YES);
}

TEST_F(front, ASignInThatLeavesNoMarkedRowShowsTheOverlayAgain) {
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    _module_menues* m = at_menu();
    _module_login* first = m->login();
    ASSERT_NE(first, nullptr);
    dispatch_custom(*first, ON_CHANGE_SCREEN, _change_screen_request{id::SHOW_MAIN_MENU});
    ASSERT_NE(m->login(), nullptr);
    EXPECT_NE(m->login(), first);
    EXPECT_FALSE(m->bottom_bar()->visible());
}

TEST_F(front, TheFirstRunTutorialIsAskedUnderTheOverlayOncePerRun) {
    _main_setup::getInstance()._tutorial_on_start(id::YES);
    _module_menues* m = at_menu();
    ASSERT_EQ(g.shell->shown_tutorials().size(), 1);
    EXPECT_EQ(g.shell->shown_tutorials()[0], _module_menues::first_run_pages().join(','));
    node* overlay = g.shell->tutorial_overlay();
    ASSERT_NE(overlay, nullptr);
    // The sign-in overlay lies above the tutorial.
    EXPECT_GT(g.st().child_index(m->login()), g.st().child_index(g.shell));
    sign_in_as_guest();
    g.shell->route(id::SHOW_MAIN_MENU);
    EXPECT_EQ(g.shell->shown_tutorials().size(), 1);
    _main_setup::getInstance()._tutorial_on_start(id::NO);
}

TEST_F(front, PagesSwapOneSecondAfterAPressInTurnAndTheRouterGetsTheRestAtOnce) {
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    record_route(id::SHOW_PRACTICE_MODE);
    _module_menues* m = at_menu();
    sign_in_as_guest();
    g.tap(*m->root_page()->play_button());
    g.wait(50);
    EXPECT_EQ(m->actual_screen(), id::SHOW_PLAY_MENU);
    tap_tile(3);
    g.wait(900);
    EXPECT_NE(dynamic_cast<_module_main_menu_play_sub*>(m->page()), nullptr);
    g.wait(1100);
    EXPECT_NE(dynamic_cast<_module_main_menu_setup_sub*>(m->page()), nullptr);
    EXPECT_EQ(m->actual_screen(), id::SHOW_SETUP_MENU);
    EXPECT_EQ(g.sounds->plays.back().id, id::BTN_FX_MENU);

    tap_tile(4);
    g.wait(1100);
    EXPECT_NE(dynamic_cast<_module_about*>(m->page()), nullptr);
    g.tap(*static_cast<_module_about*>(m->page())->support_button());
    g.wait(50);
    ASSERT_EQ(g.links->opened().size(), 1);
    EXPECT_TRUE(g.links->opened()[0].startsWith("mailto:"));
    EXPECT_TRUE(g.links->opened()[0].contains("subject=Support"));
    const QString no_mail = upper(_language::_get_text(text::NO_MAIL_PROGRAM));
    EXPECT_EQ(g.text_node(no_mail), nullptr) << "an opened mail needs no word";
    g.links->set_handled(false);
    g.tap(*static_cast<_module_about*>(m->page())->support_button());
    g.wait(50);
    EXPECT_NE(g.text_node(no_mail), nullptr) << "the player hears that no mail program opened";
    g.wait(4500);

    g.shell->route(id::SHOW_MAIN_MENU);
    g.tap(*menu()->root_page()->play_button());
    g.wait(1100);
    auto* play = dynamic_cast<_module_main_menu_play_sub*>(menu()->page());
    ASSERT_NE(play, nullptr);
    g.tap(*play->button(0));
    g.wait(50);
    EXPECT_EQ(routed, std::vector<QString>{id::SHOW_PRACTICE_MODE});
}

TEST_F(front, TheGuestIsRefusedTheAccountPartsAndHeadToHeadAsksForALineFirst) {
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    record_route(id::SHOW_PROFILE);
    _module_menues* m = at_menu();
    sign_in_as_guest();
    for (int tile : {0, 1, 2}) {
        tap_tile(tile);
        _message_box_default* refusal = m->bottom_bar()->last_dialog();
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->message()->_text(), upper(_language::_get_text(text::GUEST_ERROR)));
        g.tap(*refusal->button(id::OK));
        g.wait(50);
    }
    EXPECT_TRUE(routed.empty());
    g.tap(*m->root_page()->play_button());
    g.wait(1100);
    auto* play = static_cast<_module_main_menu_play_sub*>(m->page());
    g.tap(*play->button(2));
    ASSERT_NE(play->last_dialog(), nullptr);
    EXPECT_EQ(play->last_dialog()->message()->_text(), upper(_language::_get_text(text::GUEST_ERROR)));
    g.tap(*play->last_dialog()->button(id::OK));

    _main_setup::getInstance()._userdata({._id = 9, ._username = QStringLiteral("pia")});
    g.tap(*play->button(2));
    EXPECT_EQ(play->last_dialog()->message()->_text(), upper(_language::_get_text(text::NO_INTERNET)));
    g.tap(*play->last_dialog()->button(id::OK));
    tap_tile(1);
    EXPECT_EQ(routed, std::vector<QString>{id::SHOW_PROFILE});
}

TEST_F(front, TheBackKeyAndTheTitleBarGoHomeFromAPageAndAskToLeaveFromTheRoot) {
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    _module_menues* m = at_menu();
    EXPECT_FALSE(g.back_key());  // under the sign-in overlay the key is the system's
    sign_in_as_guest();
    EXPECT_FALSE(g.back_key());
    EXPECT_EQ(g.screen(), m);
    g.tap(*m->title_bar()->back_btn());
    ASSERT_NE(g.shell->exit_dialog(), nullptr);
    g.tap(*g.shell->exit_dialog()->button(id::NO));
    g.wait(50);

    g.tap(*m->root_page()->play_button());
    g.wait(1100);
    EXPECT_EQ(m->title_bar()->back_btn()->current_label(), "_home");
    EXPECT_TRUE(g.back_key());
    _module_menues* fresh = menu();
    ASSERT_NE(fresh, m);
    EXPECT_EQ(fresh->actual_screen(), id::MAIN_MENU);
    g.tap(*fresh->root_page()->play_button());
    g.wait(1100);
    g.tap(*fresh->title_bar()->back_btn());
    EXPECT_NE(menu(), fresh);
    EXPECT_NE(dynamic_cast<_module_main_menu*>(menu()->page()), nullptr);
}

// The main menu after a first start, signed in as the guest, tutorials off.
_module_menues* menu_as_guest(front_game& g) {
    g.start();
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    g.wait(_module_welcome::hand_over_at * 1000 + 100);
    auto* m = g.screen_as<_module_menues>();
    if (!m || !m->login()) return nullptr;
    g.tap(*m->login()->button(id::GUEST));
    g.wait(100);
    return m;
}

TEST(front_iphone, TheRootPageHasNoBackButtonUntilTheFirstMenuPress) {
    front_game g(480, 800, {}, QStringLiteral("IOS 17.2 iPhone"));
    _module_menues* m = menu_as_guest(g);
    ASSERT_NE(m, nullptr);
    clip* back = m->title_bar()->back_btn();
    EXPECT_FALSE(back->visible());
    const rect at = back->bounds_in(nullptr);
    g.press({at.x + at.width / 2, at.y + at.height / 2});
    EXPECT_EQ(g.shell->exit_dialog(), nullptr) << "a hidden back button asks nothing";

    g.tap(*m->root_page()->play_button());
    g.wait(50);
    EXPECT_TRUE(back->visible());
    EXPECT_EQ(back->current_label(), "_home");
}

// Off line, the menu opens under the no-connection notice: it must not lie
// over PLAY at any screen size.
TEST(front_panels, TheNoConnectionNoticeLeavesPlayClearAtEverySize) {
    for (const auto& [w, h] : {std::pair{480, 800}, {720, 1280}, {1080, 1920}}) {
        front_game g(w, h);
        _module_menues* m = menu_as_guest(g);
        ASSERT_NE(m, nullptr) << w;
        // The notice as the connection monitor shows it, at its defaults.
        const QString text = upper(_language::_get_text(text::NO_INTERNET));
        _short_lived_alert::show(alert_specs{._stage = &g.st(), ._textfield = {._label = text}});
        node* notice = g.text_node(text);
        ASSERT_NE(notice, nullptr) << w;
        ASSERT_NE(notice->parent(), nullptr);
        const rect box = notice->parent()->bounds_in(nullptr);
        const rect play = m->root_page()->play_button()->bounds_in(nullptr);
        EXPECT_LT(play.y + play.height, box.y) << w << "x" << h;
    }
}

// The no-mail notice asks the player to write to the address himself: it
// must leave the address in sight.
TEST(front_panels, TheNoMailNoticeLeavesTheAddressInSightAtEverySize) {
    for (const auto& [w, h] : {std::pair{480, 800}, {720, 1280}, {1080, 1920}}) {
        front_game g(w, h);
        _module_menues* m = menu_as_guest(g);
        ASSERT_NE(m, nullptr) << w;
        g.tap(*m->bottom_bar()->button(4));
        g.wait(1100);
        auto* about = dynamic_cast<_module_about*>(m->page());
        ASSERT_NE(about, nullptr) << w;
        g.links->set_handled(false);
        g.tap(*about->support_button());
        g.wait(50);
        node* notice = g.text_node(upper(_language::_get_text(text::NO_MAIL_PROGRAM)));
        ASSERT_NE(notice, nullptr) << w;
        ASSERT_NE(notice->parent(), nullptr);
        const rect box = notice->parent()->bounds_in(nullptr);
        const rect address = about->support_button()->bounds_in(nullptr);
        EXPECT_LT(box.y + box.height, address.y) << w << "x" << h;
        // The lines, not the field that holds them, stand in the middle of the box.
        auto* field = dynamic_cast<text_field*>(notice);
        ASSERT_NE(field, nullptr);
        const rect at = notice->bounds_in(nullptr);
        const double lines_middle = at.y + field->text_height() * at.height / field->box_height() / 2;
        EXPECT_NEAR(lines_middle, box.y + box.height / 2, 3) << w << "x" << h;
    }
}

TEST(front_restart, EverySettingChangesWhatItNamesAndSurvivesARestart) {
    std::shared_ptr<QTemporaryDir> storage;
    {
        front_game g;
        storage = g.storage;
        g.start();
        _main_setup::getInstance()._tutorial_on_start(id::NO);
        g.wait(_module_welcome::hand_over_at * 1000 + 100);
        auto* m = g.screen_as<_module_menues>();
        g.tap(*m->login()->button(id::GUEST));
        g.wait(100);
        g.tap(*m->bottom_bar()->button(3));
        g.wait(1100);
        auto* page = static_cast<_module_main_menu_setup_sub*>(m->page());
        ASSERT_EQ(page->rows().size(), 5u);
        for (const auto& row : page->rows()) {
            g.tap(*row->options_holder()->child_named(QStringLiteral("_item_%1").arg(row->index())));
            g.wait(600);
        }
        const _main_setup& setup = _main_setup::getInstance();
        EXPECT_EQ(setup._language(), 2);
        EXPECT_EQ(setup._measure_unit(), id::ML);
        EXPECT_EQ(setup._tutorial_on_start(), id::YES);
        EXPECT_EQ(setup._autoreport_on_practice(), id::YES);
        EXPECT_EQ(setup._sound(), id::NO);
        EXPECT_EQ(g.sounds->master_volume(), 0);
        EXPECT_TRUE(_util_functions::get_unit_text(4000, id::LIQUID).contains("ml"));
    }
    front_game again(480, 800, storage);
    again.start();
    EXPECT_EQ(again.sounds->master_volume(), 0);
    const _main_setup& setup = _main_setup::getInstance();
    EXPECT_EQ(setup._language(), 2);
    EXPECT_EQ(setup._measure_unit(), id::ML);
    EXPECT_EQ(setup._tutorial_on_start(), id::YES);
    EXPECT_EQ(setup._autoreport_on_practice(), id::YES);
    EXPECT_EQ(setup._sound(), id::NO);
}

TEST(front_panels, TheFactsAdvanceFromTheOneAfterTheDrawnIndexAndTheTipsShowTwoDecimals) {
    front_game g;
    g.start();
    auto* dyk = g.st().add<_info_panel_didyouknow_ui>();
    EXPECT_EQ(dyk->_actual_dyn(), -1);
    g.tap(*dyk);
    EXPECT_EQ(dyk->body_text(), "");
    dyk->handle_feed_Success({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const int first = dyk->_actual_dyn();
    EXPECT_EQ(dyk->body_text(), QStringList({"a", "b", "c"})[first]);
    g.tap(*dyk);
    EXPECT_EQ(dyk->_actual_dyn(), (first + 1) % 3);

    auto* tips = g.st().add<_info_panel_upgrades_ui>();
    EXPECT_EQ(tips->amount_text(), "0");
    _game_stats::getInstance()._tips_stock_game(12.5);
    tips->_update();
    EXPECT_EQ(tips->amount_text(), "$12.50");
}

}  // namespace
}  // namespace korvel
