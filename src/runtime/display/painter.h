#pragma once
// The painter walks the display tree and draws it with QPainter, keeping a
// cached image per drawn node and per filtered or cached subtree. Only the
// runtime's own sources include this header.

#include "runtime/display/node.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace korvel {

struct paint_counters;
struct cached_image;
struct halo_memo;

// A node whose look is the same as that of other nodes (the pieces of one
// library clip in every clip made from it) shares its cached images with them.
class shared_look {
public:
    virtual ~shared_look() = default;
    // A look already drawn at that device scale, if any.
    virtual bool find_look(double scale_x, double scale_y, cached_image& out) const = 0;
    virtual void keep_look(const cached_image& look) = 0;
};

class painter {
public:
    // Paints `root` and its subtree; `parent_to_device` maps the coordinates of
    // root's parent to the painter's device pixels. Nothing outside `clip`
    // (device pixels) is drawn.
    static void paint(node& root, QPainter& p, const matrix& parent_to_device, const QRectF& clip);
    // The same within each of `areas` (device pixels) in turn, as one paint.
    static void paint(node& root, QPainter& p, const matrix& parent_to_device, const std::vector<QRect>& areas);
    // The bounds of everything drawn in a subtree, in the node's coordinates.
    static rect subtree_ink(const node& n);

    static paint_counters& counters();

    // The clock that stamps a node when its look or place changes.
    static std::uint64_t next_stamp();
    static std::uint64_t last_stamp();
    // Walks the tree as paint() draws it and keeps, for every drawn node, the
    // device rectangle that it and its subtree cover. Adds to `damage` the old
    // and the new rectangle of each node stamped after `since`; a change inside
    // a filtered, cached or masked subtree, or to its mask, counts for the
    // whole of it. A node that lies far outside `window` (device pixels) lets
    // go of its cached images.
    static void collect_damage(node& root, const matrix& parent_to_device, const QRectF& window, std::uint64_t since,
                               std::vector<QRectF>& damage);

private:
    struct measured {
        QRectF area;
        bool changed = false;
        bool masked_inside = false;  // a masked node was measured in the subtree
    };
    // What one walk of collect_damage() carries down the tree.
    struct damage_walk {
        std::uint64_t since = 0;
        QRectF kept;  // device pixels within which nodes keep their cached images
        std::vector<QRectF>& damage;
    };
    static measured measure(node& n, const matrix& parent_dev, double parent_alpha, bool in_unit, damage_walk& walk);
    static measured measure_afresh(node& n, const matrix& parent_dev, double parent_alpha, bool in_unit,
                                   damage_walk& walk);
    // The node's cached images changed: it and its ancestors are measured afresh.
    static void forget_measure(node& n);
    static bool touched_since(const node& n, std::uint64_t since);
    static bool mask_touched(const node& masked, std::uint64_t since);
    enum flags : unsigned { none = 0, as_mask = 1, skip_root_mask = 2 };
    static void paint_node(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                           double parent_alpha, const QRectF& clip, unsigned flags);
    enum class group_drawing { plain, whole, in_pieces };
    static group_drawing drawing_of(const node& n, const matrix& m, double alpha);
    static int looks_in(const node& n, int enough);
    static bool paint_afresh(node& n, QPainter& p, const matrix& m, const color_transform& c, double alpha,
                             const rect& ink);
    static bool fill_flat(node& n, QPainter& p, const QTransform& placed);
    static void lay_straight_edges(node& n, QPainter& p, QImage& target, const QTransform& placed,
                                   const QRect& straight, const QRect& inner);
    static void paint_content_cached(node& n, QPainter& p, const matrix& m, const color_transform& c, double alpha,
                                     const QRectF& clip);
    static bool subtree_reaches(const node& n, const matrix& m, double sx, double sy, const QRectF& clip);
    static void paint_subtree_cached(node& n, QPainter& p, const matrix& m, const color_transform& c, double alpha,
                                     const QRectF& clip);
    static void paint_masked(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                             double parent_alpha, const QRectF& clip);
    static render_cache& cache_of(node& n);
    static std::optional<solid_box> solid_cover(const node& n);
    static bool paint_clipped(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                              const matrix& mask_parent_dev, const QRectF& clip);
    static void paint_layered(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                              double parent_alpha, const QRectF& clip, const matrix& mask_parent_dev);
};

// Colour transform applied to a premultiplied image, alpha kept.
QImage apply_colors(const QImage& source, const color_transform& c);
// The same into `out`, whose pixels are reused when it is of the source's size and shared with no one.
void apply_colors(const QImage& source, const color_transform& c, QImage& out);
// Applies the filters in order to a premultiplied image drawn at `scale`
// device pixels per stage pixel; the image must carry filter_padding() around its content.
// With `memos` (kept per node), a glow or shadow whose outline is unchanged
// since the last drawing reuses its blurred outline.
void apply_filters(QImage& image, const filter_list& filters, double scale_x, double scale_y,
                   std::vector<halo_memo>* memos = nullptr);
// Device pixels of margin the filters need around the content.
int filter_padding(const filter_list& filters, double scale);
// Box blur of a premultiplied image, three passes (close to a Gaussian).
void blur_image(QImage& image, double radius_x, double radius_y);

}  // namespace korvel
