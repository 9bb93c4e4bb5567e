/*
 * Checks ReportOptions on its own. checkedFontSize reads the font-size box and returns a size, or
 * shows the refusal message through the scripted dialogs and returns nothing. applyTo copies the
 * page boxes, a given body size and the date box onto a ReportPageLayout.
 */
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "report/ReportOptions.h"
#include "report/ReportPageLayout.h"
#include <QtTest>

using namespace talvern;

class TestReportOptions : public QObject {
    Q_OBJECT
private slots:
    void fontSize_data()
    {
        QTest::addColumn<QString>("box");
        // 0 marks a refused box, matching value_or(0) on the empty result.
        QTest::addColumn<int>("size");  // 0: refused with the message
        QTest::newRow("listed size") << "10" << 10;
        QTest::newRow("blanks around it") << " 12 " << 12;
        // 8.5 lies halfway, and the half goes to the even size, 8.
        QTest::newRow("a fraction rounds to the even size") << "8.5" << 8;
        QTest::newRow("smallest size") << "1" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("letters") << "ten" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void fontSize()
    {
        QFETCH(QString, box);
        QFETCH(int, size);
        ScriptedDialogs dialogs;
        // The message is queued only for refused boxes; allAnswered then confirms it was shown.
        if (size == 0)
            dialogs.expectMessage(QStringLiteral("Font size must be a whole number of at least 1"));
        ReportOptions options;
        options.FontSize = box;
        const std::optional<int> got = options.checkedFontSize(dialogs);
        QCOMPARE(got.value_or(0), size);
        QVERIFY(dialogs.allAnswered());
    }

    // The boxes reach the frame: its pages, size and heading date.
    void appliedToTheFrame()
    {
        RecordingPrinter printer;
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        FixedClock clock;
        ReportPageLayout layout(printer, dialogs, cursor, QString(), clock);
        ReportOptions options;
        options.StartPage = QStringLiteral("2");
        // The page boxes are copied as text, blanks and all; reading them as numbers is left to
        // the layout.
        options.EndPage = QStringLiteral(" 5");
        options.ReportDate = QStringLiteral("31/12/2026");
        // The 9 becomes the body font size, set apart from the boxes.
        options.applyTo(layout, 9);
        QCOMPARE(layout.StartPage, QStringLiteral("2"));
        QCOMPARE(layout.EndPage, QStringLiteral(" 5"));
        QCOMPARE(layout.BodyFontSize, 9);
        QCOMPARE(layout.Heading.DateText, QStringLiteral("31/12/2026"));
    }
};

QTEST_GUILESS_MAIN(TestReportOptions)
#include "tst_reportoptions.moc"
