#include "runtime/display/picture.h"

#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <map>

namespace korvel {
namespace {

// Decoded pictures of this application, by resolved file.
struct picture_library {
    std::map<QString, bitmap> loaded;
    std::map<QString, bool> failed;

    bitmap get(const QString& path) {
        const QString file = resolve_picture_path(path);
        const QString key = file.isEmpty() ? path : file;
        if (auto it = loaded.find(key); it != loaded.end()) return it->second;
        if (failed.count(key)) return {};
        QImage image;
        QString reason = QStringLiteral("not found");
        if (!file.isEmpty()) {
            QImageReader reader(file);
            image = reader.read();
            if (image.isNull()) reason = reader.errorString();
        }
        if (image.isNull()) {
            failed[key] = true;
            application::current().report_missing(QStringLiteral("picture %1 (%2)").arg(path, reason));
            return {};
        }
        bitmap b = make_bitmap(image, asset_pixel_ratio);
        loaded[key] = b;
        return b;
    }
};

}  // namespace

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
