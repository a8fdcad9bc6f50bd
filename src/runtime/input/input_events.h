#pragma once
// Pointer and keyboard events. Pointer events bubble from the node under the
// pointer up to the stage. A press goes to the topmost drawn node at the point;
// a release goes to whatever is under the pointer then (there is no grab), and
// always reaches the stage, even outside the window.

#include "runtime/core/event.h"
#include "runtime/display/geometry.h"

#include <QString>

namespace korvel {

namespace pointer_events {
inline const QString DOWN = QStringLiteral("mouseDown");
inline const QString UP = QStringLiteral("mouseUp");
inline const QString MOVE = QStringLiteral("mouseMove");
// A press and a release on the same node.
inline const QString CLICK = QStringLiteral("click");
inline const QString WHEEL = QStringLiteral("mouseWheel");
}  // namespace pointer_events

namespace key_events {
inline const QString DOWN = QStringLiteral("keyDown");
inline const QString UP = QStringLiteral("keyUp");
}  // namespace key_events

class pointer_event : public event {
public:
    pointer_event(const QString& type, point stage_point, bool bubbles = true)
        : event(type, bubbles), stage_point_(stage_point) {}
    // Where the pointer is, in stage pixels.
    point stage_point() const { return stage_point_; }
    double stage_x() const { return stage_point_.x; }
    double stage_y() const { return stage_point_.y; }
    // Wheel steps (positive away from the user), for WHEEL.
    double delta = 0;
    std::unique_ptr<event> clone() const override { return std::make_unique<pointer_event>(*this); }

private:
    point stage_point_;
};

// Keys the game reads by name; others travel as their text.
enum class key { other, back, enter, up, down, left, right, space, backspace, del, home, end, tab, shift };

class key_event : public event {
public:
    key_event(const QString& type, enum key k, QString text = {})
        : event(type, true), key_(k), text_(std::move(text)) {}
    enum key which() const { return key_; }
    // Whether Shift was held (extends a selection in a text field).
    bool shift = false;
    // The characters the key types, if any.
    const QString& text() const { return text_; }
    std::unique_ptr<event> clone() const override { return std::make_unique<key_event>(*this); }

private:
    enum key key_;
    QString text_;
};

}  // namespace korvel
