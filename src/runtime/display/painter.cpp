#include "runtime/display/painter.h"

#include "runtime/core/application.h"

#include "runtime/display/flat_fill.h"
#include "runtime/display/image_memory.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/render_cache.h"
#include "runtime/display/stage.h"

#include "runtime/display/resample.h"
#include "runtime/display/row_bands.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// Largest side of a cached image, in device pixels: a node blown up far beyond
// the screen is drawn from a cache at the largest size instead of exhausting memory.
constexpr double max_cache_side = 4096;
// Nodes within this many times the window's size around it keep their cached
// images, so that a list flicked to and fro does not draw its rows afresh at
// every turn; those farther out let them go.
constexpr double kept_margin = 2.0;
// Rows of a flat fill from which it is laid by hand rather than by Qt, which
// blends more than some ninety rows on its thread pool.
constexpr int tall_fill_rows = 96;
// Relative change of device scale under which a cache is reused as it is.
constexpr double scale_tolerance = 1e-3;

QTransform to_qt(const matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

QRectF to_qt(const rect& r) { return QRectF(r.x, r.y, r.width, r.height); }

bool same_scale(double a, double b) { return std::abs(a - b) <= scale_tolerance * std::max(std::abs(a), 1e-9); }

// Share of its scale by which a look may creep away from its cache before
// the cache is drawn afresh while the creep goes on.
constexpr double creep_share = 0.02;

// Whether a zoom has settled for a cache asked for at `drawn_x`, `drawn_y`:
// the scale stood still since the frame before (`seen`), and it either
// stopped or stands far from where the cache was drawn. The tail of an
// easing creeps by less than the tolerance each frame; near its cache's
// scale it goes on stretching that cache until it stops, rather than being
// drawn afresh at every few frames of the creep.
bool zoom_settled(double seen_x, double seen_y, double drawn_x, double drawn_y, double sx, double sy) {
    if (!same_scale(seen_x, sx) || !same_scale(seen_y, sy)) return false;
    const bool stopped = seen_x == sx && seen_y == sy;
    return stopped || std::abs(sx - drawn_x) > creep_share * drawn_x || std::abs(sy - drawn_y) > creep_share * drawn_y;
}

double scale_of(double p, double q) { return std::hypot(p, q); }

std::size_t key_of(const color_transform& c) {
    const double v[] = {c.red_multiplier, c.green_multiplier, c.blue_multiplier,
                        c.red_offset,     c.green_offset,     c.blue_offset};
    std::size_t h = 1469598103934665603ull;
    for (double d : v) {
        h ^= std::hash<double>()(d);
        h *= 1099511628211ull;
    }
    return h | 1;
}

bool colours_only_alpha(const color_transform& c) {
    return c.red_multiplier == 1 && c.green_multiplier == 1 && c.blue_multiplier == 1 && c.red_offset == 0 &&
           c.green_offset == 0 && c.blue_offset == 0;
}

// A group with caching on that covers more than this share of the window is
// drawn piece by piece (a slide-in bar with a list that scrolls inside it).
constexpr double big_group_share = 0.5;
// Device pixels of the target of the paint under way.
double window_pixels = 0;

paint_counters counters_store;
// How many subtree images are being drawn right now, and how many of those
// while their node zooms. A look inside a subtree image is drawn sharp at
// once, except in a zooming one: a filtered subtree drawn afresh on every
// frame of a zoom (its motion blur changing) stretches the looks inside it
// rather than drawing them sharp at each step, and is drawn again, sharp,
// once the zoom settles.
int subtree_renders_open = 0;
int zooming_renders_open = 0;
// Looks drawn stretched into subtree images so far.
int stretched_in_subtrees = 0;
std::uint64_t stamp_clock = 0;
// Walks of collect_damage() with one window, to tell a node's measure memo current.
std::uint64_t measure_walk = 0;
// Paints of a whole tree so far, to tell one paint from the next.
std::uint64_t paints_so_far = 0;
// The frame being painted. A zoom settles once a look's scale has stood still
// from one frame to the next: a paint between frames (a timer's change shown
// at once) has seen no tween move, and a look drawn in several places of one
// paint has not stood still either. Without a game clock each paint is a frame.
std::uint64_t frame_painted = 0;

void begin_paint() {
    ++paints_so_far;
    frame_painted =
        application::exists() ? std::uint64_t(application::current().time().frame_count()) + 1 : paints_so_far;
}

// A turn is resampled by hand; a plain stretch goes through the painter's own fast scaling.
bool turns(const QTransform& t) { return std::abs(t.m12()) > 1e-9 || std::abs(t.m21()) > 1e-9; }

// Where `source` has ink, measured once for each look.
const ink_spans& ink_of(turned_image& turned, const QImage& source) {
    if (turned.ink_key != source.cacheKey()) {
        turned.ink = ink_spans::of(source);
        turned.ink_key = source.cacheKey();
    }
    return turned.ink;
}

// The look resampled under `t`, made once the same transform (up to whole
// pixels of offset) has been seen on three paints in a row; null while it
// changes. A look that changes on most frames and holds on one (a shrinking
// glass between two steps of its tween) is not worth an image made and let go.
const QImage* turned_look(turned_image& turned, const QImage& source, const QTransform& t) {
    const double shape[4] = {t.m11(), t.m12(), t.m21(), t.m22()};
    const double fraction[2] = {t.dx() - std::floor(t.dx()), t.dy() - std::floor(t.dy())};
    const auto same = [&](const double* s4, const double* f2) {
        return std::equal(shape, shape + 4, s4) && std::equal(fraction, fraction + 2, f2);
    };
    const qint64 key = source.cacheKey();
    if (!turned.image.isNull() && turned.source_key == key && same(turned.shape, turned.fraction)) return &turned.image;
    // A node drawn twice in one paint (in the bands of a clipped mask) has not stood still yet.
    if (turned.seen_paint == paints_so_far) return nullptr;
    turned.seen_paint = paints_so_far;
    const bool held = turned.seen_key == key && same(turned.seen_shape, turned.seen_fraction);
    turned.held_paints = held ? turned.held_paints + 1 : 0;
    std::copy(shape, shape + 4, turned.seen_shape);
    std::copy(fraction, fraction + 2, turned.seen_fraction);
    turned.seen_key = key;
    if (turned.held_paints < 2) return nullptr;
    const QRect box = t.mapRect(QRectF(0, 0, source.width(), source.height())).toAlignedRect();
    if (box.isEmpty() || box.width() > 16384 || box.height() > 16384) return nullptr;
    QImage out(box.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const QTransform placed = t * QTransform::fromTranslate(-box.x(), -box.y());
    if (turns(t)) {
        resample_onto(out, source, ink_of(turned, source), placed, 1.0, out.rect());
    } else {
        QPainter ip(&out);
        ip.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        ip.setTransform(placed);
        in_row_bands(ip, out.rect(), [&] { ip.drawImage(QPointF(0, 0), source); });
    }
    turned.image = std::move(out);
    ++counters_store.turned_kept;
    turned.source_key = key;
    std::copy(shape, shape + 4, turned.shape);
    std::copy(fraction, fraction + 2, turned.fraction);
    turned.at = box.topLeft();
    turned.offset[0] = t.dx();
    turned.offset[1] = t.dy();
    return &turned.image;
}

// Whether the painter draws straight onto a premultiplied image, with no more
// than one clip rectangle, so that pixels can be laid on it by hand; `clip`
// is in device pixels. Leaves the painter without a transform, since a clip
// reads in the coordinates of the transform at hand.
QImage* plain_target(QPainter& p, QRect& clip) {
    p.setTransform(QTransform());
    if (!p.device() || p.device()->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(p.device());
    if (image->format() != QImage::Format_ARGB32_Premultiplied ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    clip = image->rect();
    if (p.hasClipping()) {
        const QRegion region = p.clipRegion();
        if (region.rectCount() != 1) return nullptr;
        clip = region.boundingRect().intersected(clip);
    }
    return image;
}

// The level of `look` to draw under `t` (look pixels to device pixels), and
// `t` made to map that level's pixels: a look shrunk to a half or less of
// its size (mid-zoom) is sampled from the level of halves nearest above the
// size drawn, rather than from every second or third of its pixels.
const QImage& level_for(const QImage& look, look_levels& levels, QTransform& t) {
    const double shrink = std::max(std::abs(t.m11()), std::abs(t.m22()));
    int level = 0;
    while (shrink * double(2 << level) <= 1.0 && (look.width() >> level) > 1 && (look.height() >> level) > 1) ++level;
    if (level == 0) {
        if (!levels.halves.empty()) levels = {};
        return look;
    }
    if (levels.source_key != look.cacheKey()) levels = {look.cacheKey(), {}};
    while (int(levels.halves.size()) < level)
        levels.halves.push_back(half_size(levels.halves.empty() ? look : levels.halves.back()));
    const double grow = double(1 << level);
    t = QTransform::fromScale(grow, grow) * t;
    return levels.halves[std::size_t(level - 1)];
}

// `source` through the colour transform `c`, kept while both stay.
const QImage& tinted(const QImage& source, const color_transform& c, tinted_look& kept) {
    const std::size_t k = key_of(c);
    if (kept.image.isNull() || kept.tint_key != k || kept.source_key != source.cacheKey()) {
        apply_colors(source, c, kept.image);
        kept.source_key = source.cacheKey();
        kept.tint_key = k;
        ++counters_store.tints;
    }
    return kept.image;
}

// Draws a cached image at the node transform `m`, tinted as `c`.
void blit(QPainter& p, cached_image& img, render_cache& rc, turned_image& turned, const matrix& m,
          const color_transform& c, double alpha) {
    if (img.image.isNull()) return;
    const double opacity = std::clamp(alpha * c.alpha_multiplier, 0.0, 1.0);
    if (opacity <= 0) return;
    QTransform t = QTransform(1 / img.scale_x, 0, 0, 1 / img.scale_y, img.origin.x(), img.origin.y()) * to_qt(m);
    const bool plain = std::abs(t.m11() - 1) < 1e-6 && std::abs(t.m22() - 1) < 1e-6 && std::abs(t.m12()) < 1e-9 &&
                       std::abs(t.m21()) < 1e-9;
    const QImage* source = plain || turns(t) ? &img.image : &level_for(img.image, rc.levels, t);
    if (!colours_only_alpha(c)) source = &tinted(*source, c, rc.tinted);
    p.setOpacity(opacity);
    if (plain) {
        p.setTransform(QTransform());
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QPointF(std::floor(t.dx() + 0.5), std::floor(t.dy() + 0.5)), *source);
    } else if (const QImage* still = turned_look(turned, *source, t)) {
        p.setTransform(QTransform());
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QPoint shift(int(std::lround(t.dx() - turned.offset[0])), int(std::lround(t.dy() - turned.offset[1])));
        p.drawImage(turned.at + shift, *still);
    } else {
        p.setTransform(QTransform());
        QRect clip;
        if (QImage* target = turns(t) ? plain_target(p, clip) : nullptr) {
            resample_onto(*target, *source, ink_of(turned, *source), t, opacity, clip);
            return;
        }
        p.setTransform(t);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        in_row_bands(p, t.mapRect(QRectF(source->rect())).toAlignedRect(),
                     [&] { p.drawImage(QPointF(0, 0), *source); });
    }
}

void note_window(QPainter& p) {
    if (const QPaintDevice* d = p.device()) window_pixels = double(d->width()) * d->height();
}

// The transform `m` moved by less than a pixel so that a cached image of
// `ink` under it, which begins a device pixel before the ink, would begin on a
// whole device pixel, as a cached image is laid; unchanged under a turn or a mirror.
matrix on_whole_pixels(const matrix& m, const rect& ink) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0 || ink.empty()) return m;
    const double left = m.a * ink.x + m.tx - 1, top = m.d * ink.y + m.ty - 1;
    matrix out = m;
    out.tx += std::floor(left + 0.5) - left;
    out.ty += std::floor(top + 0.5) - top;
    return out;
}

// An image covering `area` (node units) at the given device scale, capped in size.
cached_image blank_for(const rect& area, double& sx, double& sy, int padding) {
    cached_image out;
    out.asked_x = sx;
    out.asked_y = sy;
    sx = std::min(sx, max_cache_side / std::max(area.width, 1e-9));
    sy = std::min(sy, max_cache_side / std::max(area.height, 1e-9));
    out.scale_x = sx;
    out.scale_y = sy;
    const int w = int(std::ceil(area.width * sx)) + 2 + 2 * padding;
    const int h = int(std::ceil(area.height * sy)) + 2 + 2 * padding;
    out.origin = QPointF(area.x - (1 + padding) / sx, area.y - (1 + padding) / sy);
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return out;
    out.image = clear_image(w, h);
    return out;
}

// The smallest rectangle holding both; an empty one adds nothing.
QRectF join(const QRectF& a, const QRectF& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a | b;
}

// Where a cached image lands on the device under the node transform `m`.
QRectF image_area(const matrix& m, const cached_image& img) {
    if (img.image.isNull() || img.scale_x <= 0 || img.scale_y <= 0) return {};
    return to_qt(
        m.map(rect{img.origin.x(), img.origin.y(), img.image.width() / img.scale_x, img.image.height() / img.scale_y}));
}

}  // namespace

