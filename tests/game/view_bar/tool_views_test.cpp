// Each current-tool view in use over the real simulation, by pointer input
// and the accelerometer on the application's clock.

#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_accessory_ui.h"
#include "game/view_bar/bar_view_host.h"
#include "runtime/audio/sound_manager.h"
#include "runtime/device/gestures.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_language.h"

namespace korvel::testing {
namespace {

// These tests pick a tool in a bar view, act on it with the pointer or by moving the device, and
// check what the view shows, plays and reports. The work goes through one bar_view_host: pick puts
// a tool in the hand, press, move and release stand for the finger, hold and upright for the
// device, and advance runs the clock that the animations and delayed effects depend on. Results
// are read from the command list, the sound manager, the views and the recipients in the slots.
// The command list grows through a test, so it is cleared, or its earlier entries are skipped,
// before a new step is compared. The tests of the close-up's buttons and of the regular blender
// build a host of their own for each case instead of using the fixture.
struct ToolViews : ::testing::Test {
    bar_view_host bar{id::PRACTICE};

    sound_manager& sounds() { return *bar.app->platform().sound; }
    bool sounding(const QString& id) { return sounds().is_playing(id); }
    // Gives the liquid's vertical scale in a slot's vessel, or -1 when there is no vessel or no
    // liquid, so a check such as "greater than 0" also fails when nothing has been poured.
    double level(int slot) const {
        auto* vessel = bar.slots[std::size_t(slot)]->mc_glass_recipient();
        return vessel && vessel->mc_liquid_content() ? vessel->mc_liquid_content()->scale_y() : -1;
    }
    // The default wait of 1200 ms outlasts the slide-in of the tools. Tests that want to catch a
    // tool still moving pass a shorter one. The result can be null when the tool in the hand is of
    // another type, so callers assert it before use.
    template <class T>
    T* pick_tool(const element_ptr& e, double wait = 1200) {
        bar.pick(e);
        bar.advance(wait);
        return bar.tool_as<T>();
    }
};

TEST_F(ToolViews, TheSodaGunPoursWhileAButtonIsHeldWhereverTheFingerLifts) {
    bar.glass_in_slot(2, QStringLiteral("#_HIGHBALL"));
    auto* gun = pick_tool<_soda_gun_ui>(bar.belt(bar::SODA_GUN));
    ASSERT_NE(gun, nullptr);
    clip* coke = gun->_get_button_id_by_content(bar::COKE);
    ASSERT_NE(coke, nullptr);
    EXPECT_EQ(gun->_get_button_id_by_content(QStringLiteral("#_VODKA")), gun->gun()->_btn(0));

    bar.commands.clear();
    // The release lands on the cola button itself, so its position cannot be what makes it
    // ignored: the gun has to know that no press came before it.
    bar.release(bar.centre(*coke));
    bar.advance(50);
    EXPECT_TRUE(bar.commands.isEmpty()) << "a release without a press does nothing";

    bar.press(*coke);
    EXPECT_TRUE(sounding(id::FX_POUR_SODA_GUN));
    bar.advance(1500);
    EXPECT_GT(level(2), 0.05);
    bar.shot(QStringLiteral("soda_gun"));
    // The finger lifts over button 4, not over the button it pressed. The pour must still end, and
    // button 4 must not start one of its own. The turn_off command carries no content, hence
    // nothing after its colon.
    bar.release(bar.centre(*gun->gun()->_btn(4)));
    bar.advance(50);
    EXPECT_EQ(bar.commands, (QStringList{"turn_on:#_COKE", "turn_off:"}));
    EXPECT_FALSE(sounding(id::FX_POUR_SODA_GUN));
    // The level is kept and read again 800 ms later. The comparison is exact because not even a
    // last drop may be added once the button is let go.
    const double poured = level(2);
    bar.advance(800);
    EXPECT_EQ(level(2), poured) << "the pour stopped with the release";

    bar.press(*gun->gun()->_btn(2));
    bar.advance(300);
    bar.release({5, 5});
    bar.advance(50);
    // The list still holds the two cola commands from above, so mid(2) skips them and leaves the
    // soda water pair.
    EXPECT_EQ(bar.commands.mid(2), (QStringList{"turn_on:#_SODA_WATER", "turn_off:"})) << "lifted off the gun";
}

TEST_F(ToolViews, TheIceScoopShowsIceAfterASecondScoopsOnAPressAndRefillsTwoSecondsLater) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    // The wait is split in two here, unlike in pick_tool, to look on both sides of the one-second
    // mark: at 500 ms the scoop is empty, at 1200 ms it holds ice.
    bar.pick(bar.ingredient(id::ICE));
    bar.advance(500);
    auto* scoop = bar.tool_as<_ice_scoope_ui>();
    ASSERT_NE(scoop, nullptr);
    EXPECT_EQ(scoop->ice(), nullptr) << "no ice before 1 s";
    bar.advance(700);
    ASSERT_NE(scoop->ice(), nullptr);
    // The handle turns false once its node is destroyed, which lets the test ask about the ice
    // later without touching a dead pointer.
    handle<node> first = scoop->ice();

