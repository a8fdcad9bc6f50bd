#pragma once
// The gaps between frames shown in a window while a scene moves. A gap is
// counted from one shown frame to the next only when no tick between them
// found nothing to show: a pause of the scene itself is no dropped frame.
// Each gap over the limit keeps what its ticks spent their time on.

#include "runtime/display/window.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <vector>

namespace korvel::frames {

class gap_log {
public:
    // A gap longer than this, in ms, drops a frame at 60 a second.
    static constexpr double slow_gap_ms = 25;

    gap_log() { clock_.start(); }
    // A tick of the window's clock: a frame shown, or a tick that showed none.
    void tick(const tick_report& r);
    void start();
    // {"gaps", "fps", "median_gap_ms", "p99_gap_ms", "max_gap_ms", "gaps_over_25_ms",
    //  "slow_gaps": [{"gap_ms", "ticks", "late_ms", "update_ms", "paint_ms", "waited_ms",
    //  "begin_ms", "present_ms", "flush_ms", "elsewhere_ms"}]} for what was shown since start().
    QJsonObject report() const;

private:
    // The ticks within one gap, summed.
    struct gap_spent {
        double gap_ms = 0;
        int ticks = 0;
        tick_report spent;
    };
    void add_to_gap(const tick_report& r);

    QElapsedTimer clock_;
    std::vector<double> gaps_;
    std::vector<gap_spent> slow_;
    gap_spent current_;
    double last_shown_ = -1;
    double moving_ms_ = 0;  // time spent within counted gaps
    bool paused_ = true;
    bool recording_ = false;
};

}  // namespace korvel::frames
