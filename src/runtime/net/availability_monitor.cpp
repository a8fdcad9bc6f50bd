#include "runtime/net/availability_monitor.h"

#include "runtime/net/http.h"

#include <utility>

namespace korvel {

availability_monitor::availability_monitor(network& net, scheduler& time, QString url, availability_options options)
    : net_(net), time_(time), url_(std::move(url)), options_(options) {}

void availability_monitor::start() {
    stop();
    probe(false);
    timer_ = time_.every(this, options_.interval, [this](int) { probe(false); });
}

void availability_monitor::stop() {
    if (timer_) timer_->cancel();
    timer_.reset();
}

void availability_monitor::check_now() { probe(true); }

void availability_monitor::on_destroy() {
    stop();
    if (probe_) probe_->cancel();
    object::on_destroy();
}

void availability_monitor::probe(bool always_report) {
    report_next_ = report_next_ || always_report;
    if (probe_ && probe_->active()) return;  // one probe at a time; its answer serves both
    http_request request{.method = "HEAD", .url = url_, .timeout_ms = options_.timeout_ms};
    probe_ = net_.send(this, request, [this](const http_reply& reply) {
        // Any HTTP answer, even an error status, shows that the address can be reached.
        answered(!reply.network_error && reply.status > 0, std::exchange(report_next_, false));
    });
}

void availability_monitor::answered(bool reachable, bool always_report) {
    const bool changed = available_ != reachable;
    available_ = reachable;
    if (!changed && !always_report) return;
    availability_event e(reachable);
    dispatch(e);
}

}  // namespace korvel