    bar.commands.clear();
    bar.press(*scoop);
    bar.advance(50);
    bar.release({5, 5});
    bar.advance(50);
    EXPECT_EQ(bar.commands, QStringList{"turn_on_scoop_ice:#_ICE"}) << "a release elsewhere raises nothing";
    bar.shot(QStringLiteral("ice_scoop"));
    // With the two 50 ms steps before it, this makes 1200 ms since the press: long enough for the
    // ice to land in the glass, too short for the scoop to be filled again.
    bar.advance(1100);
    EXPECT_FALSE(first) << "the scooped ice flew off and went";
    ASSERT_NE(bar.slots[2]->mc_glass_recipient(), nullptr);
    EXPECT_EQ(bar.slots[2]->mc_glass_recipient()->mc_solids()->child_count(), 1) << "the ice is in the glass";
    EXPECT_EQ(scoop->ice(), nullptr);
    // Now 2200 ms have passed since the press, which is beyond the two seconds the refill takes.
    bar.advance(1000);
    ASSERT_NE(scoop->ice(), nullptr) << "new ice two seconds after the scoop";
    // A tap presses and releases in the same place. Here the release is over the scoop, so it does
    // raise turn_off_scoop_ice, in contrast to the release at the screen's corner above.
    bar.tap(*scoop);
    EXPECT_EQ(bar.commands.last(), QStringLiteral("turn_off_scoop_ice:")) << "released over the scoop";

    // Put away within its first second, a scoop shows no ice and makes no sound.
    bar.pick(bar.ingredient(id::ICE));
    // At 300 ms the scoop is replaced by the spoon. The following 1500 ms run past the moment its
    // ice was due, so a delayed call that outlived the view would be heard as the scoop's sound.
    bar.advance(300);
    bar.pick(bar.belt(bar::SPOON));
    bar.advance(1500);
    EXPECT_FALSE(sounding(id::FX_SCOOP));
    EXPECT_NE(bar.tool_as<_spoon_ui>(), nullptr);
}

TEST_F(ToolViews, TheLemonPressPlaysWhileAPinchSqueezesAndStopsASecondAfter) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    // 1100 ms is enough for the press to finish sliding in, so its y can be compared with exactly
    // 0.
    auto* press = pick_tool<_squeeze_ui>(bar.ingredient(QStringLiteral("#_LIME_SQUEEZE")), 1100);
    ASSERT_NE(press, nullptr);
    ASSERT_NE(press->lemon(), nullptr);
    EXPECT_EQ(press->lemon()->y(), 0) << "slid in";
    EXPECT_EQ(press->lemon()->current_label(), QStringLiteral("_off"));
    auto& g = *bar.app->platform().touch_gestures;
    // Two zoom reports with values below 1 make up the pinch. The label is read one 16 ms step
    // later, when the lemon has to be playing its "_on" part.
    g.zoom(0.98, 0.96);
    g.zoom(0.9, 0.9);
    bar.advance(16);
    EXPECT_EQ(press->lemon()->current_label(), QStringLiteral("_on"));
    EXPECT_TRUE(press->lemon()->playing());
    bar.shot(QStringLiteral("squeeze"));
    // No further zoom is sent, so the squeeze must end by itself. The 2500 ms is an upper limit
    // for reaching that state, not the expected delay.
    ASSERT_TRUE(bar.advance_until(bar::STOP_SQUEEZE, 2500));
    EXPECT_EQ(press->lemon()->current_label(), QStringLiteral("_off"));
    EXPECT_FALSE(press->lemon()->playing());
}

TEST_F(ToolViews, TheMuddlerAndTheSpoonMoveWhileTheDeviceMovesAndComeBackToRest) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    // 300 ms is short on purpose: the muddler must still be above its resting place, where y is 0,
    // when it is looked at.
    auto* muddler = pick_tool<_muddler_ui>(bar.belt(bar::MUDDLER), 300);
    ASSERT_NE(muddler, nullptr);
    const double sliding = muddler->holder()->y();
    EXPECT_LT(sliding, 0) << "still sliding in from above";
    bar.hold(1.5);
    ASSERT_TRUE(bar.advance_until(bar::MUDDLING, 1500));
    // The starting height is read after muddling has begun, because the pounding is measured from
    // wherever the holder was at that moment and not from 0.
    const double from = muddler->holder()->y();
    double lowest = from;
    // Forty steps of 16 ms sample 640 ms of movement. y grows downwards, so the smallest value is
    // the highest point reached. A sample can miss the exact turning point, hence the tolerance of
    // 6 in the check that follows.
    for (int i = 0; i < 40; ++i) {
        bar.advance(16);
        lowest = std::min(lowest, muddler->holder()->y());
    }
    EXPECT_NEAR(lowest, from - 50, 6) << "it pounds between where it was and 50 above";
    bar.shot(QStringLiteral("muddler"));
    bar.upright();
    ASSERT_TRUE(bar.advance_until(bar::STOP_MUDDLING, 2500));
    // Leaving the muddling state starts the way back. The holder needs this extra time to arrive,
    // after which y must be exactly 0.
    bar.advance(1100);
    EXPECT_EQ(muddler->holder()->y(), 0);

    auto* spoon = pick_tool<_spoon_ui>(bar.belt(bar::SPOON));
    ASSERT_NE(spoon, nullptr);
    bar.hold(1.5);
    ASSERT_TRUE(bar.advance_until(bar::STIRRING, 1500));
    EXPECT_TRUE(sounding(id::FX_STIR));
    // Both extremes start at 0, the upright angle, and widen with the samples. The swing has to
    // reach about 5 degrees to either side, so a spoon that leaned one way would fail one of the
    // two checks.
    double low = 0, high = 0;
    for (int i = 0; i < 40; ++i) {
        bar.advance(16);
        low = std::min(low, spoon->holder()->rotation());
        high = std::max(high, spoon->holder()->rotation());
    }
    EXPECT_NEAR(low, -5, 0.5);
    EXPECT_NEAR(high, 5, 0.5);
    bar.shot(QStringLiteral("spoon"));
    bar.upright();
    ASSERT_TRUE(bar.advance_until(bar::STOP_STIRRING, 2500));
    EXPECT_FALSE(sounding(id::FX_STIR));
    bar.advance(1100);
    EXPECT_EQ(spoon->holder()->rotation(), 0);
}

