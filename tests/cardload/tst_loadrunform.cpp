#include "LoadRunFixture.h"
#include "core/db/DbError.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>

using namespace talvern;
using namespace editcards;

namespace {

// The real writer, made to fail at a chosen card: a disk that gives out half way through a run.
class FailingWriter final : public LoadRunWriter {
public:
    FailingWriter(KovDataWriter& writer, int failAtCard) : writer_(writer), failAtCard_(failAtCard) {}
    bool InitLoadRun(const EditRunChoices& choices) override { return writer_.InitLoadRun(choices); }
    bool WriteValidCard(const VoucherCard& card, CardDataType type, const QString& locNo, const QString& dataEntry) override
    {
        if (++cards_ == failAtCard_)
            throw db::DbError(QStringLiteral("disk I/O error"), 10);
        return writer_.WriteValidCard(card, type, locNo, dataEntry);
    }
    void finishLoadRun() override { writer_.finishLoadRun(); }
    void abandonLoadRun() override { writer_.abandonLoadRun(); }

private:
    KovDataWriter& writer_;
    int failAtCard_;
    int cards_ = 0;
};

// Two operators' files: AB with a receipt, a receipt rejected for its account and a payment; CD
// with a journal, a stores issue and a salary breakdown. Five batches in all.
void writeTwoOperatorsFiles(LoadRunFixture& f)
{
    f.writeCardFile("AB", {receipt(), receipt("R0002", "01", "099999999"), payment("C0005", "02")});
    f.writeCardFile("CD", {journal("01234", "03"), storesIssue("04"), salary()});
}

// The second-load question, as every run asks it.
Message loadConfirmation(const QString& text)
{
    Message question{text, QStringLiteral("Load Confirmation"), MessageButtons::YesNo, MessageIcon::Question};
    question.defaultNo = true;
    return question;
}

// Rows of run 1 of the month an earlier load stored in both files for the operator's data type.
void holdRows(LoadRunFixture& f, const QString& initials, const QString& type, int rows)
{
    for (const QString& path : {f.year.datn, f.year.mdan})
        for (int i = 0; i < rows; ++i)
            YearFixture::sql(path, "insert into KovData (VoucherNo, SuppNo, ProcessDate, DataType, DataEntry) "
                                   "values (?, '1', 20260610, ?, ?)",
                             {QStringLiteral("X%1").arg(i), type, initials});
}

// Forwards to the script, running a check first each time a message is about to show.
class WatchingDialogs final : public Dialogs {
public:
    WatchingDialogs(ScriptedDialogs& script, std::function<void()> beforeMessage)
        : script_(script), beforeMessage_(std::move(beforeMessage))
    {
    }
    MessageAnswer ask(const Message& message) override
    {
        beforeMessage_();
        return script_.ask(message);
    }
    std::optional<QString> openFile(const FileDialogRequest& request) override { return script_.openFile(request); }
    std::optional<QString> saveFile(const FileDialogRequest& request) override { return script_.saveFile(request); }
    std::optional<FontChoice> chooseFont(const FontChoice& current, const QString& title) override
    {
        return script_.chooseFont(current, title);
    }
    std::optional<QString> choosePrinter(const QString& current) override { return script_.choosePrinter(current); }

private:
    ScriptedDialogs& script_;
    std::function<void()> beforeMessage_;
};

// Counts the paint events the form receives since the button was last released, the click that
// starts a run: what the test's own typing and clicking gets painted on the way is not the run's.
class PaintsSinceClick final : public QObject {
public:
    PaintsSinceClick(QWidget& form, QWidget& button) : form_(&form)
    {
        form.installEventFilter(this);
        button.installEventFilter(this);
    }
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched != form_)
            paints = 0;
        else if (event->type() == QEvent::Paint && watched == form_)
            ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* form_;
};

QStringList storedCards(const QString& path)
{
    return YearFixture::column(path, QStringLiteral("select RecPos || ' ' || VoucherNo || ' ' || DataEntry || ' ' || "
                                                    "ChartCd from KovData order by RecPos"));
}

} // namespace

