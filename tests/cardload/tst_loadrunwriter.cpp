/*
 * Tests how KovDataWriter loads cards into the year's DATN and MDAN files in one load run. A run
 * is InitLoadRun with the run's choices, then one WriteValidCard per card, then finishLoadRun,
 * abandonLoadRun or destruction of the writer. The cases check the stored field values and which
 * rows initialisation deletes. They also check that a repeated run replaces rows only when Check2
 * is set, that a run broken part way or refused at commit leaves both files byte for byte as
 * before, and that missing files or a bad period stop the run before anything changes. Each case
 * builds its own LoadRunFixture, so no files or period state carry over between cases.
 */
#include "CardTestText.h"
#include "LoadRunFixture.h"
#include "cardload/KovDataWriter.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "core/db/Transaction.h"
#include <QtTest>
#include <memory>

using namespace talvern;
using cardtest::At;
using cardtest::card;
using cardtest::cardText;

namespace {

// Card image shared by several cases, each text placed at the column given with it; the first data
// row below shows how it is read, e.g. column 14 "15062026" becomes ProcessDate 20260615 and
// column 31 "00000012345" becomes Amount 123.45.
const QByteArray ReceiptCard = cardText({{1, "R0012"}, {6, "01"}, {8, "00000"}, {13, "9"}, {14, "15062026"},
                                         {22, "011234567"}, {31, "00000012345"}, {43, "JOHN DOE PAYER"},
                                         {59, "SCHOOL FEES 2026"}, {80, "07"}, {82, "a"}, {83, "3"}});

// Cards of every type a run stores, for the runs that only count rows.
void writeThreeCards(KovDataWriter& writer)
{
    writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
    // The second card is the receipt card with columns 1 and 13 overwritten and stored as a
    // payment; the third is a stores issue dated 3 June, so all three cards carry June 2026 dates.
    writer.WriteValidCard(card(cardText(ReceiptCard, {{1, "C0013"}, {13, "1"}})), CardDataType::Payment, "P0002Z1", "AB");
    writer.WriteValidCard(card(cardText({{1, "00123V"}, {7, "03062026"}, {15, "4"}, {43, "01001"}, {48, "011234567"},
                                         {57, "00001"}, {63, "00000100"}, {71, "000000100"}, {80, "07"}})),
                          CardDataType::StoresIssue, "V0003Z1", "AB");
}

} // namespace

