// The recipient view's drawing: the slot's look and highlight, the liquid's
// level and mixed colour, the pictures of the contents, and the pour
// feedback widgets.

#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "game/view_bar/bar_view_host.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_textfield.h"

namespace korvel::testing {
namespace {

// Leaving out the item makes an entry that is only an action, such as a dump or a stir. The fixed
// time of 4000 is the amount, a tenth of the fixture's capacity of 40000, and the level checks
// count on that.
content_entry entry(const QString& item, QStringList modified_by = {}, const QString& action = {}) {
    auto e = _contents_item::make();
    if (!item.isEmpty()) e->_item(item);
    e->_action_time(4000);
    e->_modified_by() = std::move(modified_by);
    if (!action.isEmpty()) e->_action(action);
    return e;
}

// Draws through the real slot 2 of a practice bar, with the model and its view side by side. Type
// and capacity are set by hand, so no order has to be played before something can be drawn.
struct Drawing : ::testing::Test {
    bar_view_host bar{id::PRACTICE};
    _recipient* glass = nullptr;
    _item_recipient_ui* view = nullptr;

    void SetUp() override {
        glass = bar.slot(2);
        glass->set_type(QStringLiteral("#_ROCKS_GLASS"));
        glass->set_capacity(40000);
        view = bar.slots[2].get();
    }
    // Cleans the glass first, so that what is drawn is exactly the list given and nothing from an
    // earlier call. The view itself is kept, which lets tests see what it carries over from one
    // drawing to the next.
    void draw(const content_list& contents) {
        glass->clean();
        if (!contents.empty()) glass->add_content(contents);
        view->_update({._recipient = glass, ._mode = {bar::ALL}});
        bar.advance(50);
    }
    _recipients_graphics_ui* vessel() const { return view->mc_glass_recipient(); }
    // The liquid gets its colour from the offsets of its colour transform, one per channel.
    // Offsets of 255, 165 and 165 read back as 0xFFA5A5.
    rgb tint() const {
        const color_transform& c = vessel()->mc_liquid_content()->colors();
        return (rgb(c.red_offset) << 16) | (rgb(c.green_offset) << 8) | rgb(c.blue_offset);
    }
    double opacity() const { return vessel()->mc_liquid_content()->alpha(); }
    int pictures() const { return vessel()->mc_solids()->child_count() + vessel()->mc_garnish()->child_count(); }
};

// Shows the entries being folded in order with the mixing table. For red, red, white the repeated
// cranberry adds nothing, and red then white gives 0xFFA5A5. A dump discards what came before it,
// so only the milk's white is left in the third case.
TEST_F(Drawing, TheLiquidMixesTheColoursOfItsIngredientsOnceEachInOrder) {
    const QString cranberry = "#_CRANBERRY_JUICE", milk = "#_MILK", vodka = "#_VODKA", curacao = "#_BLUE_CURACAO";
    struct colour_case {
        const char* what;
        content_list contents;
        rgb colour;
        double density;
    };
    const std::vector<colour_case> cases = {
        {"red, red, white", {entry(cranberry), entry(cranberry, {bar::SHAKE}), entry(milk)}, 0xFFA5A5, 0},
        {"clear first gives the other", {entry(vodka), entry(cranberry)}, 0xFF2C2C, 0},
        {"only what follows the last dump", {entry(cranberry), entry({}, {}, bar::DUMP), entry(milk)}, 0xFFFFFF, 0},
        {"blue then red is bordeaux", {entry(curacao), entry(cranberry)}, 0x802456, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.contents);
        EXPECT_EQ(tint(), c.colour);
        // A density of 0 marks a case whose opacity is not checked.
        if (c.density > 0) {
            EXPECT_DOUBLE_EQ(opacity(), c.density) << "the densest ingredient sets the opacity";
        }
    }
    const rgb before = tint();
    const double alpha = opacity();
    // Ice has no colour of its own, so the bordeaux and the 0.8 of the last case must still be
    // there. The check depends on the loop ending with a coloured drink.
    draw({entry(id::ICE)});
    EXPECT_EQ(tint(), before) << "contents without colour leave the tint as it was";
    EXPECT_EQ(opacity(), alpha);
}

// Counts the pictures in the two layers, solids inside the glass and garnish on it. What was done
// to an ingredient decides whether it still has a picture: strained, blended or dissolved things
// have none.
TEST_F(Drawing, OnlyWhatIsStillInTheGlassIsDrawn) {
    struct pictures_case {
        const char* what;
        content_list contents;
        int solids;
        int garnish;
    };
    const std::vector<pictures_case> cases = {
        {"unstrained ice is one clip", {entry(id::ICE)}, 1, 0},
        {"strained ice is gone", {entry(id::ICE, {QStringLiteral("#_STRAINER")})}, 0, 0},
        {"blended ice is crushed into the drink", {entry(id::ICE, {bar::BLEND})}, 0, 0},
        {"a piece stands inside", {entry(QStringLiteral("#_MINT"))}, 1, 0},
        {"a rim garnish and a straw",
         {entry(QStringLiteral("#_LIME_WHEEL")), entry(QStringLiteral("#_LONG_STRAW"))},
         0,
         2},
        {"stirred sugar dissolves, even stirred first",
         {entry({}, {}, bar::STIR), entry(QStringLiteral("#_SUGAR"))},
         0,
         0},
        {"shaken sugar dissolves", {entry(QStringLiteral("#_SUGAR"), {bar::SHAKE})}, 0, 0},
        {"a blended piece is gone", {entry(QStringLiteral("#_BANANA"), {bar::BLEND})}, 0, 0},
        {"a dump empties the glass", {entry(QStringLiteral("#_MINT")), entry({}, {}, bar::DUMP)}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `entry` sets no type, so pieces are marked as units here. Ice keeps its own handling,
        // and entries that are only an action have no item to look at, which is why the item is
        // tested before it is read.
        for (auto& e : c.contents)
            if (e->_item() && *e->_item() != id::ICE) e->_type(bar::UNIT);
        draw(c.contents);
        bar.advance(100);  // the pictures arrive
        EXPECT_EQ(vessel()->mc_solids()->child_count(), c.solids);
        EXPECT_EQ(vessel()->mc_garnish()->child_count(), c.garnish);
    }

    // The rim is a part of the vessel that is shown or hidden, not a picture that is added, so the
    // child counts above would not notice it.
    ASSERT_NE(vessel()->_sugar_salt(), nullptr) << "a rocks glass takes a rim";
    EXPECT_FALSE(vessel()->_sugar_salt()->visible());
    draw({entry(QStringLiteral("#_SALT_RIM"))});
    EXPECT_TRUE(vessel()->_sugar_salt()->visible());
    // Dumped and updated by hand, because `draw` would clean the glass and take the salt away with
    // the drink.
    glass->dump();
    view->_update({._recipient = glass, ._mode = {bar::ALL}});
    EXPECT_TRUE(vessel()->_sugar_salt()->visible()) << "the rim stays on a dumped glass";

    // Pictures of a drawing that a later drawing replaced are not added.
    glass->clean();
    // No time passes between the two drawings, so the mint's picture is still on its way when the
    // empty one replaces it. The 200 ms afterwards are twice what the pictures above needed to
    // arrive, enough for a late one to show up.
    glass->add_content({entry(QStringLiteral("#_MINT"))});
    view->_update({._recipient = glass, ._mode = {bar::ALL}});
    draw({});
    bar.advance(200);
    EXPECT_EQ(pictures(), 0);
}

// The level is the stored contents plus the progress, over the capacity. It starts at 4000 / 40000
// = 0.1, and a progress of 16000 makes it 20000 / 40000 = 0.5.
TEST_F(Drawing, APourMovesTheLevelWithoutRecolouringOrReadingTheCatalogue) {
    draw({entry(QStringLiteral("#_CRANBERRY_JUICE"))});
    EXPECT_NEAR(vessel()->mc_liquid_content()->scale_y(), 0.1, 1e-9);
    const rgb red = tint();
    view->_update({._recipient = glass,
                   ._mode = {bar::POUR_PROGRESS_BAR},
                   ._params = _recipient_update_params::progress(16000, true, bar::BOOTLE)});
    EXPECT_NEAR(vessel()->mc_liquid_content()->scale_y(), 0.5, 1e-9);
    EXPECT_EQ(tint(), red);
    ASSERT_NE(view->mc_rotation_pour_display(), nullptr) << "practice shows the amount poured";
    EXPECT_EQ(view->mc_rotation_pour_display()->_label_text(), QStringLiteral("4 oz."));

    // Poured from: the level falls and no bubble changes.
    view->_update({._recipient = glass,
                   ._mode = {bar::POUR_PROGRESS_BAR},
                   ._params = _recipient_update_params::progress(-2000, false)});
    // Progress is not stored: this starts again from 4000 and not from 20000, so (4000 - 2000) /
    // 40000 = 0.05.
    EXPECT_NEAR(vessel()->mc_liquid_content()->scale_y(), 0.05, 1e-9);
    EXPECT_EQ(view->mc_rotation_pour_display()->_label_text(), QStringLiteral("4 oz."));
}

TEST(LiquidLevel, IsCutToTwoDecimalsAndOnlyAnEmptyGlassDrainsSlowly) {
    bar_view_host bar{id::PRACTICE};
    auto* vessel = bar.app->stage().add<_recipients_graphics_ui>(
        _recipients_graphics_ui::clip_name_for(QStringLiteral("#_COCKTAIL_GLASS")));
    node* liquid = vessel->mc_liquid_content();
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(liquid->scale_y(), 0) << "empty when first shown";
    for (const auto& [fraction, scale] : std::vector<std::pair<double, double>>{
             {1.5, 1}, {0.567, 0.56}, {0.004, 0}, {std::nan(""), 0}, {INFINITY, 1}}) {
        // Starting each time from 0.5 makes a missed update visible. Fractions are cut and not
        // rounded, so 0.567 shows as 0.56. Too much and infinity stop at 1, and not-a-number
        // counts as empty. Even 0.004, which is cut to 0, drops at once because it is not itself
        // an empty level.
        vessel->_update_liquid_content(0.5);
        vessel->_update_liquid_content(fraction);
        EXPECT_NEAR(liquid->scale_y(), scale, 1e-9) << fraction << " shows at once";
    }
    // Zero and anything below it drain gradually: some liquid is left after 500 ms and none after
    // 1100 ms.
    for (double empty : {0.0, -0.3}) {
        vessel->_update_liquid_content(0.8);
        vessel->_update_liquid_content(empty);
        bar.advance(500);
        EXPECT_GT(liquid->scale_y(), 0) << empty << " drains over a second";
        bar.advance(600);
        EXPECT_EQ(liquid->scale_y(), 0);
    }
    vessel->_update_liquid_content(0.8);
    vessel->_update_liquid_content(0);
    bar.advance(300);
    vessel->_update_liquid_content(0.3);
    // This ends 1200 ms after the drain began, so a drain still running would have emptied the
    // glass by now.
    bar.advance(900);
    EXPECT_NEAR(liquid->scale_y(), 0.3, 1e-9) << "a new level cancels the drain";
    EXPECT_NEAR(vessel->mc_liquid_content_wave()->y(), liquid->y() - liquid->height(), 1e-6)
        << "the surface rides on the liquid";

    const double measured = vessel->height();
    vessel->_update_liquid_content(1);
    // Placed far above the glass, where it would enlarge an ordinary measurement that takes in all
    // children. Layout can then rely on a height that neither garnish nor a full glass changes.
    vessel->mc_garnish()->add<_graphics>(QStringLiteral("mc_ingredient_ice"))->set_y(-500);
    EXPECT_EQ(vessel->height(), measured) << "only the vessel is measured";
}

TEST(GlassSlot, ShowsTheArrowUntilAGlassStandsCentredOnItsBaseAndGrowsWhenCurrent) {
    bar_view_host bar{id::PRACTICE};
    auto* slot = bar.slots[2].get();
    EXPECT_NE(slot->btn_recipient()->child_named(QStringLiteral("_base_recipient_flecha")), nullptr);
    bar.practice({1});
    // The order arrives by itself some time after practice starts, so this looks every 100 ms for
    // up to 3 seconds instead of relying on one fixed delay.
    for (int i = 0; i < 30 && !bar.slot(2)->recipe_assigned(); ++i) bar.advance(100);
    ASSERT_TRUE(bar.slot(2)->recipe_assigned());
    EXPECT_EQ(slot->recipe_label()->_text(), bar.slot(2)->recipe_assigned()->_name.toUpper());
    // The glass chosen while the order's name still zooms in stands on its base all the same.
    bar.choose_glass(2, QStringLiteral("#_ROCKS_GLASS"));
    bar.advance(600);
    ASSERT_NE(slot->mc_glass_icon(), nullptr);
    EXPECT_EQ(slot->btn_recipient()->child_named(QStringLiteral("_base_recipient_flecha")), nullptr);
    // Compared as screen bounds, because the icon and the base need not share a parent or a scale.
    const rect base = slot->base_recipient()->bounds_in(nullptr), icon = slot->mc_glass_icon()->bounds_in(nullptr);
    EXPECT_NEAR(icon.x + icon.width / 2, base.x + base.width / 2, 1);

    bar.tap_slot_until_current(2);
    // Scaling alone would push the base sideways, so the button's x has to move along with it.
    // That is why x is also checked to be back at 0 once the slot is no longer active.
    EXPECT_NEAR(slot->btn_recipient()->scale_x(), 1.4, 1e-9);
    const rect grown = slot->base_recipient()->bounds_in(nullptr);
    EXPECT_NEAR(grown.x + grown.width / 2, base.x + base.width / 2, 1) << "it grows about its centre";
    bar.make_current(0);
    bar.slots[2]->_activate(false);
    EXPECT_EQ(slot->btn_recipient()->scale_x(), 1);
    EXPECT_EQ(slot->btn_recipient()->x(), 0);

    // Trashed: the arrow is back.
    bar.recipient_action(bar::TRASH_RECIPIENT, 2);
    bar.advance(100);
    EXPECT_EQ(slot->mc_glass_recipient(), nullptr);
    EXPECT_NE(slot->btn_recipient()->child_named(QStringLiteral("_base_recipient_flecha")), nullptr);
}

// The readings show how the angle is found: left and right come from x against y, and with x at 0
// a device leaning back counts through z, so (0, 0.766, 0.643) gives 40. Results are whole
// degrees, which is what allows the exact comparison.
TEST(PourFeedback, TheBubbleClosesASecondAfterItsLastAmountAndTheAlertTurnsWithTheDevice) {
    bar_view_host bar{id::PRACTICE};
    for (const auto& [reading, angle] : std::vector<std::pair<acceleration, double>>{{{0, 1, 0}, 0},
                                                                                     {{-0.7, 0.7, 0}, -45},
                                                                                     {{0, -1, 0}, 180},
                                                                                     {{0, 0.766, 0.643}, 40},
                                                                                     {{-0.5, -0.866, 0}, -150}})
        EXPECT_EQ(tilt_angle(reading), angle) << reading.x << "," << reading.y << "," << reading.z;

    int closed = 0;
    auto* bubble = bar.app->stage().add<_rotation_amount_display_ui>(amount_display_specs{._rotation_enabled = false});
    // The bubble announces that it is done through this event, and counting it also proves that it
    // does so only once.
    bubble->on(ON_DESTROY_ME, bar.view.get(), [&closed](event&) { ++closed; });
    bubble->_set_label(QStringLiteral("1 oz."));
    bar.advance(800);
    // A new amount restarts the second. The first would have run out at 1000 ms, yet the bubble is
    // still open at 1700 ms; it is due at 1800 ms and found closed at 1900 ms.
    bubble->_set_label(QStringLiteral("1¼ oz."));
    bar.hold(-0.866, -0.5);
    bar.advance(900);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(bubble->_display()->rotation(), 0) << "this bubble does not turn";
    bar.advance(200);
    EXPECT_EQ(closed, 1) << "closed about 1.8 s after the first amount";

    auto* alert = bar.app->stage().add<_rotation_alert_display_ui>();
    // The handle turns false when the alert is destroyed, so it can be asked after the end, when
    // the plain pointer may no longer be used.
    handle<_rotation_alert_display_ui> kept = alert;
    bar.advance(400);
    // The device is still held as it was for the bubble, which stayed at 0, while the alert has
    // followed it to -150.
    EXPECT_EQ(alert->_display()->rotation(), -150);
    bar.upright();
    bar.advance(300);
    // 700 ms into the alert's 900, so it is still there to be read. The next 300 ms take it past
    // its end.
    EXPECT_EQ(alert->_display()->rotation(), 0);
    bar.advance(300);
    EXPECT_FALSE(kept) << "gone 0.9 s after it came";
}

}  // namespace
}  // namespace korvel::testing
