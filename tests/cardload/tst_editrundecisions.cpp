/*
 * Tests the decisions an edit or load run makes around its card files. These cover how operator
 * initials and file paths are formed, which operators are passed over and why, the status text
 * after a run, and how a load run's writer is driven. Most tests build an EditRunFixture, write
 * card files by initials, make the form and call run with chosen operators and data types. They
 * then check the grid, printer, dialogs or lastOutcome. RecordingWriter logs each writer call as a
 * line, so a test can compare the whole order of calls.
 */
#include "EditRunFixture.h"
#include "cardload/LoadRunWriter.h"
#include "cardload/OperatorCardFiles.h"
#include <QLabel>

using namespace talvern;
using namespace editcards;

namespace {
// Records what a load run hands over.
class RecordingWriter final : public LoadRunWriter {
public:
    // Logs whether the run asks to initialise the month. Returning initAnswer lets a test refuse
    // the run at this point.
    bool InitLoadRun(const EditRunChoices& choices) override
    {
        events << QStringLiteral("init %1").arg(choices.InitialiseMonth ? "month" : "keep");
        return initAnswer;
    }
    // Logs the data type's index, the locator, the initials and the card's first five characters,
    // enough to tell which card was handed over.
    bool WriteValidCard(const VoucherCard& card, CardDataType type, const QString& locNo, const QString& dataEntry) override
    {
        events << QStringLiteral("write %1 %2 %3 %4")
                      .arg(dataTypeIndex(type))
                      .arg(locNo, dataEntry, card.toQString().left(5));
        return true;
    }
    void finishLoadRun() override { events << QStringLiteral("finish"); }

    QStringList events;
    // When false, InitLoadRun refuses the run, and loadRunRefusedByItsPreparation checks that
    // nothing follows.
    bool initAnswer = true;
};
} // namespace

