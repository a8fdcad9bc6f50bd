#include "studio/_cronometer.h"

#include "runtime/core/application.h"
#include "studio/_util_functions.h"

namespace korvel {
namespace {
milliseconds now() { return application::current().time().now(); }
}  // namespace

_cronometer::_cronometer() { start_timer(); }

void _cronometer::start_timer() {
    stop_refresh();
    start_ = now();
    paused_total_ = 0;
    elapsed_ = 0;
    start_refresh();
}

void _cronometer::pause_timer() {
    stop_refresh();
    paused_at_ = now();
}

void _cronometer::restart_timer() {
    if (running()) return;
    paused_total_ += now() - paused_at_;
    start_refresh();
}

void _cronometer::reset_timer() {
    stop_refresh();
    start_ = paused_at_ = now();
    paused_total_ = 0;
    refresh();
}

void _cronometer::on_destroy() {
    stop_refresh();
    object::on_destroy();
}

void _cronometer::start_refresh() {
    if (destroyed()) return;
    ticking_ = application::current().time().every(this, REFRESH_MS, [this](int) { refresh(); });
}

void _cronometer::stop_refresh() {
    if (ticking_) ticking_->cancel();
    ticking_.reset();
}

void _cronometer::refresh() { elapsed_ = int(round_half_up(now() - start_ - paused_total_)); }

}  // namespace korvel
