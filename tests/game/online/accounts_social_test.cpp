// The social network's sign-in against a scripted extension and the real
// local server, and the game popups' share posts reaching the share sheet.

#include "accounts_fixture.h"

#include "_config.h"
#include "_module_general/_main_setup/_main_ws.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_module_login.h"
#include "_module_screen_menues/_module_menues.h"
#include "_module_screen_menues/_module_welcome.h"
#include "accounts_tips.h"
#include "runtime/device/share_sheet.h"
#include "runtime/device/social_network.h"
#include "runtime/net/md5.h"
#include "runtime/online/local_server.h"
#include "studio/_components/_button_regular.h"
#include "studio/_db_manager.h"
#include "studio/_messagebox/_social_post.h"

namespace korvel {
namespace {

using testing::front_game;
using testing::local_server;

// Runs socket traffic and lets the game's clock follow real time, as on a
// device, until `done` holds or `max_ms` pass.
bool pump_until(const std::function<bool()>& done, int max_ms = 8000) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    while (!done()) {
        if (clock.elapsed() > max_ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        const qint64 now = clock.elapsed();
        application::current().time().advance(double(now - last));
        last = now;
    }
    return true;
}

// A network whose user signs in at the first try and whose answers come later,
// each profile answer followed by its general notice, as the extension does.
class scripted_network : public social_network {
public:
    QString id = QStringLiteral("fb-100"), name = QStringLiteral("Fay Fisher");
    int sign_ins = 0, profile_requests = 0;

    void init(const QString&, const QString&) override {}
    bool authenticated() const override { return signed_in_; }
    void authenticate(const QStringList&) override {
        ++sign_ins;
        application::current().time().after(this, 0, [this] {
            signed_in_ = true;
            notice(social_notices::LOGGED_IN);
        });
    }
    void request_own_profile(object* owner, std::function<void(const social_profile_answer&)> done) override {
        ++profile_requests;
        // The answer belongs to its asker, as the extension's does.
        application::current().time().after(owner, 0, [this, done] {
            done({.ok = true, .id = id, .name = name});
            notice(social_notices::REQUEST_ANSWERED);
        });
    }

private:
    void notice(const QString& type) {
        social_notice n{type};
        dispatch(n);
    }
    bool signed_in_ = false;
};

struct recording_sheet : share_sheet {
    QList<share_request> shared;
    bool available() const override { return true; }
    void share(const share_request& r) override { shared.append(r); }
};

struct device {
    front_game g;
    scripted_network* network = nullptr;

    explicit device(const local_server& server) {
        auto scripted = std::make_unique<scripted_network>();
        network = scripted.get();
        g.app->platform().social = std::move(scripted);
        _config::_WS_PATH(server.web() + "/");
        _config::_WS_SIGNUP_PATH(server.web() + "/");
        g.start();
        _main_setup::getInstance()._tutorial_on_start(id::NO);
        g.wait(_module_welcome::hand_over_at * 1000 + 100);
    }
    _module_login* overlay() const {
        auto* menu = g.screen_as<_module_menues>();
        return menu ? menu->login() : nullptr;
    }
    void sign_in_with_the_network() {
        ASSERT_TRUE(pump_until([] { return _main_ws::getInstance().on_line(); }));
        _module_login* login = overlay();
        ASSERT_NE(login, nullptr);
        g.tap(*login->window()->child_named(QStringLiteral("mc_ui_social_facebook")));
        ASSERT_TRUE(pump_until([this] { return overlay() == nullptr; }));
    }
    sql_result signed_in_row() const {
        return _db_manager::getInstance().take(
            QStringLiteral("SELECT _id, _username, _password, _mode FROM _user WHERE _logued = '#_YES'"));
    }
};

TEST(accounts_social, TheNetworksSignInCreatesOneAccountThatEveryDeviceFindsWithItsTips) {
    local_server server;
    ASSERT_NE(server.web_port, 0);
    std::int64_t id = 0;
    {
        device first(server);
        first.sign_in_with_the_network();
        EXPECT_EQ(first.network->sign_ins, 1);
        const sql_result row = first.signed_in_row();
        ASSERT_EQ(row.size(), 1);
        id = row[0][0].to_int();
        EXPECT_GT(id, 0);
        EXPECT_EQ(row[0][1].to_text(), "Fay Fisher");
        EXPECT_EQ(row[0][2].to_text(), md5_hex("fb-100"));
        EXPECT_EQ(row[0][3].to_text(), id::SOCIALNETWORK);
        EXPECT_EQ(_main_setup::getInstance()._userdata()._id, id);
    }
    testing::report_tips(server, "Fay Fisher", md5_hex("fb-100"), "9.5");
    {
        // A second device: the doubled answer of the network, the account
        // that exists, and its balance taken as it stands on the service.
        device second(server);
        second.sign_in_with_the_network();
        const sql_result row = second.signed_in_row();
        ASSERT_EQ(row.size(), 1);
        EXPECT_EQ(row[0][0].to_int(), id);
        const sql_result score = _db_manager::getInstance().take(
            QStringLiteral("SELECT _tips FROM _score WHERE _user_id = ?"), {QString::number(id)});
        ASSERT_EQ(score.size(), 1);
        EXPECT_EQ(score[0][0].to_double(), 9.5);
    }
}

TEST(accounts_social, AGamePopupsPostReachesTheShareSheetWithItsPicture) {
    front_game g;
    auto sheet = std::make_unique<recording_sheet>();
    recording_sheet* shared = sheet.get();
    g.app->platform().sharing = std::move(sheet);
    g.start();
    auto icon = make<_graphics>(QStringLiteral("korvelicon"));
    const bitmap picture = draw_to_bitmap(*icon, rect{0, 0, 64, 64}, 1.0);
    ASSERT_FALSE(picture.null());
    _social_poster::current().post(
        _social_post{._title = "Mojito", ._message = "I made a perfect Mojito", ._bitmapdata = picture});
    ASSERT_EQ(shared->shared.size(), 1);
    EXPECT_EQ(shared->shared[0].subject, "Mojito");
    EXPECT_EQ(shared->shared[0].text, "I made a perfect Mojito");
    EXPECT_EQ(shared->shared[0].picture.width(), picture.width());
    EXPECT_FALSE(shared->shared[0].picture.null());
}

// A network that never answers its sign-in.
class silent_network : public social_network {
public:
    void init(const QString&, const QString&) override {}
    bool authenticated() const override { return false; }
    void authenticate(const QStringList&) override {}
    void request_own_profile(object*, std::function<void(const social_profile_answer&)>) override {}
};

TEST(accounts_social, ANetworkThatNeverAnswersLetsTheGuestInAfterAWhile) {
    testing::accounts_game a;
    front_game& g = a.g;
    g.app->platform().social = std::make_unique<silent_network>();
    _module_login* login = a.start_to_overlay();
    ASSERT_NE(login, nullptr);
    for (int i = 0; i < 20 && !_main_ws::getInstance().on_line(); ++i) a.settle(1);
    ASSERT_TRUE(_main_ws::getInstance().on_line());
    g.tap(*login->window()->child_named(QStringLiteral("mc_ui_social_facebook")));
    ASSERT_NE(login->loading(), nullptr);
    g.wait(_module_login::request_timeout_s * 1000 + 100);
    EXPECT_EQ(login->loading(), nullptr);
    g.tap(*login->button(id::GUEST));
    g.wait(50);
    EXPECT_EQ(g.screen_as<_module_menues>()->login(), nullptr);
}

}  // namespace
}  // namespace korvel
