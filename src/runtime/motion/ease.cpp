#include "runtime/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::ease {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double back_overshoot = 1.70158;
constexpr double elastic_period = 0.3;

// Builds the out and in-out forms from an in curve, so each family states its
// shape once.
template <double (*in)(double)>
double out_of(double t) {
    return 1 - in(1 - t);
}
template <double (*in)(double)>
double in_out_of(double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double power2(double t) { return t * t; }
double power3(double t) { return t * t * t; }
double power4(double t) { return t * t * t * t; }
double power5(double t) { return t * t * t * t * t; }

double back_with(double t, double s) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * ((s + 1) * t - s); }

double elastic_in_with(double t, double amplitude, double period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double a = amplitude;
    double s;
    if (a < 1) {
        a = 1;
        s = period / 4;
    } else {
        s = period / (2 * pi) * std::asin(1 / a);
    }
    const double u = t - 1;
    return -(a * std::pow(2, 10 * u) * std::sin((u - s) * (2 * pi) / period));
}

}  // namespace

double linear(double t) { return t; }

double quad_in(double t) { return power2(t); }
double quad_out(double t) { return out_of<power2>(t); }
double quad_in_out(double t) { return in_out_of<power2>(t); }
double cubic_in(double t) { return power3(t); }
double cubic_out(double t) { return out_of<power3>(t); }
double cubic_in_out(double t) { return in_out_of<power3>(t); }
double quart_in(double t) { return power4(t); }
double quart_out(double t) { return out_of<power4>(t); }
double quart_in_out(double t) { return in_out_of<power4>(t); }
double quint_in(double t) { return power5(t); }
double quint_out(double t) { return out_of<power5>(t); }
double quint_in_out(double t) { return in_out_of<power5>(t); }

double sine_in(double t) { return t >= 1 ? 1 : 1 - std::cos(t * pi / 2); }
double sine_out(double t) { return t >= 1 ? 1 : std::sin(t * pi / 2); }
double sine_in_out(double t) { return t >= 1 ? 1 : -(std::cos(pi * t) - 1) / 2; }

double expo_in(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2, 10 * (t - 1)); }
double expo_out(double t) { return out_of<expo_in>(t); }
double expo_in_out(double t) { return in_out_of<expo_in>(t); }

double circ_in(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double circ_out(double t) { return out_of<circ_in>(t); }
double circ_in_out(double t) { return in_out_of<circ_in>(t); }

double back_in(double t) { return back_with(t, back_overshoot); }
double back_out(double t) { return 1 - back_with(1 - t, back_overshoot); }
double back_in_out(double t) {
    // The classic in-out form overshoots a little more on each side.
    const double s = back_overshoot * 1.525;
    return t < 0.5 ? back_with(2 * t, s) / 2 : 1 - back_with(2 - 2 * t, s) / 2;
}

double elastic_in(double t) { return elastic_in_with(t, 1, elastic_period); }
double elastic_out(double t) { return 1 - elastic_in_with(1 - t, 1, elastic_period); }
double elastic_in_out(double t) {
    const double p = elastic_period * 1.5;
    return t < 0.5 ? elastic_in_with(2 * t, 1, p) / 2 : 1 - elastic_in_with(2 - 2 * t, 1, p) / 2;
}

double bounce_out(double t) {
    if (t >= 1) return 1;
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double bounce_in(double t) { return 1 - bounce_out(1 - t); }
double bounce_in_out(double t) { return t < 0.5 ? bounce_in(2 * t) / 2 : (1 + bounce_out(2 * t - 1)) / 2; }

easing back_in_by(double overshoot) {
    return [overshoot](double t) { return back_with(t, overshoot); };
}
easing back_out_by(double overshoot) {
    return [overshoot](double t) { return 1 - back_with(1 - t, overshoot); };
}
easing elastic_out_with(double amplitude, double period) {
    if (!(period > 0)) period = elastic_period;
    return [amplitude, period](double t) { return 1 - elastic_in_with(1 - t, amplitude, period); };
}

}  // namespace korvel::ease
