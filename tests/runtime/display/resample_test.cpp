// Resampling a turned look passes over what holds no ink and reads the
// pixels well inside the picture without checks; the pixels it lays must be
// exactly those of sampling every pixel the plain way.

#include "runtime/display/resample.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace korvel {
namespace {

// A bottle-like look: a wide body under a narrow neck, wide transparent
// margins, a faint glaze, and lone pixels on band edges and in the picture's
// corner, where a sample's reach is easiest to get wrong.
QImage bottle_fixture() {
    QImage image(44, 61, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 90, 230));
    p.drawRoundedRect(QRectF(9.3, 27.6, 22.5, 26), 5, 5);
    p.setBrush(QColor(220, 200, 40, 255));
    p.drawRect(QRectF(17.5, 9.2, 6, 19));
    p.setBrush(QColor(255, 255, 255, 24));
    p.drawEllipse(QRectF(11, 31, 6, 18));
    p.end();
    // Rows 7 and 55 are each read by two bands.
    image.setPixel(3, 7, qRgba(200, 30, 30, 255));
    image.setPixel(38, 55, qRgba(10, 10, 200, 255));
    image.setPixel(43, 0, qRgba(128, 0, 128, 128));
    return image;
}

// A patterned backdrop, so that what is laid over it shows in every channel.
QImage backdrop() {
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF, 255));
    return image;
}

int pixels_changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The plain way, the one the resampler must match: every pixel of the clip
// sampled at its centre, in the same fixed point reckoned from the row's first
// column, each of the four pixels read with a check, the rows weighed first.
void resample_every_pixel(QImage& target, const QImage& source, const QTransform& t, double opacity,
                          const QRect& clip) {
    constexpr double one = double(std::int64_t(1) << 32);
    const QTransform inv = t.inverted();
    const auto at = [&](std::int64_t x, std::int64_t y) -> std::uint32_t {
        return x < 0 || y < 0 || x >= source.width() || y >= source.height() ? 0 : source.pixel(int(x), int(y));
    };
    const auto channel = [](std::uint32_t px, int c) { return int((px >> c) & 0xFF); };
    const std::uint32_t coverage = std::uint32_t(std::lround(opacity * 255));
    const std::int64_t step_u = std::llround(inv.m11() * one), step_v = std::llround(inv.m12() * one);
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        const double u0 = inv.m11() * 0.5 + inv.m21() * (y + 0.5) + inv.dx() - 0.5;
        const double v0 = inv.m12() * 0.5 + inv.m22() * (y + 0.5) + inv.dy() - 0.5;
        for (int x = clip.left(); x <= clip.right(); ++x) {
            const std::int64_t u = std::llround(u0 * one) + x * step_u, v = std::llround(v0 * one) + x * step_v;
            const std::int64_t ix = u >> 32, iy = v >> 32;
            const int fx = int((u >> 24) & 0xFF), fy = int((v >> 24) & 0xFF);
            const std::uint32_t tl = at(ix, iy), tr = at(ix + 1, iy), bl = at(ix, iy + 1), br = at(ix + 1, iy + 1);
            std::uint32_t px = 0;
            for (int c = 0; c < 32; c += 8) {
                const int left = (channel(tl, c) * (256 - fy) + channel(bl, c) * fy) >> 8;
                const int right = (channel(tr, c) * (256 - fy) + channel(br, c) * fy) >> 8;
                px |= std::uint32_t((left * (256 - fx) + right * fx) >> 8) << c;
            }
            const auto scaled = [](std::uint32_t p, std::uint32_t a) {
                std::uint32_t out = 0;
                for (int c = 0; c < 32; c += 8) {
                    const std::uint32_t m = ((p >> c) & 0xFF) * a;
                    out |= ((m + (m >> 8) + 0x80) >> 8 & 0xFF) << c;
                }
                return out;
            };
            if (coverage < 255) px = scaled(px, coverage);
            if (px == 0) continue;
            const std::uint32_t under = target.pixel(x, y);
            target.setPixel(x, y, (px >> 24) == 255 ? px : px + scaled(under, 255 - (px >> 24)));
        }
    }
}

