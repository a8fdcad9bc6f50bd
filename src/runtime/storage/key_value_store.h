#pragma once
// Small named stores of text values that outlive the run (a "local shared
// object"): a flag that a hint was shown, say. Each store is one JSON file in
// the storage folder, rewritten whole and atomically on every change, so a
// crash leaves either the old or the new contents.

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace korvel {

class file_system;

class key_value_store {
public:
    virtual ~key_value_store() = default;
    // The value of a key, or nothing when it was never set.
    virtual std::optional<QString> get(const QString& key) const = 0;
    bool has(const QString& key) const { return get(key).has_value(); }
    // Sets a value and writes the store out at once.
    virtual void set(const QString& key, const QString& value) = 0;
    // Removes a key and writes the store out at once.
    virtual void remove(const QString& key) = 0;
    virtual QStringList keys() const = 0;
};

// The stores by name; the same name gives the same store for the whole run.
class key_value_stores {
public:
    virtual ~key_value_stores() = default;
    // Opens a store; a name is letters, digits, '_', '-' and '.', and any other
    // name throws storage_error.
    virtual key_value_store& open(const QString& name) = 0;
};

// Stores as files "<name>.json" in the file system's storage folder.
class file_key_value_stores : public key_value_stores {
public:
    explicit file_key_value_stores(file_system& files);
    ~file_key_value_stores() override;
    key_value_store& open(const QString& name) override;

private:
    class file_store;
    file_system& files_;
    QHash<QString, std::shared_ptr<file_store>> open_;
};

}  // namespace korvel
