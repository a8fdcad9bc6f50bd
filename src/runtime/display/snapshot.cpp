#include "runtime/display/snapshot.h"

#include "runtime/display/bitmap_data.h"
#include "runtime/display/image_memory.h"
#include "runtime/display/painter.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_view_impl.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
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

bool stage_view::paint(bool force) {
    let_go_of_unused_image_memory();
    stage& s = *impl_->s;
    if (!force && !s.dirty()) return false;
    // Cleared first: a cache that is still settling marks the stage again while painting.
    s.mark_clean();
    impl_->fit();
    const QRectF area(impl_->origin.x, impl_->origin.y, s.stage_width() * impl_->scale,
                      s.stage_height() * impl_->scale);
    const matrix to_device = matrix::translation(impl_->origin.x, impl_->origin.y) *
                             matrix::scaling(impl_->scale, impl_->scale) * s.local_matrix().inverted();
    // Only the view that claims the stage repaints what changed; it keeps the
    // stage's record of what each node covers up to date.
    const bool partial = s.claim_partial(impl_->claim);
    bool whole = true;
    std::vector<QRect> region;
    if (partial) {
        const bool asked_whole = s.take_whole();
        const bool same_fit = impl_->whole_frame && impl_->painted_scale == impl_->scale &&
                              impl_->painted_origin.x == impl_->origin.x && impl_->painted_origin.y == impl_->origin.y;
        std::vector<QRectF> damage;
        const std::uint64_t since = impl_->painted_to;
        impl_->painted_to = painter::last_stamp();
        const QRect view(0, 0, impl_->image.width(), impl_->image.height());
        painter::collect_damage(s, to_device, QRectF(view), since, damage);
        whole = force || asked_whole || !same_fit;
        if (!whole) {
            region = damage_rects(damage, view);
            double painted = 0;
            for (const QRect& r : region) painted += area_of(r);
            whole = painted > (region.size() == 1 ? one_rect_share : whole_share) * area_of(view);
        }
    }
    if (whole)
        impl_->painted = QRegion(impl_->image.rect());
    else
        for (const QRect& r : region) impl_->painted += r;
    if (whole) impl_->image.fill(Qt::black);
    QPainter p(&impl_->image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (whole) {
        p.setClipRect(area);
        painter::paint(s, p, to_device, area);
    } else if (!region.empty()) {
        std::vector<QRect> inside;
        for (const QRect& r : region) {
            p.fillRect(r, Qt::black);
            const QRect in = r.intersected(area.toAlignedRect());
            if (!in.isEmpty()) inside.push_back(in);
        }
        painter::paint(s, p, to_device, inside);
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
