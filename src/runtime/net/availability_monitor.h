#pragma once
// Watches whether one web address can be reached, by probing it now and then
// on the game's clock. It raises an availability_event with the first result
// and whenever the answer changes; an explicit check_now() always answers.
// Reports arrive later, never inside the call that asked.
//
//     auto monitor = make<availability_monitor>(*platform.net, app.time(), probe_url);
//     monitor->on(availability_event::CHANGED, this, &connectivity::changed);
//     monitor->start();

#include "runtime/core/event.h"
#include "runtime/core/object.h"
#include "runtime/time/scheduler.h"

#include <QString>
#include <memory>
#include <optional>

namespace korvel {

class network;

class availability_event : public event {
public:
    static inline const QString CHANGED = QStringLiteral("availabilityChanged");
    explicit availability_event(bool available) : event(CHANGED), available_(available) {}
    bool available() const { return available_; }
    std::unique_ptr<event> clone() const override { return std::make_unique<availability_event>(*this); }

private:
    bool available_;
};

struct availability_options {
    milliseconds interval = 30000;  // game time between two probes
    int timeout_ms = 8000;          // real time a probe may take before it counts as unreachable
};

class availability_monitor : public object {
public:
    availability_monitor(network& net, scheduler& time, QString url, availability_options options = {});

    // Probes now and then every interval, until stop().
    void start();
    void stop();
    // Probes now and reports the result even when it did not change.
    void check_now();
    // The last result; nothing before the first probe has answered.
    std::optional<bool> available() const { return available_; }
    const QString& url() const { return url_; }

protected:
    void on_destroy() override;

private:
    void probe(bool always_report);
    void answered(bool reachable, bool always_report);

    network& net_;
    scheduler& time_;
    QString url_;
    availability_options options_;
    std::optional<bool> available_;
    std::shared_ptr<link> timer_;
    std::shared_ptr<link> probe_;
    bool report_next_ = false;
};

}  // namespace korvel
