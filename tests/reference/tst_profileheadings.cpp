/*
 * Qt Test cases that print one-row chart and supplier reports to the fixture's recording printer
 * and check where the texts of page 1 landed. The data rows cross the four chart code options with
 * both orientations, then add narrow titles and the supplier defaults. Each run groups page 1's
 * texts by their y and turns each into the span of twips it covers at its own font size. It fails
 * if any two spans on one line meet. It then checks that the right-aligned heading texts start at
 * least one character past the centred text before them, and that the detail texts share a
 * baseline. A second test pins exact positions for a report wider than its heading.
 */
#include "ProfilesFixture.h"
#include "reference/profiles/ChartsProfile.h"
#include "reference/profiles/SuppliersProfile.h"
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>

using namespace talvern;

// Registered so that the two enums can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(ChartCodeOption)
Q_DECLARE_METATYPE(PageOrientation)

namespace {

using Placed = RecordingPrinter::PlacedText;

// The demo's company name: long enough to reach the right-aligned texts of a narrow report.
const QString LongCompany = QStringLiteral("Tenuro Kesande University, Kelo-Vun");

// The horizontal span a placed text covers, in twips. right is exclusive, so a box that ends where
// the next one begins does not overlap it.
struct Box {
    int left = 0;
    int right = 0;  // one past the last twip
    QString text;
};

// The texts of page 1, grouped by the y they were placed at, each as the box it covers.
std::map<int, QList<Box>> lines(RecordingPrinter& printer)
{
    std::map<int, QList<Box>> byY;
    const double size = printer.fontSize();
    for (const Placed& t : printer.textsOn(1)) {
        // textWidth measures at the printer's current size, so each text is measured at the size
        // it was placed with. The earlier size is put back afterwards so that later measurements
        // in the test are unchanged.
        printer.setFontSize(t.fontSize);
        byY[t.y].append(Box{t.x, t.x + printer.textWidth(t.text), t.text});
    }
    printer.setFontSize(size);
    return byY;
}

// The first text of page 1 that reads `text`.
std::optional<Placed> placed(const RecordingPrinter& printer, const QString& text)
{
    // Only the first match counts. A missing text gives nullopt, which the callers' QVERIFY turns
    // into a failure.
    for (const Placed& t : printer.textsOn(1))
        if (t.text == text)
            return t;
    return std::nullopt;
}

} // namespace

class TestProfileHeadings : public QObject {
    Q_OBJECT

private slots:
    void headingTextsNeverOverlap_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<ChartCodeOption>("codes");
        QTest::addColumn<QString>("titleChars");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<PageOrientation>("orientation");