std::uint64_t painter::next_stamp() { return ++stamp_clock; }
std::uint64_t painter::last_stamp() { return stamp_clock; }

bool painter::touched_since(const node& n, std::uint64_t since) { return n.subtree_changed_at_ > since; }

// A mask moves with its own ancestors, which need not be the masked node's.
bool painter::mask_touched(const node& masked, std::uint64_t since) {
    const node& mk = *masked.mask_;
    if (touched_since(mk, since)) return true;
    for (const node* p = mk.parent_; p; p = p->parent_)
        if (p->changed_at_ > since) return true;
    return false;
}

void painter::collect_damage(node& root, const matrix& parent_to_device, const QRectF& window, std::uint64_t since,
                             std::vector<QRectF>& damage) {
    const double dx = window.width() * kept_margin, dy = window.height() * kept_margin;
    damage_walk walk{since, window.adjusted(-dx, -dy, dx, dy), damage};
    window_pixels = window.width() * window.height();
    // What a node measures also depends on the window: a new one forgets every memo.
    static QRectF measured_window;
    if (window != measured_window || measure_walk == 0) {
        measured_window = window;
        ++measure_walk;
    }
    measure(root, parent_to_device, 1.0, false, walk);
}

void painter::forget_measure(node& n) {
    for (node* up = &n; up && up->measured_.walk != 0; up = up->parent_) up->measured_.walk = 0;
}

