// The stopwatch on the game's clock.

#include "studio/_cronometer.h"

#include "runtime/core/application.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct clock_fixture : ::testing::Test {
    application app;
    void wait(milliseconds ms) { app.time().advance(ms); }
};

TEST_F(clock_fixture, PausedAtOnceReadsZero) {
    auto watch = make<_cronometer>();
    watch->pause_timer();
    wait(1000);
    EXPECT_EQ(watch->get_timer(), 0);
}

TEST_F(clock_fixture, OneActionReadsWholeTicks) {
    auto watch = make<_cronometer>();
    watch->pause_timer();
    wait(300);
    watch->reset_timer();
    EXPECT_EQ(watch->get_timer(), 0);
    wait(500);
    EXPECT_EQ(watch->get_timer(), 0) << "a reset stopwatch stands still";
    watch->restart_timer();
    wait(1050);
    watch->pause_timer();
    EXPECT_GT(watch->get_timer(), 900);
    EXPECT_LE(watch->get_timer(), 1000);
    EXPECT_EQ(watch->get_timer() % 100, 0);
}

TEST_F(clock_fixture, PausedSpansAreLeftOut) {
    auto watch = make<_cronometer>();
    wait(2000);
    watch->pause_timer();
    wait(5000);
    watch->restart_timer();
    wait(2000);
    EXPECT_EQ(watch->get_timer(), 4000);
}

TEST_F(clock_fixture, StartZeroesARunningWatchAndRestartLeavesItAlone) {
    auto watch = make<_cronometer>();
    wait(1500);
    watch->restart_timer();
    wait(500);
    EXPECT_EQ(watch->get_timer(), 2000) << "restart on a running watch does nothing";
    watch->start_timer();
    EXPECT_EQ(watch->get_timer(), 0);
    wait(300);
    EXPECT_EQ(watch->get_timer(), 300);
    EXPECT_EQ(app.time().timer_count(), 1) << "start replaces the refresh, it does not add one";
}

TEST_F(clock_fixture, DestroyEndsTheRefresh) {
    auto watch = make<_cronometer>();
    wait(200);
    watch->destroy();
    EXPECT_EQ(app.time().timer_count(), 0);
    wait(500);
    EXPECT_EQ(watch->get_timer(), 200);
}

}  // namespace
}  // namespace korvel
