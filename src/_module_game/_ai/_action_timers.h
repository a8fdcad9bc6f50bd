#pragma once
// The small detectors: the soda-gun timer (a pour while a button is held),
// the pinch detector (a squeeze of a fruit), the flip detector (a full turn
// of the device, a flair move), the deliver detector (an upward two-finger
// swipe serves the glass) and the blend timer (the blender's run, vibrating
// on a device meanwhile). Each reports its state through ON_UPDATE.

#include "runtime/core/object.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace korvel {

class _cronometer;
class accelerometer;
class acceleration_event;
class event;

class _action_soda_gun : public object {
public:
    _action_soda_gun();
    void _enabled(bool on) { enabled_ = on; }
    bool _enabled() const { return enabled_; }
    const QString& _action() const;
    const QString& _actual() const { return state_; }
    double _action_time() const;
    // Starts a pour from zero, whatever the state.
    void turn_on();
    // Ends the pour; with nothing pouring there is nothing to report.
    void turn_off();

protected:
    void on_destroy() override;

private:
    QString state_;
    own<_cronometer> crono_;
    bool enabled_ = false;
};

// Two fingers closing in squeeze once; the squeeze ends one to two seconds
// after the last zoom gesture.
class _action_squeeze : public object {
public:
    static constexpr double closing_scale = 0.97;
    static constexpr double idle_ms = 1000;

    explicit _action_squeeze(object* on_stage);
    void _enabled(bool on) { enabled_ = on; }
    const QString& _action() const;
    const QString& _actual() const { return state_; }
    double _action_counter() const { return 1; }

protected:
    void on_destroy() override;

private:
    void on_zoom(event& e);
    void on_idle();

    object* stage_ = nullptr;
    QString state_;
    own<_cronometer> crono_;
    bool enabled_ = true;
};

// Four consecutive readings in four new sectors of the screen's plane
// (upright, one side, the other, upright again) are a flip; readings in the
// four seconds after one are ignored.
class _action_flip : public object {
public:
    static constexpr double reading_interval_ms = 500;
    static constexpr double change_window_ms = 300;
    static constexpr double lock_ms = 4000;

    _action_flip();
    void _enabled(bool on);
    bool _enabled() const { return enabled_; }
    const QString& _action() const;

protected:
    void on_destroy() override;

private:
    void on_reading(acceleration_event& e);
    void clear_marks() { marks_ = {}; }

    own<accelerometer> sensor_;
    int sector_ = 0;
    std::optional<int> previous_;
    std::array<bool, 4> marks_{};
    bool locked_ = false;
    double last_change_ = 0;
    bool enabled_ = false;
};

// An upward two-finger swipe of more than 30 pixels serves once; the next
// serve needs a second without pan gestures first.
class _action_deliver : public object {
public:
    static constexpr double swipe_up_px = -30;
    static constexpr double idle_ms = 1000;

    explicit _action_deliver(object* on_stage);
    void _enabled(bool on) { enabled_ = on; }
    bool _enabled() const { return enabled_; }
    const QString& _action() const;
    const QString& _actual() const { return state_; }

protected:
    void on_destroy() override;

private:
    void on_pan(event& e);
    void on_idle();

    object* stage_ = nullptr;
    QString state_;
    own<_cronometer> crono_;
    bool enabled_ = true;
};

class _action_blend : public object {
public:
    static constexpr double vibration_ms = 1000;
    static constexpr double shortest_blend_ms = 100;

    _action_blend();
    void _enabled(bool on) { enabled_ = on; }
    bool _enabled() const { return enabled_; }
    const QString& _action() const;
    const QString& _actual() const { return state_; }
    double _action_time() const;
    void blending_on();
    void blending_off();

protected:
    void on_destroy() override;

private:
    void stop_following_frames();

    QString state_;
    own<_cronometer> crono_;
    std::shared_ptr<class link> frames_;
    bool enabled_ = false;
};

}  // namespace korvel
