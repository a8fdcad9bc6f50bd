#include "_module_screen_menues/_user_rows.h"

#include "_module_screen_menues/_front_words.h"
#include "studio/_db_manager.h"

namespace korvel::user_rows {

std::optional<signed_in> find_signed_in() {
    const sql_result rows =
        _db_manager::getInstance().take(QStringLiteral("SELECT * FROM _user WHERE _logued = ?"), {id::YES});
    if (rows.empty()) return std::nullopt;
    const sql_row& row = rows[0];
    return signed_in{.user = _current_user::from_row(row), .mode = row["_mode"].to_text()};
}

void sign_out(std::int64_t user_id) {
    _db_manager::getInstance()._db_query(QStringLiteral("UPDATE _user SET _logued = ?, _password = '' WHERE _id = ?"),
                                         {id::NO, QString::number(user_id)});
}

void sign_in(const _current_user& user, const QString& mode) {
    _db_manager::getInstance()._db_query(
        QStringLiteral("INSERT OR REPLACE INTO _user (_id, _username, _email, _firstname, _country, _password, "
                       "_mode, _logued) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::number(user._id), user._username, user.email_address, user.first_name, user.country, user._password,
         mode, id::YES});
}

void sign_in_guest() {
    sign_in({._id = 0,
             ._username = QStringLiteral("GUEST"),
             .email_address = QStringLiteral("GUEST"),
             .first_name = QStringLiteral("GUEST")},
            id::REGULAR);
}

}  // namespace korvel::user_rows
