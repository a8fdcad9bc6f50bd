// A view repaints only the places that changed since its last paint: what a
// change leaves and what it reaches. Each frame painted so must equal the
// stage painted whole, and pixels away from every change are left as they are.

#include "runtime/core/application.h"
#include "runtime/display/clip.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/painter.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_view_impl.h"
#include "runtime/text/text_field.h"
#include "scenes.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <cstdlib>
#include <functional>

namespace korvel {
namespace {

constexpr int view_w = 480, view_h = 800;

int largest_difference(const bitmap& a, const bitmap& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            for (int c = 0; c < 32; c += 8)
                most = std::max(most, std::abs(int((p >> c) & 0xFF) - int((q >> c) & 0xFF)));
        }
    return most;
}

shape* box(node& parent, rgb color, double x, double y, double w, double h) {
    auto* s = parent.add<shape>();
    s->fill(color);
    s->draw_rect(0, 0, w, h);
    s->move_to(x, y);
    return s;
}

// A bar-like scene: a backdrop, a glowing light, a glass whose liquid is
// masked to its bowl, a text, a cached panel with children and a turned clip.
struct scene {
    test_scenes::library lib;
    application app{lib.options()};
    stage& s = app.stage();
    shape* backdrop = nullptr;
    shape* light = nullptr;
    node* glass = nullptr;
    shape* liquid = nullptr;
    shape* bowl = nullptr;
    text_field* caption = nullptr;
    node* panel = nullptr;
    shape* panel_child = nullptr;
    clip* bottle = nullptr;

