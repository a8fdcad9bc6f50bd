#include "runtime/device/gestures.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"

#include <cmath>

namespace korvel {

void gestures::set_gesture_mode(bool on) {
    gesture_mode_ = on;
    if (on) listen_to_wheel();
}

void gestures::listen_to_wheel() {
    if (listening_ || !application::exists()) return;
    listening_ = true;
    application::current().stage().on(pointer_events::WHEEL, this, [this](event& e) {
        auto* p = dynamic_cast<pointer_event*>(&e);
        if (!p || !gesture_mode_ || p->delta == 0 || !std::isfinite(p->delta)) return;
        const double scale = std::pow(wheel_step, std::clamp(p->delta, -10.0, 10.0));
        zoom(scale, scale);
    });
}

void gestures::zoom(double scale_x, double scale_y) {
    if (!application::exists() || !std::isfinite(scale_x) || !std::isfinite(scale_y)) return;
    zoom_event e(scale_x, scale_y);
    application::current().stage().dispatch(e);
}

void gestures::pan(double offset_x, double offset_y) {
    if (!application::exists() || !std::isfinite(offset_x) || !std::isfinite(offset_y)) return;
    pan_event e(offset_x, offset_y);
    application::current().stage().dispatch(e);
}

}  // namespace korvel