class TestLoadRunWriter : public QObject {
    Q_OBJECT
private slots:
    void storesEachCardAsOneRowInBothFiles_data()
    {
        QTest::addColumn<QByteArray>("cardImage");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("locNo");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<int>("run");
        // One expected text per field in LoadRunFixture::Fields order, "<null>" meaning Null; the
        // MDAN row must be the same except for ChartCd, which is given separately.
        QTest::addColumn<QStringList>("datnRow");
        QTest::addColumn<QString>("mergedChartCd");

        // Fields: VoucherNo, BankCode, ChequeNo, RecType, ProcessDate, ChartCd, ObjClass, Amount, DRCR,
        // OtherFields, RecPos, BatchNo, ClerkNo, SectionCode, UserCode, DateProcessed, DataEntry, DataType,
        // InvCode, SuppNo.
        QTest::newRow("receipt, section code in lower case")
            << ReceiptCard << 0 << "R0001Z1" << "AB" << 1
            << QStringList{"R0012", "01", "00000", "9", "20260615", "011234567", "00", "123.45", " ",
                           "JOHN DOE PAYER  SCHOOL FEES 2026     ", "R0001Z1", "07", "3", "A", "005", "0", "AB", "R",
                           "<null>", "1"}
            << "011234567";
        // OtherFields is columns 43 to 79 of the card: the 16-column name (here 10 characters plus
        // six blanks) followed by the 21-column particulars (20 characters plus one blank); the
        // card's byte is read as Latin-1, hence fromLatin1 in the expected text. Amount
        // 00001000000 becomes 10000.
        QTest::newRow("payment of record type 8, starred particulars, a Latin-1 letter")
            << cardText({{1, "C0034"}, {6, "02"}, {8, "12345"}, {13, "8"}, {14, "20062026"}, {22, "021000000"},
                         {31, "00001000000"}, {43, "JOS\xC9 PAYEE"}, {59, "*LPO 77 PART PAYMENT"}, {80, "08"}, {82, "B"},
                         {83, "2"}})
            << 1 << "P0012Y2" << "CD" << 1
            << QStringList{"C0034", "02", "12345", "8", "20260620", "021000000", "00", "10000", " ",
                           QString::fromLatin1("JOS\xC9 PAYEE      *LPO 77 PART PAYMENT "), "P0012Y2", "08", "2", "B",
                           "005", "0", "CD", "P", "<null>", "1"}
            << "021000000";
        // Blank bank and cheque columns stay blanks of their widths, two and five, not Null; DATN
        // gets the chart code upper-cased and trimmed to 11800B while MDAN must hold 118004070,
        // and column 42 "1" gives DRCR "1" where other cards leave " ".
        QTest::newRow("journal with a merged code typed in lower case")
            << cardText({{1, "05555"}, {13, "5"}, {14, "01062026"}, {22, "11800b   "}, {31, "00000000100"}, {42, "1"},
                         {43, "BEING TRANSFER OF FUNDS"}, {80, "09"}, {82, "c"}, {83, "4"}})
            << 2 << "J0003W3" << "E" << 1
            << QStringList{"05555", "  ", "     ", "5", "20260601", "11800B", "00", "1", "1",
                           "BEING TRANSFER OF FUNDS              ", "J0003W3", "09", "4", "C", "005", "0", "E", "J",
                           "<null>", "1"}
            << "118004070";
        // Stores issue cards use another layout: date at column 7, record type at 15, chart code
        // at 48, and OtherFields joins the 20-column description, the unit and the fields at 38,
        // 43 and 57 with column 63 shown with two decimals, 00012550 giving 000125.50; bank and
        // cheque are Null and InvCode is filled.
        QTest::newRow("stores issue, clearing stock account of 34000")
            << cardText({{1, "00123V"}, {7, "03062026"}, {15, "4"}, {16, "PAPER A4 REAM"}, {36, "RM"}, {38, "00010"},
                         {43, "34000"}, {48, "011234567"}, {57, "00008"}, {63, "00012550"}, {71, "000100400"},
                         {80, "10"}, {82, "b"}, {83, "1"}})
            << 3 << "V0100Z1" << "AB" << 1
            << QStringList{"00123V", "<null>", "<null>", "4", "20260603", "011234567", "00", "1004", " ",
                           "PAPER A4 REAM       RM000103400000008000125.50", "V0100Z1", "10", "1", "B", "005", "0",
                           "AB", "V", "016423066", "1"}
            << "011234567";
        // The only row with a run other than 1: the last field, SuppNo, becomes "3", following the
        // run set on the period.
        QTest::newRow("salary breakdown of record type 8, merged code, run 3")
            << cardText({{1, "00042"}, {6, "00"}, {8, "00000"}, {13, "8"}, {14, "30062026"}, {22, "21821H123"},
                         {31, "00000250000"}, {42, "1"}, {43, "MARY ANN SMITH"}, {59, "*BASIC SALARY JUNE"}, {80, "11"},
                         {82, "d"}, {83, "5"}})
            << 4 << "S9999Y2" << "CD" << 3
            << QStringList{"00042", "00", "00000", "8", "20260630", "21821H123", "00", "2500", "1",
                           "MARY ANN SMITH  *BASIC SALARY JUNE   ", "S9999Y2", "11", "5", "D", "005", "0", "CD", "S",
                           "<null>", "3"}
            << "218214000";
    }
    void storesEachCardAsOneRowInBothFiles()
    {
        QFETCH(QByteArray, cardImage);
        QFETCH(int, dataType);
        QFETCH(QString, locNo);
        QFETCH(QString, initials);
        QFETCH(int, run);
        QFETCH(QStringList, datnRow);
        QFETCH(QString, mergedChartCd);
        LoadRunFixture f;
        // The period stores the run as a 16-bit number, hence the cast.
        f.state.Period.run = static_cast<std::int16_t>(run);
        KovDataWriter& writer = f.writer;
        // Check2 is off, so initialisation deletes nothing and each empty file must end with
        // exactly the one card.
        QVERIFY(writer.InitLoadRun(LoadRunFixture::choices(false, {dataType})));
        writer.WriteValidCard(card(cardImage), static_cast<CardDataType>(dataType), locNo, initials);
        // The rows are read back only after the run is finished.
        writer.finishLoadRun();

        const QList<QStringList> datn = LoadRunFixture::rows(f.year.datn);
        const QList<QStringList> mdan = LoadRunFixture::rows(f.year.mdan);
        QCOMPARE(datn.size(), 1);
        QCOMPARE(mdan.size(), 1);
        // Fields and both row lists share one order, so index i names the same field on each side;
        // a failure names the field and both values.
        for (int i = 0; i < LoadRunFixture::Fields.size(); ++i) {
            const QString field = LoadRunFixture::Fields[i];
            QVERIFY2(datn[0][i] == datnRow[i],
                     qPrintable(QStringLiteral("DATN %1: \"%2\" instead of \"%3\"").arg(field, datn[0][i], datnRow[i])));
            // MDAN must equal DATN in every field but ChartCd.
            const QString merged = field == QLatin1String("ChartCd") ? mergedChartCd : datnRow[i];
            QVERIFY2(mdan[0][i] == merged,
                     qPrintable(QStringLiteral("MDAN %1: \"%2\" instead of \"%3\"").arg(field, mdan[0][i], merged)));
        }
    }

