#pragma once
// The accelerometer detectors of the motions made by moving the device:
// stirring (the bar spoon), shaking (every recipient), muddling (the muddler)
// and scooping ice (the ice scoop). Each reads the sensor every 500 ms while
// it is enabled.
//
// Stir, shake and muddle are one detector with three settings: a reading at
// or over its threshold on |Y| starts or continues the motion, and the first
// calm reading more than 600 ms after the last strong one ends it. The
// stopwatch keeps the length of the latest motion until the next starts.

#include "runtime/core/object.h"

#include <QString>

namespace korvel {

class _cronometer;
class accelerometer;
class acceleration_event;

struct motion_kind {
    QString action;
    double threshold_g;
    QString motion_state;
    QString stop_state;
};

class _action_motion : public object {
public:
    static constexpr double reading_interval_ms = 500;
    static constexpr double calm_wait_ms = 600;

    static motion_kind stir();
    static motion_kind shake();
    static motion_kind muddle();

    // `owner_tool` names the tool that owns it (the spoon, the muddler); "" for a recipient's.
    _action_motion(motion_kind kind, QString owner_tool = {});

    void _enabled(bool on);
    bool _enabled() const { return enabled_; }
    const QString& _action() const { return kind_.action; }
    const QString& _actual() const { return state_; }
    double _action_time() const;

protected:
    void on_destroy() override;

private:
    void on_reading(acceleration_event& e);

    motion_kind kind_;
    QString owner_tool_;
    QString state_;
    own<_cronometer> crono_;
    own<accelerometer> sensor_;
    double last_motion_ = 0;
    bool enabled_ = false;
};

using _action_stir = _action_motion;
using _action_shake = _action_motion;
using _action_muddle = _action_motion;

// The ice scoop: a jolt in any direction over 1.2 g takes a scoop of ice, at
// most once every two seconds; the scoop fills again at the first reading
// after that, or two seconds after the scoop button.
class _action_scoop : public object {
public:
    static constexpr double reading_interval_ms = 500;
    static constexpr double refill_ms = 2000;
    static constexpr double jolt_g = 1.2;

    explicit _action_scoop(QString owner_tool);

    void _enabled(bool on);
    const QString& _action() const;
    const QString& _actual() const { return state_; }
    double _action_counter() const { return 1; }
    bool ice_on_scoop() const { return ice_; }

    // The scoop button: a scoop at once, refilled two seconds later.
    void init_scoop();
    void stop_scoop() {}

protected:
    void on_destroy() override;

private:
    void on_reading(acceleration_event& e);
    void refill();
    void scoop();

    QString owner_tool_;
    QString state_;
    own<accelerometer> sensor_;
    bool ice_ = true;
    double last_scoop_ = 0;
    bool enabled_ = false;
};

}  // namespace korvel
