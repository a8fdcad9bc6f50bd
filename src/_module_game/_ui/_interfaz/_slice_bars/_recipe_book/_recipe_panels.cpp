#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_panels.h"

#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_last_recipe_report/_report_last_recipe.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_editor/_recipe_editor.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipe_movie.h"

namespace korvel {

void install_recipe_panels() {
    auto& panels = bottom_bar_panels::current();
    panels.recipe_book = [](recipe_id to_show) -> own<bottom_bar_panel> { return make<_recipe_book>(to_show); };
    panels.last_report = [](recipe_log_ptr) -> own<bottom_bar_panel> { return make<_report_last_recipe>(); };
    panels.recipe_editor = [](std::shared_ptr<_actual_recipe> recipe) -> own<bottom_bar_panel> {
        return make<_recipe_editor>(std::move(recipe));
    };
    game_view_services::current().recipe_movie = [](_game_elements_catalogue& elements,
                                                    recipe_id id) -> own<_graphics> {
        return make<_recipe_movie>(elements, id);
    };
}

}  // namespace korvel
