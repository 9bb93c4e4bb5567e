/*
 * Tests how ChartsProfile prints the charts of accounts and how its SplitNewChart step works,
 * using a ProfilesFixture that supplies the services, a chart table, a recording printer, scripted
 * dialogs and a busy cursor. Each test seeds charts with addCharts and builds ChartsReportOptions,
 * usually from newCodesByFund with some fields overridden. It then runs the profile and compares
 * the texts the printer recorded, each written as "x y size |text|". Data-driven slots pair with
 * _data functions, which QtTest runs first to fill the rows that QFETCH reads. Failure paths check
 * that nothing was placed, that the cursor is not left busy and that every scripted dialog was
 * answered.
 */
#include "ProfilesFixture.h"
#include "reference/profiles/ChartsProfile.h"
#include <QtTest>

using namespace talvern;

// These declarations let QTest::addColumn and QFETCH carry the two option enums as column values
// in data rows.
Q_DECLARE_METATYPE(ChartCodeOption)
Q_DECLARE_METATYPE(ChartRowOption)

namespace {

// Layout at 8 points on the recording printer: a character is 96.02 twips wide, a line 181 high
// (204 at the title's 9 points). Heading line 2 at 400 + 181 + 100 = 681, the title at
// 681 + 2 x 204 = 1089, the captions at 1089 + 2 x 181 = 1451; detail line k at 1451 + 181 k.
// Columns with "Use New Chart": serial 768 wide at 300, code 1344 at 1128, title at 2532.
ChartsReportOptions newCodesByFund(const QString& titleChars = QStringLiteral("20"))
{
    // The default options that most tests start from and then adjust.
    ChartsReportOptions o;
    // This prints the new code in the code column. Its 14-character column is what the header's
    // geometry describes.
    o.Codes = ChartCodeOption::NewCode;
    // The selection fields are, in order, the rows to print, sorting by old code, and fund first:
    // here new codes only, not sorted by old code, and ordered by fund.
    o.Selection = {ChartRowOption::NewCodesOnly, false, true};
    // The third box is the title width in characters. The fourth is the font size of 8, which the
    // layout figures above assume.
    o.Boxes = {QString(), QString(), titleChars, QStringLiteral("8")};
    return o;
}

QString widthWarning()
{
    // The text must match the profile's message character for character, CRLF breaks included,
    // because expectMessage compares it whole.
    return QStringLiteral("Report Witdth > Paper Width; your report may be truncated\r\n\r\n"
                          "Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer orientation "
                          "using:\r\n  The Printer SetUp sub-menu of FILE main Menu\r\n\r\nProceed printing? ");
}

// The detail lines of a page: the texts after the heading's ten (with a code caption).
QStringList details(const ProfilesFixture& f, int page)
{
    // The heading places seven texts, index 6 being the title, then three captions. mid(10)
    // therefore leaves only the detail texts, three per chart line.
    return f.page(page).mid(10);
}

} // namespace

class TestChartsReport : public QObject {
    Q_OBJECT

private slots:
    void codeOptions_data()
    {
        // Each row pairs a code option with the texts expected from index 7 on: the captions
        // first, then the detail lines.
        QTest::addColumn<ChartCodeOption>("option");
        QTest::addColumn<QStringList>("captionsAndLines");

        // Two charts sorted by old code: one with a new code, one without.
        QTest::newRow("use old chart") << ChartCodeOption::OldCode
                                       << QStringList{"300 1451 8u |S/No|", "1428 1451 8u |OLD CODE|",
                                                      "3532 1451 8u |TITLE|", "360 1632 8 |     1|",
                                                      "1188 1632 8 |01.0001  |", "2592 1632 8 |SALARIES|",
                                                      "360 1813 8 |     2|", "1188 1813 8 |02.000222|",
                                                      "2592 1813 8 |BANK CHARGES|"};
        // New codes print split as 2-3-4 digits, so 021030401 prints as 02-103-0401. BANK CHARGES
        // has no new code, so its line places only the serial and the title.
        QTest::newRow("use new chart") << ChartCodeOption::NewCode
                                       << QStringList{"300 1451 8u |S/No|", "1428 1451 8u |NEW CODE|",
                                                      "3532 1451 8u |TITLE|", "360 1632 8 |     1|",
                                                      "1188 1632 8 |02-103-0401|", "2592 1632 8 |SALARIES|",
                                                      "360 1813 8 |     2|", "2592 1813 8 |BANK CHARGES|"};
        // The code column is 22 characters (2112 twips): the title column starts at 3300.
        QTest::newRow("both codes") << ChartCodeOption::BothCodes
                                    << QStringList{"300 1451 8u |S/No|", "1428 1451 8u |NEW CODE   OLD CODE|",
                                                   "4300 1451 8u |TITLE|", "360 1632 8 |     1|",
                                                   "1188 1632 8 |02-103-0401  01.0001  |", "3360 1632 8 |SALARIES|",
                                                   "360 1813 8 |     2|", "1188 1813 8 |             02.000222|",
                                                   "3360 1813 8 |BANK CHARGES|"};
        // No code column: the title column follows the serial's gap.
        QTest::newRow("no code option") << ChartCodeOption::None
                                        << QStringList{"300 1451 8u |S/No|", "2188 1451 8u |TITLE|",
                                                       "360 1632 8 |     1|", "1248 1632 8 |SALARIES|",
                                                       "360 1813 8 |     2|", "1248 1813 8 |BANK CHARGES|"};
    }

