#include "studio/_db_manager.h"

#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/storage/file_system.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace korvel {

_db_manager& _db_manager::getInstance() { return application::current().single<_db_manager>(); }

void _db_manager::_db_init() { db_name_ = QString::fromLatin1(DB_NAME); }

QString _db_manager::shipped_path() const {
    return application::current().platform().files->resolve(db_name_.isEmpty() ? QString::fromLatin1(DB_NAME)
                                                                               : db_name_);
}

QString _db_manager::working_copy_path() const {
    auto& app = application::current();
    const auto& files = *app.platform().files;
    const bool ios = app.options().version.contains(QLatin1String("IOS"));
    const QString folder = ios ? files.documents_folder() : files.storage_folder();
    return QDir(folder).filePath(db_name_.isEmpty() ? QString::fromLatin1(DB_NAME) : db_name_);
}

db_connect_result _db_manager::_db_connect() {
    auto& files = *application::current().platform().files;
    db_connect_result result;
    result.path = working_copy_path();
    try {
        if (!files.exists(result.path)) files.copy(shipped_path(), result.path, {.private_file = true});
        db_ = database::open(result.path);
        result.ok = true;
    } catch (const storage_error& e) {
        result.reason = QString::fromStdString(e.what());
        std::fprintf(stderr, "korvel: no database at %s: %s\n", qPrintable(result.path), e.what());
    }
    return result;
}

void _db_manager::_db_connect_or_exit() {
    if (!_db_connect().ok) std::exit(1);
}

database& _db_manager::connection() {
    if (!db_.is_open()) throw storage_error(QStringLiteral("SQL error: the database is not connected"));
    return db_;
}

void _db_manager::_db_query(const QString& sql, const std::vector<sql_value>& values) {
    sql_result rows = connection().query(sql, values);
    if (const std::int64_t id = db_.last_inserted_id(); id > 0) last_inserted_id_ = id;
    query_result_ = std::move(rows);
}

sql_result _db_manager::take(const QString& sql, const std::vector<sql_value>& values) {
    _db_query(sql, values);
    sql_result rows = std::move(*query_result_);
    _clean_query_result();
    return rows;
}

}  // namespace korvel
