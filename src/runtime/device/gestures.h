#pragma once
// Two-finger gestures, delivered at the stage: zoom (a pinch, with horizontal
// and vertical scale factors; under 1 the fingers close in) and pan (a
// two-finger drag, with its offsets). The game switches the application-wide
// gesture input mode on before it listens; single touches still arrive as
// pointer events. On the desktop, in gesture mode, the wheel is the pinch:
// away from the user zooms in, towards pinches.

#include "runtime/core/event.h"
#include "runtime/core/object.h"

#include <QString>
#include <memory>

namespace korvel {

namespace gesture_events {
inline const QString ZOOM = QStringLiteral("gestureZoom");
inline const QString PAN = QStringLiteral("gesturePan");
}  // namespace gesture_events

class zoom_event : public event {
public:
    zoom_event(double sx, double sy) : event(gesture_events::ZOOM), scale_x(sx), scale_y(sy) {}
    double scale_x = 1, scale_y = 1;
    std::unique_ptr<event> clone() const override { return std::make_unique<zoom_event>(*this); }
};

class pan_event : public event {
public:
    pan_event(double dx, double dy) : event(gesture_events::PAN), offset_x(dx), offset_y(dy) {}
    double offset_x = 0, offset_y = 0;
    std::unique_ptr<event> clone() const override { return std::make_unique<pan_event>(*this); }
};

class gestures : public object {
public:
    // Scale of one wheel step.
    static constexpr double wheel_step = 1.1;

    // The application-wide gesture input mode.
    void set_gesture_mode(bool on);
    bool gesture_mode() const { return gesture_mode_; }
    // Raises a zoom or a pan at the stage (the platform, the driver or a test).
    void zoom(double scale_x, double scale_y);
    void pan(double offset_x, double offset_y);

private:
    void listen_to_wheel();

    bool gesture_mode_ = false;
    bool listening_ = false;
};

}  // namespace korvel
