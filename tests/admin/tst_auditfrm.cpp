/*
 * Tests AuditFrm over an AuditFixture: its loaded defaults, the printed report on a
 * RecordingPrinter, the grid display, the checks on its boxes, and how escape and closing leave
 * it. AuditScreen builds the form from the fixture's state after setting the report font and
 * company name. It turns printed texts into "L<line> <column>:text" strings by dividing their
 * positions by the font's cell size, so a layout can be compared as text. Each test adds rows,
 * shows the form active, fills the boxes through choose and clicks Ok. Every dialog the form must
 * show is scripted before the click and checked as answered afterwards.
 */
#include "AuditFixture.h"
#include "admin/forms/AuditFrm.h"
#include "platform/testing/RecordingPrinter.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

using namespace talvern;

namespace {

// The question a print run asks before printing. print answers it Yes, and a No stops the run with
// nothing printed.
const Message orientationQuestion{"Printer Orientation set to Landscape?", "Printer Orientation", MessageButtons::YesNo,
                                  MessageIcon::None};

// The form over the audit fixture, with a recording printer at Courier New 9.
struct AuditScreen {
    // prepared runs in the member initialiser so the font and company name are in the state before
    // AuditFrm is built with it. form is declared after cursor and printer, so both exist when it
    // is constructed.
    explicit AuditScreen(AuditFixture& fixture)
        : f(fixture), form(prepared(fixture), fixture.dialogs, cursor, printer, fixture.clock)
    {
    }

    static Kov1State& prepared(AuditFixture& f)
    {
        f.state.ReportFontName = QStringLiteral("Courier New");
        f.state.ReportFontSize = 9;
        f.state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
        return f.state;
    }

    // The user is picked by its list text; a text not in the list leaves no current item and is
    // put in the combo's edit box instead.
    void choose(const QString& from, const QString& to, const QString& user, const QString& startPage = "1")
    {
        control<QLineEdit>(form, "StartDate")->setText(from);
        control<QLineEdit>(form, "EndDate")->setText(to);
        auto* users = control<QComboBox>(form, "User");
        users->setCurrentIndex(users->findText(user));
        if (users->currentIndex() < 0)
            users->setEditText(user);
        control<QLineEdit>(form, "StartPageNo")->setText(startPage);
    }
    // The whole of June for everyone, into the grid.
    void displayJune(const QString& itemsPerPage = "1")
    {
        // The "dsp" radio button makes Ok fill the grid instead of printing. The argument is
        // passed through choose, so it lands in StartPageNo.
        control<QRadioButton>(form, "dsp")->click();
        choose("01/06/2026", "30/06/2026", "All Users      ", itemsPerPage);
        click(form, "Ok");
    }
    void print()
    {
        // The Yes answer is scripted before the click so it is ready when the form asks.
        f.dialogs.expectMessage(orientationQuestion, MessageAnswer::Yes);
        click(form, "Ok");
    }

    // A printed page as lines: "L<line> <column>:<text>", "_" after an underlined text; no line
    // for an empty one. Lines and columns are counted from 1.
    QStringList page(int number) const
    {
        // The cell is the average advance across 52 Xs and the step is the height of one X.
        // Positions divided by these are counted from 1, so a text at x equal to four cells reads
        // as column 5.
        const int cell = printer.textWidth(QString(52, u'X')) / 52;
        const int step = printer.textHeight(QStringLiteral("X"));
        QMap<int, QStringList> lines;
        for (const auto& t : printer.textsOn(number)) {
            // A bold text turns the whole result into one "bold: " line, so a test sees it instead
            // of a layout.
            if (t.bold)
                return {QStringLiteral("bold: ") + t.text};
            // Texts on one line gather in printing order, and QMap then sorts the lines by number.
            lines[t.y / step + 1] << QStringLiteral("%1:%2%3").arg(t.x / cell + 1).arg(t.text, t.underline ? "_" : "");
        }
        QStringList out;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            out << QStringLiteral("L%1 ").arg(it.key()) + it.value().join(u' ');
        return out;
    }