struct placing {
    double degrees, scale, x, y;
};

TEST(Resample, PassingOverWhatHoldsNoInkLaysThePlainWaysPixels) {
    const QImage source = bottle_fixture();
    const ink_spans ink = ink_spans::of(source);
    const ink_spans every = ink_spans::whole(source.width(), source.height());
    const placing placings[] = {
        {0.4, 1, 60.3, 40.7},    {-3, 2.25, 80.5, 10.2}, {28, 1.3, 70.1, 20.9}, {45, 1, 80, 30},
        {90, 1.7, 130.6, 30.2},  {135, 2, 100.4, 95.5},  {177, 2.25, 130, 150}, {183, 2.25, 125.3, 148.8},
        {270, 0.8, 40.2, 120.1}, {-60, 0.6, 30.7, 90.3}, {180, 1, 100, 100},
    };
    const QRect clips[] = {QRect(0, 0, 160, 160), QRect(55, 62, 47, 39)};
    const QImage before = backdrop();
    for (const placing& at : placings)
        for (const double opacity : {1.0, 0.7})
            for (const QRect& clip : clips) {
                const QTransform t = QTransform::fromScale(at.scale, at.scale * 1.1) * QTransform().rotate(at.degrees) *
                                     QTransform::fromTranslate(at.x, at.y);
                QImage fast = before, full = before, plain = before;
                resample_onto(fast, source, ink, t, opacity, clip);
                resample_onto(full, source, every, t, opacity, clip);
                resample_every_pixel(plain, source, t, opacity, clip);
                const QString where = QStringLiteral("%1° ×%2 at %3 clip %4")
                                          .arg(at.degrees)
                                          .arg(at.scale)
                                          .arg(opacity)
                                          .arg(clip.width());
                EXPECT_EQ(pixels_changed(fast, plain), 0) << where.toStdString();
                EXPECT_EQ(pixels_changed(full, plain), 0) << where.toStdString();
                if (clip.width() == 160) {
                    EXPECT_GT(pixels_changed(plain, before), 200) << where.toStdString();
                }
            }
}

TEST(Resample, InkIsMeasuredToTheLastFaintPixel) {
    const ink_spans ink = ink_spans::of(bottle_fixture());
    EXPECT_EQ(ink.bounds(), QRect(QPoint(3, 0), QPoint(43, 55)));
    // The band of samples whose top rows are 15 to 22 reads the neck's rows only.
    const int neck_band = (15 + 1) >> ink_spans::band_shift;
    EXPECT_EQ(ink.first(neck_band), 17);
    EXPECT_EQ(ink.last(neck_band), 23);
    EXPECT_EQ(ink.first(0), 3) << "a lone pixel on a band's last row belongs to the next band too";
    EXPECT_EQ(ink.first(1), 3);

    QImage clear(30, 20, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const ink_spans none = ink_spans::of(clear);
    EXPECT_TRUE(none.empty());
    QImage target = backdrop(), untouched = target;
    resample_onto(target, clear, none, QTransform().rotate(30), 1, target.rect());
    EXPECT_EQ(pixels_changed(target, untouched), 0) << "a look without ink lays nothing";
}

// Each pixel of a half is the rounded mean of the four under it, channel by
// channel, with what lies beyond an odd edge counted as transparent.
TEST(Resample, AHalfIsTheMeanOfEachSquareOfFour) {
    const QImage look = bottle_fixture();
    const QImage half = half_size(look);
    ASSERT_EQ(half.size(), QSize(22, 31));
    const auto at = [&](int x, int y) -> std::uint32_t {
        return x < look.width() && y < look.height() ? look.pixel(x, y) : 0;
    };
    int wrong = 0;
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 0;
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                    sum += (at(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
                mean |= ((sum + 2) / 4) << shift;
            }
            wrong += half.pixel(x, y) != mean;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace korvel
