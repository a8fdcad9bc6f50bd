#include "play/hand.h"

#include "play/driver.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/accelerometer.h"
#include "runtime/display/stage.h"

namespace korvel::play {

application& driver_hand::app() { return d_.app(); }

void driver_hand::press(point p) {
    stage& s = d_.app().stage();
    s.pointer_move(p);
    s.pointer_down(p);
}

void driver_hand::move(point p) { d_.app().stage().pointer_move(p); }
void driver_hand::release() { d_.app().stage().pointer_up(d_.app().stage().pointer()); }
point driver_hand::where() const { return d_.app().stage().pointer(); }
void driver_hand::tap(point p) { d_.tap(p); }
void driver_hand::shake_device(double strong_y) { d_.app().platform().motion_sensor->hold({0, strong_y, 0}); }
void driver_hand::hold_device_upright() { d_.app().platform().motion_sensor->hold({0, 1, 0}); }
void driver_hand::wait(double ms) { d_.wait(ms); }

}  // namespace korvel::play
