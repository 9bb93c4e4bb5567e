/*
 * Checks the fund and budget report, run through PrintFundAndBudget on a FundBudgetRun fixture,
 * both as grid rows on screen and as texts on printed pages. Closing rows of the trial balance
 * become one block per account in code order, each titled from the main file's charts. Under each
 * block the month's vouchers are grouped by object class. Other cases check the order
 * MonthVouchers gives an account's vouchers, the layout of one voucher line, the status line,
 * paging, the page range, the typed report date and reading the merged file. Each run builds a
 * fresh fixture, so nothing printed or shown carries over between runs.
 */
#include "FundBudgetRun.h"
#include "ledgers/FundAndBudget.h"
#include "ledgers/MonthVouchers.h"
#include <QtTest>
#include <algorithm>

using namespace talvern;

namespace {

// Every printed block starts with this line and then BlockCaptions, so counting this line in a
// page's body counts the blocks on that page (see pagePolicy).
const QString Banner =
    QStringLiteral("<----------------------  C L O S I N G  A M O U N T  ---------------------->");
// The block's captions as pageBody returns them: one printed line, its texts in x order joined by
// "|".
const QString BlockCaptions = QStringLiteral("Chart Cd|Chart Title|Last Month|This Month|A Year Ago|End Last Year");
// A grid row of four empty cells. The grid puts one after each account row, and one before and
// after each object class title.
const QString EmptyRow = QStringLiteral("|||");

// Turns "code=title" strings into the map addCharts writes. The code is whatever stands before the
// first "=", and the title is everything after it with spaces kept. An empty code is allowed, and
// a repeated code keeps its last title.
QMap<QString, QString> chartsOf(const QStringList& charts)
{
    QMap<QString, QString> titles;
    for (const QString& chart : charts)
        titles.insert(chart.section(QLatin1Char('='), 0, 0), chart.section(QLatin1Char('='), 1));
    return titles;
}

// Vouchers of March 2024, run 1, as the voucher cases use them (see vouchers_data).
const QStringList MarchVouchers{
    "P|C0012|12|01234|1|20240305|118004070|01|1500| |JOHN DOE LIMITED12345INV001SRV01SUP01|P0001AB|03|A|1||1",
    "R|R0001|12|00000|9|20240304|118001000|00|250|1|JANE ROE        *SCHOOL FEES TERM ONE|R0001AB|01|B|2||1",
    "J|J0001|12|00000|5|20240306|118004070|01|100|1|YEAR END ADJUSTMENT OF WAGES ACCRUED|J0001AB|02|C|3||1",
    "P|C0099|13|04444|1|20240307|118004070|01|40| |PETTY SUPPLIES  11111INV002SRV02SUP02|P0002AB|03|A|1||1",
    "V|CRIV01|||4|20240308|118004070|01|75| |PRINTING PAPER A4   RM00010001100010001000007.500|V0001AB||||016413068|1",
    "P|C0100|12|05555|1|20240309|118004070|01|60| |OTHER RUN|P0003AB|03|A|1||2",
    "P|C0101|12|05556|1|20240401|118004070|01|70| |NEXT MONTH|P0004AB|03|A|1||1"};

// A voucher of March 2024, run 1, in addVouchers' form, its fields given as they are stored.
QString voucherRow(const QString& dataType, const QString& voucherNo, const QString& bankCode, const QString& recType,
                   const QString& chartCd, const QString& objClass, const QString& amount, const QString& drcr,
                   const QString& otherFields, const QString& recPos, const QString& invCode = {})
{
    // Cheque number, process date, batch, section, clerk and the last field are fixed. That is why
    // every expected line of voucherLines reads "01234" and "05/03/2024" and ends "03 A 1 ".
    return QStringList{dataType, voucherNo, bankCode, "01234", recType, "20240305", chartCd, objClass, amount, drcr,
                       otherFields, recPos, "03", "A", "1", invCode, "1"}
        .join(QLatin1Char('|'));
}

// The voucher a row of voucherRow stands for.
AccountVoucher voucherOf(const QString& row)
{
    // Fields are taken by position in addVouchers' order; the seventeenth field is not carried
    // into the voucher.
    const QStringList f = row.split(QLatin1Char('|'));
    AccountVoucher v;
    v.DataType = f[0];
    v.VoucherNo = f[1];
    v.BankCode = f[2];
    v.ChequeNo = f[3];
    v.RecType = f[4];
    v.ProcessDate = f[5];
    v.ChartCd = f[6];
    v.ObjClass = f[7];
    // Dereferenced without a check, so every row passed here must hold an amount that
    // Currency::parse accepts.
    v.Amount = *Currency::parse(f[8]);
    v.DRCR = f[9];
    v.OtherFields = f[10];
    v.RecPos = f[11];
    v.BatchNo = f[12];
    v.SectionCode = f[13];
    v.ClerkNo = f[14];
    v.InvCode = f[15];
    return v;
}

} // namespace

