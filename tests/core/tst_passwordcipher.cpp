/*
 * Exercises PasswordCipher. Every stored value is an argon2id string that Verify accepts for its
 * own secret and rejects for a near miss. Stored values that cannot be hashes are refused without
 * computing a hash. Two encryptions of one secret differ because each carries its own salt.
 */
#include "core/PasswordCipher.h"
#include <QTest>

using namespace talvern;

class TestPasswordCipher : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void unusableStoredValuesRefuse_data();
    void unusableStoredValuesRefuse();
    void saltedHashHidesTheSecret();
};

void TestPasswordCipher::roundTrip_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("wrong");

    // Each wrong value is one character off its secret (changed, dropped or added), so Verify must
    // match the whole text, letter case included.
    QTest::newRow("letters and digits") << "abc12xyz" << "abc12xyZ";
    QTest::newRow("letter case counts") << "Secret" << "secret";
    QTest::newRow("punctuation and blank") << "a b!~'\"" << "a b!~'";
    QTest::newRow("non-ASCII") << QString::fromUtf8("p\u00e4ss") << "pass";
    QTest::newRow("empty secret") << "" << " ";
}

void TestPasswordCipher::roundTrip()
{
    QFETCH(QString, secret);
    QFETCH(QString, wrong);

    const QString stored = PasswordCipher::Encrypt(secret);
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(PasswordCipher::Verify(secret, stored));
    QVERIFY(!PasswordCipher::Verify(wrong, stored));
}

void TestPasswordCipher::unusableStoredValuesRefuse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Rows cover stored text that cannot be a hash: empty, a plain password, a hash cut to 40
    // characters and 300 characters of '$'. Each must be refused even when typed equals stored.
    QTest::newRow("empty stored, empty typed") << "" << "";
    QTest::newRow("stored in the clear") << "abc123" << "abc123";
    QTest::newRow("truncated hash") << "abc123" << PasswordCipher::Encrypt("abc123").left(40);
    QTest::newRow("overlong stored text") << "abc123" << QString(300, u'$');
}

void TestPasswordCipher::unusableStoredValuesRefuse()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // verificationCount is read before and after, so a refusal that still computed a hash would
    // show as a raised count.
    const int before = PasswordCipher::verificationCount();
    QVERIFY(!PasswordCipher::Verify(typed, stored));
    // No hash was computed: a refusal that must take a real check's time pays for one of its own.
    QCOMPARE(PasswordCipher::verificationCount(), before);
}

void TestPasswordCipher::saltedHashHidesTheSecret()
{
    const QString first = PasswordCipher::Encrypt("kelo2026");
    const QString second = PasswordCipher::Encrypt("kelo2026");
    // Same secret, different stored text: the salt changes per call, yet both results still
    // verify.
    QVERIFY(first != second);
    QVERIFY(!first.contains(QStringLiteral("kelo2026")));
    QVERIFY(PasswordCipher::Verify("kelo2026", first));
    QVERIFY(PasswordCipher::Verify("kelo2026", second));
}

QTEST_GUILESS_MAIN(TestPasswordCipher)
#include "tst_passwordcipher.moc"