painter::measured painter::measure(node& n, const matrix& parent_dev, double parent_alpha, bool in_unit,
                                   damage_walk& walk) {
    const node::measure_memo& memo = n.measured_;
    if (memo.walk == measure_walk && !memo.masked_inside && !touched_since(n, walk.since) &&
        memo.parent_alpha == parent_alpha && memo.parent_to_device == parent_dev) {
        ++counters_store.measures_skipped;
        if (n.drawn_[2] <= n.drawn_[0]) return {};
        return {QRectF(QPointF(n.drawn_[0], n.drawn_[1]), QPointF(n.drawn_[2], n.drawn_[3])), false};
    }
    const measured out = measure_afresh(n, parent_dev, parent_alpha, in_unit, walk);
    n.measured_ = {measure_walk, parent_dev, parent_alpha, out.masked_inside};
    return out;
}

painter::measured painter::measure_afresh(node& n, const matrix& parent_dev, double parent_alpha, bool in_unit,
                                          damage_walk& walk) {
    const std::uint64_t since = walk.since;
    bool changed = n.changed_at_ > since;
    bool inner = false;
    bool masked = false;
    QRectF area;
    const double alpha = parent_alpha * n.alpha_;
    if (n.visible_ && !n.is_mask() && alpha > 0) {
        const matrix m = parent_dev * n.local_matrix();
        const group_drawing drawing = drawing_of(n, m, alpha);
        const bool cached = drawing == group_drawing::whole;
        const bool unit = cached || n.mask_;
        const matrix placed = drawing == group_drawing::in_pieces ? on_whole_pixels(m, subtree_ink(n)) : m;
        if (n.has_content()) {
            const rect ink = n.ink_bounds();
            if (!ink.empty()) area = to_qt(placed.map(ink));
            if (n.cache_) area = join(area, image_area(placed, n.cache_->content));
        }
        for (const auto& c : n.children_) {
            if (c.get() == n.mask_.get()) continue;
            const measured inside = measure(*c, placed, alpha, in_unit || unit, walk);
            area = join(area, inside.area);
            inner = inner || inside.changed;
            masked = masked || inside.masked_inside;
        }
        masked = masked || n.mask_;
        if (n.mask_ && mask_touched(n, since)) inner = true;
        if (cached && !area.isEmpty()) {
            // The filters' margin, in device pixels, with room for a turn.
            const double pad = 1.5 * (filter_padding(n.filters_, std::max(scale_of(m.a, m.b), scale_of(m.c, m.d))) + 1);
            area.adjust(-pad, -pad, pad, pad);
        }
        if (cached && n.cache_) area = join(area, image_area(m, n.cache_->subtree));
        // What a mask hides changes no pixel (a filter could reach past it): a
        // scrolled list's rows reach beyond its view, and repaint only the view.
        if (n.mask_ && n.filters_.empty() && n.mask_->parent_ == n.parent_)
            area = area.intersected(to_qt((parent_dev * n.mask_->local_matrix()).map(subtree_ink(*n.mask_))));
        if (unit && inner) changed = true;
    }
    const QRectF before = QRectF(QPointF(n.drawn_[0], n.drawn_[1]), QPointF(n.drawn_[2], n.drawn_[3]));
    if (changed && !in_unit) {
        const QRectF both = join(before, area);
        if (!both.isEmpty()) walk.damage.push_back(both);
    }
    if (n.cache_ && !area.isEmpty() && !area.intersects(walk.kept)) {
        n.cache_.reset();
        // Content that gave its pixels back to its look asks for them again
        // now, so that they are at hand before it comes back into view.
        n.content_at_hand();
        forget_measure(n);
    }
    if (area.isEmpty()) {
        std::fill(n.drawn_, n.drawn_ + 4, 0.0);
    } else {
        n.drawn_[0] = area.left(), n.drawn_[1] = area.top(), n.drawn_[2] = area.right(), n.drawn_[3] = area.bottom();
    }
    return {area, changed || inner, masked};
}

