#include "runtime/display/snapshot.h"

#include "runtime/display/bitmap_data.h"
#include "runtime/display/painter.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_view_impl.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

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
    impl_->s->mark_dirty();
}

int stage_view::width() const { return impl_->image.width(); }
int stage_view::height() const { return impl_->image.height(); }

bool stage_view::paint(bool force) {
    stage& s = *impl_->s;
    if (!force && !s.dirty()) return false;
    // Cleared first: a cache that is still settling marks the stage again while painting.
    s.mark_clean();
    impl_->fit();
    impl_->image.fill(Qt::black);
    QPainter p(&impl_->image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(impl_->origin.x, impl_->origin.y, s.stage_width() * impl_->scale,
                      s.stage_height() * impl_->scale);
    p.setClipRect(area);
    const matrix to_device = matrix::translation(impl_->origin.x, impl_->origin.y) *
                             matrix::scaling(impl_->scale, impl_->scale) * s.local_matrix().inverted();
    painter::paint(s, p, to_device, area);
    ++impl_->frames;
    return true;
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
