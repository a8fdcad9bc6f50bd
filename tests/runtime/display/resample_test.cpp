// Resampling a turned look passes over what holds no ink; the pixels it lays
// must be exactly those of visiting every pixel of the box.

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

struct placing {
    double degrees, scale, x, y;
};

TEST(Resample, PassingOverEmptyStretchesLaysTheSamePixels) {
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
                QImage fast = before, full = before;
                resample_onto(fast, source, ink, t, opacity, clip);
                resample_onto(full, source, every, t, opacity, clip);
                const QString where = QStringLiteral("%1° ×%2 at %3 clip %4")
                                          .arg(at.degrees)
                                          .arg(at.scale)
                                          .arg(opacity)
                                          .arg(clip.width());
                EXPECT_EQ(pixels_changed(fast, full), 0) << where.toStdString();
                if (clip.width() == 160) {
                    EXPECT_GT(pixels_changed(full, before), 200) << where.toStdString();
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

}  // namespace
}  // namespace korvel
