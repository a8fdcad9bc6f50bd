// Filters and colour transforms on premultiplied images: the work behind
// glows, shadows, blurs and tints, done once when a cache is drawn.

#include "runtime/display/paint_stats.h"
#include "runtime/display/painter.h"
#include "runtime/display/render_cache.h"

#include <QPainter>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

namespace korvel {
namespace {

// Flash-style blur amounts are box widths; three box passes of a third of the
// radius each come close to a Gaussian of that reach.
constexpr int blur_passes = 3;
// Each pass's radius as a share of the asked radius: three passes reach about
// as far as the soft glows the artists expect.
constexpr double blur_spread = 0.75;

int clamp_byte(double v) { return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5); }

// Sums divided by a box's width with a multiply and a shift instead of a
// division; the result is the same whole number for every sum a pass meets.
class box_divider {
public:
    explicit box_divider(int span)
        : span_(std::uint32_t(span)), factor_((std::uint64_t(1) << 32) / std::uint32_t(span) + 1) {}
    std::uint32_t operator()(std::uint32_t sum) const {
        return exact_ ? std::uint32_t((sum * factor_) >> 32) : sum / span_;
    }

private:
    std::uint32_t span_;
    std::uint64_t factor_;
    // Exact while 255 * span * span stays below 2^32.
    bool exact_ = span_ < 4096;
};

struct channel_sums {
    std::uint32_t b = 0, g = 0, r = 0, a = 0;
    void add(std::uint32_t px) {
        b += px & 0xFF;
        g += (px >> 8) & 0xFF;
        r += (px >> 16) & 0xFF;
        a += px >> 24;
    }
    void take(std::uint32_t px) {
        b -= px & 0xFF;
        g -= (px >> 8) & 0xFF;
        r -= (px >> 16) & 0xFF;
        a -= px >> 24;
    }
    std::uint32_t mean(const box_divider& by) const { return by(b) | (by(g) << 8) | (by(r) << 16) | (by(a) << 24); }
};

// One horizontal box pass over every row, radius r, from `src` into `dst`;
// pixels beyond the edges count as transparent.
void box_rows(const std::uint32_t* src, std::uint32_t* dst, int w, int h, int stride, int r) {
    const box_divider by(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = src + std::ptrdiff_t(y) * stride;
        std::uint32_t* out = dst + std::ptrdiff_t(y) * stride;
        channel_sums sum;
        for (int x = 0; x < std::min(r, w); ++x) sum.add(in[x]);
        for (int x = 0; x < w; ++x) {
            if (x + r < w) sum.add(in[x + r]);
            out[x] = sum.mean(by);
            if (x - r >= 0) sum.take(in[x - r]);
        }
    }
}

// The same pass down every column, a row at a time.
void box_columns(const std::uint32_t* src, std::uint32_t* dst, int w, int h, int stride, int r) {
    const box_divider by(2 * r + 1);
    std::vector<channel_sums> sums(static_cast<std::size_t>(w));
    const auto row = [&](int y) { return src + std::ptrdiff_t(y) * stride; };
    for (int y = 0; y < std::min(r, h); ++y)
        for (int x = 0; x < w; ++x) sums[std::size_t(x)].add(row(y)[x]);
    for (int y = 0; y < h; ++y) {
        if (y + r < h)
            for (int x = 0; x < w; ++x) sums[std::size_t(x)].add(row(y + r)[x]);
        std::uint32_t* out = dst + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < w; ++x) out[x] = sums[std::size_t(x)].mean(by);
        if (y - r >= 0)
            for (int x = 0; x < w; ++x) sums[std::size_t(x)].take(row(y - r)[x]);
    }
}

using box_pass = void (*)(const std::uint32_t*, std::uint32_t*, int, int, int, int);

void blur_passes_of(QImage& image, int r, box_pass pass) {
    if (r <= 0) return;
    QImage tmp(image.size(), image.format());
    const int stride = int(image.bytesPerLine() / 4);
    for (int i = 0; i < blur_passes; ++i) {
        pass(reinterpret_cast<const std::uint32_t*>(image.constBits()), reinterpret_cast<std::uint32_t*>(tmp.bits()),
             image.width(), image.height(), stride, r);
        std::swap(image, tmp);
    }
}

