// Every shipped recipe, made at the bar by the player's moves, is a perfect
// drink with no on-the-fly error.

#include "_module_game/_ai/_recipes_manager.h"
#include "game/sim/bar_game.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::bar_game;

TEST(RecipeBook, EveryShippedRecipeMadeAtTheBarScoresAPerfectHundred) {
    bar_game game(id::PRACTICE);
    const auto ids = _db_manager::getInstance().take("SELECT _id FROM _recipes ORDER BY _id");
    ASSERT_GT(ids.size(), 100);
    QStringList failures;
    for (const auto& row : ids) {
        const recipe_id id = row[0].to_int();
        game.practice({id});
        game.advance(1000);
        ASSERT_TRUE(game.slot(2)->recipe_assigned()) << id;
        const auto recipe = *game.slot(2)->recipe_assigned()->_info;
        const auto errors = game.fly_errors.size();
        const auto served = game.delivered.size();
        game.make_drink(recipe, 2);
        game.serve(2);
        if (game.delivered.size() != served + 1) {
            failures << QString("%1 was not judged").arg(recipe._name);
            continue;
        }
        const auto& result = game.delivered.back();
        if (result._accuracy != 100 || game.fly_errors.size() != errors) {
            QString rows;
            for (const auto& r : result._log->_recipe_analisys)
                rows += QString(" %1:%2").arg(r._detail).arg(r._accuracy);
            failures << QString("%1 (%2): %3, %4 errors;%5")
                            .arg(recipe._name)
                            .arg(id)
                            .arg(result._accuracy)
                            .arg(game.fly_errors.size() - errors)
                            .arg(rows);
        }
    }
    EXPECT_EQ(game.delivered.size(), std::size_t(ids.size()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

}  // namespace
}  // namespace korvel
