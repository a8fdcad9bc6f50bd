// A node that stands turned (or unevenly scaled) keeps its look resampled
// under that transform, and lays it on the screen as it is: the picture is the
// one that resampling every frame gives, also after a move by whole pixels.

#include "runtime/core/application.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/painter.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"

#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>
#include <cstdlib>

namespace korvel {
namespace {

// The largest difference of any channel over the two frames, the second
// looked at `dx`, `dy` pixels further on (the frames' edges left out).
int largest_difference(const bitmap& a, const bitmap& b, int dx = 0, int dy = 0) {
    constexpr int edge = 8;
    int most = 0;
    for (int y = edge; y < a.height() - edge; ++y)
        for (int x = edge; x < a.width() - edge; ++x) {
            const std::uint32_t p = a.pixel(x, y), q = b.pixel(x + dx, y + dy);
            for (int c = 0; c < 32; c += 8)
                most = std::max(most, std::abs(int((p >> c) & 0xFF) - int((q >> c) & 0xFF)));
        }
    return most;
}

// A rounded card with a slanted two-colour gradient, placed off the pixel grid:
// every resampling error shows on it.
shape* graded_card(application& app) {
    auto* card = app.stage().add<shape>();
    card->fill(gradient_fill::across(gradient_fill::kind::linear, {0, 0, 90, 140},
                                     {{0, 0xD9401A, 1}, {1, 0x2E86DE, 0.7}}, 60));
    card->draw_round_rect(0, 0, 90, 140, 12);
    card->move_to(200.37, 300.61);
    return card;
}

TEST(Turned, AStillTurnedNodeLooksAsWhenResampledEachFrame) {
    application app;
    auto* tilted = graded_card(app);
    tilted->set_rotation(28);
    tilted->set_scale_y(1.3);

    stage_view view(app.stage(), 480, 800);
    const auto paint = [&] {
        view.paint(true);
        return view.frame();
    };
    const bitmap resampled = paint();
    paint();
    const bitmap kept = paint();  // it has stood still for two paints: the turned look is made now
    EXPECT_LE(largest_difference(resampled, kept), 1);

    tilted->move_to(203.37, 298.61);
    const bitmap moved = paint();
    EXPECT_LE(largest_difference(kept, moved, 3, -2), 1) << "a move by whole pixels keeps the turned look";
    EXPECT_LE(largest_difference(moved, render_stage(app.stage(), 480, 800)), 1);

    tilted->set_rotation(29);
    const bitmap turned_on = paint();
    EXPECT_GT(largest_difference(moved, turned_on), 100) << "a further turn is drawn afresh";
    EXPECT_LE(largest_difference(turned_on, render_stage(app.stage(), 480, 800)), 1);
}

// A look whose transform changes on most frames and holds on one (a glass
// shrinking between two steps of its tween) is resampled each time; one held
// for two paints is kept.
TEST(Turned, OnlyALookHeldForTwoPaintsIsKeptResampled) {
    application app;
    auto* tilted = graded_card(app);
    tilted->set_rotation(28);
    stage_view view(app.stage(), 480, 800);
    reset_paint_counters();
    for (const double scale : {0.9, 0.8, 0.8, 0.7, 0.6, 0.6, 0.5}) {
        tilted->set_scale(scale);
        view.paint(true);
    }
    EXPECT_EQ(paint_counters_now().turned_kept, 0);
    view.paint(true);
    view.paint(true);
    EXPECT_EQ(paint_counters_now().turned_kept, 1);
}

// A turned look is resampled by hand; it must look as the painter's own smooth
// transformed drawing does, differing only by the finer placing of samples
// on steep edges.
TEST(Turned, HandResamplingLooksAsTheSmoothTransformedDraw) {
    application app;
    auto* tilted = graded_card(app);
    tilted->set_alpha(0.8);
    stage_view view(app.stage(), 480, 800);
    for (const double degrees : {28.0, -3.5, 177.0}) {
        tilted->set_rotation(degrees);
        // The painter's own drawing, under a clip of many rectangles that
        // pixels cannot be laid by hand in (one corner pixel left out).
        QImage reference(480, 800, QImage::Format_ARGB32_Premultiplied);
        reference.fill(Qt::black);
        {
            QPainter p(&reference);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.setClipRegion(QRegion(0, 0, 480, 800).subtracted(QRegion(479, 799, 1, 1)));
            painter::paint(app.stage(), p, matrix{}, QRectF(0, 0, 480, 800));
        }
        view.paint(true);
        const bitmap by_hand = view.frame();
        const QImage& qt = reference;
        int most = 0, off = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 480 - (y == 799); ++x) {
                const std::uint32_t p = by_hand.pixel(x, y), q = qt.pixel(x, y);
                int d = 0;
                for (int c = 0; c < 24; c += 8) d = std::max(d, std::abs(int((p >> c) & 0xFF) - int((q >> c) & 0xFF)));
                most = std::max(most, d);
                if (d > 2) ++off;
            }
        EXPECT_LE(most, 16) << degrees;
        EXPECT_LT(off, 200) << degrees << "°: only edge pixels may differ";
    }
}

}  // namespace
}  // namespace korvel