    scene() {
        backdrop = s.add<shape>();
        backdrop->fill(gradient_fill::across(gradient_fill::kind::linear, {0, 0, 480, 800},
                                             {{0, 0x3B2214, 1}, {1, 0x7A4A28, 1}}, 90));
        backdrop->draw_rect(0, 0, 480, 800);
        light = s.add<shape>();
        light->fill(0xFFD23F);
        light->draw_circle(0, 0, 14);
        light->move_to(60, 80);
        light->set_filters({glow_filter{.color = 0xFFD23F, .alpha = 0.8, .blur_x = 12, .blur_y = 12}});
        glass = s.add<node>();
        glass->move_to(200, 420);
        liquid = box(*glass, 0xD9401A, 0, 40, 80, 60);
        liquid->set_alpha(0.9);
        bowl = glass->add<shape>();
        bowl->fill(0);
        bowl->draw_polygon({{0, 0}, {80, 0}, {48, 100}, {32, 100}});
        liquid->set_mask(bowl);
        caption = s.add<text_field>();
        caption->set_size(18);
        caption->set_color(0xFFF2D0);
        caption->set_auto_size(auto_size::left);
        caption->set_text(QStringLiteral("Propina $1.00"));
        caption->move_to(30, 700);
        panel = s.add<node>();
        panel->move_to(300, 120);
        box(*panel, 0x2E86DE, 0, 0, 120, 80);
        panel_child = box(*panel, 0xFFFFFF, 10, 10, 30, 30);
        panel->set_filters({drop_shadow_filter{.distance = 4, .blur_x = 6, .blur_y = 6}});
        bottle = s.add<clip>(QStringLiteral("mc_bottle"));
        bottle->move_to(380, 500);
        bottle->set_rotation(-20);
    }
};

TEST(Damage, EachChangeRepaintedInPlaceEqualsTheWholeStage) {
    scene sc;
    stage_view view(sc.s, view_w, view_h);
    ASSERT_TRUE(view.paint());
    const struct {
        const char* what;
        std::function<void(scene&)> change;
    } changes[] = {
        {"a move", [](scene& c) { c.light->move_to(140, 260); }},
        {"a move by a fraction and a turn", [](scene& c) { c.bottle->set_rotation(-31.5), c.bottle->set_x(371.3); }},
        {"a fade", [](scene& c) { c.caption->set_alpha(0.4); }},
        {"new text", [](scene& c) { c.caption->set_text(QStringLiteral("Propina $12.50, ¡perfecto!")); }},
        {"a tint", [](scene& c) { c.bottle->set_colors({.red_multiplier = 0.2, .red_offset = 200}); }},
        {"a wider glow",
         [](scene& c) {
             c.light->set_filters({glow_filter{.color = 0xFFFFFF, .alpha = 1, .blur_x = 30, .blur_y = 30}});
         }},
        {"a child inside a filtered subtree", [](scene& c) { c.panel_child->move_to(80, 40); }},
        {"the liquid rising under its mask", [](scene& c) { c.liquid->set_y(10), c.liquid->set_scale_y(1.5); }},
        {"the mask alone moving", [](scene& c) { c.bowl->set_x(25); }},
        {"the liquid reaching far past its mask", [](scene& c) { c.liquid->set_y(-150), c.liquid->set_scale_y(6); }},
        {"the liquid moving within its reach", [](scene& c) { c.liquid->set_y(-120); }},
        {"the glass leaving", [](scene& c) { c.glass->set_visible(false); }},
        {"the glass coming back elsewhere", [](scene& c) { c.glass->set_visible(true), c.glass->move_to(40, 300); }},
        {"a node added", [](scene& c) { box(c.s, 0x00FF00, 220, 640, 50, 50); }},
        {"a node put under another", [](scene& c) { c.s.set_child_index(c.panel, 1); }},
        {"a node destroyed", [](scene& c) { c.bottle->destroy(); }},
        {"the panel shrinking", [](scene& c) { c.panel->set_scale(0.5); }},
    };
    for (const auto& [what, change] : changes) {
        change(sc);
        sc.app.time().advance(frame_ms);
        ASSERT_TRUE(view.paint()) << what;
        // A new scale is drawn stretched for a frame, then sharp.
        for (int settling = 0; settling < 3 && view.paint(); ++settling) sc.app.time().advance(frame_ms);
        EXPECT_FALSE(view.paint()) << what;
        EXPECT_LE(largest_difference(view.frame(), render_stage(sc.s, view_w, view_h)), 1) << what;
    }
}

TEST(Damage, OnlyTheChangedPlacesArePaintedAgain) {
    scene sc;
    stage_view view(sc.s, view_w, view_h);
    ASSERT_TRUE(view.paint());
    EXPECT_FALSE(view.paint()) << "an unchanged stage paints nothing";

    // Marks drawn straight into the view's image stay where nothing changed.
    QImage& image = view.internals().image;
    const auto mark = [&] {
        QPainter p(&image);
        p.fillRect(QRect(0, 0, view_w, view_h), QColor(0xFF, 0x00, 0xFF));
    };
    const auto marked = [&](int x, int y) { return image.pixel(x, y) == qRgb(0xFF, 0x00, 0xFF); };

    mark();
    sc.light->move_to(100, 80);
    ASSERT_TRUE(view.paint());
    EXPECT_FALSE(marked(60, 80)) << "where the light was";
    EXPECT_FALSE(marked(100, 80)) << "where it is now";
    EXPECT_TRUE(marked(240, 300)) << "far from it";
    EXPECT_TRUE(marked(30, 790));

    // A change inside a filtered subtree repaints the whole of it, shadow too.
    mark();
    sc.panel_child->move_to(12, 10);
    ASSERT_TRUE(view.paint());
    EXPECT_FALSE(marked(300 + 110, 120 + 70));
    EXPECT_TRUE(marked(240, 600));

    // So does a change to a mask, over the masked liquid.
    mark();
    sc.bowl->set_x(2);
    ASSERT_TRUE(view.paint());
    EXPECT_FALSE(marked(240, 480));
    EXPECT_TRUE(marked(240, 100));

    // A change to the whole stage, and a resize, repaint everything.
    mark();
    sc.s.mark_dirty();
    ASSERT_TRUE(view.paint());
    EXPECT_FALSE(marked(240, 300));
    EXPECT_LE(largest_difference(view.frame(), render_stage(sc.s, view_w, view_h)), 1);

    // A second view of the same stage paints it whole each time.
    stage_view other(sc.s, view_w, view_h);
    sc.light->move_to(120, 80);
    ASSERT_TRUE(other.paint());
    EXPECT_LE(largest_difference(other.frame(), render_stage(sc.s, view_w, view_h)), 1);
    ASSERT_TRUE(view.paint(true));
    EXPECT_LE(largest_difference(view.frame(), other.frame()), 1);
}

// Masked content changes pixels only within its mask, however far it
// reaches: a list's rows run past its view, and only the view is repainted.
TEST(Damage, MaskedContentIsRepaintedOnlyWithinItsMask) {
    scene sc;
    stage_view view(sc.s, view_w, view_h);
    sc.liquid->move_to(-100, -200);
    sc.liquid->set_scale(4);
    ASSERT_TRUE(view.paint());
    const std::uint64_t since = painter::last_stamp();
    sc.liquid->set_y(-190);
    std::vector<QRectF> damage;
    painter::collect_damage(sc.s, matrix{}, QRectF(0, 0, view_w, view_h), since, damage);
    ASSERT_FALSE(damage.empty());
    const rect bowl = sc.bowl->bounds_in(nullptr);
    const QRectF within(bowl.x - 1, bowl.y - 1, bowl.width + 2, bowl.height + 2);
    for (const QRectF& d : damage) EXPECT_TRUE(within.contains(d)) << d.y() << " " << d.height();
}

// Finding what changed does not walk again the parts of the stage that have
// not changed and stand where they stood; a change deep inside one of them
// is found all the same, and so is one to a masked part.
TEST(Damage, UnchangedPartsAreNotWalkedAgain) {
    scene sc;
    stage_view view(sc.s, view_w, view_h);
    ASSERT_TRUE(view.paint());
    for (int settling = 0; settling < 3; ++settling) {
        sc.app.time().advance(frame_ms);
        view.paint(true);
    }
    const struct {
        const char* what;
        std::function<void(scene&)> change;
        int skipped_at_least;
    } changes[] = {
        {"the light moving past the rest", [](scene& c) { c.light->move_to(100, 80); }, 4},
        {"a child deep in the shadowed panel", [](scene& c) { c.panel_child->move_to(60, 30); }, 4},
        {"the liquid under its mask", [](scene& c) { c.liquid->set_y(20); }, 4},
        {"the panel itself", [](scene& c) { c.panel->move_to(280, 140); }, 4},
    };
    for (const auto& [what, change, skipped] : changes) {
        change(sc);
        sc.app.time().advance(frame_ms);
        reset_paint_counters();
        ASSERT_TRUE(view.paint()) << what;
        EXPECT_GE(paint_counters_now().measures_skipped, skipped) << what;
        for (int settling = 0; settling < 3 && view.paint(); ++settling) sc.app.time().advance(frame_ms);
        EXPECT_LE(largest_difference(view.frame(), render_stage(sc.s, view_w, view_h)), 1) << what;
    }
}

// A red disc of radius 40 in the middle of a 480×800 stage.
shape* add_disc(stage& s) {
    auto* disc = s.add<shape>();
    disc->fill(0xD9401A);
    disc->draw_circle(0, 0, 40);
    disc->move_to(240, 400);
    return disc;
}

// A row of 60 cached groups, 110 apart, each a box with a square on it;
// most of them lie far beyond a view at the row's start.
node* add_row_of_cached_groups(stage& s) {
    auto* row = s.add<node>();
    for (int i = 0; i < 60; ++i) {
        auto* group = row->add<node>();
        group->move_to(20 + i * 110, 300);
        box(*group, rgb(0x2E86DE + i * 0x030201), 0, 0, 90, 160);
        box(*group, 0xFFFFFF, 10, 10 + i % 7 * 10, 40, 40);
        group->set_cache_enabled(true);
    }
    return row;
}

// A long strip of cached groups, most of them far beyond the view, moved a
// little at each frame: a group out of view is not drawn into an image only
// to let it go again, and one that comes into view looks as it would in a
// view painted anew.
TEST(Damage, GroupsFarOutOfViewAreNotDrawnUntilTheyComeIntoIt) {
    application app;
    stage& s = app.stage();
    auto* strip = add_row_of_cached_groups(s);
    stage_view view(s, view_w, view_h);
    ASSERT_TRUE(view.paint());
    reset_paint_counters();
    for (int f = 0; f < 10; ++f) {
        strip->set_x(-(f + 1) * 3.0);
        app.time().advance(frame_ms);
        ASSERT_TRUE(view.paint());
    }
    EXPECT_EQ(paint_counters_now().subtree_renders, 0) << "only the groups in view, drawn once before";
    strip->set_x(-60 * 110 + 400);
    for (int settling = 0; settling < 3; ++settling) {
        app.time().advance(frame_ms);
        view.paint();
    }
    EXPECT_GT(paint_counters_now().subtree_renders, 0) << "the groups now in view";
    EXPECT_LE(largest_difference(view.frame(), render_stage(s, view_w, view_h)), 1);
}

// Cached groups keep their images while they lie within two window sizes of
// the view, so that a row flicked to and fro is not drawn afresh at every
// turn, and let them go once they lie farther out: a row scrolled a little
// and back draws nothing again, one scrolled far and back draws again what
// comes back, as a view painted anew shows it.
TEST(Damage, GroupsKeepTheirImagesOnlyWithinTheMarginAroundTheView) {
    application app;
    stage& s = app.stage();
    auto* row = add_row_of_cached_groups(s);
    stage_view view(s, view_w, view_h);
    const auto scroll_to = [&](double x) {
        row->set_x(x);
        app.time().advance(frame_ms);
        ASSERT_TRUE(view.paint());
    };
    scroll_to(0);
    const struct {
        double away;
        bool drawn_again;
    } trips[] = {{-700, false}, {-3000, true}, {-900, false}, {-6000, true}};
    for (const auto& [away, drawn_again] : trips) {
        scroll_to(away);
        reset_paint_counters();
        scroll_to(0);
        EXPECT_EQ(paint_counters_now().subtree_renders > 0, drawn_again) << "back from " << away;
        EXPECT_LE(largest_difference(view.frame(), render_stage(s, view_w, view_h)), 1) << "back from " << away;
    }
}

// A node zooming is drawn stretched until its scale has stood still for a
// frame; being drawn in two places of one paint, or painted again before the
// next frame, is not standing still.
TEST(Damage, AScaleSettlesOverFramesNotOverThePlacesOfOnePaint) {
    application app;
    auto* disc = add_disc(app.stage());
    QImage image(480, 800, QImage::Format_ARGB32_Premultiplied);
    const std::vector<QRect> two_places = {QRect(0, 0, 240, 800), QRect(240, 0, 240, 800)};
    const auto paint = [&] {
        QPainter p(&image);
        painter::paint(app.stage(), p, matrix{}, two_places);
    };
    paint();
    disc->set_scale(1.5);
    reset_paint_counters();
    paint();
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "the first paint at the new scale stretches";
    paint();
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "so does a paint before the next frame";
    app.time().advance(frame_ms);
    paint();
    EXPECT_EQ(paint_counters_now().content_renders, 1) << "the next frame draws it sharp, once";
}

// The tail of an easing creeps by less than the settling tolerance each frame:
// the look goes on stretching its cache while it stays near the cache's scale,
// is drawn sharp once when it stops, and once again when a creep takes it far.
TEST(Damage, AZoomThatOnlyCreepsIsDrawnSharpWhenItStopsOrStraysFar) {
    application app;
    auto* disc = add_disc(app.stage());
    QImage image(480, 800, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&] {
        app.time().advance(frame_ms);
        QPainter p(&image);
        painter::paint(app.stage(), p, matrix{}, QRectF(image.rect()));
    };
    const auto creep = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            disc->set_scale(disc->scale_x() * 1.0008);
            frame();
        }
    };
    disc->set_scale(1.5);
    frame();
    frame();
    reset_paint_counters();
    creep(15);
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "a creep of 1.2 % stretches the cache";
    frame();
    EXPECT_EQ(paint_counters_now().content_renders, 1) << "once it stops, the look is drawn sharp";
    creep(40);
    EXPECT_EQ(paint_counters_now().content_renders, 2) << "a creep beyond 2 % draws it once more";
}