    void initialisationClearsTheRunsUnprocessedRowsOfTheMonthForTheChosenTypes_data()
    {
        QTest::addColumn<bool>("check2");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QList<int>>("dataTypes");
        QTest::addColumn<QStringList>("keptInDatn");
        QTest::addColumn<QStringList>("keptInMdan");

        // Rows every case keeps: another run (RRUN2), May, July and 2025 dates, a row seeded as
        // processed (RDONE), and journals of 28 February and 1 March, which lie outside June.
        const QStringList others = {"F28", "M01", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25"};
        // Without Check2 nothing is deleted even for chosen types: both files keep all 13 seeded
        // rows and MDAN also its own PMDAN.
        QTest::newRow("Check2 not ticked")
            << false << "06" << QList<int>{0, 1}
            << QStringList{"F28", "J1", "M01", "P1", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1", "V1"}
            << QStringList{"F28", "J1", "M01", "P1", "PMDAN", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1",
                           "V1"};
        // R and P remove R1, R30 and P1 from both files and PMDAN from MDAN although DATN has no
        // such row; J1, S1 and V1 are of other types.
        QTest::newRow("R and P, also rows found only in MDAN")
            << true << "06" << QList<int>{0, 1}
            << QStringList{"F28", "J1", "M01", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1", "V1"}
            << QStringList{"F28", "J1", "M01", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1", "V1"};
        // Types 3, 4 and 5 remove only V1 and S1.
        QTest::newRow("V, S and U")
            << true << "06" << QList<int>{3, 4, 5}
            << QStringList{"F28", "J1", "M01", "P1", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25"}
            << QStringList{"F28", "J1", "M01", "P1", "PMDAN", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25"};
        // U alone leaves both files as with Check2 off.
        QTest::newRow("only U, whose letter selects nothing")
            << true << "06" << QList<int>{5}
            << QStringList{"F28", "J1", "M01", "P1", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1", "V1"}
            << QStringList{"F28", "J1", "M01", "P1", "PMDAN", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1",
                           "V1"};
        // With all six types only rows outside the run, the month, the year or the unprocessed
        // state survive.
        QTest::newRow("all six types") << true << "06" << QList<int>{0, 1, 2, 3, 4, 5} << others << others;
        // Checks the end of a short month: F28, dated 28 February, goes while M01, dated 1 March,
        // stays.
        QTest::newRow("February, up to its key ending in 31")
            << true << "02" << QList<int>{2}
            << QStringList{"J1", "M01", "P1", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1", "V1"}
            << QStringList{"J1", "M01", "P1", "PMDAN", "R1", "R30", "RDONE", "RJUL", "RMAY", "RRUN2", "RY25", "S1", "V1"};
    }
    void initialisationClearsTheRunsUnprocessedRowsOfTheMonthForTheChosenTypes()
    {
        QFETCH(bool, check2);
        QFETCH(QString, month);
        QFETCH(QList<int>, dataTypes);
        QFETCH(QStringList, keptInDatn);
        QFETCH(QStringList, keptInMdan);
        LoadRunFixture f;
        f.state.Period.month = month;
        // Both files get the same 13 rows; each seed gives voucher number, run, process date and
        // type letter.
        for (const QString& path : {f.year.datn, f.year.mdan}) {
            LoadRunFixture::seed(path, "R1", "1", 20260601, "R");
            LoadRunFixture::seed(path, "R30", "1", 20260630, "R");
            LoadRunFixture::seed(path, "P1", "1", 20260615, "P");
            LoadRunFixture::seed(path, "J1", "1", 20260615, "J");
            LoadRunFixture::seed(path, "V1", "1", 20260615, "V");
            LoadRunFixture::seed(path, "S1", "1", 20260615, "S");
            LoadRunFixture::seed(path, "RRUN2", "2", 20260615, "R");
            LoadRunFixture::seed(path, "RMAY", "1", 20260531, "R");
            LoadRunFixture::seed(path, "RJUL", "1", 20260701, "R");
            // The extra final 1 marks RDONE as processed, which keeps it in every case.
            LoadRunFixture::seed(path, "RDONE", "1", 20260615, "R", 1);
            LoadRunFixture::seed(path, "RY25", "1", 20250615, "R");
            LoadRunFixture::seed(path, "F28", "1", 20260228, "J");
            LoadRunFixture::seed(path, "M01", "1", 20260301, "J");
        }
        // PMDAN shows that MDAN rows are deleted even when DATN has no matching row.
        LoadRunFixture::seed(f.year.mdan, "PMDAN", "1", 20260620, "P");

        KovDataWriter& writer = f.writer;
        QVERIFY(writer.InitLoadRun(LoadRunFixture::choices(check2, dataTypes)));
        // No cards are written, so the lists reflect initialisation alone.
        writer.finishLoadRun();
        QCOMPARE(LoadRunFixture::voucherNos(f.year.datn), keptInDatn);
        QCOMPARE(LoadRunFixture::voucherNos(f.year.mdan), keptInMdan);
    }

    void repeatedRunStoresTheCardsOnceOnlyWithCheck2_data()
    {
        QTest::addColumn<bool>("check2");
        QTest::addColumn<int>("rowsAfterSecondRun");
        // The first run stores 3 rows; with Check2 the second run deletes them before writing
        // again, so 3 remain, and without it 3 + 3 = 6.
        QTest::newRow("Check2 ticked: the month's rows are replaced") << true << 3;
        QTest::newRow("Check2 not ticked: the rows are added again") << false << 6;
    }
    void repeatedRunStoresTheCardsOnceOnlyWithCheck2()
    {
        QFETCH(bool, check2);
        QFETCH(int, rowsAfterSecondRun);
        LoadRunFixture f;
        KovDataWriter& writer = f.writer;
        // Check2 on empty files deletes nothing; the same writer then serves a second InitLoadRun
        // after the first run is finished.
        QVERIFY(writer.InitLoadRun(LoadRunFixture::choices(true, {0, 1, 3})));
        writeThreeCards(writer);
        writer.finishLoadRun();
        QCOMPARE(LoadRunFixture::count(f.year.datn), 3);

        QVERIFY(writer.InitLoadRun(LoadRunFixture::choices(check2, {0, 1, 3})));
        writeThreeCards(writer);
        writer.finishLoadRun();
        QCOMPARE(LoadRunFixture::count(f.year.datn), rowsAfterSecondRun);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), rowsAfterSecondRun);
    }

    void runEndedHalfWayLeavesBothFilesAsTheyWere_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("a card whose amount cannot be stored") << "refused card";
        QTest::newRow("the run abandoned") << "abandoned";
        QTest::newRow("the writer destroyed") << "destroyed";
    }
    void runEndedHalfWayLeavesBothFilesAsTheyWere()
    {
        QFETCH(QString, ending);
        LoadRunFixture f;
        // Fifty seeded rows give both files content that the byte comparisons at the end must find
        // unchanged.
        for (const QString& path : {f.year.datn, f.year.mdan}) {
            for (int i = 0; i < 50; ++i)
                LoadRunFixture::seed(path, QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), "1", 20260610, "R");
        }
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);

        // A writer of the test's own, in a unique_ptr, so the destroyed case can end it mid-run
        // with reset.
        auto writer = std::make_unique<KovDataWriter>(f.state, f.dialogs);
        QVERIFY(writer->InitLoadRun(LoadRunFixture::choices(true, {0, 1, 2, 3, 4})));
        // spillEarly makes written pages reach the files before commit, so the size and journal
        // checks below can see the half-finished run.
        LoadRunFixture::spillEarly(*writer->connection());
        // Only cards / 2 = 2000 receipts are written before the run is ended one of three ways.
        const int cards = 4000;
        for (int i = 0; i < cards / 2; ++i)
            writer->WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
        // Half the run is in the files already, with the journals that can undo it. (Only looked at
        // from outside: opening and closing a file the engine holds would drop its locks.)
        QVERIFY(QFileInfo(f.year.datn).size() > datnBefore.size());
        QVERIFY(QFileInfo(f.year.mdan).size() > mdanBefore.size());
        QVERIFY(QFile::exists(f.year.datn + "-journal"));
        QVERIFY(QFile::exists(f.year.mdan + "-journal"));

        // Letters in column 31 cannot be converted to an amount: the writer must throw DbError
        // 3421 and leave the run by itself.
        if (ending == QLatin1String("refused card")) {
            bool refused = false;
            try {
                writer->WriteValidCard(card(cardText(ReceiptCard, {{31, "000000ABC45"}})), CardDataType::Receipt,
                                       "R2001Z1", "AB");
            } catch (const db::DbError& e) {
                refused = e.number() == 3421 && e.message().startsWith(QLatin1String("Data type conversion error."));
            }
            QVERIFY(refused);
            // The refusal already ended the run, so no abandonLoadRun follows.
            QVERIFY(!writer->inLoadRun());
        } else if (ending == QLatin1String("abandoned")) {
            writer->abandonLoadRun();
        } else {
            // Destroying the writer mid-run must undo the run as abandonLoadRun does.
            writer.reset();
        }
        // Each ending must restore both files byte for byte, remove both journals and leave the 50
        // seeded rows.
        QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
        QVERIFY(!QFile::exists(f.year.datn + "-journal"));
        QVERIFY(!QFile::exists(f.year.mdan + "-journal"));
        QCOMPARE(LoadRunFixture::count(f.year.datn), 50);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), 50);
    }

    // The commit writes the DATN file before it finds MDAN locked; the run is then undone in both.
    void commitRefusedForOneFileLeavesBothAsTheyWere()
    {
        LoadRunFixture f;
        // One row per file, so the end can check that MDAN still holds only R0001.
        LoadRunFixture::seed(f.year.datn, "R0001", "1", 20260610, "R");
        LoadRunFixture::seed(f.year.mdan, "R0001", "1", 20260610, "R");
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);

        KovDataWriter& writer = f.writer;
        QVERIFY(writer.InitLoadRun(LoadRunFixture::choices(true, {0})));
        for (int i = 0; i < 100; ++i)
            writer.WriteValidCard(card(ReceiptCard), CardDataType::Receipt, "R0001Z1", "AB");
        // Another reader of the MDAN file holds it while the run ends, longer than the commit waits.
        db::LockWait::setCommitPatience(std::chrono::milliseconds(300));
        // The guard restores the default patience when the test leaves, even on a failed check, so
        // later cases wait as usual.
        const auto patience = qScopeGuard([] { db::LockWait::setCommitPatience(db::LockWait::DefaultCommitPatience); });
        auto reader = db::Connection::open(f.year.mdan);
        // A separate connection is needed for its read to stand against the writer's commit.
        QVERIFY(reader.get() != writer.connection());
        {
            // While this read transaction with its query is open, finishLoadRun must give up after
            // the 300 ms patience with DbError 5 mentioning "locked".
            db::Transaction readRun(*reader, db::Transaction::Mode::ReadRun);
            reader->execute(QStringLiteral("select count(*) from KovData"));
            QVERIFY(throwsDbError([&] { writer.finishLoadRun(); }, 5, QStringLiteral("locked")));
        }
        // The reader lets go before the files are read, so the comparisons see the undone state.
        reader.reset();
        // A refused commit still ends the run.
        QVERIFY(!writer.inLoadRun());
        QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
        QCOMPARE(LoadRunFixture::voucherNos(f.year.mdan), QStringList{"R0001"});
    }

