#include "runtime/display/picture.h"

#include <cmath>

#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/picture_prepared.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace korvel {
namespace {

// Files decoded at once beside the frame; a screen that shows many pictures
// has them decoded side by side while it is still being built.
constexpr int decoding_threads = 3;

// Decoded pixels below this size are kept by the picture that shows them even
// while its look is cached: they cost little, and belong to the pieces that
// are picked up and zoomed, whose looks are drawn anew most often.
constexpr std::size_t least_given_back = std::size_t(1) << 20;

// A file rendered for a larger screen names its device pixels per design
// pixel in a text chunk; any other has the default ratio.
double pixel_ratio_of(const QImage& image) { return stated_pixel_ratio(image, asset_pixel_ratio); }

// "a/b.png" in the variant "_x" is "a/b_x.png".
QString with_variant(const QString& path, const QString& variant) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? path.left(dot) + variant + path.mid(dot) : path + variant;
}

std::size_t bytes_of(const bitmap& b) { return b.null() ? 0 : std::size_t(b.data()->image.sizeInBytes()); }

// A file being decoded beside the frame. The frame that needs it waits for
// what is left; nothing in it touches the application.
struct decoding {
    QString path;  // as it was asked for
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    QImage image;
    double ratio = asset_pixel_ratio;
    QString reason;

    void run(const QString& file) {
        // A large picture's prepared form decodes many times faster than its PNG.
        if (auto prepared = read_prepared_picture_beside(file)) {
            finish(std::move(prepared->image), prepared->ratio, {});
            return;
        }
        QImageReader reader(file);
        QImage decoded = reader.read();
        QString why = decoded.isNull() ? reader.errorString() : QString();
        const double stated = pixel_ratio_of(decoded);
        if (!decoded.isNull()) decoded = std::move(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        finish(std::move(decoded), stated, std::move(why));
    }

    void finish(QImage decoded, double stated, QString why) {
        std::lock_guard<std::mutex> hold(lock);
        image = std::move(decoded);
        ratio = stated;
        reason = std::move(why);
        done = true;
        finished.notify_all();
    }
};

// Decoded pictures of this application, by resolved file, within a byte budget.
struct picture_library {
    struct entry {
        bitmap image;
        std::uint64_t used = 0;  // when it was last asked for
    };
    std::map<QString, entry> loaded;
    std::map<QString, bool> failed;
    std::map<QString, std::shared_ptr<decoding>> under_way;
    std::map<QString, QString> files;  // resolved paths, by the variant and the path asked for
    QString variant;
    std::size_t bytes = 0;
    std::size_t budget = default_picture_budget;
    std::uint64_t clock = 0;
    // Last, so that it ends first and waits for the files it is decoding.
    QThreadPool workers;

    picture_library() {
        workers.setMaxThreadCount(decoding_threads);
        // Qt looks for its image plugins the first time a reader needs them,
        // and that first look is not safe from two threads at once: it is
        // made here, before any file is decoded beside the frame.
        QImageReader::supportedImageFormats();
    }

    // The file a path resolves to in the current variant, looked up on the disk once.
    const QString& file_of(const QString& path) {
        const QString key = variant + QLatin1Char('|') + path;
        auto it = files.find(key);
        if (it == files.end()) {
            QString file = variant.isEmpty() ? QString() : resolve_picture_path(with_variant(path, variant));
            if (file.isEmpty()) file = resolve_picture_path(path);
            it = files.emplace(key, file).first;
        }
        return it->second;
    }

    // Starts decoding the file of `path` unless it is kept, broken or under way.
    void start(const QString& path) { fetch(file_of(path), path); }

    // Starts decoding `file` (asked for as `path`) unless it is kept, broken or under way.
    void fetch(const QString& file, const QString& path) {
        harvest();
        if (auto it = loaded.find(file); it != loaded.end()) it->second.used = ++clock;
        if (file.isEmpty() || loaded.count(file) || failed.count(file) || under_way.count(file)) return;
        auto job = std::make_shared<decoding>();
        job->path = path;
        under_way[file] = job;
        workers.start([job, file] { job->run(file); });
    }

    // The kept pixels of `file`, if they are kept (or have just been decoded), as shown now.
    bitmap kept(const QString& file) {
        harvest();
        const auto it = loaded.find(file);
        if (it == loaded.end()) return {};
        it->second.used = ++clock;
        return it->second.image;
    }

