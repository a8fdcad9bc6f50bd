// A mask that is one opaque rectangle, square or with round corners, paints
// the masked subtree through a clip instead of composing it in layers; the
// picture must be the one the layers give, pixel for pixel.

#include "runtime/core/application.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>
#include <functional>

namespace korvel {
namespace {

struct mask_case {
    const char* what;
    int view_w, view_h;
    double radius;
    double scale_x, scale_y;  // of the panel that holds the content and its mask
    point content_at;         // where the content lies under the mask (it scrolls)
    bool nested;              // an inner square clip scrolls inside the rounded window
};

// A panel of content under a window-shaped mask. `reference` adds a second,
// inner piece to the mask that changes nothing it covers, but takes it off the
// clip path, so that the subtree is composed through layers.
struct masked_panel {
    application app;
    node* content = nullptr;
    node* window = nullptr;
    node* reference_window = nullptr;

    explicit masked_panel(const mask_case& c) {
        auto* panel = app.stage().add<node>();
        panel->move_to(40, 60);
        panel->set_scale_x(c.scale_x);
        panel->set_scale_y(c.scale_y);
        content = panel->add<node>();
        content->move_to(c.content_at.x, c.content_at.y);
        const rgb colours[] = {0xD9401A, 0x2E86DE, 0xF6C945, 0x10AC84};
        for (int i = 0; i < 8; ++i) {
            auto* s = content->add<shape>();
            s->fill(colours[i % 4], i % 3 == 0 ? 0.6 : 1.0);
            if (i % 2)
                s->draw_circle(30, 30, 29.5);
            else
                s->draw_round_rect(0, 0, 61, 43, 7);
            s->move_to(-20 + i * 37, -15 + (i % 3) * 41);
        }
        node* masked = content;
        if (c.nested) {
            auto* strip = content->add<node>();
            for (int i = 0; i < 6; ++i) {
                auto* s = strip->add<shape>();
                s->fill(0x222F3E);
                s->line(2, 0xFFFFFF);
                s->draw_rect(0, 0, 50, 30);
                s->move_to(i * 45.0 - 30, 100);
            }
            auto* inner = content->add<shape>();
            inner->fill(0);
            inner->draw_rect(10, 95, 150, 40);
            strip->set_mask(inner);
            masked = content;
        }
        window = make_window(*panel, c.radius, false);
        reference_window = make_window(*panel, c.radius, true);
        masked->set_mask(window);
    }

    static node* make_window(node& panel, double radius, bool with_inner_piece) {
        auto* w = panel.add<node>();
        auto* s = w->add<shape>();
        s->fill(0x000000);
        s->draw_round_rect(0, 0, 200, 120, radius);
        if (with_inner_piece) {
            auto* piece = w->add<shape>();
            piece->fill(0x000000);
            piece->draw_rect(50, 50, 10, 10);
        }
        return w;
    }

    bitmap frame(const mask_case& c, node* mask) {
        content->set_mask(mask);
        stage_view view(app.stage(), c.view_w, c.view_h);
        view.paint(true);
        return view.frame();
    }
};

TEST(Mask, ASolidRectangleClipsToThePictureThatLayersGive) {
    const mask_case cases[] = {
        {"square corners", 480, 800, 0, 1, 1, {0, 0}, false},
        {"round corners", 480, 800, 12, 1, 1, {0, 0}, false},
        {"round corners at twice the size", 960, 1600, 5, 1, 1, {-13, 7}, false},
        {"a panel scaled unevenly makes the corners elliptical", 480, 800, 9, 2, 1, {5, -9}, false},
        {"a square clip scrolling inside a rounded window", 960, 1600, 6, 1, 1, {-21, 0}, true},
        {"content scrolled far beyond the window", 480, 800, 12, 1, 1, {-400, 300}, false},
    };
    for (const mask_case& c : cases) {
        SCOPED_TRACE(c.what);
        masked_panel scene(c);
        reset_paint_counters();
        const bitmap clipped = scene.frame(c, scene.window);
        const bitmap layered = scene.frame(c, scene.reference_window);
        ASSERT_EQ(clipped.width(), layered.width());
        int differ = 0;
        for (int y = 0; y < clipped.height(); ++y)
            for (int x = 0; x < clipped.width(); ++x) differ += clipped.pixel(x, y) != layered.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
    }
}

TEST(Mask, AHiddenOrTurnedMaskIsNoClip) {
    mask_case c{"", 480, 800, 0, 1, 1, {0, 0}, false};
    {
        masked_panel scene(c);
        scene.window->set_visible(false);
        const bitmap f = scene.frame(c, scene.window);
        EXPECT_EQ(f.pixel(100, 100) & 0xFFFFFF, 0u) << "a hidden mask shows nothing";
    }
    {
        masked_panel scene(c);
        scene.window->set_rotation(45);
        scene.reference_window->set_rotation(45);
        const bitmap turned = scene.frame(c, scene.window);
        const bitmap layered = scene.frame(c, scene.reference_window);
        int differ = 0;
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x) differ += turned.pixel(x, y) != layered.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(turned.pixel(40 + 190, 60 + 10) & 0xFFFFFF, 0u) << "a corner turned away is cut";
    }
}

}  // namespace
}  // namespace korvel
