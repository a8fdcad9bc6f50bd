// The rectangle and the disc: converted sizes and corners, fills, and the
// caller's corner list left as given.

#include "studio/_components/_rectangle.h"

#include "runtime/display/snapshot.h"
#include "widget_fixture.h"

namespace korvel {
namespace {

struct shapes : widget_fixture {
    void SetUp() override { screen(720, 1280); }  // sw 1.5, sh 1.6
};

TEST_F(shapes, ARectangleTakesTheConvertedSizeAndCorners) {
    struct row {
        _responsive_specs responsive;
        double w, h, top_radius;
    };
    const row rows[] = {
        {{}, 150, 80, 32},
        {{._proportional = true}, 150, 75, 30},
        {{._enabled = false}, 100, 50, 20},
        {{._ignore_orientation = true}, 150, 80, 32},  // rectangles never take the orientation-free factors
    };
    for (const auto& r : rows) {
        auto* rect =
            put<_rectangle>(rectangle_specs{._width = 100, ._height = 50, ._radius = {20, 20, 0, 0}}, r.responsive);
        EXPECT_EQ(rect->width(), r.w);
        EXPECT_EQ(rect->height(), r.h);
        EXPECT_EQ(rect->specs()._radius, (std::vector<double>{r.top_radius, r.top_radius, 0, 0}));
        rect->destroy();
    }
}

TEST_F(shapes, NothingIsDrawnBeforeTheStageNorForAnUnknownType) {
    auto waiting = make<_rectangle>(rectangle_specs{._width = 100, ._height = 50});
    EXPECT_EQ(waiting->width(), 0);
    auto* odd = put<_rectangle>(rectangle_specs{._type = QStringLiteral("#_DOTTED")});
    EXPECT_EQ(odd->width(), 0);
    EXPECT_EQ(odd->height(), 0);
}

TEST_F(shapes, AGradientRunsFromTheTopToTheBottomRow) {
    auto* rect = put<_rectangle>(rectangle_specs{
        ._width = 100, ._height = 50, ._start_color = 0x666666, ._end_color = 0x333333, ._type = id::GRADIENT});
    const bitmap shot = draw_to_bitmap(*rect);
    EXPECT_EQ(shot.pixel(75, 0) & 0xFFFFFF, 0x666666u);
    EXPECT_EQ(shot.pixel(75, shot.height() - 1) & 0xFFFFFF, 0x333333u);
}

TEST_F(shapes, AHairlineShowsOnlyWithItsAlpha) {
    auto* plain = put<_rectangle>(rectangle_specs{._width = 100, ._height = 50, ._start_color = 0xFFFFFF});
    auto* lined = put<_rectangle>(rectangle_specs{
        ._width = 100, ._height = 50, ._line_color = 0xFF0000, ._line_alpha = 1, ._start_color = 0xFFFFFF});
    EXPECT_EQ(draw_to_bitmap(*plain).pixel(75, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(draw_to_bitmap(*lined).pixel(75, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(shapes, ADiscStartsAtTheOriginAndDarkensBelowItsCentre) {
    auto* disc = put<_circle>(circle_specs{._radio = 50, ._line_alpha = 0});
    EXPECT_EQ(disc->width(), 150);
    EXPECT_EQ(disc->height(), 150);
    const bitmap shot = draw_to_bitmap(*disc);
    EXPECT_EQ(shot.pixel(75, 30) & 0xFFFFFF, 0xFFFFFFu) << "the upper half keeps the start colour";
    const auto grey = [&](int y) { return int(shot.pixel(75, y) & 0xFF); };
    EXPECT_LT(grey(140), grey(100));
    EXPECT_GT(grey(140), 0) << "black only 80 px below the centre";
}

}  // namespace
}  // namespace korvel
