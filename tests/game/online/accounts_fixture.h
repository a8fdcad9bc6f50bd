#pragma once
// The sign-in overlay of a first start, in front of a small web server on
// loopback that answers by path: for the account views, the profile and the
// leaderboards, which all speak to the web service.

#include "game/front/front_fixture.h"

#include "_config.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_main_ws.h"
#include "_module_screen_menues/_module_login.h"
#include "_module_screen_menues/_module_menues.h"
#include "_module_screen_menues/_module_welcome.h"
#include "runtime/core/platform.h"
#include "runtime/net/http.h"
#include "runtime/net/json.h"
#include "runtime/net/loopback_server.h"
#include "studio/_db_manager.h"

#include <QJsonObject>

namespace korvel::testing {

struct accounts_game {
    loopback_server server;
    front_game g;

    explicit accounts_game(int width = 480, int height = 800) : g(width, height) {
        server.answers["/"] = loopback_server::response(200, "{}");
        server.answers["/didyouknow"] = loopback_server::response(200, R"({"didyouknow": []})");
        // What the menu of a signed-in player sends on its own.
        for (const char* path : {"/account/tips", "/scores/career"})
            server.answers[path] = loopback_server::response(200, "{}");
        _config::_WS_PATH(server.url("/"));
        _config::_WS_SIGNUP_PATH(server.url("/signup/"));
    }
    // Starts the game and waits for the menu to lay the overlay on it.
    _module_login* start_to_overlay() {
        g.start();
        _main_setup::getInstance()._tutorial_on_start(id::NO);
        g.wait(_module_welcome::hand_over_at * 1000 + 100);
        return overlay();
    }
    _module_login* overlay() const {
        auto* menu = g.screen_as<_module_menues>();
        return menu ? menu->login() : nullptr;
    }
    // Lets the replies arrive and the game take them.
    void settle(int rounds = 2) {
        for (int i = 0; i < rounds; ++i) {
            g.app->platform().net->wait(1500);
            g.wait(50);
        }
    }
    void answer(const QByteArray& path, int status, const QByteArray& body) {
        server.answers[path] = loopback_server::response(status, body);
    }
    // The requests to a path, in order.
    QList<received_request> sent(const QByteArray& path) const {
        QList<received_request> out;
        for (const auto& r : server.received)
            if (r.target.split('?').value(0) == path) out.append(r);
        return out;
    }
    static QJsonObject body_of(const received_request& r) {
        const auto v = parse_json(QString::fromUtf8(r.body));
        return v && v->isObject() ? v->toObject() : QJsonObject();
    }
    sql_result users() const {
        return _db_manager::getInstance().take(
            QStringLiteral("SELECT _id, _username, _email, _firstname, _country, _password, _mode, _logued FROM _user "
                           "ORDER BY _id"));
    }
    sql_result scores() const {
        return _db_manager::getInstance().take(QStringLiteral("SELECT _user_id, _tips FROM _score ORDER BY _user_id"));
    }
    bool shows(const QString& text) const { return g.text_node(text) != nullptr; }
};

}  // namespace korvel::testing
