// Card files as the edit run reads them, shown in the display grid: how a line may end, what an
// amount field may hold, and how a card's control characters are shown.
#include "EditRunFixture.h"

using namespace talvern;
using cardtest::cardText;

namespace {

// Each row feeds raw bytes to operator AB's receipt file and runs the receipt edit pass shown in
// the grid with valid cards included. It then compares every grid row. Receipt is the base card
// that receiptWith varies, and receiptRun builds the expected heading, card and summary rows.
// shown turns a card into the text the grid gives it, so expected rows follow the card bytes
// instead of restating them.
const QByteArray Receipt = editcards::receipt();  // R0001, 123.45 credit, batch 01

// Starts from Receipt with the voucher number at column 1, then hands each field to cardText in
// turn on the card built so far.
QByteArray receiptWith(const char* voucher, std::initializer_list<cardtest::At> fields)
{
    QByteArray card = cardText(Receipt, {{1, voucher}});
    for (const cardtest::At& f : fields)
        card = cardText(card, {f});
    return card;
}

// The grid rows of a run over receipts that all belong to batch 01: the pass's heading, the cards,
// then the batch summary.
QStringList receiptRun(const QStringList& cardRows, int valid, int invalid, const char* total)
{
    // Three heading rows open the pass. The batch count is valid plus invalid, so a run of 3 valid
    // and 0 invalid reads "= 3".
    QStringList rows{"|", "|CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026) - ZED ALPHA BETA", "|"};
    rows << cardRows;
    rows << QStringLiteral("|No in Batch:- 01 = %1").arg(valid + invalid)
         << QStringLiteral("|Batch Total for Valid Records only = %1").arg(QLatin1String(total))
         << QStringLiteral("|No of Valid Records Processed = %1").arg(valid)
         << QStringLiteral("|No of InValid Records Processed = %1").arg(invalid);
    return rows;
}

// Each tab becomes U+2409, the visible tab symbol, which is how these grid rows show a tab. Other
// bytes are read as Latin-1.
QString shown(const QByteArray& card)
{
    return QString::fromLatin1(card).replace(QLatin1Char('\t'), QChar(0x2409));
}

} // namespace

class TestEditRunCardFiles : public QObject {
    Q_OBJECT
private slots:
    void cardFileShownInGrid_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");

        const QByteArray r1 = receiptWith("R0001", {});
        const QByteArray r2 = receiptWith("R0002", {});
        const QByteArray r3 = receiptWith("R0003", {});
        // A valid card is listed under its locator: R, the four-digit card position and operator
        // code Z1, as in R0003Z1 for the third line. A rejected card shows its bare position
        // instead.
        const QString valid1 = "R0001Z1|" + shown(r1), valid2 = "R0002Z1|" + shown(r2), valid3 = "R0003Z1|" + shown(r3);

        // Three valid receipts of 123.45 make the batch total 370.35.
        QTest::newRow("lines ended by CR alone") << r1 + "\r" + r2 + "\r" + r3 + "\r"
                                                 << receiptRun({valid1, valid2, valid3}, 3, 0, "000,000,370.35");
        QTest::newRow("lines ended by CR, CR LF and LF") << r1 + "\r" + r2 + "\r\n" + r3 + "\n"
                                                         << receiptRun({valid1, valid2, valid3}, 3, 0, "000,000,370.35");
        // An empty line between CRs still counts as a card position.
        QTest::newRow("empty line between CRs") << r1 + "\r\r" + r3
                                                << receiptRun({valid1, "R0003Z1|" + shown(r3)}, 2, 0, "000,000,246.90");

        // The amount takes columns 31 to 41, as the messages' CC 31-41 say. This eleven-character
        // value leaves a blank in the last column, which rejects the card and leaves the valid
        // total at 0.00.
        const QByteArray trailingBlank = receiptWith("R0001", {{31, "0000001234 "}});
        QTest::newRow("blank after the amount's digits")
            << trailingBlank + "\n"
            << receiptRun({"1|" + shown(trailingBlank), "|Amount:- 0000001234  not valid; CC 31-41"}, 0, 1,
                          "000,000,000.00");
        const QByteArray innerBlank = receiptWith("R0001", {{31, "00000 12345"}});
        QTest::newRow("blank between the amount's digits")
            << innerBlank + "\n"
            << receiptRun({"1|" + shown(innerBlank), "|Amount:- 00000 12345 not valid; CC 31-41"}, 0, 1,
                          "000,000,000.00");
        // Blanks before the digits stand where zeros would: the amount is read by its positions.
        const QByteArray leadingBlanks = receiptWith("R0001", {{31, "      12345"}});
        QTest::newRow("blanks before the amount's digits")
            << leadingBlanks + "\n" << receiptRun({"R0001Z1|" + shown(leadingBlanks)}, 1, 0, "000,000,123.45");

        const QByteArray tabbed = receiptWith("R0001", {{43, "JOHN\tDOE"}});
        QTest::newRow("tab in a valid card") << tabbed + "\n"
                                             << receiptRun({"R0001Z1|R00011200123915062026011234567000000123451JOHN\u2409DOE"
                                                            "        *FEES                01A1"},
                                                           1, 0, "000,000,123.45");
        const QByteArray tabbedAmount = receiptWith("R0001", {{31, "0000001234\t"}});
        QTest::newRow("tab in a rejected card's amount")
            << tabbedAmount + "\n"
            << receiptRun({"1|" + shown(tabbedAmount), "|Amount:- 0000001234\u2409 not valid; CC 31-41"}, 0, 1,
                          "000,000,000.00");
    }
    void cardFileShownInGrid()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        EditRunFixture f;
        // The file goes where the run-1 card file for initials AB lies, as cardFilePaths checks,
        // and it is written before the form is made.
        QDir(f.year.dir.path()).mkpath(QStringLiteral("D202606"));
        QFile cards(f.year.dir.filePath(QStringLiteral("D202606/Ko202606.AB")));
        QVERIFY(cards.open(QIODevice::WriteOnly));
        cards.write(file);
        cards.close();
        f.makeForm();
        // Operator 0 is the one whose initials are AB, and data type 0 is the receipt pass.
        f.run({.operators = {0}, .dataTypes = {0}, .display = true, .includeValid = true});
        QCOMPARE(f.gridRows(), expected);
    }
};

QTEST_MAIN(TestEditRunCardFiles)
#include "tst_editruncardfiles.moc"
