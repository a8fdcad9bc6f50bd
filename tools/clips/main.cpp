// korvel-clips: writes beside each library clip (NAME.svg) its prepared form
// (NAME.clip), which the game reads instead of the SVG. A file that would not
// change is left as it is; a clip that cannot be read fails the build.

#include "runtime/display/clip_template.h"
#include "runtime/display/gui.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "../prepared_files.h"

using korvel::tools::read_all;
using korvel::tools::write_if_changed;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvel-clips CLIPS_DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    korvel::ensure_gui();
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    int failed = 0;
    for (const QString& file : dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        QString why;
        const auto t = korvel::read_clip_template(read_all(dir.filePath(file)), &why);
        const QString prepared = dir.filePath(file.chopped(4) + QStringLiteral(".clip"));
        if (!t || !write_if_changed(prepared, korvel::write_prepared_clip(*t))) {
            std::fprintf(stderr, "korvel-clips: %s: %s\n", qPrintable(file), t ? "not written" : qPrintable(why));
            QFile::remove(prepared);
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
