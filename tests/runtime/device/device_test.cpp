// The desktop as a device: the keyboard's tilt and jolts, vibration, the soft
// keyboard, the life cycle, gestures and the runtime's identity.

#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/accelerometer.h"
#include "runtime/device/desktop_accelerometer.h"
#include "runtime/device/gestures.h"
#include "runtime/device/identity.h"
#include "runtime/device/life_cycle.h"
#include "runtime/device/soft_keyboard.h"
#include "runtime/device/vibration.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Subscribes to a new accelerometer and keeps each reading in order of arrival. The handler
// captures `this`, so an instance must stay where it was built. `listener` is declared last and is
// therefore destroyed first, while `seen` still exists.
struct readings {
    own<accelerometer> sensor = make<accelerometer>();
    std::vector<acceleration> seen;
    object listener;
    explicit readings(milliseconds interval) {
        sensor->set_requested_interval(interval);
        sensor->on(device_events::ACCELEROMETER_UPDATE, &listener,
                   [this](event& e) { seen.push_back(static_cast<acceleration_event&>(e).reading); });
    }
};

// Sends the key straight to the stage. The sensor's answer shows at its next reading, so tests
// advance the clock after a press before they look.
void press(application& app, key k, bool down) {
    key_event e(down ? key_events::DOWN : key_events::UP, k);
    app.stage().dispatch(e);
}

TEST(Accelerometer, DesktopStandInReadsUprightUpsideDownAndJolts) {
    application app;
    ASSERT_TRUE(accelerometer::is_supported());
    readings r(500);
    press(app, key::down, true);  // held before the first reading
    // One full interval must pass before back() is used, since `seen` is empty until then.
    app.time().advance(500);
    EXPECT_EQ(r.seen.back().y, -1);
    press(app, key::down, false);
    // Restarts the count, so that the indices used further down begin with the upright reading.
    r.seen.clear();
    app.time().advance(500);
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen.back().y, 1);  // upright

    press(app, key::down, true);
    app.time().advance(500);
    EXPECT_EQ(r.seen.back().y, -1);  // upside down while Down is held
    press(app, key::down, false);

    press(app, key::space, true);
    app.time().advance(2000);
    // Since the clear there has been one upright reading, one upside down, and 2000 / 500 = 4 with
    // Space held. The jolts are therefore at indices 2 to 5.
    ASSERT_EQ(r.seen.size(), 6u);
    for (size_t i = 2; i < 6; ++i) EXPECT_GE(std::abs(r.seen[i].y), 1.8) << "strong enough to count as a shake";
    EXPECT_EQ(r.seen[2].y, -r.seen[3].y) << "jolts alternate";
    press(app, key::space, false);
    app.time().advance(500);
    EXPECT_EQ(r.seen.back().y, 1);

    // With a text field in focus the keys type text and the device stands upright.
    static_cast<desktop_accelerometer&>(*app.platform().motion_sensor).text_has_focus = [] { return true; };
    // Down is really pressed here, so an upright reading shows that the focus check overrides the
    // key.
    press(app, key::down, true);
    app.time().advance(500);
    EXPECT_EQ(r.seen.back().y, 1);
}

TEST(Accelerometer, HeldReadingsIntervalsAndNoSensor) {
    application app;
    readings r(100);
    app.platform().motion_sensor->hold({0.5, -0.25, 0.75});
    app.time().advance(300);
    // 300 ms at one reading per 100 ms gives three, all with the held value.
    ASSERT_EQ(r.seen.size(), 3u);
    EXPECT_EQ(r.seen.back(), (acceleration{0.5, -0.25, 0.75}));
    app.platform().motion_sensor->release();
    app.time().advance(100);
    EXPECT_EQ(r.seen.back(), acceleration{});

    r.sensor->destroy();  // readings end with their object
    app.time().advance(1000);
    // Three held readings and one after the release make four. Another ten would have come in this
    // second had the sensor outlived its destroy().
    EXPECT_EQ(r.seen.size(), 4u);

    // Swapped in while the application runs: is_supported() must answer for the sensor now in
    // place, and the listener created next must receive nothing from it.
    app.platform().motion_sensor = std::make_unique<no_acceleration>();
    EXPECT_FALSE(accelerometer::is_supported());
    readings none(100);
    app.time().advance(1000);
    EXPECT_TRUE(none.seen.empty());
}