class TestLoadRunForm : public QObject {
    Q_OBJECT
private slots:
    // Start Batch and End Page choose what is printed; the load run stores every valid card of the
    // selected files whatever they say, in print and in display mode.
    void loadRunStoresEveryValidCardOfTheSelectedFiles_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("startBatch");
        QTest::addColumn<QString>("endPage");
        QTest::newRow("print, every page") << false << "" << "";
        QTest::newRow("print, End Page 0: nothing printed") << false << "" << "0";
        QTest::newRow("print, Start Batch 04") << false << "04" << "";
        QTest::newRow("display") << true << "" << "";
    }
    void loadRunStoresEveryValidCardOfTheSelectedFiles()
    {
        QFETCH(bool, display);
        QFETCH(QString, startBatch);
        QFETCH(QString, endPage);
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        f.makeLoadForm(true);
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4}, .display = display, .includeValid = true,
               .startBatch = startBatch, .endPage = endPage});
        const QStringList datn{"J0001Y2 01234 CD 011234567", "P0003Z1 C0005 AB 021000000", "R0001Z1 R0001 AB 011234567",
                               "S0003Y2 00042 CD 011234567", "V0002Y2 00123V CD 011234567"};
        QCOMPARE(storedCards(f.year.datn), datn);
        QCOMPARE(storedCards(f.year.mdan), datn);
        QVERIFY(!f.writer.inLoadRun());
        if (endPage == QLatin1String("0"))
            QCOMPARE(f.printer.sheetsPrinted(), 0);
    }

    void editRunStoresNothing()
    {
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        f.makeForm(QStringLiteral("&Edit")).setLoadRunWriter(&f.writer);
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4}});
        QCOMPARE(LoadRunFixture::count(f.year.datn), 0);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), 0);
    }

    // Without Check2, one question lists every operator's data type the month already holds,
    // default No: No keeps all of those cards out, Yes stores them all. The end of the run says
    // what each operator stored.
    void secondLoadRunReplacesOrAddsTheMonthsCards_data()
    {
        QTest::addColumn<bool>("check2");
        QTest::addColumn<QString>("answer");  // Y or N to the question; empty when none is asked
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Check2 ticked: the month's cards replaced")
            << true << "" << 5
            << "Load run ended: 6 cards read, 5 stored, 1 rejected; Cards stored: ZED ALPHA BETA 2, YAN CORA DUNN 3";
        QTest::newRow("Check2 not ticked, Yes")
            << false << "Y" << 10
            << "Load run ended: 6 cards read, 5 stored, 1 rejected; Cards stored: ZED ALPHA BETA 2, YAN CORA DUNN 3";
        QTest::newRow("Check2 not ticked, No")
            << false << "N" << 5
            << "Load run ended: 6 cards read, 0 stored, 5 not stored again, 1 rejected; "
               "Cards stored: ZED ALPHA BETA 0, YAN CORA DUNN 0";
    }
    void secondLoadRunReplacesOrAddsTheMonthsCards()
    {
        QFETCH(bool, check2);
        QFETCH(QString, answer);
        QFETCH(int, rows);
        QFETCH(QString, stored);
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        f.makeLoadForm(true);
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4}});
        QCOMPARE(LoadRunFixture::count(f.year.datn), 5);
        QCOMPARE(f.control<QLabel>("Label3")->text(),
                 QStringLiteral("Load run ended: 6 cards read, 5 stored, 1 rejected; "
                                "Cards stored: ZED ALPHA BETA 2, YAN CORA DUNN 3"));
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);

        if (!answer.isEmpty())
            f.dialogs.expectMessage(
                loadConfirmation("The month already holds these rows from run 1:\r\n"
                                 "1 row(s) of data type R - Cash Transaction (Receipt) entered by ZED ALPHA BETA\r\n"
                                 "1 row(s) of data type P - Cash Transaction (Payment) entered by ZED ALPHA BETA\r\n"
                                 "1 row(s) of data type J - Cash Transaction (Journal) entered by YAN CORA DUNN\r\n"
                                 "1 row(s) of data type V - CRIV entered by YAN CORA DUNN\r\n"
                                 "1 row(s) of data type S - Salary Breakdown entered by YAN CORA DUNN\r\n"
                                 "Store these cards a second time?"),
                answer == u'Y' ? MessageAnswer::Yes : MessageAnswer::No);
        f.control<QCheckBox>("Check2")->setChecked(check2);
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4}});
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(LoadRunFixture::count(f.year.datn), rows);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), rows);
        QCOMPARE(f.control<QLabel>("Label3")->text(), stored);
        if (answer == u'N') {
            QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
            QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
        }
    }

    // The question lists, one line each with its rows, the selected operators' data types the month
    // holds from this run; operators without a card file and data types not chosen stay out of it.
    void oneQuestionListsEveryDataTypeHeld_data()
    {
        QTest::addColumn<QStringList>("held");  // "initials type rows" the month holds from run 1
        QTest::addColumn<QList<int>>("operators");
        QTest::addColumn<QList<int>>("dataTypes");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("rows");  // in each file after the run, answered No
        QTest::addColumn<QString>("status");
        QTest::newRow("every operator and data type")
            << QStringList{"AB R 1", "AB P 1", "AB J 1", "AB V 1", "AB S 1", "CD R 1", "CD P 1", "CD J 1", "CD V 1",
                           "CD S 1", "E R 1", "E P 1", "E J 1", "E V 1", "E S 1"}
            << QList<int>{0, 1, 2} << QList<int>{0, 1, 2, 3, 4}
            << "1 row(s) of data type R - Cash Transaction (Receipt) entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type P - Cash Transaction (Payment) entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type J - Cash Transaction (Journal) entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type V - CRIV entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type S - Salary Breakdown entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type R - Cash Transaction (Receipt) entered by YAN CORA DUNN\r\n"
               "1 row(s) of data type P - Cash Transaction (Payment) entered by YAN CORA DUNN\r\n"
               "1 row(s) of data type J - Cash Transaction (Journal) entered by YAN CORA DUNN\r\n"
               "1 row(s) of data type V - CRIV entered by YAN CORA DUNN\r\n"
               "1 row(s) of data type S - Salary Breakdown entered by YAN CORA DUNN\r\n"
               "1 row(s) of data type R - Cash Transaction (Receipt) entered by WEX ELLA\r\n"
               "1 row(s) of data type P - Cash Transaction (Payment) entered by WEX ELLA\r\n"
               "1 row(s) of data type J - Cash Transaction (Journal) entered by WEX ELLA\r\n"
               "1 row(s) of data type V - CRIV entered by WEX ELLA\r\n"
               "1 row(s) of data type S - Salary Breakdown entered by WEX ELLA"
            << 15
            << "Load run ended: 7 cards read, 0 stored, 6 not stored again, 1 rejected; "
               "Cards stored: ZED ALPHA BETA 0, YAN CORA DUNN 0, WEX ELLA 0";
        QTest::newRow("rows counted per operator and data type")
            << QStringList{"AB R 3", "CD R 1", "CD S 12"} << QList<int>{0, 1} << QList<int>{0, 4}
            << "3 row(s) of data type R - Cash Transaction (Receipt) entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type R - Cash Transaction (Receipt) entered by YAN CORA DUNN\r\n"
               "12 row(s) of data type S - Salary Breakdown entered by YAN CORA DUNN"
            << 16
            << "Load run ended: 3 cards read, 0 stored, 2 not stored again, 1 rejected; "
               "Cards stored: ZED ALPHA BETA 0, YAN CORA DUNN 0";
        QTest::newRow("data types not chosen or not held left out")
            << QStringList{"AB R 1", "AB P 2", "CD J 1", "CD S 1"} << QList<int>{0, 1} << QList<int>{1, 3, 4}
            << "2 row(s) of data type P - Cash Transaction (Payment) entered by ZED ALPHA BETA\r\n"
               "1 row(s) of data type S - Salary Breakdown entered by YAN CORA DUNN"
            << 6
            << "Load run ended: 3 cards read, 1 stored, 2 not stored again, 0 rejected; "
               "Cards stored: ZED ALPHA BETA 0, YAN CORA DUNN 1";
        QTest::newRow("operators not chosen or without a card file left out")
            << QStringList{"AB R 1", "CD R 1", "E R 4"} << QList<int>{0, 2} << QList<int>{0}
            << "1 row(s) of data type R - Cash Transaction (Receipt) entered by ZED ALPHA BETA"
            << 6
            << "Load run ended: 2 cards read, 0 stored, 1 not stored again, 1 rejected; "
               "No card file found for: WEX ELLA; Cards stored: ZED ALPHA BETA 0";
    }
    void oneQuestionListsEveryDataTypeHeld()
    {
        QFETCH(QStringList, held);
        QFETCH(QList<int>, operators);
        QFETCH(QList<int>, dataTypes);
        QFETCH(QString, lines);
        QFETCH(int, rows);
        QFETCH(QString, status);
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        if (held.contains(QStringLiteral("E S 1")))
            f.writeCardFile("E", {receipt("R0005", "05")});
        for (const QString& h : held) {
            const QStringList parts = h.split(u' ');
            holdRows(f, parts[0], parts[1], parts[2].toInt());
        }
        f.makeLoadForm(false);
        f.dialogs.expectMessage(loadConfirmation("The month already holds these rows from run 1:\r\n" + lines
                                                 + "\r\nStore these cards a second time?"),
                                MessageAnswer::No);
        f.run({.operators = operators, .dataTypes = dataTypes});
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(LoadRunFixture::count(f.year.datn), rows);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), rows);
        QCOMPARE(f.control<QLabel>("Label3")->text(), status);
    }

    // The question stands in front of the form as the run has left it, drawn: a form left half
    // drawn behind it is one that was not painted since the run began changing it.
    void formIsDrawnBeforeTheQuestion_data()
    {
        QTest::addColumn<bool>("display");
        QTest::newRow("print") << false;
        QTest::newRow("display") << true;
    }
    void formIsDrawnBeforeTheQuestion()
    {
        QFETCH(bool, display);
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        holdRows(f, QStringLiteral("AB"), QStringLiteral("R"), 1);
        std::optional<PaintsSinceClick> counter;
        bool shown = false;
        bool displayShown = false;
        int paints = -1;
        WatchingDialogs watching(f.dialogs, [&] {
            shown = f.form->isVisible();
            displayShown = f.control<QPushButton>("Command1")->isVisible();
            paints = counter->paints;
        });
        KovDataWriter writer(f.state, watching);
        EditForm& form = f.makeLoadForm(false, &writer);
        counter.emplace(form, *f.control<QPushButton>("Command2"));
        f.dialogs.expectMessage(
            loadConfirmation("The month already holds these rows from run 1:\r\n"
                             "1 row(s) of data type R - Cash Transaction (Receipt) entered by ZED ALPHA BETA\r\n"
                             "Store these cards a second time?"),
            MessageAnswer::Yes);
        f.run({.operators = {0}, .dataTypes = {0}, .display = display});
        QVERIFY(f.dialogs.allAnswered());
        QVERIFY(shown);
        QCOMPARE(displayShown, display);
        QVERIFY2(paints > 0, "the form was not drawn before the question");
        QCOMPARE(LoadRunFixture::count(f.year.datn), 2);
    }

    // Rows of another operator, another run or another month are not this operator's second load.
    void onlyTheSameOperatorTypeRunAndMonthIsAskedAbout()
    {
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        for (const QString& path : {f.year.datn, f.year.mdan}) {
            LoadRunFixture::seed(path, "R0007", "2", 20260610, "R");  // another run
            LoadRunFixture::seed(path, "R0008", "1", 20260510, "R");  // another month
            YearFixture::sql(path, QStringLiteral("insert into KovData (VoucherNo, SuppNo, ProcessDate, DataType, DataEntry) "
                                                  "values ('R0009', '1', 20260611, 'R', 'CD')"));  // another operator
            LoadRunFixture::seed(path, "P0001", "1", 20260612, "P");
            YearFixture::sql(path, QStringLiteral("update KovData set DataEntry = 'AB' where VoucherNo = 'P0001'"));  // another type
        }
        f.makeLoadForm(false);
        f.run({.operators = {0}, .dataTypes = {0}});
        QVERIFY(f.dialogs.allAnswered());
        QCOMPARE(LoadRunFixture::count(f.year.datn), 5);
        QCOMPARE(f.control<QLabel>("Label3")->text(),
                 QStringLiteral("Load run ended: 2 cards read, 1 stored, 1 rejected; Cards stored: ZED ALPHA BETA 1"));
    }

    // The width question comes before the month is cleared: No leaves both files untouched.
    void widthQuestionAnsweredNoChangesNothing()
    {
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        for (const QString& path : {f.year.datn, f.year.mdan})
            LoadRunFixture::seed(path, "R0009", "1", 20260610, "R");
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);
        f.makeLoadForm(true);
        f.control<QComboBox>("Combo1")->addItem(QStringLiteral("18"));
        f.dialogs.expectMessageStartingWith(QStringLiteral("Report Witdth > Paper Width"), MessageAnswer::No);
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4}, .fontSize = QStringLiteral("18")});
        QVERIFY(!f.writer.inLoadRun());
        QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
    }

    // A failure at the third of five valid cards, after the month was cleared and two cards were
    // stored: the error is shown and both files are exactly as before the run.
    void failureHalfWayLeavesBothFilesAsTheyWere()
    {
        LoadRunFixture f;
        writeTwoOperatorsFiles(f);
        for (const QString& path : {f.year.datn, f.year.mdan})
            for (const char* tag : {"R0007", "R0008", "R0009"})
                LoadRunFixture::seed(path, tag, "1", 20260610, "R");
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);
        FailingWriter failing(f.writer, 3);
        f.makeLoadForm(true, &failing);
        f.dialogs.expectMessage(QStringLiteral("disk I/O error, Error No = 10"));
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 3, 4}});
        QVERIFY(!f.writer.inLoadRun());
        QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
        QCOMPARE(LoadRunFixture::voucherNos(f.year.mdan), (QStringList{"R0007", "R0008", "R0009"}));
    }
};

QTEST_MAIN(TestLoadRunForm)
#include "tst_loadrunform.moc"
