#pragma once
// What the career popups show of the game statistics: the level and round
// being played, the drinks the round asks for, the level's goals, and the
// drinks served in a round. The popups read the figures when they are built;
// the game statistics provide them (the source below), and until they do the
// figures are those of a first career level.

#include "runtime/display/node.h"

#include <QString>
#include <functional>
#include <vector>

namespace korvel {

// One served drink of the round's report.
struct _report_drink {
    QString _recipe_name{};
    int _final_score = 0;
    double _tips = 0;  // dollars
};

struct _career_figures {
    int _carrier_actual_level = 1;
    int _carrier_actual_round = 1;
    int _carrier_round_drinks = 1;
    int _level_tips_goal = 20;
    int _level_perfects_drinks_goal = 4;
};

struct _career_source {
    std::function<_career_figures()> figures{};
    // The drinks logged for that level and round, in the order served.
    std::function<std::vector<_report_drink>(int level, int round)> drinks{};
    // The game's perfect-drink display in its popup form: the level popup
    // shows the goal with it. Without it the popup shows no perfect-drink goal.
    std::function<own<node>()> perfect_drinks{};

    _career_figures read() const { return figures ? figures() : _career_figures{}; }
    std::vector<_report_drink> served(int level, int round) const {
        return drinks ? drinks(level, round) : std::vector<_report_drink>{};
    }

    // The source of the running application.
    static _career_source& current();
};

}  // namespace korvel