// The mixing glass with the shaker tin dropped on it from the tool belt.
struct ShakerTin : ToolViews {
    _item_recipient_ui* close_up() { return bar.tool_as<_item_recipient_ui>(); }
    // The slot's button serves as the drop target, since its centre is a point that belongs to the
    // slot whether or not a vessel stands there.
    node* slot_centre_target(int id) { return bar.slots[std::size_t(id)]->btn_recipient(); }

    // Carries an accessory from the belt to a slot. No press is sent, because pick leaves the
    // finger down and the drag is already under way; move and release complete it. The last 600 ms
    // let the dropped accessory settle. A failed ASSERT leaves this helper but not the test that
    // called it, so the caller goes on to its own checks.
    void put_on(const QString& accessory, int slot_id) {
        bar.pick(bar.belt(accessory));
        bar.advance(100);
        auto* drag = bar.tool_as<_drag_ui>();
        ASSERT_NE(drag, nullptr);
        ASSERT_NE(drag->dragger(), nullptr);
        EXPECT_TRUE(drag->dragging()) << "picked with the finger still down";
        const point target = bar.centre(*slot_centre_target(slot_id));
        bar.move(target);
        bar.advance(16);
        const rect disc = drag->dragger()->bounds_in(nullptr);
        // Vertically the disc must sit exactly at the pointer. Horizontally it is checked against
        // the screen's edges instead, with one unit to spare on either side, as it has to stay
        // whole there.
        EXPECT_NEAR(bar.centre(*drag->dragger()).y, target.y, 1e-6) << "the disc follows the pointer";
        EXPECT_TRUE(disc.x >= -1 && disc.right() <= bar.W() + 1) << "and stays whole on the screen";
        // mid(2) cuts the first two characters, so an id written like "#_GIN" would give the
        // picture name "drag_gin".
        bar.shot(QStringLiteral("drag_") + accessory.mid(2).toLower());
        bar.release(target);
        bar.advance(600);
    }

    // Where the tin's bottom should rest: `shaker_pos` of the vessel's height above the vessel's bottom.
    static double tin_bottom_gap(_item_recipient_ui& v) {
        // The tin and the vessel must both be present, as neither pointer is checked here. Callers
        // assert the accessory first.
        _accessory_ui* tin = v.accessory(bar::SHAKER_TIN);
        const rect vessel = v.mc_glass_recipient()->bounds_in(nullptr);
        const rect t = tin->bounds_in(nullptr);
        // Both bounds are in global coordinates and y grows downwards. With a vessel 200 high
        // whose bottom is at 400 and a tin whose bottom is at 268, the result is 132 / 200 = 0.66.
        // Being a share of the height, it can be compared between the large close-up and a small
        // slot.
        return (vessel.bottom() - t.bottom()) / vessel.height;
    }
};

