#pragma once
// The game statistics: the career progress of the signed-in player (total
// tips, level, round, the goals and counters of the level and round), the
// counts and tip lists of a head-to-head match, and the log of every drink
// served in this run. It keeps the player's `_score` row up to date and
// sends the career score to the web service. One exists per application; the
// controller writes it, and popups, bars and displays read it directly.

#include "runtime/core/object.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class application;
struct _recipe_log_entry;
using recipe_log_ptr = std::shared_ptr<_recipe_log_entry>;

struct _h2h_result {
    QString _result;   // "win", "loose" or "tie"
    double _tips = 0;  // the local match tips; not sent
};

class _game_stats : public object {
public:
    static _game_stats& getInstance();

    // Where the head-to-head opponent's user name comes from (the multiplayer
    // manager sets it); "" when nobody has.
    std::function<QString()> opponent_name;

    double _tips_stock_game() const { return tips_stock_game_; }
    void _tips_stock_game(double v) { tips_stock_game_ = v; }
    double _tips_stock_actual_level() const { return tips_stock_actual_level_; }
    void _tips_stock_actual_level(double v) { tips_stock_actual_level_ = v; }
    int _perfect_drinks_stock_actual_level() const { return perfect_drinks_; }
    void _perfect_drinks_stock_actual_level(double v) { perfect_drinks_ = whole(v); }
    // Setting the level or the round stores it in the score row at once.
    int _carrier_actual_level() const { return level_; }
    void _carrier_actual_level(double v);
    int _carrier_actual_round() const { return round_; }
    void _carrier_actual_round(double v);
    // The level whose row, rounds, title and background the career plays: the
    // current level, or the last one once every level has been completed.
    int _career_row_level() const { return row_level_ ? row_level_ : level_; }
    void _career_row_level(int v) { row_level_ = v; }
    // The level whose bar picture the career and its bonus round show: the
    // current level, or the last one that has a row once they are all done.
    int _career_picture_level() const;
    int _carrier_round_drinks() const { return round_drinks_; }
    void _carrier_round_drinks(double v) { round_drinks_ = whole(v); }
    int _carrier_round_drinks_asked() const { return round_asked_; }
    void _carrier_round_drinks_asked(double v) { round_asked_ = whole(v); }
    int _carrier_round_drinks_served() const { return round_served_; }
    void _carrier_round_drinks_served(double v) { round_served_ = whole(v); }
    int _drink_frecuency() const { return drink_frecuency_; }
    void _drink_frecuency(double v) { drink_frecuency_ = whole(v); }
    int _level_tips_goal() const { return tips_goal_; }
    void _level_tips_goal(double v) { tips_goal_ = whole(v); }
    int _level_perfects_drinks_goal() const { return perfects_goal_; }
    void _level_perfects_drinks_goal(double v) { perfects_goal_ = whole(v); }
    int _h2h_recipes_in_round() const { return h2h_in_round_; }
    void _h2h_recipes_in_round(double v) { h2h_in_round_ = whole(v); }
    int _h2h_recipes_asked() const { return h2h_asked_; }
    void _h2h_recipes_asked(double v) { h2h_asked_ = whole(v); }
    // Reading gives the sum of the list; setting appends to it.
    double _h2h_tips_local() const;
    void _h2h_tips_local(double v) { h2h_local_.append(v); }
    double _h2h_tips_opponent() const;
    void _h2h_tips_opponent(double v) { h2h_opponent_.append(v); }
    const QList<double>& _h2h_tips_local_arr() const { return h2h_local_; }
    const QList<double>& _h2h_tips_opponent_arr() const { return h2h_opponent_; }

    // Loads the signed-in player's score row, making it when there is none.
    void _load_score();
    // Every entry to a game screen: round counters, round 1, level tips and
    // perfect drinks, and the match counts start afresh.
    void _init_level_values();
    void _init_round_values();
    // Adds to the total tips, stores it and sends the career score.
    void _update_tips_stock_game(double value);
    void _syncro_points();
    void _post_h2h_result(const _h2h_result& specs);

    void _store_to_recipes_log(recipe_log_ptr entry);
    // The whole log with both -1, else the entries of that level and round.
    std::vector<recipe_log_ptr> _get_from_recipes_log(int level = -1, int round = -1) const;

private:
    friend class application;
    _game_stats() = default;
    static int whole(double v);
    std::int64_t user_id() const;
    void store(const char* column, double value);

    double tips_stock_game_ = 0;
    double tips_stock_actual_level_ = 0;
    int perfect_drinks_ = 0;
    int level_ = 1;
    int round_ = 1;
    int round_drinks_ = 1;
    int row_level_ = 0;
    int round_asked_ = 0;
    int round_served_ = 0;
    int drink_frecuency_ = 0;
    int tips_goal_ = 20;
    int perfects_goal_ = 4;
    int h2h_in_round_ = 0;
    int h2h_asked_ = 0;
    QList<double> h2h_local_;
    QList<double> h2h_opponent_;
    std::vector<recipe_log_ptr> log_;
};

}  // namespace korvel
