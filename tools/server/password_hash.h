#pragma once
// How the server keeps the secret of an account: never the secret itself, but
// a salted PBKDF2-HMAC-SHA256 of it. The game sends the MD5 hex digest of the
// password in its authorisation header and the plain password in sign-up and
// profile bodies, so the secret hashed here is always that digest: both forms
// then compare like with like.
#include <QByteArray>
#include <QString>

namespace korvel::server {

// The stored form: "pbkdf2-sha256$<rounds>$<salt, base64>$<key, base64>".
QString hash_secret(const QString& secret, int rounds);

// Whether `secret` hashes to `stored`; false for a stored form it cannot read.
// The comparison takes the same time wherever the keys differ.
bool secret_matches(const QString& secret, const QString& stored);

// The lower-case MD5 hex digest of the UTF-8 bytes of a password.
QString md5_hex(const QString& password);

// `bytes` random bytes from the system's generator, base64url without padding.
QString random_token(int bytes);

}  // namespace korvel::server