    // The first string holds the header captions, followed by one string per model row with the
    // cells joined by "|". The grid is assumed to be an item view.
    QStringList gridRows()
    {
        auto* view = control<QWidget>(form, "MSFlexGrid1");
        QStringList rows;
        auto* model = qobject_cast<QAbstractItemView*>(view)->model();
        QStringList captions;  // the grid's fixed row
        for (int c = 0; c < model->columnCount(); ++c)
            captions << model->headerData(c, Qt::Horizontal).toString();
        rows << captions.join(u'|');
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    AuditFixture& f;
    PlainCursor cursor;
    RecordingPrinter printer;
    AuditFrm form;
};

// These are the five lines each page starts with, the fifth naming the user whose rows follow. The
// date is 15/06/2026, the same day the form loads into its date boxes, and the period text is
// underlined.
QStringList heading(int page, const QString& period, const QString& name)
{
    return {QStringLiteral("L2 3:Date: 15/06/2026 50:Page: %1").arg(page), "L4 18:Tenuro Kesande University",
            QStringLiteral("L5 31:Tasks Performed Report(%1)_").arg(period),
            "L7 6:Tasks Performed_ 69:Date_ 93:Time_", QStringLiteral("L8 5:") + name};
}

} // namespace

class TestAuditFrm : public QObject {
    Q_OBJECT
private slots:
    // User starts blank, and its second item is "All Users" padded with spaces, which is why
    // choose is always given the padded text.
    void loadsTodayAndTheUsers()
    {
        AuditFixture f;
        AuditScreen s(f);
        QCOMPARE(s.form.windowTitle(), QStringLiteral("Tasks Performed Form"));
        QCOMPARE(textOf(s.form, "StartDate"), QStringLiteral("15/06/2026"));
        QCOMPARE(textOf(s.form, "EndDate"), QStringLiteral("15/06/2026"));
        // The date's number is yyyymmdd: 15/06/2026 gives 20260615.
        QCOMPARE(s.form.startDateNumber(), 20260615);
        QCOMPARE(textOf(s.form, "NoOnPage"), QStringLiteral("50"));
        QCOMPARE(textOf(s.form, "User"), QString());
        QCOMPARE(control<QComboBox>(s.form, "User")->itemText(1), QStringLiteral("All Users      "));
    }

    // Users come out as BAMIDELE, OKAFOR and then SYSTEM LOGIN, not in the order their rows were
    // added. Task 999 has no Tasks row, so its title prints blank at column 7.
    void printsTheHeadingAndLinesAtTheirColumns()
    {
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602, "10:00:00", "10:30:00");
        f.addAudit("000", "040", 20260603, 20260604);
        f.addAudit("001", "999", 20260610, 20260610);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.choose("01/06/2026", "30/06/2026", "All Users      ");
        s.print();
        QVERIFY(f.dialogs.allAnswered());
        QStringList expected = heading(1, "01/06/2026 - 30/06/2026", "BAMIDELE, ADA");
        expected << "L9 7:Audit Trail 58:02/06/2026 - 02/06/2026 84:10:00:00 - 10:30:00"
                 << "L10 5:OKAFOR, ADA" << "L11 7: 58:10/06/2026 - 10/06/2026 84:09:00:00 - 09:05:00"
                 << "L12 5:SYSTEM LOGIN" << "L13 7:Define Users 58:03/06/2026 - 04/06/2026 84:09:00:00 - 09:05:00";
        QCOMPARE(s.page(1), expected);
        // One sheet and one ended job. The title changes to the report's name and stays there, and
        // the form is left usable with the cursor no longer busy.
        QCOMPARE(s.printer.sheetsPrinted(), 1);
        QCOMPARE(s.printer.jobsEnded(), 1);
        QCOMPARE(s.printer.jobName(), QStringLiteral("Tasks Performed Report"));
        QCOMPARE(s.form.windowTitle(), QStringLiteral("Tasks Performed Report"));
        QVERIFY(control<QPushButton>(s.form, "Ok")->isEnabled());
        QVERIFY(!s.cursor.isBusy());
    }

