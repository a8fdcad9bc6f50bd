// Drink colours: the palette by name and the hand-drawn, one-way mixing table.

#include "_module_general/_ui_componets/_mix_colors.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using mc = _mix_colors;

// The lookup is exact and sensitive to case: "#_green" is not "#_GREEN" and falls back to the
// clear colour 0xE7FBFF. An unknown name is therefore no error, it just does not tint the drink.
TEST(MixColors, NamesGiveTheirPaletteColourAndAnythingElseIsClear) {
    const std::pair<const char*, mc::colour> cases[] = {
        {"#_GREEN", 0x00CA13}, {"#_DARK_GREEN", 0x245000},  {"#_PINK", 0xFF99CC},    {"#_YELLOW", 0xFFF662},
        {"#_BORDO", 0x802456}, {"#_LIGHT_BROWN", 0xE9D9A7}, {"#_NOAPPLY", 0xE7FBFF}, {"", 0xE7FBFF},
        {"#_green", 0xE7FBFF}, {"#_NONE", 0xE7FBFF},
    };
    for (const auto& [name, rgb] : cases) EXPECT_EQ(mc::get_hex_color(name), rgb) << name;
}

// This rule comes before any averaging and also holds for colours outside the palette. Averaging
// clear with 0x123456 would give a red channel of 0x7C instead of 0x12, so a drink that starts
// with a clear spirit would look washed out.
TEST(MixColors, ClearFirstGivesTheSecondWhateverItIs) {
    for (mc::colour x : {mc::_NONE, mc::_RED, mc::_PINK, mc::colour(0x295FFE), mc::colour(0), mc::colour(0x123456)})
        EXPECT_EQ(mc::mixing_colors(mc::_NONE, x), x);
}

// Clear is not neutral on both sides. Pink followed by clear turns into the palette's red, and
// dark green into its green, while the nine colours in the loop stay as they are.
TEST(MixColors, ClearSecondKeepsTheColourExceptPinkAndDarkGreen) {
    for (mc::colour c : {mc::_WHITE, mc::_BLUE, mc::_BORDO, mc::_BROWN, mc::_GREEN, mc::_LIGHT_BROWN, mc::_ORANGE,
                         mc::_RED, mc::_YELLOW})
        EXPECT_EQ(mc::mixing_colors(c, mc::_NONE), c) << std::hex << c;
    EXPECT_EQ(mc::mixing_colors(mc::_PINK, mc::_NONE), 0xFF2C2Cu);
    EXPECT_EQ(mc::mixing_colors(mc::_DARK_GREEN, mc::_NONE), 0x00CA13u);
}

// The result depends on which colour came first: white then pink gives 0xFFCCCC, pink then white
// 0xFFA5A5. Callers must keep the order of pouring, and one direction must not be filled in from
// the other. Some pairs do agree both ways, such as brown and light brown.
TEST(MixColors, TheTableIsOneWay) {
    struct pair_case {
        mc::colour first, second, result;
    };
    const pair_case cases[] = {
        {mc::_WHITE, mc::_PINK, 0xFFCCCC},         {mc::_PINK, mc::_WHITE, 0xFFA5A5},
        {mc::_GREEN, mc::_DARK_GREEN, 0x00CA13},   {mc::_DARK_GREEN, mc::_GREEN, 0x245000},
        {mc::_DARK_GREEN, mc::_ORANGE, 0x433B02},  {mc::_ORANGE, mc::_DARK_GREEN, 0x809300},
        {mc::_LIGHT_BROWN, mc::_ORANGE, 0xD3AF82}, {mc::_ORANGE, mc::_LIGHT_BROWN, 0x433B02},
        {mc::_BROWN, mc::_LIGHT_BROWN, 0x93A582},  {mc::_LIGHT_BROWN, mc::_BROWN, 0x93A582},
        {mc::_LIGHT_BROWN, mc::_GREEN, 0x93A582},  {mc::_GREEN, mc::_YELLOW, 0x80C000},
        {mc::_BLUE, mc::_RED, mc::_BORDO},         {mc::_BORDO, mc::_WHITE, 0xF1A5A5},
        {mc::_WHITE, mc::_BLUE, 0x295FFE},         {mc::_RED, mc::_WHITE, 0xFFA5A5},
        {mc::_PINK, mc::_PINK, mc::_PINK},         {mc::_YELLOW, mc::_YELLOW, mc::_YELLOW},
        {mc::_BLUE, mc::_YELLOW, 0x3C5420},        {mc::_RED, mc::_DARK_GREEN, 0x542A01},
        {mc::_PINK, mc::_DARK_GREEN, 0x804000},    {mc::_BROWN, mc::_ORANGE, 0xA75E05},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mc::mixing_colors(c.first, c.second), c.result) << std::hex << c.first << " then " << c.second;
}

// Worked for yellow 0xFFF662 and green 0x00CA13: (255 + 0) / 2 = 127 or 7F, (246 + 202) / 2 = 224
// or E0, (98 + 19) / 2 = 58 or 3A. Halves are dropped.
TEST(MixColors, PairsOutsideTheTableAverageEachChannelRoundingDown) {
    // Yellow then green is the one palette pair without an entry.
    EXPECT_EQ(mc::mixing_colors(mc::_YELLOW, mc::_GREEN), 0x7FE03Au);
    // A colour outside the palette, on either side.
    EXPECT_EQ(mc::mixing_colors(0x295FFE, mc::_RED), 0x944595u);
    // Unlike the table, the average is the same in both directions. 0x295FFE is what white then
    // blue gives, so a third ingredient can meet a colour that has no entry.
    EXPECT_EQ(mc::mixing_colors(mc::_RED, 0x295FFE), 0x944595u);
    // With both arguments left out the result is 0, black, and not the clear colour.
    EXPECT_EQ(mc::mixing_colors(), 0u);
    // White, blue, red folded left to right: the table once, then the average.
    EXPECT_EQ(mc::mixing_colors(mc::mixing_colors(mc::_WHITE, mc::_BLUE), mc::_RED), 0x944595u);
}

}  // namespace
}  // namespace korvel
