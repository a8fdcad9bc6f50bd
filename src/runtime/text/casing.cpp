#include "runtime/text/casing.h"

#include <QLocale>

namespace korvel {

QString upper(const QString& text) { return QLocale(QLocale::Spanish, QLocale::Spain).toUpper(text); }
QString lower(const QString& text) { return QLocale(QLocale::Spanish, QLocale::Spain).toLower(text); }

}  // namespace korvel