paint_counters& painter::counters() { return counters_store; }
paint_counters paint_counters_now() { return counters_store; }
void reset_paint_counters() { counters_store = {}; }

render_cache& painter::cache_of(node& n) {
    if (!n.cache_) n.cache_ = std::make_unique<render_cache>();
    return *n.cache_;
}

rect painter::subtree_ink(const node& n) {
    if (n.ink_measured_ && n.ink_measured_at_ == n.subtree_changed_at_) return n.subtree_ink_;
    rect r = n.has_content() ? n.ink_bounds() : rect{};
    for (const auto& c : n.children_) {
        if (!c->visible_ || c->is_mask()) continue;
        const rect cb = subtree_ink(*c);
        if (cb.empty()) continue;
        r = r.united(c->local_matrix().map(cb));
    }
    n.subtree_ink_ = r;
    n.ink_measured_at_ = n.subtree_changed_at_;
    n.ink_measured_ = true;
    return r;
}

void painter::paint(node& root, QPainter& p, const matrix& parent_to_device, const QRectF& clip) {
    begin_paint();
    note_window(p);
    p.save();
    paint_node(root, p, parent_to_device, {}, 1.0, clip, none);
    p.restore();
}

void painter::paint(node& root, QPainter& p, const matrix& parent_to_device, const std::vector<QRect>& areas) {
    begin_paint();
    note_window(p);
    for (const QRect& area : areas) {
        p.save();
        p.setClipRect(area);
        paint_node(root, p, parent_to_device, {}, 1.0, QRectF(area), none);
        p.restore();
    }
}

