// The parts of a node that concern painting and hit testing: cache upkeep and
// the rule that the topmost drawn thing takes a press.

#include "runtime/display/node.h"
#include "runtime/display/painter.h"
#include "runtime/display/render_cache.h"
#include "runtime/display/stage.h"

#include <QPainter>

namespace korvel {
namespace {

// Whether drawn content of `n` (placed by `to_stage`) lies under the stage point.
bool drawn_at(const node& n, const matrix& to_stage, point sp, bool ignore_visibility);

// A mask without a parent is placed as if it were a sibling of the masked node, or directly on the
// stage if that node has no parent either.
matrix mask_to_stage(const node& masked, const node& mk) {
    if (mk.parent()) return mk.to_stage_matrix();
    const matrix parent = masked.parent() ? masked.parent()->to_stage_matrix() : matrix{};
    return parent * mk.local_matrix();
}

// The `true` waives the visibility test for the mask's root only, since is_mask() would otherwise
// reject it; hidden nodes inside the mask still admit nothing.
bool mask_allows(const node& n, point sp) {
    const node* mk = n.mask();
    if (!mk) return true;
    return drawn_at(*mk, mask_to_stage(n, *mk), sp, true);
}

// A node squashed to nothing covers no point.
bool degenerate(const matrix& m) { return m.a * m.d - m.b * m.c == 0; }

bool drawn_at(const node& n, const matrix& to_stage, point sp, bool ignore_visibility) {
    if (!ignore_visibility && (!n.visible() || n.is_mask())) return false;
    // Must come before inverted() below: a scale of 0 gives determinant 0, which has no inverse.
    if (degenerate(to_stage)) return false;
    if (!mask_allows(n, sp)) return false;
    if (n.hit_content_at(to_stage.inverted().map(sp))) return true;
    for (int i = n.child_count() - 1; i >= 0; --i) {
        const node* c = n.child_at(i);
        if (c == n.mask()) continue;
        if (drawn_at(*c, to_stage * c->local_matrix(), sp, false)) return true;
    }
    return false;
}

}  // namespace

// Climbs to the root even past ancestors without an image, because one farther up may hold this
// node's pixels.
void node::drop_ancestor_caches() {
    for (node* p = parent_; p; p = p->parent_)
        if (p->cache_ && p->cache_->subtree.valid()) {
            p->cache_->subtree.reset();
            p->cache_->drop_derived();
        }
}

// Ancestors take the stamp only in subtree_changed_at_, so a walk from the root finds the change
// without treating each ancestor as changed itself. The new stamp also outdates their measured
// subtree_ink_.
void node::note_change() {
    changed_at_ = painter::next_stamp();
    for (node* n = this; n; n = n->parent_) n->subtree_changed_at_ = changed_at_;
    if (auto* s = stage_of()) s->mark_changed();
}

// The node's own images stay, as they are drawn in its own coordinates and moving it only changes
// where they are laid.
void node::transform_changed() {
    drop_ancestor_caches();
    note_change();
}

void node::look_changed() {
    if (cache_) {
        cache_->subtree.reset();
        cache_->drop_derived();
    }
    drop_ancestor_caches();
    note_change();
}

void node::invalidate() {
    if (cache_) *cache_ = {};
    drop_ancestor_caches();
    note_change();
}

bool node::hit_content_at(point local) const { return has_content() && hit_content(local); }

bool node::hit_test_point(point stage_point) const { return drawn_at(*this, to_stage_matrix(), stage_point, false); }

node* node::hit_test(point stage_point) { return hit_test_in(to_stage_matrix(), stage_point); }

node* node::hit_test_in(const matrix& to_stage, point sp) {
    if (!visible_ || is_mask() || destroyed() || degenerate(to_stage)) return nullptr;
    if (!mask_allows(*this, sp)) return nullptr;
    // With children closed to presses, the whole subtree acts as one surface: any drawn descendant
    // yields this node, whatever the descendant's own mouse settings.
    if (!mouse_children_) {
        if (!mouse_enabled_) return nullptr;
        return drawn_at(*this, to_stage, sp, false) ? this : nullptr;
    }
    for (int i = int(children_.size()) - 1; i >= 0; --i) {
        node* c = children_[std::size_t(i)].get();
        if (c == mask_.get()) continue;
        node* hit = c->hit_test_in(to_stage * c->local_matrix(), sp);
        if (!hit) continue;
        if (hit->interactive()) return hit;
        // A non-interactive hit becomes this node's press. If this node is mouse-disabled, the
        // loop goes on to the siblings beneath, so the artwork does not block them.
        if (mouse_enabled_) return this;
    }
    if (mouse_enabled_ && hit_content_at(to_stage.inverted().map(sp))) return this;
    return nullptr;
}

void node::paint_content(QPainter&) {}

}  // namespace korvel
