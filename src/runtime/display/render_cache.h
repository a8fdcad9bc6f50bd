#pragma once
// The cached images of one node's look, at device resolution. The content
// image is kept while the node only moves, turns or fades; the subtree image
// (a node with filters or caching on) also while its children stay put. Both
// go when the content changes. Callers outside the painter never see them.

#include "runtime/display/resample.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace korvel {

struct cached_image {
    QImage image;        // premultiplied ARGB at device scale
    QPointF origin;      // top-left of the image in the node's coordinates
    double scale_x = 0;  // device pixels per node unit when it was made
    double scale_y = 0;
    double asked_x = 0;  // the scale it was asked for, before any cap on its size
    double asked_y = 0;
    bool valid() const { return !image.isNull() || scale_x > 0; }
    void reset() { *this = {}; }
};

// A cached image as drawn under one turn or uneven scale: kept once the node
// has stood at that transform for two paints, so that a bottle held tilted is
// laid on the screen as it is instead of being resampled every frame.
struct turned_image {
    QImage image;             // the look resampled, in device pixels
    qint64 source_key = 0;    // the look it was resampled from
    double shape[4] = {};     // the transform's linear part and
    double fraction[2] = {};  // the fractional part of its offset
    QPoint at;                // where its top-left lies for that offset
    double offset[2] = {};    // the offset it was made for
    // The transform seen at the last paint, and its look.
    double seen_shape[4] = {}, seen_fraction[2] = {};
    qint64 seen_key = -1;
    std::uint64_t seen_paint = 0;
    int held_paints = 0;  // paints in a row since the transform last changed
    // Where the look last resampled has ink.
    ink_spans ink;
    qint64 ink_key = 0;
};

// The blurred outline behind one glow or shadow, kept for a node whose
// subtree is drawn again while its outline stays the same (a label changing
// inside a shadowed bubble): `key` names the outline and the filter.
struct halo_memo {
    std::uint64_t key = 0;
    QImage shade;  // kept from the second drawing on
};

// A look made smaller by halves, kept while its node is drawn shrunk to a
// half or less of the look's own scale (mid-zoom, before the look is drawn
// sharp at the new scale): level i is the look at 1 / 2^(i + 1) of its size.
struct look_levels {
    qint64 source_key = 0;
    std::vector<QImage> halves;
};

// The image that a look was last drawn from (the look itself or one of its
// levels) through a colour transform, kept while both stay.
struct tinted_look {
    QImage image;
    qint64 source_key = 0;
    std::size_t tint_key = 0;
};

class render_cache {
public:
    turned_image turned_content, turned_subtree;
    cached_image content;
    cached_image subtree;
    // Whether a look inside the subtree image was drawn stretched, mid-zoom:
    // the image is drawn again once the zoom settles.
    bool subtree_stretched = false;
    look_levels levels;
    tinted_look tinted;
    // Lets go of what was made from the cached images, once they change.
    void drop_derived() {
        levels = {};
        tinted = {};
    }
    // Device scale seen at the last paint; a cache is remade once the scale stops changing.
    double seen_scale_x = 0, seen_scale_y = 0;
    double seen_subtree_x = 0, seen_subtree_y = 0;
    // The frame that saw them: a node drawn again within one frame has not
    // stood still yet.
    std::uint64_t seen_content_in = 0, seen_subtree_in = 0;
    // One per filter of the node, in order.
    std::vector<halo_memo> halos;
};

}  // namespace korvel