    // Once a printed run ends, its progress line says where the report went, or why nothing was.
    void theProgressLineEndsWithWhatWasPrinted_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("line");
        QTest::newRow("printed") << 3 << "1" << "Tasks Performed Report printed to recording:Tasks Performed Report";
        QTest::newRow("no task in the period") << 0 << "1"
                                               << "Nothing printed: no task was performed in the period by the chosen users";
        // One user with 40 rows needs two pages, as the page tests below lay them out, so start
        // page 3 has nothing to print.
        QTest::newRow("start page past the last") << 40 << "3"
                                                  << "Nothing printed: no page from the start page on (2 pages laid out)";
    }
    void theProgressLineEndsWithWhatWasPrinted()
    {
        QFETCH(int, rows);
        QFETCH(QString, startPage);
        QFETCH(QString, line);
        AuditFixture f;
        for (int i = 0; i < rows; ++i)
            f.addAudit("002", "050", 20260602, 20260602);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.choose("01/06/2026", "30/06/2026", "All Users      ", startPage);
        s.print();
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(textOf(s.form, "InfoBox"), line);
        // A second run says what it did itself, not what the first did.
        if (rows > 0 && startPage == u"1") {
            s.choose("01/07/2026", "31/07/2026", "All Users      ");
            s.print();
            QCOMPARE(textOf(s.form, "InfoBox"),
                     QStringLiteral("Nothing printed: no task was performed in the period by the chosen users"));
        }
    }

    // 35 counted lines, then a user's name and first row make 37; the next row starts a page that
    // names the user again.
    void aPageHoldsThirtySevenLinesAndRepeatsTheName()
    {
        AuditFixture f;
        for (int i = 0; i < 35; ++i)
            f.addAudit("002", "050", 20260601, 20260601);
        f.addAudit("001", "040", 20260602, 20260602);
        f.addAudit("001", "040", 20260603, 20260603);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.choose("01/06/2026", "30/06/2026", "All Users      ");
        s.print();
        const QStringList first = s.page(1);
        // The five heading lines already carry the first user's name. Then come 35 rows, Okafor's
        // name at L44 and his first row, making 5 + 37.
        QCOMPARE(first.size(), 5 + 37);
        QCOMPARE(first.at(5 + 35), QStringLiteral("L44 5:OKAFOR, ADA"));
        QStringList second = heading(2, "01/06/2026 - 30/06/2026", "OKAFOR, ADA");
        second << "L9 7:Define Users 58:03/06/2026 - 03/06/2026 84:09:00:00 - 09:05:00";
        QCOMPARE(s.page(2), second);
    }

    void theStartPageIsTheFirstSheet()
    {
        AuditFixture f;
        for (int i = 0; i < 100; ++i)
            f.addAudit("002", "050", 20260601, 20260601);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        // A single user is picked by its list text, "Surname, Othernames - code".
        s.choose("01/06/2026", "30/06/2026", "Bamidele, Ada - 002", "3");
        s.print();
        // Pages of 36 rows: 1 and 2 are laid out unprinted; page 3 is the first and only sheet.
        QCOMPARE(s.printer.sheetsPrinted(), 1);
        // No new page is asked for, because pages 1 and 2 are only laid out, never sent to the
        // printer.
        QCOMPARE(s.printer.newPageCalls(), 0);
        const QStringList sheet = s.page(1);
        QCOMPARE(sheet.first(), QStringLiteral("L2 3:Date: 15/06/2026 50:Page: 3"));
        // 100 rows less the 72 on pages 1 and 2 leave 28 on page 3, after its five heading lines.
        QCOMPARE(sheet.size(), 5 + 100 - 72);
    }

    // Audit rows "user|task|start|finish|start time|finish time"; an extra task "code|title".
    void displaysTheGridRowByRow_data()
    {
        QTest::addColumn<QStringList>("task");
        QTest::addColumn<QStringList>("audit");
        QTest::addColumn<QStringList>("grid");
        // Each user gets an upper-case name row with blank cells, each task is indented three
        // spaces beneath it, and the grid ends with an empty row.
        QTest::newRow("two users")
            << QStringList{}
            << QStringList{"002|050|20260602|20260602|10:00:00|10:30:00", "000|040|20260603|20260604|09:00:00|09:05:00"}
            << QStringList{"Tasks Performed|Date|Time", "BAMIDELE, ADA||",
                           "   Audit Trail|02/06/2026 - 02/06/2026|10:00:00 - 10:30:00", "SYSTEM LOGIN||",
                           "   Define Users|03/06/2026 - 04/06/2026|09:00:00 - 09:05:00", "||"};
        // A tab typed into a task's title stays in the title's cell, shown as every grid shows it (with
        // the grid font's mark); the rows after it keep theirs.
        QTest::newRow("a tab in a title")
            << QStringList{"060", "Tab\tTitle"}
            << QStringList{"002|050|20260602|20260602|10:00:00|10:30:00", "002|060|20260603|20260603|11:00:00|11:30:00",
                           "002|040|20260604|20260604|12:00:00|12:30:00"}
            << QStringList{"Tasks Performed|Date|Time", "BAMIDELE, ADA||",
                           "   Audit Trail|02/06/2026 - 02/06/2026|10:00:00 - 10:30:00",
                           "   Tab\u00bbTitle|03/06/2026 - 03/06/2026|11:00:00 - 11:30:00",
                           "   Define Users|04/06/2026 - 04/06/2026|12:00:00 - 12:30:00", "||"};
    }
    void displaysTheGridRowByRow()
    {
        QFETCH(QStringList, task);
        QFETCH(QStringList, audit);
        QFETCH(QStringList, grid);
        AuditFixture f;
        // An extra task is given every access code, as the fixture's own tasks are.
        if (!task.isEmpty())
            f.addTask(task[0], task[1], "1111111111");
        for (const QString& row : audit) {
            const QStringList v = row.split(u'|');
            f.addAudit(v[0], v[1], v[2].toInt(), v[3].toInt(), v[4], v[5]);
        }
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.displayJune("9");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(s.gridRows(), grid);
        QVERIFY(control<QWidget>(s.form, "MSFlexGrid1")->isVisible());
        QVERIFY(control<QPushButton>(s.form, "Command1")->isVisible());
        // While the grid shows, Ok is disabled and nothing is printed. Command1 hides the grid and
        // enables Ok and MainMenu again.
        QVERIFY(!control<QPushButton>(s.form, "Ok")->isEnabled());
        QVERIFY(s.printer.texts().isEmpty());
        click(s.form, "Command1");
        QVERIFY(!control<QWidget>(s.form, "MSFlexGrid1")->isVisible());
        QVERIFY(control<QPushButton>(s.form, "Ok")->isEnabled());
        QVERIFY(control<QPushButton>(s.form, "MainMenu")->isEnabled());
    }

    // The form opens wide enough for the grid: every column, the Time column last, shows whole
    // without scrolling, however long a name or title the rows hold.
    void everyColumnShowsWhole()
    {
        AuditFixture f;
        // A 40-character title makes the first column's text far longer than a usual title.
        f.addTask("060", QString(40, u'W'), "1111111111");
        f.addAudit("002", "050", 20260602, 20260602, "10:00:00", "10:30:00");
        f.addAudit("002", "060", 20260603, 20260603, "11:00:00", "11:30:00");
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.displayJune("9");
        auto* view = qobject_cast<QAbstractItemView*>(control<QWidget>(s.form, "MSFlexGrid1"));
        QVERIFY(view->isVisible());
        auto* table = qobject_cast<QTableView*>(view);
        const QFontMetrics metrics(view->font());
        const QStringList widest{"   " + QString(40, u'W'), "03/06/2026 - 03/06/2026", "11:00:00 - 11:30:00"};
        for (int c = 0; c < 3; ++c) {
            // Each column must be wider than its widest text and end inside the viewport. A
            // horizontal scroll range of zero then confirms nothing lies off to the right.
            QVERIFY2(table->columnWidth(c) > metrics.horizontalAdvance(widest[c]), qPrintable(widest[c]));
            QVERIFY2(table->columnViewportPosition(c) + table->columnWidth(c) <= view->viewport()->width(),
                     qPrintable(widest[c]));
        }
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    void aDisplayWithoutRowsShowsTwoEmptyRows()
    {
        AuditFixture f;
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.displayJune();
        // With no rows even the caption row is blank, followed by one empty row.
        QCOMPARE(s.gridRows(), (QStringList{"||", "||"}));
    }

    // The way back from a shown report stays in view, clear of the grid, at the form's own size, at
    // its smallest and maximised.
    void closeStaysInViewWhileTheGridShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as opened") << QSize();
        QTest::newRow("at its smallest") << QSize(1, 1);
        QTest::newRow("large") << QSize(1300, 900);
    }
    void closeStaysInViewWhileTheGridShows()
    {
        QFETCH(QSize, size);
        AuditFixture f;
        for (int day = 1; day <= 28; ++day)
            f.addAudit("002", "050", 20260600 + day, 20260600 + day);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.displayJune();
        if (size.isValid())
            s.form.resize(size);
        // The short wait lets the resize and layout settle before positions are read.
        QTest::qWait(20);
        auto* close = control<QPushButton>(s.form, "Command1");
        auto* grid = control<QWidget>(s.form, "MSFlexGrid1");
        QVERIFY(close->isVisible() && grid->isVisible());
        const QRect closeOnForm(close->mapTo(&s.form, QPoint(0, 0)), close->size());
        const QRect gridOnForm(grid->mapTo(&s.form, QPoint(0, 0)), grid->size());
        QVERIFY2(s.form.rect().contains(closeOnForm), qPrintable(QStringLiteral("Close at %1,%2 on a form of %3x%4")
                                                                  .arg(closeOnForm.x()).arg(closeOnForm.y())
                                                                  .arg(s.form.width()).arg(s.form.height())));
        QVERIFY(!gridOnForm.intersects(closeOnForm));
        // The widget at Close's centre must be Close itself, so nothing else covers it.
        QVERIFY(s.form.childAt(closeOnForm.center()) == close);
        QVERIFY(s.form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(s.form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!grid->isVisible());
        QVERIFY(control<QPushButton>(s.form, "Ok")->isVisible());
        QVERIFY(control<QPushButton>(s.form, "Ok")->isEnabled());
    }

    void escapeStepsBackAndTheCloseBoxLeaves_data()
    {
        QTest::addColumn<bool>("showing");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("formLeft");
        QTest::newRow("escape over the choices leaves") << false << false << true;
        QTest::newRow("escape over the grid goes back to the choices") << true << false << false;
        QTest::newRow("close box over the choices leaves") << false << true << true;
        QTest::newRow("close box over the grid leaves") << true << true << true;
    }
    // Escape goes to the focused widget, or to the form when nothing has focus.
    void escapeStepsBackAndTheCloseBoxLeaves()
    {
        QFETCH(bool, showing);
        QFETCH(bool, closeBox);
        QFETCH(bool, formLeft);
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        if (showing)
            s.displayJune();
        if (closeBox)
            s.form.close();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &s.form, Qt::Key_Escape);
        QCOMPARE(s.form.isVisible(), !formLeft);
        if (formLeft) {
            QCOMPARE(s.form.result(), int(QDialog::Accepted));
            // isVisibleTo checks the grid against the form, which still holds once the form itself
            // is hidden.
            QVERIFY(!control<QWidget>(s.form, "MSFlexGrid1")->isVisibleTo(&s.form));
        } else {
            QVERIFY(!control<QWidget>(s.form, "MSFlexGrid1")->isVisible());
            QVERIFY(control<QPushButton>(s.form, "MainMenu")->isEnabled());
        }
        QVERIFY(f.dialogs.allAnswered());
    }

    void okChecksTheBoxes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("blank start") << "" << "30/06/2026" << "All Users      " << "1"
                                     << "Please, Start Date Should not be Blank" << "StartDate";
        QTest::newRow("blank end") << "01/06/2026" << "" << "All Users      " << "1"
                                   << "Please, End Date Should not be Blank" << "EndDate";
        QTest::newRow("no user") << "01/06/2026" << "30/06/2026" << "" << "1" << "User Option Should not be Vacant"
                                 << "User";
        QTest::newRow("refused date") << "32/06/2026" << "30/06/2026" << "All Users      " << "1"
                                      << "Please, Date not Valid" << "StartDate";
        QTest::newRow("conflict") << "01/07/2026" << "30/06/2026" << "All Users      " << "1"
                                  << "Date Conflict; To Date > From Date" << "StartDate";
        QTest::newRow("start page letters") << "01/06/2026" << "30/06/2026" << "All Users      " << "x"
                                            << "Please, Enter Correct Start Page Number" << "StartPageNo";
    }
    void okChecksTheBoxes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, user);
        QFETCH(QString, startPage);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        // Away from the date boxes first: leaving them runs checks of their own.
        control<QWidget>(s.form, "SortByUserName")->setFocus();
        s.choose(from, to, user, startPage);
        f.dialogs.expectMessage(message);
        click(s.form, "Ok");
        QVERIFY(f.dialogs.allAnswered());
        // Each failed check puts focus on the box to correct. A date conflict sends it back to
        // StartDate, not EndDate.
        QCOMPARE(focusName(), focus);
        QVERIFY(s.printer.texts().isEmpty());
        // Nothing is printed and no job is ended: the checks stop the run before the printer is
        // used.
        QCOMPARE(s.printer.jobsEnded(), 0);
    }

    void aBlankStartPageIsPageOne()
    {
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.choose("01/06/2026", "30/06/2026", "All Users      ", "");
        // Emptying NoOnPage as well shows that a print run does not depend on it.
        control<QLineEdit>(s.form, "NoOnPage")->setText("");  // never read by a run
        s.print();
        QCOMPARE(s.page(1).first(), QStringLiteral("L2 3:Date: 15/06/2026 50:Page: 1"));
    }

    void anErrorMidRunLeavesTheFormUsable()
    {
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.choose("01/06/2026", "30/06/2026", "All Users      ");
        // Dropping Audit after the boxes are filled makes the run fail after the orientation
        // question. The database's message is then shown, and the print job is still ended once.
        f.files.execute(QStringLiteral("DROP TABLE Audit"));
        f.dialogs.expectMessage(orientationQuestion, MessageAnswer::Yes);
        f.dialogs.expectMessageStartingWith(QStringLiteral("no such table"));
        click(s.form, "Ok");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(s.printer.jobsEnded(), 1);
        QVERIFY(!s.cursor.isBusy());
        QVERIFY(control<QPushButton>(s.form, "Ok")->isEnabled());
        QVERIFY(control<QPushButton>(s.form, "MainMenu")->isEnabled());
    }

    void noToTheOrientationQuestionPrintsNothing()
    {
        AuditFixture f;
        f.addAudit("002", "050", 20260602, 20260602);
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        s.choose("01/06/2026", "30/06/2026", "All Users      ");
        // Answering No prints nothing and leaves the title as the form's own.
        f.dialogs.expectMessage(orientationQuestion, MessageAnswer::No);
        click(s.form, "Ok");
        QVERIFY(s.printer.texts().isEmpty());
        QCOMPARE(s.form.windowTitle(), QStringLiteral("Tasks Performed Form"));
    }

    void dateBoxesWhenLeft()
    {
        AuditFixture f;
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        // Leaving StartDate pads "1/6/2026" to 01/06/2026 and sets startDateNumber to 20260601.
        typeInto(s.form, "StartDate", "1/6/2026");
        control<QLineEdit>(s.form, "EndDate")->setFocus();
        QCOMPARE(textOf(s.form, "StartDate"), QStringLiteral("01/06/2026"));
        QCOMPARE(s.form.startDateNumber(), 20260601);

        f.dialogs.expectMessage(QStringLiteral("Please, Date not Valid"));
        // An impossible day brings a message and returns focus to EndDate. The end number stays at
        // the clock's day, 20260615.
        typeInto(s.form, "EndDate", "31/6/2026");
        control<QLineEdit>(s.form, "StartDate")->setFocus();
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("EndDate"));
        QCOMPARE(s.form.endDateNumber(), 20260615);

        f.dialogs.expectMessage(QStringLiteral("Date Conflict; To Date > From Date"));
        // An end before the start is taken as the new end number, 20260501, but brings a conflict
        // message and sends focus to StartDate.
        typeInto(s.form, "EndDate", "1/5/2026");
        control<QLineEdit>(s.form, "NoOnPage")->setFocus();
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(focusName(), QStringLiteral("StartDate"));
        QCOMPARE(s.form.endDateNumber(), 20260501);
    }

    void boxesWhileTyping()
    {
        AuditFixture f;
        AuditScreen s(f);
        QVERIFY(showActive(s.form));
        control<QLineEdit>(s.form, "NoOnPage")->setText("40");
        // Switching to display caps NoOnPage at 30, and the cap stays after switching back to
        // print.
        control<QRadioButton>(s.form, "dsp")->click();
        QCOMPARE(textOf(s.form, "NoOnPage"), QStringLiteral("30"));
        QCOMPARE(s.form.maxItemsPerPage(), 30);
        control<QRadioButton>(s.form, "Prt")->click();
        QCOMPARE(textOf(s.form, "NoOnPage"), QStringLiteral("30"));

        f.dialogs.expectMessage(QStringLiteral("Please, Enter Correct Start Force Number"));
        // A letter brings a message as it is typed, not only on Ok.
        typeInto(s.form, "StartPageNo", "a");
        QVERIFY(f.dialogs.allAnswered());
        control<QLineEdit>(s.form, "StartPageNo")->setText("2");

        f.dialogs.expectMessage(QStringLiteral("Select From the list Please"));
        // A typed user brings a message at once, yet the combo keeps the typed text.
        typeInto(s.form, "User", "x");
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(textOf(s.form, "User"), QStringLiteral("x"));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test.
QTEST_MAIN(TestAuditFrm)
#include "tst_auditfrm.moc"
