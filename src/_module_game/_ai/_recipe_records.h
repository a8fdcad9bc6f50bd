#pragma once
// The records of recipes: a stored step, a loaded recipe, a row of a recipe
// list, an order waiting on a glass, a served drink as the judge takes it, and
// the judging log that the popups, the last-recipe report and the drink log
// show. The log of a drink is one shared object: the delivery result carries
// it to the view, which completes it, and the drink log keeps it.

#include "_module_game/_ai/_contents_item.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace korvel {

using recipe_id = std::int64_t;

struct _recipe_step {
    QString _action;
    double _action_counter = 0;
    double _action_time = 0;
    std::optional<QString> _item;  // none for a pure action
    QString _modified_by;          // action ids joined by commas, "" for none
    int _priority = 1;
    // Set when the recipe is loaded for editing: the position and the marks as a list.
    int _idx = 0;
    QStringList _modifiers;
};

struct _recipe_info {
    recipe_id _id = 0;
    QString _name;
    QString _glass_type;
    QString _instructions;
    double _price = 0;
    double _time = 0;
    std::vector<_recipe_step> _steps;
    // Filled from the catalogue when a recipe is loaded into a glass.
    double _glass_capacity = 0;
    QString _glass_shaker_pos;
};

struct _recipe_row {
    recipe_id _id = 0;
    QString _name;
};

struct _recipe_order {
    recipe_id _id = 0;
    QString _name;
    std::shared_ptr<const _recipe_info> _info;
};
using order_ptr = std::shared_ptr<_recipe_order>;

struct _finished_drink {
    recipe_id _recipe_id = 0;
    content_list _user_steps;
    QString _user_glass_type;
    QString _user_time;
    bool _previous_trash = false;
};

struct _analysis_entry {
    // The served entry, or for a missing step the recipe step.
    std::variant<content_entry, _recipe_step> _step;
    int _accuracy = 0;
    QString _detail;
    int _priority = 0;
};

struct _glasses_log {
    QString _u_glass;
    QString _r_glass;
    int _accuracy = 0;
};

struct _recipe_log_entry {
    QString _recipe_name;
    _glasses_log _glasses;
    int _content_rate = 0;
    std::vector<_recipe_step> _r_steps;
    std::vector<_analysis_entry> _recipe_analisys;
    int _final_score = 0;
    int _level = 0;
    int _round = 0;
    QString _time;
    double _tips = 0;  // dollars
    int _magic_moves = 0;
};
using recipe_log_ptr = std::shared_ptr<_recipe_log_entry>;

// The recipe editor's recipe, as it is sent to be saved.
struct _actual_recipe {
    std::optional<recipe_id> _id;  // none for a new recipe
    QString _name;
    QString _instructions;
    int _level = 1;
    content_list _steps;
    std::optional<QStringList> _required_tools;
    QString _paidstatus = QStringLiteral("#_FREE");
    QString _user_glass_type;
    // Written by the controller once the save has run, for the editor to read.
    std::optional<bool> _saved;
};

// A recipe's steps cut as a bartender makes them: a run of steps made in the
// mixing glass or the blender (shaken, strained or blended, up to the pour
// into the glass), or one step made in the serving glass itself.
struct _step_run {
    bool _in_mixer = false;
    std::vector<_recipe_step> _steps;
};
std::vector<_step_run> _step_runs(const std::vector<_recipe_step>& steps);

}  // namespace korvel
