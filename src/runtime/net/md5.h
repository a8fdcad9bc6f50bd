#pragma once
// The MD5 digest that the web service's authorisation and the stored password use.

#include <QString>

namespace korvel {

// The MD5 digest of a text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
QString md5_hex(const QString& text);

}  // namespace korvel
