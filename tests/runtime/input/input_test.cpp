// Pointer and key input through the stage: bubbling, clicks, releases
// outside, the back key, the wheel, and nodes destroyed from inside handlers.

#include "runtime/core/application.h"
#include "runtime/core/guard.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// A filled rectangle whose top left corner stands at (x, y) in the parent, so a test can tell from
// the numbers which points hit it.
shape* box(node& parent, double x, double y, double w, double h) {
    auto* s = parent.add<shape>();
    s->fill(0xFFFFFF);
    s->draw_rect(0, 0, w, h);
    s->move_to(x, y);
    return s;
}

TEST(Input, PressesBubbleAndClickNeedsTheSameNode) {
    application app;
    auto* panel = app.stage().add<node>();
    shape* a = box(*panel, 0, 0, 50, 50);
    shape* b = box(*panel, 100, 0, 50, 50);
    QStringList seen;
    // The same listener goes on the child, its parent and the stage, and writes down who heard
    // what. The order of `seen` is therefore the order of bubbling.
    for (object* o : {static_cast<object*>(a), static_cast<object*>(panel), static_cast<object*>(&app.stage())})
        for (const QString& t : {pointer_events::DOWN, pointer_events::UP, pointer_events::CLICK})
            o->on(t, o, [&seen, o, a, panel](event& e) {
                const QString who = o == a ? "a" : o == panel ? "panel" : "stage";
                seen << who + ":" + e.type();
                EXPECT_EQ(e.current_target(), o);
            });
    app.stage().click_at({10, 10});
    // Each event climbs all the way to the stage before the next one starts, and the click follows
    // the release.
    EXPECT_EQ(seen, QStringList({"a:mouseDown", "panel:mouseDown", "stage:mouseDown", "a:mouseUp", "panel:mouseUp",
                                 "stage:mouseUp", "a:click", "panel:click", "stage:click"}));
    seen.clear();
    app.stage().pointer_down({10, 10});
    // Box b spans 100 to 150, so the release lands on it. Not even the stage, which holds both
    // boxes, hears a click.
    app.stage().pointer_up({110, 10});
    EXPECT_FALSE(seen.contains("a:click")) << "released over another node";
    EXPECT_FALSE(seen.contains("stage:click"));
    (void)b;

    seen.clear();
    app.stage().pointer_down({10, 10});
    app.stage().pointer_move({-300, 2000});
    app.stage().pointer_up({-300, 2000});
    EXPECT_EQ(seen.back(), "stage:mouseUp") << "a release outside the window reaches the stage";
    // The position is kept as it came, not clamped to the stage.
    EXPECT_EQ(app.stage().pointer().x, -300);
}

TEST(Input, BackKeyGoesToTheStageAndTheWheelToWhatIsUnderThePointer) {
    application app;
    shape* pad = box(app.stage(), 0, 0, 50, 50);
    int backs = 0, pad_backs = 0;
    double wheel = 0;
    app.stage().on(key_events::DOWN, &app.stage(), [&](event& e) {
        if (static_cast<key_event&>(e).which() == key::back) ++backs;
    });
    pad->on(key_events::DOWN, pad, [&](event&) { ++pad_backs; });
    pad->on(pointer_events::WHEEL, pad, [&](event& e) { wheel = static_cast<pointer_event&>(e).delta; });
    // With the focus on the pad, a key sent to the focused node would raise pad_backs.
    app.stage().set_focus(pad);
    app.stage().key_down(key::back);
    app.stage().wheel({10, 10}, -2);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(pad_backs, 0) << "the back key is the stage's, whatever has the focus";
    EXPECT_EQ(wheel, -2);
}

// Counts its own destruction in the caller's integer, which must outlive it.
struct probe : shape {
    int* freed;
    explicit probe(int* f) : freed(f) {}
    ~probe() override { ++*freed; }
};

TEST(Input, NodeDestroysItselfItsParentAndALaterListenerInsideAPress) {
    application app;
    int freed = 0;
    auto* parent = app.stage().add<probe>(&freed);
    auto* child = parent->add<probe>(&freed);
    child->fill(0);
    child->draw_rect(0, 0, 40, 40);
    auto later = make<object>();
    int later_calls = 0, parent_calls = 0, stage_calls = 0;
    // Destroys the node being pressed, its parent and the owner of the next listener while the
    // press is still being handed out. `freed` stays 0 here because the nodes must live on until
    // the handlers are done.
    child->on(pointer_events::DOWN, child, [&](event&) {
        child->destroy();
        parent->destroy();
        later->destroy();
        EXPECT_EQ(freed, 0);
    });
    // Registered on the child but owned by `later`, which the handler above has destroyed by the
    // time this one's turn comes.
    child->on(pointer_events::DOWN, later.get(), [&](event&) { ++later_calls; });
    parent->on(pointer_events::DOWN, parent, [&](event&) { ++parent_calls; });
    app.stage().on(pointer_events::DOWN, &app.stage(), [&](event&) { ++stage_calls; });
    app.stage().click_at({5, 5});
    // Both probes are gone once the click returns; `later` is a plain object and is not counted.
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(later_calls, 0);
    EXPECT_EQ(parent_calls, 0) << "a destroyed parent hears nothing more";
    EXPECT_EQ(app.stage().child_count(), 0);
    EXPECT_EQ(caught_errors(), 0);
    app.stage().click_at({5, 5});
    // One call for each click: the first press still reaches the stage past the destroyed nodes,
    // and the second finds the stage empty.
    EXPECT_EQ(stage_calls, 2);
}

}  // namespace
}  // namespace korvel
