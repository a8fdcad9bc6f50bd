#include "runtime/display/picture_prepared.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace korvel {
namespace {

// "KPIC" and the layout below; a change of layout takes a new version.
constexpr std::uint32_t prepared_magic = 0x4349504b;
constexpr std::uint32_t prepared_version = 1;
// Larger than any picture the game ships: a damaged size ends the reading.
constexpr std::uint32_t largest_side = 8192;
// Differences are packed this many at a time at one width.
constexpr std::size_t block = 32;
// A block's code is the width its differences are packed at, 0 to 8 bits
// each (at 32 a block, any width fills whole bytes).
constexpr int widest = 8;

struct header {
    std::uint32_t magic = prepared_magic;
    std::uint32_t version = prepared_version;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t channels = 0;  // 3 for an opaque picture (red, green, blue), 4 for its premultiplied words
    std::uint32_t payload = 0;   // bytes after the header
    double ratio = 0;
    std::uint64_t checksum = 0;  // of the payload
};
static_assert(sizeof(header) == 40);

// Fast enough to cost nothing beside the decoding, and any changed byte
// changes it.
std::uint64_t checksum_of(const std::uint8_t* bytes, std::size_t size) {
    std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint64_t w;
            std::memcpy(&w, bytes + i + k * 8, 8);
            lanes[k] = (lanes[k] + w) * 0x9e3779b97f4a7c15ull;
            lanes[k] ^= lanes[k] >> 29;
        }
    std::uint64_t h = size;
    for (const std::uint64_t lane : lanes) h = (h ^ lane) * 0x100000001b3ull;
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

std::uint8_t zigzag(std::uint8_t difference) {
    const auto d = std::int8_t(difference);
    return std::uint8_t((std::uint8_t(d) << 1) ^ std::uint8_t(d >> 7));
}

std::uint8_t unzigzag(std::uint8_t z) { return std::uint8_t((z >> 1) ^ std::uint8_t(-(z & 1))); }

// The picture's bytes in the order they are stored: the premultiplied words
// of each row, or their red, green and blue when every pixel is opaque.
std::vector<std::uint8_t> stored_bytes(const QImage& image, int channels) {
    const int w = image.width();
    std::vector<std::uint8_t> out(std::size_t(w) * image.height() * channels);
    std::uint8_t* o = out.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (channels == 4) {
            std::memcpy(o, row, std::size_t(w) * 4);
            o += std::size_t(w) * 4;
            continue;
        }
        for (int x = 0; x < w; ++x) {
            *o++ = std::uint8_t(qRed(row[x]));
            *o++ = std::uint8_t(qGreen(row[x]));
            *o++ = std::uint8_t(qBlue(row[x]));
        }
    }
    return out;
}

bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

int code_for(const std::uint8_t* z) {
    std::uint8_t most = 0;
    for (std::size_t i = 0; i < block; ++i) most = std::max(most, z[i]);
    int bits = 0;
    while (bits < widest && most >= (1u << bits)) ++bits;
    return bits;
}

// Low bits first, value after value.
void pack(const std::uint8_t* z, int bits, QByteArray& out) {
    std::uint8_t packed[block] = {};
    for (std::size_t i = 0; i < block; ++i)
        for (int k = 0; k < bits; ++k) {
            const std::size_t at = i * std::size_t(bits) + std::size_t(k);
            if ((z[i] >> k) & 1) packed[at / 8] |= std::uint8_t(1u << (at % 8));
        }
    out.append(reinterpret_cast<const char*>(packed), qsizetype(bits) * qsizetype(block) / 8);
}

template <int Bits>
void unpack(const std::uint8_t* in, std::uint8_t* out) {
    if constexpr (Bits == 0) {
        std::memset(out, 0, block);
    } else {
        constexpr unsigned mask = (1u << Bits) - 1;
#pragma GCC unroll 32
        for (std::size_t i = 0; i < block; ++i) {
            const std::size_t at = i * Bits;
            unsigned word = in[at / 8];
            // Only a value that runs over a byte's end reads the next byte.
            if (at % 8 + Bits > 8) word |= unsigned(in[at / 8 + 1]) << 8;
            out[i] = unzigzag(std::uint8_t((word >> (at % 8)) & mask));
        }
    }
}

