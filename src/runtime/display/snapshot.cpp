#include "runtime/display/snapshot.h"

#include "runtime/display/bitmap_data.h"
#include "runtime/display/image_memory.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/painter.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_view_impl.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <vector>

namespace korvel {

int bitmap::width() const { return data_ ? data_->image.width() : 0; }
int bitmap::height() const { return data_ ? data_->image.height() : 0; }
double bitmap::pixel_ratio() const { return data_ ? data_->pixel_ratio : 1; }

std::uint32_t bitmap::pixel(int x, int y) const {
    if (!data_ || !data_->image.valid(x, y)) return 0;
    return qUnpremultiply(data_->image.pixel(x, y));
}

bool bitmap::save(const QString& path) const { return data_ && data_->image.save(path); }

QByteArray bitmap::png() const {
    QByteArray bytes;
    if (!data_) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    data_->image.save(&buffer, "PNG");
    return bytes;
}

bitmap draw_to_bitmap(node& n, double scale) { return draw_to_bitmap(n, painter::subtree_ink(n), scale); }

bitmap draw_to_bitmap(node& n, const rect& area, double scale) {
    if (!(scale > 0) || !std::isfinite(scale) || area.empty()) return {};
    const int w = std::max(1, int(std::ceil(area.width * scale)));
    const int h = std::max(1, int(std::ceil(area.height * scale)));
    if (w > 16384 || h > 16384) return {};
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The node's own transform is left out: undo it in the parent mapping.
    const matrix to_image = matrix::scaling(scale, scale) * matrix::translation(-area.x, -area.y);
    painter::paint(n, p, to_image * n.local_matrix().inverted(), QRectF(0, 0, w, h));
    p.end();
    return make_bitmap(image, scale);
}

stage_view::stage_view(stage& s, int width, int height) : impl_(std::make_unique<impl>()) {
    impl_->s = &s;
    resize(width, height);
}

stage_view::~stage_view() = default;

void stage_view::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (!impl_->image.isNull() && impl_->image.width() == width && impl_->image.height() == height) return;
    impl_->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    impl_->whole_frame = false;
    impl_->s->mark_dirty();
}

int stage_view::width() const { return impl_->image.width(); }
int stage_view::height() const { return impl_->image.height(); }

namespace {

// Above this share of the view, a partial repaint in several rectangles
// costs about as much as a whole one. One rectangle draws what a whole paint
// draws over less, and is painted alone up to nearly all of the view (a shelf
// flicked sideways changes 62 % of it).
constexpr double whole_share = 0.6;
constexpr double one_rect_share = 0.9;
// Device pixels added around each changed rectangle: smoothing and rounding
// reach a little beyond a node's exact bounds.
constexpr int damage_margin = 4;

// Rectangles that overlap, or whose joint bounds waste little, are joined:
// a few plain rectangles paint much faster than a region of many bands.
constexpr double join_waste = 1.25;
constexpr std::size_t most_rects = 6;
constexpr std::size_t most_to_join = 64;

double area_of(const QRect& r) { return double(r.width()) * r.height(); }

std::vector<QRect> damage_rects(const std::vector<QRectF>& damage, const QRect& view) {
    std::vector<QRect> out;
    // A node can reach far beyond the view (a backdrop drawn wide for a
    // slide): its bounds are cut to the view first, so that no corner leaves
    // the range of whole pixels.
    const QRectF near_view(view.adjusted(-damage_margin, -damage_margin, damage_margin, damage_margin));
    for (const QRectF& d : damage) {
        const QRectF seen = d.intersected(near_view);
        if (seen.isEmpty()) continue;
        const QRect r = seen.toAlignedRect()
                            .adjusted(-damage_margin, -damage_margin, damage_margin, damage_margin)
                            .intersected(view);
        if (!r.isEmpty()) out.push_back(r);
    }
    const auto bounds = [&] {
        QRect all;
        for (const QRect& r : out) all |= r;
        return std::vector<QRect>{all};
    };
    if (out.size() > most_to_join) return bounds();
    for (bool joined = true; joined && out.size() > 1;) {
        joined = false;
        for (std::size_t i = 0; i < out.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < out.size() && !joined; ++j) {
                const QRect both = out[i] | out[j];
                if (out[i].intersects(out[j]) || area_of(both) <= join_waste * (area_of(out[i]) + area_of(out[j]))) {
                    out[i] = both;
                    out.erase(out.begin() + std::ptrdiff_t(j));
                    joined = true;
                }
            }
    }
    if (out.size() > most_rects) return bounds();
    return out;
}

}  // namespace

