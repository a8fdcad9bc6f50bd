#include "runtime/device/desktop_accelerometer.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"

#include <QAccelerometer>
#include <QCoreApplication>
#include <QSensor>

namespace korvel {
namespace {
constexpr double standard_gravity = 9.80665;  // m/s² in one g
}

// A system sensor counts only once it has given a reading: the test backend
// and a proxy without hardware never do.
struct desktop_accelerometer::sensor {
    QAccelerometer device;
    bool has_reading() {
        auto* r = device.reading();
        return device.isActive() && r && r->timestamp() != 0;
    }
};

desktop_accelerometer::desktop_accelerometer() {
    if (!QCoreApplication::instance()) return;
    const auto ids = QSensor::sensorsForType(QAccelerometer::sensorType);
    for (const auto& id : ids) {
        if (id.contains("dummy") || id.contains("generic")) continue;
        auto s = std::make_unique<sensor>();
        s->device.setIdentifier(id);
        if (s->device.connectToBackend() && s->device.start()) {
            sensor_ = std::move(s);
            break;
        }
    }
}

desktop_accelerometer::~desktop_accelerometer() = default;

acceleration desktop_accelerometer::read() {
    if (sensor_ && sensor_->has_reading()) {
        auto* r = sensor_->device.reading();
        return {r->x() / standard_gravity, r->y() / standard_gravity, r->z() / standard_gravity};
    }
    return stand_in();
}

void desktop_accelerometer::listen_to_keys() {
    if (listening_ || !application::exists()) return;
    auto& s = application::current().stage();
    listening_ = &s;
    auto held = [this](bool down) {
        return [this, down](event& e) {
            auto* k = dynamic_cast<key_event*>(&e);
            if (!k) return;
            if (k->which() == key::down) down_held_ = down;
            if (k->which() == key::space) space_held_ = down;
        };
    };
    s.on(key_events::DOWN, this, held(true));
    s.on(key_events::UP, this, held(false));
}

acceleration desktop_accelerometer::stand_in() {
    listen_to_keys();
    if (text_has_focus && text_has_focus()) return {};
    if (space_held_) {
        const double sign = (jolts_++ % 2 == 0) ? 1 : -1;
        return {0.3 * sign, jolt * sign, 0.2};
    }
    jolts_ = 0;
    if (down_held_) return {0, -1, 0};
    return {};
}

}  // namespace korvel
