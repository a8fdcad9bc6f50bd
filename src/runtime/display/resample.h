#pragma once
// Bilinear resampling of a cached look under a turn, laid straight onto a
// premultiplied image: what a smooth transformed drawImage gives, in one pass
// over the pixels the look's ink can reach. Only the painter and its tests
// include this header.

#include <QImage>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace korvel {

// Where a look has ink (any pixel not fully transparent), measured once per
// look: its bounds, and the columns with ink in each band of a few rows. A
// turned look is mostly the empty corners of its box, and a transparent
// press area is nothing but; the resampler passes over what holds no ink.
class ink_spans {
public:
    // Rows per band: a sample one row apart from the next stays in one band
    // for several pixels at any turn.
    static constexpr int band_shift = 3;

    ink_spans() = default;
    static ink_spans of(const QImage& image);
    // Every pixel counted as ink: the resampler then visits the whole box.
    static ink_spans whole(int width, int height);

    bool empty() const { return bounds_.isEmpty(); }
    // Bounds of the ink, in source pixels.
    const QRect& bounds() const { return bounds_; }
    int bands() const { return int(first_.size()); }
    // The first and last column with ink among the rows a sample in band `b`
    // reads; first > last when they hold none. A sample whose top row is `iy`
    // lies in band (iy + 1) >> band_shift.
    int first(int band) const { return first_[std::size_t(band)]; }
    int last(int band) const { return last_[std::size_t(band)]; }

private:
    QRect bounds_;
    std::vector<int> first_, last_;
};

// A premultiplied image at half its size, each pixel the mean of a square of
// four (a pixel beyond an odd edge counts as transparent): a look drawn at
// a half or less of its size is sampled from such a level, so that each
// drawn pixel still stands for all the pixels under it.
QImage half_size(const QImage& source);

// Lays `source` (premultiplied) on the premultiplied `target` under the
// transform `t` (source pixels to target pixels) at `opacity`, inside `clip`.
// `ink` must be the source's own, or whole(); the pixels come out the same.
// Pixels beyond the source count as transparent; a cached image carries a
// transparent margin, so its edges fade as an antialiased edge would.
void resample_onto(QImage& target, const QImage& source, const ink_spans& ink, const QTransform& t, double opacity,
                   const QRect& clip);

}  // namespace korvel