void painter::paint_node(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                         double parent_alpha, const QRectF& clip, unsigned flags) {
    if (!n.visible_) return;
    const bool masking = flags & as_mask;
    if (n.is_mask() && !masking) return;
    const double alpha = masking ? 1.0 : parent_alpha * n.alpha_;
    if (alpha <= 0) return;
    if (n.mask_ && !masking && !(flags & skip_root_mask)) {
        paint_masked(n, p, parent_dev, parent_colors, parent_alpha, clip);
        return;
    }
    const matrix m = parent_dev * n.local_matrix();
    const color_transform c = parent_colors * n.colors_;
    const group_drawing drawing = masking ? group_drawing::plain : drawing_of(n, m, alpha);
    if (drawing == group_drawing::whole) {
        paint_subtree_cached(n, p, m, c, alpha, clip);
        return;
    }
    if (n.cache_ && n.cache_->subtree.valid()) {
        n.cache_->subtree.reset();
        n.cache_->turned_subtree = {};
        forget_measure(n);
    }
    const matrix placed = drawing == group_drawing::in_pieces ? on_whole_pixels(m, subtree_ink(n)) : m;
    if (n.has_content()) paint_content_cached(n, p, placed, c, alpha, clip);
    const unsigned child_flags = flags & as_mask;
    for (std::size_t i = 0; i < n.children_.size(); ++i) {
        node& child = *n.children_[i];
        if (&child == n.mask_.get()) continue;
        paint_node(child, p, placed, c, alpha, clip, child_flags);
    }
}

// How a node's subtree is drawn: through an image of the whole always with
// filters; with caching on, unless the subtree draws one look, which the image
// would only repeat (drawn as that look), or covers much of the window
// unfaded, where the image costs more memory than drawing its pieces, each
// from its own cache, costs time (drawn in pieces where the image would lie).
painter::group_drawing painter::drawing_of(const node& n, const matrix& m, double alpha) {
    if (!n.filters_.empty()) return group_drawing::whole;
    if (!n.cache_enabled_ || looks_in(n, 2) < 2) return group_drawing::plain;
    if (alpha < 1) return group_drawing::whole;
    const QRectF area = to_qt(m.map(subtree_ink(n)));
    return area.width() * area.height() > big_group_share * window_pixels ? group_drawing::in_pieces
                                                                          : group_drawing::whole;
}

// The looks that painting the subtree draws, counted up to `enough`; a masked
// or filtered node inside counts as many, since it is composed as a whole.
int painter::looks_in(const node& n, int enough) {
    if (!n.visible_ || n.is_mask() || n.alpha_ <= 0) return 0;
    if (n.mask_ || !n.filters_.empty()) return enough;
    int found = n.has_content() && !n.ink_bounds().empty() ? 1 : 0;
    for (const auto& c : n.children_) {
        if (found >= enough) break;
        if (c.get() != n.mask_.get()) found += looks_in(*c, enough - found);
    }
    return found;
}

// Draws content that is quicker to draw than to keep (flat rectangles, and
// pictures inside a cached group's image) straight onto the target, at the
// whole device pixel where its cached image would lie, so that both give the
// same pixels. Not under a turn, a mirror or a tint, where the cached image is
// laid down otherwise.
bool painter::paint_afresh(node& n, QPainter& p, const matrix& m, const color_transform& c, double alpha,
                           const rect& ink) {
    const bool afresh = n.drawn_each_paint() || (subtree_renders_open > 0 && n.drawn_from_memory());
    if (!afresh || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0 || !colours_only_alpha(c)) return false;
    if (n.cache_ && n.cache_->content.valid()) {
        n.cache_->content.reset();
        n.cache_->turned_content = {};
        forget_measure(n);
    }
    const double opacity = std::clamp(alpha * c.alpha_multiplier, 0.0, 1.0);
    if (opacity <= 0) return true;
    const QTransform placed = to_qt(on_whole_pixels(m, ink));
    p.save();
    p.setOpacity(opacity);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (!fill_flat(n, p, placed)) {
        p.setTransform(placed);
        n.paint_content(p);
    }
    p.restore();
    return true;
}

