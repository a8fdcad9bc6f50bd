#pragma once
// The layout rule as the lists, pickers and dialogs use it: design units
// converted by the screen's factors (sw across, sh down), or proportionally
// by the smaller of the two, in whole pixels with halves rounded up.

#include "studio/_graphics.h"

#include <algorithm>
#include <cmath>

namespace korvel::layout {

inline double sw() { return _graphics::scale_factors(false).x; }
inline double sh() { return _graphics::scale_factors(false).y; }
inline double smaller() { return std::min(sw(), sh()); }
inline int round_px(double v) { return int(std::floor(v + 0.5)); }
inline int across(double design) { return round_px(design * sw()); }
inline int down(double design) { return round_px(design * sh()); }
inline int proportional(double design) { return round_px(design * smaller()); }
inline int screen_width() { return _graphics::screen_width(); }
inline int screen_height() { return _graphics::screen_height(); }

}  // namespace korvel::layout
