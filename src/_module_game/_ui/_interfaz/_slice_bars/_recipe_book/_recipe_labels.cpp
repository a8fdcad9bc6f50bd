#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_labels.h"

#include "_module_general/_main_setup/_main_setup.h"
#include "studio/_db_manager.h"
#include "studio/_util_functions.h"

namespace korvel::recipe_labels {

namespace {
int language() { return _main_setup::getInstance()._language(); }
}  // namespace

std::optional<ingredient_label> ingredient(const QString& content_id) {
    const auto rows = _db_manager::getInstance().take(
        "SELECT l._label, i._family, i._type FROM _ingredients i"
        " INNER JOIN _ingredients_label l ON i._id = l._id_ingredient"
        " WHERE i._content = ? AND l._language = ? LIMIT 1",
        {content_id, language()});
    if (rows.empty()) return std::nullopt;
    return ingredient_label{rows[0][0].to_text(), rows[0][1].to_text(), rows[0][2].to_text()};
}

QString glass(const QString& glass_type) {
    const auto rows = _db_manager::getInstance().take(
        "SELECT l._label FROM _glasses g INNER JOIN _glasses_label l ON g._id = l._id_glass"
        " WHERE g._type = ? AND l._language = ? LIMIT 1",
        {glass_type, language()});
    return rows.empty() ? QString() : rows[0][0].to_text();
}

QString action(const QString& action_id) {
    const auto rows = _db_manager::getInstance().take(
        "SELECT l._label FROM _actions a INNER JOIN _actions_label l ON a._id = l._id_action"
        " WHERE a._action = ? AND l._language = ? LIMIT 1",
        {action_id, language()});
    return rows.empty() ? QString() : rows[0][0].to_text();
}

QString amount(const std::optional<QString>& item, double action_time, double action_counter) {
    const QString it = item.value_or(QString());
    if (action_time == 0) return _util_functions::get_unit_text(action_counter, id::UNIT, it);
    if (it.isEmpty()) return _util_functions::get_unit_text(action_time, id::TIME);
    return _util_functions::get_unit_text(action_time, id::LIQUID);
}

}  // namespace korvel::recipe_labels
