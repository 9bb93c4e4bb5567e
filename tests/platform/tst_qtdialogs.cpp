/*
 * Checks the Qt side of message boxes, file dialogs, the font dialog, printer choice and the
 * stored printer setting. Builders such as buildMessageBox and buildFileDialog return a dialog
 * unshown, so its set-up is read straight off it. Calls that run a modal dialog, like ask,
 * openFile and choosePrinter, are answered by whenModalShows, which waits for the dialog and then
 * presses, accepts or rejects it. File filters written as description|pattern pairs are turned
 * into Qt's description (patterns);; form.
 */
#include "platform/qt/PrinterChoiceDialog.h"
#include "platform/qt/PrinterSettings.h"
#include "platform/qt/QtDialogs.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace talvern;

// Registered so these enums can travel in QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(talvern::MessageButtons)
Q_DECLARE_METATYPE(talvern::MessageIcon)
Q_DECLARE_METATYPE(talvern::MessageAnswer)

namespace {

// Acts on the next modal dialog once it is showing, the way a person would answer it.
void whenModalShows(std::function<void(QWidget*)> act)
{
    // A zero-delay timer fires once control reaches an event loop, which the modal dialog's exec
    // provides; if no modal is up yet it tries again on the next pass.
    QTimer::singleShot(0, [act] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else
            whenModalShows(act);
    });
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void messageBoxIsBuiltAsAsked_data();
    void messageBoxIsBuiltAsAsked();
    void answersFromButtons_data();
    void answersFromButtons();
    void askReturnsThePressedButton_data();
    void askReturnsThePressedButton();
    void fileFiltersInQtForm_data();
    void fileFiltersInQtForm();
    void fileDialogIsBuiltAsAsked();
    void fileDialogOffersTheEntryAsked_data();
    void fileDialogOffersTheEntryAsked();
    void fileFiltersIgnoreLetterCase();
    void fileDialogsReturnTheChosenPathOrNothing_data();
    void fileDialogsReturnTheChosenPathOrNothing();
    void fontDialogStartsAtTheCurrentFont();
    void fontChoiceKeepsAnUntouchedName();
    void printerChoiceOffersPrintersAndPdfFile();
    void choosePrinterReturnsTheSelectionOrNothing();
    void printerSettingIsKeptForTheNextStart();
};

void TestQtDialogs::messageBoxIsBuiltAsAsked_data()
{
    // The message parts go in; out come the text the box shows, its Qt icon and buttons as ints,
    // and the buttons Enter and Escape press.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<int>("qtIcon");
    QTest::addColumn<int>("qtButtons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("escapeButton");

    // An empty title is passed through unchanged.
    QTest::newRow("plain OK without title")
        << "Quote not allowed in data" << "" << MessageButtons::Ok << MessageIcon::None << "Quote not allowed in data"
        << int(QMessageBox::NoIcon) << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    // The trailing blank is kept; Yes is the default and Escape presses No.
    QTest::newRow("yes/no question keeps trailing blank")
        << "Proceed printing any how? " << "Printer Width Message" << MessageButtons::YesNo << MessageIcon::Question
        << "Proceed printing any how? " << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No)
        << int(QMessageBox::Yes) << int(QMessageBox::No);
    QTest::newRow("critical OK") << "Invalid Password" << "Login" << MessageButtons::Ok << MessageIcon::Critical
                                 << "Invalid Password" << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    QTest::newRow("exclamation OK/Cancel")
        << "Record not saved" << "Save Confirmation" << MessageButtons::OkCancel << MessageIcon::Exclamation
        << "Record not saved" << int(QMessageBox::Warning) << int(QMessageBox::Ok | QMessageBox::Cancel)
        << int(QMessageBox::Ok) << int(QMessageBox::Cancel);
    // CR LF becomes a plain LF in the shown text; with three buttons, Escape presses Cancel.
    QTest::newRow("information yes/no/cancel, CR LF lines")
        << "Line one\r\nLine two" << "Delete Confirmation" << MessageButtons::YesNoCancel << MessageIcon::Information
        << "Line one\nLine two" << int(QMessageBox::Information)
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Yes)
        << int(QMessageBox::Cancel);
}

void TestQtDialogs::messageBoxIsBuiltAsAsked()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, shownText);
    QFETCH(int, qtIcon);
    QFETCH(int, qtButtons);
    QFETCH(int, defaultButton);
    QFETCH(int, escapeButton);

    // buildMessageBox returns the box without running it, so its settings can be read directly.
    const auto box = QtDialogs::buildMessageBox(Message{text, title, buttons, icon});
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), shownText);
    // Plain text, so anything that looks like markup shows as typed.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(int(box->icon()), qtIcon);
    QCOMPARE(int(box->standardButtons()), qtButtons);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::StandardButton(defaultButton)));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::StandardButton(escapeButton)));
}

