#pragma once
// Recipes written straight into the working copy, for tests that need a
// drink of known steps.

#include "studio/_db_manager.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace korvel::testing {

struct stored_step {
    QString item;  // "" for a pure action
    QString action;
    int time = 0;
    int counter = 0;
    QString modified_by;
    int priority = 1;
};

inline std::int64_t add_recipe(const QString& name, const QString& glass_type, const std::vector<stored_step>& steps,
                               int level = 1) {
    auto& db = _db_manager::getInstance();
    const auto glass = db.take("SELECT _id FROM _glasses WHERE _type = ?", {glass_type})[0][0].to_int();
    db._db_query(
        "INSERT INTO _recipes (_id_glass, _id_category, _level, _owner, _price, _time, _isPaid) VALUES "
        "(?, 1, ?, -1, 0, 0, '#_FREE')",
        {glass, level});
    const auto id = *db.last_inserted_id();
    db._db_query("INSERT INTO _recipes_label (_id_recipe, _language, _name, _instructions) VALUES (?, 1, ?, 'x')",
                 {id, name});
    for (const auto& s : steps) {
        sql_value ingredient;
        if (!s.item.isEmpty()) ingredient = db.take("SELECT _id FROM _ingredients WHERE _content = ?", {s.item})[0][0];
        const auto action = db.take("SELECT _id FROM _actions WHERE _action = ?", {s.action})[0][0];
        db._db_query(
            "INSERT INTO _recipes_steps (_id_recipe, _id_ingredient, _id_action, _action_time, "
            "_action_counter, _modified_by, _priority) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, ingredient, action, s.time, s.counter, s.modified_by, s.priority});
    }
    return id;
}

}  // namespace korvel::testing
