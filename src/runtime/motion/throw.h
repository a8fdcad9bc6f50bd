#pragma once
// An inertial throw: a value let go at some speed slows down to a stop, as a
// flicked list does. With end limits it comes to rest inside them: when its
// natural stop lies beyond a limit, it ends on that limit, overshooting a
// little on the way and springing back.
//
// The path: with resistance r (units per second each second) the throw would
// last |v| / r seconds; the ease's starting slope tells how far it goes in
// that time at start speed v. If that stop lies past a limit, the time is cut
// to the time the value needs to reach the limit plus the overshoot
// tolerance. The time is then held within [min_duration, max_duration], the
// stop is worked out again for it, and a stop beyond a limit is replaced by
// the limit, reached along a curve that leaves at the throw's start speed.
//
//     throw_node(content, tween_property::y, {.velocity = v, .min = top - overlap, .max = top,
//                .resistance = 100, .max_duration = 2, .min_duration = 1, .overshoot = 1});

#include "runtime/motion/tween.h"

#include <functional>
#include <memory>
#include <optional>

namespace korvel {

class node;

struct throw_vars {
    // Units per second at the start.
    double velocity = 0;
    // End limits; either may be left open.
    std::optional<double> min{}, max{};
    double resistance = 100;
    // Seconds.
    double max_duration = 3;
    double min_duration = 0.5;
    // Extra seconds a throw past a limit may take beyond reaching it.
    double overshoot = 1;
    easing ease = ease::quint_out;
    // A second owner: the throw also ends when it is destroyed.
    object* owner = nullptr;
    std::function<void()> on_update{};
    std::function<void()> on_complete{};
};

// The worked-out throw of a value starting at `start`.
struct throw_plan {
    double duration = 0;  // seconds
    double end = 0;       // where it comes to rest
    // Where the path heads at first, when it bends back to a limit; the path is
    // a quadratic curve from start through this point to end.
    std::optional<double> bend{};
    // The value at `eased` (the ease applied to the time's share).
    double at(double eased) const;
    double start = 0;
};

// Works out the throw of a value now at `start`.
throw_plan plan_throw(double start, const throw_vars& vars);

// Throws a node's property (x, y, rotation, alpha, a scale...). The start is
// read when the throw begins, on the next frame.
std::shared_ptr<tween> throw_node(node* target, tween_property property, throw_vars vars);
// Throws one of the game's values, read and written through its accessors.
std::shared_ptr<tween> throw_value(object* owner, const QString& key, std::function<double()> get,
                                   std::function<void(double)> set, throw_vars vars);

}  // namespace korvel