TEST_F(ShakerTin, DroppedOnTheMixingGlassItSitsOnItShakesAndDraggedOffItLetsThePourBegin) {
    bar.make_current(0);
    bar.pick(bar.ingredient(QStringLiteral("#_VODKA")));
    // The pour is driven by calling the tool's action directly, as the bottle is not what is
    // tested here. Slot 0 was made current first so that the vodka goes into the mixing glass.
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_on{QStringLiteral("#_VODKA")});
    bar.advance(1000);
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_off{});
    bar.commands.clear();
    put_on(bar::SHAKER_TIN, 0);
    // The number after the colon is the slot the accessory was dropped on.
    EXPECT_EQ(bar.commands, QStringList{"release_drag:0"});
    _item_recipient_ui* glass = close_up();
    ASSERT_NE(glass, nullptr);
    ASSERT_NE(glass->accessory(bar::SHAKER_TIN), nullptr);
    EXPECT_TRUE(glass->accessory(bar::SHAKER_TIN)->visible()) << "dropped in";
    EXPECT_NEAR(tin_bottom_gap(*glass), 0.66, 0.02) << "the tin rests 66 % up the glass";
    EXPECT_EQ(bar.slots[0]->accessory(bar::SHAKER_TIN)->visible(), true) << "shown on the slot at once";

    // A rebuilt close-up (the mixing glass picked again) puts the tin on the glass by rest places.
    bar.pick(bar.belt(bar::SPOON));
    // Picking the spoon takes the close-up out of the hand, so the one shown next is a new view.
    // The earlier pointer must not be used after this, which is why glass is fetched again below.
    bar.advance(200);
    bar.show_close_up(0);
    glass = close_up();
    ASSERT_NE(glass, nullptr);
    bar.advance(600);
    EXPECT_NEAR(tin_bottom_gap(*glass), 0.66, 0.02);
    const double rest_y = glass->accessory(bar::SHAKER_TIN)->y();
    EXPECT_NEAR(rest_y, 0, 0.5) << "the tin is the top-most child, on the resting line";

    bar.commands.clear();
    // With the tin on, a press on the glass must not reach the pour. The release follows so that
    // no press is left open when the shaking begins.
    bar.press(*glass->mc_glass_recipient());
    bar.release({5, 5});
    EXPECT_TRUE(bar.commands.isEmpty()) << "no pour with the tin on";

    bar.hold(2.0);
    ASSERT_TRUE(bar.advance_until(bar::SHAKING, 1500));
    EXPECT_TRUE(sounding(id::FX_SHAKER));
    // Starts at the resting height and keeps the smallest y, so it ends at the highest point of
    // the shake. Ten steps of 16 ms cover 160 ms, enough to come within 2 units of the full 20.
    double top = rest_y;
    for (int i = 0; i < 10; ++i) {
        bar.advance(16);
        top = std::min(top, glass->accessory(bar::SHAKER_TIN)->y());
    }
    EXPECT_NEAR(top, rest_y - 20, 2);
    bar.shot(QStringLiteral("shaking"));
    bar.upright();
    ASSERT_TRUE(bar.advance_until(bar::STOP_SHAKING, 2500));
    EXPECT_FALSE(sounding(id::FX_SHAKER));
    // No time is added after the stop, so the tin has to be back on its line as soon as the state
    // changes, not after a return animation.
    EXPECT_EQ(glass->accessory(bar::SHAKER_TIN)->y(), rest_y);

    // Dragged 99 units off it snaps back; past 100 the tin comes off.
    _accessory_ui* tin = glass->accessory(bar::SHAKER_TIN);
    // The grip is the middle of the icon's bottom edge, worked out in the tin's own coordinates
    // and turned into a screen position for the pointer.
    const point grip = tin->local_to_global({tin->icon()->width() / 2, tin->icon()->height()});
    // Forty units are well inside the limit and the 200 further down well beyond it. The same grip
    // serves for both drags because the snap-back returns the icon to 0, 0.
    bar.drag(grip, {grip.x, grip.y - 40});
    EXPECT_EQ(tin->icon()->x(), 0);
    EXPECT_EQ(tin->icon()->y(), 0);
    ASSERT_NE(glass->accessory(bar::SHAKER_TIN), nullptr);
    bar.drag(grip, {grip.x, grip.y - 200});
    bar.advance(100);
    // The slot's record loses the tin first; the close-up follows when it is redrawn from it. Both
    // are checked, since a view that just hid its tin would leave the record wrong.
    EXPECT_FALSE(bar.slot(0)->accesories().contains(bar::SHAKER_TIN));
    EXPECT_EQ(glass->accessory(bar::SHAKER_TIN), nullptr) << "gone with the redraw";

    bar.commands.clear();
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    bar.pick(bar.belt(bar::SPOON));
    bar.advance(100);
    bar.tap_slot_until_current(0);
    bar.show_close_up(0);
    glass = close_up();
    ASSERT_NE(glass, nullptr);
    bar.tap_slot_until_current(2);
    // This compares the pointers, not the kind of view: the very same close-up must stay in the
    // hand while another slot becomes current, because slot 2 is now the target of the pour and
    // slot 0 its source.
    ASSERT_EQ(close_up(), glass) << "choosing the glass to pour into keeps the mixing glass in the hand";
    bar.press(*glass->mc_glass_recipient());
    bar.advance(1000);
    bar.release({5, 5});
    bar.advance(50);
    EXPECT_EQ(bar.commands, (QStringList{"pour_by_click_on:", "pour_by_click_off:"}));
    EXPECT_GT(level(2), 0) << "poured into the glass";
}

TEST_F(ShakerTin, OnAGlassSlotItSitsOnTheGlassWhetherTheSlotIsCurrentOrNot) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    put_on(bar::SHAKER_TIN, 2);
    ASSERT_TRUE(bar.slot(2)->accesories().contains(bar::SHAKER_TIN)) << "a glass takes the tin";
    _item_recipient_ui& slot = *bar.slots[2];
    ASSERT_NE(slot.accessory(bar::SHAKER_TIN), nullptr);
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current ? "current" : "not current");
        // The slot's state is set directly, which gives both appearances without changing which
        // slot the bar holds as current. The 600 ms let the tin reach its place before it is
        // measured.
        slot._activate(current);
        bar.advance(600);
        EXPECT_NEAR(tin_bottom_gap(slot), 0.60, 0.05) << "60 % up the rocks glass, to a pixel or two of the small slot";
        const rect glass = slot.mc_glass_recipient()->bounds_in(nullptr),
                   tin = slot.accessory(bar::SHAKER_TIN)->bounds_in(nullptr);
        // Compares the horizontal centres, since the tin and the glass differ in width and their
        // left edges need not agree.
        EXPECT_NEAR(tin.x + tin.width / 2, glass.x + glass.width / 2, 3) << "centred over the glass";
    }
}

TEST_F(ShakerTin, TheStrainerDropsInAtEveryRedrawAndSnapsBackWithinAHundred) {
    bar.make_current(0);
    put_on(bar::STRAINER, 0);
    _item_recipient_ui* glass = close_up();
    ASSERT_NE(glass, nullptr);
    _accessory_ui* strainer = glass->accessory(bar::STRAINER);
    ASSERT_NE(strainer, nullptr);
    EXPECT_EQ(bar.slots[0]->accessory(bar::STRAINER)->visible(), true);
    EXPECT_NEAR(strainer->x() + strainer->width() / 2, glass->width() / 2, 1) << "centred on the close-up";
    EXPECT_LT(strainer->bounds_in(nullptr).y, glass->mc_glass_recipient()->bounds_in(nullptr).y) << "above the glass";

    // The strainer's origin follows the finger: let go 99 from its place it snaps back, at 100 it comes off.
    const point grip = bar.centre(*strainer->icon());
    // The target is a point 99 units along x from the strainer's own origin, converted to the
    // screen, so the distance holds at whatever scale the close-up is drawn. The finger's way from
    // the grip to it is not 99.
    bar.drag(grip, strainer->local_to_global({99, 0}));
    EXPECT_EQ(strainer->icon()->x(), 0) << "99 away snaps back";
    EXPECT_EQ(strainer->icon()->y(), 0);
    EXPECT_TRUE(bar.slot(0)->accesories().contains(bar::STRAINER));
    // The limit itself counts as off: 99 stays, 100 comes away. The strainer has snapped back
    // after the first drag, so the same grip and origin can be used again.
    bar.drag(grip, strainer->local_to_global({100, 0}));
    bar.advance(100);
    EXPECT_FALSE(bar.slot(0)->accesories().contains(bar::STRAINER)) << "100 away comes off";
}

