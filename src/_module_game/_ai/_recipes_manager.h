#pragma once
// The recipes manager: the list of recipes from which orders are drawn, the
// loading of a recipe with its steps, the judging of a served drink with its
// tip, and the saving and deleting of recorded recipes. Recipe texts are read
// in language 1 only, whatever the language setting. Nothing is cached: an
// order, the judge and the editor always see the stored recipe.

#include "_module_game/_ai/_recipe_records.h"
#include "runtime/time/scheduler.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace korvel {

class _recipes_manager {
public:
    // In career and practice the career list is set at once.
    _recipes_manager();

    // ---- lists ----
    // The recipes of the current career level and below.
    void set_career_list();
    // The recipes among these ids that exist, each once, by name.
    void set_practice_list(const std::vector<recipe_id>& ids);
    void set_h2h_list(const std::vector<recipe_id>& ids) { set_practice_list(ids); }
    const std::vector<_recipe_row>& list() const { return list_; }

    // A random order from the list; none when it is empty or cannot be loaded.
    order_ptr _get_new_recipe() const;
    // The order at `index` (0 past the end); none as above.
    order_ptr _get_new_h2h_recipe(int index) const;
    std::optional<_recipe_info> _load_recipe_pblic(recipe_id id) const { return load(id); }

    // ---- judging ----
    // The final accuracy, leaving the log in _logs; none when the recipe cannot be loaded.
    std::optional<int> _analize_recipe(const _finished_drink& drink);
    // The order of operations is fixed: a perfect drink at 30 s earns 2.29, not 2.30.
    static double _calculate_tips(int succes_rate, milliseconds recipe_time, const QStringList& magic_moves);
    recipe_log_ptr _logs;

    // ---- storing ----
    // Inserts or rewrites the recipe in one transaction. False, with nothing
    // changed, when it names no known glass or a statement fails.
    bool _save_recipe(const _actual_recipe& recipe);
    // Deletes the recipe from its four tables in one transaction.
    bool _delete_recipe(recipe_id id);

private:
    static std::optional<_recipe_info> load(recipe_id id);
    order_ptr order_of(const _recipe_row& row) const;
    void write_recipe(const _actual_recipe& recipe, std::int64_t glass_id);

    std::vector<_recipe_row> list_;
};

}  // namespace korvel
