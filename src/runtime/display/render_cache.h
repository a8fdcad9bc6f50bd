#pragma once
// The cached images of one node's look, at device resolution. The content
// image is kept while the node only moves, turns or fades; the subtree image
// (a node with filters or caching on) also while its children stay put. Both
// go when the content changes. Callers outside the painter never see them.

#include <QImage>
#include <QPointF>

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

class render_cache {
public:
    cached_image content;
    cached_image subtree;
    // A tinted copy of the content, for the colour transform it was made with.
    QImage tinted;
    std::size_t tint_key = 0;
    // Device scale seen at the last paint; a cache is remade once the scale stops changing.
    double seen_scale_x = 0, seen_scale_y = 0;
    double seen_subtree_x = 0, seen_subtree_y = 0;
};

}  // namespace korvel
