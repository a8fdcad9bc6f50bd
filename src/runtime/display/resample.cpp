#include "runtime/display/resample.h"
#include "runtime/display/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// Sample positions are fixed point, with this many bits of fraction: fine
// enough that a pixel samples the same point, to the 1/256 that weighs its
// taps, whether its row is walked from the screen's edge or from a cached
// image's.
constexpr int fraction_bits = 32;
constexpr double fixed_one = double(std::int64_t(1) << fraction_bits);
// Positions and steps beyond this many source pixels would not fit.
constexpr double widest_reach = double(1 << 29);

// The four pixels around a sample point weighed by its place among them
// (fx, fy of 256), one channel to a 16-bit lane.
std::uint32_t bilinear(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, std::uint32_t fx,
                       std::uint32_t fy) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(tr), int(tl)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(br), int(bl)), zero);
    const __m128i down = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - fy))),
                                                      _mm_mullo_epi16(bottom, _mm_set1_epi16(short(fy)))),
                                        8);
    const short ix = short(256 - fx), x = short(fx);
    const __m128i across = _mm_mullo_epi16(down, _mm_set_epi16(x, x, x, x, ix, ix, ix, ix));
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#else
    const auto lerp = [](std::uint32_t a, std::uint32_t b, std::uint32_t w) {  // w of 256 towards b
        const std::uint32_t rb = (((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
        const std::uint32_t ag = (((a >> 8) & 0xFF00FF) * (256 - w) + ((b >> 8) & 0xFF00FF) * w) & 0xFF00FF00;
        return rb | ag;
    };
    return lerp(lerp(tl, tr, fx), lerp(bl, br, fx), fy);
#endif
}

// The range of x (whole device pixels from x0 to x1) over which a + x·d stays
// within (low, high), widened by a pixel at each end.
void narrow(double a, double d, double low, double high, int& x0, int& x1) {
    if (std::abs(d) < 1e-12) {
        if (a <= low || a >= high) x1 = x0;
        return;
    }
    double from = (low - a) / d, to = (high - a) / d;
    if (from > to) std::swap(from, to);
    x0 = std::max(x0, int(std::floor(from)));
    x1 = std::min(x1, int(std::ceil(to)) + 1);
}

// The steps k in [0, n) that keep p + k·step within [low, high), as [from, to):
// the same whole numbers that stepping one at a time meets.
struct step_range {
    std::int64_t from = 0, to = 0;
};

step_range steps_within(std::int64_t p, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t n) {
    if (step == 0) return p >= low && p < high ? step_range{0, n} : step_range{};
    // The first k ≥ 0 at which q + k·r (r > 0) reaches `bound`.
    const auto reaching = [](std::int64_t q, std::int64_t r, std::int64_t bound) {
        return q >= bound ? 0 : (bound - q + r - 1) / r;
    };
    step_range k = step > 0 ? step_range{reaching(p, step, low), reaching(p, step, high)}
                            : step_range{reaching(-p, -step, 1 - high), reaching(-p, -step, 1 - low)};
    k.from = std::min(k.from, n);
    k.to = std::clamp(k.to, k.from, n);
    return k;
}

// One row of samples, stepping in fixed point from (u, v) in source pixels
// from the centre of the top-left source pixel.
struct sample_walk {
    std::int64_t u = 0, v = 0;
    std::int64_t step_u = 0, step_v = 0;
    void advance(std::int64_t k) { u += k * step_u, v += k * step_v; }
};

class resampler {
public:
    resampler(const QImage& source, const ink_spans& ink, double opacity)
        : src_(reinterpret_cast<const std::uint32_t*>(source.constBits())),
          stride_(source.bytesPerLine() / 4),
          sw_(source.width()),
          sh_(source.height()),
          coverage_(std::uint32_t(std::lround(opacity * 255))),
          ink_(ink) {}

    // Lays the samples of target pixels [x0, x1) of one row, band by band,
    // visiting only the stretches whose samples can reach ink.
    void lay_row(std::uint32_t* out, int x0, int x1, sample_walk w) const {
        constexpr int shift = ink_spans::band_shift;
        for (std::int64_t x = x0; x < x1;) {
            const std::int64_t band = ((w.v >> fraction_bits) + 1) >> shift;
            // The top rows of samples in this band: (band << shift) - 1 up to the next band's.
            const std::int64_t top = ((band << shift) - 1) << fraction_bits;
            const std::int64_t bottom = (((band + 1) << shift) - 1) << fraction_bits;
            const std::int64_t run = std::max<std::int64_t>(1, steps_within(w.v, w.step_v, top, bottom, x1 - x).to);
            if (band >= 0 && band < ink_.bands() && ink_.first(int(band)) <= ink_.last(int(band))) {
                // A sample reads its column and the next.
                const std::int64_t left = std::int64_t(ink_.first(int(band)) - 1) << fraction_bits;
                const std::int64_t right = std::int64_t(ink_.last(int(band)) + 1) << fraction_bits;
                const step_range k = steps_within(w.u, w.step_u, left, right, run);
                sample_walk s = w;
                s.advance(k.from);
                lay_span(out + x + k.from, k.to - k.from, s);
            }
            w.advance(run);
            x += run;
        }
    }

private:
    std::uint32_t at(int x, int y) const { return x < 0 || y < 0 || x >= sw_ || y >= sh_ ? 0 : src_[y * stride_ + x]; }
    static std::uint32_t weight(std::int64_t p) { return std::uint32_t(p >> (fraction_bits - 8)) & 0xFF; }

    // `n` samples from `s` on, those whose four pixels all lie inside the
    // source without a check on each.
    void lay_span(std::uint32_t* out, std::int64_t n, sample_walk s) const {
        const step_range across = steps_within(s.u, s.step_u, 0, std::int64_t(sw_ - 1) << fraction_bits, n);
        const step_range down = steps_within(s.v, s.step_v, 0, std::int64_t(sh_ - 1) << fraction_bits, n);
        const std::int64_t from = std::max(across.from, down.from);
        const std::int64_t to = std::max(from, std::min(across.to, down.to));
        for (std::int64_t i = 0; i < from; ++i) lay_at_edge(out[i], s.u + i * s.step_u, s.v + i * s.step_v);
        sample_walk inside = s;
        inside.advance(from);
        if (coverage_ < 255)
            lay_inside<true>(out + from, to - from, inside);
        else
            lay_inside<false>(out + from, to - from, inside);
        for (std::int64_t i = to; i < n; ++i) lay_at_edge(out[i], s.u + i * s.step_u, s.v + i * s.step_v);
    }

    template <bool faded>
    void lay_inside(std::uint32_t* out, std::int64_t n, sample_walk s) const {
        for (std::int64_t i = 0; i < n; ++i, s.advance(1)) {
            const std::uint32_t* row = src_ + std::ptrdiff_t(s.v >> fraction_bits) * stride_ + (s.u >> fraction_bits);
            const std::uint32_t tl = row[0], tr = row[1], bl = row[stride_], br = row[stride_ + 1];
            if ((tl | tr | bl | br) == 0) continue;
            std::uint32_t px = bilinear(tl, tr, bl, br, weight(s.u), weight(s.v));
            if constexpr (faded) px = byte_mul(px, coverage_);
            blend(out[i], px);
        }
    }

    void lay_at_edge(std::uint32_t& out, std::int64_t u, std::int64_t v) const {
        const int ix = int(u >> fraction_bits), iy = int(v >> fraction_bits);
        const std::uint32_t tl = at(ix, iy), tr = at(ix + 1, iy), bl = at(ix, iy + 1), br = at(ix + 1, iy + 1);
        if ((tl | tr | bl | br) == 0) return;
        std::uint32_t px = bilinear(tl, tr, bl, br, weight(u), weight(v));
        if (coverage_ < 255) px = byte_mul(px, coverage_);
        blend(out, px);
    }

    static void blend(std::uint32_t& out, std::uint32_t px) {
        const std::uint32_t a = px >> 24;
        if (px == 0) return;
        out = a == 255 ? px : px + byte_mul(out, 255 - a);
    }

    const std::uint32_t* src_;
    std::ptrdiff_t stride_;
    int sw_, sh_;
    std::uint32_t coverage_;
    const ink_spans& ink_;
};

// The first and last pixel of a row that is not fully transparent; first > last when none is.
std::pair<int, int> row_ink(const std::uint32_t* row, int width) {
    int first = 0, last = width - 1;
    while (first < width && row[first] == 0) ++first;
    while (last > first && row[last] == 0) --last;
    return {first, first < width ? last : -1};
}

}  // namespace

ink_spans ink_spans::of(const QImage& image) {
    ink_spans out;
    const int w = image.width(), h = image.height();
    const int bands = (h >> band_shift) + 1;
    out.first_.assign(std::size_t(bands), w);
    out.last_.assign(std::size_t(bands), -1);
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        const auto [first, last] = row_ink(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)), w);
        if (first > last) continue;
        top = std::min(top, y), bottom = y;
        left = std::min(left, first), right = std::max(right, last);
        // Row y is read by samples whose top row is y - 1 or y.
        for (const int b : {y >> band_shift, (y + 1) >> band_shift}) {
            out.first_[std::size_t(b)] = std::min(out.first_[std::size_t(b)], first);
            out.last_[std::size_t(b)] = std::max(out.last_[std::size_t(b)], last);
        }
    }
    if (bottom >= 0) out.bounds_ = QRect(QPoint(left, top), QPoint(right, bottom));
    return out;
}

