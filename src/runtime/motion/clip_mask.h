#pragma once
// A rectangular clip for scrolling content. The content shows only inside the
// area, and a press on the content where it shows reaches the content and its
// own buttons; outside the area presses pass through to what lies below. The
// area is in the coordinates of the content's parent, so the content can move
// (scroll) under a clip that stays put.
//
//     clip_ = std::make_unique<clip_mask>(this, rect{left, top, width, height});

#include "runtime/core/object.h"
#include "runtime/display/geometry.h"

namespace korvel {

class node;
class shape;

class clip_mask {
public:
    clip_mask(node* content, rect area);
    ~clip_mask();
    clip_mask(const clip_mask&) = delete;
    clip_mask& operator=(const clip_mask&) = delete;

    // Moves and resizes the clip.
    void set_area(rect area);
    rect area() const { return area_; }
    // The node it clips, or null once that is destroyed.
    node* content() const;

private:
    handle<node> content_;
    own<shape> mask_;
    rect area_;
};

}  // namespace korvel
