#include "runtime/display/image_memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace korvel {
namespace {

// Smaller buffers come from the heap's own free lists, already in place.
constexpr std::size_t smallest_kept = std::size_t(2) << 20;
// A buffer is handed to an image that needs at least this share of it.
constexpr std::size_t fit_num = 4, fit_den = 5;
// Never more than this is held at once.
constexpr std::size_t most_kept = std::size_t(48) << 20;

struct buffer {
    void* memory = nullptr;
    std::size_t bytes = 0;
    std::uint64_t kept_in = 0;  // the paint count when it was let go
};

// Process-wide, and never destroyed: an image may be let go after the last
// application object ended.
struct pool {
    std::mutex lock;
    std::vector<buffer> kept;
    std::size_t kept_bytes = 0;
    std::uint64_t paints = 0;

    void* take(std::size_t bytes, std::size_t& got) {
        std::lock_guard<std::mutex> hold(lock);
        auto best = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->bytes >= bytes && it->bytes * fit_num <= bytes * fit_den &&
                (best == kept.end() || it->bytes < best->bytes))
                best = it;
        if (best == kept.end()) return nullptr;
        void* memory = best->memory;
        got = best->bytes;
        kept_bytes -= best->bytes;
        kept.erase(best);
        return memory;
    }

    void give(void* memory, std::size_t bytes) {
        {
            std::lock_guard<std::mutex> hold(lock);
            if (kept_bytes + bytes <= most_kept) {
                kept.push_back({memory, bytes, paints});
                kept_bytes += bytes;
                return;
            }
        }
        std::free(memory);
    }

    void next_paint() {
        std::vector<void*> freed;
        {
            std::lock_guard<std::mutex> hold(lock);
            std::erase_if(kept, [&](const buffer& b) {
                if (b.kept_in >= paints) return false;
                freed.push_back(b.memory);
                kept_bytes -= b.bytes;
                return true;
            });
            ++paints;
        }
        for (void* m : freed) std::free(m);
    }
};

pool& the_pool() {
    static pool* p = new pool;
    return *p;
}

// Carried by each image made over a buffer: the buffer and its size.
struct lease {
    void* memory;
    std::size_t bytes;
};

void give_back(void* info) {
    auto* l = static_cast<lease*>(info);
    the_pool().give(l->memory, l->bytes);
    delete l;
}

}  // namespace

QImage clear_image(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (bytes < smallest_kept) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    std::size_t got = bytes;
    void* memory = the_pool().take(bytes, got);
    if (!memory && !(memory = std::malloc(bytes))) return {};
    std::memset(memory, 0, bytes);
    return QImage(static_cast<uchar*>(memory), width, height, width * 4, QImage::Format_ARGB32_Premultiplied, give_back,
                  new lease{memory, got});
}

void let_go_of_unused_image_memory() { the_pool().next_paint(); }

std::size_t kept_image_memory() {
    pool& p = the_pool();
    std::lock_guard<std::mutex> hold(p.lock);
    return p.kept_bytes;
}

}  // namespace korvel
