#include "runtime/device/soft_keyboard.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"

#include <cmath>

namespace korvel {

double soft_keyboard::top() const {
    if (visible_) return top_;
    return application::exists() ? application::current().stage().stage_height() : 0;
}

void soft_keyboard::shown(double top) {
    if (!std::isfinite(top)) return;
    if (visible_ && top == top_) return;
    visible_ = true;
    top_ = top;
    soft_keyboard_event e(device_events::SOFT_KEYBOARD_ACTIVATE, top_);
    dispatch(e);
}

void soft_keyboard::hidden() {
    if (!visible_) return;
    visible_ = false;
    soft_keyboard_event e(device_events::SOFT_KEYBOARD_DEACTIVATE, top());
    dispatch(e);
}

}  // namespace korvel
