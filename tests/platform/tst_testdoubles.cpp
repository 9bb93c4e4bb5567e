/*
 * Checks the two test doubles used in place of the real platform: the recording printer and the
 * scripted dialogs. The printer tests drive its text placement, page and job counters and font
 * state, then read back what it kept. The dialog tests queue answers with the expect calls, use
 * them up in that order through the dialog methods, then inspect what was shown and asked. Each
 * test builds its own double, so no state passes from one test to the next.
 */
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QTest>

using namespace talvern;

class TestDoubles : public QObject {
    Q_OBJECT
private slots:
    void recorderMeasuresAsCourierNew_data();
    void recorderMeasuresAsCourierNew();
    void recorderKeepsEveryPlacedText();
    void recorderCountsPagesAndJobs();
    void recorderKeepsFontBetweenJobs();
    void scriptAnswersInOrder();
    void scriptMatchesMessagePrefix();
};

void TestDoubles::recorderMeasuresAsCourierNew_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<QString>("text");
    // Worked for the first row: 10 pt is 200 twips, and 200 × 1229 / 2048 is about 120 a
    // character, so ten characters give 1200; 200 × 2320 / 2048 is about 226.6, which rounds to a
    // line height of 227.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 1229/2048 em a character, 2320/2048 em a line; a point is 20 twips.
    QTest::newRow("10 pt, ten digits") << 10.0 << "Courier New" << "0123456789" << 1200 << 227;
    QTest::newRow("12 pt, ten letters") << 12.0 << "Courier New" << "ABCDEFGHIJ" << 1440 << 272;
    QTest::newRow("9 pt, line sample") << 9.0 << "Courier New" << "MTH201" << 648 << 204;
    // The font name does not change the measure: Arial at 8 pt gives 160 × 1229 / 2048, about 96
    // twips a character, so even four narrow letters measure 384.
    QTest::newRow("any font measures as Courier") << 8.0 << "Arial" << "iiii" << 384 << 181;
    // Empty text is zero wide but still one line high, 227 at 10 pt.
    QTest::newRow("empty text") << 10.0 << "Courier New" << "" << 0 << 227;
}

void TestDoubles::recorderMeasuresAsCourierNew()
{
    QFETCH(double, points);
    QFETCH(QString, fontName);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    RecordingPrinter printer;
    printer.setFontName(fontName);
    printer.setFontSize(points);
    QCOMPARE(printer.textWidth(text), width);
    QCOMPARE(printer.textHeight(text), height);
}

void TestDoubles::recorderKeepsEveryPlacedText()
{
    RecordingPrinter printer;
    printer.setFontSize(10);
    printer.setFontBold(true);
    printer.setFontUnderline(true);
    // At 10 pt each character is 120 twips wide, so the 15 characters move the current x on by
    // 1800.
    printer.printAt(300, 400, QStringLiteral("Zovuderu Daroda"));
    QCOMPARE(printer.currentX(), 300 + 1800);
    printer.setFontUnderline(false);
    // print places its text at the position printAt left behind, x 2100 on the same y 400, and
    // each placed text keeps the font flags in force when it was placed, so this one is not
    // underlined.
    printer.print(QStringLiteral("Page 1"));

    const auto& texts = printer.texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0].text, QStringLiteral("Zovuderu Daroda"));
    QCOMPARE(texts[0].x, 300);
    QCOMPARE(texts[0].y, 400);
    QVERIFY(texts[0].bold);
    QVERIFY(texts[0].underline);
    // Courier New is the font name before any setFontName call.
    QCOMPARE(texts[0].fontName, QStringLiteral("Courier New"));
    QCOMPARE(texts[1].x, 2100);
    QCOMPARE(texts[1].y, 400);
    QVERIFY(!texts[1].underline);
    QCOMPARE(texts[1].page, 1);
    QCOMPARE(texts[1].job, 1);
}

void TestDoubles::recorderCountsPagesAndJobs()
{
    RecordingPrinter printer;
    printer.setJobName(QStringLiteral("KOV10"));
    printer.printAt(0, 0, QStringLiteral("one"));
    printer.newPage();
    // newPage moves to page 2 and puts the current y back at the top, 0.
    QCOMPARE(printer.page(), 2);
    QCOMPARE(printer.currentY(), 0);
    printer.printAt(0, 500, QStringLiteral("two"));
    // Ending the document names the output after the job and sets the page back to 1, while job 1
    // keeps its sheet count of two and each text stays filed under its page and job.
    printer.endDocument();
    QCOMPARE(printer.lastOutput(), QStringLiteral("recording:KOV10"));
    QCOMPARE(printer.page(), 1);
    QCOMPARE(printer.sheetsPrinted(1), 2);
    QCOMPARE(printer.textsOn(2, 1).size(), 1);
    QCOMPARE(printer.textsOn(2, 1).first().text, QStringLiteral("two"));

    // A second job that prints nothing leaves no output.
    printer.newPage();
    // A page with no text still counts as a newPage call but prints no sheet, so job 2 ends with
    // an empty output and zero sheets.
    printer.endDocument();
    QVERIFY(printer.lastOutput().isEmpty());
    QCOMPARE(printer.sheetsPrinted(2), 0);
    QCOMPARE(printer.jobsEnded(), 2);
    QCOMPARE(printer.newPageCalls(), 2);

    // Texts placed after the second job ends belong to job 3, on page 1.
    printer.printAt(0, 0, QStringLiteral("three"));
    QCOMPARE(printer.texts().last().job, 3);
    QCOMPARE(printer.textsOn(1, 3).size(), 1);
    // clear drops the recorded texts and sets the ended-job count back to zero.
    printer.clear();
    QVERIFY(printer.texts().isEmpty());
    QCOMPARE(printer.jobsEnded(), 0);
}

