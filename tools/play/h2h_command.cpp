#include "play/h2h_command.h"

#include "_korvel.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_module_game.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_online/_h2h_lobby.h"
#include "_module_online/_h2h_screen.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/stage.h"
#include "runtime/net/http.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_mpx_manager.h"

#include <QJsonArray>

namespace korvel::play {
namespace {

constexpr double wait_limit_ms = 15000;

QJsonArray rows_of(_scroll_list* list) {
    QJsonArray rows;
    if (!list || !list->mc_scroll_list()) return rows;
    for (const _list_row_data& r : list->mc_scroll_list()->entries())
        rows.append(QJsonObject{{"name", r._label}, {"rank", r._ranking}, {"enabled", r._enabled}});
    return rows;
}

QJsonArray numbers(const QList<double>& values) {
    QJsonArray out;
    for (double v : values) out.append(v);
    return out;
}

// Counts the match starts the manager raises, from the first use of the command on.
struct start_counter : node {
    int starts = 0;
    start_counter() {
        _mpx_manager::getInstance().on(ON_MPX_INVITATION_ACCEPTED, this, [this](event&) { ++starts; });
    }
};

}  // namespace

QJsonObject h2h_command(const std::vector<script_arg>& args, driver& d) {
    static handle<start_counter> counter;
    if (!counter) counter = d.app().stage().add<start_counter>();
    if (!args.empty()) {
        // Waits, letting the server's messages arrive, until this process has
        // heard that many match starts ("starts N") or counted that many of
        // the opponent's deliveries in the match ("delivered N").
        const bool starts = args[0].value == QLatin1String("starts");
        if ((!starts && args[0].value != QLatin1String("delivered")) || args.size() < 2 || !args[1].number())
            return QJsonObject{{"ok", false}, {"error", "h2h takes starts N or delivered N"}};
        const int wanted = int(*args[1].number());
        const auto heard = [&] {
            return starts ? counter->starts : int(_game_stats::getInstance()._h2h_tips_opponent_arr().size());
        };
        const double until = d.app().time().now() + wait_limit_ms;
        while (heard() < wanted) {
            if (d.app().time().now() >= until)
                return QJsonObject{{"ok", false}, {"error", QStringLiteral("only %1 heard").arg(heard())}};
            d.let_traffic_arrive(5);
            d.wait(100);
        }
    }
    QJsonObject reply{{"ok", true}, {"starts", counter ? counter->starts : 0}};
    auto* shell = d.app().stage().child_as<_korvel>(QStringLiteral("_korvel"));
    if (!shell) return QJsonObject{{"ok", false}, {"error", "the game is not running"}};
    reply["screen"] = shell->actual_screen();
    const _current_user& user = _main_setup::getInstance()._userdata();
    if (!user.is_guest()) reply["user"] = user._username;
    const _mpx_manager& m = _mpx_manager::getInstance();
    if (m.player()) reply["player"] = m.player()->_name;
    if (m.opponent()) reply["opponent"] = m.opponent()->_name;

    if (auto* screen = dynamic_cast<_module_head2head*>(shell->screen()); screen && screen->lobby()) {
        _module_lobby* lobby = screen->lobby();
        QJsonObject l{{"room", rows_of(lobby->room_list())}, {"invitations", rows_of(lobby->invitation_list())}};
        l["joined"] = lobby->room_list() != nullptr;
        if (auto* n = lobby->no_users_notice()) l["no_users_shown"] = n->visible();
        if (auto* n = lobby->no_invitations_notice()) l["no_invitations_shown"] = n->visible();
        reply["lobby"] = l;
    }
    if (auto* game = dynamic_cast<_module_game*>(shell->screen()); game && !game->h2h_recipes().empty()) {
        QJsonArray recipes;
        for (recipe_id id : game->h2h_recipes()) {
            const sql_result rows = _db_manager::getInstance().take(
                QStringLiteral("SELECT _name FROM _recipes_label WHERE _id_recipe = ? AND _language = 1"),
                {sql_value(std::int64_t(id))});
            recipes.append(rows.empty() ? QString::number(id) : rows[0][QStringLiteral("_name")].to_text());
        }
        const _game_stats& stats = _game_stats::getInstance();
        reply["match"] = QJsonObject{{"recipes", recipes},
                                     {"tips_local", numbers(stats._h2h_tips_local_arr())},
                                     {"tips_opponent", numbers(stats._h2h_tips_opponent_arr())}};
    }
    return reply;
}

}  // namespace korvel::play