// The content's alpha in a flat colour; `invert` takes the outside instead.
QImage silhouette(const QImage& src, rgb color, double alpha, bool invert) {
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    const int cr = int((color >> 16) & 0xFF), cg = int((color >> 8) & 0xFF), cb = int(color & 0xFF);
    // Every source alpha gives one pixel: worked out once per alpha.
    std::uint32_t pixel_of[256];
    for (int in = 0; in < 256; ++in) {
        const int a = clamp_byte((invert ? 255 - in : in) * alpha);
        pixel_of[in] = (std::uint32_t(a) << 24) | (std::uint32_t(cr * a / 255) << 16) |
                       (std::uint32_t(cg * a / 255) << 8) | std::uint32_t(cb * a / 255);
    }
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src.constScanLine(y));
        auto* o = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) o[x] = pixel_of[in[x] >> 24];
    }
    return out;
}

void strengthen(QImage& image, double strength) {
    if (strength == 1) return;
    std::uint32_t stronger[256];
    for (int v = 0; v < 256; ++v) stronger[v] = std::uint32_t(clamp_byte(v * strength));
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t px = row[x];
            row[x] = stronger[px & 0xFF] | (stronger[(px >> 8) & 0xFF] << 8) | (stronger[(px >> 16) & 0xFF] << 16) |
                     (stronger[px >> 24] << 24);
        }
    }
}

void compose(QImage& dst, const QImage& src, QPainter::CompositionMode mode, QPointF offset = {}) {
    QPainter p(&dst);
    p.setCompositionMode(mode);
    p.drawImage(offset, src);
}

// Larger images keep no blurred outline between drawings.
constexpr int most_memo_pixels = 1 << 20;

// A name for the image's alpha and the halo's settings: equal names give the
// same blurred outline.
std::uint64_t outline_key(const QImage& image, const double* settings, int count) {
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t k = 1469598103934665603ull ^ (std::uint64_t(image.width()) << 32 | std::uint32_t(image.height()));
    for (int i = 0; i < count; ++i) k = (k ^ std::hash<double>()(settings[i])) * prime;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) k = (k ^ (row[x] >> 24)) * prime;
    }
    return k | 1;
}

// A glow or a shadow: a blurred silhouette, outside (under) or inside (over) the content.
void halo(QImage& image, rgb color, double alpha, double blur_x, double blur_y, double strength, bool inner,
          bool knockout, bool hide_object, QPointF offset, double sx, double sy, halo_memo* memo) {
    const QImage original = image;
    std::uint64_t key = 0;
    if (memo && std::int64_t(image.width()) * image.height() <= most_memo_pixels) {
        const double settings[] = {double(color), alpha,      blur_x,     blur_y, strength,
                                   double(inner), offset.x(), offset.y(), sx,     sy};
        key = outline_key(original, settings, int(std::size(settings)));
    }
    QImage h;
    if (key && memo->key == key && !memo->shade.isNull()) {
        h = memo->shade;
        ++painter::counters().halos_reused;
    } else {
        h = silhouette(original, color, alpha, inner);
        if (inner) {
            // Shift first so that the inside edge facing away from the light darkens.
            QImage shifted(h.size(), h.format());
            shifted.fill(QColor(int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF),
                                clamp_byte(255 * alpha)));
            {
                QPainter p(&shifted);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.fillRect(QRectF(offset, h.size()), Qt::transparent);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                p.drawImage(offset, h);
            }
            h = shifted;
        }
        blur_image(h, blur_x / 2 * sx, blur_y / 2 * sy);
        strengthen(h, strength);
        if (inner) compose(h, original, QPainter::CompositionMode_DestinationIn);
        if (key) {
            // Kept from the second drawing on: a node drawn once needs no copy.
            if (memo->key != 0) memo->shade = h;
            memo->key = key;
        }
    }
    if (inner) {
        if (knockout || hide_object) {
            image = h;
        } else {
            compose(image, h, QPainter::CompositionMode_SourceAtop);
        }
        return;
    }
    QImage out(image.size(), image.format());
    out.fill(Qt::transparent);
    compose(out, h, QPainter::CompositionMode_SourceOver, offset);
    if (knockout) {
        compose(out, original, QPainter::CompositionMode_DestinationOut);
    } else if (!hide_object) {
        compose(out, original, QPainter::CompositionMode_SourceOver);
    }
    image = out;
}

// Adds a run of bytes to as many 16-bit sums.
void add_bytes(std::uint16_t* sums, const std::uint8_t* bytes, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        auto* low = reinterpret_cast<__m128i*>(sums + i);
        auto* high = reinterpret_cast<__m128i*>(sums + i + 8);
        _mm_storeu_si128(low, _mm_add_epi16(_mm_loadu_si128(low), _mm_unpacklo_epi8(in, zero)));
        _mm_storeu_si128(high, _mm_add_epi16(_mm_loadu_si128(high), _mm_unpackhi_epi8(in, zero)));
    }
