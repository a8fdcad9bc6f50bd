// The sign-in overlay's social way in: refused off line, and a profile from
// the social manager becomes an account created at the web service, its row
// written with the digest of the network's id and handed over once.

#include "front_fixture.h"

#include "_config.h"
#include "_module_general/_main_setup/_main_ws.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_module_bottom_btns.h"
#include "_module_screen_menues/_module_login.h"
#include "_module_screen_menues/_module_menues.h"
#include "_module_screen_menues/_module_welcome.h"
#include "runtime/net/http.h"
#include "runtime/net/loopback_server.h"
#include "runtime/net/md5.h"
#include "runtime/text/casing.h"
#include "studio/_components/_input_text.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_main_social.h"

namespace korvel {
namespace {

using testing::front_game;
using testing::loopback_server;

struct social : ::testing::Test {
    loopback_server server;
    front_game g;
    _module_login* login = nullptr;

    void SetUp() override {
        server.answers["/"] = loopback_server::response(200, "{}");
        _config::_WS_PATH(server.url("/"));
        _config::_WS_SIGNUP_PATH(server.url("/signup/"));
        g.start();
        _main_setup::getInstance()._tutorial_on_start(id::NO);
        g.wait(_module_welcome::hand_over_at * 1000 + 100);
        login = g.screen_as<_module_menues>()->login();
        ASSERT_NE(login, nullptr);
        server.received.clear();
    }
    // The player touches the identity provider's mark once the device is known to be on line.
    void touch_google() {
        for (int i = 0; i < 20 && !_main_ws::getInstance().on_line(); ++i) settle();
        ASSERT_TRUE(_main_ws::getInstance().on_line());
        g.tap(*login->window()->child_named(QStringLiteral("mc_ui_social_google")));
        EXPECT_TRUE(login->web_view_close()->visible());
        _main_social::getInstance()._google_close_SWV();
    }
    void profile(const QString& network_id) {
        dispatch_custom(_main_social::getInstance(), ON_SOCIAL_EVENT_COVER,
                        social_event_cover{._profile = _social_profile{
                                               ._id = network_id, ._username = "amy", ._socialnetwork = "google"}});
    }
    void settle() {
        g.app->platform().net->wait(1500);
        g.wait(50);
    }
};

TEST_F(social, AProfileBecomesACreatedAccountSignedInWithTheDigestOfItsNetworkId) {
    server.answers["/signup/account"] = loopback_server::response(
        200, R"({"signup_uid": 77, "username": "amy", "first_name": "Amy", "last_name": "Lee"})");
    server.answers["/account"] = loopback_server::response(
        200, R"({"user_id": 77, "username": "amy", "first_name": "Amy Lee", "current_tips": 12.5})");
    handle<_module_login> overlay(login);
    touch_google();
    profile("g-5150");
    EXPECT_NE(login->loading(), nullptr);
    EXPECT_EQ(_config::_LOGINMODE(), id::SOCIALNETWORK);
    settle();
    settle();
    int creations = 0, sign_ins = 0;
    for (const auto& r : server.received) {
        if (r.target.startsWith("/signup/account")) {
            ++creations;
            EXPECT_EQ(r.method, "POST");
        } else if (r.target.startsWith("/account")) {
            ++sign_ins;
            EXPECT_EQ(r.headers.value("korvel-ws-authorization"), "amy:" + md5_hex("g-5150").toUtf8());
        }
    }
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(sign_ins, 1) << "a social sign-in ends with the ordinary sign-in call";
    const sql_result row = _db_manager::getInstance().take(
        QStringLiteral("SELECT _id, _username, _email, _firstname, _password, _mode, _logued FROM _user"));
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0][0].to_int(), 77);
    EXPECT_EQ(row[0][2].to_text(), "");
    EXPECT_EQ(row[0][3].to_text(), "Amy Lee");
    EXPECT_EQ(row[0][4].to_text(), md5_hex("g-5150"));
    EXPECT_EQ(row[0][5].to_text(), id::SOCIALNETWORK);
    EXPECT_EQ(row[0][6].to_text(), id::YES);
    const sql_result score =
        _db_manager::getInstance().take(QStringLiteral("SELECT _tips FROM _score WHERE _user_id = 77"));
    ASSERT_EQ(score.size(), 1) << "a first sign-in on the device starts from the service's tips";
    EXPECT_DOUBLE_EQ(score[0][0].to_double(), 12.5);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(_main_setup::getInstance()._userdata()._username, "amy");
    EXPECT_TRUE(g.screen_as<_module_menues>()->bottom_bar()->visible());
}

TEST_F(social, ARefusedCreationShowsTheServicesTextAndKeepsTheOverlay) {
    server.answers["/signup/account"] = loopback_server::response(400, R"({"error": "name taken"})");
    touch_google();
    profile("f-1");
    settle();
    EXPECT_EQ(login->loading(), nullptr);
    EXPECT_NE(g.text_node(QStringLiteral("NAME TAKEN")), nullptr);
    EXPECT_EQ(g.screen_as<_module_menues>()->login(), login);
}

TEST_F(social, ASignInOfANewAccountStoresItsRowAndItsTips) {
    server.answers["/account"] = loopback_server::response(
        200, R"({"user_id": 5, "username": "bob", "email_address": "b@o.b", "current_tips": 3.5})");
    g.tap(*login->button(id::SIGN_IN));
    g.wait(1200);
    EXPECT_EQ(login->shown_view(), _module_login::SIGN_IN_VIEW);
    EXPECT_TRUE(login->back_button()->visible());
    g.tap(*login->button(id::LOGIN));
    g.wait(50);
    EXPECT_EQ(login->loading(), nullptr) << "an untouched user field sends nothing";
    login->user_field()->_text(QStringLiteral("bob"));
    login->password_field()->_text(QStringLiteral("secret"));
    g.tap(*login->button(id::LOGIN));
    g.wait(50);
    settle();
    bool sent = false;
    for (const auto& r : server.received)
        if (r.target.startsWith("/account")) {
            sent = true;
            EXPECT_EQ(r.headers.value("korvel-ws-authorization"), "bob:" + md5_hex("secret").toUtf8());
        }
    EXPECT_TRUE(sent);
    const sql_result score =
        _db_manager::getInstance().take(QStringLiteral("SELECT _tips FROM _score WHERE _user_id = 5"));
    ASSERT_EQ(score.size(), 1);
    EXPECT_DOUBLE_EQ(score[0][0].to_double(), 3.5);
    const sql_result row = _db_manager::getInstance().take(QStringLiteral("SELECT _password, _mode FROM _user"));
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0][0].to_text(), md5_hex("secret"));
    EXPECT_EQ(row[0][1].to_text(), id::REGULAR);
    EXPECT_EQ(g.screen_as<_module_menues>()->login(), nullptr);
}

TEST(social_off_line, TheSocialMarksRefuseWhileTheDeviceIsNotKnownToBeOnLine) {
    front_game g;
    g.start();
    _main_setup::getInstance()._tutorial_on_start(id::NO);
    g.wait(_module_welcome::hand_over_at * 1000 + 100);
    _module_login* login = g.screen_as<_module_menues>()->login();
    ASSERT_NE(login, nullptr);
    g.tap(*login->window()->child_named(QStringLiteral("mc_ui_social_facebook")));
    EXPECT_NE(g.text_node(upper(_language::_get_text(text::NO_INTERNET))), nullptr);
    EXPECT_EQ(login->loading(), nullptr);
}

}  // namespace
}  // namespace korvel