    void codeOptions()
    {
        QFETCH(ChartCodeOption, option);
        QFETCH(QStringList, captionsAndLines);
        // Serial 1 is SALARIES because the rows are sorted by old code, so 01.0001 comes before
        // 02.000222.
        ProfilesFixture f;
        // An old code longer than nine characters is cut to nine.
        f.addCharts({{"02.0002223", "", "BANK CHARGES"}, {"01.0001", "021030401", "SALARIES"}});
        ChartsReportOptions o = newCodesByFund();
        o.Codes = option;
        // All rows, sorted by old code, fund first. This keeps the line order the same for every
        // code option.
        o.Selection = {ChartRowOption::AllRows, true, true};
        ChartsProfile profile(f.services());
        QVERIFY(profile.PrintChartsOfAccounts(o));
        const QStringList placed = f.page(1);
        QCOMPARE(placed.mid(7), captionsAndLines);
        // The title at index 6 is centred at x 2781 in 9 points. Only the old-code option gets the
        // short title.
        QCOMPARE(placed[6], option == ChartCodeOption::OldCode
                                ? QStringLiteral("2781 1089 9u |CHARTS OF ACCOUNTS|")
                                : QStringLiteral("2781 1089 9u |UNIFORM ACCOUNTING SYSTEM  -  Charts of Accounts|"));
    }

    void selection_data()
    {
        // Each row gives the selection fields and the old codes expected in print order.
        QTest::addColumn<ChartRowOption>("rows");
        QTest::addColumn<bool>("sortByOldCode");
        QTest::addColumn<bool>("fundFirst");
        QTest::addColumn<QStringList>("oldCodes");

        // Stored order A 01.0001 (02 103 0401), B 02.0002 (Null), C 01.0003 (blank, empty parts),
        // D 03.0004 (01 102 0301), E 00.0006 (03 099 0001).
        const QStringList stored{"01.0001", "02.0002", "01.0003", "03.0004", "00.0006"};
        // With no row option every chart prints in stored order, and the sort flag is ignored.
        QTest::newRow("no row option") << ChartRowOption::None << false << true << stored;
        QTest::newRow("no row option, sort by old code") << ChartRowOption::None << true << true << stored;
        // Ordered by the fund, the first two digits of the new code: D (01), A (02), E (03). The
        // charts without a new code, B and C, are left out.
        QTest::newRow("new codes by fund") << ChartRowOption::NewCodesOnly << false << true
                                           << QStringList{"03.0004", "01.0001", "00.0006"};
        // Ordered by the cost centre, the middle three digits: E (099), D (102), A (103).
        QTest::newRow("new codes by cost centre") << ChartRowOption::NewCodesOnly << false << false
                                                  << QStringList{"00.0006", "03.0004", "01.0001"};
        QTest::newRow("new codes by old code") << ChartRowOption::NewCodesOnly << true << true
                                               << QStringList{"00.0006", "01.0001", "03.0004"};
        // B's Null new code and C's blank one both count as blank. Here they keep their stored
        // order.
        QTest::newRow("blank codes, stored order") << ChartRowOption::BlankCodesOnly << false << false
                                                   << QStringList{"02.0002", "01.0003"};
        QTest::newRow("blank codes by old code") << ChartRowOption::BlankCodesOnly << true << true
                                                 << QStringList{"01.0003", "02.0002"};
        // With all rows, the blank-coded charts B and C come first, followed by the new-coded ones
        // in fund order.
        QTest::newRow("both by fund") << ChartRowOption::AllRows << false << true
                                      << QStringList{"02.0002", "01.0003", "03.0004", "01.0001", "00.0006"};
        QTest::newRow("both by cost centre") << ChartRowOption::AllRows << false << false
                                             << QStringList{"02.0002", "01.0003", "00.0006", "03.0004", "01.0001"};
        QTest::newRow("both by old code")
            << ChartRowOption::AllRows << true << false
            << QStringList{"00.0006", "01.0001", "01.0003", "02.0002", "03.0004"};
    }

