#include "runtime/text/fonts.h"

#include "runtime/core/application.h"
#include "runtime/display/gui.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

namespace korvel {
namespace {

// The fonts of this application: fonts.json read and its files registered once.
struct font_book {
    std::map<QString, font_face> faces;
    bool read = false;

    void read_index() {
        read = true;
        ensure_gui();
        const QString dir = application::current().options().app_dir + QStringLiteral("/_assets/_fonts/");
        QFile index(dir + QStringLiteral("fonts.json"));
        if (!index.open(QIODevice::ReadOnly)) {
            application::current().report_missing(QStringLiteral("font index _fonts/fonts.json"));
            return;
        }
        const QJsonObject all = QJsonDocument::fromJson(index.readAll()).object();
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            const QString file = entry.value(QStringLiteral("file")).toString();
            QString family = entry.value(QStringLiteral("family")).toString();
            const int id = file.isEmpty() ? -1 : QFontDatabase::addApplicationFont(dir + file);
            if (id < 0) {
                application::current().report_missing(QStringLiteral("font %1 (%2)").arg(it.key(), file));
                continue;
            }
            const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
            if (!loaded.contains(family) && !loaded.isEmpty()) family = loaded.first();
            const int weight = entry.value(QStringLiteral("weight")).toInt(400);
            faces[it.key()] = {family, std::clamp(weight, 100, 900), entry.value(QStringLiteral("italic")).toBool()};
        }
    }
};

}  // namespace

font_face game_font(const QString& name) {
    auto& book = application::current().single<font_book>();
    if (!book.read) book.read_index();
    if (auto it = book.faces.find(name); it != book.faces.end()) return it->second;
    application::current().report_missing(QStringLiteral("font ") + name);
    return {fallback_font_family};
}

}  // namespace korvel
