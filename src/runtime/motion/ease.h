#pragma once
// Easing curves: a function from the share of a tween's time that has passed
// (0 to 1) to the share of the way the value has gone. Every curve starts at
// exactly 0 and ends at exactly 1; back, elastic and bounce leave [0, 1] on
// the way. These are the classic equations of animation (in, out and in-out
// of each family). The game's default is quad_out.

#include <functional>

namespace korvel {

using easing = std::function<double(double)>;

namespace ease {

double linear(double t);

double quad_in(double t);
double quad_out(double t);
double quad_in_out(double t);
double cubic_in(double t);
double cubic_out(double t);
double cubic_in_out(double t);
double quart_in(double t);
double quart_out(double t);
double quart_in_out(double t);
double quint_in(double t);
double quint_out(double t);
double quint_in_out(double t);
double sine_in(double t);
double sine_out(double t);
double sine_in_out(double t);
double expo_in(double t);
double expo_out(double t);
double expo_in_out(double t);
double circ_in(double t);
double circ_out(double t);
double circ_in_out(double t);
// Back curves overshoot by 1.70158 (about 10 %).
double back_in(double t);
double back_out(double t);
double back_in_out(double t);
// Elastic curves swing with amplitude 1 and period 0.3 (0.45 in-out).
double elastic_in(double t);
double elastic_out(double t);
double elastic_in_out(double t);
double bounce_in(double t);
double bounce_out(double t);
double bounce_in_out(double t);

// Back curves with another overshoot.
easing back_in_by(double overshoot);
easing back_out_by(double overshoot);
// Elastic curves with another amplitude (at least 1) and period.
easing elastic_out_with(double amplitude, double period);

}  // namespace ease

// The ease a tween gets when it names none.
inline double default_ease(double t) { return ease::quad_out(t); }

}  // namespace korvel
