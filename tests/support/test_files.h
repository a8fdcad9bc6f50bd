#pragma once
// Whole files read and written by tests that damage, compare or plant them.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel::testing {

// The file's bytes; empty when it cannot be read.
inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the whole file, failing the test when it cannot be opened.
inline void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

}  // namespace korvel::testing
