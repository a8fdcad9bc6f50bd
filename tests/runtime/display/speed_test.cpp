// The frame budget: a bar-like scene at 1080×1920 paints its median frame
// within 15 times the time it takes to copy one frame's pixels.

#include "runtime/display/clip.h"
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "scenes.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

// Takes its own copy to sort, so the caller's samples keep their order. The list must not be
// empty; for an even count the upper of the two middle values is returned, index 45 of 90.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

TEST(Speed, BarSceneFrameWithinFifteenFrameCopies) {
    test_scenes::library lib;
    application app(lib.options());
    stage& s = app.stage();
    s.add<picture>("_images/_ui/bar_bg.png");
    app.time().advance(frame_ms);
    // Four rows of ten: bottle 13 stands at x = 10 + 3 * 46 = 148, y = 60 + 130 = 190.
    for (int i = 0; i < 40; ++i) {
        auto* c = s.add<clip>("mc_bottle");
        c->move_to(10 + (i % 10) * 46, 60 + (i / 10) * 130);
    }
    for (int i = 0; i < 30; ++i) {
        auto* t = s.add<text_field>();
        t->set_size(14 + i % 3 * 4);
        t->set_color(0xFFF2D0);
        t->set_auto_size(auto_size::left);
        t->set_text(QStringLiteral("Propina %1 · ¡Perfecto!").arg(i));
        t->move_to(20 + (i % 3) * 150, 600 + (i / 3) * 18);
    }
    for (int i = 0; i < 10; ++i) {
        auto* g = s.add<shape>();
        g->fill(0xFFD23F);
        g->draw_circle(0, 0, 12);
        g->move_to(30 + i * 45, 580);
        g->set_filters({glow_filter{.color = 0xFFD23F, .alpha = 0.8, .blur_x = 12, .blur_y = 12}});
    }
    auto* glass = s.add<node>();
    glass->move_to(200, 420);
    auto* liquid = glass->add<shape>();
    liquid->fill(gradient_fill::across(gradient_fill::kind::linear, {0, -100, 80, 100},
                                       {{0, 0xD9401A, 0.9}, {1, 0xFF8A3D, 0.9}}, 90));
    liquid->draw_rect(0, -100, 80, 100);
    liquid->move_to(0, 100);
    auto* bowl = glass->add<shape>();
    bowl->fill(0);
    bowl->draw_polygon({{0, 0}, {80, 0}, {48, 100}, {32, 100}});
    liquid->set_mask(bowl);
    std::vector<node*> moving;
    for (int i = 0; i < 5; ++i) moving.push_back(s.add<clip>("mc_light"));

    stage_view view(s, 1080, 1920);
    // The first paint is left out of the samples, so that work done only once does not count.
    view.paint();
    std::vector<double> frames, copies;
    std::vector<unsigned char> from(std::size_t(1080) * 1920 * 4, 7), to(from.size());
    QElapsedTimer t;
    for (int f = 0; f < 90; ++f) {
        // The lights and the liquid change on each frame, so every paint has something to do, as
        // the assertion on its result demands. The lights wrap round after 400 units.
        for (int i = 0; i < 5; ++i) moving[std::size_t(i)]->move_to(40 + (f * 3 + i * 90) % 400, 500 + i * 10);
        liquid->set_scale_y(0.3 + 0.6 * ((f % 30) / 30.0));
        app.time().advance(frame_ms);
        // Started after the clock has advanced, so that painting alone is timed.
        t.start();
        ASSERT_TRUE(view.paint());
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        std::memcpy(to.data(), from.data(), from.size());
        copies.push_back(double(t.nsecsElapsed()) / 1e6);
        // Uses what was copied and alters the source, so that the compiler cannot drop the copy as
        // having no effect.
        from[std::size_t(f)] = to[std::size_t(f) + 1];
    }
    // Measuring against a copy on the same machine makes the limit hold for slow and fast ones
    // alike, and medians ignore a few disturbed frames.
    const double ratio = median(frames) / median(copies);
    std::printf("bar scene at 1080x1920: median frame %.2f ms, frame copy %.3f ms, ratio %.1f\n", median(frames),
                median(copies), ratio);
    RecordProperty("ratio", QString::number(ratio, 'f', 1).toStdString());
    EXPECT_TRUE(app.missing().filter("clip").isEmpty());
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
    // The skip returns from the test, so what follows runs only in an optimised build.
    GTEST_SKIP() << "timing is only judged in an optimised build";
#else
    EXPECT_LT(ratio, 15);
#endif

    // Once nothing moves, nothing is painted after a frame that settles it.
    app.time().advance(frame_ms);
    // Takes up whatever the last frame changed; the second that passes next must then leave
    // nothing to paint.
    view.paint();
    app.time().advance(1000);
    EXPECT_FALSE(view.paint());
}

}  // namespace
}  // namespace korvel
