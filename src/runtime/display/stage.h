#pragma once
// The root of the display tree: a fixed portrait canvas of stage pixels,
// scaled to fit the window. It takes every pointer and key event of the
// platform and knows the pointer position at any time.

#include "runtime/display/node.h"

namespace korvel {

class stage : public node {
public:
    stage(int width, int height, double pixel_ratio = 1.0);

    int stage_width() const { return width_; }
    int stage_height() const { return height_; }
    // Device pixels per stage pixel of the surface the stage is painted on.
    double pixel_ratio() const { return pixel_ratio_; }
    void set_pixel_ratio(double r);
    // Changes the stage size (tests choose another device).
    void resize(int width, int height);

    // Whether anything changed since the last paint.
    bool dirty() const { return dirty_; }
    void mark_dirty() { dirty_ = true; }
    void mark_clean() { dirty_ = false; }

    // The pointer's last position in stage pixels.
    point pointer() const { return pointer_; }
    void set_pointer(point p) { pointer_ = p; }

    rect local_bounds() const override { return {0, 0, double(width_), double(height_)}; }

private:
    int width_;
    int height_;
    double pixel_ratio_;
    bool dirty_ = true;
    point pointer_;
};

}  // namespace korvel
