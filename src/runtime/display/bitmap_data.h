#pragma once
// The pixels behind a bitmap; only the runtime sees the QImage.

#include "runtime/display/bitmap.h"

#include <QImage>

namespace korvel {

struct bitmap_data {
    QImage image;  // premultiplied ARGB
    double pixel_ratio = 1;
};

inline bitmap make_bitmap(QImage image, double pixel_ratio) {
    auto d = std::make_shared<bitmap_data>();
    d->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    d->pixel_ratio = pixel_ratio;
    return bitmap(std::move(d));
}

}  // namespace korvel
