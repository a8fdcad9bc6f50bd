#include "runtime/display/flat_fill.h"
#include "runtime/display/pixel_math.h"

#include <QPainter>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cmath>
#include <cstring>

namespace korvel {
namespace {

// Each pixel becomes colour + pixel * keep / 255, rounded as Qt rounds it;
// the wide paths compute exactly what the plain one does.
void blend_row_plain(std::uint32_t* row, int n, std::uint32_t colour, std::uint32_t keep) {
    for (int x = 0; x < n; ++x) row[x] = colour + byte_mul(row[x], keep);
}

#if defined(__SSE2__)
inline __m128i scaled_sse2(__m128i v, __m128i weight, __m128i half) {
    const __m128i t = _mm_mullo_epi16(v, weight);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
}

void blend_row_sse2(std::uint32_t* row, int n, std::uint32_t colour, std::uint32_t keep) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(short(keep));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i over = _mm_set1_epi32(int(colour));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i kept = _mm_packus_epi16(scaled_sse2(_mm_unpacklo_epi8(d, zero), weight, half),
                                              scaled_sse2(_mm_unpackhi_epi8(d, zero), weight, half));
        _mm_storeu_si128(at, _mm_add_epi32(kept, over));
    }
    blend_row_plain(row + x, n - x, colour, keep);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define KORVEL_WIDE_BLEND 1
// Unpacking and packing work within each half of the register alike, so the
// pixels come out in their order, eight at a time.
__attribute__((target("avx2"))) inline __m256i scaled_avx2(__m256i v, __m256i weight, __m256i half) {
    const __m256i t = _mm256_mullo_epi16(v, weight);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half), 8);
}

__attribute__((target("avx2"))) void blend_row_avx2(std::uint32_t* row, int n, std::uint32_t colour,
                                                    std::uint32_t keep) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i weight = _mm256_set1_epi16(short(keep));
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i over = _mm256_set1_epi32(int(colour));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i kept = _mm256_packus_epi16(scaled_avx2(_mm256_unpacklo_epi8(d, zero), weight, half),
                                                 scaled_avx2(_mm256_unpackhi_epi8(d, zero), weight, half));
        _mm256_storeu_si256(at, _mm256_add_epi32(kept, over));
    }
    blend_row_sse2(row + x, n - x, colour, keep);
}
#endif

void blend_row(std::uint32_t* row, int n, std::uint32_t colour, std::uint32_t keep) {
#if defined(KORVEL_WIDE_BLEND)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return blend_row_avx2(row, n, colour, keep);
#endif
#if defined(__SSE2__)
    blend_row_sse2(row, n, colour, keep);
#else
    blend_row_plain(row, n, colour, keep);
#endif
}

// An opaque colour hides what was under it: the first row is filled and
// copied down, which the system's copy does faster than a fill loop.
void lay_opaque(QImage& target, const QRect& r, std::uint32_t colour) {
    auto* first = reinterpret_cast<std::uint32_t*>(target.scanLine(r.top())) + r.left();
    std::fill(first, first + r.width(), colour);
    const std::size_t bytes = std::size_t(r.width()) * sizeof(std::uint32_t);
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        std::memcpy(reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + r.left(), first, bytes);
}

}  // namespace

QRect wholly_covered(const solid_box& box, const QTransform& t) {
    const QRectF device = t.mapRect(QRectF(box.area.x, box.area.y, box.area.width, box.area.height));
    const double corner = std::min(box.radius_y * std::abs(t.m22()), device.height() / 2);
    const int left = int(std::ceil(device.left())), right = int(std::floor(device.right()));
    const int top = int(std::ceil(device.top() + corner)), bottom = int(std::floor(device.bottom() - corner));
    if (right <= left || bottom <= top) return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::vector<QRect> around(const QRect& outer, const QRect& inner) {
    const std::vector<QRect> parts = {
        QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)),
        QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())),
        QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
        QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())),
    };
    std::vector<QRect> out;
    for (const QRect& r : parts)
        if (!r.isEmpty()) out.push_back(r);
    return out;
}

// Asked of Qt itself: the colour it lays on a transparent pixel is the one it blends.
std::uint32_t blended_colour(std::uint32_t straight, double opacity) {
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter p(&pixel);
    p.setOpacity(opacity);
    p.fillRect(QRect(0, 0, 1, 1), QColor::fromRgba(straight));
    p.end();
    return *reinterpret_cast<const std::uint32_t*>(pixel.constBits());
}

void blend_flat(QImage& target, const QRect& area, std::uint32_t colour) {
    const QRect r = area.intersected(target.rect());
    const std::uint32_t keep = 255 - (colour >> 24);
    if (colour == 0 || r.isEmpty()) return;
    if (keep == 0) return lay_opaque(target, r, colour);
    for (int y = r.top(); y <= r.bottom(); ++y)
        blend_row(reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + r.left(), r.width(), colour, keep);
}

}  // namespace korvel
