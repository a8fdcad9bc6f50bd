// The touch list, its default rows and the list wrapper, driven by pointer input.

#include "studio/_components/_scrollList/_scroll_list.h"

#include "finger.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

std::vector<_list_row_data> entries(int n) {
    std::vector<_list_row_data> d;
    for (int i = 0; i < n; ++i) d.push_back({._idx = i, ._label = QStringLiteral("Row %1").arg(i)});
    return d;
}

// A lobby user row: a 50-pixel bar that remembers its entry.
class user_row : public _scroll_list_row {
public:
    explicit user_row(const row_build& b) : data_(b._data) {
        auto* bar = add<shape>();
        bar->fill(0x224466);
        bar->draw_rect(0, 0, 480, 50);
    }
    const _list_row_data& _data() const override { return data_; }

private:
    _list_row_data data_;
};

const row_template user_rows{
    .name = lobby_user_row_name, .make = [](const row_build& b) { return make<user_row>(b); }, .held_near_view = true};

struct list : ::testing::Test {
    application app;
    testing::finger f{app};

    ScrollList* make_list(scroll_list_specs specs) {
        auto* l = app.stage().add<ScrollList>(std::move(specs));
        l->set_y(100);
        return l;
    }
};

TEST_F(list, RowsFollowTheFingerWithinTheirLimitsAndSpringBackFromBeyond) {
    auto* l = make_list({._height = 200, ._data = entries(10), ._catch_action = id::MIXTO});
    node* rows = l->row_holder();
    f.down({200, 250});
    f.drag(0, -200);
    EXPECT_DOUBLE_EQ(rows->y(), -200);
    f.drag(0, -200);  // 100 past the lower limit -300
    EXPECT_DOUBLE_EQ(rows->y(), -350);
    f.wait(100);
    f.up();
    f.wait(1500);
    EXPECT_DOUBLE_EQ(rows->y(), -300);
}

TEST_F(list, AFlickEndsOnAWholePixelInsideTheLimits) {
    auto* l = make_list({._height = 200, ._data = entries(40), ._catch_action = id::MIXTO});
    f.down({200, 280});
    f.drag(0, -137, 3, 17);
    f.up();
    f.wait(1500);
    const double y = l->row_holder()->y();
    EXPECT_EQ(y, std::trunc(y));
    EXPECT_LT(y, -137);
    EXPECT_GE(y, -(40 * 50 - 200));
}

TEST_F(list, AnEmptyListIsTheDimPanelAloneAndCanBePulled) {
    auto* l = make_list({._height = 200, ._catch_action = id::MIXTO});
    EXPECT_EQ(l->_items_count(), 0);
    f.down({200, 200});
    f.drag(0, 60);
    EXPECT_DOUBLE_EQ(l->row_holder()->y(), 30);
    f.up();
    f.wait(1200);
    EXPECT_DOUBLE_EQ(l->row_holder()->y(), 0);
}

TEST_F(list, DisablingMidDragLeavesTheRowsWhereTheyAre) {
    auto* l = make_list({._height = 200, ._data = entries(10), ._catch_action = id::MIXTO});
    f.down({200, 150});
    f.drag(0, 80);
    const double held = l->row_holder()->y();
    l->_enabled(false);
    f.drag(0, 80);
    f.up();
    f.wait(1500);
    EXPECT_DOUBLE_EQ(l->row_holder()->y(), held);
}

TEST_F(list, OfTwoThousandRowsOnlyThoseInViewArePainted) {
    auto* l = make_list({._height = 400, ._data = entries(2000), ._catch_action = id::MIXTO});
    const auto shown = [&] {
        int n = 0;
        for (node* r : l->item_list()) n += r->visible();
        return n;
    };
    EXPECT_LE(shown(), 9);
    reset_paint_counters();
    render_stage(app.stage(), 480, 800);
    EXPECT_LE(paint_counters_now().subtree_renders, 10);

    f.down({200, 300});
    f.drag(0, -1000, 20, 16);
    EXPECT_LE(shown(), 10);
    const auto [first, last] = l->shown_rows();
    EXPECT_EQ(first, 20);
    EXPECT_LE(last - first, 10);
    EXPECT_TRUE(l->item_list()[std::size_t(first)]->visible());
    EXPECT_FALSE(l->item_list()[0]->visible());
    f.up();
}

