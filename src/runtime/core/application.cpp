#include "runtime/core/application.h"

#include "runtime/core/platform.h"
#include "runtime/device/desktop_accelerometer.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvel {
namespace {
application* alive = nullptr;
// Blocks at least this large (pictures, whole-screen looks) are mapped on
// their own; smaller ones, such as the looks of list rows, stay on the heap.
constexpr int large_block_bytes = 1024 * 1024;

// The game's folder: the options', else KORVEL_APP_DIR, else the executable's.
QString application_folder(const QString& given) {
    if (!given.isEmpty()) return QDir(given).absolutePath();
    if (const char* env = std::getenv("KORVEL_APP_DIR"); env && *env)
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    if (exe.exists()) return QFileInfo(exe.symLinkTarget()).absolutePath();
    return QDir::currentPath();
}
}  // namespace

application::application(application_options options) : options_(std::move(options)), random_(options_.seed) {
    if (alive) throw std::logic_error("only one application may exist at a time");
    alive = this;
#if defined(__GLIBC__)
    // The heap's own threshold moves up after the first large frees, and the
    // heap then keeps what every screen once used; a fixed one hands each
    // large block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
#endif
    options_.app_dir = application_folder(options_.app_dir);
    // The storage: the options', else KORVEL_STORAGE_DIR (a second player on one machine), else the game's folder.
    if (options_.storage_dir.isEmpty()) {
        const char* env = std::getenv("KORVEL_STORAGE_DIR");
        options_.storage_dir = env && *env ? QDir(QString::fromLocal8Bit(env)).absolutePath() : options_.app_dir;
        QDir().mkpath(options_.storage_dir);
    }
    platform_ = platform::desktop(*this);
    stage_ = make<class stage>(options_.stage_width, options_.stage_height, options_.pixel_ratio);
    // The keyboard's stand-in for tilting rests while a text field takes the keys.
    if (auto* keys = dynamic_cast<desktop_accelerometer*>(platform_->motion_sensor.get()))
        keys->text_has_focus = [s = stage_.get()] { return dynamic_cast<text_field*>(s->focus()) != nullptr; };
}

application::~application() {
    stage_.reset();
    // Singletons end last made first, while the application still exists. Each
    // leaves the table before it ends, so one that asks for another while it
    // ends gets it, and that one ends after it.
    while (!single_order_.empty()) {
        const std::type_index key = single_order_.back();
        single_order_.pop_back();
        auto it = singles_.find(key);
        if (it == singles_.end()) continue;
        std::shared_ptr<void> ending = std::move(it->second);
        singles_.erase(it);
        ending.reset();
    }
    platform_.reset();
    alive = nullptr;
}

application& application::current() {
    if (!alive) throw std::logic_error("no application exists");
    return *alive;
}

bool application::exists() { return alive != nullptr; }

void application::report_missing(const QString& what) {
    if (missing_.contains(what)) return;
    missing_.append(what);
    std::fprintf(stderr, "korvel: missing %s\n", qPrintable(what));
}

}  // namespace korvel
