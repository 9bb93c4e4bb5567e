#include "EditRunFixture.h"

using namespace talvern;
using namespace editcards;

// Geometry on the recording printer (Courier metrics), landscape A4 16838 x 11906, 10 points: a
// character 120.02 twips wide, a line 227 high; PageBottom 10506. Loc No at 560, the card line and the
// captions at 1460, messages at 5321, summary lines at 5261. Heading: line 1 at 400, line 2 at 727,
// title at 1181, captions at 1635 and 1862, rulers at 2089 and 2316 (U: 1635 and 1862).
namespace {

QStringList heading(const QString& initials, const QString& batch, int page, int titleX, const QString& title)
{
    return {"400 500 Zovuderu Daroda (" + initials + ") _",
            "400 6419 TENURO KESANDE UNIVERSITY",
            QStringLiteral("400 %1 Batch %2, Page %3").arg(page < 10 ? 10482 : 10362).arg(batch).arg(page),
            "727 500 15/06/2026",
            "727 7079 TALVERN SYSTEM (KOV)",
            "727 11322 (RKOV 03)",
            QStringLiteral("1181 %1 %2 _").arg(titleX).arg(title)};
}

const QString ReceiptTitle = QStringLiteral("CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026)");
const QString PaymentTitle = QStringLiteral("CASH TRANSACTION (PAYMENT) EDIT RUN (June 2026)");
const QString JournalTitle = QStringLiteral("CASH TRANSACTION (JOURNAL) EDIT RUN (June 2026)");
const QString InvalidTitle = QStringLiteral("INVALID DATA TYPE EDIT RUN (June 2026)");

const QStringList ReceiptCaptions{
    "1635 1460  VCR  BK CHQE  R          ACCOUNT               DR    PAYER'S      PARTICULAR OF RECEIPT BT S C",
    "1862 1460  NO   CD  NO   T  DATE       NO      AMOUNT     CR     NAMES       <--------><DBW ><DRCD NO N N",
    "2089 500 Loc",
    "2089 1460 00000 00 00111 1 11111122 222222223 33333333344 4 4444444555555555 566666666667777777777 88 8 8",
    "2316 500 No _",
    "2316 1460 12345 67 89012 3 45678901 234567890 12345678901 2 3456789012345678 901234567890123456789 01 2 3 _"};
const QStringList PaymentCaptions{
    "1635 1460  VCR  BK CHQE  R          ACCOUNT               DR    PAYEE'S      PARTICULAR OF PAYMENT BT S C",
    "1862 1460  NO   CD  NO   T  DATE       NO      AMOUNT     CR     NAMES       <LPO><INV ><SRV><SUP> NO N N",
    "2089 500 Loc",
    "2089 1460 00000 00 00111 1 11111122 222222223 33333333344 4 4444444555555555 566666666667777777777 88 8 8",
    "2316 500 No _",
    "2316 1460 12345 67 89012 3 45678901 234567890 12345678901 2 3456789012345678 901234567890123456789 01 2 3 _"};
const QStringList JournalCaptions{
    "1635 1460  VCR  BK CHQE  R         ACCOUNT                DR                                      BT S C",
    "1862 1460  NO   CD  NO   T  DATE     NO         AMOUNT    CR           NARRATIONS                 NO N N",
    "2089 500 Loc",
    "2089 1460 00000 00 00111 1 11111122 222222223 33333333344 4 4444444555555555566666666667777777777 88 8 8",
    "2316 500 No _",
    "2316 1460 12345 67 89012 3 45678901 234567890 12345678901 2 3456789012345678901234567890123456789 01 2 3 _"};
const QStringList InvalidCaptions{
    "1635 500 Loc", "1635 1460 00000000011111111112222222222333333333344444444445555555555666666666677777777778888",
    "1862 500 No _", "1862 1460 12345678901234567890123456789012345678901234567890123456789012345678901234567890123 _"};

QStringList summary(int y, const QString& batch, int cards, const QString& total, int valid, int invalid)
{
    return {QStringLiteral("%1 5261 No in Batch:- %2 = %3").arg(y).arg(batch).arg(cards),
            QStringLiteral("%1 5261 Batch Total for Valid Records only = %2").arg(y + 227).arg(total),
            QStringLiteral("%1 5261 No of Valid Records Processed = %2").arg(y + 454).arg(valid),
            QStringLiteral("%1 5261 No of InValid Records Processed = %2").arg(y + 681).arg(invalid)};
}

// Fails the test at the first line that differs.
void compareSheet(const EditRunFixture& f, int sheet, const QStringList& expected)
{
    const QStringList got = f.sheet(sheet);
    for (int i = 0; i < std::min(got.size(), expected.size()); ++i)
        QVERIFY2(got[i] == expected[i], qPrintable(QStringLiteral("sheet %1 line %2:\n got %3\nwant %4")
                                                        .arg(sheet).arg(i + 1).arg(got[i], expected[i])));
    QCOMPARE(got.size(), expected.size());
}

void compareSheets(const EditRunFixture& f, const QList<QStringList>& expected)
{
    QCOMPARE(f.printer.sheetsPrinted(), expected.size());
    for (int s = 0; s < expected.size(); ++s) {
        compareSheet(f, s + 1, expected[s]);
        if (QTest::currentTestFailed())
            return;
    }
}

// Rejected receipts R0001.. of one batch, each with one message.
QList<QByteArray> rejectedReceipts(int count, const char* batch)
{
    QList<QByteArray> lines;
    for (int i = 1; i <= count; ++i)
        lines << receipt(QByteArray("R") .append(QByteArray::number(i).rightJustified(4, '0')).constData(), batch,
                         "099999999");
    return lines;
}

// The "Batch bb, Page n" text of every printed sheet.
QStringList pageTexts(const EditRunFixture& f)
{
    QStringList out;
    for (int s = 1; s <= f.printer.sheetsPrinted(); ++s)
        out << f.printer.textsOn(s).at(2).text;
    return out;
}

} // namespace

