// The game side of the driver: the shell on the stage, its routes, and the
// commands that play the game with the pointer as a player does: `order`,
// `make` and `serve` a drink, `career` levels, `bonus` rounds, and `answer`
// a popup.

#include "_config.h"
#include "_korvel.h"
#include "_module_bonus_round/_module_bonus_round.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_module_game.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "play/bartender.h"
#include "play/game_hooks_factory.h"
#include "play/guest_command.h"
#include "play/h2h_command.h"
#include "play/order_command.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/net/game_server_config.h"
#include "studio/_components/_rectangle.h"
#include "studio/_db_manager.h"
#include "studio/_mpx_manager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace korvel::play {
namespace {

QJsonObject ok() { return QJsonObject{{"ok", true}}; }
QJsonObject fail(const QString& why) { return QJsonObject{{"ok", false}, {"error", why}}; }

std::optional<recipe_id> recipe_named(const QString& name) {
    const sql_result rows = _db_manager::getInstance().take(
        QStringLiteral("SELECT r._id FROM _recipes r JOIN _recipes_label l ON l._id_recipe = r._id "
                       "WHERE lower(l._name) = lower(?) AND l._language = 1"),
        {sql_value(name)});
    if (rows.empty()) return std::nullopt;
    return rows[0][QStringLiteral("_id")].to_int();
}

class korvel_hooks : public game_hooks {
public:
    explicit korvel_hooks(driver_options options) : options_(std::move(options)) {}

    void start(application& app) override {
        // Without --web the game is off line: its calls go to a loopback port
        // where nothing listens, and fail at once.
        QString base = options_.web.isEmpty() ? QStringLiteral("http://127.0.0.1:9/") : options_.web;
        if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
        _config::_WS_PATH(base);
        _config::_WS_SIGNUP_PATH(base);
        if (!options_.game_server.isEmpty()) point_at_game_server(app);
        shell_ = app.stage().add<_korvel>();
    }
    QString screen() const override { return shell_ ? shell_->actual_screen() : QString(); }
    bool route(const QString& screen_id) override {
        if (!shell_ || !_korvel::make_screen({._btn = screen_id})) return false;
        shell_->route(screen_id);
        return true;
    }
    bool confirms_exit(const node* n) const override { return shell_ && shell_->confirms_exit(n); }