TEST_F(ToolViews, APieceDropsInThenGoesWhereItIsDroppedTheCopyWinning) {
    bar.glass_in_slot(2, QStringLiteral("#_COLLINS"));
    bar.glass_in_slot(3, QStringLiteral("#_ROCKS_GLASS"));
    bar.tap_slot_until_current(2);
    struct drop_case {
        const char* what;
        // The target is a function because one of them lies on the copy of the glass, and that
        // copy exists only after the piece has been picked.
        std::function<point(_drag_ui&)> where;
        // The expected command, with the slot after the colon; -1 stands for a drop that hit no
        // slot.
        QString reported;
    };
    const std::vector<drop_case> cases = {
        {"on slot 3", [this](_drag_ui&) { return bar.centre(*bar.slots[3]->btn_recipient()); }, "release_drag:3"},
        {"on the copy of the current glass",
         [this](_drag_ui& d) { return bar.centre(*d.copy()->mc_glass_recipient()); }, "release_drag:2"},
        {"on the empty bar",
         [](_drag_ui&) {
             return point{30, 200};
         },
         "release_drag:-1"},
    };
    for (const auto& c : cases) {
        // Puts slot 2 back as the current one at the start of each case, so that a case does not
        // depend on where the piece before it was dropped.
        bar.tap_slot_until_current(2);
        bar.pick(bar.ingredient(QStringLiteral("#_LIME_WHEEL")));
        bar.advance(300);
        auto* drag = bar.tool_as<_drag_ui>();
        ASSERT_NE(drag, nullptr) << c.what;
        ASSERT_NE(drag->dragger(), nullptr) << c.what;
        ASSERT_NE(drag->copy(), nullptr) << c.what;
        EXPECT_NEAR(drag->copy()->alpha(), 0.5, 1e-9);
        // The copy may have no button row or an empty one; both mean that there is nothing to
        // press on it.
        node* copy_row = drag->copy()->mc_button_holder();
        EXPECT_TRUE(!copy_row || copy_row->child_count() == 0) << "the see-through copy offers no buttons";
        const double dropping = drag->dragger()->y();
        // The right-hand side, 15 % of the screen height rounded down, is the resting height. A
        // smaller y at 300 ms shows that the piece is still on its way, which the press below
        // depends on.
        EXPECT_LT(dropping, std::floor(0.15 * bar_view_host::H())) << "still dropping in";
        bar.commands.clear();
        const point start = bar.centre(*drag->dragger());
        bar.press(start);
        bar.advance(16);
        // After the press and one more step the centre must be exactly where it was. If the
        // drop-in went on running, it would pull the piece away from the finger.
        EXPECT_EQ(bar.centre(*drag->dragger()).y, start.y) << "a press stops the drop-in under the finger";
        const point to = c.where(*drag);
        bar.move(to);
        bar.advance(16);
        if (c.reported == "release_drag:2") bar.shot(QStringLiteral("drag_piece"));
        bar.release(to);
        bar.advance(600);
        // The whole list is compared, so a drop has to report once. For the copy this matters
        // most: it gives slot 2 and no second command for whatever lies beneath it.
        EXPECT_EQ(bar.commands, QStringList{c.reported}) << c.what;
    }
    EXPECT_EQ(drop_case{}.reported, QString());
    // Labels are put in upper case and padded evenly to ten characters: "Strainer" has 8 and gets
    // one space on each side, "ab" has 2 and gets four, and "Shaker Tin" already has 10 and gets
    // none.
    EXPECT_EQ(_drag_ui::padded_label(QStringLiteral("Strainer")), QStringLiteral(" STRAINER "));
    EXPECT_EQ(_drag_ui::padded_label(QStringLiteral("Shaker Tin")), QStringLiteral("SHAKER TIN"));
    EXPECT_EQ(_drag_ui::padded_label(QStringLiteral("ab")), QStringLiteral("    AB    "));
}

