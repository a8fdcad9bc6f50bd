// korvel-pictures: writes beside each large picture file (NAME.png) its
// prepared form (NAME.png.kpic), which the game reads instead of the PNG.
// Small pictures decode in well under a millisecond and get none. A file that
// would not change is left as it is; a picture that cannot be read fails the
// build.

#include "runtime/display/picture.h"
#include "runtime/display/picture_prepared.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

namespace {

// A picture of fewer pixels than this (a quarter of a full-screen
// background) decodes fast enough from its PNG.
constexpr qint64 fewest_pixels = 512 * 1024;

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_if_changed(const QString& path, const QByteArray& bytes) {
    if (QFile::exists(path) && read_all(path) == bytes) return true;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Prepares one picture file; false when it cannot be read or written.
bool prepare(const QString& file) {
    const QString prepared = korvel::prepared_picture_path(file);
    QImageReader reader(file);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() < fewest_pixels) {
        QFile::remove(prepared);
        return true;
    }
    const QImage image = reader.read();
    if (image.isNull() ||
        !write_if_changed(prepared, korvel::write_prepared_picture(
                                        image, korvel::stated_pixel_ratio(image, korvel::asset_pixel_ratio)))) {
        std::fprintf(stderr, "korvel-pictures: %s: %s\n", qPrintable(file),
                     image.isNull() ? qPrintable(reader.errorString()) : "not written");
        QFile::remove(prepared);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvel-pictures IMAGES_DIR\n");
        return 2;
    }
    int failed = 0;
    QDirIterator it(QString::fromLocal8Bit(argv[1]), {QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A link shares the prepared form of the file it points to.
        if (!info.isSymLink() && !prepare(info.filePath())) ++failed;
    }
    return failed ? 1 : 0;
}
