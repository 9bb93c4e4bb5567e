#include "core/db/HashMap.h"
#include <QTest>

using namespace talvern;

// Text keys meet only their exact text, whatever string holds it: a copy, a text read from other
// bytes, or a view into a longer text. Letter case and blanks keep keys apart.
class TestHashMap : public QObject {
    Q_OBJECT
private slots:
    void textKeys_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");  // the value stored under the key; 0 when none is
        QTest::newRow("the same text") << QStringLiteral("Main") << 0 << -1 << 1;
        QTest::newRow("capitals are a key of their own") << QStringLiteral("MAIN") << 0 << -1 << 2;
        QTest::newRow("small letters meet neither") << QStringLiteral("main") << 0 << -1 << 0;
        QTest::newRow("text read from Latin-1 bytes") << QString::fromLatin1("MAIN") << 0 << -1 << 2;
        QTest::newRow("inside a longer text") << QStringLiteral("xxMainyy") << 2 << 4 << 1;
        QTest::newRow("a key's beginning is not the key") << QStringLiteral("Mainz") << 0 << 3 << 0;
        QTest::newRow("text read from UTF-8 bytes") << QString::fromUtf8("\xc3\x89") << 0 << -1 << 4;
        QTest::newRow("a letter and a separate accent are another text") << QString::fromUtf8("E\xcc\x81") << 0 << -1 << 0;
        QTest::newRow("a trailing blank counts") << QStringLiteral("01") << 0 << -1 << 0;
        QTest::newRow("with its trailing blank") << QStringLiteral("A01 B") << 1 << 3 << 3;
        QTest::newRow("no text meets the empty key") << QString() << 0 << -1 << 5;
    }

    void textKeys()
    {
        QFETCH(QString, source);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(int, expected);

        db::HashMap<QString, int> map;
        map.insert_or_assign(QStringLiteral("Main"), 1);
        map.insert_or_assign(QString::fromLatin1("MAIN"), 2);
        map.insert_or_assign(QStringLiteral("01 "), 3);
        map.insert_or_assign(QString(QChar(0xC9)), 4);
        map.insert_or_assign(QStringLiteral(""), 5);
        QCOMPARE(map.size(), std::size_t(5));

        const QString copy = source.mid(from, length);
        const QStringView view = QStringView(source).mid(from, length < 0 ? source.size() - from : length);
        QCOMPARE(db::valueOr(map, copy, 0), expected);
        QCOMPARE(db::valueOr(map, view, 0), expected);
        QCOMPARE(db::TextHash{}(copy), db::TextHash{}(view));

        // Storing under the same text again replaces the value instead of adding a second key.
        map.insert_or_assign(copy, 9);
        QCOMPARE(map.size(), std::size_t(expected == 0 ? 6 : 5));
        QCOMPARE(map.at(view), 9);
    }
};

QTEST_GUILESS_MAIN(TestHashMap)
#include "tst_db_hashmap.moc"
