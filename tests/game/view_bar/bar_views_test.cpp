// The recipient and tool views over the real simulation, played with the
// pointer and the accelerometer.

#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "game/view_bar/bar_view_host.h"
#include "runtime/core/object.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"

namespace korvel::testing {
namespace {

struct BarViews : ::testing::Test {
    bar_view_host bar{id::PRACTICE};

    // An order in slot 2 with a glass of `type`, made the current recipient by taps on its slot.
    void glass_in_slot_2(const QString& type) {
        bar.practice({1});
        bar.advance(1500);
        bar.choose_glass(2, type);
        bar.advance(100);
        for (int i = 0; i < 3 && !(bar.current_recipient() && bar.current_recipient()->slot() == 2); ++i)
            bar.tap(*bar.slots[2]->btn_recipient());
        ASSERT_TRUE(bar.current_recipient() && bar.current_recipient()->slot() == 2);
    }
    _bottle_ui* pick_bottle(const QString& content) {
        bar.pick(bar.ingredient(content));
        bar.advance(200);
        return dynamic_cast<_bottle_ui*>(bar.tool());
    }
    double level(int slot) const {
        auto* vessel = bar.slots[std::size_t(slot)]->mc_glass_recipient();
        return vessel && vessel->mc_liquid_content() ? vessel->mc_liquid_content()->scale_y() : -1;
    }
};

TEST_F(BarViews, HoldingABottleTwoSecondsOverATenOunceGlassShowsAnOunce) {
    glass_in_slot_2(QStringLiteral("#_ROCKS_GLASS"));
    _bottle_ui* bottle = pick_bottle(QStringLiteral("#_VODKA"));
    ASSERT_NE(bottle, nullptr);
    ASSERT_NE(bottle->press_area(), nullptr) << "the bottle's picture never arrived";
    const point before{bottle->x(), bottle->y()};
    bar.press(bar.centre(*bottle->press_area()));
    bar.advance(2000);
    bar.shot(QStringLiteral("pour_bottle"));
    auto* bubble = bar.slots[2]->mc_rotation_pour_display();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->_label_text(), QStringLiteral("1 oz."));
    bar.release({5, 5});
    bar.advance(300);
    EXPECT_EQ(bottle->x(), before.x);
    EXPECT_EQ(bottle->y(), before.y);
    EXPECT_NEAR(level(2), 0.10, 1e-9);

    bar.pick(bar.ingredient(id::ICE));
    bar.advance(1200);
    ASSERT_NE(bar.tool(), nullptr);
    bar.tap(*bar.tool());
    bar.advance(500);
    EXPECT_NEAR(level(2), 0.20, 1e-9);
    bar.advance(1200);
    EXPECT_EQ(bar.slots[2]->mc_rotation_pour_display(), nullptr) << "the bubble closes 1 s after its last label";
}

// The first record of the catalogue that makes a tool of `type`, or a bare record of it.
element_ptr record_of(const _game_elements_catalogue& c, const QString& type) {
    for (const element_list* list : {&c._ingredients._items, &c._tools._tool_belt._items, &c._recipients._items})
        for (const element_ptr& e : *list)
            if (e && e->_type == type) return e;
    return std::make_shared<_game_element>(_game_element{._type = type});
}

// A row of the tool kinds is all the game view needs: every kind's close-up is
// built, and one that the row places stands on the screen once its picture is in.
TEST_F(BarViews, EveryToolKindIsShownByTheGameViewWhereItsRowPlacesIt) {
    glass_in_slot_2(QStringLiteral("#_ROCKS_GLASS"));
    for (const tool_kind& kind : tool_kinds()) {
        SCOPED_TRACE(kind._type.toStdString());
        const element_ptr record = record_of(bar.elements->_game_elements(), kind._type);
        bar.game_view->show_tool_for(record, kind.is_recipient() ? bar.slot(record->_id) : nullptr);
        bar.advance(1500);
        _tool_view* view = bar.tool();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->name(), kind._type);
        if (kind._placement._anchor == tool_anchor::none) continue;
        const rect shown = view->bounds_in(nullptr);
        EXPECT_GT(shown.width, 0) << "its picture is in";
        const point middle{shown.x + shown.width / 2, shown.y + shown.height / 2};
        EXPECT_TRUE(middle.x > 0 && middle.x < bar_view_host::W() && middle.y > 0 && middle.y < bar_view_host::H())
            << "at " << middle.x << "," << middle.y;
    }
}

}  // namespace
}  // namespace korvel::testing
