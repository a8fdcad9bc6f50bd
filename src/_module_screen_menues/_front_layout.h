#pragma once
// The layout arithmetic that the front screens share: design units of the
// 480 x 800 canvas turned into screen pixels, and the look constants of the
// front screens (one palette for the menu, its pages and the overlays).

#include "runtime/display/geometry.h"
#include "studio/_graphics.h"

#include <algorithm>

namespace korvel::front {

// Screen pixels per design unit, across, down and the smaller of the two.
inline double sx() { return _graphics::screen_width() / _graphics::DESIGN_WIDTH; }
inline double sy() { return _graphics::screen_height() / _graphics::DESIGN_HEIGHT; }
inline double s_min() { return std::min(sx(), sy()); }
inline double screen_w() { return _graphics::screen_width(); }
inline double screen_h() { return _graphics::screen_height(); }

// Sizes a library clip by the smaller factor (the proportional layout rule).
inline void fit_proportional(node& n) {
    const double f = s_min();
    n.set_scale_x(n.scale_x() * f);
    n.set_scale_y(n.scale_y() * f);
}

// The evening-bar palette of the front screens.
namespace palette {
inline constexpr rgb ink = 0x0E1F22;        // deepest teal, panels and bars
inline constexpr rgb panel = 0x14343A;      // teal panel
inline constexpr rgb walnut = 0x3B2416;     // dark wood of buttons
inline constexpr rgb walnut_hi = 0x5A3A22;  // the lit edge of a wooden button
inline constexpr rgb brass = 0xD9A441;      // brass lines and titles
inline constexpr rgb amber = 0xF2C46B;      // warm highlight text
inline constexpr rgb cream = 0xF6EBD9;      // body text
inline constexpr rgb wine = 0x7A1F2B;       // the accent tab
}  // namespace palette

}  // namespace korvel::front
