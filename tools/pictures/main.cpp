// korvel-pictures: writes beside each large picture file (NAME.png) its
// prepared form (NAME.png.kpic), which the game reads instead of the PNG. A
// file that would not change is left as it is; a picture that cannot be read
// fails the build.

#include "runtime/display/picture.h"
#include "runtime/display/picture_prepared.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

#include "../prepared_files.h"

namespace {

using korvel::tools::write_if_changed;

// Only the full-screen backgrounds, which take tens of milliseconds from
// their PNG: a bottle (490k pixels) takes 7, and the prepared forms of all
// 214 would add some 35 MB to the game.
constexpr qint64 fewest_pixels = 512 * 1024;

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
