#pragma once
// The surface behind a stage_view; the window presents it on the screen.

#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

class QPainter;

namespace korvel {

struct stage_view::impl {
    stage* s = nullptr;
    QImage image;
    int frames = 0;
    double scale = 1;
    point origin;
    // Partial repaints: the view's claim on the stage, the change stamp its
    // last paint started at, and whether the image holds a whole frame at the
    // present fit.
    std::shared_ptr<int> claim = std::make_shared<int>(0);
    std::uint64_t painted_to = 0;
    bool whole_frame = false;
    // The device rectangles that paints changed since the frame was last presented.
    QRegion painted;
    // The backing store of present_offscreen(), made on first use.
    QImage backing;
    double painted_scale = 0;
    point painted_origin;

    // Lays the parts of the frame that `area` names onto a window's backing store.
    void present(QPainter& p, const QRegion& area) const;

    void fit() {
        const double sw = std::max(1, s->stage_width()), sh = std::max(1, s->stage_height());
        scale = std::min(image.width() / sw, image.height() / sh);
        origin = {std::floor((image.width() - sw * scale) / 2 + 0.5),
                  std::floor((image.height() - sh * scale) / 2 + 0.5)};
    }
};

}  // namespace korvel