    void selection()
    {
        QFETCH(ChartRowOption, rows);
        QFETCH(bool, sortByOldCode);
        QFETCH(bool, fundFirst);
        QFETCH(QStringList, oldCodes);
        ProfilesFixture f;
        f.addCharts({
            {"01.0001", "021030401", "A"},
            {"02.0002", std::nullopt, "B"},
            {"01.0003", " ", "C", QStringList{"", "", ""}},
            {"03.0004", "011020301", "D"},
            {"00.0006", "030990001", "E"},
        });
        ChartsReportOptions o = newCodesByFund();
        o.Codes = ChartCodeOption::OldCode;
        o.Selection = {rows, sortByOldCode, fundFirst};
        ChartsProfile profile(f.services());
        QVERIFY(profile.PrintChartsOfAccounts(o));
        QStringList printed;
        // In the old-code layout only the code text starts at x 1188, so collecting those texts
        // gives the codes in print order. Trimming drops the padding to nine characters.
        for (const auto& t : f.printer.texts())
            if (t.x == 1188)
                printed << t.text.trimmed();
        QCOMPARE(printed, oldCodes);
    }

    // 1,045 one-line charts, 80 lines to a page: page 13 carries serials 961 to 1,040 and page 14 the rest.
    void pagesFromTheStartPage()
    {
        // Old codes are seven digits, and new codes are 01 followed by seven digits. Chart 961
        // therefore has new code 010000961, printed as 01-000-0961.
        ProfilesFixture f;
        QList<ProfilesFixture::Chart> charts;
        for (int i = 1; i <= 1045; ++i)
            charts.append({QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')),
                           QStringLiteral("01%1").arg(i, 7, 10, QLatin1Char('0')), QStringLiteral("ITEM %1").arg(i)});
        f.addCharts(charts);
        ChartsReportOptions o = newCodesByFund();
        // Twelve full pages hold 960 lines, so page 13 starts at serial 961. Only pages 13 and 14
        // are put on paper.
        o.Boxes.StartPage = QStringLiteral("13");
        o.Boxes.EndPage = QStringLiteral("14");
        ChartsProfile profile(f.services());
        QVERIFY(profile.PrintChartsOfAccounts(o));

        QCOMPARE(profile.LastRunPages, std::optional<int>(14));
        // Two sheets with a single page break between them shows that the skipped pages 1 to 12
        // were never sent to the printer.
        QCOMPARE(f.printer.sheetsPrinted(), 2);
        QCOMPARE(f.printer.newPageCalls(), 1);
        QCOMPARE(f.page(1).at(2), QStringLiteral("5829 400 8 |Page 13|"));
        QCOMPARE(f.page(2).at(2), QStringLiteral("5829 400 8 |Page 14|"));
        const QStringList page13 = details(f, 1);
        QCOMPARE(page13.size(), 80 * 3);
        QCOMPARE(page13.mid(0, 3), (QStringList{"360 1632 8 |   961|", "1188 1632 8 |01-000-0961|",
                                                "2592 1632 8 |ITEM 961|"}));
        // Serial 1,000 is the 40th line of page 13, at 1451 + 40 × 181 = 8691. Serials are
        // right-aligned in six characters with a thousands separator.
        QCOMPARE(page13.mid(39 * 3, 3), (QStringList{"360 8691 8 | 1,000|", "1188 8691 8 |01-000-1000|",
                                                     "2592 8691 8 |ITEM 1000|"}));
        // The last line of a page lies below PageBottom (15838): it was laid out from 15750.
        QCOMPARE(page13.mid(79 * 3, 3), (QStringList{"360 15931 8 | 1,040|", "1188 15931 8 |01-000-1040|",
                                                     "2592 15931 8 |ITEM 1040|"}));
        const QStringList page14 = details(f, 2);
        QCOMPARE(page14.size(), 5 * 3);
        QCOMPARE(page14.first(), QStringLiteral("360 1632 8 | 1,041|"));
        // ITEM 1045 is the fifth line of page 14, at 1451 + 5 × 181 = 2356.
        QCOMPARE(page14.last(), QStringLiteral("2592 2356 8 |ITEM 1045|"));
    }

