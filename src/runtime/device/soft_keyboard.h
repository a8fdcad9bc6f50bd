#pragma once
// A phone's on-screen keyboard, as text inputs see it: it shows and hides, and
// its top edge (in stage pixels) tells how much of the stage it covers. The
// platform reports it here; the desktop has none, and tests simulate one.

#include "runtime/core/event.h"
#include "runtime/core/object.h"

#include <QString>
#include <memory>

namespace korvel {

namespace device_events {
inline const QString SOFT_KEYBOARD_ACTIVATE = QStringLiteral("softKeyboardActivate");
inline const QString SOFT_KEYBOARD_DEACTIVATE = QStringLiteral("softKeyboardDeactivate");
}  // namespace device_events

class soft_keyboard_event : public event {
public:
    soft_keyboard_event(const QString& type, double top) : event(type), top(top) {}
    // The keyboard's top edge in stage pixels.
    double top = 0;
    std::unique_ptr<event> clone() const override { return std::make_unique<soft_keyboard_event>(*this); }
};

class soft_keyboard : public object {
public:
    bool visible() const { return visible_; }
    // The top edge while shown; the stage's height while hidden.
    double top() const;
    // The platform (or a test) reports the keyboard shown with its top edge...
    void shown(double top);
    // ...and hidden. Each raises its event only on a change.
    void hidden();

private:
    bool visible_ = false;
    double top_ = 0;
};

}  // namespace korvel
