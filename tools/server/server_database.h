#pragma once
// The server's one SQLite file in its data folder: the accounts of the web
// service, their head-to-head results and the identities of the identity
// provider. Opening it creates what is missing, so a new folder starts empty
// and an old one keeps every account.
#include "runtime/storage/database.h"

#include <QString>

namespace korvel::server {

// Opens (creating when needed) `<dir>/korvel-server.db`; throws storage_error.
database open_server_database(const QString& dir);

}  // namespace korvel::server
