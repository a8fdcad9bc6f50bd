#include "runtime/storage/database.h"

#include <sqlite3.h>

#include <QByteArray>
#include <utility>

namespace korvel {
namespace {

// Statements are named in messages by their start, which holds placeholders,
// never values.
QString excerpt(const QString& sql) {
    QString s = sql.simplified();
    return s.size() > 120 ? s.left(117) + "..." : s;
}

[[noreturn]] void fail(sqlite3* db, const QString& sql) {
    throw storage_error(QStringLiteral("SQL error: %1 in \"%2\"")
                            .arg(QString::fromUtf8(db ? sqlite3_errmsg(db) : "no connection"), excerpt(sql)));
}

struct statement {
    sqlite3_stmt* s = nullptr;
    ~statement() { sqlite3_finalize(s); }
};

void bind(sqlite3* db, sqlite3_stmt* s, const std::vector<sql_value>& values, const QString& sql) {
    const int expected = sqlite3_bind_parameter_count(s);
    if (expected != int(values.size()))
        throw storage_error(QStringLiteral("SQL error: %1 values given for %2 placeholders in \"%3\"")
                                .arg(values.size())
                                .arg(expected)
                                .arg(excerpt(sql)));
    for (int i = 0; i < expected; ++i) {
        const sql_value& v = values[std::size_t(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
            case sql_type::null:
                rc = sqlite3_bind_null(s, i + 1);
                break;
            case sql_type::integer:
                rc = sqlite3_bind_int64(s, i + 1, v.to_int());
                break;
            case sql_type::real:
                rc = sqlite3_bind_double(s, i + 1, v.to_double());
                break;
            case sql_type::text: {
                const QByteArray utf8 = v.to_text().toUtf8();
                rc = sqlite3_bind_text(s, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK) fail(db, sql);
    }
}

sql_value column_value(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER:
            return sql_value(std::int64_t(sqlite3_column_int64(s, i)));
        case SQLITE_FLOAT:
            return sql_value(sqlite3_column_double(s, i));
        case SQLITE_NULL:
            return sql_value();
        default: {  // text, and blobs read as text
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            return sql_value(QString::fromUtf8(bytes, sqlite3_column_bytes(s, i)));
        }
    }
}

}  // namespace

database database::open(const QString& path, database_options options) {
    database d;
    d.path_ = path;
    int flags = options.read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (options.create && !options.read_only) flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &d.db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(d.db_ ? sqlite3_errmsg(d.db_) : sqlite3_errstr(rc));
        d.close();
        throw storage_error(QStringLiteral("cannot open database %1: %2").arg(path, reason));
    }
    sqlite3_extended_result_codes(d.db_, 1);
    // SQLite reads the file lazily; reading the schema now tells a file that is
    // no database from one that is.
    try {
        d.query("PRAGMA schema_version");
    } catch (const storage_error&) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(d.db_));
        d.close();
        throw storage_error(QStringLiteral("cannot open database %1: %2").arg(path, reason));
    }
    return d;
}

database::~database() { close(); }

database::database(database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      path_(std::move(other.path_)),
      savepoints_(std::exchange(other.savepoints_, 0)) {}

database& database::operator=(database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        savepoints_ = std::exchange(other.savepoints_, 0);
    }
    return *this;
}

void database::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3* database::handle() const {
    if (!db_) throw storage_error(QStringLiteral("SQL error: the database %1 is not open").arg(path_));
    return db_;
}

sql_result database::query(const QString& sql, const std::vector<sql_value>& values) {
    sqlite3* db = handle();
    const QByteArray text = sql.toUtf8();
    statement st;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st.s, &tail) != SQLITE_OK) fail(db, sql);
    if (!st.s) return {};  // only a comment or white space
    if (tail && QByteArray(tail).trimmed().size() > 0)
        throw storage_error(QStringLiteral("SQL error: more than one statement in \"%1\"").arg(excerpt(sql)));
    bind(db, st.s, values, sql);

    auto columns = std::make_shared<QStringList>();
    const int n = sqlite3_column_count(st.s);
    for (int i = 0; i < n; ++i) columns->append(QString::fromUtf8(sqlite3_column_name(st.s, i)));
    std::vector<sql_row> rows;
    while (true) {
        const int rc = sqlite3_step(st.s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(db, sql);
        std::vector<sql_value> row;
        row.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) row.push_back(column_value(st.s, i));
        rows.emplace_back(columns, std::move(row));
    }
    return sql_result(std::move(columns), std::move(rows));
}

void database::execute_script(const QString& sql) {
    sqlite3* db = handle();
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw storage_error(QStringLiteral("SQL error: %1 in a script").arg(reason));
    }
}

std::int64_t database::last_inserted_id() const { return sqlite3_last_insert_rowid(handle()); }

int database::changes() const { return sqlite3_changes(handle()); }

bool database::in_transaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

QStringList database::integrity_problems() {
    QStringList problems;
    for (const auto& row : query("PRAGMA integrity_check")) {
        const QString finding = row[0].to_text();
        if (finding != "ok") problems.append(finding);
    }
    return problems;
}

transaction::transaction(database& db) : db_(db) {
    name_ = QStringLiteral("korvel_tx_%1").arg(++db_.savepoints_);
    try {
        db_.query("SAVEPOINT " + name_);
    } catch (...) {
        --db_.savepoints_;
        throw;
    }
}

transaction::~transaction() {
    if (!open_) return;
    try {
        rollback();
    } catch (...) {
        // A destructor cannot report; the connection stays usable either way.
    }
}

void transaction::commit() {
    if (!open_) throw storage_error("SQL error: the transaction has already ended");
    db_.query("RELEASE " + name_);
    open_ = false;
    --db_.savepoints_;
}

void transaction::rollback() {
    if (!open_) return;
    open_ = false;
    --db_.savepoints_;
    if (!db_.is_open()) return;
    db_.query("ROLLBACK TO " + name_);
    db_.query("RELEASE " + name_);
}

}  // namespace korvel
