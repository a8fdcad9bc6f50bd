#include "runtime/motion/throw.h"

#include "runtime/display/node.h"
#include "runtime/motion/tween_track.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// The share of time at which the ease's starting slope is sampled.
constexpr double slope_sample = 0.05;

double start_slope(const easing& e) {
    const double reached = e ? e(slope_sample) : ease::quint_out(slope_sample);
    return reached > 0 ? reached / slope_sample : 1;
}

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// How far a throw at speed v goes in `seconds` along the ease.
double travel(double v, double seconds, double slope) { return v * seconds / slope; }

std::optional<double> limit_passed(double value, const throw_vars& t) {
    if (t.max && value > *t.max) return t.max;
    if (t.min && value < *t.min) return t.min;
    return std::nullopt;
}

class throw_track : public tween_track {
public:
    throw_track(tween_property p, QString key, std::function<double()> get, std::function<void(double)> set,
                throw_vars vars)
        : tween_track(p, std::move(key)), get_(std::move(get)), set_(std::move(set)), vars_(std::move(vars)) {}

    std::optional<double> begin() override {
        plan_ = plan_throw(get_(), vars_);
        return plan_.duration;
    }
    void apply(double eased, bool at_end) override { set_(at_end ? plan_.end : plan_.at(eased)); }

private:
    std::function<double()> get_;
    std::function<void(double)> set_;
    throw_vars vars_;
    throw_plan plan_;
};

tween_vars timing_of(throw_vars& v) {
    return {
        .ease = v.ease, .owner = v.owner, .on_update = std::move(v.on_update), .on_complete = std::move(v.on_complete)};
}

}  // namespace

double throw_plan::at(double eased) const {
    if (eased >= 1) return end;
    if (!bend) return start + (end - start) * eased;
    const double u = 1 - eased;
    return u * u * start + 2 * u * eased * *bend + eased * eased * end;
}

throw_plan plan_throw(double start, const throw_vars& t) {
    const double v = finite_or(t.velocity, 0);
    const double slope = start_slope(t.ease);
    const double longest = std::max(0.0, finite_or(t.max_duration, 0));
    const double shortest = std::clamp(finite_or(t.min_duration, 0), 0.0, longest);
    const double resistance = finite_or(t.resistance, 0);

    double seconds = resistance > 0 ? std::abs(v) / resistance : longest;
    if (auto limit = limit_passed(start + travel(v, seconds, slope), t); limit && v != 0) {
        // Time to reach the limit, if the throw heads for it at all.
        const double to_limit = (*limit - start) * slope / v;
        if (to_limit >= 0) seconds = std::min(seconds, to_limit + std::max(0.0, finite_or(t.overshoot, 0)));
    }
    seconds = std::clamp(seconds, shortest, longest);

    throw_plan plan;
    plan.start = start;
    plan.duration = seconds;
    const double natural = start + travel(v, seconds, slope);
    if (auto limit = limit_passed(natural, t)) {
        plan.end = *limit;
        // Leaving at the throw's own speed: the curve's first control point lies
        // halfway to the natural stop.
        plan.bend = start + (natural - start) / 2;
    } else {
        plan.end = natural;
    }
    return plan;
}

std::shared_ptr<tween> throw_node(node* target, tween_property property, throw_vars vars) {
    if (!target) return nullptr;
    std::function<double()> get;
    std::function<void(double)> set;
    switch (property) {
        case tween_property::x:
            get = [target] { return target->x(); }, set = [target](double v) { target->set_x(v); };
            break;
        case tween_property::y:
            get = [target] { return target->y(); }, set = [target](double v) { target->set_y(v); };
            break;
        case tween_property::scale_x:
            get = [target] { return target->scale_x(); }, set = [target](double v) { target->set_scale_x(v); };
            break;
        case tween_property::scale_y:
            get = [target] { return target->scale_y(); }, set = [target](double v) { target->set_scale_y(v); };
            break;
        case tween_property::rotation:
            get = [target] { return target->rotation(); }, set = [target](double v) { target->set_rotation(v); };
            break;
        case tween_property::alpha:
            get = [target] { return target->alpha(); }, set = [target](double v) { target->set_alpha(v); };
            break;
        default:
            return nullptr;
    }
    auto track = std::make_shared<throw_track>(property, QString(), std::move(get), std::move(set), vars);
    return tween::along(target, vars.max_duration, std::move(track), timing_of(vars));
}

std::shared_ptr<tween> throw_value(object* owner, const QString& key, std::function<double()> get,
                                   std::function<void(double)> set, throw_vars vars) {
    if (!owner || !get || !set) return nullptr;
    auto track = std::make_shared<throw_track>(tween_property::value, key, std::move(get), std::move(set), vars);
    return tween::along(owner, vars.max_duration, std::move(track), timing_of(vars));
}

}  // namespace korvel
