#pragma once
#include <QString>

namespace talvern {

// Every stored secret (user passwords, authorization passwords, the system-login code) is kept as
// a salted, deliberately slow one-way hash (Argon2id), so the database file never reveals it.
// There is no way back from a stored value to the secret.
class PasswordCipher {
public:
    // A self-describing hash text ("$argon2id$..."), different at every call for the same secret.
    // Throws std::runtime_error when the hashing library cannot work (out of memory).
    static QString Encrypt(const QString& plain);
    // Constant-time check of a typed secret against a stored hash; false, without computing a
    // hash, for an empty or unusable stored value.
    static bool Verify(const QString& plain, const QString& stored);

    // How many hashes Verify has computed in this process, and the cost settings of the last one
    // ("$argon2id$v=19$m=65536,t=2,p=1"): lets a test see that a check really paid for a hash.
    static int verificationCount();
    static QString lastVerifiedSettings();
};

} // namespace talvern
