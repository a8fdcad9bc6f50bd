#include "_module_game/_ai/_recipes_manager.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "studio/_db_manager.h"
#include "studio/_util_functions.h"

#include <cmath>
#include <set>

namespace korvel {
namespace {
constexpr int recipe_language = 1;
}  // namespace

_recipes_manager::_recipes_manager() {
    const QString mode = _main_setup::getInstance()._game_mode();
    if (mode == id::CAREER || mode == id::PRACTICE) set_career_list();
}

void _recipes_manager::set_career_list() {
    list_.clear();
    const auto rows = _db_manager::getInstance().take(
        "SELECT _recipes._id, _recipes_label._name FROM _recipes JOIN _recipes_label ON _recipes._id = "
        "_recipes_label._id_recipe WHERE _recipes_label._language = ? AND _recipes._level <= ?",
        {recipe_language, _game_stats::getInstance()._carrier_actual_level()});
    for (const auto& r : rows) list_.push_back({r["_id"].to_int(), r["_name"].to_text()});
}

void _recipes_manager::set_practice_list(const std::vector<recipe_id>& ids) {
    list_.clear();
    std::set<recipe_id> wanted(ids.begin(), ids.end());
    const auto rows = _db_manager::getInstance().take(
        "SELECT _recipes._id, _recipes_label._name FROM _recipes JOIN _recipes_label ON _recipes._id = "
        "_recipes_label._id_recipe WHERE _recipes_label._language = ? ORDER BY _recipes_label._name ASC",
        {recipe_language});
    for (const auto& r : rows) {
        const recipe_id id = r["_id"].to_int();
        if (wanted.erase(id)) list_.push_back({id, r["_name"].to_text()});
    }
}

order_ptr _recipes_manager::order_of(const _recipe_row& row) const {
    auto info = load(row._id);
    if (!info) return nullptr;
    return std::make_shared<_recipe_order>(
        _recipe_order{row._id, row._name, std::make_shared<const _recipe_info>(std::move(*info))});
}

order_ptr _recipes_manager::_get_new_recipe() const {
    if (list_.empty()) return nullptr;
    const double u = application::current().random().unit();
    const auto index = std::min(list_.size() - 1, std::size_t(std::floor(u * double(list_.size()))));
    return order_of(list_[index]);
}

order_ptr _recipes_manager::_get_new_h2h_recipe(int index) const {
    if (list_.empty()) return nullptr;
    if (index < 0 || std::size_t(index) >= list_.size()) index = 0;
    return order_of(list_[std::size_t(index)]);
}

std::optional<_recipe_info> _recipes_manager::load(recipe_id id) {
    auto& db = _db_manager::getInstance();
    const auto head = db.take(
        "SELECT _glasses._type, _recipes._price, _recipes._time, _recipes_label._name, _recipes_label._instructions "
        "FROM _recipes JOIN _glasses ON _recipes._id_glass = _glasses._id JOIN _recipes_label ON _recipes._id = "
        "_recipes_label._id_recipe WHERE _recipes._id = ? AND _recipes_label._language = ?",
        {id, recipe_language});
    if (head.empty()) return std::nullopt;
    _recipe_info info;
    info._id = id;
    info._glass_type = head[0]["_type"].to_text();
    info._price = head[0]["_price"].to_double();
    info._time = head[0]["_time"].to_double();
    info._name = head[0]["_name"].to_text();
    info._instructions = head[0]["_instructions"].to_text();
    const auto steps = db.take(
        "SELECT _ingredients._content, _actions._action, _recipes_steps._action_time, _recipes_steps._action_counter, "
        "_recipes_steps._modified_by, _recipes_steps._priority FROM _recipes_steps "
        "LEFT JOIN _actions ON _recipes_steps._id_action = _actions._id "
        "LEFT JOIN _ingredients ON _recipes_steps._id_ingredient = _ingredients._id "
        "WHERE _recipes_steps._id_recipe = ? ORDER BY _recipes_steps.rowid",
        {id});
    for (const auto& s : steps) {
        _recipe_step step;
        if (!s["_content"].is_null()) step._item = s["_content"].to_text();
        step._action = s["_action"].to_text();
        step._action_time = s["_action_time"].to_double();
        step._action_counter = s["_action_counter"].to_double();
        step._modified_by = s["_modified_by"].to_text();
        step._priority = int(s["_priority"].to_int());
        info._steps.push_back(std::move(step));
    }
    return info;
}

}  // namespace korvel