// A tall flat box is laid by hand inside and drawn by QPainter only around
// that, with the same pixels (see flat_fill.h).
bool painter::fill_flat(node& n, QPainter& p, const QTransform& placed) {
    const auto flat = n.flat_rect();
    if (!flat) return false;
    QRect clip;
    QImage* target = plain_target(p, clip);
    if (!target) return false;
    const QRect inner = wholly_covered(flat->box, placed).intersected(clip);
    if (inner.height() < tall_fill_rows) return false;
    const std::uint32_t colour = blended_colour(flat->argb, p.opacity());
    ++counters_store.flat_fills;
    // A clear box (a press area) draws nothing, here as through QPainter.
    if (colour == 0) return true;
    blend_flat(*target, inner, colour);
    // A box without round corners touches no pixel beyond its bounds: one on
    // whole pixels (a list's panel) leaves QPainter nothing to draw.
    const QRect reach = placed.mapRect(to_qt(flat->box.area)).toAlignedRect();
    const bool square = flat->box.radius_x <= 0 && flat->box.radius_y <= 0;
    const QRect outer = (square ? reach : reach.adjusted(-1, -1, 1, 1)).intersected(clip);
    const QRect straight(outer.left(), inner.top(), outer.width(), inner.height());
    if (straight != inner) lay_straight_edges(n, p, *target, placed, straight, inner);
    for (const QRect& part : around(outer, straight)) {
        p.save();
        p.setTransform(QTransform());
        p.setClipRect(part, Qt::IntersectClip);
        p.setTransform(placed);
        n.paint_content(p);
        p.restore();
    }
    return true;
}

// Between its round corners every row of a flat box is covered alike, so
// one row drawn by QPainter onto a clear strip gives each column of the left
// and right edges, which is laid down the rows by hand as QPainter would lay
// it; a tall edge drawn by QPainter goes through its thread pool.
void painter::lay_straight_edges(node& n, QPainter& p, QImage& target, const QTransform& placed, const QRect& straight,
                                 const QRect& inner) {
    if (straight.isEmpty()) return;
    QImage row(straight.width(), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        QPainter rp(&row);
        rp.setRenderHints(p.renderHints());
        rp.setOpacity(p.opacity());
        rp.setTransform(placed * QTransform::fromTranslate(-straight.left(), -straight.top()));
        n.paint_content(rp);
    }
    const auto* colours = reinterpret_cast<const std::uint32_t*>(row.constBits());
    for (int x = straight.left(); x <= straight.right(); ++x)
        if (x < inner.left() || x > inner.right())
            blend_flat(target, QRect(x, straight.top(), 1, straight.height()), colours[x - straight.left()]);
}

void painter::paint_content_cached(node& n, QPainter& p, const matrix& m, const color_transform& c, double alpha,
                                   const QRectF& clip) {
    const rect ink = n.ink_bounds();
    if (ink.empty()) return;
    if (!to_qt(m.map(ink)).intersects(clip)) return;
    if (paint_afresh(n, p, m, c, alpha, ink)) return;
    render_cache& rc = cache_of(n);
    double sx = scale_of(m.a, m.b), sy = scale_of(m.c, m.d);
    if (sx <= 0 || sy <= 0) return;
    cached_image& cc = rc.content;
    const bool fits = cc.valid() && same_scale(cc.scale_x, sx) && same_scale(cc.scale_y, sy);
    if (!fits) {
        // While the scale is still changing (a zoom in progress) the old image
        // is stretched; once it settles the content is drawn sharp again.
        const bool settled = (subtree_renders_open > 0 && zooming_renders_open == 0) ||
                             (rc.seen_content_in != frame_painted &&
                              zoom_settled(rc.seen_scale_x, rc.seen_scale_y, cc.asked_x, cc.asked_y, sx, sy));
        auto* shared = dynamic_cast<shared_look*>(&n);
        // A look whose pixels are on their way is stretched until they come.
        if (!cc.valid() || (settled && n.content_at_hand())) {
            rc.drop_derived();
            forget_measure(n);
            if (!shared || !shared->find_look(sx, sy, cc)) {
                cc = blank_for(ink, sx, sy, 0);
                if (!cc.image.isNull()) {
                    QPainter ip(&cc.image);
                    ip.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                      QPainter::SmoothPixmapTransform);
                    ip.setTransform(QTransform(cc.scale_x, 0, 0, cc.scale_y, -cc.origin.x() * cc.scale_x,
                                               -cc.origin.y() * cc.scale_y));
                    n.paint_content(ip);
                }
                ++counters_store.content_renders;
                if (shared) shared->keep_look(cc);
            }
        } else {
            if (subtree_renders_open > 0) ++stretched_in_subtrees;
            n.note_change();
        }
    } else {
        n.look_cached();
    }
    rc.seen_scale_x = scale_of(m.a, m.b);
    rc.seen_scale_y = scale_of(m.c, m.d);
    rc.seen_content_in = frame_painted;
    blit(p, cc, rc, rc.turned_content, m, c, alpha);
}

