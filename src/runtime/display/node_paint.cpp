#include "runtime/display/node.h"
#include "runtime/display/render_cache.h"
#include "runtime/display/stage.h"

#include <QPainter>

namespace korvel {

void node::transform_changed() {
    if (auto* s = stage_of()) s->mark_dirty();
}

void node::invalidate() {
    cache_.reset();
    if (auto* s = stage_of()) s->mark_dirty();
}

bool node::hit_test_point(point stage_point) const {
    const point local = global_to_local(stage_point);
    if (hit_content(local)) return true;
    for (const auto& c : children_)
        if (c->visible() && c->hit_test_point(stage_point)) return true;
    return false;
}

node* node::hit_test(point stage_point) {
    if (!visible_) return nullptr;
    if (mask_ && !mask_->hit_test_point(stage_point)) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        node* c = it->get();
        if (c == mask_.get()) continue;
        if (node* hit = c->hit_test(stage_point)) return mouse_children_ ? hit : this;
    }
    if (hit_content(global_to_local(stage_point))) return this;
    return nullptr;
}

void node::paint_content(QPainter&, const color_transform&) {}

void node::paint_tree(QPainter& painter, const matrix& to_device, const color_transform& colors, double alpha) {
    if (!visible_ || alpha_ <= 0) return;
    const matrix m = to_device * local_matrix();
    const color_transform c = colors * colors_;
    painter.save();
    painter.setTransform(QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty));
    painter.setOpacity(alpha * alpha_);
    paint_content(painter, c);
    painter.restore();
    for (auto& child : children_)
        if (child.get() != mask_.get()) child->paint_tree(painter, m, c, alpha * alpha_);
}

}  // namespace korvel
