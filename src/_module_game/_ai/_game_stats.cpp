#include "_module_game/_ai/_game_stats.h"

#include "_module_game/_ai/_recipe_records.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_web_service.h"
#include "runtime/core/application.h"
#include "runtime/storage/storage_error.h"
#include "studio/_db_manager.h"
#include "studio/_util_functions.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace korvel {

_game_stats& _game_stats::getInstance() { return application::current().single<_game_stats>(); }

int _game_stats::whole(double v) { return int(truncate_to_integer(v)); }

std::int64_t _game_stats::user_id() const { return _main_setup::getInstance()._userdata()._id; }

void _game_stats::store(const char* column, double value) {
    // A disk that refuses the write must not stop the bar half-way through a
    // delivery: the figures live on here, and the next write that succeeds
    // stores the totals of then.
    try {
        _db_manager::getInstance()._db_query(QString("UPDATE _score SET %1 = ? WHERE _user_id = ?").arg(column),
                                             {value, user_id()});
    } catch (const storage_error& e) {
        std::fprintf(stderr, "korvel: the career score was not stored: %s\n", e.what());
    }
}

int _game_stats::_career_picture_level() const {
    const auto rows = _db_manager::getInstance().take(
        "SELECT _id FROM _level_carrier WHERE _id <= ? ORDER BY _id DESC LIMIT 1", {level_});
    return rows.empty() ? std::max(1, level_) : int(rows[0][0].to_int());
}

void _game_stats::_carrier_actual_level(double v) {
    level_ = whole(v);
    store("_level", level_);
}

void _game_stats::_carrier_actual_round(double v) {
    round_ = whole(v);
    store("_round", round_);
}

double _game_stats::_h2h_tips_local() const { return std::accumulate(h2h_local_.begin(), h2h_local_.end(), 0.0); }
double _game_stats::_h2h_tips_opponent() const {
    return std::accumulate(h2h_opponent_.begin(), h2h_opponent_.end(), 0.0);
}

void _game_stats::_load_score() {
    const auto id = user_id();
    const auto rows = _db_manager::getInstance().take(
        "SELECT _tips, _round, _level, _syncro FROM _score WHERE "
        "_user_id = ?",
        {id});
    if (rows.empty()) {
        tips_stock_game_ = 0;
        round_ = 1;
        level_ = 1;
        _db_manager::getInstance()._db_query(
            "INSERT INTO _score (_id, _user_id, _tips, _round, _level, _syncro) VALUES (?, ?, 0, 1, 1, 0)", {id, id});
        return;
    }
    tips_stock_game_ = rows[0]["_tips"].to_double();
    round_ = whole(rows[0]["_round"].to_double());
    level_ = whole(rows[0]["_level"].to_double());
    if (rows[0]["_syncro"].to_int() == 0) _syncro_points();
}

void _game_stats::_init_round_values() {
    round_asked_ = 0;
    round_served_ = 0;
}

void _game_stats::_init_level_values() {
    _init_round_values();
    _carrier_actual_round(1);
    tips_stock_actual_level_ = 0;
    perfect_drinks_ = 0;
    h2h_in_round_ = 0;
    h2h_asked_ = 0;
    h2h_local_.clear();
    h2h_opponent_.clear();
}

void _game_stats::_update_tips_stock_game(double value) {
    tips_stock_game_ += value;
    store("_tips", tips_stock_game_);
    _syncro_points();
}

void _game_stats::_syncro_points() {
    // The reply is handled for the player who sent the score, whoever is signed in by then.
    const _current_user sender = _main_setup::getInstance()._userdata();
    const double sent_total = tips_stock_game_;
    _web_service::put_career_score(this, sender, level_, round_, sent_total, [this, sender, sent_total](const auto& r) {
        if (!r.ok) return;
        _db_manager::getInstance()._db_query("UPDATE _score SET _syncro = 1 WHERE _user_id = ?", {sender._id});
        const bool same_player = _main_setup::getInstance()._userdata()._id == sender._id;
        _web_service::put_tips(this, sender, same_player ? tips_stock_game_ : sent_total, [](const auto&) {});
    });
}

void _game_stats::_post_h2h_result(const _h2h_result& specs) {
    const QString opponent = opponent_name ? opponent_name() : QString();
    _web_service::put_h2h_result(this, _main_setup::getInstance()._userdata(), specs._result, tips_stock_game_,
                                 opponent, [](const auto&) {});
}

void _game_stats::_store_to_recipes_log(recipe_log_ptr entry) { log_.push_back(std::move(entry)); }

std::vector<recipe_log_ptr> _game_stats::_get_from_recipes_log(int level, int round) const {
    if (level == -1 && round == -1) return log_;
    std::vector<recipe_log_ptr> out;
    for (const auto& e : log_)
        if (e->_level == level && e->_round == round) out.push_back(e);
    return out;
}

}  // namespace korvel
