/*
 * Groups a recipe's steps, in their order, into runs made in a mixer and steps made outside one.
 */
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipe_records.h"

namespace korvel {
namespace {

bool made_in_mixer(const _recipe_step& s) {
    return s._modified_by.contains(bar::SHAKE) || s._modified_by.contains(bar::STRAINER) ||
           s._modified_by.contains(bar::BLEND) || s._action == bar::SHAKE || s._action == bar::BLEND;
}

}  // namespace

std::vector<_step_run> _step_runs(const std::vector<_recipe_step>& steps) {
    std::vector<_step_run> runs;
    for (const _recipe_step& s : steps) {
        const bool mixer = made_in_mixer(s);
        // Only mixer steps join the run before them; shake, shake, pour, pour gives three runs, of
        // two, one and one steps.
        if (mixer && !runs.empty() && runs.back()._in_mixer)
            runs.back()._steps.push_back(s);
        else
            runs.push_back({._in_mixer = mixer, ._steps = {s}});
    }
    return runs;
}

}  // namespace korvel