TEST(Device, VibrationSoftKeyboardAndLifeCycle) {
    application app;
    auto& p = app.platform();
    EXPECT_FALSE(p.vibrator->supported());
    // A request on a device without a vibrator is harmless and is still noted, so game code can be
    // tested for what it asked.
    p.vibrator->vibrate(250);
    EXPECT_EQ(static_cast<recorded_vibration&>(*p.vibrator).asked, (std::vector<milliseconds>{250}));

    std::vector<QString> seen;
    object listener;
    // Writes each event as its type, with the keyboard's top added for keyboard events. One list
    // for both sources lets the final comparison check order as well as content.
    auto record = [&](event& e) {
        QString what = e.type();
        if (auto* k = dynamic_cast<soft_keyboard_event*>(&e)) what += QString(" %1").arg(k->top);
        seen.push_back(what);
    };
    for (const auto& type : {device_events::SOFT_KEYBOARD_ACTIVATE, device_events::SOFT_KEYBOARD_DEACTIVATE})
        p.keyboard->on(type, &listener, record);
    for (const auto& type : {app_events::ACTIVATE, app_events::DEACTIVATE, app_events::EXIT_REQUESTED})
        p.life->on(type, &listener, record);

    EXPECT_FALSE(p.keyboard->visible());
    // With the keyboard hidden the top is 800, the same figure the deactivate event carries below.
    EXPECT_EQ(p.keyboard->top(), 800);
    p.keyboard->shown(500);
    p.keyboard->shown(500);  // no change, no event
    EXPECT_EQ(p.keyboard->top(), 500);
    p.keyboard->hidden();
    p.life->deactivated();
    // Repeating a state sends no second event, and the same holds for the second exit request.
    // Nine calls in this test would otherwise not shrink to the five entries expected.
    p.life->deactivated();
    p.life->activated();
    p.life->request_exit();
    p.life->request_exit();
    EXPECT_TRUE(p.life->exit_requested());
    EXPECT_EQ(seen, (std::vector<QString>{"softKeyboardActivate 500", "softKeyboardDeactivate 800", "deactivate",
                                          "activate", "exitRequested"}));
}

TEST(Gestures, WheelIsThePinchInGestureModeAndPanAndZoomCanBeSimulated) {
    application app;
    auto& g = *app.platform().touch_gestures;
    std::vector<double> zooms, pans;
    object listener;
    app.stage().on(gesture_events::ZOOM, &listener,
                   [&](event& e) { zooms.push_back(static_cast<zoom_event&>(e).scale_x); });
    app.stage().on(gesture_events::PAN, &listener,
                   [&](event& e) { pans.push_back(static_cast<pan_event&>(e).offset_y); });
    auto wheel = [&](double delta) {
        pointer_event e(pointer_events::WHEEL, {100, 100});
        e.delta = delta;
        app.stage().dispatch(e);
    };
    wheel(-1);
    EXPECT_TRUE(zooms.empty()) << "outside gesture mode the wheel is no pinch";
    g.set_gesture_mode(true);
    wheel(-1);
    wheel(2);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_LT(zooms[0], 0.97);  // towards the user: the fingers close in
    // A delta of 2 gives 1.1 * 1.1 = 1.21. The first wheel turn is checked more loosely, as a
    // clear reduction.
    EXPECT_NEAR(zooms[1], 1.21, 1e-12);
    // Direct calls take the place of touch input and reach the same stage listeners as the wheel.
    g.zoom(0.9, 0.9);
    g.pan(0, -40);
    EXPECT_EQ(zooms.back(), 0.9);
    EXPECT_EQ(pans, (std::vector<double>{-40}));
}

TEST(Identity, DesktopByDefaultAndPhonesOnRequest) {
    {
        // runtime_version() takes no argument and answers for the application that is alive, so
        // each one is closed by its block before the next is built.
        application app;
        EXPECT_TRUE(runtime_version().contains("WIN"));
    }
    {
        application app(as_device(device_kind::android));
        EXPECT_TRUE(runtime_version().startsWith("AND"));
    }
    application_options small;
    small.stage_width = 320;
    // The device kind is laid over the given options, and the narrow stage width must survive
    // that.
    application app(as_device(device_kind::ios, small));
    EXPECT_TRUE(runtime_version().startsWith("IOS"));
    EXPECT_TRUE(runtime_manufacturer().contains("iOS"));
    EXPECT_EQ(app.stage().stage_width(), 320);
}

}  // namespace
}  // namespace korvel