#endif
    for (; i < n; ++i) sums[i] = std::uint16_t(sums[i] + bytes[i]);
}

void motion_blur(QImage& image, double angle, double distance_px) {
    const int steps = std::clamp(int(distance_px), 2, 64);
    const double rad = angle * M_PI / 180.0;
    const double dx = std::cos(rad) * distance_px, dy = std::sin(rad) * distance_px;
    const int w = image.width(), h = image.height();
    struct shift {
        int x, y;
    };
    std::vector<shift> shifts;
    for (int s = 0; s < steps; ++s) {
        const double t = double(s) / (steps - 1) - 0.5;
        shifts.push_back({int(std::lround(dx * t)), int(std::lround(dy * t))});
    }
    // Every sum's mean, looked up rather than divided for each byte.
    std::vector<std::uint8_t> mean(std::size_t(steps) * 255 + 1);
    for (std::size_t v = 0; v < mean.size(); ++v) mean[v] = std::uint8_t(v / std::size_t(steps));
    // Shifted copies at equal weight, summed per channel byte a row at a
    // time, so that the sums stay in the cache: 64 copies of 255 still fit
    // in 16 bits, and a row of a copy adds as one run of bytes.
    QImage out(image.size(), image.format());
    std::vector<std::uint16_t> sums(std::size_t(w) * 4);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), std::uint16_t(0));
        for (const shift& by : shifts) {
            const int from_y = y - by.y;
            const int x0 = std::max(0, by.x), x1 = std::min(w, w + by.x);
            if (from_y < 0 || from_y >= h || x1 <= x0) continue;
            add_bytes(sums.data() + std::size_t(x0) * 4, image.constScanLine(from_y) + std::size_t(x0 - by.x) * 4,
                      std::size_t(x1 - x0) * 4);
        }
        auto* row = out.scanLine(y);
        for (std::size_t i = 0; i < sums.size(); ++i) row[i] = mean[sums[i]];
    }
    image = std::move(out);
}

}  // namespace

