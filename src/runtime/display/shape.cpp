/*
 * Records drawing calls as a list of items and replays them in order when painted. The fill and
 * line settings are copied into each item as it begins, so a later change of style leaves earlier
 * items as they were. Free path calls add to one item until a style change, another kind of
 * drawing or a clear ends it. Bounds, hit tests and the solid, flat and rectangle queries are all
 * worked out from the same list at each call.
 */
#include "runtime/display/shape.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace korvel {

namespace {

using paint_style = std::variant<std::monostate, QColor, gradient_fill>;

QColor to_color(rgb c, double alpha) {
    // Adding 0.5 before the cut to int rounds to nearest: an alpha of 0.5 gives 128, and 0.999
    // gives 255. The clamp keeps the result in QColor's range.
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF),
                  int(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
}

QBrush to_brush(const paint_style& s) {
    if (auto* c = std::get_if<QColor>(&s)) return QBrush(*c);
    if (auto* g = std::get_if<gradient_fill>(&s)) {
        QGradientStops stops;
        for (const auto& st : g->stops) stops.append({std::clamp(st.at, 0.0, 1.0), to_color(st.color, st.alpha)});
        if (g->type == gradient_fill::kind::linear) {
            QLinearGradient lg(g->from.x, g->from.y, g->to.x, g->to.y);
            lg.setStops(stops);
            return QBrush(lg);
        }
        // Without a focal point of its own, the gradient spreads evenly from its centre.
        const point f = g->has_focal ? g->focal : g->from;
        QRadialGradient rg(QPointF(g->from.x, g->from.y), g->radius, QPointF(f.x, f.y));
        rg.setStops(stops);
        return QBrush(rg);
    }
    return Qt::NoBrush;
}

}  // namespace

gradient_fill gradient_fill::across(kind type, const rect& box, std::vector<gradient_stop> stops, double degrees) {
    gradient_fill g;
    g.type = type;
    g.stops = std::move(stops);
    const point c{box.x + box.width / 2, box.y + box.height / 2};
    if (type == kind::radial) {
        g.from = c;
        g.radius = std::max(box.width, box.height) / 2;
        return g;
    }
    const double r = degrees * M_PI / 180.0;
    // Half the box's extent along the axis, so the ends touch the box's sides.
    const double half = (std::abs(std::cos(r)) * box.width + std::abs(std::sin(r)) * box.height) / 2;
    // For a box 100 by 40, 0 degrees gives a half of 50 and an axis from left to right; 90 degrees
    // gives 20 and runs from top to bottom, since y grows downwards.
    g.from = {c.x - std::cos(r) * half, c.y - std::sin(r) * half};
    g.to = {c.x + std::cos(r) * half, c.y + std::sin(r) * half};
    return g;
}

struct shape_data {
    struct item {
        QPainterPath path;
        paint_style fill;
        paint_style line;
        // Below zero means no line, because 0 is itself a width: a hairline.
        double thickness = -1;
        // Set when the item is a rectangle whose corners share one radius.
        std::optional<solid_box> box;
        bool rectangle = false;  // square or round-cornered
    };
    std::vector<item> items;
    paint_style fill;
    paint_style line;
    double thickness = -1;
    // Each style setter clears this, as the open item already holds its copy of the old style; the
    // next path call then begins a new item.
    bool open_path = false;  // the last item is a free path still being drawn
};

namespace {
bool outlined(const shape_data::item& it) {
    return it.thickness >= 0 && !std::holds_alternative<std::monostate>(it.line);
}
}  // namespace

shape::shape() : d_(std::make_unique<shape_data>()) {}
shape::~shape() = default;

// The current fill and line go along with the items, so a style must be set again before drawing.
void shape::clear() {
    *d_ = {};
    invalidate();
}

void shape::fill(rgb color, double alpha) {
    d_->fill = to_color(color, alpha);
    d_->open_path = false;
}
void shape::fill(const gradient_fill& gradient) {
    d_->fill = gradient;
    d_->open_path = false;
}
void shape::no_fill() {
    d_->fill = std::monostate{};
    d_->open_path = false;
}
void shape::line(double thickness, rgb color, double alpha) {
    d_->line = to_color(color, alpha);
    // A negative thickness becomes a hairline here, not the absence of a line.
    d_->thickness = std::max(0.0, thickness);
    d_->open_path = false;
}
void shape::line(double thickness, const gradient_fill& gradient) {
    d_->line = gradient;
    d_->thickness = std::max(0.0, thickness);
    d_->open_path = false;
}
void shape::no_line() {
    d_->line = std::monostate{};
    d_->thickness = -1;
    d_->open_path = false;
}

