#pragma once
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sodium.h>

// A data directory with the year's three database files, a system-variables row and the users
// and tasks a test puts in.
class LoginFixture {
public:
    explicit LoginFixture(int year = 2026) : year_(year)
    {
        QVERIFY(dir_.isValid());
        talvern::db::DatabaseFiles::createYearFiles(dataDir(), year);
    }

    QString dataDir() const { return dir_.path() + QStringLiteral("/"); }
    QString mainDb() const { return talvern::db::DatabaseFiles::mainDbPath(dataDir(), year_); }
    QString dataDb() const { return talvern::db::DatabaseFiles::dataDbPath(dataDir(), year_); }

    // A real Argon2id hash at the library's lowest cost, so fixtures are quick to make and check.
    // Only tests make these; the program always hashes at interactive cost.
    static QString quickHash(const QString& plain)
    {
        if (sodium_init() < 0)
            qFatal("sodium_init failed");
        const QByteArray bytes = plain.toUtf8();
        char hash[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                              crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
            qFatal("crypto_pwhash_str failed");
        return QString::fromLatin1(hash);
    }

    void setSystemVariables(const QString& spSv, const QString& noOfInteger = QStringLiteral("2"),
                            const QString& noOfNonInteger = QStringLiteral("3"),
                            const QString& company = QStringLiteral("Tenuro Kesande University"))
    {
        execute(QStringLiteral("UPDATE SysVariables SET Sp_Sv = ?, NoOfInteger_Sv = ?, NoOfNonInteger_Sv = ?, "
                               "CompanyName_Sv = ?"),
                {spSv, noOfInteger, noOfNonInteger, company});
    }

    // Sp_Sv from the code "abcdef"; Okafor (001, level 3) has the password "kelo12"; Bamidele (002,
    // level 5) has the initial password "start1"; a new password needs 2 digits and 3 other characters.
    void addStandardUsers()
    {
        setSystemVariables(quickHash(QStringLiteral("abcdef")));
        addUser(QStringLiteral("001"), QStringLiteral("Okafor"), QStringLiteral("3"), quickHash(QStringLiteral("kelo12")));
        addUser(QStringLiteral("002"), QStringLiteral("Bamidele"), QStringLiteral("5"),
                QStringLiteral("INITIAL:") + quickHash(QStringLiteral("start1")));
    }

    void addUser(const QString& code, const QString& surname, const QString& accessCode, const QString& stored)
    {
        execute(QStringLiteral("INSERT INTO Users (UserCode_U, Surname_U, Othernames_U, AccessCode_U, Password_U, "
                               "PasswordDate_U) VALUES (?, ?, ?, ?, ?, 20200101)"),
                {code, surname, QStringLiteral("Ada"), accessCode, stored});
    }

    void addTask(const QString& code, const QString& accessCodes)
    {
        execute(QStringLiteral("INSERT INTO Tasks (TaskCode_Tc, TaskTitle_Tc, AccessCodes_Tc, SubSys) "
                               "VALUES (?, ?, ?, '0')"),
                {code, QStringLiteral("task ") + code, accessCodes});
    }

    QString userField(const QString& code, const QString& field) const
    {
        talvern::db::TableAccess users;
        users.Open(mainDb(), QStringLiteral("SELECT * FROM Users WHERE UserCode_U = ?"), {talvern::db::text(code)});
        return users.FieldText(field);
    }

    void execute(const QString& sql, const QStringList& values = {}) const
    {
        std::vector<talvern::db::Value> parameters;
        for (const QString& v : values)
            parameters.push_back(talvern::db::text(v));
        talvern::db::TableAccess access;
        access.Open(mainDb(), QStringLiteral("SysVariables"));
        access.Execute(sql, parameters);
    }

    QByteArray mainDbBytes() const
    {
        QFile file(mainDb());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    int year_;
};
