#include "runtime/motion/timeline.h"

#include "runtime/core/application.h"
#include "runtime/motion/tween_engine.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {
double seconds_or_zero(double s) { return std::isfinite(s) && s > 0 ? s : 0; }
}  // namespace

std::shared_ptr<timeline> timeline::make(object* owner) {
    auto line = std::shared_ptr<timeline>(new timeline());
    auto& clock = application::current().time();
    line->owner_ = owner;
    line->start_ms_ = clock.now();
    line->made_frame_ = clock.frame_count();
    if (owner) {
        if (owner->destroyed()) {
            line->cancel();
            return line;
        }
        owner->keep(line);
    }
    tween_engine::get().add(line);
    return line;
}

timeline& timeline::place(const std::shared_ptr<tween>& t, double seconds, double at) {
    at = seconds_or_zero(at);
    const double delay = seconds_or_zero(t->vars_.delay);
    const int runs = t->vars_.repeat < 0 ? 1 : t->vars_.repeat + 1;
    const double length = seconds_or_zero(seconds) * runs + seconds_or_zero(t->vars_.repeat_delay) * (runs - 1);
    end_ = std::max(end_, at + delay + length);
    if (!active()) {
        t->cancel();
        return *this;
    }
    steps_.push_back(t);
    tween::launch(t, start_ms_ + at * 1000);
    return *this;
}

timeline& timeline::to(object* target, double seconds, tween_vars vars, std::optional<double> at) {
    return place(tween::make(target, seconds, std::move(vars), nullptr, false), seconds, at.value_or(end_));
}

timeline& timeline::from(object* target, double seconds, tween_vars vars, std::optional<double> at) {
    return place(tween::make(target, seconds, std::move(vars), nullptr, true), seconds, at.value_or(end_));
}

timeline& timeline::from_to(object* target, double seconds, const tween_vars& start, tween_vars end,
                            std::optional<double> at) {
    return place(tween::make(target, seconds, std::move(end), &start, false), seconds, at.value_or(end_));
}

timeline& timeline::call(std::function<void()> fn, std::optional<double> at) {
    // A call is a step of no length that completes at its time. It belongs to
    // the owner, or to the engine when the timeline has none.
    object* holder = owner_ ? owner_.get() : static_cast<object*>(&tween_engine::get());
    return place(tween::make(holder, 0, {.on_complete = std::move(fn)}, nullptr, false), 0, at.value_or(end_));
}

timeline& timeline::wait(double seconds) {
    end_ += seconds_or_zero(seconds);
    return *this;
}

timeline& timeline::label(const QString& name, std::optional<double> at) {
    labels_[name] = seconds_or_zero(at.value_or(end_));
    return *this;
}

double timeline::at(const QString& label, double offset) const {
    auto it = labels_.find(label);
    return (it != labels_.end() ? it->second : end_) + offset;
}

timeline& timeline::on_complete(std::function<void()> fn) {
    on_complete_ = std::move(fn);
    return *this;
}

double timeline::elapsed() const { return (application::current().time().now() - start_ms_) / 1000; }

void timeline::tick(double now) {
    if (application::current().time().frame_count() <= made_frame_) return;
    if (now < start_ms_ + end_ * 1000 - 1e-9) return;
    if (std::any_of(steps_.begin(), steps_.end(), [](const auto& s) { return s->active(); })) return;
    auto done = std::move(on_complete_);
    cancel();
    if (done) done();
}

void timeline::on_cancel() {
    auto steps = std::move(steps_);
    steps_.clear();
    for (auto& s : steps) s->cancel();
}

}  // namespace korvel
