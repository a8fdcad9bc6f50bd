#include "runtime/storage/key_value_store.h"

#include "runtime/storage/file_system.h"
#include "runtime/storage/storage_error.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdio>

namespace korvel {

class file_key_value_stores::file_store : public key_value_store {
public:
    file_store(file_system& files, QString path) : files_(files), path_(std::move(path)) { load(); }

    std::optional<QString> get(const QString& key) const override {
        auto it = values_.constFind(key);
        if (it == values_.constEnd()) return std::nullopt;
        return it.value();
    }
    void set(const QString& key, const QString& value) override {
        values_.insert(key, value);
        save();
    }
    void remove(const QString& key) override {
        if (values_.remove(key) > 0) save();
    }
    QStringList keys() const override {
        QStringList k = values_.keys();
        k.sort();
        return k;
    }

private:
    void load() {
        QFile f(path_);
        if (!f.exists()) return;
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "korvel: cannot read %s; starting empty\n", qPrintable(path_));
            return;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            std::fprintf(stderr, "korvel: %s is damaged; starting empty\n", qPrintable(path_));
            return;
        }
        const QJsonObject o = doc.object();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.value().isString()) values_.insert(it.key(), it.value().toString());
    }
    void save() {
        QJsonObject o;
        for (auto it = values_.constBegin(); it != values_.constEnd(); ++it) o.insert(it.key(), it.value());
        files_.write_atomically(path_, QJsonDocument(o).toJson(QJsonDocument::Indented), true);
    }

    file_system& files_;
    QString path_;
    QHash<QString, QString> values_;
};

file_key_value_stores::file_key_value_stores(file_system& files) : files_(files) {}
file_key_value_stores::~file_key_value_stores() = default;

key_value_store& file_key_value_stores::open(const QString& name) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,63}$"));
    if (!valid.match(name).hasMatch()) throw storage_error(QStringLiteral("invalid store name \"%1\"").arg(name));
    auto& slot = open_[name];
    if (!slot) slot = std::make_shared<file_store>(files_, QDir(files_.storage_folder()).filePath(name + ".json"));
    return *slot;
}

}  // namespace korvel