ink_spans ink_spans::whole(int width, int height) {
    ink_spans out;
    if (width <= 0 || height <= 0) return out;
    out.bounds_ = QRect(0, 0, width, height);
    const std::size_t bands = std::size_t(height >> band_shift) + 1;
    out.first_.assign(bands, 0);
    out.last_.assign(bands, width - 1);
    return out;
}

QImage half_size(const QImage& source) {
    const int w = source.width(), h = source.height();
    QImage out((w + 1) / 2, (h + 1) / 2, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return out;
    const std::uint32_t blank = 0;
    for (int y = 0; y < out.height(); ++y) {
        const auto* top = reinterpret_cast<const std::uint32_t*>(source.constScanLine(2 * y));
        const auto* bottom =
            2 * y + 1 < h ? reinterpret_cast<const std::uint32_t*>(source.constScanLine(2 * y + 1)) : nullptr;
        auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const bool wide = 2 * x + 1 < w;
            const std::uint32_t q[4] = {top[2 * x], wide ? top[2 * x + 1] : blank, bottom ? bottom[2 * x] : blank,
                                        bottom && wide ? bottom[2 * x + 1] : blank};
            if ((q[0] | q[1] | q[2] | q[3]) == 0) {
                row[x] = 0;
                continue;
            }
            std::uint32_t px = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t sum = ((q[0] >> shift) & 0xFF) + ((q[1] >> shift) & 0xFF) +
                                          ((q[2] >> shift) & 0xFF) + ((q[3] >> shift) & 0xFF);
                px |= ((sum + 2) >> 2) << shift;
            }
            row[x] = px;
        }
    }
    return out;
}