// The differences of a prepared picture, read a row at a time so that only
// two rows are ever held beside the picture.
class block_reader {
public:
    block_reader(const std::uint8_t* codes, std::size_t blocks, const std::uint8_t* data, std::size_t size)
        : codes_(codes), blocks_(blocks), data_(data), size_(size) {}

    // The next `n` differences into `out`; false when the blocks run out or a
    // block is damaged.
    bool read(std::uint8_t* out, std::size_t n) {
        while (n > 0) {
            if (used_ == block) {
                if (n >= block) {
                    if (!next(out)) return false;
                    out += block;
                    n -= block;
                    continue;
                }
                if (!next(buffer_)) return false;
                used_ = 0;
            }
            const std::size_t take = std::min(n, block - used_);
            std::memcpy(out, buffer_ + used_, take);
            used_ += take;
            out += take;
            n -= take;
        }
        return true;
    }
    // Every block read, and every byte of data used by them.
    bool finished() const { return block_ == blocks_ && at_ == size_; }

private:
    const std::uint8_t* codes_;
    std::size_t blocks_;
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t block_ = 0;
    std::size_t at_ = 0;
    std::uint8_t buffer_[block] = {};
    std::size_t used_ = block;

    bool next(std::uint8_t* out) {
        if (block_ == blocks_) return false;
        const std::uint8_t code = codes_[block_++];
        if (code > widest) return false;
        const std::size_t need = std::size_t(code) * block / 8;
        if (size_ - at_ < need) return false;
        const std::uint8_t* in = data_ + at_;
        at_ += need;
        switch (code) {
            case 0:
                unpack<0>(in, out);
                break;
            case 1:
                unpack<1>(in, out);
                break;
            case 2:
                unpack<2>(in, out);
                break;
            case 3:
                unpack<3>(in, out);
                break;
            case 4:
                unpack<4>(in, out);
                break;
            case 5:
                unpack<5>(in, out);
                break;
            case 6:
                unpack<6>(in, out);
                break;
            case 7:
                unpack<7>(in, out);
                break;
            default:
                unpack<8>(in, out);
                break;
        }
        return true;
    }
};

// Adds the row above to a row of differences, byte by byte without carries,
// eight bytes at a time.
void add_row(std::uint8_t* row, const std::uint8_t* up, std::size_t n) {
    constexpr std::uint64_t low = 0x7f7f7f7f7f7f7f7full;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, row + i, 8);
        std::memcpy(&b, up + i, 8);
        const std::uint64_t sum = ((a & low) + (b & low)) ^ ((a ^ b) & ~low);
        std::memcpy(row + i, &sum, 8);
    }
    for (; i < n; ++i) row[i] = std::uint8_t(row[i] + up[i]);
}

#ifdef __linux__
// Large pages, where the system lends them: a picture written into fresh
// small pages faults each one in (2,160 of them for a background, more than
// the decoding itself takes), a large page 512 of them at once. The tail that
// fills no large page stays in small ones, so no more memory is taken.
constexpr std::size_t large_page = std::size_t(2) << 20;

struct mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info) {
    auto* m = static_cast<mapping*>(info);
    munmap(m->start, m->length);
    delete m;
}

QImage blank_image(int w, int h) {
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    if (bytes < large_page) return QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    const std::size_t length = bytes + large_page;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    auto* pixels =
        reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(start) + large_page - 1) & ~(large_page - 1));
    madvise(pixels, bytes / large_page * large_page, MADV_HUGEPAGE);
    return QImage(pixels, w, h, w * 4, QImage::Format_ARGB32_Premultiplied, unmap, new mapping{start, length});
}
#else
QImage blank_image(int w, int h) { return QImage(w, h, QImage::Format_ARGB32_Premultiplied); }
#endif