namespace {

// Copies the pixels of `area` (in `from`'s coordinates) from `from`, whose
// top-left lies at `from_at`, into `to`, whose top-left lies at `to_at`.
void copy_pixels(const QImage& from, QPoint from_at, QImage& to, QPoint to_at, const QRect& area) {
    const std::size_t bytes = std::size_t(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to.scanLine(y - to_at.y()) + std::size_t(area.left() - to_at.x()) * 4,
                    from.constScanLine(y - from_at.y()) + std::size_t(area.left() - from_at.x()) * 4, bytes);
}

// Keeps the frame's pixels of `area` in the underlay, which grows to hold
// them, with room to spare: a change that bobs at its edge (a glass's arrow
// under a shelf) would otherwise have it made anew at each frame.
void keep_under(underlay& u, const QImage& frame, const QRect& area) {
    constexpr int room = 64;
    if (!u.bounds.contains(area)) {
        const QRect bounds = (u.bounds | area.adjusted(-room, -room, room, room)).intersected(frame.rect());
        QImage grown = clear_image(bounds.width(), bounds.height());
        for (const QRect& r : u.held) copy_pixels(u.image, u.bounds.topLeft(), grown, bounds.topLeft(), r);
        u.image = std::move(grown);
        u.bounds = bounds;
    }
    copy_pixels(frame, {0, 0}, u.image, u.bounds.topLeft(), area);
    u.held += area;
}

bool holds(const underlay& u, const QRect& area) { return !area.isEmpty() && (QRegion(area) - u.held).isEmpty(); }

// The first node, in the order of painting, whose change reaches `area`.
node* first_change(const QRect& area, const std::vector<QRectF>& damage,
                   const std::vector<painter::damage_source>& sources, std::uint64_t since) {
    const painter::damage_source* first = nullptr;
    for (std::size_t i = 0; i < damage.size(); ++i) {
        const QRectF reach = damage[i].adjusted(-damage_margin, -damage_margin, damage_margin, damage_margin);
        if (reach.intersects(QRectF(area)) && (!first || sources[i].order < first->order)) first = &sources[i];
    }
    return first ? painter::first_inside(*first->at, since) : nullptr;
}

// A changed part of the view, and how it is painted.
struct changed_area {
    QRect rect;    // in the view
    QRect inside;  // within the stage
    bool on_underlay = false;
};

// The node under which the underlay is kept. It is the first to change in
// the largest changed area once it has been so over that area in one of the last paints,
// and where it can split the paint; one already kept stays while it stands
// where it stood, unless the first to change in the largest area lies after
// it (so that more is laid), or before it for two seconds of paints in a row.
node* underlay_node(stage_view::impl& v, const std::vector<QRectF>& damage,
                    const std::vector<painter::damage_source>& sources, std::uint64_t since, const matrix& to_device) {
    constexpr int most_passed_over = 120;
    stage& s = *v.s;
    underlay& under = v.under;
    std::vector<matrix> placements;
    node* kept = under.at.get();
    if (kept && !(painter::splits_at(*kept, s, to_device, placements) && placements == under.placements))
        kept = nullptr;
    node* main = nullptr;
    QRect main_rect;
    std::vector<matrix> main_placements;
    const QRect view(0, 0, v.image.width(), v.image.height());
    for (const QRect& r : damage_rects(damage, view)) {
        node* f = first_change(r, damage, sources, since);
        if (f && area_of(r) > area_of(main_rect) && painter::splits_at(*f, s, to_device, placements)) {
            main = f;
            main_rect = r;
            main_placements = placements;
        }
    }
    // A node whose underlay was kept for paints in a row and never laid
    // (a glass that moves on with each frame) is kept none.
    if (main && main == v.fruitless_at.get()) main = nullptr;
    const bool seen = main && v.recent_mains.contains(main, main_rect);
    if (main) v.recent_mains.note(main, main_rect);
    if (kept && (!main || main == kept)) {
        v.passed_over = 0;
        return kept;
    }
    if (kept && !painter::painted_from(*main, *kept) && ++v.passed_over < most_passed_over) return kept;
    if (kept && !seen) return kept;
    under = {};
    v.passed_over = 0;
    if (!seen) return nullptr;
    under.at = main;
    under.placements = main_placements;
    return main;
}

// Counts the paints in a row that kept an underlay of a change from `split`
// on but laid none.
void note_use(stage_view::impl& v, node* split, bool laid, bool kept_from_split) {
    constexpr int most_fruitless = 3;
    if (!split || laid || !kept_from_split) {
        v.fruitless = 0;
        return;
    }
    if (++v.fruitless < most_fruitless) return;
    v.fruitless = 0;
    v.fruitless_at = split;
    v.under = {};
}

}  // namespace

