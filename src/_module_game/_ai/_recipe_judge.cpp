// Judging a served drink against its stored recipe, and its tip.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "studio/_util_functions.h"

#include <cmath>

namespace korvel {
namespace {

using steps = std::vector<_recipe_step>;

// An entry fits a step by its item, or an item-less entry by its action.
bool entry_fits(const _contents_item& e, const _recipe_step& s) {
    const bool has_item = !(e._item() && e._item()->isEmpty());
    if (has_item) return e._item() == s._item;
    return e._action() == s._action;
}

bool step_fits(const _recipe_step& s, const _contents_item& e) {
    if (s._item) return e._item() == s._item;
    return e._action() == s._action;
}

int amount_accuracy(const _contents_item& e, const _recipe_step& s) {
    std::optional<double> error;
    if (s._action_time == 0) {
        if (s._action_counter != 0)
            error = std::abs((s._action_counter - e._action_counter()) / s._action_counter * 100);
        else if (e._action_counter() > 0)
            error = 100;
    } else {
        error = std::abs((s._action_time - e._action_time()) / s._action_time * 100);
    }
    if (s._modified_by != e.modifiers_text()) error = 100;
    if (!error) return 0;
    double accuracy = 100 - std::min(*error, 100.0);
    if (accuracy > 90) accuracy = 100;
    if (accuracy < 90 && e._family() == id::GARNISH) accuracy = 90;
    return int(truncate_to_integer(accuracy));
}

std::vector<_analysis_entry> build_rows(const content_list& served, const steps& recipe) {
    std::vector<_analysis_entry> rows;
    std::vector<bool> matched(recipe.size(), false);
    std::size_t matches = 0;
    for (const auto& e : served) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < recipe.size() && !found; ++i)
            if (!matched[i] && entry_fits(*e, recipe[i])) found = i;
        if (found) {
            matched[*found] = true;
            ++matches;
            const int acc = e->_item() == id::ICE ? 100 : amount_accuracy(*e, recipe[*found]);
            rows.push_back({e, acc, bar::OK, recipe[*found]._priority});
        } else {
            rows.push_back({e, e->_family() == id::GARNISH ? 90 : 0, bar::LEFTOVER, 0});
        }
    }
    if (matches != recipe.size()) {
        for (const auto& s : recipe) {
            bool any = false;
            for (const auto& e : served) any = any || step_fits(s, *e);
            if (!any) rows.push_back({s, 0, bar::MISSING, 0});
        }
    }
    return rows;
}

int order_accuracy(std::vector<_analysis_entry>& rows) {
    if (rows.empty()) return 0;
    int previous = 0;
    int hits = 0;
    for (auto& r : rows) {
        if (r._detail != bar::OK) continue;
        if (r._priority >= previous)
            ++hits;
        else
            r._detail = bar::OUT_SEQUENCE;
        previous = r._priority;
    }
    return int(truncate_to_integer(hits * 100.0 / double(rows.size())));
}

}  // namespace

std::optional<int> _recipes_manager::_analize_recipe(const _finished_drink& drink) {
    auto log = std::make_shared<_recipe_log_entry>();
    auto recipe = load(drink._recipe_id);
    if (!recipe) return std::nullopt;

    auto rows = build_rows(clone_all(drink._user_steps), recipe->_steps);
    int sum = 0;
    for (const auto& r : rows) sum += r._accuracy;
    const int amount = rows.empty() ? 0 : int(truncate_to_integer(sum * 100.0 / (double(rows.size()) * 100)));
    const int order = order_accuracy(rows);
    const int content_success = int(truncate_to_integer((amount + order) / 2.0));

    const int glass_success = drink._user_glass_type == recipe->_glass_type ? 100 : 0;
    const int glass_part = int(truncate_to_integer(glass_success * 15 / 100.0));
    const int content_part = int(truncate_to_integer(content_success * 85 / 100.0));

    log->_recipe_name = recipe->_name;
    log->_glasses = {drink._user_glass_type, recipe->_glass_type, glass_part};
    log->_content_rate = content_part;
    log->_r_steps = recipe->_steps;
    log->_recipe_analisys = std::move(rows);

    int final_score = glass_part + content_part;
    if (final_score > 90) final_score = 100;
    if (drink._previous_trash) final_score = int(truncate_to_integer(final_score / 2.0));
    log->_final_score = final_score;
    _logs = std::move(log);
    return final_score;
}

double _recipes_manager::_calculate_tips(int succes_rate, milliseconds recipe_time, const QStringList& magic_moves) {
    const double base = 1;
    const double time_part = 1 + ((60000 - recipe_time) / 1000) * 0.01;
    const double moves = std::min<double>(magic_moves.size(), 2);
    const double moves_part = moves * 0.25;
    double total = succes_rate * ((base + time_part) + moves_part) / 100;
    total = double(truncate_to_integer(total * 100)) / 100;
    if (total < 0) total = 0;
    return total;
}

}  // namespace korvel
