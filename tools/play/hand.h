#pragma once
// The bartender's hand: a press, a move or a release at a stage point, the
// device held upright or jolted, and game time let pass. The driver's hand
// puts them straight into the stage on the virtual clock; a window's hand
// sends them through the windowing system while the real clock runs.

#include "runtime/display/geometry.h"

namespace korvel {
class application;
}

namespace korvel::play {

class driver;

class hand {
public:
    virtual ~hand() = default;
    virtual application& app() = 0;
    virtual void press(point p) = 0;
    virtual void move(point p) = 0;
    // Lets go where the finger is.
    virtual void release() = 0;
    // Where the finger is, pressed or not.
    virtual point where() const = 0;
    // A press and a release at one point, a frame apart.
    virtual void tap(point p) = 0;
    // Jolts the device until it is held upright again: its detectors read
    // `strong_y` g along the long axis, or more.
    virtual void shake_device(double strong_y) = 0;
    virtual void hold_device_upright() = 0;
    // Lets `ms` of game time pass.
    virtual void wait(double ms) = 0;
    // How long before or after a reading of the device's detectors a change
    // of the device must come to be sure on which side of it it falls.
    virtual double reading_margin_ms() const { return 0; }
};

// The driver's hand: stage input and the virtual clock, exact to the frame.
class driver_hand : public hand {
public:
    explicit driver_hand(driver& d) : d_(d) {}
    application& app() override;
    void press(point p) override;
    void move(point p) override;
    void release() override;
    point where() const override;
    void tap(point p) override;
    void shake_device(double strong_y) override;
    void hold_device_upright() override;
    void wait(double ms) override;

private:
    driver& d_;
};

}  // namespace korvel::play