bool stage_view::paint(bool force) {
    let_go_of_unused_image_memory();
    stage& s = *impl_->s;
    if (!force && !s.dirty()) return false;
    // Cleared first: a cache that is still settling marks the stage again while painting.
    s.mark_clean();
    impl_->fit();
    const QRectF area(impl_->origin.x, impl_->origin.y, s.stage_width() * impl_->scale,
                      s.stage_height() * impl_->scale);
    const QRect stage_pixels = area.toAlignedRect();
    const QRect view(0, 0, impl_->image.width(), impl_->image.height());
    const matrix to_device = matrix::translation(impl_->origin.x, impl_->origin.y) *
                             matrix::scaling(impl_->scale, impl_->scale) * s.local_matrix().inverted();
    // Only the view that claims the stage repaints what changed; it keeps the
    // stage's record of what each node covers up to date.
    const bool partial = s.claim_partial(impl_->claim);
    bool whole = true;
    std::vector<QRectF> damage;
    std::vector<painter::damage_source> sources;
    std::uint64_t since = 0;
    if (partial) {
        const bool asked_whole = s.take_whole();
        const bool same_fit = impl_->whole_frame && impl_->painted_scale == impl_->scale &&
                              impl_->painted_origin.x == impl_->origin.x && impl_->painted_origin.y == impl_->origin.y;
        since = impl_->painted_to;
        impl_->painted_to = painter::last_stamp();
        painter::collect_damage(s, to_device, QRectF(view), since, damage, &sources);
        whole = force || asked_whole || !same_fit;
    }
    underlay& under = impl_->under;
    node* const split = whole || !impl_->underlays ? nullptr : underlay_node(*impl_, damage, sources, since, to_device);
    if (!split) under = {};
    std::vector<changed_area> changed;
    std::vector<QRect> from_split_areas;
    if (!whole) {
        // The changes from the split on are joined apart from those before
        // it: only the former can be painted on the underlay.
        std::vector<QRectF> from_split, before_split;
        for (std::size_t i = 0; i < damage.size(); ++i) {
            node* f = split ? painter::first_inside(*sources[i].at, since) : nullptr;
            (f && painter::painted_from(*f, *split) ? from_split : before_split).push_back(damage[i]);
        }
        from_split_areas = damage_rects(from_split, view);
        for (const QRect& r : from_split_areas) {
            const QRect in = r.intersected(stage_pixels);
            changed.push_back({r, in, under.at && holds(under, in)});
        }
        // Each area walks the whole tree: those before the split, small
        // beside the one laid on the underlay, are painted as one.
        std::vector<QRect> before = damage_rects(before_split, view);
        if (before.size() > 1 && !from_split_areas.empty()) {
            QRect all;
            for (const QRect& r : before) all |= r;
            before = {all};
        }
        for (const QRect& r : before) changed.push_back({r, r.intersected(stage_pixels)});
    }
    const bool laid = std::any_of(changed.begin(), changed.end(), [](const changed_area& c) { return c.on_underlay; });
    if (!whole && !laid) {
        double painted = 0;
        for (const changed_area& c : changed) painted += area_of(c.rect);
        whole = painted > (changed.size() == 1 ? one_rect_share : whole_share) * area_of(view);
    }
    if (whole)
        impl_->painted = QRegion(impl_->image.rect());
    else
        for (const changed_area& c : changed) impl_->painted += c.rect;
    if (whole) impl_->image.fill(Qt::black);
    QPainter p(&impl_->image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (whole) {
        under = {};
        p.setClipRect(area);
        painter::paint(s, p, to_device, area);
    } else if (!changed.empty()) {
        // What is laid on the underlay goes first: an area painted afresh
        // after it, where both meet, paints over it and keeps the underlay anew.
        std::stable_partition(changed.begin(), changed.end(), [](const changed_area& c) { return c.on_underlay; });
        std::vector<QRect> areas;
        std::vector<paint_split> splits;
        for (const changed_area& c : changed) {
            if (c.inside != c.rect) p.fillRect(c.rect, Qt::black);
            if (c.inside.isEmpty()) continue;
            if (c.on_underlay) {
                copy_pixels(under.image, under.bounds.topLeft(), impl_->image, {0, 0}, c.inside);
                splits.push_back({.at = split, .begin_there = true});
            } else {
                p.fillRect(c.inside, Qt::black);
                splits.push_back(
                    {.at = split, .reached = [&](const QRect& part) { keep_under(under, impl_->image, part); }});
                if (!split) splits.back() = {};
            }
            areas.push_back(c.inside);
        }
        painter::counters().underlays_laid += laid;
        note_use(*impl_, split, laid, !from_split_areas.empty());
        painter::paint(s, p, to_device, areas, splits);
    }
    impl_->whole_frame = true;
    impl_->painted_scale = impl_->scale;
    impl_->painted_origin = impl_->origin;
    ++impl_->frames;
    return true;
}

// A frame is opaque, so its pixels are copied as they are: blending them
// would give the same and take longer.
void stage_view::impl::present(QPainter& p, const QRegion& area) const {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : area) p.drawImage(r.topLeft(), image, r);
    p.restore();
}

