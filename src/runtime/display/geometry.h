#pragma once
// Plain value types of the display tree: points, rectangles, 2D matrices and
// colours. Stage pixels throughout; angles in degrees, clockwise, as the y
// axis points down.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvel {

struct point {
    double x = 0;
    double y = 0;
    friend bool operator==(const point&, const point&) = default;
};

struct rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    bool intersects(const rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    rect united(const rect& o) const {
        if (empty() && width == 0 && height == 0) return o;
        if (o.empty() && o.width == 0 && o.height == 0) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    rect intersected(const rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const rect&, const rect&) = default;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    point map(point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounds of the mapped corners.
    rect map(const rect& r) const {
        const point p[4] = {map(point{r.x, r.y}), map(point{r.right(), r.y}), map(point{r.x, r.bottom()}),
                            map(point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    // This transform applied after `inner`.
    matrix operator*(const matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    static matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static matrix rotation(double degrees) {
        const double r = degrees * M_PI / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
    friend bool operator==(const matrix&, const matrix&) = default;
};

// A colour as 0xRRGGBB.
using rgb = std::uint32_t;

// Multiplies and offsets each channel; alpha is multiplied only, so a tint keeps alpha.
struct color_transform {
    double red_multiplier = 1, green_multiplier = 1, blue_multiplier = 1, alpha_multiplier = 1;
    double red_offset = 0, green_offset = 0, blue_offset = 0;

    // A flat tint of `amount` (0 to 1) towards `color`.
    static color_transform tint(rgb color, double amount) {
        const double keep = 1 - amount;
        return {keep,
                keep,
                keep,
                1,
                double((color >> 16) & 0xFF) * amount,
                double((color >> 8) & 0xFF) * amount,
                double(color & 0xFF) * amount};
    }
    bool identity() const {
        return red_multiplier == 1 && green_multiplier == 1 && blue_multiplier == 1 && alpha_multiplier == 1 &&
               red_offset == 0 && green_offset == 0 && blue_offset == 0;
    }
    // This transform applied after `inner`.
    color_transform operator*(const color_transform& inner) const {
        return {red_multiplier * inner.red_multiplier,
                green_multiplier * inner.green_multiplier,
                blue_multiplier * inner.blue_multiplier,
                alpha_multiplier * inner.alpha_multiplier,
                red_multiplier * inner.red_offset + red_offset,
                green_multiplier * inner.green_offset + green_offset,
                blue_multiplier * inner.blue_offset + blue_offset};
    }
    friend bool operator==(const color_transform&, const color_transform&) = default;
};

}  // namespace korvel
