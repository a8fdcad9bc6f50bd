#pragma once
// Hands the game screen its recipe panels: the recipe book, the last-recipe
// report and the recipe editor for the bottom bar, and the recipe
// demonstration for the game view. Run once per application, before the
// first game screen is built.

namespace korvel {

void install_recipe_panels();

}  // namespace korvel