long stage_view::present_offscreen() {
    QImage& backing = impl_->backing;
    if (backing.size() != impl_->image.size()) {
        // The window system's own format: opaque pixels without alpha.
        backing = QImage(impl_->image.size(), QImage::Format_RGB32);
        impl_->painted = QRegion(backing.rect());
    }
    QPainter p(&backing);
    impl_->present(p, impl_->painted);
    long pixels = 0;
    for (const QRect& r : impl_->painted) pixels += long(r.width()) * r.height();
    impl_->painted = QRegion();
    return pixels;
}

bitmap stage_view::frame() const { return make_bitmap(impl_->image, impl_->scale); }
int stage_view::frames_painted() const { return impl_->frames; }
double stage_view::scale() const { return impl_->scale; }
point stage_view::origin() const { return impl_->origin; }

point stage_view::to_stage(point view_pixel) const {
    impl_->fit();
    return {(view_pixel.x - impl_->origin.x) / impl_->scale, (view_pixel.y - impl_->origin.y) / impl_->scale};
}

bitmap render_stage(stage& s, int width, int height) {
    const bool was_dirty = s.dirty();
    stage_view view(s, width, height);
    view.paint(true);
    if (was_dirty) s.mark_dirty();
    return view.frame();
}

}  // namespace korvel
