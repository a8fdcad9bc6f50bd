#pragma once
// Reading and writing the prepared forms that the build programs put beside
// the assets. A file that would not change is left as it is, so that its time
// stays and nothing that depends on it is made again.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel::tools {

// The whole file, or nothing when it cannot be read.
inline QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` unless the file holds them already; false when it cannot.
inline bool write_if_changed(const QString& path, const QByteArray& bytes) {
    if (QFile::exists(path) && read_all(path) == bytes) return true;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace korvel::tools