void TestDoubles::recorderKeepsFontBetweenJobs()
{
    RecordingPrinter printer;
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(9);
    printer.setFontBold(true);
    printer.setOrientation(PageOrientation::Landscape);
    printer.printAt(0, 0, QStringLiteral("x"));
    // Ending a job keeps the font size, bold and orientation for the next one.
    printer.endDocument();
    QCOMPARE(printer.fontSize(), 9.0);
    QVERIFY(printer.fontBold());
    // A4 in twips is 11906 by 16838; landscape swaps width and height, and portrait swaps them
    // back.
    QCOMPARE(printer.pageWidth(), 16838);
    QCOMPARE(printer.pageHeight(), 11906);
    printer.setOrientation(PageOrientation::Portrait);
    QCOMPARE(printer.pageWidth(), 11906);
}

void TestDoubles::scriptAnswersInOrder()
{
    ScriptedDialogs dialogs;
    const Message width{QStringLiteral("Proceed printing any how? "), QStringLiteral("Printer Width Message"),
                        MessageButtons::YesNo, MessageIcon::Question};
    // The expectations queue in order and the next dialog call takes the first one left; a message
    // expected by its text alone answers the inform call, and expectOpenFile with nullopt stands
    // for a cancelled file dialog.
    dialogs.expectMessage(width, MessageAnswer::No)
        .expectMessage(QStringLiteral("Record saved"))
        .expectOpenFile(QStringLiteral("/data/Kov2026.Mdb"))
        .expectOpenFile(std::nullopt)
        .expectFont(FontChoice{QStringLiteral("Courier New"), 12, true, false}, QStringLiteral("Font Settings"))
        .expectPrinter(QStringLiteral("PDF file"));

    QVERIFY(!dialogs.askYesNo(width.text, width.title));
    dialogs.inform(QStringLiteral("Record saved"), QStringLiteral("Save"), MessageIcon::Information);
    QCOMPARE(dialogs.openFile(FileDialogRequest{QStringLiteral("Open"), {}, {}, {}}),
             std::optional<QString>(QStringLiteral("/data/Kov2026.Mdb")));
    QVERIFY(!dialogs.openFile(FileDialogRequest{QStringLiteral("Open again"), {}, {}, {}}).has_value());
    // The scripted font comes back whatever choice is passed in, here a default FontChoice.
    const auto font = dialogs.chooseFont(FontChoice{}, QStringLiteral("Font Settings"));
    QVERIFY(font.has_value());
    QCOMPARE(font->size, 12.0);
    QCOMPARE(dialogs.choosePrinter(QStringLiteral("Office")), std::optional<QString>(QStringLiteral("PDF file")));

    // allAnswered holds once every queued answer is used; shown keeps both messages and
    // fileRequests both requests, in call order.
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(dialogs.shown()[0].buttons, MessageButtons::YesNo);
    QCOMPARE(dialogs.shown()[1].title, QStringLiteral("Save"));
    QCOMPARE(dialogs.shown()[1].icon, MessageIcon::Information);
    QCOMPARE(dialogs.fileRequests().size(), 2);
    QCOMPARE(dialogs.fileRequests()[1].title, QStringLiteral("Open again"));
}

void TestDoubles::scriptMatchesMessagePrefix()
{
    ScriptedDialogs dialogs;
    // The answer serves any message whose text starts with this prefix, matched exactly as
    // spelled.
    dialogs.expectMessageStartingWith(QStringLiteral("Report Witdth > Paper Width"), MessageAnswer::Yes);
    QCOMPARE(dialogs.ask(Message{QStringLiteral("Report Witdth > Paper Width; your report may be truncated"), {},
                                 MessageButtons::YesNo, MessageIcon::None}),
             MessageAnswer::Yes);
    QVERIFY(dialogs.allAnswered());
    dialogs.expectMessage(QStringLiteral("never asked"));
    // forgetRemaining drops the unused expectation, so allAnswered is true again.
    dialogs.forgetRemaining();
    QVERIFY(dialogs.allAnswered());
}

QTEST_MAIN(TestDoubles)
#include "tst_testdoubles.moc"
