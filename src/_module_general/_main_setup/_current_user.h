#pragma once
// The signed-in player as the game holds it while it runs: filled from the
// stored account at the welcome screen and the main menu, and by sign-in,
// sign-up and the profile; read wherever a call needs the account.

#include "runtime/storage/sql_result.h"

#include <QString>
#include <cstdint>

namespace korvel {

struct _current_user {
    std::int64_t _id = 0;  // the account id of the web service; 0 is the guest
    QString _username;
    QString _password;  // the MD5 hex digest of the password, never the password
    QString email_address;
    QString first_name;
    QString country;  // two-letter code, or ""

    bool is_guest() const { return _id == 0; }
    // The player of a stored `_user` row.
    static _current_user from_row(const sql_row& row) {
        _current_user u;
        u._id = row["_id"].to_int();
        u._username = row["_username"].to_text();
        u._password = row["_password"].to_text();
        u.email_address = row["_email"].to_text();
        u.first_name = row["_firstname"].to_text();
        u.country = row["_country"].to_text();
        return u;
    }
    friend bool operator==(const _current_user&, const _current_user&) = default;
};

}  // namespace korvel