    std::map<QString, command> commands() override {
        std::map<QString, command> c;
        c["guest"] = guest_command;
        c["order"] = order_command;
        c["make"] = [this](const std::vector<script_arg>& a, driver& d) { return make_command(a, d); };
        c["serve"] = [this](const std::vector<script_arg>& a, driver& d) { return serve(a, d); };
        c["h2h"] = h2h_command;
        c["career"] = [this](const std::vector<script_arg>& a, driver& d) { return career(a, d); };
        c["bonus"] = [this](const std::vector<script_arg>& a, driver& d) { return bonus(a, d); };
        // Presses the button of the popup or dialog on top, waiting up to 15 s for one.
        c["answer"] = [this](const std::vector<script_arg>&, driver& d) {
            return at_the_bar(d, [&](bartender& hands) {
                for (double t = 0; t < order_wait_ms / 6; t += 100) {
                    if (hands.answer_popup()) return ok();
                    hands.wait(100);
                }
                return fail(QStringLiteral("no popup to answer"));
            });
        };
        // What a press at X Y would reach, topmost first, up to the stage.
        c["probe"] = [](const std::vector<script_arg>& a, driver& d) {
            if (a.size() < 2 || !a[0].number() || !a[1].number()) return fail(QStringLiteral("probe takes X Y"));
            QJsonArray chain;
            for (node* n = d.app().stage().hit_test({*a[0].number(), *a[1].number()}); n; n = n->parent())
                chain.append(n->name().isEmpty() ? n->describe() : n->name());
            QJsonObject reply = ok();
            reply["hit"] = chain;
            return reply;
        };
        // The language of the texts: 1 English, 2 Spanish, as the settings page stores it.
        c["language"] = [](const std::vector<script_arg>& a, driver&) {
            if (a.empty() || !a[0].number()) return fail(QStringLiteral("language takes 1 or 2"));
            _main_setup::getInstance()._language(int(*a[0].number()));
            return ok();
        };
        // The tutorial pages on start ("on" or "off"), as the settings page stores them.
        c["tutorials"] = [](const std::vector<script_arg>& a, driver&) {
            if (a.empty() || (a[0].value != QLatin1String("on") && a[0].value != QLatin1String("off")))
                return fail(QStringLiteral("tutorials takes on or off"));
            _main_setup::getInstance()._tutorial_on_start(a[0].value == QLatin1String("on") ? id::YES : id::NO);
            return ok();
        };
        // The career level to play next (1 to 7), from its first round, as the
        // player's stored progress.
        c["level"] = [](const std::vector<script_arg>& a, driver&) {
            const std::optional<double> level = a.empty() ? std::nullopt : a[0].number();
            if (!level || *level < 1 || *level > 7) return fail(QStringLiteral("level takes a level from 1 to 7"));
            _game_stats::getInstance()._carrier_actual_level(*level);
            _game_stats::getInstance()._carrier_actual_round(1);
            return ok();
        };
        // The signed-in player's stored career: `progress [LEVEL [LEAST_TIPS]]`
        // fails when the stored level differs or the stored tips fall short.
        c["progress"] = [](const std::vector<script_arg>& a, driver&) {
            const sql_result rows = _db_manager::getInstance().take(
                QStringLiteral("SELECT _level, _round, _tips FROM _score WHERE _user_id = ?"),
                {QString::number(_main_setup::getInstance()._userdata()._id)});
            if (rows.empty()) return fail(QStringLiteral("the player has no stored career"));
            QJsonObject reply = ok();
            const int level = int(rows[0][QStringLiteral("_level")].to_int());
            const double tips = rows[0][QStringLiteral("_tips")].to_double();
            reply["level"] = level;
            reply["round"] = int(rows[0][QStringLiteral("_round")].to_int());
            reply["tips"] = tips;
            if (!a.empty() && a[0].number() && level != int(*a[0].number()))
                return fail(QStringLiteral("the stored level is %1").arg(level));
            if (a.size() > 1 && a[1].number() && tips < *a[1].number())
                return fail(QStringLiteral("the stored tips are %1").arg(tips));
            return reply;
        };
        return c;
    }

private:
    // --game-server HOST:PORT: the shipped client configuration with that
    // address, written into the player's storage.
    void point_at_game_server(application& app) {
        const QString host = options_.game_server.section(QLatin1Char(':'), 0, -2);
        const QString port = options_.game_server.section(QLatin1Char(':'), -1);
        QFile shipped(QDir(app.options().app_dir).filePath(GAME_SERVER_CONFIG_FILE));
        if (host.isEmpty() || port.toInt() <= 0 || !shipped.open(QIODevice::ReadOnly)) return;
        QString xml = QString::fromUtf8(shipped.readAll());
        xml.replace(QRegularExpression(QStringLiteral("<ip>[^<]*</ip>")), "<ip>" + host.toHtmlEscaped() + "</ip>");
        xml.replace(QRegularExpression(QStringLiteral("<port>[^<]*</port>")), "<port>" + port + "</port>");
        const QString path = QDir(app.options().storage_dir).filePath(GAME_SERVER_CONFIG_FILE);
        QFile mine(path);
        if (!mine.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        mine.write(xml.toUtf8());
        mine.close();
        _mpx_manager::getInstance().set_config_file(path);
    }

    template <class F>
    QJsonObject at_the_bar(driver& d, F&& f) {
        if (!shell_) return fail(QStringLiteral("no game"));
        bartender hands(d, *shell_);
        try {
            return f(hands);
        } catch (const cannot& why) {
            return fail(QString::fromStdString(why.what()));
        }
    }

    QJsonObject make_command(const std::vector<script_arg>& a, driver& d) {
        return at_the_bar(d, [&](bartender& hands) {
            // Orders come on the mode's clock; a career level may leave a minute between them.
            hands.wait_until([&] { return hands.slot_with_order() >= 0; }, order_wait_ms, QStringLiteral("an order"));
            const int glass = hands.slot_with_order();
            const _recipient* r = hands.slot(glass);
            recipe_id id = r->recipe_assigned()->_id;
            if (!a.empty()) {
                const auto named = recipe_named(a[0].value);
                if (!named) return fail(QStringLiteral("no recipe named ") + a[0].value);
                id = *named;
            }
            const auto recipe = hands.ai().recipes()._load_recipe_pblic(id);
            hands.follow_tools();
            if (!recipe) return fail(QStringLiteral("the recipe does not load"));
            hands.make_drink(*recipe, glass);
            made_slot_ = glass;
            QJsonObject reply = ok();
            reply["slot"] = glass;
            QJsonArray content;
            for (const auto& entry : hands.slot(glass)->_content_list())
                if (entry)
                    content.append(entry->_item().value_or(QString()) + QLatin1Char(' ') + entry->_action() +
                                   QLatin1Char(' ') + QString::number(entry->_action_time()) + QLatin1Char(' ') +
                                   entry->_modified_by().join(QLatin1Char(',')));
            reply["content"] = content;
            return reply;
        });
    }

    // `serve` takes an optional least accuracy, below which the reply fails.
    QJsonObject serve(const std::vector<script_arg>& a, driver& d) {
        const std::optional<double> least = a.empty() ? std::nullopt : a[0].number();
        return at_the_bar(d, [&](bartender& hands) {
            const int glass = made_slot_ >= 0 ? made_slot_ : hands.slot_with_order();
            if (glass < 0) return fail(QStringLiteral("nothing to serve"));
            made_slot_ = -1;
            return served_reply(hands.serve(glass), least);
        });
    }
    static QJsonObject served_reply(const served& s, std::optional<double> least) {
        QJsonObject reply = ok();
        reply["accuracy"] = s.result._accuracy;
        reply["tips"] = s.result._tips;
        reply["time_ms"] = s.time_ms;
        if (least && s.result._accuracy < *least) {
            reply["ok"] = false;
            reply["error"] = QStringLiteral("served at %1, below %2").arg(s.result._accuracy).arg(*least);
        }
        return reply;
    }

    // `career`: plays the career bar on screen until its bonus round comes,
    // answering every popup with its button and serving every order; a drink
    // below the least accuracy (100 unless given) fails it.
    QJsonObject career(const std::vector<script_arg>& a, driver& d) {
        const double least = a.empty() || !a[0].number() ? 100 : *a[0].number();
        return at_the_bar(d, [&](bartender& hands) {
            const career_played played = hands.play_career(least);
            QJsonObject reply = ok();
            reply["level"] = played.level;
            reply["popups"] = played.popups;
            reply["drinks"] = played.drinks;
            reply["tips"] = played.tips;
            return reply;
        });
    }

    // `bonus`: plays the bonus round on screen: answers its welcome, pours
    // each glass to its goal by holding the bottle, and answers the summary.
    QJsonObject bonus(const std::vector<script_arg>&, driver& d) {
        return at_the_bar(d, [&](bartender& hands) {
            const auto round = [this] { return dynamic_cast<_module_bonus_round*>(shell_->screen()); };
            hands.wait_until([&] { return round() != nullptr; }, serve_wait_ms, QStringLiteral("the bonus round"));
            int hits = 0, tries = 0;
            for (double idle = 0; round(); idle += 50) {
                if (idle > order_wait_ms) return fail(QStringLiteral("the bonus round stands still"));
                _module_bonus_round* r = round();
                hits = r->hits();
                tries = r->tries();
                if (hands.answer_popup()) {
                    idle = 0;
                } else if (r->glass_waiting() && r->bottle() && r->bottle()->_isEnabled() &&
                           r->bottle()->press_area()) {
                    hands.settle(r->glass_holder());
                    const double hold = r->goal() / double(_module_bonus_round::pour_speed) + 50;
                    hands.press_at(hands.point_on(r->bottle()->press_area(), QStringLiteral("the bonus bottle")));
                    hands.wait(hold);
                    hands.release();
                    idle = 0;
                } else {
                    hands.wait(50);
                }
            }
            if (shell_->actual_screen() != id::SHOW_CAREER_MODE)
                return fail(QStringLiteral("the bonus round led to ") + shell_->actual_screen());
            QJsonObject reply = ok();
            reply["hits"] = hits;
            reply["tries"] = tries;
            return reply;
        });
    }

    driver_options options_;
    _korvel* shell_ = nullptr;
    int made_slot_ = -1;
};

}  // namespace

std::unique_ptr<game_hooks> make_game_hooks(const driver_options& options) {
    return std::make_unique<korvel_hooks>(options);
}

}  // namespace korvel::play
