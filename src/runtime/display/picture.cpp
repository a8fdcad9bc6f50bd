#include "runtime/display/picture.h"

#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cstdint>
#include <map>

namespace korvel {
namespace {

std::size_t bytes_of(const bitmap& b) { return b.null() ? 0 : std::size_t(b.data()->image.sizeInBytes()); }

// Decoded pictures of this application, by resolved file, within a byte budget.
struct picture_library {
    struct entry {
        bitmap image;
        std::uint64_t used = 0;  // when it was last asked for
    };
    std::map<QString, entry> loaded;
    std::map<QString, bool> failed;
    std::size_t bytes = 0;
    std::size_t budget = default_picture_budget;
    std::uint64_t clock = 0;

    bitmap get(const QString& path) {
        const QString file = resolve_picture_path(path);
        const QString key = file.isEmpty() ? path : file;
        if (auto it = loaded.find(key); it != loaded.end()) {
            it->second.used = ++clock;
            return it->second.image;
        }
        if (failed.count(key)) return {};
        QImage image;
        QString reason = QStringLiteral("not found");
        if (!file.isEmpty()) {
            QImageReader reader(file);
            // Room is made before decoding, so that the new picture and the old ones never peak together.
            const QSize size = reader.size();
            trim(size.isValid() ? std::size_t(size.width()) * std::size_t(size.height()) * 4 : 0);
            image = reader.read();
            if (image.isNull()) reason = reader.errorString();
        }
        if (image.isNull()) {
            failed[key] = true;
            application::current().report_missing(QStringLiteral("picture %1 (%2)").arg(path, reason));
            return {};
        }
        bitmap b = make_bitmap(image, asset_pixel_ratio);
        loaded[key] = {b, ++clock};
        bytes += bytes_of(b);
        return b;
    }

    // Drops pictures that nothing else holds, oldest first, until `coming` more bytes fit the budget.
    void trim(std::size_t coming) {
        while (bytes + coming > budget) {
            auto oldest = loaded.end();
            for (auto it = loaded.begin(); it != loaded.end(); ++it)
                if (it->second.image.holders() == 1 &&
                    (oldest == loaded.end() || it->second.used < oldest->second.used))
                    oldest = it;
            if (oldest == loaded.end()) return;
            bytes -= bytes_of(oldest->second.image);
            loaded.erase(oldest);
        }
    }
};

}  // namespace

void set_picture_budget(std::size_t bytes) {
    auto& library = application::current().single<picture_library>();
    library.budget = bytes;
    library.trim(0);
}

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
    return app.time().after(
        owner, 0, [path, done = std::move(done)] { done(application::current().single<picture_library>().get(path)); });
}

picture::picture() = default;
picture::picture(const QString& path) { load(path); }
picture::picture(const bitmap& image) { show(image); }
picture::~picture() = default;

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
    image_ = image;
    invalidate();
}

rect picture::content_bounds() const {
    if (image_.null()) return {};
    const double r = image_.pixel_ratio() > 0 ? image_.pixel_ratio() : 1;
    return {0, 0, image_.width() / r, image_.height() / r};
}

void picture::paint_content(QPainter& painter) {
    if (image_.null()) return;
    const rect b = content_bounds();
    painter.drawImage(QRectF(0, 0, b.width, b.height), image_.data()->image);
}

}  // namespace korvel
