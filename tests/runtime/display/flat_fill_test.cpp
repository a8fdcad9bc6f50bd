// A tall box of one flat colour is blended by hand inside and drawn by
// QPainter only around that: every pixel must be the one QPainter gives when
// it draws the whole box, whatever the colour, the fade, the corners and the
// fractions of a pixel at the box's far edges.

#include "runtime/display/flat_fill.h"
#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/pixel_math.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_view_impl.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QRandomGenerator>

namespace korvel {
namespace {

// Device pixels per stage pixel of the view: the stage's 480×800 at 1080×1920,
// with whole pixels of margin above and below.
constexpr double view_scale = 2.25;

// A shape whose drawing a test can ask for, as QPainter alone draws it.
class open_shape : public shape {
public:
    void draw_plainly(QPainter& p) { paint_content(p); }
};

int pixels_changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(FlatFill, ATallBoxLaidByHandIsTheBoxQPainterDraws) {
    const struct {
        const char* what;
        rgb colour;
        double alpha, node_alpha, width, height, radius;
        bool drawn_as_rect = false;
    } boxes[] = {
        {"a translucent backdrop with round corners", 0x10243A, 0.6, 1, 400.3, 520.7, 12.4},
        {"a faded opaque box", 0xD9401A, 1, 0.45, 301.1, 300.5, 0},
        {"an opaque box", 0x2E86DE, 1, 1, 200.6, 410.2, 30},
        {"a faint one", 0xFFFFFF, 0.05, 0.9, 123.45, 222.2, 3.3},
        {"a plain rectangle", 0x10243A, 0.7, 1, 480, 700.9, 0, true},
        {"a rectangle on whole pixels", 0x000000, 0.7, 1, 480, 320, 0, true},
        {"a square-cornered box off whole pixels", 0xF2C14E, 0.8, 0.7, 250.3, 180.6, 0, true},
    };
    for (const auto& b : boxes) {
        application app;
        stage& s = app.stage();
        auto* backdrop = s.add<shape>();
        backdrop->fill(gradient_fill::across(gradient_fill::kind::linear, {0, 0, 480, 800},
                                             {{0, 0x3B2214, 1}, {1, 0x7AC4E8, 1}}, 70));
        backdrop->draw_polygon({{0, 0}, {480, 0}, {480, 800}, {0, 800}});
        auto* box = s.add<open_shape>();
        box->fill(b.colour, b.alpha);
        if (b.drawn_as_rect)
            box->draw_rect(0, 0, b.width, b.height);
        else
            box->draw_round_rect(0, 0, b.width, b.height, b.radius);
        box->move_to(40, 60);
        box->set_alpha(b.node_alpha);
        box->set_visible(false);
        stage_view view(s, 1080, 1920);
        ASSERT_TRUE(view.paint());
        QImage plain = view.internals().image.copy();
        {
            QPainter p(&plain);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            p.setOpacity(b.node_alpha);
            const point at = view.origin();
            p.setTransform(QTransform(view_scale, 0, 0, view_scale, at.x + 40 * view_scale, at.y + 60 * view_scale));
            box->draw_plainly(p);
        }
        box->set_visible(true);
        reset_paint_counters();
        ASSERT_TRUE(view.paint(true));
        EXPECT_EQ(paint_counters_now().flat_fills, 1) << b.what;
        EXPECT_EQ(pixels_changed(view.internals().image, plain), 0) << b.what;
    }
}

// Repainted in part, under a disc whose zoom the painter draws stretched just
// before the box (and leaves its transform set), the box is laid within the
// changed places only: every frame is the stage painted afresh.
TEST(FlatFill, ABoxRepaintedInPartIsLaidOnlyWhereThePaintReaches) {
    application app;
    stage& s = app.stage();
    auto* disc = s.add<shape>();
    disc->fill(0xFFD23F);
    disc->draw_circle(0, 0, 40);
    disc->move_to(200, 300);
    auto* box = s.add<shape>();
    box->fill(0x10243A, 0.6);
    box->draw_round_rect(0, 0, 400.3, 600.7, 12.4);
    box->move_to(40, 60);
    stage_view view(s, 1080, 1920);
    ASSERT_TRUE(view.paint());
    reset_paint_counters();
    for (int f = 1; f <= 4; ++f) {
        disc->set_scale(1 + 0.1 * f);
        app.time().advance(frame_ms);
        ASSERT_TRUE(view.paint());
        const QImage afresh = render_stage(s, 1080, 1920).data()->image;
        EXPECT_EQ(pixels_changed(view.internals().image, afresh), 0) << "frame " << f;
    }
    EXPECT_EQ(paint_counters_now().flat_fills, 8) << "the box in each frame and its picture afresh";
}

// A translucent box is blended eight, four and one pixel at a time as the
// processor allows: every alpha over rows of every length up to 37, each
// pixel as colour + pixel * (255 - alpha) / 255 in Qt's rounding.
TEST(FlatFill, ATranslucentBoxBlendsEveryPixelAlikeWhateverItsPlaceInTheRow) {
    QRandomGenerator random(21);
    QImage under(37, 37, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) {
            const std::uint32_t a = random.bounded(256u);
            const auto channel = [&] { return random.bounded(a + 1); };
            reinterpret_cast<std::uint32_t*>(under.scanLine(y))[x] =
                (a << 24) | (channel() << 16) | (channel() << 8) | channel();
        }
    for (std::uint32_t alpha = 1; alpha < 255; ++alpha) {
        const std::uint32_t colour = (alpha << 24) | ((alpha * 3 / 4) << 16) | ((alpha / 3) << 8) | (alpha / 2);
        QImage blended = under.copy();
        for (int y = 0; y < blended.height(); ++y) blend_flat(blended, QRect(y % 5, y, y + 1 - y % 5, 1), colour);
        for (int y = 0; y < blended.height(); ++y)
            for (int x = 0; x < blended.width(); ++x) {
                const std::uint32_t before = reinterpret_cast<const std::uint32_t*>(under.constScanLine(y))[x];
                const bool inside = x >= y % 5 && x <= y;
                const std::uint32_t want = inside ? colour + byte_mul(before, 255 - alpha) : before;
                ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(blended.constScanLine(y))[x], want)
                    << "alpha " << alpha << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace korvel