// A look shrunk mid-zoom far below the size it was cached at is drawn from
// its halves: fine stripes come out as the grey that the look drawn afresh
// at that size shows, where sampling every third pixel of the cache would
// catch a stripe or miss it. Under a tint that holds, each half it is drawn
// from is tinted once, and once the zoom settles the look is drawn sharp,
// as its twin drawn afresh.
TEST(Damage, AShrinkingLookIsDrawnFromItsHalvesTintedOnceEach) {
    application app;
    const auto striped = [&](double scale) {
        auto* stripes = app.stage().add<shape>();
        for (int i = 0; i < 80; ++i) {
            stripes->fill(0xFFFFFF);
            const double x = i * 3;
            stripes->draw_polygon({{x, 0}, {x + 1, 0}, {x + 1, 300}, {x, 300}});
        }
        stripes->move_to(100, 100);
        stripes->set_scale(scale);
        stripes->set_colors(color_transform::tint(0x2060A0, 0.4));
        return stripes;
    };
    auto* stripes = striped(1);
    stage_view view(app.stage(), view_w, view_h);
    ASSERT_TRUE(view.paint());
    // How far the blue channel of the frame lies from that of a twin of the
    // look drawn afresh at the same size, on average where the stripes lie.
    const auto off_fresh = [&](double scale) {
        stripes->set_visible(false);
        auto* twin = striped(scale);
        const bitmap fresh = render_stage(app.stage(), view_w, view_h);
        twin->destroy();
        stripes->set_visible(true);
        const bitmap seen = view.frame();
        double off = 0;
        for (int y = 110; y < 170; ++y)
            for (int x = 105; x < 165; ++x)
                off += std::abs(int(seen.pixel(x, y) & 0xFF) - int(fresh.pixel(x, y) & 0xFF));
        return off / (60 * 60);
    };
    int tints = 0;
    for (const double scale : {0.3, 0.29, 0.28}) {
        stripes->set_scale(scale);
        app.time().advance(frame_ms);
        reset_paint_counters();
        ASSERT_TRUE(view.paint());
        EXPECT_EQ(paint_counters_now().content_renders, 0) << scale << " is drawn stretched";
        tints += paint_counters_now().tints;
        // Every third pixel of the cache lies 70 off on average.
        EXPECT_LE(off_fresh(scale), 45.0) << scale;
    }
    EXPECT_EQ(tints, 1) << "the one half drawn from";
    for (int settling = 0; settling < 3 && view.paint(); ++settling) app.time().advance(frame_ms);
    EXPECT_LE(largest_difference(view.frame(), render_stage(app.stage(), view_w, view_h)), 1);
    EXPECT_EQ(off_fresh(0.28), 0.0) << "settled";
}

