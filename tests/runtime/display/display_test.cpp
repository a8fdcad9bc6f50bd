// The display tree as the game sees it: what takes a press, what is measured,
// what is painted and when a cached look is reused.

#include "runtime/core/application.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

namespace korvel {
namespace {

shape* box(node& parent, double x, double y, double w, double h, rgb color = 0xFF0000) {
    auto* s = parent.add<shape>();
    s->fill(color);
    s->draw_rect(0, 0, w, h);
    s->move_to(x, y);
    return s;
}

// A look that keeps a cached image, unlike a plain rectangle.
shape* disc(node& parent, double x, double y, double r, rgb color = 0xFF0000) {
    auto* s = parent.add<shape>();
    s->fill(color);
    s->draw_circle(r, r, r);
    s->move_to(x, y);
    return s;
}

std::uint32_t rgb_of(std::uint32_t argb) { return argb & 0xFFFFFF; }

TEST(HitTest, TopmostDrawnThingTakesThePress) {
    struct row {
        const char* what;
        std::function<void(node& below, shape& top)> setup;
        bool top_takes;
    };
    const row rows[] = {
        {"plain", [](node&, shape&) {}, true},
        {"alpha 0 still takes it", [](node&, shape& t) { t.set_alpha(0); }, true},
        {"hidden lets it through", [](node&, shape& t) { t.set_visible(false); }, false},
        {"touch-disabled lets it through", [](node&, shape& t) { t.set_mouse_enabled(false); }, false},
        {"masked away lets it through",
         [](node& below, shape& t) {
             auto* m = below.parent()->add<shape>();
             m->fill(0);
             m->draw_rect(100, 100, 10, 10);
             t.set_mask(m);
         },
         false},
    };
    for (const auto& r : rows) {
        application app;
        node* below = box(app.stage(), 0, 0, 100, 100, 0x0000FF);
        auto* holder = app.stage().add<node>();
        shape* top = box(*holder, 10, 10, 50, 50);
        r.setup(*below, *top);
        node* hit = app.stage().hit_test({20, 20});
        EXPECT_EQ(hit == top, r.top_takes) << r.what;
        if (!r.top_takes) {
            EXPECT_EQ(hit, below) << r.what;
        }
    }
}

TEST(HitTest, EmptyPartsOfContainersAndDisabledSubtreesLetItThrough) {
    application app;
    node* below = box(app.stage(), 0, 0, 200, 200);
    auto* group = app.stage().add<node>();
    box(*group, 0, 0, 20, 20);
    box(*group, 150, 150, 20, 20);
    EXPECT_EQ(app.stage().hit_test({100, 100}), below) << "between the group's children";
    EXPECT_NE(app.stage().hit_test({10, 10}), below);

    group->set_mouse_children(false);
    EXPECT_EQ(app.stage().hit_test({10, 10}), group) << "the group answers for its children";
    group->set_mouse_enabled(false);
    EXPECT_EQ(app.stage().hit_test({10, 10}), below) << "a wholly disabled subtree";
    EXPECT_EQ(app.stage().hit_test({500, 500}), nullptr);
}

TEST(Mask, FollowsAncestorsTransformsAndLimitsHits) {
    application app;
    auto* holder = app.stage().add<node>();
    shape* content = box(*holder, 0, 0, 100, 100, 0x00FF00);
    auto* m = holder->add<shape>();
    m->fill(0);
    m->draw_rect(0, 0, 50, 100);  // left half
    content->set_mask(m);
    holder->move_to(200, 100);
    holder->set_scale(2);
    EXPECT_EQ(app.stage().hit_test({220, 150}), content);
    EXPECT_EQ(app.stage().hit_test({350, 150}), nullptr) << "right half is masked away";

    stage_view view(app.stage(), 480, 800);
    view.paint();
    const bitmap f = view.frame();
    EXPECT_EQ(rgb_of(f.pixel(250, 200)), 0x00FF00u);
    EXPECT_EQ(rgb_of(f.pixel(350, 200)), 0x000000u);
    EXPECT_EQ(rgb_of(f.pixel(m->x() + 10, 5)), 0x000000u) << "the mask itself is not drawn";
}

TEST(Measure, IncludesHiddenAndMaskedChildrenAndSizeZeroIsSafe) {
    application app;
    auto* group = app.stage().add<node>();
    box(*group, 0, 0, 10, 10);
    shape* hidden = box(*group, 90, 0, 10, 40);
    hidden->set_visible(false);
    auto* m = group->add<shape>();
    m->fill(0);
    m->draw_rect(0, 0, 5, 5);
    hidden->set_mask(m);
    EXPECT_DOUBLE_EQ(group->width(), 100);
    EXPECT_DOUBLE_EQ(group->height(), 40);

    group->set_width(50);
    EXPECT_DOUBLE_EQ(group->scale_x(), 0.5);
    EXPECT_DOUBLE_EQ(group->width(), 50);

    auto* empty = app.stage().add<node>();
    empty->set_width(30);
    EXPECT_DOUBLE_EQ(empty->scale_x(), 1);
    group->set_width(0);
    EXPECT_DOUBLE_EQ(group->width(), 0);
    stage_view view(app.stage(), 48, 80);
    view.paint();  // a node of size 0 paints nothing and does not fail
    EXPECT_EQ(app.stage().hit_test({1, 1}), nullptr);
}

TEST(Measure, StrokesAreLeftOut) {
    application app;
    auto* s = app.stage().add<shape>();
    s->line(10, 0x000000);
    s->fill(0xFFFFFF);
    s->draw_round_rect(0, 0, 100, 50, corner_radii{10, 0, 20, 0});
    EXPECT_DOUBLE_EQ(s->width(), 100);
    EXPECT_DOUBLE_EQ(s->height(), 50);
}

TEST(Paint, CacheIsKeptOnMoveTurnFadeAndDroppedOnContentChange) {
    application app;
    shape* s = disc(app.stage(), 10, 10, 25);
    auto* parent_with_glow = app.stage().add<node>();
    disc(*parent_with_glow, 200, 200, 20, 0x00FF00);
    parent_with_glow->set_filters({glow_filter{}});
    stage_view view(app.stage(), 480, 800);
    reset_paint_counters();
    ASSERT_TRUE(view.paint());
    const auto first = paint_counters_now();
    EXPECT_EQ(first.content_renders, 2);
    EXPECT_EQ(first.subtree_renders, 1);

    s->move_to(100, 300);
    s->set_rotation(30);
    s->set_alpha(0.5);
    parent_with_glow->set_x(20);
    ASSERT_TRUE(view.paint());
    EXPECT_EQ(paint_counters_now().content_renders, first.content_renders);
    EXPECT_EQ(paint_counters_now().subtree_renders, first.subtree_renders);

    s->draw_circle(5, 5, 5);
    parent_with_glow->child_at(0)->set_x(0);  // a child moves inside the glow
    ASSERT_TRUE(view.paint());
    EXPECT_EQ(paint_counters_now().content_renders, first.content_renders + 1);
    EXPECT_EQ(paint_counters_now().subtree_renders, first.subtree_renders + 1);
}

TEST(Paint, StillSceneDrawsNothing) {
    application app;
    box(app.stage(), 10, 10, 50, 50);
    stage_view view(app.stage(), 480, 800);
    EXPECT_TRUE(view.paint());
    EXPECT_FALSE(view.paint());
    app.time().advance(1000);
    EXPECT_FALSE(view.paint());
    EXPECT_EQ(view.frames_painted(), 1);
}

TEST(Paint, ZoomStretchesTheCacheUntilTheScaleSettles) {
    application app;
    shape* s = disc(app.stage(), 10, 10, 25);
    stage_view view(app.stage(), 480, 800);
    view.paint();
    reset_paint_counters();
    for (double sc : {1.1, 1.2, 1.3}) {
        app.time().advance(frame_ms);
        s->set_scale(sc);
        view.paint();
    }
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "mid-zoom";
    EXPECT_TRUE(app.stage().dirty()) << "a sharp redraw is due";
    view.paint();
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "a paint before the next frame saw no zoom stop";
    app.time().advance(frame_ms);
    view.paint();
    EXPECT_EQ(paint_counters_now().content_renders, 1);
}

// A cached group that grows into place (a splash popping in) ends sharp: the
// looks inside its image are drawn again at the settled scale, not stretched
// from the scale it started at.
TEST(Paint, ACachedGroupThatGrowsEndsSharpInside) {
    application app;
    auto* group = app.stage().add<node>();
    disc(*group, 0, 0, 25);
    box(*group, 0, 60, 50, 10);
    group->set_cache_enabled(true);
    group->set_scale(0.3);
    stage_view view(app.stage(), 480, 800);
    view.paint();
    for (double sc : {0.5, 0.8, 1.0}) {
        app.time().advance(frame_ms);
        group->set_scale(sc);
        view.paint();
    }
    reset_paint_counters();
    for (int i = 0; i < 4 && (app.time().advance(frame_ms), view.paint()); ++i) {
    }
    EXPECT_EQ(paint_counters_now().subtree_renders, 1);
    EXPECT_EQ(paint_counters_now().content_renders, 1) << "the disc inside is drawn again at full size";
    EXPECT_FALSE(view.paint());
}

// A group whose motion blur changes on every frame of a zoom (a score flying
// off) is drawn afresh each time; what is inside it is stretched meanwhile,
// and drawn sharp once, when the zoom stops.
TEST(Paint, AGroupBlurredAsItZoomsStretchesWhatIsInsideUntilItStops) {
    application app;
    auto* group = app.stage().add<node>();
    disc(*group, 25, 25, 25);
    group->move_to(100, 100);
    stage_view view(app.stage(), 480, 800);
    view.paint();
    reset_paint_counters();
    for (int i = 1; i <= 6; ++i) {
        app.time().advance(frame_ms);
        group->set_scale(1 + 0.05 * i);
        group->set_filters({motion_blur_filter{.angle = 30, .distance = 2.0 + i}});
        view.paint();
        // A timer's change shown between frames proves no stop of the zoom.
        view.paint(true);
    }
    EXPECT_EQ(paint_counters_now().subtree_renders, 6) << "the changing blur is drawn on every frame";
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "the disc inside is stretched meanwhile";
    group->set_filters({motion_blur_filter{.angle = 30, .distance = 2}});
    for (int i = 0; i < 4 && (app.time().advance(frame_ms), view.paint()); ++i) {
    }
    EXPECT_FALSE(view.paint());
    EXPECT_EQ(paint_counters_now().content_renders, 1) << "drawn sharp once the zoom stops";
    const bitmap settled = view.frame(), fresh = render_stage(app.stage(), 480, 800);
    int most = 0;
    for (int y = 90; y < 190; ++y)
        for (int x = 90; x < 190; ++x)
            for (int c = 0; c < 32; c += 8)
                most = std::max(
                    most, std::abs(int((settled.pixel(x, y) >> c) & 0xFF) - int((fresh.pixel(x, y) >> c) & 0xFF)));
    EXPECT_LE(most, 1) << "it ends as sharp as one drawn anew";
}

// Flat and graded rectangles, square or round, are drawn afresh at each paint
// and keep no image, giving the pixels their cached image would give; so does
// a cached group of one look, which is drawn as that look.
TEST(Paint, RectanglesAndGroupsOfOneLookKeepNoImageAndLookTheSame) {
    const auto scene = [](bool plain) {
        application app;
        const gradient_fill fade{.stops = {{0, 0x203040, 0.9}, {1, 0xF0C080, 0.4}}, .from = {0, 0}, .to = {0, 70}};
        for (int i = 0; i < 3; ++i) {
            auto* s = app.stage().add<shape>();
            s->fill(fade);
            if (i < 2)
                s->draw_rect(0, 0, 120.4, 70.2);
            else
                s->draw_round_rect(0, 0, 120.4, 70.2, 12);
            // A line with no pen draws nothing, but keeps the shape's image.
            if (!plain) s->draw_line(2, 2, 3, 3);
            s->move_to(10.3 + 150 * i, 20.6);
            s->set_alpha(i == 1 ? 0.6 : 1);
        }
        auto* group = app.stage().add<node>();
        disc(*group, 30.5, 200.25, 40, 0x3366CC);
        // A second look, below the part compared, makes the group keep an image.
        if (!plain) disc(*group, 400, 300, 10);
        group->set_cache_enabled(true);
        stage_view view(app.stage(), 480, 800);
        reset_paint_counters();
        view.paint();
        return std::pair{view.frame(), paint_counters_now()};
    };
    const auto [fresh, fresh_counts] = scene(true);
    const auto [cached, cached_counts] = scene(false);
    EXPECT_EQ(fresh_counts.content_renders, 1) << "the disc alone";
    EXPECT_EQ(fresh_counts.subtree_renders, 0);
    EXPECT_EQ(cached_counts.content_renders, 5);
    EXPECT_EQ(cached_counts.subtree_renders, 1);
    int worst = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 480; ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((fresh.pixel(x, y) >> shift) & 0xFF) -
                                                 int((cached.pixel(x, y) >> shift) & 0xFF)));
    EXPECT_LE(worst, 1);
}

