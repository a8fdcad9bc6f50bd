#include "frames/gap_log.h"

#include "bench/frame_log.h"

#include <QJsonArray>
#include <algorithm>

namespace korvel::frames {

void gap_log::start() {
    gaps_.clear();
    slow_.clear();
    current_ = {};
    moving_ms_ = 0;
    paused_ = true;
    recording_ = true;
}

void gap_log::add_to_gap(const tick_report& r) {
    tick_report& s = current_.spent;
    ++current_.ticks;
    s.late_ms += r.late_ms;
    s.update_ms += r.update_ms;
    s.paint_ms += r.paint_ms;
    s.waited_ms += r.waited_ms;
    s.begin_ms += r.begin_ms;
    s.present_ms += r.present_ms;
    s.flush_ms += r.flush_ms;
}

void gap_log::tick(const tick_report& r) {
    if (!recording_) return;
    if (!r.shown) {
        paused_ = true;
        current_ = {};
        return;
    }
    add_to_gap(r);
    const double now = double(clock_.nsecsElapsed()) / 1e6;
    if (!paused_) {
        const double gap = now - last_shown_;
        gaps_.push_back(gap);
        moving_ms_ += gap;
        current_.gap_ms = gap;
        if (gap > slow_gap_ms) slow_.push_back(current_);
    }
    current_ = {};
    last_shown_ = now;
    paused_ = false;
}

namespace {

QJsonObject spent_json(double gap_ms, int ticks, const tick_report& s) {
    const double ours = s.late_ms + s.update_ms + s.paint_ms + s.waited_ms + s.begin_ms + s.present_ms + s.flush_ms;
    return {{"gap_ms", bench::rounded(gap_ms)},       {"ticks", ticks},
            {"late_ms", bench::rounded(s.late_ms)},   {"update_ms", bench::rounded(s.update_ms)},
            {"paint_ms", bench::rounded(s.paint_ms)}, {"waited_ms", bench::rounded(s.waited_ms)},
            {"begin_ms", bench::rounded(s.begin_ms)}, {"present_ms", bench::rounded(s.present_ms)},
            {"flush_ms", bench::rounded(s.flush_ms)}, {"elsewhere_ms", bench::rounded(gap_ms - ours)}};
}

}  // namespace

QJsonObject gap_log::report() const {
    const bench::spread s = bench::spread_of(gaps_);
    QJsonArray slow;
    for (const gap_spent& g : slow_) slow.append(spent_json(g.gap_ms, g.ticks, g.spent));
    return {{"gaps", int(gaps_.size())},
            {"fps", bench::rounded(moving_ms_ > 0 ? double(gaps_.size()) * 1000 / moving_ms_ : 0)},
            {"median_gap_ms", bench::rounded(s.median_ms)},
            {"p99_gap_ms", bench::rounded(s.p99_ms)},
            {"max_gap_ms", bench::rounded(gaps_.empty() ? 0 : *std::max_element(gaps_.begin(), gaps_.end()))},
            {"gaps_over_25_ms", int(slow_.size())},
            {"slow_gaps", slow}};
}

}  // namespace korvel::frames
