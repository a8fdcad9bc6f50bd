#include "runtime/device/life_cycle.h"

namespace korvel {

void life_cycle::activated() {
    if (active_) return;
    active_ = true;
    dispatch(app_events::ACTIVATE);
}

void life_cycle::deactivated() {
    if (!active_) return;
    active_ = false;
    dispatch(app_events::DEACTIVATE);
}

void life_cycle::request_exit() {
    if (exit_requested_) return;
    exit_requested_ = true;
    dispatch(app_events::EXIT_REQUESTED);
}

}  // namespace korvel