// A picture inside a cached group is drawn from its pixels into the group's
// image and keeps no image of its own.
TEST(Paint, APictureInsideACachedGroupKeepsNoImageOfItsOwn) {
    application app;
    auto source = make<node>();
    disc(*source, 0, 0, 20, 0x00FF00);
    auto* group = app.stage().add<node>();
    group->add<picture>(draw_to_bitmap(*source, 2))->move_to(10, 10);
    disc(*group, 100, 10, 20);
    group->set_cache_enabled(true);
    stage_view view(app.stage(), 480, 800);
    reset_paint_counters();
    view.paint();
    EXPECT_EQ(paint_counters_now().subtree_renders, 1);
    EXPECT_EQ(paint_counters_now().content_renders, 1) << "the disc alone";
    EXPECT_EQ(rgb_of(view.frame().pixel(30, 30)), 0x00FF00u);
}

// A node taken off the stage, or moved farther than twice the window's size outside
// it, lets go of its image and draws it afresh when it comes back; one just
// outside the window keeps it.
TEST(Paint, ANodeOffTheStageOrFarOutsideTheWindowLetsGoOfItsImage) {
    application app;
    shape* s = disc(app.stage(), 10, 10, 25);
    stage_view view(app.stage(), 480, 800);
    view.paint();
    reset_paint_counters();
    const auto renders_after_trip = [&](double x) {
        s->set_x(x);
        view.paint();
        s->set_x(10);
        view.paint();
        return paint_counters_now().content_renders;
    };
    EXPECT_EQ(renders_after_trip(600), 0);
    EXPECT_EQ(renders_after_trip(5000), 1);

    own<node> taken = app.stage().remove_child(s);
    app.stage().add_child(std::move(taken));
    view.paint();
    EXPECT_EQ(paint_counters_now().content_renders, 2);
}

