#include "runtime/net/http.h"

#include <QUrl>

namespace korvel {
namespace {

bool has_control(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// A token of RFC 9110: the characters a method or a header name may hold.
bool is_token(const QString& text) {
    if (text.isEmpty()) return false;
    static const QString extra = QStringLiteral("!#$%&'*+-.^_`|~");
    for (QChar c : text) {
        const ushort u = c.unicode();
        const bool alnum = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!alnum && !extra.contains(c)) return false;
    }
    return true;
}

}  // namespace

QString http_request_problem(const http_request& request) {
    if (!is_token(request.method)) return QStringLiteral("invalid method");
    const QUrl url(request.url, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return QStringLiteral("invalid address");
    for (const auto& [name, value] : request.headers) {
        if (!is_token(name)) return QStringLiteral("invalid header name");
        if (has_control(value)) return QStringLiteral("control character in a header value");
    }
    return {};
}

}  // namespace korvel