    void filesThatCannotTakeTheRunEndItBeforeAnythingChanges_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        // %1 is filled below with the missing path in native separators; the month case has no
        // path.
        QTest::newRow("main file missing") << "main" << "The main database file %1 was not found.";
        QTest::newRow("DATN file missing") << "datn" << "The DATN database file %1 was not found.";
        QTest::newRow("MDAN file missing") << "mdan" << "The MDAN database file %1 was not found.";
        QTest::newRow("MDAN path is a folder") << "mdan folder" << "The MDAN database file %1 was not found.";
        // Month "6 " has a blank instead of a leading zero; the message quotes it with the year
        // and run.
        QTest::newRow("month not two digits")
            << "month" << "The process period is not valid (month \"6 \", year 2026, run 1).";
    }
    void filesThatCannotTakeTheRunEndItBeforeAnythingChanges()
    {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        LoadRunFixture f;
        for (const QString& path : {f.year.datn, f.year.mdan})
            LoadRunFixture::seed(path, "R0001", "1", 20260610, "R");
        QString missing;
        // main, datn and both mdan cases delete the named file; mdan folder then puts a directory
        // at the same path.
        if (problem == QLatin1String("main"))
            missing = f.year.mainDb;
        else if (problem == QLatin1String("datn"))
            missing = f.year.datn;
        else if (problem.startsWith(QLatin1String("mdan")))
            missing = f.year.mdan;
        if (!missing.isEmpty())
            QVERIFY(QFile::remove(missing));
        if (problem == QLatin1String("mdan folder"))
            QVERIFY(QDir().mkdir(missing));
        if (problem == QLatin1String("month"))
            f.state.Period.month = QStringLiteral("6 ");
        // bytes gives an empty array for a deleted file, so the before and after comparison also
        // holds for it.
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);

        // The dialog stub is given the exact text, ending in a CR LF line saying nothing changed.
        f.dialogs.expectMessage((missing.isEmpty() ? message : message.arg(QDir::toNativeSeparators(missing)))
                                + QStringLiteral("\r\nNothing was deleted or loaded."));
        KovDataWriter& writer = f.writer;
        // InitLoadRun reports the problem by returning false, not by throwing, and the writer
        // never enters the run.
        QVERIFY(!writer.InitLoadRun(LoadRunFixture::choices(true, {0, 1, 2, 3, 4})));
        QVERIFY(!writer.inLoadRun());
        QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
    }
};

// Runs the private slots without a GUI application; the moc include is needed because the QObject
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLoadRunWriter)
#include "tst_loadrunwriter.moc"
