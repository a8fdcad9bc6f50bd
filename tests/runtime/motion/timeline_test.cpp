// Timelines: steps one after another, at given times and labels, and their end.

#include "runtime/motion/timeline.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Timeline, StepsFollowOneAnotherAndCarryOnFromTheEarlierEnd) {
    application app;
    auto* n = app.stage().add<node>();
    std::vector<QString> seen;
    auto line = timeline::make();
    line->to(n, 0.4, {.x = 100, .ease = ease::linear})
        .label("back")
        .to(n, 0.4, {.x = 0, .ease = ease::linear})
        .call([&] { seen.push_back("end"); })
        .on_complete([&] { seen.push_back("complete"); });
    EXPECT_DOUBLE_EQ(line->duration(), 0.8);
    EXPECT_DOUBLE_EQ(line->at("back", 0.1), 0.5);
    app.time().advance(400);
    EXPECT_EQ(n->x(), 100);
    app.time().advance(200);
    EXPECT_NEAR(n->x(), 50, 1e-9);  // started from 100, where the first step ended
    app.time().advance(200);
    EXPECT_EQ(n->x(), 0);
    app.time().advance(50);
    EXPECT_EQ(seen, (std::vector<QString>{"end", "complete"}));
    EXPECT_EQ(tween::live_count(), 0);
}

TEST(Timeline, StepsAtGivenTimesOverlapAndCallsComeOnTime) {
    application app;
    auto* a = app.stage().add<node>();
    auto* b = app.stage().add<node>();
    double called_at = -1;
    auto line = timeline::make();
    line->to(a, 0.6, {.alpha = 0}, 0.2).to(b, 0.6, {.alpha = 0}, 0.5).call([&] { called_at = app.time().now(); }, 0.7);
    app.time().advance(500);
    EXPECT_LT(a->alpha(), 1);
    EXPECT_EQ(b->alpha(), 1);
    app.time().advance(300);
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_GT(b->alpha(), 0);
    EXPECT_NEAR(called_at, 700, 1000.0 / 60);
    EXPECT_DOUBLE_EQ(line->duration(), 1.1);
}

TEST(Timeline, EndsWithItsOwnerOrWhenCancelled) {
    application app;
    auto* n = app.stage().add<node>();
    auto owner = make<object>();
    bool called = false, completed = false;
    auto line = timeline::make(owner.get());
    line->to(n, 1, {.x = 100}).call([&] { called = true; }).on_complete([&] { completed = true; });
    app.time().advance(500);
    owner->destroy();
    const double x = n->x();
    app.time().advance(2000);
    EXPECT_EQ(n->x(), x);
    EXPECT_FALSE(called);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tween::live_count(), 0);

    auto other = timeline::make();
    other->to(n, 1, {.y = 100});
    other->cancel();
    other->to(n, 1, {.y = 100});  // adding to a cancelled timeline does nothing
    app.time().advance(2000);
    EXPECT_EQ(n->y(), 0);
}

}  // namespace
}  // namespace korvel