class TestEditRunDecisions : public QObject {
    Q_OBJECT
private slots:
    void operatorInitials_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("initials");
        // Initials are the first letters of the names after the surname, at most two: ALPHA BETA
        // gives AB.
        QTest::newRow("two other names") << "ZED ALPHA BETA" << "AB";
        QTest::newRow("one other name") << "ZED ALPHA" << "A";
        QTest::newRow("surname only") << "ZED " << "";
        QTest::newRow("four other names give the first two") << "ZED ALPHA BETA CORA DAN" << "AB";
        // Points, commas and parentheses separate names as blanks do, so A.B gives AB.
        QTest::newRow("points and commas separate") << "ZED A.B" << "AB";
        QTest::newRow("parentheses separate") << "ZED (ALPHA)BETA" << "AB";
        QTest::newRow("comma after the surname") << "ZED,ALPHA" << "A";
    }

    void operatorInitials()
    {
        QFETCH(QString, entry);
        QFETCH(QString, initials);
        QCOMPARE(OperatorCardFiles::OperatorInitials(entry), initials);
    }

    void cardFilePaths_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<QString>("path");
        // Run 1 has its own folder and file prefix. Runs 2, 3 and 5 give SA, SB and SD, each used
        // for both folder and file, followed by the period and the initials as extension.
        QTest::newRow("run 1") << 1 << "D202606/Ko202606.AB";
        QTest::newRow("run 2") << 2 << "SA202606/SA202606.AB";
        QTest::newRow("run 3") << 3 << "SB202606/SB202606.AB";
        QTest::newRow("run 5") << 5 << "SD202606/SD202606.AB";
    }

    void cardFilePaths()
    {
        QFETCH(int, run);
        QFETCH(QString, path);
        Kov1State state;
        // The period's run number picks the prefix, and AppDir is joined in front as given.
        state.Period = ProcessPeriod{2026, QStringLiteral("06"), static_cast<std::int16_t>(run)};
        state.AppDir = QStringLiteral("/data/kov/");
        QCOMPARE(OperatorCardFiles::CardFilePath(state, QStringLiteral("AB")), QStringLiteral("/data/kov/") + path);
    }

    // Initials that are not one or two letters, and operators sharing one card file, are named in one
    // message and passed over; the other operators' files are read.
    void operatorsPassedOver()
    {
        // Each entry lists a code, an operator code, a surname and the other names. XAVI has no
        // other names, and the names of QUE and VIC start with a digit and a slash.
        EditRunFixture f({{"101", "Z1", "ZED", "ALPHA BETA"},
                          {"102", "X2", "XAVI", ""},
                          {"103", "Q3", "QUE", "9LIVES"},
                          {"104", "Y4", "YAN", "CORA DUNN"},
                          {"105", "W5", "WEX", "ANNA BELL"},
                          {"106", "V6", "VIC", "/ETC"}});
        // Only the AB and CD files exist. AB is shared by the first and fifth operators, so it is
        // passed over and only CD is read.
        f.writeCardFile("AB", {receipt("R0001", "01", "099999999")});
        f.writeCardFile("CD", {receipt("R0002", "02", "099999999")});
        f.makeForm();
        f.dialogs.expectMessage(Message{QStringLiteral("These operators are passed over:\r\n"
                                                       "XAVI: the initials \"\" are not one or two letters\r\n"
                                                       "QUE 9LIVES: the initials \"9\" are not one or two letters\r\n"
                                                       "VIC /ETC: the initials \"/\" are not one or two letters\r\n"
                                                       "ZED ALPHA BETA, WEX ANNA BELL: they share the card file Ko202606.AB"),
                                        QStringLiteral("Operators Passed Over"), MessageButtons::Ok,
                                        MessageIcon::Exclamation},
                                MessageAnswer::Ok);
        f.run({.operators = {0, 1, 2, 3, 4, 5}, .dataTypes = {0}, .display = true});
        // Only the CD operator's pass appears, and R0002 at position 1 is rejected for its chart
        // code.
        QCOMPARE(f.gridRows().mid(0, 5),
                 (QStringList{"|", "|CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026) - YAN CORA DUNN", "|",
                              "1|R00021200123915062026099999999000000123451JOHN DOE        *FEES                02A1",
                              "|Chart Code:- 099999999 not valid; CC 22-30"}));
        // One file is read; the skipped operators are counted apart from the message that names
        // them.
        QCOMPARE(f.form->lastOutcome().FilesRead, 1);
        QCOMPARE(f.form->lastOutcome().SkippedOperators.size(), 4);
    }

    // What a run did, as the status line says it once the run is over.
    void runDoneText_data()
    {
        QTest::addColumn<bool>("loadRun");
        QTest::addColumn<bool>("reachedEnd");
        QTest::addColumn<int>("valid");
        QTest::addColumn<int>("rejected");
        QTest::addColumn<int>("stored");  // by a load run that kept its rows; -1: it stopped and kept none
        QTest::addColumn<QString>("text");
        QTest::newRow("edit run") << false << true << 10 << 2 << -1 << "Edit run ended: 12 cards read, 10 valid, 2 rejected";
        QTest::newRow("edit run of one card") << false << true << 0 << 1 << -1
                                              << "Edit run ended: 1 card read, 0 valid, 1 rejected";
        QTest::newRow("edit run stopped at the end page")
            << false << false << 4 << 1 << -1 << "Edit run stopped before its end: 5 cards read, 4 valid, 1 rejected";
        QTest::newRow("load run") << true << true << 10 << 2 << 10 << "Load run ended: 12 cards read, 10 stored, 2 rejected";
        QTest::newRow("load run stopped: its rows are undone")
            << true << false << 4 << 1 << -1 << "Load run stopped before its end: nothing stored; 5 cards read, 1 rejected";
        QTest::newRow("load run whose printing the End Page ended")
            << true << false << 4 << 1 << 4 << "Load run ended: 5 cards read, 4 stored, 1 rejected";
        QTest::newRow("load run keeping cards out")
            << true << true << 10 << 2 << 7 << "Load run ended: 12 cards read, 7 stored, 3 not stored again, 2 rejected";
    }
    void runDoneText()
    {
        QFETCH(bool, loadRun);
        QFETCH(bool, reachedEnd);
        QFETCH(int, valid);
        QFETCH(int, rejected);
        QFETCH(int, stored);
        QFETCH(QString, text);
        EditRunOutcome outcome;
        outcome.LoadRun = loadRun;
        outcome.ReachedEnd = reachedEnd;
        outcome.ValidCards = valid;
        outcome.RejectedCards = rejected;
        outcome.LoadFinished = stored >= 0;
        // The stored count is split between two operators as stored minus half, and half, so 7
        // becomes 4 and 3. RunDoneText must add these back to 7 and report 10 valid minus 7 as 3
        // not stored again.
        if (outcome.LoadFinished)
            outcome.StoredCards = {{QStringLiteral("ZED ALPHA BETA"), stored - stored / 2}, {QStringLiteral("YAN CORA DUNN"), stored / 2}};
        QCOMPARE(RunDoneText(outcome), text);
    }

    // The status line names the selected operators without a card file; the run goes on over them.
    void missingCardFilesNamed()
    {
        EditRunFixture f;
        f.writeCardFile("CD", {receipt("R0001", "01", "099999999")});
        f.makeForm();
        // Operators 0 and 1 have no file, so only the CD operator is read, with the receipt and
        // invalid passes.
        f.run({.operators = {0, 1, 2}, .dataTypes = {0, 5}});
        QCOMPARE(f.control<QLabel>("Label3")->text(),
                 QStringLiteral("Edit run ended: 1 card read, 0 valid, 1 rejected; "
                                "No card file found for: ZED ALPHA BETA, WEX ELLA"));
        // The rejected receipt, then the summary alone after the U pass restarted the page.
        QCOMPARE(f.printer.sheetsPrinted(), 2);
        // The second sheet opens with the CD operator's name and initials.
        QCOMPARE(f.printer.textsOn(1).at(0).text, QStringLiteral("Zovuderu Daroda (CD)"));
        QVERIFY(f.form->lastOutcome().ReachedEnd);
    }

    // Each operator's file is read once, whatever the number of passes over it.
    void eachFileReadOnce()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt(), payment(), journal()});
        f.writeCardFile("CD", {receipt()});
        f.makeForm();
        // Three cards of different types in AB and one in CD, read over six passes, still count as
        // two files.
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4, 5}});
        QCOMPARE(f.form->lastOutcome().FilesRead, 2);
    }

    // A batch of more than 32,767 cards is counted, its positions past 9999 keep four digits in the
    // locator and show in full in the grid.
    void largeBatchCounts()
    {
        EditRunFixture f;
        // Forty thousand cards of type X in batch 07 fall to the invalid pass, and the receipt
        // after them sits at position 40001.
        const QByteArray invalid = cardtest::cardText({{1, "X"}, {80, "07"}});
        f.writeCardFile("AB", QList<QByteArray>(40000, invalid) + QList<QByteArray>{receipt("R0001", "07")});
        f.makeForm();
        f.run({.operators = {0}, .dataTypes = {0, 5}, .display = true, .includeValid = true});
        const QStringList rows = f.gridRows();
        // The receipt pass comes first, so its card is the row after the three heading rows, and
        // 40001 keeps its last four digits, 0001.
        QCOMPARE(rows.at(3).left(8), QStringLiteral("R0001Z1|"));  // position 40001
        // Six rows from the end is the last invalid card, followed by its message row and the four
        // summary rows.
        QCOMPARE(rows.at(rows.size() - 6).left(6), QStringLiteral("40000|"));
        // 40001 cards, more than a signed 16-bit count holds, are counted in full.
        QCOMPARE(rows.mid(rows.size() - 4),
                 (QStringList{"|No in Batch:- 07 = 40001", "|Batch Total for Valid Records only = 000,000,123.45",
                              "|No of Valid Records Processed = 1", "|No of InValid Records Processed = 40000"}));
    }

    // The load run's hook: prepared after the width question, handed every valid card with its
    // locator and initials (also after the End Page ended the report), finished at the end.
    void loadRunHook()
    {
        EditRunFixture f;
        // R0002 has a chart code the run rejects, so only three cards reach the writer.
        f.writeCardFile("AB", {receipt(), receipt("R0002", "01", "099999999")});
        f.writeCardFile("CD", {payment("C0005", "02"), journal("01234", "03")});
        RecordingWriter writer;
        EditForm& form = f.makeForm(QStringLiteral("&Load"));
        form.setLoadRunWriter(&writer);
        // When Check2 is checked, InitLoadRun sees InitialiseMonth, logged as init month;
        // unchecked, the log reads init keep.
        f.control<QCheckBox>("Check2")->setChecked(true);
        // An End Page of 0 ends the report before any sheet prints. The writer still gets every
        // valid card, and the print job is ended once.
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2}, .endPage = QStringLiteral("0")});
        QCOMPARE(writer.events, (QStringList{"init month", "write 0 R0001Z1 AB R0001", "write 1 P0001Y2 CD C0005",
                                             "write 2 J0002Y2 CD 01234", "finish"}));
        QCOMPARE(f.printer.sheetsPrinted(), 0);
        QCOMPARE(f.printer.jobsEnded(), 1);
    }

    void loadRunEndedAtTheWidthQuestion()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt()});
        RecordingWriter writer;
        EditForm& form = f.makeForm(QStringLiteral("&Load"));
        form.setLoadRunWriter(&writer);
        f.control<QComboBox>("Combo1")->addItem(QStringLiteral("18"));
        // Answering No to the width question ends the run before InitLoadRun, so the writer
        // records nothing.
        f.dialogs.expectMessageStartingWith(QStringLiteral("Report Witdth > Paper Width"), MessageAnswer::No);
        f.run({.operators = {0}, .dataTypes = {0}, .fontSize = QStringLiteral("18")});
        QVERIFY(writer.events.isEmpty());
    }

    void loadRunRefusedByItsPreparation()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt()});
        RecordingWriter writer;
        writer.initAnswer = false;
        EditForm& form = f.makeForm(QStringLiteral("&Load"));
        form.setLoadRunWriter(&writer);
        f.run({.operators = {0}, .dataTypes = {0}, .includeValid = true});
        // With the preparation refused, nothing is written or printed and the busy cursor is
        // cleared.
        QCOMPARE(writer.events, QStringList{"init keep"});
        QCOMPARE(f.printer.sheetsPrinted(), 0);
        QVERIFY(!f.cursor.isBusy());
    }

    // A main database that cannot be read abandons the run with the error in a message box; the
    // grid is shown so that "&Close Display" leads back.
    void unreadableCodesAbandonTheRun()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt()});
        EditForm& form = f.makeForm();
        // Dropping the Charts table makes the run's code lookup fail with the database's own error
        // text.
        YearFixture::sql(f.year.mainDb, "drop table Charts");
        f.dialogs.expectMessageStartingWith(QStringLiteral("no such table: Charts"));
        f.run({.operators = {0}, .dataTypes = {0}, .display = true});
        QVERIFY(form.grid().isVisible());
        QVERIFY(!f.cursor.isBusy());
        // Command1 is Close Display; after it the selection controls such as Command2 are shown
        // again.
        QTest::mouseClick(f.control<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(f.control<QWidget>("Command2")->isVisible());
    }
};

QTEST_MAIN(TestEditRunDecisions)
#include "tst_editrundecisions.moc"
