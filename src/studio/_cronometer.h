#pragma once
// A stopwatch on the game's clock. The gesture detectors measure each action
// with one, every glass slot times its order with one, and the clock widget
// counts on one. Paused spans are left out, and the reading refreshes every
// 100 ms, so a reading is a whole number of ticks (up to 100 ms behind).
//
// Measuring one action: reset_timer() then restart_timer(); at its end
// pause_timer(); its duration: get_timer().

#include "runtime/core/object.h"
#include "runtime/time/scheduler.h"

#include <memory>

namespace korvel {

class _cronometer : public object {
public:
    static constexpr milliseconds REFRESH_MS = 100;

    // Starts at once, as start_timer().
    _cronometer();

    // Measures afresh from now: the reading drops to 0 and a new refresh starts,
    // also on a stopwatch that runs already.
    void start_timer();
    // Freezes the reading at its last refresh; a second pause moves the pause
    // moment to the later call.
    void pause_timer();
    // Continues a paused or reset stopwatch, leaving out the time it stood
    // still; on a running one it does nothing.
    void restart_timer();
    // Stops and zeroes: the reading is 0 until restart_timer().
    void reset_timer();
    // The reading in milliseconds.
    int get_timer() const { return elapsed_; }
    bool running() const { return ticking_ != nullptr; }

protected:
    void on_destroy() override;

private:
    void start_refresh();
    void stop_refresh();
    void refresh();

    milliseconds start_ = 0;
    milliseconds paused_at_ = 0;
    milliseconds paused_total_ = 0;
    int elapsed_ = 0;
    std::shared_ptr<link> ticking_;
};

}  // namespace korvel
