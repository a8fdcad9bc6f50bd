#pragma once
// A tall box of one flat colour laid straight onto a premultiplied image.
// Qt blends a fill of more than some ninety rows on its thread pool, whose
// hand-offs cost more than they save on a busy or a single core (a shelf's
// translucent backdrop is such a fill at every frame of a flick). The whole
// pixels inside the box are blended here on the painting thread, as Qt's
// source-over blends a flat colour; only the edges and round corners are left
// to QPainter. Only the painter and its tests include this header.

#include "runtime/display/node.h"

#include <QImage>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace korvel {

// The whole device pixels that `box` covers wholly under `t` (a scale and an
// offset): the rows between its round corners, between its left and right edges.
QRect wholly_covered(const solid_box& box, const QTransform& t);
// The parts of `outer` around `inner` (which lies within it): above, below, left and right.
std::vector<QRect> around(const QRect& outer, const QRect& inner);
// The premultiplied colour that Qt blends for a flat `straight` ARGB colour at `opacity`.
std::uint32_t blended_colour(std::uint32_t straight, double opacity);
// Lays the premultiplied `colour` over every pixel of `area` (within `target`).
void blend_flat(QImage& target, const QRect& area, std::uint32_t colour);

}  // namespace korvel