    void wideTitleIsRefused()
    {
        ProfilesFixture f;
        f.addCharts({{"01.0001", "021030401", "SALARIES"}});
        // 768 + 60 + 1344 + 60 + 100 x 96.02 = 11834 fits the 11906 twips of A4; 101 characters do not.
        f.dialogs.expectMessage(Message{widthWarning(), QString(), MessageButtons::Ok, MessageIcon::None},
                                MessageAnswer::Ok);
        ChartsProfile profile(f.services());
        // 101 characters give 2232 + 9698 = 11930 twips, which is over 11906. Answering Ok to the
        // warning makes the run return false before anything is printed or a job is ended.
        QVERIFY(!profile.PrintChartsOfAccounts(newCodesByFund(QStringLiteral("101"))));
        QVERIFY(f.printer.texts().isEmpty());
        QCOMPARE(f.printer.jobsEnded(), 0);
        QVERIFY(!f.cursor.isBusy());
        QVERIFY(f.dialogs.allAnswered());

        // The same profile then prints normally, so the refused run left nothing behind that
        // blocks a later one.
        QVERIFY(profile.PrintChartsOfAccounts(newCodesByFund(QStringLiteral("100"))));
        QCOMPARE(f.printer.sheetsPrinted(), 1);
    }

    void unusableBoxesRefusePrint_data()
    {
        QTest::addColumn<QString>("titleChars");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QString>("message");
        // Each row pairs a bad box with the one message it must show.
        const QString width = QStringLiteral("No of Characters in Title must be a whole number from 1 to 32767");
        const QString size = QStringLiteral("Font size must be a whole number of at least 1");
        QTest::newRow("title width empty") << "" << "8" << width;
        QTest::newRow("title width zero") << "0" << "8" << width;
        // 0.4 rounds to 0 and fails the lower limit of 1, as does the empty box.
        QTest::newRow("title width 0.4 rounds to zero") << "0.4" << "8" << width;
        QTest::newRow("title width negative") << "-5" << "8" << width;
        QTest::newRow("title width letters") << "abc" << "8" << width;
        // 40000 is over the signed 16-bit limit of 32767 named in the message.
        QTest::newRow("title width beyond 16 bits") << "40000" << "8" << width;
        QTest::newRow("font size letters") << "20" << "x" << size;
        QTest::newRow("font size zero") << "20" << "0" << size;
    }

    void unusableBoxesRefusePrint()
    {
        QFETCH(QString, titleChars);
        QFETCH(QString, fontSize);
        QFETCH(QString, message);
        ProfilesFixture f;
        f.addCharts({{"01.0001", "021030401", "SALARIES"}});
        f.dialogs.expectMessage(message);
        ChartsProfile profile(f.services());
        ChartsReportOptions o = newCodesByFund(titleChars);
        o.Boxes.FontSize = fontSize;
        QVERIFY(!profile.PrintChartsOfAccounts(o));
        QVERIFY(f.printer.texts().isEmpty());
        // timesBusy of 0 shows that the boxes are checked before the cursor is ever made busy.
        QCOMPARE(f.cursor.timesBusy(), 0);
    }

    void noChartsEndsTheJobWithoutPages()
    {
        ProfilesFixture f;
        // The only chart has a Null new code, and newCodesByFund selects new codes only, so no
        // line qualifies.
        f.addCharts({{"02.0002", std::nullopt, "BANK CHARGES"}});
        ChartsProfile profile(f.services());
        QVERIFY(profile.PrintChartsOfAccounts(newCodesByFund()));
        // The job is still ended exactly once, with no text placed.
        QCOMPARE(f.printer.jobsEnded(), 1);
        QVERIFY(f.printer.texts().isEmpty());
    }

