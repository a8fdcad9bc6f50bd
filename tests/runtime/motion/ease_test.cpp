// The easing curves: their ends are exact and their middles are the classic values.

#include "runtime/motion/ease.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct ease_case {
    const char* name;
    double (*fn)(double);
    double middle;
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMiddle) {
    const ease_case cases[] = {
        {"linear", ease::linear, 0.5},
        {"quad_in", ease::quad_in, 0.25},
        {"quad_out", ease::quad_out, 0.75},
        {"quad_in_out", ease::quad_in_out, 0.5},
        {"cubic_in", ease::cubic_in, 0.125},
        {"cubic_out", ease::cubic_out, 0.875},
        {"quart_in", ease::quart_in, 0.0625},
        {"quart_out", ease::quart_out, 0.9375},
        {"quint_in", ease::quint_in, 0.03125},
        {"quint_out", ease::quint_out, 0.96875},
        {"quint_in_out", ease::quint_in_out, 0.5},
        {"sine_in", ease::sine_in, 0.29289321881345254},
        {"sine_out", ease::sine_out, 0.7071067811865476},
        {"sine_in_out", ease::sine_in_out, 0.5},
        {"expo_in", ease::expo_in, 0.03125},
        {"expo_out", ease::expo_out, 0.96875},
        {"expo_in_out", ease::expo_in_out, 0.5},
        {"circ_in", ease::circ_in, 0.1339745962155614},
        {"circ_out", ease::circ_out, 0.8660254037844386},
        {"circ_in_out", ease::circ_in_out, 0.5},
        {"back_in", ease::back_in, -0.0876975},
        {"back_out", ease::back_out, 1.0876975},
        {"back_in_out", ease::back_in_out, 0.5},
        {"elastic_in", ease::elastic_in, -0.015625},
        {"elastic_out", ease::elastic_out, 1.015625},
        {"elastic_in_out", ease::elastic_in_out, 0.5},
        {"bounce_in", ease::bounce_in, 0.234375},
        {"bounce_out", ease::bounce_out, 0.765625},
        {"bounce_in_out", ease::bounce_in_out, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fn(0), 0.0);
        EXPECT_EQ(c.fn(1), 1.0);
        EXPECT_NEAR(c.fn(0.5), c.middle, 1e-6);
    }
}

TEST(Ease, BackAndElasticTakeTheirShapeParameters) {
    EXPECT_NEAR(ease::back_out_by(0)(0.5), ease::quad_out(0.5) + 0.125, 1e-12);  // a plain cubic out
    EXPECT_GT(ease::back_out_by(3)(0.5), ease::back_out(0.5));
    EXPECT_EQ(ease::elastic_out_with(1, 0)(1), 1.0);  // a bad period falls back to the default
    EXPECT_NEAR(ease::elastic_out_with(1, 0.3)(0.3), ease::elastic_out(0.3), 1e-12);
    EXPECT_EQ(default_ease(0.5), ease::quad_out(0.5));
}

}  // namespace
}  // namespace korvel
