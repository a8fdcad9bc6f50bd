#pragma once
// The pour detector measures one pour at a time. It reads the accelerometer
// every 500 ms, pours while the device leans past 120 degrees (or while a
// picture is held: the click pour), and times the pour with a stopwatch. A
// jolt of the wrist during a pour (the snap stop) freezes the time at once,
// once in the detector's life; the pour is then reported ended when the
// device is brought back under 50 degrees.
//
// Nothing is poured from a recipient into a recipient of its own kind: every
// reading and operation is ignored while the source and destination tool
// types of _config are equal, unless the source is the tutorial.

#include "runtime/core/object.h"

#include <QString>

namespace korvel {

class _cronometer;
class accelerometer;
class acceleration_event;

class _action_pour : public object {
public:
    static constexpr double reading_interval_ms = 500;
    static constexpr double pour_tilt_degrees = 120;
    static constexpr double snap_return_degrees = 50;
    static constexpr double snap_jolt_g = 1.2;

    _action_pour();

    // On starts the readings, off stops them.
    void _enabled(bool on);
    bool _enabled() const { return enabled_; }
    // Allows or forbids the snap stop (recipients forbid it).
    void _pour_stop_enabled(bool on) { snap_allowed_ = on; }
    // The length of the current or last pour.
    double _action_time() const;
    const QString& _action() const;
    const QString& _actual() const { return state_; }

    void init_pouring();
    void stop_pouring();
    void init_pouring_by_click();
    void stop_pouring_by_click();

protected:
    void on_destroy() override;

private:
    static bool guard_passes();
    void on_reading(acceleration_event& e);
    void report(const QString& state);

    QString state_;
    own<_cronometer> crono_;
    own<accelerometer> sensor_;
    bool click_ = false;
    bool enabled_ = false;
    bool snap_allowed_ = true;
};

}  // namespace korvel
