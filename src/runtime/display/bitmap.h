#pragma once
// A picture in memory: what a node looks like when drawn into an image (share
// pictures, screenshots), or a loaded picture file. Cheap to copy; the pixels
// are shared and never change.

#include <QString>
#include <cstdint>
#include <memory>

namespace korvel {

struct bitmap_data;

class bitmap {
public:
    bitmap() = default;
    // Size in device pixels.
    int width() const;
    int height() const;
    bool null() const { return !data_; }
    // Device pixels per stage pixel it was drawn at: a 2x picture measures half its size.
    double pixel_ratio() const;
    // The colour at a pixel as 0xAARRGGBB with straight alpha; 0 outside.
    std::uint32_t pixel(int x, int y) const;
    // Writes a PNG (or JPEG, by the file's suffix); false when it cannot be written.
    bool save(const QString& path) const;
    // PNG bytes, for attaching to a share or a request.
    QByteArray png() const;

    const bitmap_data* data() const { return data_.get(); }
    // How many bitmaps share these pixels.
    long holders() const { return data_.use_count(); }
    explicit bitmap(std::shared_ptr<const bitmap_data> d) : data_(std::move(d)) {}

private:
    std::shared_ptr<const bitmap_data> data_;
};

}  // namespace korvel
