#include "runtime/device/desktop_device.h"

#include "runtime/core/platform.h"
#include "runtime/device/desktop_accelerometer.h"
#include "runtime/device/gestures.h"
#include "runtime/device/life_cycle.h"
#include "runtime/device/soft_keyboard.h"
#include "runtime/device/vibration.h"

namespace korvel {

void install_desktop_device(platform& p) {
    p.motion_sensor = std::make_unique<desktop_accelerometer>();
    p.vibrator = std::make_unique<recorded_vibration>();
    p.keyboard = std::make_unique<soft_keyboard>();
    p.life = std::make_unique<life_cycle>();
    p.touch_gestures = std::make_unique<gestures>();
}

}  // namespace korvel