// A shadowed bubble whose label changes inside its opaque disc keeps its
// blurred outline; a change to the outline makes it afresh. Either way the
// bubble looks as one built anew.
TEST(Damage, AShadowKeepsItsBlurredOutlineWhileTheOutlineStays) {
    application app;
    const auto bubble = [&](double radius, const QString& amount) {
        auto* b = app.stage().add<node>();
        b->move_to(240, 300);
        auto* disc = b->add<shape>();
        disc->fill(0xFFFFFF);
        disc->draw_circle(0, 0, radius);
        auto* label = b->add<text_field>();
        label->set_size(20);
        label->set_color(0x006699);
        label->set_auto_size(auto_size::left);
        label->set_text(amount);
        label->move_to(-30, -12);
        b->set_filters({drop_shadow_filter{.color = 0x006699, .blur_x = 15, .blur_y = 15, .strength = 5}});
        return std::pair{b, label};
    };
    auto [kept, label] = bubble(60, QStringLiteral("1/4 oz"));
    const auto looks_as_new = [&](double radius, const QString& amount) {
        const bitmap seen = draw_to_bitmap(*kept, 2.0);
        auto [fresh, unused] = bubble(radius, amount);
        const bitmap anew = draw_to_bitmap(*fresh, 2.0);
        fresh->destroy();
        return largest_difference(seen, anew) == 0;
    };
    draw_to_bitmap(*kept, 2.0);
    reset_paint_counters();
    for (const char* amount : {"1/2 oz", "3/4 oz", "1 oz"}) {
        label->set_text(QString::fromLatin1(amount));
        EXPECT_TRUE(looks_as_new(60, QString::fromLatin1(amount))) << amount;
    }
    EXPECT_GE(paint_counters_now().halos_reused, 2) << "the label stays inside the disc";

    reset_paint_counters();
    auto* disc = static_cast<shape*>(kept->child_at(0));
    disc->clear();
    disc->fill(0xFFFFFF);
    disc->draw_circle(0, 0, 80);
    EXPECT_TRUE(looks_as_new(80, QStringLiteral("1 oz")));
    EXPECT_EQ(paint_counters_now().halos_reused, 0) << "a larger disc casts a new shadow";
}

}  // namespace
}  // namespace korvel