    // The file under which `pixels` are kept; empty if they are not the library's.
    QString file_holding(const bitmap_data* pixels) const {
        for (const auto& [file, e] : loaded)
            if (e.image.data() == pixels) return file;
        return {};
    }

    // The picture of `path`, decoded now if it has to be. Those that no
    // picture shows are trimmed here, once the screen that asks for it has
    // asked for all of its own: what the screen just left let go of goes
    // before what the new one shows again.
    bitmap get(const QString& path) {
        const bitmap b = find_or_decode(path);
        trim();
        return b;
    }

    bitmap find_or_decode(const QString& path) {
        const QString file = file_of(path);
        const QString key = file.isEmpty() ? path : file;
        if (auto it = loaded.find(key); it != loaded.end()) {
            it->second.used = ++clock;
            return it->second.image;
        }
        if (failed.count(key)) return {};
        if (file.isEmpty()) {
            failed[key] = true;
            application::current().report_missing(QStringLiteral("picture %1 (not found)").arg(path));
            return {};
        }
        return decoded(key, path);
    }

    // The pixels of `file`, waiting for them to be decoded if they have to be.
    bitmap decoded(const QString& file, const QString& path) {
        fetch(file, path);
        if (const auto it = under_way.find(file); it != under_way.end()) {
            const std::shared_ptr<decoding> job = it->second;
            std::unique_lock<std::mutex> hold(job->lock);
            job->finished.wait(hold, [&] { return job->done; });
            hold.unlock();
            settle(file);
        }
        return kept(file);
    }

    // Moves a decoded file from under way into the kept ones, or the broken ones.
    void settle(const QString& key) {
        const auto it = under_way.find(key);
        const std::shared_ptr<decoding> job = it->second;
        under_way.erase(it);
        if (job->image.isNull()) {
            failed[key] = true;
            application::current().report_missing(QStringLiteral("picture %1 (%2)").arg(job->path, job->reason));
            return;
        }
        bitmap b = make_bitmap(std::move(job->image), job->ratio);
        loaded[key] = {b, ++clock};
        bytes += bytes_of(b);
    }

    // Settles the files decoded for loads that ended before they arrived.
    void harvest() {
        QStringList finished;
        for (const auto& [key, job] : under_way) {
            std::lock_guard<std::mutex> hold(job->lock);
            if (job->done) finished << key;
        }
        for (const QString& key : finished) settle(key);
    }

    // A picture stopped showing these pixels: if no other shows them, they
    // count as shown just now.
    void released(const bitmap_data* pixels) {
        for (auto& [key, e] : loaded)
            if (e.image.data() == pixels && e.image.holders() == 1) e.used = ++clock;
    }

    // A picture that had given the pixels of `file` back takes them again or
    // stops showing them: they count as shown just now.
    void released(const QString& file) {
        if (const auto it = loaded.find(file); it != loaded.end()) it->second.used = ++clock;
    }

    // Drops pictures that no picture shows, the least recently shown or asked
    // for first, until those left fit the budget. Pixels given back by a
    // picture on show count as shown when they were given back.
    void trim() {
        std::size_t unshown = 0;
        for (const auto& [key, e] : loaded)
            if (e.image.holders() == 1) unshown += bytes_of(e.image);
        while (unshown > budget) {
            auto oldest = loaded.end();
            for (auto it = loaded.begin(); it != loaded.end(); ++it)
                if (it->second.image.holders() == 1 &&
                    (oldest == loaded.end() || it->second.used < oldest->second.used))
                    oldest = it;
            const std::size_t size = bytes_of(oldest->second.image);
            bytes -= size;
            unshown -= size;
            loaded.erase(oldest);
        }
    }
};

// The picture library, unless the application has none (yet, or any more).
picture_library* library_at_hand() {
    if (!application::exists() || !application::current().has_single<picture_library>()) return nullptr;
    return &application::current().single<picture_library>();
}

}  // namespace

void set_picture_budget(std::size_t bytes) {
    auto& library = application::current().single<picture_library>();
    library.budget = bytes;
    library.trim();
}

void set_picture_variant(const QString& suffix) { application::current().single<picture_library>().variant = suffix; }

std::size_t decoded_picture_bytes() { return application::current().single<picture_library>().bytes; }

