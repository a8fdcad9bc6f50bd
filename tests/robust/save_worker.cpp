// korvel-save-worker: starts the game's storage as the game does and then
// saves, over and over, until it is killed. The crash harness kills it at
// random moments and checks what it left behind.
//
//     korvel-save-worker --app DIR --storage DIR --job recipe|rack|tips|copy
//
// It prints "ready" once the working copy is open, and "round N" after each
// completed save. Every save writes the same recognisable pattern of version
// N, so that a checker can tell a whole version from a torn one:
// - recipe: recipes named "Kill N" with N % 4 + 1 steps whose times are
//   1000 * N + k, and N % 3 + 1 required tools "#_KILL_N_k"; every third
//   round adds a new recipe, the others rewrite the first one;
// - rack: the twenty speed-rack positions hold the ingredient ids in
//   ascending order on even rounds and descending on odd ones;
// - tips: each round adds one tip to the guest's stored balance;
// - copy: each round removes the working copy and starts afresh, which
//   copies the shipped file again.

#include "_config.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_contents_item.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_setup/_speed_rack/_module_setup_speed_rack.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/gui.h"
#include "runtime/net/http.h"
#include "runtime/storage/file_system.h"
#include "studio/_db_manager.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace korvel {
namespace {

struct worker_options {
    QString app_dir, storage_dir, job;
    long rounds = -1;  // negative: until killed
};

_actual_recipe kill_recipe(long n, std::optional<recipe_id> id) {
    _actual_recipe r;
    r._id = id;
    r._name = QStringLiteral("Kill %1").arg(n);
    r._instructions = QString::number(n);
    r._user_glass_type = QStringLiteral("#_HIGHBALL");
    QStringList tools;
    for (long k = 0; k < n % 3 + 1; ++k) tools << QStringLiteral("#_KILL_%1_%2").arg(n).arg(k);
    r._required_tools = tools;
    for (long k = 0; k < n % 4 + 1; ++k) {
        auto e = _contents_item::make();
        e->_item(QStringLiteral("#_GIN"));
        e->_action(bar::POUR);
        e->_action_time(double(1000 * n + k));
        e->_priority(int(k + 1));
        r._steps.push_back(e);
    }
    return r;
}

std::optional<recipe_id> first_kill_recipe() {
    const auto rows = _db_manager::getInstance().take(
        QStringLiteral("SELECT _id_recipe FROM _recipes_label WHERE _name LIKE 'Kill %' ORDER BY _id_recipe LIMIT 1"));
    if (rows.empty()) return std::nullopt;
    return rows[0][0].to_int();
}

std::vector<int> ingredient_ids() {
    std::vector<int> ids;
    for (const auto& row : _db_manager::getInstance().take(QStringLiteral("SELECT _id FROM _ingredients ORDER BY _id")))
        ids.push_back(int(row[0].to_int()));
    return ids;
}

bool save_round(const QString& job, long n, _recipes_manager& recipes, const std::vector<int>& ingredients) {
    if (job == QLatin1String("recipe")) {
        const auto existing = first_kill_recipe();
        return recipes._save_recipe(kill_recipe(n, n % 3 == 0 ? std::nullopt : existing));
    }
    if (job == QLatin1String("rack")) {
        std::array<_rack_position, _speed_rack_grid::slots> positions{};
        for (int i = 0; i < _speed_rack_grid::slots; ++i) {
            const std::size_t at = n % 2 == 0 ? std::size_t(i) : ingredients.size() - 1 - std::size_t(i);
            positions[std::size_t(i)] = {._id = i + 1, ._content_id = ingredients.at(at)};
        }
        return _module_setup_speed_rack::store(positions);
    }
    if (job == QLatin1String("tips")) {
        _game_stats::getInstance()._update_tips_stock_game(1);
        // The score's upload fails at once off line; its reply is handled here.
        if (auto* net = application::current().platform().net.get()) net->process_events();
        return true;
    }
    if (job == QLatin1String("copy")) {
        auto& db = _db_manager::getInstance();
        QFile::remove(db.working_copy_path());
        return db._db_connect().ok;
    }
    return false;
}

int run(const worker_options& w) {
    application_options o;
    o.app_dir = w.app_dir;
    o.storage_dir = w.storage_dir;
    application app(o);
    // Off line: uploads go to a loopback port where nothing listens.
    _config::_WS_PATH(QStringLiteral("http://127.0.0.1:9/"));
    _config::_WS_SIGNUP_PATH(QStringLiteral("http://127.0.0.1:9/"));
    auto& db = _db_manager::getInstance();
    db._db_init();
    if (!db._db_connect().ok) return 3;
    _main_setup::getInstance();
    _game_stats::getInstance()._load_score();
    _recipes_manager recipes;
    const std::vector<int> ingredients = ingredient_ids();
    if (ingredients.size() < std::size_t(_speed_rack_grid::slots)) return 4;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long n = 1; w.rounds < 0 || n <= w.rounds; ++n) {
        if (!save_round(w.job, n, recipes, ingredients)) {
            std::fprintf(stderr, "korvel-save-worker: %s round %ld was not saved\n", qPrintable(w.job), n);
            return 5;
        }
        std::printf("round %ld\n", n);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    korvel::worker_options w;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString flag = QString::fromLocal8Bit(argv[i]), value = QString::fromLocal8Bit(argv[i + 1]);
        if (flag == "--app") w.app_dir = value;
        if (flag == "--storage") w.storage_dir = value;
        if (flag == "--job") w.job = value;
        if (flag == "--rounds") w.rounds = value.toLong();
    }
    if (w.app_dir.isEmpty() || w.storage_dir.isEmpty() || w.job.isEmpty()) {
        std::fprintf(stderr, "usage: korvel-save-worker --app DIR --storage DIR --job recipe|rack|tips|copy\n");
        return 2;
    }
    korvel::ensure_gui();
    return korvel::run(w);
}
