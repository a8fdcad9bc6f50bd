// The box blur behind glows and shadows: three passes each way whose every
// output is the whole-number mean of the pixels under the box, with pixels
// beyond the edges counted as transparent.

#include "runtime/display/painter.h"

#include <gtest/gtest.h>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

namespace korvel {
namespace {

// Three box passes of radius r along rows (or columns), the plain way.
QImage reference_passes(QImage image, int r, bool rows) {
    // A radius of zero leaves that direction untouched, as in the rows that blur one way.
    if (r <= 0) return image;
    const int w = image.width(), h = image.height();
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass writes to a separate image, because writing in place would feed already
        // blurred pixels into the sums of their neighbours.
        QImage out(image.size(), image.format());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t sum[4] = {0, 0, 0, 0};
                for (int k = -r; k <= r; ++k) {
                    const int sx = rows ? x + k : x, sy = rows ? y : y + k;
                    // Pixels outside add nothing, yet the divisor below stays 2r + 1, which is
                    // what makes them count as transparent. In the 1x1 image with r = 5, a value
                    // of 255 falls to 23, then 2, then 0 over three passes.
                    if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
                    const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(image.constScanLine(sy))[sx];
                    for (int c = 0; c < 4; ++c) sum[c] += (px >> (8 * c)) & 0xFF;
                }
                std::uint32_t v = 0;
                // The division drops the remainder in every pass. Rounding once at the end would
                // give other values, and the comparison allows no difference.
                for (int c = 0; c < 4; ++c) v |= (sum[c] / std::uint32_t(2 * r + 1)) << (8 * c);
                reinterpret_cast<std::uint32_t*>(out.scanLine(y))[x] = v;
            }
        image = out;
    }
    return image;
}

// Compares blur_image with the slow reference on random images, pixel for pixel. The sizes include
// a single row of tall or wide shapes and boxes wider than the image, where the edge rule decides
// much of the result.
TEST(Blur, EveryPixelIsTheMeanUnderTheBoxAtAnyRadiusAndSize) {
    struct row {
        int w, h;
        double radius_x, radius_y;
    };
    // Radii are scaled by three quarters before use; the last ones reach past the image.
    const row rows[] = {{37, 23, 4, 4}, {64, 9, 12, 0}, {5, 41, 0, 9}, {12, 12, 30, 40}, {1, 1, 6, 6}};
    // A fixed seed, so a failing image comes back on the next run.
    std::mt19937 dice(7);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " radius " << r.radius_x << "," << r.radius_y);
        QImage image(r.w, r.h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const std::uint32_t a = dice() % 256;
                // In a premultiplied format no colour may exceed its alpha, so each is drawn from
                // 0 to `a`, and is 0 where the pixel is transparent.
                const auto part = [&] { return std::uint32_t(a ? dice() % (a + 1) : 0); };
                reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = a << 24 | part() << 16 | part() << 8 | part();
            }
        // Scaling and rounding turn 4 into 3, 9 into 7 (from 6.75) and 30 into 23 (from 22.5,
        // halves going away from zero). Rows are blurred before columns, and since each pass
        // truncates, the reverse order could change pixels.
        const QImage expected = reference_passes(reference_passes(image, int(std::lround(r.radius_x * 0.75)), true),
                                                 int(std::lround(r.radius_y * 0.75)), false);
        QImage blurred = image;
        blur_image(blurred, r.radius_x, r.radius_y);
        ASSERT_EQ(blurred.size(), expected.size());
        int differ = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) differ += blurred.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
    }
}

// A motion blur, the plain way: the mean of evenly spaced copies shifted
// along the motion, pixels beyond the edges counted as transparent.
QImage reference_motion_blur(const QImage& image, double angle, double distance_px) {
    // One copy per whole pixel of distance, within limits: 20.4 gives 20, 70 gives 64 and 1.2
    // gives 2. The lower limit also keeps `steps - 1` below from being zero.
    const int steps = std::clamp(int(distance_px), 2, 64);
    const double rad = angle * M_PI / 180.0;
    const double dx = std::cos(rad) * distance_px, dy = std::sin(rad) * distance_px;
    QImage out = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (int c = 0; c < 32; c += 8) {
                int sum = 0;
                for (int s = 0; s < steps; ++s) {
                    // Runs from -0.5 to 0.5, so the blur is centred on the pixel. For distance 9
                    // at angle 0 the nine copies are shifted by 0, 1, 2, 3 and 5 pixels to either
                    // side; 4 is skipped because 3.375 rounds to 3 and 4.5 to 5.
                    const double t = double(s) / (steps - 1) - 0.5;
                    const int sx = x - int(std::lround(dx * t)), sy = y - int(std::lround(dy * t));
                    if (image.valid(sx, sy)) sum += int((image.pixel(sx, sy) >> c) & 0xFF);
                }
                // Clears this channel's byte before the mean is put there, leaving the other three
                // as they are.
                const std::uint32_t px = out.pixel(x, y) & ~(0xFFu << c);
                out.setPixel(x, y, px | std::uint32_t(sum / steps) << c);
            }
    return out;
}

TEST(Blur, AMotionBlurIsTheMeanOfCopiesShiftedAlongTheMotion) {
    std::mt19937 dice(11);
    QImage image(45, 29, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t a = dice() % 256;
            const auto part = [&] { return std::uint32_t(a ? dice() % (a + 1) : 0); };
            reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = a << 24 | part() << 16 | part() << 8 | part();
        }
    // Besides ordinary angles, the cases cover a negative one, a distance above both the copy
    // limit and the image height, and one so short that two copies remain. That last one averages
    // the left and right neighbours and leaves out the pixel itself.
    for (const auto& [angle, distance] :
         {std::pair{0.0, 9.0}, {33.0, 20.4}, {-120.0, 3.0}, {90.0, 70.0}, {200.0, 1.2}}) {
        QImage blurred = image;
        apply_filters(blurred, {motion_blur_filter{.angle = angle, .distance = distance}}, 1, 1);
        const QImage expected = reference_motion_blur(image, angle, distance);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) wrong += blurred.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(wrong, 0) << angle << "° over " << distance;
    }
}

}  // namespace
}  // namespace korvel