void blur_image(QImage& image, double radius_x, double radius_y) {
    if (image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int rx = int(std::lround(radius_x * blur_spread));
    const int ry = int(std::lround(radius_y * blur_spread));
    blur_passes_of(image, rx, box_rows);
    blur_passes_of(image, ry, box_columns);
}

int filter_padding(const filter_list& filters, double scale) {
    // Three passes at blur_spread of the radius reach this far, in blur widths.
    constexpr double reach = 1.5 * blur_spread * blur_passes / 2;
    double pad = 0;
    for (const auto& f : filters) {
        if (auto* g = std::get_if<glow_filter>(&f)) {
            if (!g->inner) pad += std::max(g->blur_x, g->blur_y) * reach;
        } else if (auto* d = std::get_if<drop_shadow_filter>(&f)) {
            if (!d->inner) pad += std::max(d->blur_x, d->blur_y) * reach + d->distance;
        } else if (auto* b = std::get_if<blur_filter>(&f)) {
            pad += std::max(b->blur_x, b->blur_y) * reach;
        } else if (auto* m = std::get_if<motion_blur_filter>(&f)) {
            pad += m->distance / 2 + 1;
        }
    }
    return int(std::ceil(pad * scale));
}

void apply_filters(QImage& image, const filter_list& filters, double sx, double sy, std::vector<halo_memo>* memos) {
    if (memos) memos->resize(filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const auto& f = filters[i];
        halo_memo* memo = memos ? &(*memos)[i] : nullptr;
        if (auto* g = std::get_if<glow_filter>(&f)) {
            halo(image, g->color, g->alpha, g->blur_x, g->blur_y, g->strength, g->inner, g->knockout, false, {}, sx, sy,
                 memo);
        } else if (auto* d = std::get_if<drop_shadow_filter>(&f)) {
            const double rad = d->angle * M_PI / 180.0;
            const QPointF offset(std::cos(rad) * d->distance * sx, std::sin(rad) * d->distance * sy);
            halo(image, d->color, d->alpha, d->blur_x, d->blur_y, d->strength, d->inner, d->knockout, d->hide_object,
                 offset, sx, sy, memo);
        } else if (auto* b = std::get_if<blur_filter>(&f)) {
            blur_image(image, b->blur_x / 2 * sx, b->blur_y / 2 * sy);
        } else if (auto* m = std::get_if<motion_blur_filter>(&f)) {
            motion_blur(image, m->angle, m->distance * std::max(sx, sy));
        }
    }
}

namespace {

// What a colour transform makes of each premultiplied channel value under
// each alpha, worked out when first met. A tint tween lays one transform on
// every piece of a look in a frame, so the results are kept until another
// transform comes; each is stamped with the transform's turn, so that a new
// one forgets them all at once.
class tint_memo {
public:
    void use(const color_transform& c) {
        if (turn_ != 0 && same_colours(c, c_)) return;
        c_ = c;
        if (++turn_ == last_turn) {
            for (auto& channel : results_) channel.fill(0);
            turn_ = 1;
        }
        // Channels under the same multiplier and offset (a tint towards
        // white or grey) share one table of results.
        const double multiplier[] = {c.red_multiplier, c.green_multiplier, c.blue_multiplier};
        const double offset[] = {c.red_offset, c.green_offset, c.blue_offset};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            table_[channel] = channel;
            for (std::size_t before = 0; before < channel; ++before)
                if (multiplier[before] == multiplier[channel] && offset[before] == offset[channel]) {
                    table_[channel] = table_[before];
                    break;
                }
        }
        // Most pixels of a look are opaque: their results are worked out at once.
        for (int channel = 0; channel < 3; ++channel)
            for (std::uint32_t v = 0; v < 256; ++v)
                opaque_[std::size_t(channel)][v] = std::uint8_t(work_out(channel, 255, v));
    }
    // An opaque pixel through the transform.
    std::uint32_t opaque(std::uint32_t px) const {
        return 0xFF000000u | std::uint32_t(opaque_[0][(px >> 16) & 0xFF]) << 16 |
               std::uint32_t(opaque_[1][(px >> 8) & 0xFF]) << 8 | opaque_[2][px & 0xFF];
    }
    // `channel` 0, 1, 2 is red, green, blue; `a` is not 0.
    std::uint32_t operator()(int channel, std::uint32_t a, std::uint32_t value) {
        std::uint32_t& r = results_[table_[std::size_t(channel)]][a << 8 | value];
        if (r >> 8 != turn_) r = turn_ << 8 | work_out(channel, a, value);
        return r & 0xFF;
    }

private:
    static constexpr std::uint32_t last_turn = 1u << 24;
    static bool same_colours(const color_transform& p, const color_transform& q) {
        return p.red_multiplier == q.red_multiplier && p.green_multiplier == q.green_multiplier &&
               p.blue_multiplier == q.blue_multiplier && p.red_offset == q.red_offset &&
               p.green_offset == q.green_offset && p.blue_offset == q.blue_offset;
    }
    // On straight colour, then premultiplied again with the same alpha.
    std::uint32_t work_out(int channel, std::uint32_t a, std::uint32_t value) const {
        const double multiplier[] = {c_.red_multiplier, c_.green_multiplier, c_.blue_multiplier};
        const double offset[] = {c_.red_offset, c_.green_offset, c_.blue_offset};
        const double straight = value * 255.0 / a;
        return std::uint32_t(clamp_byte(straight * multiplier[channel] + offset[channel])) * a / 255;
    }

    color_transform c_;
    std::uint32_t turn_ = 0;
    std::array<std::array<std::uint32_t, 256 * 256>, 3> results_{};
    std::array<std::array<std::uint8_t, 256>, 3> opaque_{};
    std::array<std::size_t, 3> table_{0, 1, 2};  // the table of results each channel reads
};

}  // namespace

QImage apply_colors(const QImage& source, const color_transform& c) {
    QImage out;
    apply_colors(source, c, out);
    return out;
}

void apply_colors(const QImage& source, const color_transform& c, QImage& out) {
    const QImage in = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Written afresh rather than copied and changed in place: every pixel is
    // written once, into the image given if it is of that size and no one
    // else's, so that a tint that changes every frame takes no new memory.
    if (out.size() != in.size() || out.format() != QImage::Format_ARGB32_Premultiplied || !out.isDetached())
        out = QImage(in.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return;
    out.setDevicePixelRatio(in.devicePixelRatio());
    // Painting runs on the game's one thread.
    static tint_memo memo;
    memo.use(c);
    const int w = out.width(), h = out.height();
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(in.constScanLine(y));
        auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = from[x];
            const std::uint32_t a = px >> 24;
            if (a == 0) {
                row[x] = px;
                continue;
            }
            if (a == 255) {
                row[x] = memo.opaque(px);
                continue;
            }
            row[x] = (a << 24) | (memo(0, a, (px >> 16) & 0xFF) << 16) | (memo(1, a, (px >> 8) & 0xFF) << 8) |
                     memo(2, a, px & 0xFF);
        }
    }
}

}  // namespace korvel
