// Saves on storage that refuses them, full or read-only: each save says it
// failed, and what was stored stays as it was.

#include "_module_game/_ai/_recipes_manager.h"
#include "_module_setup/_speed_rack/_module_setup_speed_rack.h"
#include "game/sim/bar_game.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::bar_game;

// A new recipe too big for the pages the database may still take.
_actual_recipe big_recipe() {
    _actual_recipe r;
    r._name = QStringLiteral("Refused");
    r._instructions = QString(200000, QLatin1Char('x'));
    r._user_glass_type = QStringLiteral("#_HIGHBALL");
    r._required_tools = QStringList{QStringLiteral("#_REGULAR_SHAKER")};
    auto e = _contents_item::make();
    e->_item(QStringLiteral("#_GIN"));
    e->_action(bar::POUR);
    e->_action_time(4000);
    r._steps = {e};
    return r;
}

sql_result rack() {
    return _db_manager::getInstance().take(
        "SELECT _pos, _id_ingredient FROM _ingredients_shelf_pos WHERE _id_shelf = 20 ORDER BY _pos");
}

TEST(RefusedStorage, SavesOnAFullOrReadOnlyDatabaseFailAndChangeNothing) {
    struct refusal {
        const char* name;
        const char* pragma;
        bool rack_refused;  // a full file still takes a rewrite of rows in place
    };
    for (const refusal& r :
         {refusal{"full", "PRAGMA max_page_count = %1", false}, refusal{"read-only", "PRAGMA query_only = 1", true}}) {
        SCOPED_TRACE(r.name);
        bar_game game(id::RECIPE_MANAGER);
        auto& db = _db_manager::getInstance();
        const auto pages = db.take("PRAGMA page_count")[0][0].to_int();
        const auto recipes_before = db.take("SELECT count(*) FROM _recipes")[0][0].to_int();
        const sql_result rack_before = rack();
        db._db_query(QString::fromLatin1(r.pragma).arg(pages));

        _recipes_manager recipes;
        EXPECT_FALSE(recipes._save_recipe(big_recipe()));
        EXPECT_EQ(db.take("SELECT count(*) FROM _recipes")[0][0].to_int(), recipes_before);
        EXPECT_TRUE(db.take("SELECT 1 FROM _recipes_label WHERE _name = 'Refused'").empty());

        std::array<_rack_position, _speed_rack_grid::slots> positions{};
        for (int i = 0; i < _speed_rack_grid::slots; ++i)
            positions[std::size_t(i)] = {._id = i + 1, ._content_id = int(rack_before[19 - i][1].to_int())};
        if (r.rack_refused) {
            EXPECT_FALSE(_module_setup_speed_rack::store(positions));
            const sql_result rack_after = rack();
            ASSERT_EQ(rack_after.size(), rack_before.size());
            for (int i = 0; i < rack_after.size(); ++i)
                EXPECT_EQ(rack_after[i][1].to_int(), rack_before[i][1].to_int()) << "position " << i + 1;
        }
        EXPECT_EQ(db.take("PRAGMA integrity_check")[0][0].to_text(), "ok");
    }
}

TEST(RefusedStorage, TheSettingsLoadFromReadOnlyStorage) {
    testing::game_folder folder;
    application app(folder.options());
    auto& db = _db_manager::getInstance();
    db._db_init();
    ASSERT_TRUE(db._db_connect().ok);
    db._db_query("PRAGMA query_only = 1");
    EXPECT_NO_THROW(_main_setup::getInstance());
    EXPECT_EQ(_main_setup::getInstance()._sound(), id::YES);
}

TEST(RefusedStorage, ACareerTipTheDiskRefusesKeepsThePlayGoingAndIsStoredWithTheNextTotal) {
    bar_game game(id::CAREER);
    auto& db = _db_manager::getInstance();
    auto& stats = _game_stats::getInstance();
    const auto stored = [&] {
        return db
            .take("SELECT _tips FROM _score WHERE _user_id = ?", {_main_setup::getInstance()._userdata()._id})[0][0]
            .to_double();
    };
    const double before = stored();
    db._db_query("PRAGMA query_only = 1");
    EXPECT_NO_THROW(stats._update_tips_stock_game(5));
    EXPECT_DOUBLE_EQ(stats._tips_stock_game(), before + 5);
    EXPECT_DOUBLE_EQ(stored(), before);
    db._db_query("PRAGMA query_only = 0");
    stats._update_tips_stock_game(1);
    EXPECT_DOUBLE_EQ(stored(), before + 6);
}

}  // namespace
}  // namespace korvel
