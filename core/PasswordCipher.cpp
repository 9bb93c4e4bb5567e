/*
 * Hashes and checks secrets in libsodium's Argon2id string format, starting the library once on
 * first use. Encrypt makes a fresh salted hash at interactive cost. Verify screens the stored text
 * by length, then by whether libsodium can parse it, before paying for a hash. Only a check that
 * gets that far is counted and has its settings kept for the test accessors.
 */
#include "PasswordCipher.h"
#include <QByteArrayList>
#include <atomic>
#include <mutex>
#include <sodium.h>
#include <stdexcept>

namespace talvern {

namespace {

void initialiseSodium()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // If this throws, std::call_once leaves the flag unset, so the next call tries the
        // initialisation again.
        if (sodium_init() < 0)
            throw std::runtime_error("the password hashing library could not be initialised");
    });
}

// Atomic, and the settings are under a mutex, because checks may run on more than one thread.
std::atomic<int> verifications{0};
std::mutex lastSettingsMutex;
QString lastSettings;

// The hash text up to its salt: algorithm, version and cost.
QString settingsOf(const QByteArray& hash)
{
    // "$argon2id$v=19$m=65536,t=2,p=1$salt$hash" splits into "", "argon2id", "v=19",
    // "m=65536,t=2,p=1", …; the first four joined give "$argon2id$v=19$m=65536,t=2,p=1".
    const QList<QByteArray> parts = hash.split('$');
    return parts.size() >= 4 ? QString::fromLatin1(parts.mid(0, 4).join('$')) : QString();
}

} // namespace

int PasswordCipher::verificationCount()
{
    return verifications.load();
}

QString PasswordCipher::lastVerifiedSettings()
{
    const std::lock_guard lock(lastSettingsMutex);
    return lastSettings;
}

QString PasswordCipher::Encrypt(const QString& plain)
{
    initialiseSodium();
    const QByteArray bytes = plain.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return QString::fromLatin1(hash);
}

bool PasswordCipher::Verify(const QString& plain, const QString& stored)
{
    if (stored.isEmpty())
        return false;
    const QByteArray hash = stored.toLatin1();
    // crypto_pwhash_STRBYTES counts the closing zero, so a text this long cannot be a hash
    // libsodium wrote.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    initialiseSodium();
    // A text that is no hash of ours is refused without the work of a check: it is not counted as one.
    if (crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) < 0)
        return false;
    ++verifications;
    {
        const std::lock_guard lock(lastSettingsMutex);
        lastSettings = settingsOf(hash);
    }
    const QByteArray bytes = plain.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace talvern
