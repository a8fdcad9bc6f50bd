// The global values start afresh with every application.

#include "_config.h"

#include "runtime/core/application.h"
#include "studio/_vocabulary.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Config, ValuesBeforeStartUpAndAfreshPerApplication) {
    {
        application app;
        EXPECT_EQ(_config::_ORIGINAL_SCREEN_WIDTH(), 0);
        EXPECT_EQ(_config::_RESPONSIVE_HEADER_HEIGHT(), 0);
        EXPECT_EQ(_config::_STAGE(), nullptr);
        EXPECT_TRUE(_config::_COUNTRIES().isEmpty());
        EXPECT_EQ(_config::_LOGINMODE(), id::REGULAR);
        EXPECT_EQ(_config::_SOURCEYPE(), id::NONE);
        EXPECT_TRUE(_config::_WS_PATH().endsWith('/'));
        _config::_ORIGINAL_SCREEN_WIDTH(800);
        _config::_SOURCEYPE(id::TUTORIAL);
        _config::_COUNTRIES(_config::default_countries());
    }
    application again;
    EXPECT_EQ(_config::_ORIGINAL_SCREEN_WIDTH(), 0);
    EXPECT_EQ(_config::_SOURCEYPE(), id::NONE);
    const auto countries = _config::default_countries();
    ASSERT_EQ(countries.size(), 7);
    EXPECT_EQ(countries.front(), (_country_entry{"US", "USA"}));
    EXPECT_EQ(countries.back(), (_country_entry{"AR", "Argentina"}));
}

}  // namespace
}  // namespace korvel
