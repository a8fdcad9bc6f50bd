#pragma once
// Upper-casing for the game's languages: Spanish letters (ñ, accented vowels,
// ü) keep their marks.

#include <QString>

namespace korvel {

QString upper(const QString& text);
QString lower(const QString& text);

}  // namespace korvel