TEST_F(ToolViews, TheDeluxeBlenderTogglesOnItsSwitchAndPoursWhileItsButtonIsHeld) {
    bar.make_current(1);
    bar.pick(bar.ingredient(QStringLiteral("#_VODKA")));
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_on{QStringLiteral("#_VODKA")});
    bar.advance(1000);
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_off{});
    // The close-up is opened after the pour, when the blender already has something in it to blend
    // and to pour.
    bar.show_close_up(1);
    auto* blender = bar.tool_as<_blender_ui>();
    ASSERT_NE(blender, nullptr) << (bar.tool() ? bar.tool()->name().toStdString() : "none") << " current "
                                << (bar.current_recipient() ? bar.current_recipient()->slot() : -9);
    _recipients_graphics_ui* jar = blender->_blender()->mc_glass_recipient();
    ASSERT_NE(jar, nullptr);
    ASSERT_NE(jar->_btn_on(), nullptr);
    ASSERT_NE(jar->_btn_pour_click(), nullptr);

    bar.commands.clear();
    // The tap includes the release, so the state checked next shows that this blender toggles. The
    // regular blender, tested further down, stops at the release.
    bar.tap(*jar->_btn_on());
    EXPECT_EQ(blender->state(), bar::BLENDING) << "the deluxe blender stays on after the release";
    EXPECT_EQ(jar->mc_knifes()->current_label(), QStringLiteral("_on"));
    EXPECT_EQ(jar->mc_bubbles()->current_label(), QStringLiteral("_on"));
    // A count of one rules out that the sound is started twice, for example by two views that both
    // react to the switch.
    EXPECT_EQ(sounds().playing().count(id::FX_BLENDER), 1) << "the blender's sound is the game view's, once";
    double moved = 0;
    for (int i = 0; i < 30; ++i) {
        bar.advance(16);
        // Records the largest offset to the right or downwards over 30 steps. The limit of 1
        // checked afterwards keeps the shaking a tremble, and the check above 0 proves that there
        // is one.
        moved = std::max({moved, blender->_blender()->x(), blender->_blender()->y()});
    }
    EXPECT_GT(moved, 0) << "the jar shakes about its place";
    EXPECT_LE(moved, 1);
    bar.shot(QStringLiteral("blender_on"));
    bar.tap(*jar->_btn_on());
    EXPECT_EQ(blender->state(), bar::IDLE);
    EXPECT_EQ(jar->mc_knifes()->current_label(), QStringLiteral("_off"));
    EXPECT_EQ(bar.commands, (QStringList{"turn_on:", "turn_off:"}));
    // Blending leaves its mark on the contents themselves: after a run the first item in the jar
    // lists BLEND among its modifications.
    EXPECT_TRUE(bar.slot(1)->_content_list().front()->_modified_by().contains(bar::BLEND));

    bar.glass_in_slot(2, QStringLiteral("#_HURRICANE"));
    bar.show_close_up(1);
    // Slot 2 becomes the glass to pour into while the blender stays in the hand. The close-up was
    // opened anew just before, so blender and jar are both fetched again below.
    bar.tap_slot_until_current(2);
    blender = bar.tool_as<_blender_ui>();
    ASSERT_NE(blender, nullptr);
    jar = blender->_blender()->mc_glass_recipient();
    bar.commands.clear();
    bar.press(*jar->_btn_pour_click());
    bar.advance(1500);
    bar.shot(QStringLiteral("blender_pour"));
    bar.release({5, 5});
    bar.advance(50);
    EXPECT_EQ(bar.commands, (QStringList{"pour_by_click_on:", "pour_by_click_off:"}));
    EXPECT_GT(level(2), 0) << "poured into the glass";
    bar.advance(1100);
    EXPECT_NEAR(blender->rotation(), 0, 0.01) << "back upright after the pour";
}

TEST_F(ToolViews, ABottleHeldThroughTwoPourReportsReturnsToWhereItWasPressed) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    auto* bottle = pick_tool<_bottle_ui>(bar.ingredient(QStringLiteral("#_GIN")), 200);
    ASSERT_NE(bottle, nullptr);
    ASSERT_NE(bottle->press_area(), nullptr);
    // The place before the press is noted, because that is where the bottle must return to,
    // whatever the pour has done to its position in between.
    const point rest{bottle->x(), bottle->y()};
    bar.commands.clear();
    bar.release(bar.centre(*bottle->press_area()));
    EXPECT_TRUE(bar.commands.isEmpty()) << "a release without a press does nothing";

    bar.press(*bottle->press_area());
    bar.advance(300);
    EXPECT_TRUE(sounding(id::FX_POUR));
    const point pouring{bottle->x(), bottle->y()};
    // Two reports are sent within one press. The sideways shift is 100 units for a screen 480 wide
    // and grows with the width, for instance 200 at 960. The bottle must have moved by one such
    // shift, not by two.
    bottle->_animation_pouring(4);
    bottle->_animation_pouring(4);
    EXPECT_EQ(bottle->x(), pouring.x + std::round(100.0 * bar_view_host::W() / 480))
        << "a second pour report in one press does not move it further";
    bar.release({5, 5});
    bar.advance(50);
    // Compared with the position before the press, not with the pouring one, so a shift that was
    // added up during the pour would show here.
    EXPECT_EQ(bottle->x(), rest.x);
    EXPECT_EQ(bottle->y(), rest.y);
    EXPECT_EQ(bottle->rotation(), 0);
    EXPECT_FALSE(sounding(id::FX_POUR));
    EXPECT_EQ(bar.commands, (QStringList{"pour_by_click_on:#_GIN", "pour_by_click_off:"}));
}

TEST_F(ToolViews, AViewDestroyedMidActionStopsItsOwnLoopingSounds) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    auto* bottle = pick_tool<_bottle_ui>(bar.ingredient(QStringLiteral("#_GIN")), 200);
    ASSERT_NE(bottle, nullptr);
    bar.press(*bottle->press_area());
    bar.advance(300);
    ASSERT_TRUE(sounding(id::FX_POUR));
    // The bottle goes while the finger is still down, so no release can stop its sound. The view
    // has to do that as part of its own end.
    bottle->destroy();
    bar.advance(16);
    EXPECT_FALSE(sounding(id::FX_POUR));
    bar.commands.clear();
    bar.release({5, 5});
    EXPECT_TRUE(bar.commands.isEmpty()) << "the release listener went with it";

    auto* gun = pick_tool<_soda_gun_ui>(bar.belt(bar::SODA_GUN));
    ASSERT_NE(gun, nullptr);
    bar.press(*gun->gun()->_btn(0));
    bar.advance(100);
    ASSERT_TRUE(sounding(id::FX_POUR_SODA_GUN));
    // Here the view ends in the ordinary way, by another tool being picked during the pour, and
    // its sound must stop just the same.
    bar.pick(bar.belt(bar::SPOON));
    bar.advance(16);
    EXPECT_FALSE(sounding(id::FX_POUR_SODA_GUN));
    bar.release({5, 5});
}

