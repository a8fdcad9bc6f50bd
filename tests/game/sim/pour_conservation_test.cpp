// Liquid moves between the mixing glass, the blender and a glass by pours of
// any length, and none is ever made or lost on the way.

#include "game/sim/bar_game.h"

#include <gtest/gtest.h>
#include <random>

namespace korvel {
namespace {

using testing::bar_game;

double liquid_in(const _recipient& r) {
    double sum = 0;
    for (const auto& e : r._content_list())
        if (e->names_ingredient()) sum += e->_action_time();
    return sum;
}

TEST(PourConservation, RandomPoursBetweenRecipientsNeitherMakeNorLoseLiquid) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        bar_game game(id::PRACTICE);
        std::mt19937 random(seed);
        game.practice({1});
        game.advance(1000);
        game.select(2);
        game.choose_glass(2, "#_HIGHBALL");
        double poured = 0;
        const QStringList bottles{"#_VODKA", "#_GIN", "#_ORANGE_JUICE", "#_LIME_JUICE"};
        for (int step = 0; step < 25; ++step) {
            const int from = int(random() % 3);  // 0, 1: pour out of a mixer; 2: fill from a bottle
            const int into = std::vector<int>{0, 1, 2}[random() % 3];
            if (from == 2 || game.slot(from)->total_content() == 0) {
                game.make_current(into);
                const auto before = liquid_in(*game.slot(into));
                game.click_pour(bottles[int(random() % 4)], 100.0 * (1 + random() % 30));
                poured += liquid_in(*game.slot(into)) - before;
                continue;
            }
            if (from == into) continue;
            game.make_current(from);
            game.select(from);
            if (random() % 2) {
                game.pick(game.belt(bar::STRAINER));
                game.tool_action(bar::STRAINER, tool_call::release_drag{from});
            }
            game.make_current(into);
            game.hold(-1);
            game.advance(100.0 * (1 + random() % 60));
            game.upright();
            game.advance(1000);
        }
        int recipient_pours = 0;
        for (const auto& a : game.actions)
            if (a._state == bar::STOP_POURING && (a._tool == bar::MIXING_GLASS || a._tool == bar::BLENDER))
                ++recipient_pours;
        EXPECT_GE(recipient_pours, 3) << "seed " << seed;
        double held = 0;
        for (int id = 0; id <= 2; ++id) held += liquid_in(*game.slot(id));
        EXPECT_GT(poured, 0);
        EXPECT_NEAR(held, poured, 1e-6) << "seed " << seed;
        for (int id = 0; id <= 2; ++id)
            for (const auto& e : game.slot(id)->_content_list()) EXPECT_GE(e->_action_time(), 0);
    }
}

}  // namespace
}  // namespace korvel
