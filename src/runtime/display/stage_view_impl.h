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
#include <vector>

class QPainter;

namespace korvel {

// The frame as it stood under one node, before the node was painted: while
// nothing painted before that node changes, a repaint lays these pixels
// down and paints only from the node on (a shelf flicked over a still bar).
struct underlay {
    handle<node> at;
    // The device transforms that the nodes above `at` hand down, from the stage on.
    std::vector<matrix> placements;
    QImage image;  // the pixels of `bounds`
    QRect bounds;
    QRegion held;  // where they are kept
};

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
    underlay under;
    // Off, every repaint paints all that lies under a change (for tests).
    bool underlays = true;
    // The nodes under which the last few paints would have kept an
    // underlay, with the area each changed: one named again over the same
    // area is kept one (a part that moves on, a glass zooming away, is not).
    struct recent {
        static constexpr std::size_t kept = 4;
        std::vector<std::pair<handle<node>, QRect>> nodes;
        bool contains(const node* n, const QRect& area) const {
            return std::any_of(nodes.begin(), nodes.end(),
                               [&](const auto& h) { return h.first.get() == n && h.second == area; });
        }
        void note(node* n, const QRect& area) {
            nodes.emplace_back(n, area);
            if (nodes.size() > kept) nodes.erase(nodes.begin());
        }
    } recent_mains;
    // Paints in a row in which the underlay's node came after the first change.
    int passed_over = 0;
    // Paints in a row that kept an underlay and laid none, and the last node
    // given up for that.
    int fruitless = 0;
    handle<node> fruitless_at;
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