void resample_onto(QImage& target, const QImage& source, const ink_spans& ink, const QTransform& t, double opacity,
                   const QRect& clip) {
    if (ink.empty()) return;
    bool invertible = false;
    const QTransform inv = t.inverted(&invertible);
    if (!invertible) return;
    // A sample reaches ink from within a pixel of it, half a pixel beyond the ink's edge.
    const QRect& ib = ink.bounds();
    const QRectF reach(ib.x() - 0.5, ib.y() - 0.5, ib.width() + 1, ib.height() + 1);
    const QRect box = t.mapRect(reach).toAlignedRect().intersected(clip).intersected(target.rect());
    if (box.isEmpty()) return;
    const resampler rows(source, ink, opacity);
    const double du = inv.m11(), dv = inv.m12();
    // The farthest a sample can lie from the source's corner, in source pixels.
    const double farthest = std::max(std::abs(inv.dx()), std::abs(inv.dy())) +
                            (std::abs(inv.m11()) + std::abs(inv.m12()) + std::abs(inv.m21()) + std::abs(inv.m22())) *
                                (std::max(target.width(), target.height()) + 1);
    if (!(farthest < widest_reach)) return;
    sample_walk w{.step_u = std::llround(du * fixed_one), .step_v = std::llround(dv * fixed_one)};
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // Sample points of the row's pixel centres, in source pixels, from the
        // centre of the top-left source pixel. Each is reckoned from the row's
        // first column, so that a pixel samples the same point whatever part
        // of the row is laid.
        const double u0 = inv.m11() * 0.5 + inv.m21() * (y + 0.5) + inv.dx() - 0.5;
        const double v0 = inv.m12() * 0.5 + inv.m22() * (y + 0.5) + inv.dy() - 0.5;
        int x0 = box.left(), x1 = box.right() + 1;
        narrow(u0, du, ib.left() - 1, ib.right() + 1, x0, x1);
        narrow(v0, dv, ib.top() - 1, ib.bottom() + 1, x0, x1);
        x0 = std::max(x0, box.left());
        x1 = std::min(x1, box.right() + 1);
        if (x1 <= x0) continue;
        w.u = std::llround(u0 * fixed_one) + x0 * w.step_u;
        w.v = std::llround(v0 * fixed_one) + x0 * w.step_v;
        rows.lay_row(reinterpret_cast<std::uint32_t*>(target.scanLine(y)), x0, x1, w);
    }
}

}  // namespace korvel
