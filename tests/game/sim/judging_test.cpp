// Judging a served content list against a stored recipe, and the tip.

#include "_module_game/_ai/_recipes_manager.h"
#include "game/sim/bar_game.h"
#include "game/sim/recipe_fixtures.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::add_recipe;
using testing::bar_game;

content_entry served(const QString& item, const QString& action, double time, double counter = 0,
                     QStringList marks = {}, const QString& family = id::LIQUOR) {
    auto e = _contents_item::make();
    e->_item(item);
    e->_action(action);
    e->_action_time(time);
    e->_action_counter(counter);
    e->_family(family);
    e->_modified_by() = std::move(marks);
    return e;
}

struct judging_case {
    const char* name;
    std::function<content_list()> content;
    QString glass;
    bool trashed;
    int final_score;
    QStringList details;
};

TEST(Judging, ServedContentAgainstTheRecipe) {
    bar_game game(id::PRACTICE);
    // ice P1, gin 8000 P2, tonic 16000 P2, lime wedge x1 P3
    const auto id = add_recipe("Judge Me", "#_HIGHBALL",
                               {{id::ICE, bar::SCOOP_ICE, 0, 1, "", 1},
                                {"#_GIN", bar::POUR, 8000, 0, "", 2},
                                {"#_TONIC", bar::POUR, 16000, 0, "", 2},
                                {"#_LIME_WEDGE_GARNISH", bar::ADD, 0, 1, "", 3}});
    const auto ice = [] { return served(id::ICE, bar::SCOOP_ICE, 0, 1, {}, ""); };
    const auto gin = [](double t) { return served("#_GIN", bar::POUR, t); };
    const auto tonic = [] { return served("#_TONIC", bar::POUR, 16000); };
    const auto lime = [] { return served("#_LIME_WEDGE_GARNISH", bar::ADD, 0, 1, {}, id::GARNISH); };
    const QString ok = bar::OK;
    const std::vector<judging_case> cases{
        {"exact",
         [&] {
             return content_list{ice(), gin(8000), tonic(), lime()};
         },
         "#_HIGHBALL",
         false,
         100,
         {ok, ok, ok, ok}},
        {"20 % short stays perfect",
         [&] {
             return content_list{ice(), gin(6400), tonic(), lime()};
         },
         "#_HIGHBALL",
         false,
         100,
         {ok, ok, ok, ok}},
        {"wrong glass",
         [&] {
             return content_list{ice(), gin(8000), tonic(), lime()};
         },
         "#_COUPE",
         false,
         85,
         {ok, ok, ok, ok}},
        {"trashed first",
         [&] {
             return content_list{ice(), gin(8000), tonic(), lime()};
         },
         "#_HIGHBALL",
         true,
         50,
         {ok, ok, ok, ok}},
        {"missing tonic",
         [&] {
             return content_list{ice(), gin(8000), lime()};
         },
         "#_HIGHBALL",
         false,
         78,
         {ok, ok, ok, bar::MISSING}},
        {"a leftover",
         [&] {
             return content_list{ice(), gin(8000), tonic(), lime(), served("#_VODKA", bar::POUR, 4000)};
         },
         "#_HIGHBALL",
         false,
         83,
         {ok, ok, ok, ok, bar::LEFTOVER}},
        {"out of sequence",
         [&] {
             return content_list{lime(), ice(), gin(8000), tonic()};
         },
         "#_HIGHBALL",
         false,
         88,
         {ok, bar::OUT_SEQUENCE, ok, ok}},
        {"marks in another order",
         [&] {
             auto g = gin(8000);
             g->_modified_by() = {bar::STRAINER};
             return content_list{ice(), g, tonic(), lime()};
         },
         "#_HIGHBALL",
         false,
         88,
         {ok, ok, ok, ok}},
        {"empty glass",
         [] { return content_list{}; },
         "#_HIGHBALL",
         false,
         15,
         {bar::MISSING, bar::MISSING, bar::MISSING, bar::MISSING}},
    };
    _recipes_manager recipes;
    for (const auto& c : cases) {
        const auto score = recipes._analize_recipe({id, c.content(), c.glass, "00:10", c.trashed});
        ASSERT_TRUE(score) << c.name;
        EXPECT_EQ(*score, c.final_score) << c.name;
        QStringList details;
        for (const auto& r : recipes._logs->_recipe_analisys) details << r._detail;
        EXPECT_EQ(details, c.details) << c.name;
    }
    EXPECT_FALSE(recipes._analize_recipe({9999, {}, "#_HIGHBALL", "00:00", false}))
        << "an unknown recipe is not judged";
}

TEST(Judging, AGarnishNeverFallsBelowNinetyAndIceIsAlwaysAHundred) {
    bar_game game(id::PRACTICE);
    const auto id =
        add_recipe("Garnished", "#_HIGHBALL",
                   {{id::ICE, bar::SCOOP_ICE, 0, 1, "", 1}, {"#_LIME_WEDGE_GARNISH", bar::ADD, 0, 2, "", 2}});
    _recipes_manager recipes;
    recipes._analize_recipe({id,
                             {served(id::ICE, bar::SCOOP_ICE, 0, 3, {bar::SHAKE}, ""),
                              served("#_LIME_WEDGE_GARNISH", bar::ADD, 0, 1, {}, id::GARNISH)},
                             "#_HIGHBALL",
                             "00:01",
                             false});
    const auto& rows = recipes._logs->_recipe_analisys;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]._accuracy, 100);
    EXPECT_EQ(rows[1]._accuracy, 90) << "half the pieces is 50, raised to 90 for a garnish";
}

TEST(Tips, TheOrderOfOperationsIsFixed) {
    struct tip_case {
        int accuracy;
        double ms;
        int moves;
        double tip;
    };
    for (const auto& c : std::vector<tip_case>{{100, 30000, 0, 2.29},
                                               {85, 45000, 0, 1.82},
                                               {100, 0, 0, 2.6},
                                               {100, 60000, 0, 2},
                                               {100, 120000, 0, 1.4},
                                               {100, 260000, 0, 0},
                                               {100, 300000, 0, 0},
                                               {0, 1000, 0, 0},
                                               {100, 60000, 3, 2.5}}) {
        QStringList moves;
        for (int i = 0; i < c.moves; ++i) moves << bar::FLIP;
        EXPECT_DOUBLE_EQ(_recipes_manager::_calculate_tips(c.accuracy, c.ms, moves), c.tip)
            << c.accuracy << " at " << c.ms;
    }
}

}  // namespace
}  // namespace korvel
