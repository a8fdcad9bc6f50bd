#pragma once
// The application's life on the device: it is activated and deactivated as it
// gains and loses the user (the window's focus on the desktop), it may keep the
// screen awake, and it may ask to exit. An exit is only a request: the shell
// listens for it and ends the program, so tests and the driver can watch it.

#include "runtime/core/object.h"

#include <QString>

namespace korvel {

namespace app_events {
inline const QString ACTIVATE = QStringLiteral("activate");
inline const QString DEACTIVATE = QStringLiteral("deactivate");
inline const QString EXIT_REQUESTED = QStringLiteral("exitRequested");
}  // namespace app_events

class life_cycle : public object {
public:
    bool active() const { return active_; }
    // The platform reports the application gaining or losing the user; each
    // raises its event only on a change.
    void activated();
    void deactivated();

    // Keeps the screen from dimming while the game runs.
    void set_keep_awake(bool on) { keep_awake_ = on; }
    bool keep_awake() const { return keep_awake_; }

    // Asks to end the application; raises EXIT_REQUESTED once.
    void request_exit();
    bool exit_requested() const { return exit_requested_; }

private:
    bool active_ = true;
    bool keep_awake_ = false;
    bool exit_requested_ = false;
};

}  // namespace korvel