        // The forms' defaults: charts 89 characters at 8 points, suppliers 65 at 10. A printer left in
        // landscape by the edit run moves the centred texts right, onto the right-aligned ones.
        const std::pair<const char*, ChartCodeOption> codeOptions[] = {{"no code option", ChartCodeOption::None},
                                                                      {"old code", ChartCodeOption::OldCode},
                                                                      {"new code", ChartCodeOption::NewCode},
                                                                      {"both codes", ChartCodeOption::BothCodes}};
        // Four code options by two orientations give eight chart rows, all at the chart form's 89
        // characters and 8 points.
        for (const auto& [name, codes] : codeOptions) {
            for (const auto orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
                const QString where = orientation == PageOrientation::Portrait ? QStringLiteral(", portrait")
                                                                                : QStringLiteral(", landscape");
                QTest::newRow(qPrintable(QStringLiteral("charts, ") + QLatin1String(name) + where))
                    << "charts" << codes << "89" << "8" << orientation;
            }
        }
        QTest::newRow("charts, no code option, narrow title") << "charts" << ChartCodeOption::None << "20" << "8"
                                                              << PageOrientation::Portrait;
        QTest::newRow("suppliers, defaults, portrait") << "suppliers" << ChartCodeOption::None << "65" << "10"
                                                       << PageOrientation::Portrait;
        QTest::newRow("suppliers, defaults, landscape") << "suppliers" << ChartCodeOption::None << "65" << "10"
                                                        << PageOrientation::Landscape;
        // The narrow supplier row also uses the largest size the form offers, 12 points.
        QTest::newRow("suppliers, narrow title") << "suppliers" << ChartCodeOption::None << "20" << "12"
                                                 << PageOrientation::Portrait;
    }

    void headingTextsNeverOverlap()
    {
        QFETCH(QString, report);
        QFETCH(ChartCodeOption, codes);
        QFETCH(QString, titleChars);
        QFETCH(QString, fontSize);
        QFETCH(PageOrientation, orientation);

        ProfilesFixture f;
        f.state.ReportCompanyName = LongCompany;
        // Set before the print call, so the report lays out its page for that orientation.
        f.printer.setOrientation(orientation);
        // The first two report boxes are left empty; the last two carry the row's title characters
        // and font size as text, as the forms' boxes would.
        const ProfileReportBoxes boxes{QString(), QString(), titleChars, fontSize};
        QString serial;
        QString code;
        if (report == QLatin1String("charts")) {
            f.addCharts({{"01.0001", "021030401", "BURSARY"}});
            ChartsReportOptions o;
            o.Codes = codes;
            o.Boxes = boxes;
            QVERIFY(ChartsProfile(f.services()).PrintChartsOfAccounts(o));
            // Expected serial text: right-aligned in six characters on the chart report and in
            // five on the supplier report.
            serial = QStringLiteral("     1");
            // The code text comes from the same function the report uses, so it follows the row's
            // code option. It can be empty, and the check at the end allows for that.
            code = ChartsProfile::CodeColumnText(codes, QStringLiteral("01.0001"), QStringLiteral("021030401"));
        } else {
            f.addSuppliers({{"S0001", "BURSARY"}});
            SuppliersReportOptions o;
            o.Boxes = boxes;
            QVERIFY(SuppliersProfile(f.services()).PrintSuppliersCodes(o));
            serial = QStringLiteral("    1");
            code = QStringLiteral("S0001");
        }

        const auto byY = lines(f.printer);
        for (const auto& [y, boxesOnLine] : byY) {
            for (qsizetype i = 0; i < boxesOnLine.size(); ++i)
                for (qsizetype j = i + 1; j < boxesOnLine.size(); ++j) {
                    const Box& a = boxesOnLine[i];
                    const Box& b = boxesOnLine[j];
                    // Two boxes on one line pass only when one of them ends at or before the start
                    // of the other.
                    QVERIFY2(a.right <= b.left || b.right <= a.left,
                             qPrintable(QStringLiteral("\"%1\" (%2-%3) overlaps \"%4\" (%5-%6) at y %7")
                                            .arg(a.text).arg(a.left).arg(a.right)
                                            .arg(b.text).arg(b.left).arg(b.right).arg(y)));
                }
        }

        // The right-aligned texts stand after the centred text of their line, one character clear.
        f.printer.setFontSize(fontSize.toInt());
        // One "X" at the report's font size is the one-character gap required between the texts.
        const int oneCharacter = f.printer.textWidth(QStringLiteral("X"));
        const std::optional<Placed> company = placed(f.printer, LongCompany.toUpper());
        const std::optional<Placed> page = placed(f.printer, QStringLiteral("Page 1"));
        const std::optional<Placed> system = placed(f.printer, QStringLiteral("TALVERN SYSTEM"));
        const std::optional<Placed> reportCode = placed(f.printer, QStringLiteral("(RKOV 01)"));
        QVERIFY(company && page && system && reportCode);
        QVERIFY(page->x >= company->x + f.printer.textWidth(company->text) + oneCharacter);
        QVERIFY(reportCode->x >= system->x + f.printer.textWidth(system->text) + oneCharacter);

        // The detail line: serial, code and title on one baseline.
        const std::optional<Placed> serialText = placed(f.printer, serial);
        const std::optional<Placed> title = placed(f.printer, QStringLiteral("BURSARY"));
        QVERIFY(serialText && title);
        QCOMPARE(title->y, serialText->y);
        if (!code.isEmpty()) {
            const std::optional<Placed> codeText = placed(f.printer, code);
            QVERIFY(codeText);
            QCOMPARE(codeText->y, serialText->y);
        }
    }

    // A report wide enough for its heading keeps the right-aligned texts where its columns end.
    void wideReportKeepsItsRightEdge()
    {
        ProfilesFixture f;
        f.addSuppliers({{"S0001", "BURSARY"}});
        SuppliersReportOptions o;
        o.Boxes = {QString(), QString(), QStringLiteral("70"), QStringLiteral("10")};
        QVERIFY(SuppliersProfile(f.services()).PrintSuppliersCodes(o));
        // At 10 points on the recording printer: RightEdge = 800 + 1200 (10 "X") + 8401 (70 "X") = 10401;
        // "Page 1" is 720 wide and placed 500 further right, "(RKOV 01)" 1080 wide, also + 500.
        const std::optional<Placed> page = placed(f.printer, QStringLiteral("Page 1"));
        const std::optional<Placed> reportCode = placed(f.printer, QStringLiteral("(RKOV 01)"));
        QVERIFY(page && reportCode);
        // "Page 1" starts at 10401 - 720 + 500 = 10181 and ends at 10901, 500 twips past
        // RightEdge. "(RKOV 01)" starts at 10401 - 1080 + 500 = 9821 and ends at the same 10901.
        QCOMPARE(page->x, 10401 - 720 + 500);
        QCOMPARE(reportCode->x, 10401 - 1080 + 500);
    }
};

QTEST_MAIN(TestProfileHeadings)
#include "tst_profileheadings.moc"