QString resolve_picture_path(const QString& path) {
    if (path.isEmpty() || !application::exists()) return {};
    const QString app_dir = application::current().options().app_dir;
    QStringList names{path};
    if (path.toLower() != path) names << path.toLower();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")) {
        const QStringList plain = names;
        for (const QString& n : plain) names << n + QStringLiteral(".png") << n + QStringLiteral(".jpg");
    }
    for (const QString& base : {app_dir + QStringLiteral("/_assets/"), app_dir + QStringLiteral("/")}) {
        for (const QString& n : names) {
            const QString candidate = QDir::cleanPath(base + n);
            // A path may not climb out of the application folder.
            if (!candidate.startsWith(QDir::cleanPath(app_dir) + QLatin1Char('/'))) continue;
            if (QFileInfo(candidate).isFile()) return candidate;
        }
    }
    return {};
}

std::shared_ptr<link> load_picture(object* owner, const QString& path, std::function<void(const bitmap&)> done) {
    auto& app = application::current();
    app.single<picture_library>().start(path);
    return app.time().after(
        owner, 0, [path, done = std::move(done)] { done(application::current().single<picture_library>().get(path)); });
}

picture::picture() = default;
picture::picture(const QString& path) { load(path); }
picture::picture(const bitmap& image) { show(image); }
picture::~picture() { let_go(); }

void picture::load(const QString& path) {
    if (pending_) pending_->cancel();
    path_ = path;
    pending_ = load_picture(this, path, [this](const bitmap& b) {
        pending_.reset();
        if (b.null()) {
            dispatch(picture_events::FAILED);
            return;
        }
        show(b);
        dispatch(picture_events::COMPLETE);
    });
}

void picture::show(const bitmap& image) {
    if (image.data() != image_.data()) let_go();
    image_ = image;
    shrunk_ = {};
    invalidate();
}

void picture::let_go() {
    picture_library* library = library_at_hand();
    if (parked_.held && library) library->released(parked_.file);
    parked_ = {};
    if (image_.null()) return;
    const bitmap_data* pixels = image_.data();
    image_ = {};
    shrunk_ = {};
    if (library) library->released(pixels);
}

void picture::look_cached() {
    // Pixels that something else holds as well would stay in memory all the same.
    constexpr long only_here_and_in_the_library = 2;
    if (image_.null() || pending_ || image_.holders() != only_here_and_in_the_library ||
        bytes_of(image_) < least_given_back)
        return;
    picture_library* library = library_at_hand();
    const QString file = library ? library->file_holding(image_.data()) : QString();
    if (file.isEmpty()) return;
    const given_back parked{true, file, image_.width(), image_.height(), image_.pixel_ratio()};
    let_go();
    parked_ = parked;
    library->trim();
}

bool picture::content_at_hand() {
    if (!parked_.held) return true;
    picture_library* library = library_at_hand();
    if (!library) return false;
    if (take_back(library->kept(parked_.file))) return true;
    library->fetch(parked_.file, parked_.file);
    return false;
}

bool picture::take_back(const bitmap& pixels) {
    if (pixels.null()) return false;
    image_ = pixels;
    parked_ = {};
    return true;
}

const bitmap& picture::image() {
    if (picture_library* library = parked_.held ? library_at_hand() : nullptr) {
        if (!take_back(library->decoded(parked_.file, parked_.file))) parked_ = {};
    }
    return image_;
}

rect picture::content_bounds() const {
    const int w = parked_.held ? parked_.width : image_.width(), h = parked_.held ? parked_.height : image_.height();
    const double ratio = parked_.held ? parked_.ratio : image_.pixel_ratio();
    if (!loaded()) return {};
    const double r = ratio > 0 ? ratio : 1;
    return {0, 0, w / r, h / r};
}

void picture::paint_content(QPainter& painter) {
    image();
    if (image_.null()) return;
    const rect b = content_bounds();
    const QImage& source = image_.data()->image;
    // Bilinear sampling skips source pixels below half size, and a thin
    // outline breaks into dashes: such a picture is averaged down first.
    const QTransform& t = painter.worldTransform();
    const QSize drawn(int(std::lround(b.width * std::hypot(t.m11(), t.m12()))),
                      int(std::lround(b.height * std::hypot(t.m21(), t.m22()))));
    if (drawn.width() > 0 && drawn.height() > 0 && drawn.width() * 2 < source.width()) {
        if (shrunk_.null() || shrunk_.data()->image.size() != drawn)
            shrunk_ = make_bitmap(source.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 1);
        painter.drawImage(QRectF(0, 0, b.width, b.height), shrunk_.data()->image);
        return;
    }
    painter.drawImage(QRectF(0, 0, b.width, b.height), source);
}

}  // namespace korvel