class TestFundAndBudget : public QObject {
    Q_OBJECT

private slots:
    // Each case runs displayed, then printed with a page per account.
    void blocks_data()
    {
        QTest::addColumn<QString>("login");  // year/month/run/previous run
        // Rows for addClosings as "key|code|amount". The key is year, month and run written
        // together, so 2024021 is February 2024, run 1. A negative amount is stored on the debit
        // side, so -1234.5 shows as 1,234.50 DR.
        QTest::addColumn<QStringList>("closings");
        QTest::addColumn<QStringList>("charts");
        // Grid body rows of four cells: code, title, the closing amounts run together in one cell,
        // and an empty fourth cell.
        QTest::addColumn<QStringList>("grid");
        // The bodies of all printed pages in turn, each line being its texts in x order. Here each
        // amount is a separate text.
        QTest::addColumn<QStringList>("paper");

        const QStringList wages{"118004070=WAGES AND SALARIES"};
        // Last month's -1234.5 and this month's 1234.5 both sit in the grid's third cell, last
        // month first; on paper they are two texts.
        QTest::newRow("both closing amounts") << "2024/03/1/1"
                                              << QStringList{"2024021|118004070|-1234.5", "2024031|118004070|1234.5"}
                                              << wages
                                              << QStringList{"118004070|WAGES AND SALARIES|1,234.50 DR  1,234.50 CR    |",
                                                             EmptyRow}
                                              << QStringList{Banner, BlockCaptions,
                                                             "118004070|WAGES AND SALARIES|1,234.50 DR|1,234.50 CR"};
        // A zero amount shows as 0.00 with no side.
        QTest::newRow("only this month, zero") << "2024/03/1/1" << QStringList{"2024031|118004070|0"} << wages
                                               << QStringList{"118004070|WAGES AND SALARIES|  0.00    |", EmptyRow}
                                               << QStringList{Banner, BlockCaptions, "118004070|WAGES AND SALARIES|0.00"};
        // Only the Last Month column is filled; the This Month column stays blank.
        QTest::newRow("only last month") << "2024/03/1/1" << QStringList{"2024021|118004070|1234.5"} << wages
                                         << QStringList{"118004070|WAGES AND SALARIES|1,234.50 CR      |", EmptyRow}
                                         << QStringList{Banner, BlockCaptions,
                                                        "118004070|WAGES AND SALARIES|1,234.50 CR"};
        // Blocks come out in code order, so 118000001 comes before 118009999 whatever the load
        // order. An account with no chart row gets "*******". The title is trimmed and wrapped by
        // words: "RESEARCH AND DEVELOPMENT GRANTS" is 31 characters, and adding " ACCOUNT" would
        // make 39, wider than the 36 "X" the fixture's width gives. The amount stands on the last
        // title line.
        QTest::newRow("a missing code, then a three-line title")
            << "2024/03/1/1" << QStringList{"2024031|118009999|5", "2024031|118000001|-7"}
            << QStringList{"118009999= RESEARCH AND DEVELOPMENT GRANTS ACCOUNT HELD FOR THE SCHOOL OF POSTGRADUATE STUDIES "}
            << QStringList{"118000001|*******|  7.00 DR    |", EmptyRow, "118009999|RESEARCH AND DEVELOPMENT GRANTS||",
                           "|ACCOUNT HELD FOR THE SCHOOL OF||", "|POSTGRADUATE STUDIES|  5.00 CR    |", EmptyRow}
            << QStringList{Banner, BlockCaptions, "118000001|*******|7.00 DR", Banner, BlockCaptions,
                           "118009999|RESEARCH AND DEVELOPMENT GRANTS", "ACCOUNT HELD FOR THE SCHOOL OF",
                           "POSTGRADUATE STUDIES|5.00 CR"};
        // The chart's row without a new code is no account's title.
        QTest::newRow("blank and empty codes: no title")
            << "2024/03/1/1" << QStringList{"2024031||-7", "2024031|   |3", "2024031|118004070|1"}
            << QStringList{"=UNCODED TITLE 1", "118004070=WAGES AND SALARIES"}
            << QStringList{"|*******|  7.00 DR    |", EmptyRow, "   |*******|  3.00 CR    |", EmptyRow,
                           "118004070|WAGES AND SALARIES|  1.00 CR    |", EmptyRow}
            << QStringList{Banner, BlockCaptions, "*******|7.00 DR", Banner, BlockCaptions, "   |*******|3.00 CR",
                           Banner, BlockCaptions, "118004070|WAGES AND SALARIES|1.00 CR"};
        // Last month is the year before's December in this year's file.
        QTest::newRow("run 1 of January 2019")
            << "2019/01/1/1" << QStringList{"2018121|118004070|10", "2019011|118004070|20", "2019012|118004070|99"}
            << wages << QStringList{"118004070|WAGES AND SALARIES|10.00 CR  20.00 CR    |", EmptyRow}
            << QStringList{Banner, BlockCaptions, "118004070|WAGES AND SALARIES|10.00 CR|20.00 CR"};
        // Run 2 of April (2019042, holding 99) is passed over: with previous run 1, the Last Month
        // column reads April run 1, 2019041.
        QTest::newRow("run 1 of May 2019")
            << "2019/05/1/1" << QStringList{"2019042|118004070|99", "2019041|118004070|10", "2019051|118004070|20"}
            << wages << QStringList{"118004070|WAGES AND SALARIES|10.00 CR  20.00 CR    |", EmptyRow}
            << QStringList{Banner, BlockCaptions, "118004070|WAGES AND SALARIES|10.00 CR|20.00 CR"};
        // With run 3 and previous run 2, Last Month reads 2019122 (10), not 2019121 (99).
        QTest::newRow("December run 3")
            << "2019/12/3/2" << QStringList{"2019121|118004070|99", "2019122|118004070|10", "2019123|118004070|20"}
            << wages << QStringList{"118004070|WAGES AND SALARIES|10.00 CR  20.00 CR    |", EmptyRow}
            << QStringList{Banner, BlockCaptions, "118004070|WAGES AND SALARIES|10.00 CR|20.00 CR"};
    }
    void blocks()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, closings);
        QFETCH(QStringList, charts);
        QFETCH(QStringList, grid);
        QFETCH(QStringList, paper);
        // The login text "2024/03/1/1" splits into year 2024, month "03", run 1 and previous run
        // 1.
        const QStringList l = login.split(QLatin1Char('/'));
        // Shown first, then printed, each time on a new fixture, so the grid and the printer start
        // empty.
        for (const bool display : {true, false}) {
            FundBudgetRun r;
            r.login(l[0].toInt(), qPrintable(l[1]), l[2].toInt(), l[3].toInt());
            r.addClosings(closings);
            r.addCharts(chartsOf(charts));
            r.selection.OutputMode = display ? ReportOutputMode::Display : ReportOutputMode::Print;
            const ReportOutcome outcome = PrintFundAndBudget(r.selection, r.services());
            if (display) {
                QCOMPARE(outcome.Ending, ReportOutcome::End::Displayed);
                QCOMPARE(r.bodyRows(), grid);
            } else {
                QCOMPARE(outcome.Ending, ReportOutcome::End::Printed);
                QStringList printed;
                // Pages are joined in order, so the expected list reads straight across page
                // breaks.
                for (int page = 1; page <= r.printer.sheetsPrinted(); ++page)
                    printed << r.pageBody(page);
                QCOMPARE(printed, paper);
            }
        }
    }

    // Under each account its vouchers of the run's month, by object class, each class under its title.
    void vouchers()
    {
        // Negative closings show as debits: 016413068 at -75 gives 75.00 DR, 01754C12 at 1250
        // gives 1,250.00 CR, and 118004070 at -1515 gives 1,515.00 DR.
        FundBudgetRun r;
        r.addClosings({"2024031|016413068|-75", "2024031|01754C12|1250", "2024031|118004070|-1515"});
        // The chart row coded "  .  01" gives class 01 its title "PERSONAL EMOLUMENTS". Class 00
        // has no such row and reads "00 - ".
        r.addCharts({{"016413068", "STORES STOCK"},
                     {"01754C12", "BANK 12 CURRENT ACCOUNT"},
                     {"118004070", "WAGES AND SALARIES"},
                     {"  .  01", "PERSONAL EMOLUMENTS"}});
        // C0100, with 2 in its last field, and C0101, dated 1 April, appear under no account.
        // C0099 of bank 13 is listed under wages but stays out of bank 12's block.
        r.addVouchers(MarchVouchers);
        r.selection.OutputMode = ReportOutputMode::Display;
        QCOMPARE(PrintFundAndBudget(r.selection, r.services()).Ending, ReportOutcome::End::Displayed);
        const QStringList class01{EmptyRow, "|01 - PERSONAL EMOLUMENTS||", EmptyRow};
        // A voucher line's second grid cell starts at the payee's name, which stands whole in it.
        const QStringList expected =
            QStringList{"016413068|STORES STOCK|  75.00 DR    |", EmptyRow} + class01
            // A stores issue under its stock account is a credit whatever its DRCR.
            + QStringList{"V0001AB|CRIV0          4 08/03/2024              75.00 CR 1  |PRINTING PAPER A 4   R M00010 "
                          "00110 00100         |",
                          "01754C12|BANK 12 CURRENT ACCOUNT|  1,250.00 CR    |", EmptyRow,
                          // Bank 12's receipts and payments, the bank's side shown; no title for class 00.
                          EmptyRow, "|00 - ||", EmptyRow,
                          "R0001AB|R0001 12 00000 9 04/03/2024             250.00 DR    |JANE ROE         *SCHOOL FEES "
                          "TERM ONE     01 B 2 |"}
            + class01
            + QStringList{"P0001AB|C0012 12 01234 1 05/03/2024           1,500.00 CR 1  |JOHN DOE LIMITED 12345 INV001 "
                          "SRV01 SUP01  03 A 1 |",
                          "118004070|WAGES AND SALARIES|  1,515.00 DR    |", EmptyRow}
            + class01
            + QStringList{"P0001AB|C0012 12 01234 1 05/03/2024           1,500.00 DR    |JOHN DOE LIMITED 12345 INV001 "
                          "SRV01 SUP01  03 A 1 |",
                          "P0002AB|C0099 13 04444 1 07/03/2024              40.00 DR    |PETTY SUPPLIES   11111 INV002 "
                          "SRV02 SUP02  03 A 1 |",
                          "V0001AB|CRIV0          4 08/03/2024              75.00 DR    |PRINTING PAPER A 4   R M00010 "
                          "00110 00100         |",
                          "J0001AB|J0001 12 00000 5 06/03/2024             100.00 CR 1  |YEAR END ADJUSTM ENT O F WAGE S "
                          "ACC RUED   02 C 3 |"};
        // Particulars are cut into pieces of 16, 5, 6, 5 and 5 characters, so "YEAR END ADJUSTMENT
        // OF WAGES ACCRUED" gives "YEAR END ADJUSTM", "ENT O", "F WAGE", "S ACC" and "RUED". After
        // a star, as in JANE ROE's receipt, the text runs on uncut. The voucher number CRIV01 is
        // cut to five characters. Under wages, class 01 lists C0012, C0099, CRIV01 and J0001 in
        // number order.
        QCOMPARE(r.bodyRows(), expected);
    }

    // An account's vouchers in its order, however many parts the month is read in: object class then
    // voucher number, letter case aside, equal ones in load order; a stock account's by InvCode first.
    void voucherOrder_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("vouchers");
        QTest::addColumn<QStringList>("order");  // RecPos of the account's vouchers

        const QString other = QStringLiteral("PAYEE");
        // Class comes first, so L3's class 01 leads the 02s. Within 02, c0001 and C0001 tie once
        // case is set aside and keep load order, L2 then L4. C00011 follows C0001 as the longer
        // key, then comes C0002. L7's class "2" sorts after "02". L6, on chart 118OO4070 written
        // with letters O, does not belong to the account.
        QTest::newRow("class, then number, case aside, ties in load order")
            << "118004070"
            << QStringList{voucherRow("P", "C0002", "12", "1", "118004070", "02", "1", " ", other, "L1"),
                           voucherRow("P", "c0001", "12", "1", "118004070", "02", "1", " ", other, "L2"),
                           voucherRow("P", "C0001", "12", "1", "118004070", "01", "1", " ", other, "L3"),
                           voucherRow("P", "C0001", "12", "1", "118004070", "02", "1", " ", other, "L4"),
                           voucherRow("P", "C00011", "12", "1", "118004070", "02", "1", " ", other, "L5"),
                           voucherRow("P", "C0001", "12", "1", "118OO4070", "01", "1", " ", other, "L6"),
                           voucherRow("P", "C000", "12", "1", "118004070", "2", "1", " ", other, "L7")}
            << QStringList{"L3", "L2", "L4", "L5", "L1", "L7"};
        // Numbers longer than six characters, a class of three and texts beyond ASCII are ordered as
        // the short ones are.
        QTest::newRow("long and accented keys among short ones")
            << "118004070"
            << QStringList{voucherRow("P", "C0001234", "12", "1", "118004070", "01", "1", " ", other, "L1"),
                           voucherRow("P", "C00012", "12", "1", "118004070", "01", "1", " ", other, "L2"),
                           voucherRow("P", "É0001", "12", "1", "118004070", "01", "1", " ", other, "L3"),
                           voucherRow("P", "é0000", "12", "1", "118004070", "01", "1", " ", other, "L4"),
                           voucherRow("P", "C0001", "12", "1", "118004070", "011", "1", " ", other, "L5"),
                           voucherRow("P", "c00012", "12", "1", "118004070", "01", "1", " ", other, "L6")}
            << QStringList{"L2", "L6", "L1", "L4", "L3", "L5"};
        // L2, found by its own chart and with an empty InvCode, comes first. L1 and L3 share
        // InvCode 016413068 and order by class, 01 then 02. L3 matches both by chart and by
        // InvCode but is listed once. L4's InvCode ends in 9, so it is left out.
        QTest::newRow("stock account: by InvCode, a voucher found both ways once")
            << "016413068"
            << QStringList{voucherRow("V", "V0002", "", "4", "118004070", "01", "1", " ", other, "L1", "016413068"),
                           voucherRow("P", "C0001", "12", "1", "016413068", "01", "1", " ", other, "L2"),
                           voucherRow("V", "V0001", "", "4", "016413068", "02", "1", " ", other, "L3", "016413068"),
                           voucherRow("V", "V0003", "", "4", "118004070", "01", "1", " ", other, "L4", "016413069")}
            << QStringList{"L2", "L1", "L3"};
        // The full number decides, not the load order: C00012 comes before C00013.
        QTest::newRow("six-character numbers apart only in their last character, loaded in reverse")
            << "118004070"
            << QStringList{voucherRow("P", "C00013", "12", "1", "118004070", "01", "1", " ", other, "L1"),
                           voucherRow("P", "C00012", "12", "1", "118004070", "01", "1", " ", other, "L2")}
            << QStringList{"L2", "L1"};
        // The seventh character still decides: C000122 comes before C000123.
        QTest::newRow("seven-character numbers apart only in their last character, loaded in reverse")
            << "118004070"
            << QStringList{voucherRow("P", "C000123", "12", "1", "118004070", "01", "1", " ", other, "L1"),
                           voucherRow("P", "C000122", "12", "1", "118004070", "01", "1", " ", other, "L2")}
            << QStringList{"L2", "L1"};
        // The 016420011 account takes the InvCode route as the stock account does, so L2, with an
        // empty InvCode, comes ahead of L1.
        QTest::newRow("clearing account 01642: by InvCode too")
            << "016420011"
            << QStringList{voucherRow("V", "V0002", "", "4", "118004070", "01", "1", " ", other, "L1", "016420011"),
                           voucherRow("J", "J0001", "", "5", "016420011", "01", "1", " ", other, "L2")}
            << QStringList{"L2", "L1"};
        // L2 is a journal and L4 belongs to bank 13, so both are left out. A lowercase "r" still
        // counts as a receipt. Class 00's L3 leads, then C0001 comes before C0002.
        QTest::newRow("bank: its receipts and payments only, by class and number")
            << "01754C12"
            << QStringList{voucherRow("P", "C0002", "12", "1", "118004070", "01", "1", " ", other, "L1"),
                           voucherRow("J", "J0001", "12", "5", "118004070", "01", "1", " ", other, "L2"),
                           voucherRow("r", "R0001", "12", "9", "118001000", "00", "1", "1", other, "L3"),
                           voucherRow("P", "C0001", "13", "1", "118004070", "01", "1", " ", other, "L4"),
                           voucherRow("P", "C0001", "12", "1", "118004070", "01", "1", " ", other, "L5")}
            << QStringList{"L3", "L5", "L1"};
    }
    void voucherOrder()
    {
        QFETCH(QString, account);
        QFETCH(QStringList, vouchers);
        QFETCH(QStringList, order);
        FundBudgetRun r;
        r.addVouchers(vouchers);
        // The month read whole and read in three parts must give the same order.
        for (const int parts : {1, 3}) {
            const MonthVouchers month(r.datn, r.state, parts);
            QStringList listed;
            // rowsFor gives row indices into the month; each voucher's RecPos (L1, L2 and so on
            // here) identifies it in the result.
            for (const std::uint32_t row : month.rowsFor(account))
                listed << month.voucher(row).RecPos;
            QCOMPARE(listed, order);
        }
    }

    // Vouchers of plain printable ASCII are written straight from their stored fields, the others
    // through their texts; either way the line is the same on screen (two cells, a tab shown as a
    // blank) and on paper.
    void voucherLines_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("voucher");
        QTest::addColumn<QString>("line");  // as printed after the Loc No

        const QString wages = QStringLiteral("118004070");
        // Widths in this line: voucher number 5, bank 2, cheque 5, rec type 1 and then the date,
        // 27 characters in all. The amount is right-aligned to column 46, and the side and DRCR
        // mark fill the line to 53, where the name's cell begins on screen.
        QTest::newRow("payment") << wages
                                 << voucherRow("P", "C0012", "12", "1", wages, "01", "1500", " ",
                                               "JOHN DOE LIMITED12345INV001SRV01SUP01", "P0001AB")
            << QStringLiteral("C0012 12 01234 1 05/03/2024           1,500.00 DR    JOHN DOE LIMITED 12345 INV001 SRV01 SUP01  03 A 1 ");
        // A DRCR of "1" reads CR with the mark. After a star the particulars are not cut into
        // pieces.
        QTest::newRow("particulars after a star")
            << wages << voucherRow("R", "R0001", "12", "9", wages, "00", "250", "1", "JANE ROE        *SCHOOL FEES TERM ONE",
                                   "R0001AB")
            << QStringLiteral("R0001 12 01234 9 05/03/2024             250.00 CR 1  JANE ROE         *SCHOOL FEES TERM ONE     03 A 1 ");
        // Empty fields leave their width blank, and a blank DRCR reads DR with no mark.
        QTest::newRow("short and empty fields")
            << wages << voucherRow("J", "J1", "", "", wages, "", "0.01", "", "SHORT", "")
            << QStringLiteral("J1       01234   05/03/2024               0.01 DR    SHORT                                      03 A 1 ");
        // J000123 is cut to J0001, bank 123 to 12, rec type 55 to 5, and DRCR XY to its X. The
        // particulars keep 16, 5, 6, 5 and 5 characters and drop the rest. A negative amount keeps
        // its minus sign.
        QTest::newRow("long fields cut, a two-character side")
            << wages << voucherRow("J", "J000123", "123", "55", wages, "010", "-7", "XY",
                                   "A NAME LONGER THAN SIXTEEN 123456789012345678901234567890", "R0001ABCD")
            << QStringLiteral("J0001 12 01234 5 05/03/2024              -7.00 DR X  A NAME LONGER TH AN SI XTEEN  12345 67890  03 A 1 ");
        // A 21-character amount is wider than its 19-character column. It is not cut: one blank
        // still comes before it, and everything after it moves three characters right.
        QTest::newRow("an amount wider than its column")
            << wages << voucherRow("J", "J0001", "00", "5", wages, "01", "12345678901234.56", " ", "WIDE", "W0001AB")
            << QStringLiteral("J0001 00 01234 5 05/03/2024 12,345,678,901,234.56 DR    WIDE                                       03 A 1 ");
        // Under wages a receipt with DRCR "1" reads CR 1, as the star case shows; under its bank
        // the same kind of receipt reads DR with no mark.
        QTest::newRow("receipt under its bank") << "01754C12"
                                                << voucherRow("R", "R0001", "12", "9", wages, "00", "250", "1",
                                                              "JANE ROE        *SCHOOL FEES", "R0001AB")
            << QStringLiteral("R0001 12 01234 9 05/03/2024             250.00 DR    JANE ROE         *SCHOOL FEES              03 A 1 ");
        QTest::newRow("journal of a bank's payment run under the bank")
            << "01754C12" << voucherRow("P", "J0001", "12", "5", wages, "01", "10", "1", "JOURNAL", "P0009AB")
            << QStringLiteral("J0001 12 01234 5 05/03/2024              10.00 CR 1  JOURNAL                                    03 A 1 ");
        // The issue's DRCR is blank, yet under its stock account it reads CR 1. The empty bank
        // code leaves two blanks.
        QTest::newRow("stores issue under its stock account")
            << "016413068" << voucherRow("V", "CRIV01", "", "4", wages, "01", "75", " ", "PAPER", "V0001AB", "016413068")
            << QStringLiteral("CRIV0    01234 4 05/03/2024              75.00 CR 1  PAPER                                      03 A 1 ");
        // Written through their texts: characters beyond ASCII, and a tab, which the grid shows as its mark.
        QTest::newRow("accented particulars")
            << wages << voucherRow("P", "C0012", "12", "1", wages, "01", "15", " ", "JOSÉ DOÑA       12345INV001", "P0001AB")
            << QStringLiteral("C0012 12 01234 1 05/03/2024              15.00 DR    JOSÉ DOÑA        12345 INV001              03 A 1 ");
        // The tag "P0001\tB" holds a tab as well. On screen both tabs show as the tab mark; on
        // paper each tab stays a tab.
        QTest::newRow("a tab in the particulars")
            << wages << voucherRow("P", "C0012", "12", "1", wages, "01", "15", " ", "JOHN\tDOE        12345", "P0001\tB")
            << QStringLiteral("C0012 12 01234 1 05/03/2024              15.00 DR    JOHN\tDOE         12345                     03 A 1 ");
    }
    void voucherLines()
    {
        QFETCH(QString, account);
        QFETCH(QString, voucher);
        QFETCH(QString, line);
        // Parsed once for its RecPos, which leads both expected lines.
        const AccountVoucher v = voucherOf(voucher);
        for (const bool display : {true, false}) {
            FundBudgetRun r;
            // A closing of 1 for the account gives it a block for the voucher to stand under.
            r.addClosings({"2024031|" + account + "|1"});
            r.addVouchers({voucher});
            r.selection.OutputMode = display ? ReportOutputMode::Display : ReportOutputMode::Print;
            PrintFundAndBudget(r.selection, r.services());
            if (display) {
                // The second cell from the name on, right after the tag.
                const QString expected = QStringList{v.RecPos, line.left(53), line.mid(53), QString()}
                                             .join(QLatin1Char('|'))
                                             .replace(QLatin1Char('\t'), QChar(0x2409));
                // Row 5 comes after the account row, its empty row, and the class's empty row,
                // title row and empty row. The cells are the tag, the first 53 characters, the
                // rest of the line, and an empty fourth cell. Tabs become U+2409, as the grid
                // shows them.
                QCOMPARE(r.bodyRows().value(5), expected);
            } else {
                const QString expected = v.RecPos + QLatin1Char('|') + line;
                // The paper body has no empty rows, so the voucher line is at index 4, after the
                // banner, the captions and the account's line.
                QCOMPARE(r.pageBody(1).value(4), expected);
            }
        }
    }

    void noClosingRows_data()
    {
        QTest::addColumn<bool>("display");
        QTest::newRow("display") << true;
        QTest::newRow("print") << false;
    }
    // An empty block, as "**", and no voucher under it.
    void noClosingRows()
    {
        QFETCH(bool, display);
        FundBudgetRun r;
        // Only a voucher and no closing rows, so the voucher has no account to stand under.
        r.addVouchers({MarchVouchers[0]});
        r.selection.OutputMode = display ? ReportOutputMode::Display : ReportOutputMode::Print;
        PrintFundAndBudget(r.selection, r.services());
        if (display) {
            QCOMPARE(r.bodyRows(), QStringList{EmptyRow});
        } else {
            // On paper there is a single sheet, whose body is the banner and the captions alone.
            QCOMPARE(r.printer.sheetsPrinted(), 1);
            QCOMPARE(r.pageBody(1), (QStringList{Banner, BlockCaptions}));
        }
    }

    // A month whose trial balance was never computed still goes out with its headings; the status
    // line says why nothing stands under them.
    void statusLineWithoutTrialBalance_data()
    {
        QTest::addColumn<QStringList>("closings");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("status");  // %O: where the print went
        const QString why = QStringLiteral("the period has no trial balance rows");
        // With no closing rows at all, the status line gives the reason after the output.
        QTest::newRow("never computed, printed") << QStringList{} << false << "Report printed to %O; " + why;
        QTest::newRow("never computed, shown")
            << QStringList{} << true << "Report shown with its headings only: " + why;
        // Rows for last month alone do not count; only rows under this month's key, 2024031, do.
        QTest::newRow("only last month computed, printed")
            << QStringList{"2024021|118004070|1234.5"} << false << "Report printed to %O; " + why;
        QTest::newRow("this month computed, printed")
            << QStringList{"2024031|118004070|1234.5"} << false << "Report printed to %O";
        // When rows exist and the report is shown, the status line is empty.
        QTest::newRow("this month computed, shown") << QStringList{"2024031|118004070|1234.5"} << true << "";
    }
    void statusLineWithoutTrialBalance()
    {
        QFETCH(QStringList, closings);
        QFETCH(bool, display);
        QFETCH(QString, status);
        FundBudgetRun r;
        r.addClosings(closings);
        r.addCharts(chartsOf({"118004070=WAGES AND SALARIES"}));
        r.selection.OutputMode = display ? ReportOutputMode::Display : ReportOutputMode::Print;
        const ReportOutcome outcome = PrintFundAndBudget(r.selection, r.services());
        QCOMPARE(outcome.Ending, display ? ReportOutcome::End::Displayed : ReportOutcome::End::Printed);
        // %O is filled in with outcome.Output, the place the print went, before comparing.
        QCOMPARE(ReportStatusLine(outcome), QString(status).replace(QStringLiteral("%O"), outcome.Output));
    }

    void pagePolicy_data()
    {
        QTest::addColumn<bool>("pagePerAccount");
        QTest::addColumn<QList<int>>("blocksPerPage");
        QTest::newRow("Check2 ticked: a page per account") << true << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
        // A block starts a new page at three quarters of the page bottom (7,729.5 twips at 10 points):
        // the seventh would start at 8,445.
        QTest::newRow("Check2 unticked: new page at three quarters") << false << QList<int>{6, 2};
    }
    void pagePolicy()
    {
        QFETCH(bool, pagePerAccount);
        QFETCH(QList<int>, blocksPerPage);
        FundBudgetRun r;
        // Eight accounts of 1.00 each, 118000001 to 118000008.
        for (int i = 1; i <= 8; ++i)
            r.addClosings({QStringLiteral("2024031|11800000%1|1").arg(i)});
        r.selection.Check2 = pagePerAccount;
        QCOMPARE(PrintFundAndBudget(r.selection, r.services()).Ending, ReportOutcome::End::Printed);
        QList<int> banners;
        // Counting Banner in each page's body counts the blocks on that page.
        for (int page = 1; page <= r.printer.sheetsPrinted(); ++page)
            banners << int(r.pageBody(page).count(Banner));
        QCOMPARE(banners, blocksPerPage);
        if (!pagePerAccount) {
            // Two line steps between blocks on a page.
            QList<int> bannerY;
            for (const auto& t : r.printer.textsOn(1))
                if (t.text == Banner)
                    bannerY << t.y;
            // Banner, captions and account line take three steps of 227 twips, and two more steps
            // lie between blocks: 5 × 227 = 1,135. The sixth banner therefore stands at 8,445 −
            // 1,135 = 7,310, still short of 7,729.5, so it stays on page 1.
            QCOMPARE(bannerY.value(1) - bannerY.value(0), 5 * 227);
        }
    }

    void startAndEndPage_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<ReportOutcome::End>("ending");
        QTest::newRow("start 3 and end 4") << "3" << "4" << QStringList{"Page 3", "Page 4"} << ReportOutcome::End::Printed;
        QTest::newRow("start 0: nothing printed") << "0" << "" << QStringList{} << ReportOutcome::End::NothingPrinted;
    }
    void startAndEndPage()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, pages);
        QFETCH(ReportOutcome::End, ending);
        FundBudgetRun r;
        // Five accounts. Pages 3 and 4 are expected to exist, so each account takes a page here.
        for (int i = 1; i <= 5; ++i)
            r.addClosings({QStringLiteral("2024031|11800000%1|1").arg(i)});
        r.selection.StartPage = start;
        r.selection.EndPage = end;
        QCOMPARE(PrintFundAndBudget(r.selection, r.services()).Ending, ending);
        QStringList printedPages;
        for (const auto& t : r.printer.texts())
            if (t.text.startsWith(QLatin1String("Page ")))
                printedPages << t.text;
        QCOMPARE(printedPages, pages);
        // The job is ended once, even when start page 0 prints nothing.
        QCOMPARE(r.printer.jobsEnded(), 1);
        if (!pages.isEmpty())
            QCOMPARE(r.pageBody(1).value(2), QStringLiteral("118000003|*******|1.00 CR"));
    }

    void reportDateAsTyped()
    {
        FundBudgetRun r;
        r.addClosings({"2024031|118004070|1"});
        // A leading blank in the typed date is kept; the text must appear exactly as typed, at x
        // 500.
        r.selection.ReportDate = QStringLiteral(" 31 March");
        PrintFundAndBudget(r.selection, r.services());
        const auto texts = r.printer.textsOn(1);
        const bool found = std::any_of(texts.begin(), texts.end(), [](const auto& t) {
            return t.text == QLatin1String(" 31 March") && t.x == 500;
        });
        QVERIFY(found);
    }

    // With "For VUZ?" the closing rows and vouchers come from the merged file, the titles still from the main file.
    void forVuzReadsTheMergedFile()
    {
        FundBudgetRun r;
        r.addClosings({"2024031|118004070|1"});
        // The merged file gets its own closing for 118000000, while the main file's 118004070 must
        // not show.
        r.addClosings({"2024031|118000000|2"}, r.mdan);
        r.addVouchers({MarchVouchers[3]});
        // C0099 copied onto chart 118000000. The replace works on the copy, so MarchVouchers stays
        // as it is.
        r.addVouchers({QString(MarchVouchers[3]).replace("118004070", "118000000")}, r.mdan);
        // Titles go to the main file only, yet the merged account still finds its title there.
        r.addCharts({{"118000000", "MERGED FEES"}});
        r.selection.ForVuz = true;
        r.selection.ReportDatabase = r.mdan;
        r.selection.OutputMode = ReportOutputMode::Display;
        PrintFundAndBudget(r.selection, r.services());
        const QStringList rows = r.bodyRows();
        QCOMPARE(rows.value(0), QStringLiteral("118000000|MERGED FEES|  2.00 CR    |"));
        // Six rows: the merged account's line, its empty rows and class title, and one voucher.
        // The main file's account and voucher are absent.
        QCOMPARE(rows.size(), 6);
        // Row 5 is the merged file's copy of C0099, tagged P0002AB.
        QVERIFY(rows.value(5).startsWith(QLatin1String("P0002AB|C0099 13")));
    }
};

QTEST_MAIN(TestFundAndBudget)
#include "tst_fundandbudget.moc"