TEST(list_row, ClicksHalfASecondAfterAStillPressUnlessTheListMovedTenPixels) {
    struct row {
        double travel;
        bool clicks;
    };
    for (const row r : {row{0, true}, row{9, true}, row{30, false}}) {
        application fresh;
        testing::finger g{fresh};
        auto* l = fresh.stage().add<ScrollList>(
            scroll_list_specs{._height = 200, ._data = entries(10), ._catch_action = id::MIXTO});
        int clicks = 0;
        int idx = -1;
        object counter;
        l->on(ON_LIST_ITEM_CLICK, &counter, [&](const list_item_click& got) {
            ++clicks;
            idx = got._item->_idx();
        });
        g.down({100, 75});  // row 1
        g.drag(0, -r.travel, 5, 16);
        g.wait(300);
        EXPECT_EQ(clicks, 0);
        g.wait(200);  // the finger is still down
        EXPECT_EQ(clicks, r.clicks ? 1 : 0) << r.travel;
        if (r.clicks) {
            EXPECT_EQ(idx, 1);
        }
        g.up();
        g.wait(1000);
        EXPECT_EQ(clicks, r.clicks ? 1 : 0);
    }
}

TEST(list_row, TheRowScalesByTheSmallerFactor) {
    application app({.stage_width = 960, .stage_height = 1600});
    auto* row = app.stage().add<ScrollListItem>(list_item_specs{._label = QStringLiteral("Mexico"), ._width = 420});
    auto* bg = row->child_named(QStringLiteral("_bg"));
    auto* label = row->child_named(QStringLiteral("_label"));
    EXPECT_DOUBLE_EQ(bg->width(), 840);
    EXPECT_DOUBLE_EQ(bg->height(), 100);
    EXPECT_DOUBLE_EQ(label->x(), 33);
}

TEST(list_row, TheLabelIsCleanedAsEveryFirstTextIs) {
    application app({.stage_width = 480, .stage_height = 800});
    const auto shown = [&app](const char* label) {
        auto* row = app.stage().add<ScrollListItem>(list_item_specs{._label = QString::fromUtf8(label)});
        return static_cast<text_field*>(row->child_named(QStringLiteral("_label")))->text();
    };
    EXPECT_EQ(shown("Cura&ccedil;ao <b>NW</b>"), QString::fromUtf8("Curaçao NW"));
    EXPECT_EQ(shown("Trinidad & Tobago; Aruba"), QStringLiteral("Trinidad & Tobago; Aruba"));
}

TEST_F(list, LobbyRowsAreAddedOnTopAndFoundAndRemovedByTheLowerOfTwoNames) {
    auto data = entries(3);
    data[0]._label = QStringLiteral("ana");
    data[2]._label = QStringLiteral("ana");
    auto* l = make_list({._height = 300, ._data = data, ._item_template = user_rows, ._catch_action = id::MIXTO});
    auto found = l->find_item(QStringLiteral("ana"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->_idx, 2);
    EXPECT_FALSE(l->find_item(QStringLiteral("nobody")));

    l->add_item_to_list({._label = QStringLiteral("zoe")}, 0);
    EXPECT_EQ(l->_items_count(), 4);
    EXPECT_EQ(l->find_item(QStringLiteral("zoe"))->_idx, 0);
    f.wait(20);  // the rows are placed on the next frame
    EXPECT_DOUBLE_EQ(l->row_at(1)->y(), 50);
    l->remove_item_from_list(QStringLiteral("ana"));
    EXPECT_EQ(l->_items_count(), 3);
    EXPECT_EQ(l->find_item(QStringLiteral("ana"))->_idx, 1);
    l->remove_item_from_list(QStringLiteral("nobody"));
    EXPECT_EQ(l->_items_count(), 3);
}

TEST_F(list, OnlyLobbyListsTakeNewRows) {
    auto* l = make_list({._height = 300, ._data = entries(3)});
    l->add_item_to_list({._label = QStringLiteral("zoe")}, 0);
    EXPECT_EQ(l->_items_count(), 3);
    EXPECT_FALSE(l->find_item(QStringLiteral("Row 1")));
}

TEST(list_wrapper, KnowsNothingUntilOnTheStageThenTheConvertedHeight) {
    application app({.stage_width = 960, .stage_height = 1600});
    auto wrapper = make<_scroll_list>(scroll_list_specs{._height = 550, ._data = entries(3)});
    EXPECT_EQ(wrapper->_height(), 0);
    EXPECT_EQ(wrapper->_items_count(), 0);
    EXPECT_FALSE(wrapper->_enabled());
    EXPECT_FALSE(wrapper->find_item(QStringLiteral("Row 0")));
    auto* w = static_cast<_scroll_list*>(app.stage().add_child(std::move(wrapper)));
    EXPECT_EQ(w->_height(), 1100);
    EXPECT_EQ(w->_items_count(), 3);
    EXPECT_TRUE(w->_enabled());
}

}  // namespace
}  // namespace korvel
