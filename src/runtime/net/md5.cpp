#include "runtime/net/md5.h"

#include <QCryptographicHash>

namespace korvel {

QString md5_hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

}  // namespace korvel
