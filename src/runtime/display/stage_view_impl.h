#pragma once
// The surface behind a stage_view; the window paints it to the screen.

#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace korvel {

struct stage_view::impl {
    stage* s = nullptr;
    QImage image;
    int frames = 0;
    double scale = 1;
    point origin;

    void fit() {
        const double sw = std::max(1, s->stage_width()), sh = std::max(1, s->stage_height());
        scale = std::min(image.width() / sw, image.height() / sh);
        origin = {std::floor((image.width() - sw * scale) / 2 + 0.5),
                  std::floor((image.height() - sh * scale) / 2 + 0.5)};
    }
};

}  // namespace korvel