    void missingDatabaseAbandonsTheRun()
    {
        ProfilesFixture f;
        // This file is never created in the fixture's directory, so opening it fails.
        f.state.MainDbPath = f.dir.filePath(QStringLiteral("Kov1999.db"));
        ChartsProfile profile(f.services());
        // The DbError reaches the caller, while the cursor is restored and the printer job is
        // ended once.
        QVERIFY_THROWS_EXCEPTION(db::DbError, profile.PrintChartsOfAccounts(newCodesByFund()));
        QVERIFY(!f.cursor.isBusy());
        QCOMPARE(f.printer.jobsEnded(), 1);
        QVERIFY(f.printer.texts().isEmpty());
    }

    void splitNewChart()
    {
        ProfilesFixture f;
        f.addCharts({
            {"01.0001", "021030401", "NINE", QStringList{"02", QString(), "0401"}},
            {"01.0002", "0210304019", "TEN", QStringList{QString(), QString(), QString()}},
            {"01.0003", "02103", "FIVE", QStringList{QString(), "x", "y"}},
            {"01.0004", "021", "THREE", QStringList{"", "", QString()}},
            {"01.0005", "  ", "BLANK", QStringList{QString(), QString(), QString()}},
            {"01.0006", "031020301", "DONE", QStringList{"99", "999", "9999"}},
        });
        // The null parts of the fixture: a QString() part stands for Null.
        auto file = db::Connection::open(f.state.MainDbPath);
        // The fixture writes QString() parts as empty strings. This pass turns them into NULL so
        // that the split sees real Nulls.
        for (const char* part : {"Chart1", "Chart2", "Chart3"})
            file->execute(QStringLiteral("UPDATE Charts SET %1 = NULL WHERE %1 = ''").arg(QLatin1String(part)));
        // 01.0004 ends with Chart1 and Chart2 empty but not Null, and Chart3 Null.
        file->execute(QStringLiteral("UPDATE Charts SET Chart1 = '', Chart2 = '' WHERE OldChartCode = '01.0004'"));

        ChartsProfile profile(f.services());
        // Four rows have a Null part and a non-blank new code. Each gets all three parts
        // rewritten: the first two characters, the next three, then the rest. So 0210304019
        // becomes 02|103|04019, and 021 becomes 02|1| with an empty third part. 01.0005's blank
        // code leaves its Nulls alone and is not counted. 01.0006 has no Null part and keeps
        // 99|999|9999.
        QCOMPARE(profile.SplitNewChart(), 4);
        // The cursor is busy once for the whole pass, not once per row.
        QCOMPARE(f.cursor.timesBusy(), 1);
        QVERIFY(!f.cursor.isBusy());
        const QStringList expected{
            "01.0001|02|103|0401",
            "01.0002|02|103|04019",
            "01.0003|02|103|",
            "01.0004|02|1|",
            "01.0005|<null>|<null>|<null>",
            "01.0006|99|999|9999",
        };
        QCOMPARE(f.rows("Charts", {"OldChartCode", "Chart1", "Chart2", "Chart3"}), expected);
        // Every row has its parts now: a second pass changes nothing.
        QCOMPARE(profile.SplitNewChart(), 0);
        QCOMPARE(f.rows("Charts", {"OldChartCode", "Chart1", "Chart2", "Chart3"}), expected);
    }

    void splitNewChartIsAllOrNothing()
    {
        ProfilesFixture f;
        f.addCharts({
            {"01.0001", "021030401", "A", QStringList{QString(), QString(), QString()}},
            {"01.0002", "031030402", "B", QStringList{QString(), QString(), QString()}},
        });
        auto file = db::Connection::open(f.state.MainDbPath);
        file->execute(QStringLiteral("UPDATE Charts SET Chart1 = NULL, Chart2 = NULL, Chart3 = NULL"));
        // The trigger aborts only the second row's update, after the first row has already been
        // rewritten in the same pass.
        file->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Charts WHEN NEW.OldChartCode = '01.0002' "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        ChartsProfile profile(f.services());
        QVERIFY_THROWS_EXCEPTION(db::DbError, profile.SplitNewChart());
        QVERIFY(!f.cursor.isBusy());
        // The first row is Null again as well, so the pass's updates are committed together or not
        // at all.
        QCOMPARE(f.rows("Charts", {"OldChartCode", "Chart1", "Chart2", "Chart3"}),
                 (QStringList{"01.0001|<null>|<null>|<null>", "01.0002|<null>|<null>|<null>"}));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(TestChartsReport)
#include "tst_chartsreport.moc"
