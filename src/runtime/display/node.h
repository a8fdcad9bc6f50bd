#pragma once
// A node of the display tree: something with a place on screen. Containers,
// shapes, pictures, clips and text are nodes; so is every screen and widget of
// the game.
//
// A node owns its children. Removing a child hands it back to the caller as an
// own<node>; dropping that destroys it. Added-to-stage and removed-from-stage
// reach the whole subtree synchronously; reordering raises neither.
//
// width() and height() are the live bounds of the node in its parent's
// coordinates: they include hidden and masked children and whole text boxes,
// and exclude strokes. Setting one sets the scale. A class can override its
// measure with local_bounds().

#include "runtime/core/object.h"
#include "runtime/display/filters.h"
#include "runtime/display/geometry.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace korvel {

class stage;
class node;
class render_cache;

// Event types that every node raises.
namespace display_events {
inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
}  // namespace display_events

// An opaque rectangle whose corners are rounded by radius_x across and radius_y down.
struct solid_box {
    rect area;
    double radius_x = 0, radius_y = 0;
};

// A box of one flat colour (straight ARGB) and nothing else.
struct flat_box {
    solid_box box;
    std::uint32_t argb = 0;
};

class node : public object {
public:
    node();
    ~node() override;
    // Nodes alive in the whole process, on stage or not (for leak checks).
    static int live_count();

    // ---- identity ----
    const QString& name() const { return name_; }
    void set_name(const QString& n) { name_ = n; }

    // ---- transform ----
    double x() const { return x_; }
    double y() const { return y_; }
    void set_x(double v);
    void set_y(double v);
    void move_to(double x, double y);
    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }
    void set_scale_x(double v);
    void set_scale_y(double v);
    void set_scale(double v) { set_scale_x(v), set_scale_y(v); }
    // Degrees, clockwise.
    double rotation() const { return rotation_; }
    void set_rotation(double degrees);
    double alpha() const { return alpha_; }
    void set_alpha(double v);
    bool visible() const { return visible_; }
    void set_visible(bool v);
    // The node's transform within its parent.
    matrix local_matrix() const;
    // The transform from this node's coordinates to the stage's.
    matrix to_stage_matrix() const;
    point local_to_global(point p) const;
    point global_to_local(point p) const;

    // ---- measure ----
    double width() const;
    double height() const;
    // Sets the scale so that the width becomes w; a node without size keeps its scale.
    void set_width(double w);
    void set_height(double h);
    // Bounds of the content and children in this node's own coordinates.
    virtual rect local_bounds() const;
    // Bounds in the coordinates of `space` (null: the stage).
    rect bounds_in(const node* space) const;

    // ---- tree ----
    node* parent() const { return parent_; }
    class stage* stage_of() const;
    bool on_stage() const { return stage_of() != nullptr; }
    int child_count() const { return int(children_.size()); }
    node* child_at(int index) const;
    int child_index(const node* child) const;
    // The first direct child of that name, or null.
    node* child_named(const QString& n) const;
    // The first node of that name in the subtree, depth first, or null.
    node* find(const QString& n) const;
    template <class T>
    T* child_as(const QString& n) const {
        return dynamic_cast<T*>(child_named(n));
    }
    // Makes a T and adds it on top.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto made = make<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        add_child(std::move(made));
        return raw;
    }
    // Adds on top (or at `index`); a child that already has a parent moves here.
    node* add_child(own<node> child);
    node* add_child_at(own<node> child, int index);
    // Moves an existing node (owned by another parent) into this one.
    node* adopt(node* child, int index = -1);
    // Detaches the child and hands it back; dropping the result destroys it.
    own<node> remove_child(node* child);
    // Destroys every child.
    void remove_children();
    void set_child_index(node* child, int index);
    void swap_children(node* a, node* b);
    // Detaches this node from its parent and destroys it.
    void remove_from_parent() { destroy(); }

    // ---- input ----
    // Whether the node takes presses itself (touch-enabled).
    bool mouse_enabled() const { return mouse_enabled_; }
    void set_mouse_enabled(bool v) { mouse_enabled_ = v; }
    // Whether its children take presses.
    bool mouse_children() const { return mouse_children_; }
    void set_mouse_children(bool v) { mouse_children_ = v; }
    // Whether a stage point lies on drawn content of this subtree.
    bool hit_test_point(point stage_point) const;
    // The topmost node of this subtree that takes a press at the stage point:
    // the drawn thing on top, also at alpha 0 and without a listener. Hidden
    // subtrees, touch-disabled nodes, masked-away content and the empty parts
    // of containers let the press through to what lies below.
    node* hit_test(point stage_point);
    // Whether a point in this node's coordinates hits its own drawn content.
    bool hit_content_at(point local) const;

    // ---- look ----
    // A mask in its parent's coordinates: it follows ancestors' transforms and limits hits too.
    node* mask() const { return mask_.get(); }
    void set_mask(node* m);
    const color_transform& colors() const { return colors_; }
    void set_colors(const color_transform& c);
    const filter_list& filters() const { return filters_; }
    void set_filters(filter_list f);
    // Whether the node keeps a cached image of its look while it only moves, turns or fades.
    bool cache_enabled() const { return cache_enabled_; }
    void set_cache_enabled(bool v);

    // Whether this node serves as another node's mask (masks are not drawn themselves).
    bool is_mask() const { return masking_count_ > 0; }

    // ---- painting ----
    // Marks the content as changed: its cache, its ancestors' caches and the screen are redrawn.
    void invalidate();
    // Bounds of the node's own content, without children.
    virtual rect content_bounds() const { return {}; }

