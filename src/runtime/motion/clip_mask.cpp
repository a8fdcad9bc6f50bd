#include "runtime/motion/clip_mask.h"

#include "runtime/display/shape.h"

namespace korvel {

clip_mask::clip_mask(node* content, rect area) : content_(content), mask_(make<shape>()) {
    // A mask without a parent lies in the coordinates of the masked node's parent.
    set_area(area);
    if (content) content->set_mask(mask_.get());
}

clip_mask::~clip_mask() {
    if (auto* c = content_.get(); c && c->mask() == mask_.get()) c->set_mask(nullptr);
}

void clip_mask::set_area(rect area) {
    area_ = area;
    mask_->clear();
    mask_->fill(0x000000);
    mask_->draw_rect(area.x, area.y, std::max(0.0, area.width), std::max(0.0, area.height));
}

node* clip_mask::content() const { return content_.get(); }

}  // namespace korvel