void shape::begin_item() {
    d_->items.push_back({QPainterPath(), d_->fill, d_->line, d_->thickness});
    // Under the odd-even rule, an outline inside another of the same item cuts a hole in it.
    d_->items.back().path.setFillRule(Qt::OddEvenFill);
    invalidate();
}

void shape::draw_rect(double x, double y, double w, double h) {
    begin_item();
    d_->items.back().path.addRect(x, y, w, h);
    d_->items.back().rectangle = true;
    // A zero or negative side leaves the box unset, so solid_rect and flat_rect give nothing for
    // this item, though it still counts as a rectangle.
    if (w > 0 && h > 0) d_->items.back().box = solid_box{{x, y, w, h}};
    d_->open_path = false;
}

void shape::draw_round_rect(double x, double y, double w, double h, double radius) {
    draw_round_rect(x, y, w, h, corner_radii{radius, radius, radius, radius});
}

void shape::draw_round_rect(double x, double y, double w, double h, const corner_radii& r) {
    begin_item();
    QPainterPath& p = d_->items.back().path;
    // Radii larger than half a side are cut down so the corners never cross.
    const double lim = std::max(0.0, std::min(w, h) / 2);
    // A radius of 15 in a box 40 by 20 is cut to 10, which turns the short sides into half
    // circles.
    const double tl = std::clamp(r.top_left, 0.0, lim), tr = std::clamp(r.top_right, 0.0, lim);
    const double br = std::clamp(r.bottom_right, 0.0, lim), bl = std::clamp(r.bottom_left, 0.0, lim);
    p.moveTo(x + tl, y);
    p.lineTo(x + w - tr, y);
    // Qt measures angles anticlockwise from three o'clock, so a sweep of -90 follows the outline
    // clockwise. At radius 0 the arc is left out and the straight sides meet in the corner.
    if (tr > 0) p.arcTo(x + w - 2 * tr, y, 2 * tr, 2 * tr, 90, -90);
    p.lineTo(x + w, y + h - br);
    if (br > 0) p.arcTo(x + w - 2 * br, y + h - 2 * br, 2 * br, 2 * br, 0, -90);
    p.lineTo(x + bl, y + h);
    if (bl > 0) p.arcTo(x, y + h - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    p.lineTo(x, y + tl);
    if (tl > 0) p.arcTo(x, y, 2 * tl, 2 * tl, 180, -90);
    p.closeSubpath();
    d_->items.back().rectangle = true;
    // The radii are compared after the cut: 15 and 30 in a box 40 by 20 both become 10 and count
    // as shared.
    if (w > 0 && h > 0 && tl == tr && tl == br && tl == bl) d_->items.back().box = solid_box{{x, y, w, h}, tl, tl};
    d_->open_path = false;
}

void shape::draw_circle(double cx, double cy, double r) { draw_ellipse(cx - r, cy - r, 2 * r, 2 * r); }

void shape::draw_ellipse(double x, double y, double w, double h) {
    begin_item();
    d_->items.back().path.addEllipse(x, y, w, h);
    d_->open_path = false;
}

void shape::draw_line(double x1, double y1, double x2, double y2) {
    begin_item();
    d_->items.back().path.moveTo(x1, y1);
    d_->items.back().path.lineTo(x2, y2);
    // A segment encloses no area, so only its line can paint it or be hit.
    d_->items.back().fill = std::monostate{};
    d_->open_path = false;
}

void shape::draw_polygon(const std::vector<point>& corners) {
    if (corners.empty()) return;
    begin_item();
    QPainterPath& p = d_->items.back().path;
    p.moveTo(corners[0].x, corners[0].y);
    for (std::size_t i = 1; i < corners.size(); ++i) p.lineTo(corners[i].x, corners[i].y);
    p.closeSubpath();
    d_->open_path = false;
}

void shape::path_start(double x, double y) {
    // A second start while the path is open adds another outline to the same item.
    if (!d_->open_path) begin_item();
    d_->open_path = true;
    d_->items.back().path.moveTo(x, y);
    invalidate();
}

void shape::path_line(double x, double y) {
    // With no path open, the segment runs from the origin, even just after a style change in the
    // middle of a path.
    if (!d_->open_path) path_start(0, 0);
    d_->items.back().path.lineTo(x, y);
    invalidate();
}

void shape::path_curve(double cx, double cy, double x, double y) {
    if (!d_->open_path) path_start(0, 0);
    d_->items.back().path.quadTo(cx, cy, x, y);
    invalidate();
}

// The item stays open after closing, so a following path_start still adds to it.
void shape::path_close() {
    if (d_->open_path) d_->items.back().path.closeSubpath();
    invalidate();
}

// Line thickness is left out here; ink_bounds adds it.
rect shape::content_bounds() const {
    QRectF r;
    for (const auto& it : d_->items) r = r.united(it.path.boundingRect());
    return {r.x(), r.y(), r.width(), r.height()};
}

rect shape::ink_bounds() const {
    QRectF r;
    for (const auto& it : d_->items) {
        // Half the line lies outside the path, and one more unit is added as margin: a thickness
        // of 4 grows each side by 3, a hairline by 1.5.
        const double half = outlined(it) ? std::max(it.thickness, 1.0) / 2 + 1 : 0;
        r = r.united(it.path.boundingRect().adjusted(-half, -half, half, half));
    }
    return {r.x(), r.y(), r.width(), r.height()};
}

bool shape::has_content() const { return !d_->items.empty(); }

void shape::paint_content(QPainter& painter) {
    for (const auto& it : d_->items) {
        painter.setBrush(to_brush(it.fill));
        if (outlined(it)) {
            QPen pen(to_brush(it.line), it.thickness);
            // A cosmetic pen ignores the painter's scale, so only the hairline keeps its width
            // under zoom.
            pen.setCosmetic(it.thickness == 0);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.drawPath(it.path);
    }
}

std::optional<solid_box> shape::solid_rect() const {
    if (d_->items.size() != 1) return std::nullopt;
    const auto& it = d_->items.front();
    if (!it.box || outlined(it)) return std::nullopt;
    bool opaque = false;
    if (auto* c = std::get_if<QColor>(&it.fill)) opaque = c->alpha() == 255;
    if (auto* g = std::get_if<gradient_fill>(&it.fill)) {
        opaque = !g->stops.empty();
        // Stops are judged by the rounded alpha that to_brush will paint, and a single translucent
        // one rules the box out.
        for (const auto& st : g->stops) opaque = opaque && to_color(st.color, st.alpha).alpha() == 255;
    }
    if (!opaque) return std::nullopt;
    return it.box;
}

// Unlike solid_rect, this accepts a translucent colour but no gradient.
std::optional<flat_box> shape::flat_rect() const {
    if (d_->items.size() != 1) return std::nullopt;
    const auto& it = d_->items.front();
    const auto* colour = std::get_if<QColor>(&it.fill);
    if (!it.box || outlined(it) || !colour) return std::nullopt;
    return flat_box{*it.box, colour->rgba()};
}

// True for an empty shape too, and for rectangles with unequal corners, which have no box.
bool shape::drawn_each_paint() const {
    return std::all_of(d_->items.begin(), d_->items.end(),
                       [](const shape_data::item& it) { return it.rectangle && !outlined(it); });
}

bool shape::hit_content(point local) const {
    const QPointF p(local.x, local.y);
    for (const auto& it : d_->items) {
        // Any fill takes the hit, even one with an alpha of 0; only no_fill lets the point
        // through.
        if (!std::holds_alternative<std::monostate>(it.fill) && it.path.contains(p)) return true;
        if (outlined(it)) {
            QPainterPathStroker stroker;
            // Widened to at least one unit, so that a hairline can still be hit.
            stroker.setWidth(std::max(it.thickness, 1.0));
            if (stroker.createStroke(it.path).contains(p)) return true;
        }
    }
    return false;
}

}  // namespace korvel
