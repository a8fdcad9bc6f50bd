#pragma once
// Qt blends a draw that reaches more than some ninety rows (a stretched
// picture, a path, a composed layer) on its thread pool, whose hand-offs cost
// more than they save on a busy or a single core. Such a draw is made in
// bands of fewer rows instead, each under its own clip: every row is blended
// as it would be at once, on the painting thread. Only the painter and its
// tests include this header.

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>

namespace korvel {

// Rows of a band: Qt blends up to 95 rows of a draw on the calling thread.
constexpr int band_rows = 31;

// Calls `draw` once for each band of `reach` (device pixels: where the draw
// can touch the target) that the painter's clip lets through, with that band
// added to the clip, and with the painter's transform as it was.
template <class Draw>
void in_row_bands(QPainter& p, const QRect& reach, Draw&& draw) {
    const QTransform placed = p.transform();
    p.setTransform(QTransform());
    QRect area = reach.intersected(QRect(0, 0, p.device()->width(), p.device()->height()));
    if (p.hasClipping()) area = area.intersected(p.clipBoundingRect().toAlignedRect());
    p.setTransform(placed);
    if (area.height() <= band_rows) {
        if (!area.isEmpty()) draw();
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += band_rows) {
        p.save();
        p.setTransform(QTransform());
        p.setClipRect(QRect(area.left(), top, area.width(), std::min(band_rows, area.bottom() + 1 - top)),
                      Qt::IntersectClip);
        p.setTransform(placed);
        draw();
        p.restore();
    }
}

}  // namespace korvel
