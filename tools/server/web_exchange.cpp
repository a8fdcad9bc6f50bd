#include "server/web_exchange.h"

#include <QJsonDocument>

namespace korvel::server {

QByteArray web_request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

web_reply web_reply::json(const QJsonObject& object, int status) {
    return {.status = status, .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

web_reply web_reply::error(int status, const QString& text) { return json({{"error", text}}, status); }

web_reply web_reply::html(const QString& page, int status) {
    return {.status = status, .content_type = "text/html; charset=utf-8", .body = page.toUtf8()};
}

web_reply web_reply::redirect(const QByteArray& location) {
    return {.status = 302, .content_type = "text/plain", .location = location};
}

}  // namespace korvel::server
