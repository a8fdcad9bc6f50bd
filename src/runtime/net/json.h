#pragma once
// Reading and writing JSON text, as the web services and the stores use it.

#include <QJsonValue>
#include <QString>
#include <optional>

namespace korvel {

// Parses a JSON text of any value (object, array, text, number, true, false,
// null). On a syntax error gives nothing, and the reason in `error` when asked.
std::optional<QJsonValue> parse_json(const QString& text, QString* error = nullptr);
// Writes a value as JSON text: compact on one line, or indented.
QString write_json(const QJsonValue& value, bool indented = false);

}  // namespace korvel
