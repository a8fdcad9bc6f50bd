#include "runtime/device/accelerometer.h"

#include "runtime/core/application.h"
#include "runtime/core/platform.h"

#include <cmath>

namespace korvel {

accelerometer::accelerometer() { start(); }

bool accelerometer::is_supported() {
    auto& p = application::current().platform();
    return p.motion_sensor && p.motion_sensor->supported();
}

void accelerometer::set_requested_interval(milliseconds ms) {
    interval_ = std::isfinite(ms) && ms > 0 ? ms : default_interval;
    start();
}

void accelerometer::start() {
    if (ticker_) ticker_->cancel();
    ticker_.reset();
    if (destroyed() || !is_supported()) return;
    application::current().platform().motion_sensor->wake();
    ticker_ = application::current().time().every(this, interval_, [this](int) {
        auto& p = application::current().platform();
        if (!p.motion_sensor || !p.motion_sensor->supported()) return;
        acceleration_event e(p.motion_sensor->reading(), application::current().time().now());
        dispatch(e);
    });
}

void accelerometer::on_destroy() {
    if (ticker_) ticker_->cancel();
    ticker_.reset();
}

}  // namespace korvel
