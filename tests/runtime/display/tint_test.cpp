// A colour transform on a premultiplied image works on straight colour and
// premultiplies again with the alpha each pixel had, which it keeps. Results
// kept from one image to the next must be those of the transform at hand.

#include "runtime/display/painter.h"

#include <gtest/gtest.h>
#include <QImage>
#include <cstdint>

namespace korvel {
namespace {

// Every alpha down the rows and every channel value it allows across.
QImage every_alpha_and_value() {
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t x = 0; x < 256; ++x) {
            const std::uint32_t v = std::min(x, a);
            image.setPixel(int(x), int(a), a << 24 | v << 16 | (v / 2) << 8 | (a - v));
        }
    return image;
}

std::uint32_t the_plain_way(std::uint32_t px, const color_transform& c) {
    const int a = int(px >> 24);
    if (a == 0) return px;
    const auto one = [&](int shift, double multiplier, double offset) {
        const double straight = ((px >> shift) & 0xFF) * 255.0 / a;
        const double v = straight * multiplier + offset;
        const int byte = v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5);
        return std::uint32_t(byte * a / 255) << shift;
    };
    return std::uint32_t(a) << 24 | one(16, c.red_multiplier, c.red_offset) |
           one(8, c.green_multiplier, c.green_offset) | one(0, c.blue_multiplier, c.blue_offset);
}

TEST(Tint, EveryAlphaAndChannelGoesThroughTheTransformAtHand) {
    const QImage image = every_alpha_and_value();
    const color_transform transforms[] = {
        color_transform::tint(0xFFFFFF, 0.3),
        color_transform::tint(0x2060A0, 0.8),
        {.red_multiplier = 0.2, .red_offset = 200},
        color_transform::tint(0xFFFFFF, 0.3),
    };
    for (const color_transform& c : transforms) {
        const QImage out = apply_colors(image, c);
        int wrong = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) wrong += out.pixel(x, y) != the_plain_way(image.pixel(x, y), c);
        EXPECT_EQ(wrong, 0) << c.red_multiplier << " " << c.red_offset;
    }
}

int pixels_apart(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A tint that changes every frame is laid into the image the last one left,
// which must then hold the new tint alone; an image shared with a copy is not
// written over, so that the copy keeps its pixels.
TEST(Tint, ATintLaidIntoAKeptImageIsTheTintAfreshAndLeavesCopiesAlone) {
    const QImage image = every_alpha_and_value();
    const color_transform first = color_transform::tint(0xFFFFFF, 0.3), second = color_transform::tint(0xFFFFFF, 0.31),
                          third = color_transform::tint(0x2060A0, 0.8);
    QImage kept = apply_colors(image, first);
    const QImage copy = kept;
    apply_colors(image, second, kept);
    EXPECT_EQ(pixels_apart(kept, apply_colors(image, second)), 0);
    EXPECT_EQ(pixels_apart(copy, apply_colors(image, first)), 0) << "the copy keeps the first tint";
    const uchar* pixels = kept.constBits();
    apply_colors(image, third, kept);
    EXPECT_EQ(kept.constBits(), pixels) << "an image of its own is written again";
    EXPECT_EQ(pixels_apart(kept, apply_colors(image, third)), 0);
}

}  // namespace
}  // namespace korvel
