#pragma once
// A connection to one SQLite database file, used synchronously on the game's
// thread. Every value of a statement is bound (never written into its text),
// each statement runs to completion and hands its rows to the caller, and a
// failing statement throws a storage_error whose message names the statement
// and SQLite's reason, never a bound value.
//
//     database db = database::open(path);
//     auto rows = db.query("SELECT _label FROM _language_text WHERE _language = ? AND _id = ?", {lang, id});
//     transaction tx(db);
//     db.query("DELETE FROM _recipes_steps WHERE _id_recipe = ?", {recipe});
//     tx.commit();  // without it, leaving the scope rolls back

#include "runtime/storage/sql_result.h"
#include "runtime/storage/sql_value.h"
#include "runtime/storage/storage_error.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

struct sqlite3;

namespace korvel {

struct database_options {
    bool create = false;     // make the file when it is missing (else opening a missing file fails)
    bool read_only = false;  // open for reading only
};

class database {
public:
    // Opens the file; throws storage_error (with the path and the reason) when
    // it cannot be opened or is no database.
    static database open(const QString& path, database_options options = {});
    database() = default;
    ~database();
    database(database&& other) noexcept;
    database& operator=(database&& other) noexcept;
    database(const database&) = delete;
    database& operator=(const database&) = delete;

    bool is_open() const { return db_ != nullptr; }
    const QString& path() const { return path_; }

    // Runs one statement with its `?` placeholders bound to values, in order.
    sql_result query(const QString& sql, const std::vector<sql_value>& values = {});
    sql_result query(const QString& sql, std::initializer_list<sql_value> values) {
        return query(sql, std::vector<sql_value>(values));
    }
    // Runs several statements without values (a schema, a pragma).
    void execute_script(const QString& sql);

    // The row id of the most recent successful insert on this connection; 0 before any.
    std::int64_t last_inserted_id() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;
    // SQLite's integrity check: empty when the file is sound, else its findings.
    QStringList integrity_problems();
    // Whether a transaction is open on this connection.
    bool in_transaction() const;

    // Closes the connection; further queries throw.
    void close();

private:
    friend class transaction;
    sqlite3* handle() const;
    sqlite3* db_ = nullptr;
    QString path_;
    int savepoints_ = 0;
};

// A transaction for the lifetime of a scope: commit() makes its changes
// lasting, and leaving the scope without it (an exception, an early return)
// rolls them back. Transactions nest: an inner one is a savepoint that rolls
// back only its own changes.
class transaction {
public:
    explicit transaction(database& db);
    ~transaction();
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    // Keeps the changes; throws storage_error when SQLite refuses.
    void commit();
    // Drops the changes now.
    void rollback();

private:
    database& db_;
    QString name_;
    bool open_ = true;
};

// Runs fn inside a transaction that commits when fn returns and rolls back when it throws.
template <class F>
auto atomically(database& db, F&& fn) {
    transaction tx(db);
    if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        tx.commit();
    } else {
        auto result = fn();
        tx.commit();
        return result;
    }
}

}  // namespace korvel
