#pragma once
// Premultiplied pixel arithmetic shared by the painter's own pixel loops,
// rounded as Qt's raster engine rounds it, so that pixels laid by hand match
// those Qt lays. Private to the runtime's display.

#include <cstdint>

namespace korvel {

// x·a / 255 for each channel of x (a of 255), two channels at a time.
inline std::uint32_t byte_mul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t rb = (x & 0xFF00FF) * a;
    rb = ((rb + ((rb >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    std::uint32_t ag = ((x >> 8) & 0xFF00FF) * a;
    ag = (ag + ((ag >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
    return rb | ag;
}

}  // namespace korvel
