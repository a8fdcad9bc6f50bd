// The drag scroller: the snap of a wheel column and the free throw.

#include "studio/_components/_scrollList/_scroll_action_ui.h"

#include "finger.h"
#include "runtime/display/shape.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(scroller_snap, PicksTheItemByTheColumnsRule) {
    // A wheel column on a screen with sh 1.6: window 320, items 96, fillers 112, ten items.
    const double H = 320, h = 96, C = 1184;
    struct row {
        double y;
        int index, target;
    };
    const row rows[] = {
        {-250, 2, -192},                   // item 3 has passed the middle line, but f is 0.17 here
        {-280, 3, -288}, {-864, 9, -864},  // the last item centred
        {-900, 9, -864},                   // pulled up past the last item
        {40, 0, 0},                        // pulled down past the first
        {0, 0, 0},
    };
    for (const auto& r : rows) {
        const auto s = _scroll_action_ui::snap_for(r.y, H, h, C);
        EXPECT_EQ(s.index, r.index) << r.y;
        EXPECT_EQ(s.target, r.target) << r.y;
    }
    // A one-item column selects its item wherever it is let go.
    for (double y : {-200.0, -40.0, 0.0, 30.0}) EXPECT_EQ(_scroll_action_ui::snap_for(y, H, h, 2 * 112 + h).index, 0);
}

struct scroller : ::testing::Test {
    application app{{.stage_width = 480, .stage_height = 800}};
    testing::finger f{app};

    _scroll_action_ui* column(scroller_specs specs, double content_height) {
        auto* s = app.stage().add<_scroll_action_ui>(specs);
        auto* content = s->add<shape>();
        content->fill(0xFFFFFF);
        content->draw_rect(0, 0, specs._width, content_height);
        return s;
    }
};

TEST_F(scroller, AColumnLetGoSnapsToAnItemAndGlidesThere) {
    auto* s = column(
        {._width = 100, ._height = 320, ._direction = id::V, ._style = id::PICKUP_CENTER, ._item_height = 96}, 1184);
    f.down({50, 160});
    f.drag(0, -250);
    EXPECT_DOUBLE_EQ(s->y(), -250);
    f.up();
    EXPECT_EQ(s->_selected_id(), 2);
    f.wait(1100);
    EXPECT_DOUBLE_EQ(s->y(), -192);
}

TEST_F(scroller, AColumnPulledFarPastItsEndsSnapsToItsEnds) {
    auto* s = column(
        {._width = 100, ._height = 320, ._direction = id::V, ._style = id::PICKUP_CENTER, ._item_height = 96}, 1184);
    f.down({50, 300});
    f.drag(0, -2000);
    f.up();
    EXPECT_EQ(s->_selected_id(), 9);
    f.wait(1100);
    f.down({50, 100});
    f.drag(0, 2500);
    f.up();
    EXPECT_EQ(s->_selected_id(), 0);
    f.wait(1100);
    EXPECT_DOUBLE_EQ(s->y(), 0);
}

TEST_F(scroller, ShortContentFollowsAtHalfRateAndReturnsToTheTopInNoLessThanASecond) {
    auto* s = column({._width = 300, ._height = 400, ._direction = id::V}, 200);
    f.down({100, 100});
    f.drag(0, 80);
    EXPECT_DOUBLE_EQ(s->y(), 40);
    f.up();
    f.wait(800);
    EXPECT_GT(s->y(), 0);
    f.wait(5000);
    EXPECT_DOUBLE_EQ(s->y(), 0);
}

TEST_F(scroller, AFlickGlidesOnAndRestsWithinTheLimits) {
    auto* s = column({._width = 300, ._height = 400, ._direction = id::V}, 3000);
    f.down({100, 350});
    f.drag(0, -120, 2, 40);
    f.up();
    const double released = s->y();
    f.wait(900);
    EXPECT_LT(s->y(), released);
    f.wait(6000);
    EXPECT_LE(s->y(), 0);
    EXPECT_GE(s->y(), -2600);
}

TEST_F(scroller, SwitchedOffItOnlyStopsAGlide) {
    auto* s = column({._width = 300, ._height = 400, ._direction = id::V}, 200);
    f.down({100, 100});
    f.drag(0, 80);
    f.up();
    f.wait(200);
    s->_enabled(false);
    const double stopped_at_press = [&] {
        f.down({100, 100});
        return s->y();
    }();
    f.drag(0, 80);
    f.up();
    f.wait(3000);
    EXPECT_DOUBLE_EQ(s->y(), stopped_at_press);
    EXPECT_GT(s->y(), 0);
}

}  // namespace
}  // namespace korvel
