#include "runtime/net/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace korvel {

std::optional<QJsonValue> parse_json(const QString& text, QString* error) {
    // A document holds an object or an array; wrapping the text in one reads a
    // bare value too.
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &e);
    if (e.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        if (error)
            *error = e.error != QJsonParseError::NoError
                         ? QStringLiteral("%1 at offset %2").arg(e.errorString()).arg(std::max(0, e.offset - 1))
                         : QStringLiteral("not one JSON value");
        return std::nullopt;
    }
    if (error) error->clear();
    return doc.array().at(0);
}

QString write_json(const QJsonValue& value, bool indented) {
    const auto format = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    if (value.isObject()) return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(format));
    if (value.isArray()) return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(format));
    const QString wrapped = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return wrapped.mid(1, wrapped.size() - 2);
}

}  // namespace korvel