// A cached group covering most of the window is drawn in pieces, each from
// its own cache, and keeps no image of its whole unless it fades as one.
TEST(Paint, AGroupCoveringMostOfTheWindowKeepsNoImageOfItsWholeUnlessItFades) {
    application app;
    auto* group = app.stage().add<node>();
    disc(*group, 0, 0, 20);
    disc(*group, 440, 760, 20);
    group->set_cache_enabled(true);
    stage_view view(app.stage(), 480, 800);
    reset_paint_counters();
    view.paint();
    EXPECT_EQ(paint_counters_now().subtree_renders, 0);
    EXPECT_EQ(paint_counters_now().content_renders, 2);
    group->set_alpha(0.5);
    view.paint();
    EXPECT_EQ(paint_counters_now().subtree_renders, 1);
}

TEST(Paint, TintKeepsAlphaAndAnyNodeDrawsIntoAnImage) {
    application app;
    auto off_stage = make<node>();
    auto* s = off_stage->add<shape>();
    s->fill(0xFFFFFF, 0.5);
    s->draw_circle(20, 20, 20);
    s->set_colors(color_transform::tint(0xFF0000, 1));
    const bitmap b = draw_to_bitmap(*off_stage, 2);
    ASSERT_EQ(b.width(), 80);
    const std::uint32_t centre = b.pixel(40, 40);
    EXPECT_EQ(rgb_of(centre), 0xFF0000u);
    EXPECT_NEAR(int(centre >> 24), 128, 2);
    EXPECT_EQ(b.pixel(1, 1) >> 24, 0u);
}

}  // namespace
}  // namespace korvel