// Whether the image of n's subtree under `m`, filters' margin included, would touch `clip`.
bool painter::subtree_reaches(const node& n, const matrix& m, double sx, double sy, const QRectF& clip) {
    const rect ink = subtree_ink(n);
    if (ink.empty()) return false;
    const double pad = (filter_padding(n.filters_, std::max(sx, sy)) + 1) / std::min(sx, sy);
    return to_qt(m.map(rect{ink.x - pad, ink.y - pad, ink.width + 2 * pad, ink.height + 2 * pad})).intersects(clip);
}

void painter::paint_subtree_cached(node& n, QPainter& p, const matrix& m, const color_transform& c, double alpha,
                                   const QRectF& clip) {
    render_cache& rc = cache_of(n);
    double sx = scale_of(m.a, m.b), sy = scale_of(m.c, m.d);
    if (sx <= 0 || sy <= 0) return;
    cached_image& sc = rc.subtree;
    const bool fits = sc.valid() && same_scale(sc.scale_x, sx) && same_scale(sc.scale_y, sy) && !rc.subtree_stretched;
    // A subtree wholly outside the clip is not drawn into an image that
    // would only be let go again (a row far down a list, a bottle far along a
    // shelf): it is drawn once it comes into view.
    if (!fits && !subtree_reaches(n, m, sx, sy, clip)) return;
    if (!fits) {
        const bool new_frame = rc.seen_subtree_in != frame_painted;
        const bool steady = new_frame && same_scale(rc.seen_subtree_x, sx) && same_scale(rc.seen_subtree_y, sy);
        const bool settled =
            new_frame && zoom_settled(rc.seen_subtree_x, rc.seen_subtree_y, sc.asked_x, sc.asked_y, sx, sy);
        if (!sc.valid() || settled || subtree_renders_open > 0) {
            struct open_render {
                const bool zooming;
                explicit open_render(bool z) : zooming(z) {
                    ++subtree_renders_open;
                    zooming_renders_open += zooming;
                }
                ~open_render() {
                    --subtree_renders_open;
                    zooming_renders_open -= zooming;
                }
            } const drawing(!steady);
            const int stretched_before = stretched_in_subtrees;
            const rect ink = subtree_ink(n);
            const int pad = filter_padding(n.filters_, std::max(sx, sy));
            sc = blank_for(ink.empty() ? rect{0, 0, 0, 0} : ink, sx, sy, pad);
            forget_measure(n);
            rc.drop_derived();
            if (!sc.image.isNull() && !ink.empty()) {
                QPainter ip(&sc.image);
                ip.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                  QPainter::SmoothPixmapTransform);
                const matrix to_image =
                    matrix{sc.scale_x, 0, 0, sc.scale_y, -sc.origin.x() * sc.scale_x, -sc.origin.y() * sc.scale_y};
                const QRectF whole(0, 0, sc.image.width(), sc.image.height());
                if (n.has_content()) paint_content_cached(n, ip, to_image, {}, 1.0, whole);
                for (auto& child : n.children_)
                    if (child.get() != n.mask_.get()) paint_node(*child, ip, to_image, {}, 1.0, whole, none);
                ip.end();
                apply_filters(sc.image, n.filters_, sc.scale_x, sc.scale_y, &rc.halos);
            }
            rc.subtree_stretched = stretched_in_subtrees != stretched_before;
            ++counters_store.subtree_renders;
        } else {
            n.note_change();
        }
    }
    rc.seen_subtree_x = scale_of(m.a, m.b);
    rc.seen_subtree_y = scale_of(m.c, m.d);
    rc.seen_subtree_in = frame_painted;
    if (sc.image.isNull()) return;
    const QRectF device =
        to_qt(m.map(rect{sc.origin.x(), sc.origin.y(), sc.image.width() / sc.scale_x, sc.image.height() / sc.scale_y}));
    if (!device.intersects(clip)) return;
    blit(p, sc, rc, rc.turned_subtree, m, c, alpha);
}

std::optional<solid_box> painter::solid_cover(const node& n) {
    if (!n.visible_ || n.colors_.alpha_multiplier < 1) return std::nullopt;
    std::optional<solid_box> found;
    if (n.has_content()) {
        found = n.solid_rect();
        if (!found) return std::nullopt;
    }
    for (const auto& c : n.children_) {
        if (!c->visible_ || c.get() == n.mask_.get()) continue;
        if (found) return std::nullopt;
        const auto inner = solid_cover(*c);
        const matrix m = c->local_matrix();
        if (!inner || m.b != 0 || m.c != 0) return std::nullopt;
        found = solid_box{m.map(inner->area), inner->radius_x * std::abs(m.a), inner->radius_y * std::abs(m.d)};
    }
    return found;
}

