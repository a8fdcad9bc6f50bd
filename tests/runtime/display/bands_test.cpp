// A draw made in bands of rows, each under its own clip, must lay exactly the
// pixels of the same draw made at once: a look stretched, turned or laid as it
// is, faded or not, within a clip or not, and a layer cut by its mask.

#include "runtime/display/row_bands.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace korvel {
namespace {

// A tall look with soft edges, a faint glaze and a hard bar, many bands high
// at every size below.
QImage tall_look() {
    QImage image(150, 420, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 90, 230));
    p.drawRoundedRect(QRectF(20.3, 140.6, 101.5, 250), 18, 18);
    p.setBrush(QColor(220, 200, 40, 255));
    p.drawRect(QRectF(60.5, 9.2, 26, 140));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(QRectF(31, 160, 24, 200));
    return image;
}

// A patterned opaque backdrop, so that what is laid over it shows in every channel.
QImage backdrop(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF, 255));
    return image;
}

int pixels_apart(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += p[x] != q[x];
    }
    return n;
}

struct placing {
    double scale_x, scale_y, degrees, x, y;
};

// The look drawn under `t` as the painter draws a stretched look, at once or in bands.
QImage drawn(const QImage& look, const QTransform& t, double opacity, const QRect* clip, bool banded) {
    QImage target = backdrop(400, 560);
    QPainter p(&target);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (clip) p.setClipRect(*clip);
    p.setOpacity(opacity);
    p.setTransform(t);
    const auto draw = [&] { p.drawImage(QPointF(0, 0), look); };
    if (banded) {
        in_row_bands(p, t.mapRect(QRectF(look.rect())).toAlignedRect(), draw);
    } else {
        draw();
    }
    return target;
}

TEST(Bands, AStretchedOrTurnedLookDrawnInBandsLaysThePixelsOfOneDraw) {
    const QImage look = tall_look();
    const placing placings[] = {
        {0.62, 0.62, 0, 30.3, 20.7}, {0.37, 0.41, 0, 100.5, 60.25},
        {1.13, 1.13, 0, 40, 10.5},   {0.9, 0.9, 3, 120.4, 30.6},
        {0.9, 0.9, -3, 80.2, 70.1},  {-0.75, 0.75, 0, 300.6, 40.2},
        {0.5, 0.5, 0, 50, 50},       {1, 1, 0, 30, 40},
    };
    const QRect clip(35, 97, 310, 301);
    const QImage before = backdrop(400, 560);
    for (const placing& at : placings)
        for (const double opacity : {1.0, 0.6})
            for (const QRect* within : {static_cast<const QRect*>(nullptr), &clip}) {
                const QTransform t = QTransform::fromScale(at.scale_x, at.scale_y) * QTransform().rotate(at.degrees) *
                                     QTransform::fromTranslate(at.x, at.y);
                ASSERT_GT(t.mapRect(QRectF(look.rect())).height(), 3 * band_rows);
                const QImage once = drawn(look, t, opacity, within, false);
                const QImage bands = drawn(look, t, opacity, within, true);
                EXPECT_GT(pixels_apart(once, before), 2000);
                EXPECT_EQ(pixels_apart(bands, once), 0)
                    << at.scale_x << " " << at.degrees << "° at " << opacity << (within ? " clipped" : "");
            }
}

TEST(Bands, ALayerCutByItsMaskInBandsIsTheLayerCutAtOnce) {
    const QImage look = tall_look();
    QImage cover(look.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 200));
        p.drawEllipse(QRectF(10.5, 30.2, 120, 370));
    }
    QImage once = look, bands = look;
    for (QImage* layer : {&once, &bands}) {
        QPainter p(layer);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const auto cut = [&] { p.drawImage(0, 0, cover); };
        if (layer == &bands) {
            in_row_bands(p, layer->rect(), cut);
        } else {
            cut();
        }
    }
    EXPECT_GT(pixels_apart(once, look), 10000);
    EXPECT_EQ(pixels_apart(bands, once), 0);
}

}  // namespace
}  // namespace korvel