TEST_F(ToolViews, APictureArrivingAfterItsViewWasReplacedChangesNothing) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    // The count of live nodes is taken before the view is made and compared at the end, so a
    // picture node created late, with no view to hold it, would be noticed.
    const int before = node::live_count();
    // The view is added to the tool holder directly and destroyed at once, which leaves its
    // picture still to come.
    auto* bottle = bar.tool_holder()->add<_bottle_ui>(bar.ingredient(QStringLiteral("#_WHITE_RUM")));
    handle<_bottle_ui> gone = bottle;
    int raised = 0;
    // The listener is registered with the bar's view as its owner, and raised would count a
    // completion event sent after the bottle has gone.
    bottle->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, bar.view.get(), [&raised](event&) { ++raised; });
    bottle->destroy();
    bar.advance(500);
    EXPECT_FALSE(gone);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(node::live_count(), before);
}

// The close-up's buttons by mode, recipient and contents.
struct ButtonCase {
    const char* mode;
    int slot;
    const char* glass;  // for a serving glass; empty for none
    bool entries;
    // Takes precedence over entries: the recipient is dumped and gets no item. The case that uses
    // it shows that a mixing glass treated this way still offers dump and clean.
    bool only_dump;
    // The expected names in the order of the row, which is also the order in which the buttons are
    // pressed.
    QStringList buttons;
};

QStringList names_of(_item_recipient_ui& v) {
    QStringList out;
    node* row = v.mc_button_holder();
    // A close-up without a button row gives an empty list, the same as one with an empty row, so
    // cases that expect no buttons need not tell the two apart.
    for (int i = 0; row && i < row->child_count(); ++i) out.append(row->child_at(i)->name());
    return out;
}

TEST(CloseUpButtons, FollowTheModeTheRecipientAndItsContents) {
    const QString dump = bar::DUMP_RECIPIENT, clean = bar::CLEAN_RECIPIENT, trash = bar::TRASH_RECIPIENT,
                  serve = bar::PRE_DELIVER_RECIPIENT, blend = bar::BLEND_RECIPIENT, shake = bar::SHAKE_RECIPIENT,
                  pour = bar::POUR_FROM_RECIPIENT;
    const std::vector<ButtonCase> cases = {
        {"#_PRACTICE", 2, "", false, false, {}},
        {"#_PRACTICE", 2, "#_ROCKS_GLASS", false, false, {trash}},
        {"#_PRACTICE", 2, "#_ROCKS_GLASS", true, false, {dump, trash, serve}},
        {"#_PRACTICE", 0, "", false, false, {}},
        {"#_PRACTICE", 0, "", true, true, {dump, clean}},
        {"#_PRACTICE", 1, "", true, false, {dump, clean}},
        {"#_RECIPE_MANAGER", 2, "#_ROCKS_GLASS", false, false, {trash}},
        {"#_RECIPE_MANAGER", 2, "#_ROCKS_GLASS", true, false, {dump, trash, serve}},
        {"#_RECIPE_MANAGER", 1, "", true, false, {dump, blend, pour}},
        {"#_RECIPE_MANAGER", 0, "", true, false, {dump, shake, pour}},
        {"#_RECIPE_MANAGER", 0, "", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " slot " + std::to_string(c.slot) + (c.entries ? " with entries" : ""));
        bar_view_host bar{QString::fromLatin1(c.mode)};
        const int slot = QString::fromLatin1(c.mode) == id::RECIPE_MANAGER && c.slot == 2 ? 2 : c.slot;
        _recipient* r = bar.slot(slot);
        ASSERT_NE(r, nullptr);
        // Tests the first character, so an empty name leaves the recipient with the type it
        // already has, as for the mixing glass and the blender.
        if (*c.glass) {
            r->set_type(QString::fromLatin1(c.glass));
            r->set_capacity(40000);
        }
        if (c.only_dump) {
            r->dump();
        } else if (c.entries) {
            // One item of vodka is enough to count as contents, and it is added straight to the
            // recipient without a pour.
            auto e = _contents_item::make();
            e->_item(QStringLiteral("#_VODKA"));
            e->_action_time(4000);
            r->add_content({e});
        }
        // Above the whole bar, so that a press reaches its buttons wherever it stands.
        auto* v = bar.app->stage().add<_item_recipient_ui>(bar.slot_record(slot), true);
        v->_update({._recipient = r, ._mode = {bar::ALL}});
        EXPECT_EQ(names_of(*v), c.buttons);
        // Each button's command on a press, with the view's slot record.
        node* row = v->mc_button_holder();
        for (int i = 0; row && i < row->child_count(); ++i) {
            QString sent;
            v->on(ON_UI_RECIPIENT_ACTION, bar.view.get(),
                  [&sent](const _recipient_command& got) { sent = got._action; });
            bar.press(*row->child_at(i));
            bar.advance(50);
            bar.release({1, 1});
            EXPECT_EQ(sent, c.buttons[i]);
            // sent is local to this pass and the listener refers to it, so the listener has to be
            // removed before the pass ends. Otherwise the next button's command would write to a
            // variable that no longer exists.
            v->off_owner(bar.view.get());
        }
        if (c.buttons.contains(serve)) {
            auto* b = dynamic_cast<_button_regular*>(row->child_named(serve));
            ASSERT_NE(b, nullptr);
            // The same command carries a different caption by mode: the save text in the recipe
            // manager, the serve text elsewhere, both in upper case.
            EXPECT_EQ(b->_text(), _language::_get_text(QString::fromLatin1(c.mode) == id::RECIPE_MANAGER
                                                           ? QStringLiteral("#_BTN_SAVE")
                                                           : QStringLiteral("#_BTN_SERVE"))
                                      .toUpper());
        }
        if (row && row->child_count() > 1) {
            // Measured from left edge to left edge: with a first button 80 wide, the second starts
            // 90 further on.
            EXPECT_EQ(row->child_at(1)->x() - row->child_at(0)->x(), row->child_at(0)->width() + 10)
                << "buttons follow at their width plus 10 px";
        }
        v->destroy();
    }
}

