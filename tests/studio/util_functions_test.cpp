// Unit texts, picker conversions, timer texts, colours and the form checks.

#include "studio/_util_functions.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_locale.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace korvel {
namespace {

struct unit_case {
    double ms;
    const char16_t* text;
};

TEST(UnitText, OuncesWithFractionGlyphs) {
    application app;
    const unit_case cases[] = {
        {0, u" oz."},          {248, u" oz."},         {250, u"1/16 oz."},     {1000, u"\u00BC oz."},
        {1333, u"\u2153 oz."}, {2666, u"\u2154 oz."},  {3500, u"\u00BE oz."},  {3501, u"1 oz."},
        {4300, u"1 1/16 oz."}, {5000, u"1\u00BC oz."}, {6000, u"1\u00BD oz."}, {8000, u"2 oz."},
        {500, u"\u215B oz."},  {2000, u"\u00BD oz."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(_util_functions::get_unit_text(c.ms, id::LIQUID), QString::fromUtf16(c.text)) << c.ms << " ms";
}

TEST(UnitText, MillilitresSecondsAndCounts) {
    application app;
    _locale::current().measure_unit = id::ML;
    EXPECT_EQ(_util_functions::get_unit_text(6000, id::LIQUID), "44 ml.");
    EXPECT_EQ(_util_functions::get_unit_text(1000, id::LIQUID), "7 ml.");
    EXPECT_EQ(_util_functions::get_unit_text(4000, id::LIQUID), "30 ml.");
    EXPECT_EQ(_util_functions::get_unit_text(2000, id::LIQUID), "15 ml.");
    EXPECT_DOUBLE_EQ(_util_functions::convert_to_unit(4000, id::LIQUID), 29.574);

    EXPECT_EQ(_util_functions::get_unit_text(2500, id::TIME), "2.5 sec.");
    EXPECT_EQ(_util_functions::get_unit_text(2999, id::TIME), "2.9 sec.");
    EXPECT_EQ(_util_functions::get_unit_text(3000, id::TIME), "3 sec.");
    EXPECT_TRUE(_util_functions::get_unit_text(0, id::TIME).isEmpty());
    EXPECT_FALSE(_util_functions::get_unit_text(0, id::TIME).isNull());
    EXPECT_EQ(_util_functions::get_unit_text(2, id::UNIT, id::ICE), "2 scoop.");
    EXPECT_EQ(_util_functions::get_unit_text(3, id::UNIT, "#_LIME"), "3 pc.");
    EXPECT_TRUE(_util_functions::get_unit_text(3, "#_OTHER").isNull());
}

TEST(UnitText, PickerTextsBackToPourTimes) {
    const std::pair<const char*, int> liquid[] = {{"1/16", 250}, {"1/3", 1333}, {"2/3", 2666}, {"3/4", 3000},
                                                  {"1.5", 6000}, {"16", 64000}, {"abc", 0},    {"", 0}};
    for (const auto& [text, ms] : liquid) EXPECT_EQ(_util_functions::convert_to_time(text, id::LIQUID), ms) << text;
    EXPECT_EQ(_util_functions::convert_to_time("2.5", id::TIME), 2500);
    EXPECT_EQ(_util_functions::convert_to_time("2", "#_OTHER"), 0);
    EXPECT_EQ(_util_functions::convert_to_time("1e300", id::LIQUID), 0) << "an amount beyond range is no amount";
}

TEST(TimerText, MinutesAndSecondsWithinTheHour) {
    const std::pair<double, const char*> cases[] = {{0, "00:00"},           {13000, "00:13"}, {62000, "01:02"},
                                                    {3661000, "01:01"},     {-1, "59:59"},    {59999, "00:59"},
                                                    {std::nan(""), "00:00"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(_util_functions::_format_timer(ms), text) << ms;
    for (int s = 0; s < 7200; s += 7)
        EXPECT_EQ(_util_functions::_format_timer(s * 1000.0).right(2).toInt(), s % 60) << s;
}

TEST(Numbers, ShortestRoundTripAndGuardedRounding) {
    EXPECT_EQ(number_text(2.5), "2.5");
    EXPECT_EQ(number_text(3), "3");
    EXPECT_EQ(number_text(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(number_text(2.29), "2.29");
    EXPECT_EQ(number_text(-0.0), "0");
    EXPECT_EQ(round_half_up(2.5), 3);
    EXPECT_EQ(round_half_up(-2.5), -2);
    EXPECT_EQ(round_half_up(std::nan("")), 0);
    EXPECT_EQ(round_half_up(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
}

TEST(Colours, DarkenAndBrighten) {
    EXPECT_EQ(_util_functions::_light_color(0xFFFFFFu, 20, id::DARKEN), 0xCCCCCCu);
    EXPECT_EQ(_util_functions::_light_color(0x00CC66u, 20, id::DARKEN), 0x00A352u);
    EXPECT_EQ(_util_functions::_light_color(0x336699u, 50, id::BRIGHTEN), 0x99B3CCu);
    EXPECT_EQ(_util_functions::_light_color(QString("0xffffff"), 20), 0xCCCCCCu);
    EXPECT_EQ(_util_functions::_light_color(0x808080u, 250, id::DARKEN), 0u) << "the percent is clamped";
    EXPECT_EQ(_util_functions::_light_color(0x808080u, std::nan(""), id::DARKEN), 0x808080u);
    auto c = _util_functions::hexToRgb(0x12AB34);
    EXPECT_EQ(_util_functions::rgbToHex(c.r, c.g, c.b), 0x12AB34u);
}

TEST(Lookup, LastMatchingRecordWins) {
    struct row {
        int _id;
        QString _label;
    };
    const std::vector<row> rows{{3, "first"}, {4, "other"}, {3, "second"}};
    const row* found = _util_functions::_find_in_object_array(3, rows, &row::_id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->_label, "second");
    EXPECT_EQ(_util_functions::_find_in_object_array(9, rows, &row::_id), nullptr);
}

TEST(Geometry, DistanceAndGlobalPosition) {
    application app;
    EXPECT_DOUBLE_EQ(_util_functions::_distance({0, 0}, {3, 4}), 5);
    auto* holder = app.stage().add<node>();
    holder->move_to(100, 50);
    auto* inner = holder->add<node>();
    inner->move_to(10, 20);
    const point p = _util_functions::_localToGlobal(*inner);
    EXPECT_DOUBLE_EQ(p.x, 120);
    EXPECT_DOUBLE_EQ(p.y, 90);
}

TEST(AccountForms, EmailShapeAndPasswordChecks) {
    EXPECT_TRUE(_util_functions::_isValidEmail("ana@bar.com"));
    EXPECT_TRUE(_util_functions::_isValidEmail("mail me at ana.m-x@mail.bar.es today"));
    EXPECT_TRUE(_util_functions::_isValidEmail("ana@bar.museum"));
    EXPECT_FALSE(_util_functions::_isValidEmail("ana@bar"));
    EXPECT_FALSE(_util_functions::_isValidEmail("@bar.com"));
    EXPECT_EQ(_util_functions::_checkPasswords("abc", "xyz"), id::PASSWORD_TOO_SHORT);
    EXPECT_EQ(_util_functions::_checkPasswords("secret", "secret"), id::NONE);
    EXPECT_EQ(_util_functions::_checkPasswords("secret", "secreT"), id::PASSWORD_NO_MATCH);
}

}  // namespace
}  // namespace korvel
