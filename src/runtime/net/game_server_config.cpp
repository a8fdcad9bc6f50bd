#include "runtime/net/game_server_config.h"

#include <QFile>
#include <QXmlStreamReader>

namespace korvel {
namespace {

std::optional<bool> flag(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true")) return true;
    if (t == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<int> whole(const QString& text, int low, int high) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high) return std::nullopt;
    return v;
}

}  // namespace

std::optional<game_server_config> parse_game_server_config(const QString& xml, QString* error) {
    game_server_config c;
    QXmlStreamReader r(xml);
    auto fail = [&](const QString& why) -> std::optional<game_server_config> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!r.readNextStartElement()) return fail(QStringLiteral("no root element"));
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        const QString value = r.readElementText(QXmlStreamReader::SkipChildElements);
        bool good = true;
        if (name == QLatin1String("ip")) {
            c.ip = value.trimmed();
            good = !c.ip.isEmpty();
        } else if (name == QLatin1String("port")) {
            auto v = whole(value, 1, 65535);
            good = v.has_value();
            c.port = v.value_or(c.port);
        } else if (name == QLatin1String("zone")) {
            c.zone = value.trimmed();
        } else if (name == QLatin1String("debug")) {
            auto v = flag(value);
            good = v.has_value();
            c.debug = v.value_or(c.debug);
        } else if (name == QLatin1String("httpPort")) {
            auto v = whole(value, 1, 65535);
            good = v.has_value();
            c.http_port = v.value_or(c.http_port);
        } else if (name == QLatin1String("useBlueBox")) {
            auto v = flag(value);
            good = v.has_value();
            c.use_blue_box = v.value_or(c.use_blue_box);
        } else if (name == QLatin1String("blueBoxPollingRate")) {
            auto v = whole(value, 0, 3600000);
            good = v.has_value();
            c.blue_box_polling_rate = v.value_or(c.blue_box_polling_rate);
        }
        if (!good) return fail(QStringLiteral("bad value of <%1>").arg(name));
    }
    if (r.hasError()) return fail(QStringLiteral("not well-formed XML at line %1").arg(r.lineNumber()));
    return c;
}

std::optional<game_server_config> read_game_server_config(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(GAME_SERVER_CONFIG_FILE);
        return std::nullopt;
    }
    return parse_game_server_config(QString::fromUtf8(f.readAll()), error);
}

}  // namespace korvel