// A mask that is one opaque rectangle square to the device is a clip: the
// masked subtree is painted straight onto the target inside it, which is what
// composing it through a layer gives, without the layer. Round corners are
// composed through small layers of their own. Not when the parent fades the
// subtree as a whole.
bool painter::paint_clipped(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                            const matrix& mask_parent_dev, const QRectF& clip) {
    const matrix mask_dev = mask_parent_dev * n.mask_->local_matrix();
    if (std::abs(mask_dev.b) > 1e-12 || std::abs(mask_dev.c) > 1e-12) return false;
    const auto cover = solid_cover(*n.mask_);
    if (!cover) return false;
    const QRectF device = to_qt(mask_dev.map(cover->area));
    const auto whole = [](double v) { return int(std::floor(v + 0.5)); };
    const QRect box(QPoint(whole(device.left()), whole(device.top())),
                    QPoint(whole(device.right()) - 1, whole(device.bottom()) - 1));
    const QRect seen = clip.toAlignedRect();
    if (!box.intersects(seen)) return true;
    // The corners' squares, in whole device pixels.
    const int cx = std::min(box.width() / 2, int(std::ceil(cover->radius_x * std::abs(mask_dev.a))));
    const int cy = std::min(box.height() / 2, int(std::ceil(cover->radius_y * std::abs(mask_dev.d))));
    const QRect bands[] = {
        QRect(box.left(), box.top() + cy, box.width(), box.height() - 2 * cy),
        QRect(box.left() + cx, box.top(), box.width() - 2 * cx, cy),
        QRect(box.left() + cx, box.bottom() + 1 - cy, box.width() - 2 * cx, cy),
    };
    ++counters_store.masked_paints;
    for (const QRect& band : bands) {
        const QRect r = band.intersected(seen);
        if (r.isEmpty()) continue;
        p.save();
        p.setTransform(QTransform());
        p.setClipRect(r, Qt::IntersectClip);
        paint_node(n, p, parent_dev, parent_colors, 1.0, QRectF(r), skip_root_mask);
        p.restore();
    }
    if (cx > 0 && cy > 0) {
        const QRect corners[] = {
            QRect(box.left(), box.top(), cx, cy),
            QRect(box.right() + 1 - cx, box.top(), cx, cy),
            QRect(box.left(), box.bottom() + 1 - cy, cx, cy),
            QRect(box.right() + 1 - cx, box.bottom() + 1 - cy, cx, cy),
        };
        for (const QRect& corner : corners) {
            const QRect r = corner.intersected(seen);
            if (!r.isEmpty()) paint_layered(n, p, parent_dev, parent_colors, 1.0, QRectF(r), mask_parent_dev);
        }
    }
    return true;
}

void painter::paint_masked(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                           double parent_alpha, const QRectF& clip) {
    node& mk = *n.mask_;
    // The mask lives in its own parent's coordinates; bring them into the
    // coordinates of the masked node's parent.
    matrix mask_parent;
    if (mk.parent_) {
        const matrix parent_stage = n.parent_ ? n.parent_->to_stage_matrix() : matrix{};
        mask_parent = parent_stage.inverted() * mk.parent_->to_stage_matrix();
    }
    const matrix mask_parent_dev = parent_dev * mask_parent;
    if (parent_alpha >= 1 && paint_clipped(n, p, parent_dev, parent_colors, mask_parent_dev, clip)) return;
    ++counters_store.masked_paints;
    paint_layered(n, p, parent_dev, parent_colors, parent_alpha, clip, mask_parent_dev);
}

// The masked subtree drawn into a layer, the mask into another, the one cut by
// the other and the result laid on the target.
void painter::paint_layered(node& n, QPainter& p, const matrix& parent_dev, const color_transform& parent_colors,
                            double parent_alpha, const QRectF& clip, const matrix& mask_parent_dev) {
    node& mk = *n.mask_;
    const rect mask_ink = painter::subtree_ink(mk);
    const rect node_ink = painter::subtree_ink(n);
    if (mask_ink.empty() || node_ink.empty()) return;
    QRectF area = to_qt((mask_parent_dev * mk.local_matrix()).map(mask_ink));
    area = area.intersected(to_qt((parent_dev * n.local_matrix()).map(node_ink))).intersected(clip);
    const QRect r = area.toAlignedRect();
    if (r.isEmpty()) return;

    const matrix shift = matrix::translation(-r.x(), -r.y());
    const QRectF local_clip(0, 0, r.width(), r.height());
    QImage layer(r.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paint_node(n, lp, shift * parent_dev, parent_colors, 1.0, local_clip, skip_root_mask);
    }
    QImage cover(r.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    {
        QPainter mp(&cover);
        mp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paint_node(mk, mp, shift * mask_parent_dev, {}, 1.0, local_clip, as_mask);
    }
    {
        QPainter lp(&layer);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        in_row_bands(lp, layer.rect(), [&] { lp.drawImage(0, 0, cover); });
    }
    p.setTransform(QTransform());
    p.setOpacity(std::clamp(parent_alpha, 0.0, 1.0));
    in_row_bands(p, r, [&] { p.drawImage(r.topLeft(), layer); });
}

}  // namespace korvel
