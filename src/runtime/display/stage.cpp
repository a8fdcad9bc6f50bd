#include "runtime/display/stage.h"

namespace korvel {

stage::stage(int width, int height, double pixel_ratio) : width_(width), height_(height), pixel_ratio_(pixel_ratio) {
    staged_ = true;
    set_name(QStringLiteral("stage"));
}

void stage::set_pixel_ratio(double r) {
    if (r <= 0 || r == pixel_ratio_) return;
    pixel_ratio_ = r;
    mark_dirty();
}

void stage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    mark_dirty();
}

}  // namespace korvel