protected:
    // Draws the node's own content, under its children, in its own coordinates.
    // The painter is already scaled to device pixels; the result is cached.
    virtual void paint_content(QPainter& painter);
    // Whether the node has content of its own to paint.
    virtual bool has_content() const { return false; }
    // Whether the node can be the target of a press; artwork that is only part
    // of its parent's look says no, and a press on it goes to the parent.
    virtual bool interactive() const { return true; }
    // Bounds of everything paint_content() may touch (strokes, glyph overhang);
    // by default the content bounds.
    virtual rect ink_bounds() const { return content_bounds(); }
    // Whether a local point hits the node's own drawn content.
    virtual bool hit_content(point local) const;
    // The one rectangle of its own coordinates, square or with round corners,
    // that the node's content covers wholly opaque, when that is all the
    // content draws. A mask of that form is painted mostly as a clip.
    virtual std::optional<solid_box> solid_rect() const { return std::nullopt; }
    // The one box of one flat colour that is all the content draws, if it is.
    virtual std::optional<flat_box> flat_rect() const { return std::nullopt; }
    // Whether the content is so quick to draw (flat or graded rectangles) that
    // it is drawn afresh at each paint and keeps no cached image of its own.
    virtual bool drawn_each_paint() const { return false; }
    // Whether the content is drawn from pixels already in memory (a decoded
    // picture file), so that inside a cached group's image it needs no cached
    // image of its own.
    virtual bool drawn_from_memory() const { return false; }
    // Content drawn from pixels that can be had again (a picture file) may
    // give them back while the painter keeps its look cached at one size,
    // and takes them again before the look is drawn anew. Whether they are at
    // hand without waiting; if not, they are asked for and come on a later frame.
    virtual void look_cached() {}
    virtual bool content_at_hand() { return true; }
    // Called on the whole subtree when it reaches or leaves the stage, before the events.
    virtual void on_added_to_stage() {}
    virtual void on_removed_from_stage() {}
    void on_destroy() override;
    object* bubble_parent() const override;

private:
    friend class stage;
    friend class painter;
    void set_parent(node* p);
    void drop_ancestor_caches();
    // The filters or caching changed: the content stays cached, the subtree image goes.
    void look_changed();
    node* hit_test_in(const matrix& to_stage, point stage_point);
    void notify_stage(bool added);
    void transform_changed();
    // Stamps the node as changed since the last paint and asks for a frame.
    void note_change();

    QString name_;
    double x_ = 0, y_ = 0, scale_x_ = 1, scale_y_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouse_enabled_ = true;
    bool mouse_children_ = true;
    bool cache_enabled_ = false;
    bool staged_ = false;
    int masking_count_ = 0;
    node* parent_ = nullptr;
    std::vector<own<node>> children_;
    handle<node> mask_;
    color_transform colors_;
    filter_list filters_;
    std::unique_ptr<render_cache> cache_;  // made by the painter on first paint
    // When the node last changed its look or place (a stamp of one clock for
    // the whole process), and the device rectangle that it and its subtree
    // covered at the last paint: what a partial repaint must redraw.
    std::uint64_t changed_at_ = 0;
    // The latest stamp in the subtree, kept on every ancestor of a change, and
    // the subtree's ink as measured at that stamp: walks of an unchanged
    // subtree stop at its root.
    std::uint64_t subtree_changed_at_ = 0;
    mutable std::uint64_t ink_measured_at_ = 0;
    mutable bool ink_measured_ = false;
    mutable rect subtree_ink_;
    double drawn_[4] = {};  // left, top, right, bottom; all 0 when nothing was drawn
    // What the walk that measured drawn_ placed the node under: a subtree
    // without a change since, under the same placing, covers the same and is
    // not walked again. Forgotten when the painter remakes a cached image in
    // it, and never kept over a subtree that holds a masked node.
    struct measure_memo {
        std::uint64_t walk = 0;  // 0: none
        matrix parent_to_device;
        double parent_alpha = 0;
        bool masked_inside = false;
    } measured_;
};

}  // namespace korvel
