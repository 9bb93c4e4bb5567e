#include "core/db/PackedRows.h"
#include <QTest>
#include <array>
#include <cstring>

using talvern::db::PackedRows;

// Month readers keep a million rows this way and hand out addresses into it: a row must read back
// as written, with the caller's head bytes before it, however many rows follow it.
class TestPackedRows : public QObject {
    Q_OBJECT
private slots:
    void rowsReadBackAsWritten()
    {
        PackedRows packed;
        const QByteArray longField(PackedRows::MostFieldBytes + 10, 'x');
        const std::array<QByteArrayView, 3> first{QByteArrayView("R0027"), QByteArrayView(), QByteArrayView(longField)};
        char* firstRow = packed.putRow(first, 4);
        std::memcpy(firstRow, "KEY!", 4);

        // Enough rows after it to fill several blocks.
        std::vector<char*> rows;
        for (int i = 0; i < 20000; ++i) {
            const QByteArray text = QByteArray::number(i).repeated(20);
            const std::array<QByteArrayView, 2> fields{QByteArrayView(text), QByteArrayView("P")};
            rows.push_back(packed.putRow(fields));
        }
        QVERIFY(packed.blocks.size() > 1);

        QCOMPARE(QByteArrayView(firstRow, 4), QByteArrayView("KEY!"));
        const char* at = firstRow + 4;
        QCOMPARE(PackedRows::next(at), QByteArrayView("R0027"));
        QCOMPARE(PackedRows::next(at).size(), 0);
        // A field longer than a row keeps is cut to what it keeps, and the row stays readable.
        QCOMPARE(PackedRows::next(at), QByteArrayView(longField).first(PackedRows::MostFieldBytes));

        for (int i : {0, 4095, 19999}) {
            const char* row = rows[std::size_t(i)];
            QCOMPARE(PackedRows::next(row), QByteArrayView(QByteArray::number(i).repeated(20)));
            QCOMPARE(PackedRows::next(row), QByteArrayView("P"));
        }
    }
};

QTEST_GUILESS_MAIN(TestPackedRows)
#include "tst_db_packedrows.moc"