void TestQtDialogs::answersFromButtons_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("OK") << int(QMessageBox::Ok) << MessageButtons::OkCancel << MessageAnswer::Ok;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << MessageButtons::YesNoCancel << MessageAnswer::Cancel;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << MessageButtons::YesNo << MessageAnswer::Yes;
    QTest::newRow("No") << int(QMessageBox::No) << MessageButtons::YesNo << MessageAnswer::No;
    // NoButton stands for a box closed without a button: Ok on an OK box, No on Yes/No, Cancel on
    // OK/Cancel.
    QTest::newRow("closed OK box") << int(QMessageBox::NoButton) << MessageButtons::Ok << MessageAnswer::Ok;
    QTest::newRow("closed yes/no box") << int(QMessageBox::NoButton) << MessageButtons::YesNo << MessageAnswer::No;
    QTest::newRow("closed OK/Cancel box") << int(QMessageBox::NoButton) << MessageButtons::OkCancel
                                          << MessageAnswer::Cancel;
}

void TestQtDialogs::answersFromButtons()
{
    QFETCH(int, pressed);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, answer);
    QCOMPARE(QtDialogs::answerFor(QMessageBox::StandardButton(pressed), buttons), answer);
}

void TestQtDialogs::askReturnsThePressedButton_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("press"); // a standard button, or NoButton for the Escape key
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Yes clicked") << MessageButtons::YesNo << int(QMessageBox::Yes) << MessageAnswer::Yes;
    QTest::newRow("No clicked") << MessageButtons::YesNo << int(QMessageBox::No) << MessageAnswer::No;
    QTest::newRow("Escape on yes/no") << MessageButtons::YesNo << int(QMessageBox::NoButton) << MessageAnswer::No;
    QTest::newRow("Escape on OK/Cancel") << MessageButtons::OkCancel << int(QMessageBox::NoButton)
                                         << MessageAnswer::Cancel;
    QTest::newRow("OK clicked") << MessageButtons::Ok << int(QMessageBox::Ok) << MessageAnswer::Ok;
}

void TestQtDialogs::askReturnsThePressedButton()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);
    QString seenText;
    // Set up before ask, since ask blocks in the modal loop; the callback records the text shown
    // and then answers.
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seenText = box->text();
        // Escape gives the same answer as closing the box: No or Cancel.
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.ask(Message{QStringLiteral("Delete this record?"), QStringLiteral("Delete Confirmation"), buttons,
                                 MessageIcon::Question}),
             answer);
    QCOMPARE(seenText, QStringLiteral("Delete this record?"));
}

void TestQtDialogs::fileFiltersInQtForm_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtFilter");
    // A description that already names its pattern in brackets is kept as it is, and the pattern
    // after the bar is dropped.
    QTest::newRow("description naming its pattern") << "Database (*.Mdb)|*.Mdb" << "Database (*.Mdb)";
    // The pattern counts as named even when its letter case differs from the description's.
    QTest::newRow("description naming its pattern in other letters") << "Backup Files (*.Bck)|*.bck"
                                                                      << "Backup Files (*.Bck)";
    // A description with no brackets gets the pattern added in brackets.
    QTest::newRow("bare description") << "Databases|*.Mdb" << "Databases (*.Mdb)";
    // Semicolons between patterns become spaces.
    QTest::newRow("several patterns") << "Text (*.txt;*.doc)|*.txt;*.doc" << "Text (*.txt *.doc)";
    // Each description|pattern pair becomes one entry, the entries joined with ;;.
    QTest::newRow("two entries") << "Backup|*.Bck|All Files (*.*)|*.*" << "Backup (*.Bck);;All Files (*.*)";
    // Brackets that do not hold the pattern don't count, so the pattern is still added.
    QTest::newRow("description with other brackets") << "Cards (operator)|*.txt" << "Cards (operator) (*.txt)";
    // Text already in Qt's form passes through unchanged.
    QTest::newRow("already Qt form") << "Database (*.db);;All (*)" << "Database (*.db);;All (*)";
    QTest::newRow("empty") << "" << "";
}

void TestQtDialogs::fileFiltersInQtForm()
{
    QFETCH(QString, filter);
    QFETCH(QString, qtFilter);
    QCOMPARE(qtFileFilter(filter), qtFilter);
}