class TestEditRunPrint : public QObject {
    Q_OBJECT
private slots:
    // Two operators over receipts, payments, journals and invalid cards, valid cards included: batch 01
    // runs from AB's receipts over AB's payments into CD's payments; a comma makes two cards; a
    // blank line counts in the positions; the type-8 payment gets its star; every pass and batch
    // starts a page numbered 1; a summary after a pass change stands alone on its page.
    void wholeRunPrinted()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt(), receipt("R0002", "01", "099999999"), receipt("R0003") + ",XYZ", "",
                               payment("C0004", "01", "8", "LPO12 ORDER")});
        f.writeCardFile("CD", {payment("C0005", "01"), journal(), "X0001 NOT A CARD" + QByteArray(63, ' ') + "02"});
        f.makeForm();
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 5}, .includeValid = true});

        compareSheets(f, {
            heading("AB", "01", 1, 5098, ReceiptTitle) + ReceiptCaptions + QStringList{
                "2543 560 1",
                "2543 1460 R0001 12 00123 9 15062026 011234567 00000012345 1 JOHN DOE         *FEES                 01 A 1",
                "2770 560 R0002Z1",
                "2770 1460 R0002 12 00123 9 15062026 099999999 00000012345 1 JOHN DOE         *FEES                 01 A 1",
                "2997 5321 Chart Code:- 099999999 not valid; CC 22-30",
                "3224 560 3",
                "3224 1460 R0003 12 00123 9 15062026 011234567 00000012345 1 JOHN DOE         *FEES                 01 A 1"},
            heading("AB", "01", 1, 5098, PaymentTitle) + PaymentCaptions + QStringList{
                "2543 560 6",
                "2543 1460 C0004 12 00456 8 16062026 021000000 00000020000   ACME LTD         *LPO12 ORDER          01 b 2"},
            heading("AB", "01", 1, 5098, PaymentTitle) + summary(1408, "01", 4, "000,000,446.90", 3, 1),
            heading("AB", "  ", 1, 5638, InvalidTitle) + InvalidCaptions + QStringList{
                "2316 560 0004Z1",
                "2316 1460 XYZ                                                                                ",
                "2543 5321 Data Types Not Valid"},
            heading("AB", "  ", 1, 5638, InvalidTitle) + summary(1408, "  ", 1, "000,000,000.00", 0, 1),
            heading("CD", "01", 1, 5098, PaymentTitle) + PaymentCaptions + QStringList{
                "2543 560 1",
                "2543 1460 C0005 12 00456 1 16062026 021000000 00000020000   ACME LTD         *GOODS                01 b 2"},
            heading("CD", "01", 1, 5098, PaymentTitle) + summary(1408, "01", 1, "000,000,200.00", 1, 0),
            heading("CD", "02", 1, 5098, JournalTitle) + JournalCaptions + QStringList{
                "2543 560 2",
                "2543 1460 01234 00 00007 5 01062026 011234567 00000099900 1 TRANSFER TO RESERVE                   02 J 4"},
            heading("CD", "02", 1, 5638, InvalidTitle) + InvalidCaptions + QStringList{
                "2316 560 0003Y2",
                "2316 1460 X0001 NOT A CARD                                                               02  ",
                "2543 5321 Data Types Not Valid"} + summary(2997, "02", 2, "000,000,999.00", 1, 1),
        });
        QCOMPARE(f.printer.jobsEnded(), 1);
        QCOMPARE(f.printer.newPageCalls(), 8);
        QCOMPARE(f.printer.jobName(), QStringLiteral("(RKOV 03)"));
        QVERIFY(!f.cursor.isBusy());
        // Print mode leaves the selection in view, Check2 included.
        for (const char* name : {"Command2", "Command3", "Text1", "Text2", "Text3", "Check1", "Check2"})
            QVERIFY2(f.control<QWidget>(name)->isVisibleTo(f.form.get()), name);
        QVERIFY(!f.control<QWidget>("Command1")->isVisibleTo(f.form.get()));
        QVERIFY(!f.form->grid().isVisible());
    }

    // Batch totals by the sign of each data type: receipts and journals credits less debits, payments
    // and salaries debits less credits, stores issues their value whatever column 42 holds.
    void batchTotals_data()
    {
        QTest::addColumn<QList<QByteArray>>("cards");
        QTest::addColumn<QList<int>>("dataTypes");
        QTest::addColumn<QString>("total");

        auto debit = [](QByteArray card) { card[41] = ' '; return card; };
        auto credit = [](QByteArray card) { card[41] = '1'; return card; };
        QTest::newRow("receipt credit less debit") << QList<QByteArray>{receipt(), debit(receipt("R0002"))}
                                                   << QList<int>{0} << "000,000,000.00";
        QTest::newRow("receipt debit") << QList<QByteArray>{debit(receipt())} << QList<int>{0} << "-000,000,123.45";
        QTest::newRow("payment debit less credit") << QList<QByteArray>{payment(), payment("C0003"), credit(payment("C0004"))}
                                                   << QList<int>{1} << "000,000,200.00";
        QTest::newRow("journal credit") << QList<QByteArray>{journal("01234", "01")} << QList<int>{2} << "000,000,999.00";
        QTest::newRow("journal debit") << QList<QByteArray>{debit(journal("01234", "01"))} << QList<int>{2}
                                       << "-000,000,999.00";
        QTest::newRow("stores issue adds its value, credit flag or not")
            << QList<QByteArray>{storesIssue("01"), credit(storesIssue("01"))} << QList<int>{3} << "000,000,009.00";
        QTest::newRow("salary debit") << QList<QByteArray>{salary()} << QList<int>{4} << "000,002,500.00";
        QTest::newRow("salary credit") << QList<QByteArray>{credit(salary())} << QList<int>{4} << "-000,002,500.00";
        QTest::newRow("receipts then payments, one batch")
            << QList<QByteArray>{receipt("R0001", "06"), payment("C0002", "06"), salary()} << QList<int>{0, 1, 4}
            << "000,002,823.45";
    }

    void batchTotals()
    {
        QFETCH(QList<QByteArray>, cards);
        QFETCH(QList<int>, dataTypes);
        QFETCH(QString, total);
        EditRunFixture f;
        f.writeCardFile("AB", cards);
        f.makeForm();
        f.run({.operators = {0}, .dataTypes = dataTypes});
        // Only the summary is printed, on a page of its own.
        QCOMPARE(f.printer.sheetsPrinted(), 1);
        const QStringList sheet = f.sheet(1);
        QCOMPARE(sheet.size(), 11);
        QCOMPARE(sheet[8], QStringLiteral("1635 5261 Batch Total for Valid Records only = ") + total);
        QCOMPARE(sheet[9], QStringLiteral("1862 5261 No of Valid Records Processed = %1").arg(cards.size()));
    }

    // A page that fills up: a rejected card's line and first message stay together below PageBottom,
    // the next card starts a page; a summary crossing the foot at a batch change goes on the next page
    // without captions, and at the end of the run stays on the page of its first line.
    void pageOverflow()
    {
        EditRunFixture f;
        // 17 cards of two lines from 2770: the 17th card line lies at 2770 + 32 x 227 = 10034, its
        // message at 10261; the 18th card is checked at 10261 < 10506 and lies at 10488 and 10715.
        f.writeCardFile("AB", rejectedReceipts(19, "01") + QList<QByteArray>{receipt("R0020", "02", "099999999")});
        f.makeForm();
        f.run({.operators = {0}, .dataTypes = {0}});

        QCOMPARE(f.printer.sheetsPrinted(), 3);
        QStringList first = f.sheet(1);
        QCOMPARE(first.size(), 7 + 6 + 18 * 3);
        QCOMPARE(first.mid(first.size() - 3),
                 (QStringList{"10488 560 R0018Z1",
                              "10488 1460 R0018 12 00123 9 15062026 099999999 00000012345 1 JOHN DOE         *FEES                 01 A 1",
                              "10715 5321 Chart Code:- 099999999 not valid; CC 22-30"}));
        // Card 19 on page 2, then the batch summary from 2770 + 2 x 227 on.
        compareSheet(f, 2, heading("AB", "01", 2, 5098, ReceiptTitle) + ReceiptCaptions + QStringList{
                                 "2770 560 R0019Z1",
                                 "2770 1460 R0019 12 00123 9 15062026 099999999 00000012345 1 JOHN DOE         *FEES                 01 A 1",
                                 "2997 5321 Chart Code:- 099999999 not valid; CC 22-30"}
                                 + summary(3451, "01", 19, "000,000,000.00", 0, 19));
        QCOMPARE(pageTexts(f), (QStringList{"Batch 01, Page 1", "Batch 01, Page 2", "Batch 02, Page 1"}));
        compareSheet(f, 3, heading("AB", "02", 1, 5098, ReceiptTitle) + ReceiptCaptions + QStringList{
                               "2770 560 R0020Z1",
                               "2770 1460 R0020 12 00123 9 15062026 099999999 00000012345 1 JOHN DOE         *FEES                 02 A 1",
                               "2997 5321 Chart Code:- 099999999 not valid; CC 22-30"}
                               + summary(3451, "02", 1, "000,000,000.00", 0, 1));
    }

    // A batch summary reaching the foot of a page at a batch change continues on a new page whose
    // heading names the summarised batch, operator and title, without captions.
    void summaryCrossesThePageFoot()
    {
        EditRunFixture f;
        // 17 cards end with a message at 10261; the summary's first line lies at 10715: a new page.
        f.writeCardFile("AB", rejectedReceipts(17, "01"));
        f.writeCardFile("CD", {journal("01234", "03")});
        f.makeForm();
        f.run({.operators = {0, 1}, .dataTypes = {0, 2}, .includeValid = true});
        QCOMPARE(pageTexts(f), (QStringList{"Batch 01, Page 1", "Batch 01, Page 1", "Batch 03, Page 1"}));
        compareSheet(f, 2, heading("AB", "01", 1, 5098, ReceiptTitle) + summary(1408, "01", 17, "000,000,000.00", 0, 17));
    }

    // The end-of-run summary checks the page only before its first line: the others may run below
    // PageBottom on the same page.
    void endOfRunSummaryStaysOnItsPage()
    {
        EditRunFixture f;
        f.writeCardFile("AB", rejectedReceipts(16, "01") + QList<QByteArray>{receipt("R0017")});
        f.makeForm();
        f.run({.operators = {0}, .dataTypes = {0}, .includeValid = true});
        // 16 rejected cards end at 9807; the valid line 17 lies at 10034; the summary's first line at
        // 10488 is still above PageBottom, the other three run below it on the same page.
        QCOMPARE(f.printer.sheetsPrinted(), 1);
        const QStringList sheet = f.sheet(1);
        QCOMPARE(sheet.mid(sheet.size() - 4), summary(10488, "01", 17, "000,000,123.45", 1, 16));
    }

    // Start batch, start page and end page, read against the page numbers of each batch.
    void startAndEndPages_data()
    {
        QTest::addColumn<QString>("startBatch");
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("endPage");
        QTest::addColumn<QStringList>("pages");

        // Batch 01 has two pages and its summary, batch 02 one, batch 03 two with the summary.
        QTest::newRow("everything") << "" << "" << ""
                                    << QStringList{"Batch 01, Page 1", "Batch 01, Page 2", "Batch 02, Page 1",
                                                   "Batch 03, Page 1", "Batch 03, Page 2"};
        QTest::newRow("start page 2: first batch reaching it") << "" << "2" << ""
                                                               << QStringList{"Batch 01, Page 2", "Batch 02, Page 1",
                                                                              "Batch 03, Page 1", "Batch 03, Page 2"};
        QTest::newRow("start batch 3, page 2") << "3" << "2" << ""
                                               << QStringList{"Batch 03, Page 2"};
        QTest::newRow("start batch 03, page 1") << " 03 " << "1" << "" << QStringList{"Batch 03, Page 1", "Batch 03, Page 2"};
        QTest::newRow("start batch without start page") << "3" << "" << ""
                                                        << QStringList{"Batch 01, Page 1", "Batch 01, Page 2",
                                                                       "Batch 02, Page 1", "Batch 03, Page 1",
                                                                       "Batch 03, Page 2"};
        QTest::newRow("end page 1 ends at batch 01 page 2") << "" << "" << "1" << QStringList{"Batch 01, Page 1"};
        QTest::newRow("start page abc") << "" << "abc" << "" << QStringList{"Batch 01, Page 1", "Batch 01, Page 2",
                                                                            "Batch 02, Page 1", "Batch 03, Page 1",
                                                                            "Batch 03, Page 2"};
        QTest::newRow("start page beyond every batch") << "" << "3" << "" << QStringList{};
        QTest::newRow("end page before start page") << "" << "2" << "1" << QStringList{};
    }

    void startAndEndPages()
    {
        QFETCH(QString, startBatch);
        QFETCH(QString, startPage);
        QFETCH(QString, endPage);
        QFETCH(QStringList, pages);
        EditRunFixture f;
        f.writeCardFile("AB", rejectedReceipts(19, "01") + rejectedReceipts(1, "02") + rejectedReceipts(19, "03"));
        f.makeForm();
        f.run({.operators = {0}, .dataTypes = {0}, .startBatch = startBatch, .startPage = startPage, .endPage = endPage});
        QCOMPARE(pageTexts(f), pages);
        QCOMPARE(f.printer.newPageCalls(), std::max<qsizetype>(0, pages.size() - 1));
        QCOMPARE(f.printer.jobsEnded(), 1);
        QVERIFY(!f.cursor.isBusy());
        QCOMPARE(f.form->lastOutcome().ReachedEnd, endPage.isEmpty());
    }

    // A printer narrower than the report: No ends the run with nothing printed, Yes prints.
    void widthWarning_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void widthWarning()
    {
        QFETCH(bool, yes);
        EditRunFixture f;
        f.writeCardFile("AB", rejectedReceipts(1, "01"));
        f.makeForm();
        f.dialogs.expectMessage(
            Message{QStringLiteral("Report Witdth > Paper Width; your report may be truncated\r\n\r\n"
                                   "Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer "
                                   "orientation using:\r\n  The Printer SetUp sub-menu of FILE main Menu\r\n\r\n"
                                   "Proceed printing any how? "),
                    QStringLiteral("Printer Width Message"), MessageButtons::YesNo, MessageIcon::Information},
            yes ? MessageAnswer::Yes : MessageAnswer::No);
        // The report needs the width of 102 characters plus 120 twips: 16838 is passed from 14 points on.
        f.control<QComboBox>("Combo1")->addItem(QStringLiteral("18"));
        f.run({.operators = {0}, .dataTypes = {0}, .fontSize = QStringLiteral("18")});
        QCOMPARE(f.printer.sheetsPrinted(), yes ? 1 : 0);
        QVERIFY(!f.cursor.isBusy());
    }
};

QTEST_MAIN(TestEditRunPrint)
#include "tst_editrunprint.moc"