// Reads the rows of a picture of `channels` bytes a pixel into `image`.
bool read_rows(block_reader& blocks, int channels, QImage& image) {
    const std::size_t w = std::size_t(image.width());
    const std::size_t row = w * std::size_t(channels);
    std::vector<std::uint8_t> rows(channels == 3 ? 2 * row : 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* pixels = image.scanLine(y);
        if (channels == 4) {
            if (!blocks.read(pixels, row)) return false;
            if (y > 0) add_row(pixels, image.constScanLine(y - 1), row);
            continue;
        }
        std::uint8_t* cur = rows.data() + std::size_t(y % 2) * row;
        if (!blocks.read(cur, row)) return false;
        add_row(cur, rows.data() + std::size_t((y + 1) % 2) * row, row);
        auto* out = reinterpret_cast<QRgb*>(pixels);
        for (std::size_t x = 0; x < w; ++x) out[x] = qRgb(cur[3 * x], cur[3 * x + 1], cur[3 * x + 2]);
    }
    // The padding that fills the last block.
    const std::size_t stored = row * std::size_t(image.height());
    std::uint8_t rest[block];
    return blocks.read(rest, (stored + block - 1) / block * block - stored) && blocks.finished();
}

}  // namespace

double stated_pixel_ratio(const QImage& image, double fallback) {
    bool ok = false;
    const double stated = image.text(QStringLiteral("Korvel-Ratio")).toDouble(&ok);
    return ok && std::isfinite(stated) && stated >= 1 && stated <= 8 ? stated : fallback;
}

QByteArray write_prepared_picture(const QImage& source, double ratio) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    header h;
    h.width = std::uint32_t(image.width());
    h.height = std::uint32_t(image.height());
    h.channels = opaque(image) ? 3 : 4;
    h.ratio = ratio;
    const std::size_t row = std::size_t(h.width) * h.channels;
    std::vector<std::uint8_t> z = stored_bytes(image, int(h.channels));
    for (std::size_t i = z.size(); i-- > row;) z[i] = zigzag(std::uint8_t(z[i] - z[i - row]));
    for (std::size_t i = 0; i < std::min(row, z.size()); ++i) z[i] = zigzag(z[i]);
    z.resize((z.size() + block - 1) / block * block, 0);
    QByteArray codes, data;
    for (std::size_t at = 0; at < z.size(); at += block) {
        const int code = code_for(z.data() + at);
        codes.append(char(code));
        pack(z.data() + at, code, data);
    }
    const QByteArray payload = codes + data;
    h.payload = std::uint32_t(payload.size());
    h.checksum = checksum_of(reinterpret_cast<const std::uint8_t*>(payload.constData()), std::size_t(payload.size()));
    return QByteArray(reinterpret_cast<const char*>(&h), sizeof h) + payload;
}

std::optional<prepared_picture> read_prepared_picture(const QByteArray& bytes) {
    header h;
    if (std::size_t(bytes.size()) < sizeof h) return std::nullopt;
    std::memcpy(&h, bytes.constData(), sizeof h);
    const auto* payload = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + sizeof h;
    if (h.magic != prepared_magic || h.version != prepared_version || h.width == 0 || h.height == 0 ||
        h.width > largest_side || h.height > largest_side || (h.channels != 3 && h.channels != 4) ||
        h.payload != std::size_t(bytes.size()) - sizeof h || !std::isfinite(h.ratio) ||
        h.checksum != checksum_of(payload, h.payload))
        return std::nullopt;
    const std::size_t row = std::size_t(h.width) * h.channels;
    const std::size_t blocks = (row * h.height + block - 1) / block;
    if (h.payload < blocks) return std::nullopt;
    QImage image = blank_image(int(h.width), int(h.height));
    block_reader reader(payload, blocks, payload + blocks, h.payload - blocks);
    if (image.isNull() || !read_rows(reader, int(h.channels), image)) return std::nullopt;
    return prepared_picture{std::move(image), h.ratio};
}

QString prepared_picture_path(const QString& file) {
    const QFileInfo info(file);
    return (info.isSymLink() ? info.canonicalFilePath() : info.filePath()) + QStringLiteral(".kpic");
}

std::optional<prepared_picture> read_prepared_picture_beside(const QString& file) {
    QFile f(prepared_picture_path(file));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return read_prepared_picture(f.readAll());
}

}  // namespace korvel