void TestQtDialogs::fileDialogIsBuiltAsAsked()
{
    QTemporaryDir dir;
    // Title, filter, starting folder and suggested file name, in that order.
    const FileDialogRequest request{QStringLiteral("Select Database"), QStringLiteral("Access (*.Mdb)|*.Mdb|All|*.*"),
                                    dir.path(), QStringLiteral("Kov2026.Mdb")};
    const auto open = QtDialogs::buildFileDialog(request, QFileDialog::AcceptOpen);
    QCOMPARE(open->windowTitle(), QStringLiteral("Select Database"));
    QCOMPARE(open->nameFilters(), (QStringList{"Access (*.Mdb)", "All (*.*)"}));
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    // An open dialog wants an existing file; the save dialog below takes any name.
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(QDir(open->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());

    const auto save = QtDialogs::buildFileDialog(request, QFileDialog::AcceptSave);
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->fileMode(), QFileDialog::AnyFile);

    // An open dialog that takes any name typed: "Open" still, but the file need not exist.
    FileDialogRequest anyName = request;
    // mustExist false keeps the open mode but takes any name typed, and the dialog is set to Qt's
    // own rather than the native one.
    anyName.mustExist = false;
    const auto openAny = QtDialogs::buildFileDialog(anyName, QFileDialog::AcceptOpen);
    QCOMPARE(openAny->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(openAny->fileMode(), QFileDialog::AnyFile);
    QVERIFY(openAny->testOption(QFileDialog::DontUseNativeDialog));
}

void TestQtDialogs::fileDialogOffersTheEntryAsked_data()
{
    QTest::addColumn<int>("firstFilter");
    QTest::addColumn<QString>("offered");
    QTest::newRow("first entry by default") << 0 << "Backup Files (*.Bck)";
    QTest::newRow("second entry") << 1 << "Database files (*.db)";
    QTest::newRow("last entry") << 2 << "All Files (*.*)";
    // An index past the last entry falls back to the first.
    QTest::newRow("no such entry: the first") << 3 << "Backup Files (*.Bck)";
}

void TestQtDialogs::fileDialogOffersTheEntryAsked()
{
    QFETCH(int, firstFilter);
    QFETCH(QString, offered);
    FileDialogRequest request{QStringLiteral("Select/Enter Source Database Filename"),
                              QStringLiteral("Backup Files (*.Bck)|*.bck|Database files (*.db)|*.db|All Files (*.*)|*.*"),
                              {}, {}};
    request.firstFilter = firstFilter;
    const auto dialog = QtDialogs::buildFileDialog(request, QFileDialog::AcceptOpen);
    QCOMPARE(dialog->selectedNameFilter(), offered);
}

void TestQtDialogs::fileFiltersIgnoreLetterCase()
{
    QTemporaryDir dir;
    // Names in mixed case: the *.db filter must match both .DB and .db files but neither of the
    // other two.
    for (const char* name : {"KOV2026.DB", "Kov2025.db", "June.Bck", "notes.txt"}) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FileDialogRequest request{QStringLiteral("Select Database"), QStringLiteral("Database files (*.db)|*.db"),
                              dir.path(), {}};
    const auto dialog = QtDialogs::buildFileDialog(request, QFileDialog::AcceptOpen);
    // The list inside the dialog, looked up by object name, shows the files the filter lets
    // through.
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QVERIFY(view);
    const auto shownNames = [view] {
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    // QTRY waits because the folder is read in the background before the list fills.
    QTRY_COMPARE(shownNames(), (QStringList{"KOV2026.DB", "Kov2025.db"}));
}

void TestQtDialogs::fileDialogsReturnTheChosenPathOrNothing_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("open chosen") << false << true << "Kov2026.Mdb";
    QTest::newRow("open cancelled") << false << false << "Kov2026.Mdb";
    QTest::newRow("save chosen") << true << true << "Backup2026.Mdb";
    QTest::newRow("save cancelled") << true << false << "Backup2026.Mdb";
}

void TestQtDialogs::fileDialogsReturnTheChosenPathOrNothing()
{
    QFETCH(bool, save);
    QFETCH(bool, accept);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    // Kov2026.Mdb exists so the open case has a file to accept; the save case's Backup2026.Mdb
    // does not exist.
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("Kov2026.Mdb")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Accepting takes the suggested name as typed; rejecting stands for Cancel.
    whenModalShows([accept](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QtDialogs dialogs;
    const FileDialogRequest request{QStringLiteral("Select Database"), QStringLiteral("Access (*.Mdb)|*.Mdb"),
                                    dir.path(), fileName};
    // The result holds the whole path, folder and chosen name, or no value when cancelled.
    const std::optional<QString> chosen = save ? dialogs.saveFile(request) : dialogs.openFile(request);
    if (!accept) {
        QVERIFY(!chosen.has_value());
        return;
    }
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), fileName);
    // Canonical paths compare equal even where the temporary folder is reached through a link.
    QCOMPARE(QFileInfo(*chosen).dir().canonicalPath(), QDir(dir.path()).canonicalPath());
}

void TestQtDialogs::fontDialogStartsAtTheCurrentFont()
{
    // The FontChoice gives name, size, bold and italic; the dialog must open showing that font.
    const auto dialog =
        QtDialogs::buildFontDialog(FontChoice{QStringLiteral("Liberation Mono"), 12, true, false}, QStringLiteral("Font Settings"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Font Settings"));
    const QFont font = dialog->currentFont();
    QCOMPARE(font.family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(font.pointSizeF(), 12.0);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
}

void TestQtDialogs::fontChoiceKeepsAnUntouchedName()
{
    const FontChoice current{QStringLiteral("Courier New"), 10, true, false};
    // The dialog shows the family "Courier New" resolves to; leaving it keeps the name the reports use.
    QFont same(QFontInfo(QFont(current.name)).family());
    same.setPointSizeF(12);
    // The picked family is the one the current name resolves to, so the name is kept, while size
    // and style come from the picked font.
    const FontChoice kept = QtDialogs::fontChoiceFrom(same, current);
    QCOMPARE(kept.name, QStringLiteral("Courier New"));
    QCOMPARE(kept.size, 12.0);
    // Not bold, because the picked font is not bold, even though current was.
    QVERIFY(!kept.bold);

    QFont other(QStringLiteral("Liberation Serif"));
    other.setPointSizeF(9);
    other.setItalic(true);
    // A different family replaces the stored name.
    const FontChoice changed = QtDialogs::fontChoiceFrom(other, current);
    QCOMPARE(changed.name, QStringLiteral("Liberation Serif"));
    QCOMPARE(changed.size, 9.0);
    QVERIFY(changed.italic);
}

void TestQtDialogs::printerChoiceOffersPrintersAndPdfFile()
{
    const QStringList printers{QStringLiteral("Office Laser"), QStringLiteral("Lab Matrix")};
    // Lab Matrix is the current printer, so it starts selected.
    PrinterChoiceDialog dialog(QStringLiteral("Lab Matrix"), printers);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("PrinterList"));
    QVERIFY(list);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    // The printers in the order given, then PDF file last.
    QCOMPARE(entries, (QStringList{"Office Laser", "Lab Matrix", "PDF file"}));
    QCOMPARE(dialog.choice(), QStringLiteral("Lab Matrix"));

    // Row 2 is PDF file; pressing OK accepts the dialog with it as the choice.
    list->setCurrentRow(2);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice(), QStringLiteral("PDF file"));

    // A current printer that is not in the list falls back to PDF file.
    PrinterChoiceDialog gone(QStringLiteral("Removed Printer"), printers);
    QCOMPARE(gone.choice(), QStringLiteral("PDF file"));
}

void TestQtDialogs::choosePrinterReturnsTheSelectionOrNothing()
{
    QtDialogs dialogs;
    whenModalShows([](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("PrinterList"));
        // The last row is PDF file.
        list->setCurrentRow(list->count() - 1);
        qobject_cast<QDialog*>(modal)->accept();
    });
    QCOMPARE(dialogs.choosePrinter(QStringLiteral("Office Laser")), std::optional<QString>(QStringLiteral("PDF file")));

    // Rejecting gives no value, whatever printer was current.
    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QVERIFY(!dialogs.choosePrinter(QStringLiteral("PDF file")).has_value());
}

void TestQtDialogs::printerSettingIsKeptForTheNextStart()
{
    QTemporaryDir config;
    // Both formats point at the temporary folder, so the setting is written there and not to the
    // user's own configuration.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());

    // With no system default printer the stored name starts as PDF file; with one, the starting
    // value is not checked.
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        QCOMPARE(PrinterSettings::printerName(), QStringLiteral("PDF file"));
    PrinterSettings::setPrinterName(QStringLiteral("Office Laser"));
    QCOMPARE(PrinterSettings::printerName(), QStringLiteral("Office Laser"));

    // The setting must be in the file this test expects under the configuration folder, where the
    // next start reads it.
    QFile stored(QDir(config.path()).filePath(QStringLiteral("Talvern/Talvern.conf")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll().contains("Office Laser"));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
