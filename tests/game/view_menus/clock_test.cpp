// The clock widget on the virtual clock: counting up and down, the one
// time-out of a run, stop, pause and the game-wide pause, colours by elapsed
// time, and a run restarted from inside its own time-out.

#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "hud_fixture.h"

namespace korvel::testing {
namespace {

// Clocks are placed on a stage, run by moving the application's time forward, and judged by their
// text, their colour and whether they still refresh. The fixture counts time-outs through a
// listener added to each clock it makes, so clocks made in the same test share one count. Text
// follows the refresh and not the call that reads it, which is why waits tend to run a little past
// a full second.
struct clock_widget : hud_fixture {
    int timeouts = 0;
    _clock_ui* clock(_clock_specs s = {}) {
        auto* c = put<_clock_ui>(s);
        c->move_to(240, 400);
        c->on(ON_TIME_OUT, c, [this](event&) { ++timeouts; });
        return c;
    }
    _clock_specs countdown() {
        // A countdown of one minute, 60000 ms, with its text hanging from the origin.
        return {._align = hud::left, ._template = hud::REVERSE, ._max_time = 60000, ._font_size = 18};
    }
};

TEST_F(clock_widget, ACountdownReadsZeroThenFiftyNineAndTimesOutOnce200MsEarly) {
    auto* c = clock(countdown());
    EXPECT_EQ(c->text(), "00:00");
    c->_start();
    EXPECT_EQ(c->text(), "00:00");
    // At 101 ms there are 59.899 s left, and the part of a second is dropped, giving 00:59. After
    // the next wait 0.799 s are left: the text reads 00:00 but the run is not over. It ends at
    // 59.8 s, 200 ms before the minute is full.
    wait(101);
    EXPECT_EQ(c->text(), "00:59");
    wait(59000);
    EXPECT_EQ(c->text(), "00:00") << "its last second";
    EXPECT_EQ(timeouts, 0);
    wait(700);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(c->text(), "00:00");
    EXPECT_FALSE(c->refreshing());
    wait(5000);
    EXPECT_EQ(timeouts, 1) << "once per start";
}

TEST_F(clock_widget, ALateRefreshStillTimesOutOnceAndShowsZero) {
    auto* c = clock(countdown());
    c->_start();
    // One long step: the refresh finds the value far below zero.
    app->time().advance(75000);
    // 75 s into a 60 s run the value is 15 s below zero. The text must stop at zero, and the
    // skipped refreshes must not each raise a time-out.
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(c->text(), "00:00");
}

TEST_F(clock_widget, StartingTwiceCountsFromZeroWithOneRefresh) {
    auto* c = clock();
    c->_start();
    wait(5000);
    EXPECT_EQ(c->text(), "00:05");
    // An equal number of timers before and after shows that the second start replaces the first
    // refresh instead of adding another.
    const int timers = app->time().timer_count();
    c->_start();
    EXPECT_EQ(c->text(), "00:00");
    EXPECT_EQ(app->time().timer_count(), timers);
    wait(2050);
    EXPECT_EQ(c->text(), "00:02");
}

TEST_F(clock_widget, StopKeepsTheTextAndTheNextStartCountsAfresh) {
    auto* c = clock({._alert_colors = true});
    c->_start();
    wait(61000);
    EXPECT_EQ(c->text(), "01:01");
    EXPECT_EQ(c->text_color(), _clock_ui::RED);
    c->_stop();
    wait(3000);
    EXPECT_EQ(c->text(), "01:01");
    c->_start();
    EXPECT_EQ(c->text(), "00:00");
    EXPECT_EQ(c->text_color(), _clock_ui::GREEN) << "a new run shows nothing of the last, its colour neither";
    wait(250);
    EXPECT_EQ(c->text(), "00:00");
    EXPECT_EQ(c->text_color(), _clock_ui::GREEN);
}

TEST_F(clock_widget, ThePauseFlagFreezesEverythingAndAPausedSpanIsNotCounted) {
    auto* c = clock({._alert_colors = true});
    c->_start();
    wait(29500);
    EXPECT_EQ(c->text(), "00:29");
    _main_setup::getInstance()._pause(true);
    c->_pause();
    wait(10000);
    EXPECT_EQ(c->text(), "00:29");
    EXPECT_EQ(c->text_color(), _clock_ui::GREEN);
    _main_setup::getInstance()._pause(false);
    // The run goes on from 29.5 s, so one more second makes 30.5 s: 00:30, and yellow. Had the
    // paused ten seconds been counted, it would read 00:40.
    c->_restart();
    wait(1000);
    EXPECT_EQ(c->text(), "00:30");
    EXPECT_EQ(c->text_color(), _clock_ui::YELLOW);
}

TEST_F(clock_widget, ColoursChangeAtExactlyThirtyAndSixtySeconds) {
    EXPECT_EQ(_clock_ui::alert_color(29999), _clock_ui::GREEN);
    // The limits belong to the later colour: 30000 is already yellow and 60000 already red.
    EXPECT_EQ(_clock_ui::alert_color(30000), _clock_ui::YELLOW);
    EXPECT_EQ(_clock_ui::alert_color(59999), _clock_ui::YELLOW);
    EXPECT_EQ(_clock_ui::alert_color(60000), _clock_ui::RED);
}

TEST_F(clock_widget, PastAnHourTheMinutesStartAgain) {
    auto* c = clock();
    c->_start();
    // 3665000 ms are 61 minutes and 5 seconds; the hour is dropped, which leaves 01:05.
    wait(3600000 + 65000);
    EXPECT_EQ(c->text(), "01:05");
}

TEST_F(clock_widget, TheTextIsCentredOnTheOriginOrHangsFromIt) {
    auto* centred = clock();
    const rect cb = centred->child_at(0)->bounds_in(centred);
    EXPECT_NEAR(cb.x + cb.width / 2, 0, 0.5);
    EXPECT_NEAR(cb.y + cb.height / 2, 0, 0.5);
    auto* left = clock(countdown());
    const rect lb = left->child_at(0)->bounds_in(left);
    EXPECT_NEAR(lb.x, 0, 0.5);
    EXPECT_NEAR(lb.y, 0, 0.5);
}

TEST_F(clock_widget, ARunStartedFromInsideTheTimeOutIsLeftRunning) {
    auto* c = clock(countdown());
    // This listener joins the counting one, so the time-out is both counted and answered with a
    // new start. The clock must not switch off its refresh after the listeners return.
    c->on(ON_TIME_OUT, c, [c](event&) { c->_start(); });
    c->_start();
    wait(60000);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(c->refreshing()) << "the end check restarted the countdown";
    // The first run timed out at 59.8 s; the second started there.
    wait(1050);
    // At this point 61.05 s have passed, 1.25 s of them in the second run. That leaves 58.75 s,
    // shown as 00:58.
    EXPECT_EQ(c->text(), "00:58") << "the new run counts from its own start";
}

TEST_F(clock_widget, AListenerMayDestroyTheClockInItsTimeOut) {
    auto* c = clock(countdown());
    c->on(ON_TIME_OUT, c, [c](event&) { c->destroy(); });
    c->_start();
    wait(61000);
    EXPECT_EQ(timeouts, 1);
    wait(1000);
    // The clock was destroyed by its own listener, so the pointer is cleared and the rest is
    // checked through the timer count alone.
    c = nullptr;
    const int timers = app->time().timer_count();
    wait(1000);
    EXPECT_EQ(app->time().timer_count(), timers) << "nothing of it goes on ticking";
}

}  // namespace
}  // namespace korvel::testing
