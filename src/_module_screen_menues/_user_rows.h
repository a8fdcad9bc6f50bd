#pragma once
// The accounts kept on the device, as the front screens read and write them:
// one `_user` row per account that signed in here, at most one of them
// marked as the signed-in one.

#include "_module_general/_main_setup/_current_user.h"

#include <QString>
#include <optional>

namespace korvel::user_rows {

// The signed-in row: the player and the login mode it was written with.
struct signed_in {
    _current_user user{};
    QString mode{};
};

// The first row marked signed in, or none.
std::optional<signed_in> find_signed_in();
// Ends the session of that account. The stored password digest is blanked
// too: it is a whole credential, and nothing reads it after a logout.
void sign_out(std::int64_t user_id);
// Writes the guest's row, marked signed in.
void sign_in_guest();
// Writes an account's row (its password digest, the login mode), marked signed in.
void sign_in(const _current_user& user, const QString& mode);

}  // namespace korvel::user_rows
