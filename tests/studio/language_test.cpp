// Texts by id in the active language, without a fallback language.

#include "studio/_language.h"

#include "studio/_db_manager.h"
#include "studio/_locale.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Language, TextsFollowTheActiveLanguageWithoutFallback) {
    testing::game_folder folder;
    application app(folder.options());
    auto& db = _db_manager::getInstance();
    db._db_init();
    ASSERT_TRUE(db._db_connect().ok);

    EXPECT_EQ(_language::_get_text("#_YES"), "Yes");
    EXPECT_EQ(_language::_get_content_text("#_RED_WINE"), "Red wine");
    _locale::current().language = 2;
    EXPECT_EQ(_language::_get_text("#_YES"), QString::fromUtf8("Sí")) << "the next lookup uses the new language";
    EXPECT_EQ(_language::_get_content_text("#_RED_WINE"), "Vino tinto");

    EXPECT_EQ(_language::_get_text("#_ONLY_ENGLISH"), "");
    EXPECT_EQ(_language::_get_content_text("#_LIME_JUICE"), "");
    EXPECT_TRUE(app.missing().contains("text #_ONLY_ENGLISH (language 2)"));
    EXPECT_TRUE(app.missing().contains("content text #_LIME_JUICE (language 2)"));
    EXPECT_FALSE(db.query_result().has_value()) << "a lookup takes and clears its rows";
}

}  // namespace
}  // namespace korvel
