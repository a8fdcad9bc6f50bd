#pragma once
// The device's accelerometer, as the game's motion detectors read it: X, Y
// and Z in g, where Y runs along the device's bottom-to-top axis and reads +1
// when the device stands upright and -1 upside down.
//
// The platform supplies an acceleration_source; the game makes accelerometer
// objects that raise a reading at the interval they ask for. On the desktop,
// without a real sensor and with no text field in focus, holding Down reads
// as upside down and holding Space as jolts (alternating strong readings, as
// a shake gives); otherwise the device stands upright.

#include "runtime/core/event.h"
#include "runtime/core/object.h"
#include "runtime/time/scheduler.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace korvel {

struct acceleration {
    double x = 0, y = 1, z = 0;
    friend bool operator==(const acceleration&, const acceleration&) = default;
};

namespace device_events {
inline const QString ACCELEROMETER_UPDATE = QStringLiteral("accelerometerUpdate");
}

class acceleration_event : public event {
public:
    acceleration_event(acceleration a, milliseconds at)
        : event(device_events::ACCELEROMETER_UPDATE), reading(a), timestamp(at) {}
    acceleration reading;
    // Game time of the reading.
    milliseconds timestamp = 0;
    std::unique_ptr<event> clone() const override { return std::make_unique<acceleration_event>(*this); }
};

// The platform's side: the present reading of the sensor.
class acceleration_source {
public:
    virtual ~acceleration_source() = default;
    // Whether the device gives readings at all.
    virtual bool supported() const = 0;
    // Called whenever some part of the game starts asking for readings.
    virtual void wake() {}
    // The reading now, unless one is held.
    acceleration reading() { return held_ ? *held_ : read(); }
    // Holds a reading until released (tests and the driver's tilt).
    void hold(acceleration a) { held_ = a; }
    void release() { held_.reset(); }

protected:
    virtual acceleration read() = 0;

private:
    std::optional<acceleration> held_;
};

// A source that never reads: a device without an accelerometer.
class no_acceleration : public acceleration_source {
public:
    bool supported() const override { return false; }

protected:
    acceleration read() override { return {}; }
};

// Readings for one part of the game, at the interval it asks for; they end
// with this object. Without a supported source no readings arrive.
class accelerometer : public object {
public:
    // Default time between readings.
    static constexpr milliseconds default_interval = 100;

    accelerometer();
    // Whether the platform gives readings.
    static bool is_supported();
    // Asks for a reading every `ms` from now on.
    void set_requested_interval(milliseconds ms);
    milliseconds interval() const { return interval_; }

private:
    void start();
    void on_destroy() override;

    milliseconds interval_ = default_interval;
    std::shared_ptr<link> ticker_;
};

}  // namespace korvel
