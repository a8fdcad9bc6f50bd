// Saving and deleting recorded recipes. Each is one transaction: a failure
// half-way leaves the stored recipe as it was.

#include "_config.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "runtime/storage/storage_error.h"
#include "studio/_db_manager.h"
#include "studio/_util_functions.h"

namespace korvel {
namespace {

constexpr int recipe_language = 1;
constexpr int category = 1;

sql_value id_or_null(const sql_result& rows) { return rows.empty() ? sql_value() : rows[0][0]; }

}  // namespace

bool _recipes_manager::_save_recipe(const _actual_recipe& recipe) {
    auto& db = _db_manager::getInstance();
    const auto glass = db.take("SELECT _id FROM _glasses WHERE _type = ?", {recipe._user_glass_type});
    if (glass.empty()) return false;
    try {
        db._atomically([&] { write_recipe(recipe, glass[0][0].to_int()); });
    } catch (const storage_error&) {
        return false;
    }
    return true;
}

void _recipes_manager::write_recipe(const _actual_recipe& recipe, std::int64_t glass_id) {
    auto& db = _db_manager::getInstance();
    const int owner = _config::_OS() == id::WIN ? -1 : 0;
    std::int64_t id = 0;
    if (!recipe._id) {
        db._db_query(
            "INSERT INTO _recipes (_id_glass, _id_category, _level, _owner, _price, _time, _isPaid) "
            "VALUES (?, ?, ?, ?, 0, 0, ?)",
            {glass_id, category, recipe._level, owner, recipe._paidstatus});
        id = db.last_inserted_id().value_or(0);
        db._db_query("INSERT INTO _recipes_label (_id_recipe, _language, _name, _instructions) VALUES (?, ?, ?, ?)",
                     {id, recipe_language, recipe._name, recipe._instructions});
    } else {
        id = *recipe._id;
        db._db_query(
            "UPDATE _recipes SET _id_glass = ?, _id_category = ?, _level = ?, _price = 0, _isPaid = ?, "
            "_time = 0 WHERE _id = ?",
            {glass_id, category, recipe._level, recipe._paidstatus, id});
        db._db_query("UPDATE _recipes_label SET _language = ?, _name = ?, _instructions = ? WHERE _id_recipe = ?",
                     {recipe_language, recipe._name, recipe._instructions, id});
        db._db_query("DELETE FROM _recipes_steps WHERE _id_recipe = ?", {id});
    }
    for (const auto& entry : recipe._steps) {
        const auto info = entry->get_info();
        const sql_value ingredient =
            entry->names_ingredient()
                ? id_or_null(db.take("SELECT _id FROM _ingredients WHERE _content = ?", {*entry->_item()}))
                : sql_value();
        const sql_value action = id_or_null(db.take("SELECT _id FROM _actions WHERE _action = ?", {info._action}));
        db._db_query(
            "INSERT INTO _recipes_steps (_id_recipe, _id_ingredient, _id_action, _action_time, "
            "_action_counter, _modified_by, _priority) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, ingredient, action, info._action_time, info._action_counter, entry->modifiers_text(), info._priority});
    }
    if (recipe._required_tools) {
        if (recipe._id) db._db_query("DELETE FROM _recipes_required_tools WHERE _id_recipe = ?", {id});
        for (const auto& tool : *recipe._required_tools)
            db._db_query("INSERT INTO _recipes_required_tools (_id_recipe, _required_tool) VALUES (?, ?)", {id, tool});
    }
}

bool _recipes_manager::_delete_recipe(recipe_id id) {
    auto& db = _db_manager::getInstance();
    try {
        db._atomically([&] {
            db._db_query("DELETE FROM _recipes WHERE _id = ?", {id});
            db._db_query("DELETE FROM _recipes_label WHERE _id_recipe = ?", {id});
            db._db_query("DELETE FROM _recipes_steps WHERE _id_recipe = ?", {id});
            db._db_query("DELETE FROM _recipes_required_tools WHERE _id_recipe = ?", {id});
        });
    } catch (const storage_error&) {
        return false;
    }
    return true;
}

}  // namespace korvel
