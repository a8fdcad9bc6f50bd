// Inertial throws: slow flings stop inside the limits, fast ones end on a limit.

#include "runtime/motion/throw.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// The vertical scroll container's constants: resistance 100, 2 s at most, 1 s at least, 1 s overshoot.
throw_vars vertical(double velocity) {
    return {.velocity = velocity,
            .min = -420,
            .max = 0,
            .resistance = 100,
            .max_duration = 2,
            .min_duration = 1,
            .overshoot = 1};
}

struct run {
    std::vector<double> path;
    double seconds = 0;
    bool completed = false;
};

run throw_y(application& app, node* n, throw_vars vars) {
    run r;
    const double started = app.time().now();
    vars.on_update = [&r, n] { r.path.push_back(n->y()); };
    vars.on_complete = [&r, &app, started] {
        r.completed = true;
        r.seconds = (app.time().now() - started) / 1000;
    };
    throw_node(n, tween_property::y, vars);
    app.time().advance(5000);
    return r;
}

TEST(Throw, SlowFlingDeceleratesToAStopInsideTheLimits) {
    application app;
    auto* n = app.stage().add<node>();
    n->set_y(-200);
    const auto r = throw_y(app, n, vertical(-100));
    ASSERT_TRUE(r.completed);
    EXPECT_GE(r.seconds, 1.0);  // the minimum duration
    EXPECT_LT(n->y(), -200);
    EXPECT_GT(n->y(), -420);
    // Monotonic, and slowing: each step no larger than the one before.
    for (size_t i = 1; i < r.path.size(); ++i) EXPECT_LE(r.path[i], r.path[i - 1]);
    for (size_t i = 2; i < r.path.size(); ++i)
        EXPECT_LE(std::abs(r.path[i] - r.path[i - 1]), std::abs(r.path[i - 1] - r.path[i - 2]) + 1e-9);
}

TEST(Throw, FastFlingEndsExactlyOnTheLimitAfterOvershootingWithinReason) {
    application app;
    auto* n = app.stage().add<node>();
    n->set_y(-300);
    const auto r = throw_y(app, n, vertical(-5000));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(n->y(), -420);
    const double lowest = *std::min_element(r.path.begin(), r.path.end());
    EXPECT_LT(lowest, -420);  // it sprang back
    EXPECT_LE(r.seconds, 2.0 + 1e-9);
    const auto plan = plan_throw(-300, vertical(-5000));
    EXPECT_GT(lowest, plan.start + (*plan.bend - plan.start) * 2);  // never past its natural stop

    n->set_y(-10);
    const auto up = throw_y(app, n, vertical(5000));
    EXPECT_EQ(n->y(), 0);
    EXPECT_GT(*std::max_element(up.path.begin(), up.path.end()), 0);
}

TEST(Throw, ReleasedPastALimitGlidesBackAndReadsItsStartOnTheNextFrame) {
    application app;
    auto* n = app.stage().add<node>();
    throw_node(n, tween_property::y, vertical(0));
    n->set_y(50);  // the caller drags it after asking: the throw starts from here
    app.time().advance(frame_ms);
    EXPECT_GT(n->y(), 0);
    EXPECT_LE(n->y(), 50);
    app.time().advance(1000);
    EXPECT_EQ(n->y(), 0);
}

TEST(Throw, PlanHonoursTheDurationBoundsAndOpenLimits) {
    struct plan_case {
        const char* what;
        double start;
        throw_vars vars;
        double min_seconds, max_seconds;
    };
    const plan_case cases[] = {
        {"still, inside", -10, vertical(0), 1, 1},
        {"long fling is capped",
         -10,
         {.velocity = -50000, .resistance = 100, .max_duration = 2, .min_duration = 1},
         2,
         2},
        {"horizontal constants",
         -10,
         {.velocity = -90,
          .min = -500,
          .max = 0,
          .resistance = 300,
          .max_duration = 1,
          .min_duration = 0.3,
          .overshoot = 1},
         0.3,
         0.3},
        {"no resistance lasts the longest",
         0,
         {.velocity = 10, .resistance = 0, .max_duration = 5, .min_duration = 1},
         5,
         5},
        {"nonsense numbers", 0, {.velocity = std::nan(""), .resistance = -1, .max_duration = -3}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = plan_throw(c.start, c.vars);
        EXPECT_GE(p.duration, c.min_seconds);
        EXPECT_LE(p.duration, c.max_seconds);
        EXPECT_TRUE(std::isfinite(p.end));
        if (c.vars.min) {
            EXPECT_GE(p.end, *c.vars.min);
        }
        if (c.vars.max) {
            EXPECT_LE(p.end, *c.vars.max);
        }
        EXPECT_EQ(p.at(0), c.start);
        EXPECT_EQ(p.at(1), p.end);
    }
}

TEST(Throw, APressStopsItAndItEndsWithItsNode) {
    application app;
    auto* n = app.stage().add<node>();
    bool done = false;
    auto vars = vertical(-3000);
    vars.on_complete = [&] { done = true; };
    throw_node(n, tween_property::y, vars);
    app.time().advance(300);
    tween::kill_of(n);
    const double y = n->y();
    app.time().advance(3000);
    EXPECT_EQ(n->y(), y);
    EXPECT_FALSE(done);

    double value = 0;
    auto owner = make<object>();
    throw_value(
        owner.get(), "offset", [&] { return value; }, [&](double v) { value = v; }, {.velocity = 100});
    app.time().advance(100);
    owner->destroy();
    EXPECT_EQ(tween::live_count(), 0);
}

}  // namespace
}  // namespace korvel