TEST_F(ToolViews, AServedGlassShrinksToTheMiddleAndReportsOnceTwoSecondsLater) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    bar.pick(bar.ingredient(QStringLiteral("#_VODKA")));
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_on{QStringLiteral("#_VODKA")});
    bar.advance(1000);
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_off{});
    bar.show_close_up(2);
    auto* glass = bar.tool_as<_item_recipient_ui>();
    ASSERT_NE(glass, nullptr);
    node* serve = glass->mc_button_holder()->child_named(bar::PRE_DELIVER_RECIPIENT);
    ASSERT_NE(serve, nullptr);
    bar.tap(*serve);
    ASSERT_TRUE(glass->delivering());
    // The delivery is started again by a direct call, and then by a second tap on the button.
    // Neither may lead to a second report, which the counts at the end confirm.
    glass->_animation_on_deliver();
    node* again = glass->mc_button_holder()->child_named(bar::PRE_DELIVER_RECIPIENT);
    ASSERT_NE(again, nullptr);
    bar.tap(*again);
    // The handle guards the plain pointer: glass is read after the clock has run, and the view
    // might have been destroyed by then.
    handle<_item_recipient_ui> kept = glass;
    bar.advance(200);
    ASSERT_TRUE(kept);
    EXPECT_LT(glass->scale_x(), 1) << "shrinking towards the middle";
    bar.shot(QStringLiteral("serving"));
    // Together with the 200 ms before, this makes 1600 ms, still short of the two seconds. The 400
    // ms that follow bring the report.
    bar.advance(1400);
    EXPECT_EQ(bar.deliveries_reported, 0) << "the close-up was replaced and its delivery runs on";
    bar.advance(400);
    EXPECT_EQ(bar.deliveries_reported, 1);
    EXPECT_EQ(bar.delivered.size(), 1u);
    EXPECT_FALSE(bar.slot(2)->type()) << "the controller completed the delivery";
}

}  // namespace
}  // namespace korvel::testing

namespace korvel::testing {
namespace {

// A blender close-up built as the game view builds it, over slot 1's recipient of `type`.
_blender_ui* blender_of(bar_view_host& bar, const QString& type) {
    // The type is set first, because the view is then built for the recipient as it stands.
    bar.slot(1)->set_type(type);
    bar.game_view->show_tool_for(bar.slot_record(1), bar.slot(1));
    return bar.tool_as<_blender_ui>();
}

TEST(Blenders, TheRegularOneBlendsWhileItsSwitchIsHeldAndTheRecipeManagersSwitchIsDead) {
    {
        // The host lives in this block and is gone at its end, so the recipe manager's part below
        // starts with a host and a command list of its own.
        bar_view_host bar{id::PRACTICE};
        _blender_ui* b = blender_of(bar, QStringLiteral("#_REGULAR_BLENDER"));
        clip* on = b->_blender()->mc_glass_recipient()->_btn_on();
        ASSERT_NE(on, nullptr);
        bar.press(*on);
        EXPECT_EQ(b->state(), bar::BLENDING);
        bar.advance(500);
        bar.release({5, 5});
        EXPECT_EQ(b->state(), bar::IDLE) << "let go anywhere, it stops";
        EXPECT_EQ(bar.commands, (QStringList{"turn_on:", "turn_off:"}));
        b->turn_on();
        // Tilting and blending are started together to show that they are independent: ending the
        // tilt brings the rotation back to 0 and leaves the state at BLENDING.
        b->_animation_pouring();
        bar.advance(400);
        b->_animation_stop_pouring();
        bar.advance(1100);
        EXPECT_NEAR(b->rotation(), 0, 1e-6);
        EXPECT_EQ(b->state(), bar::BLENDING) << "stopping the tilt leaves the blend running";
        b->destroy();
        bar.release({5, 5});
        // Three commands are expected: turn_on and turn_off from the press and release above, and
        // turn_on from the direct call. The release after the destruction must not add a fourth.
        EXPECT_EQ(bar.commands.size(), 3) << "a destroyed blender hears no release";
    }
    {
        bar_view_host bar{id::RECIPE_MANAGER};
        _blender_ui* b = blender_of(bar, QStringLiteral("#_REGULAR_BLENDER"));
        _recipients_graphics_ui* jar = b->_blender()->mc_glass_recipient();
        bar.tap(*jar->_btn_on());
        EXPECT_EQ(b->state(), bar::IDLE) << "dead in the recipe manager";
        bar.press(*jar->_btn_pour_click());
        bar.release({5, 5});
        // The list holds the pour alone, so the tap on the switch raised nothing, while the pour
        // button works in this mode too.
        EXPECT_EQ(bar.commands, (QStringList{"pour_by_click_on:", "pour_by_click_off:"}));
        // Called directly, turn_on still sets the knives going, but in the recipe manager it must
        // do so without a sound.
        b->turn_on();
        EXPECT_EQ(jar->mc_knifes()->current_label(), QStringLiteral("_on"));
        EXPECT_TRUE(bar.bar_sounds().isEmpty());
    }
}

}  // namespace
}  // namespace korvel::testing
