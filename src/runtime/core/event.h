#pragma once
// An event is one message from a sender to its listeners. The runtime's own
// events (pointer, keyboard, frame, life cycle) and the game's custom event all
// derive from it. Dispatch is synchronous: every listener has run when the
// raising call returns.

#include <QString>
#include <memory>

namespace korvel {

class object;

class event {
public:
    explicit event(QString type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~event() = default;
    event(const event&) = default;
    event& operator=(const event&) = default;

    // The event type, compared as exact text.
    const QString& type() const { return type_; }
    // Whether the event travels from its target up the display tree to the stage.
    bool bubbles() const { return bubbles_; }
    // The object that raised the event.
    object* target() const { return target_; }
    // The object whose listeners are being called right now.
    object* current_target() const { return current_target_; }
    // Stops the event from reaching further objects up the tree.
    void stop_propagation() { stopped_ = true; }
    bool propagation_stopped() const { return stopped_; }
    // A copy for a fresh dispatch; derived events share their payload with it.
    virtual std::unique_ptr<event> clone() const { return std::make_unique<event>(*this); }

private:
    friend class object;
    QString type_;
    bool bubbles_ = false;
    bool stopped_ = false;
    object* target_ = nullptr;
    object* current_target_ = nullptr;
};

}  // namespace korvel
