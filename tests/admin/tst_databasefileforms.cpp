#include "DatabaseFileFixture.h"
#include <QtTest>

using namespace talvern;

Q_DECLARE_METATYPE(talvern::DatabaseFileJob)

namespace {

// A question of the form: "?" before the text in a table of cases.
const QChar Question = u'?';

const QString Blank = QStringLiteral("Source filename Should not be Blank\r\n");
const QString BlankDestination = QStringLiteral("Destination filename Should not be Blank\r\n");
const QString NotOurs = QStringLiteral("%S is not a database of this system");
const QString Overwrite = QStringLiteral("?%D exists;  Over-Write it?");
const QString Held = QStringLiteral("%D is open in this program and cannot be replaced");

void addColumns()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("answer");     // to the question, when one is asked
    QTest::addColumn<bool>("held");          // the program holds the destination open
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("dialog");     // the box whose dialog the checks open (answered Cancel)
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("replaced");      // the destination has been replaced
}

} // namespace

class TestDatabaseFileForms : public QObject {
    Q_OBJECT

private slots:
    void backupChecks_data();
    void backupChecks() { runChecks(DatabaseFileJob::Backup); }
    void restoreChecks_data();
    void restoreChecks() { runChecks(DatabaseFileJob::Restore); }
    void packChecks_data();
    void packChecks() { runChecks(DatabaseFileJob::Pack); }

    void formsOpenWithTheirDefaults_data();
    void formsOpenWithTheirDefaults();
    void dialogsOfferTheirFilter_data();
    void dialogsOfferTheirFilter();
    void chosenNamesAreChecked_data();
    void chosenNamesAreChecked();
    void dialogOpensOnFocusAndClickOnly();
    void allPackNamesTaken();
    void packNameIsTheFirstFree();

private:
    void runChecks(DatabaseFileJob job);
};

void TestDatabaseFileForms::backupChecks_data()
{
    addColumns();
    QTest::newRow("blank source") << "" << "" << "" << false << QStringList{Blank} << "source" << "" << false;
    QTest::newRow("blank destination") << "main" << "" << "" << false << QStringList{BlankDestination}
                                       << "destination" << "" << false;
    const QStringList same{QStringLiteral("You cannot over-write the source database please")};
    QTest::newRow("same name in capitals") << "main" << "MAIN" << "" << false << same << "" << "" << false;
    QTest::newRow("same file through ./") << "main" << "main/." << "" << false << same << "" << "" << false;
    QTest::newRow("same file by a hard link") << "main" << "link" << "" << false << same << "" << "" << false;
    QTest::newRow("missing source") << "gone" << "new" << "" << false
                                    << QStringList{"%S does not exist; Correct/Blank field to proceed"} << "source"
                                    << "" << false;
    QTest::newRow("text file source") << "text" << "new" << "" << false << QStringList{NotOurs} << "" << "" << false;
    QTest::newRow("Access file source") << "access" << "new" << "" << false << QStringList{NotOurs} << "" << ""
                                        << false;
    QTest::newRow("damaged source") << "damaged" << "backup" << "" << false << QStringList{NotOurs} << "" << ""
                                    << false;
    QTest::newRow("destination held open") << "main" << "backup" << "" << true << QStringList{Held} << "" << ""
                                           << false;
    QTest::newRow("existing destination, No") << "main" << "backup" << "No" << false << QStringList{Overwrite} << ""
                                              << "" << false;
    QTest::newRow("existing destination, Yes") << "main" << "backup" << "Yes" << false << QStringList{Overwrite}
                                               << "" << "Database back-up Completed" << true;
    QTest::newRow("new destination") << "main" << "new" << "" << false << QStringList{} << ""
                                     << "Database back-up Completed" << true;
    // Said in words before anything is written, not as the engine's error on a working name.
    QTest::newRow("destination folder missing") << "main" << "nofolder" << "" << false
                                                << QStringList{"Cannot write into %F"} << "" << "" << false;
    QTest::newRow("destination folder takes no file") << "main" << "unwritable" << "" << false
                                                      << QStringList{"Cannot write into %F"} << "" << "" << false;
}

void TestDatabaseFileForms::restoreChecks_data()
{
    addColumns();
    QTest::newRow("blank source") << "" << "main" << "" << false << QStringList{Blank} << "source" << "" << false;
    QTest::newRow("blank destination") << "backup" << "" << "" << false << QStringList{BlankDestination}
                                       << "destination" << "" << false;
    const QStringList same{QStringLiteral("Source and Destination filenames Should not be the same\r\n")};
    QTest::newRow("same name in capitals") << "MAIN" << "main" << "" << false << same << "" << "" << false;
    QTest::newRow("same file by a hard link") << "link" << "main" << "" << false << same << "" << "" << false;
    QTest::newRow("missing source") << "gone" << "main" << "" << false
                                    << QStringList{"%S does not exist; Correct/Blank field to proceed"} << "source"
                                    << "" << false;
    QTest::newRow("text file source") << "text" << "main" << "" << false << QStringList{NotOurs} << "" << "" << false;
    QTest::newRow("Access file source") << "access" << "main" << "" << false << QStringList{NotOurs} << "" << ""
                                        << false;
    QTest::newRow("damaged source") << "damaged" << "main" << "" << false << QStringList{NotOurs} << "" << ""
                                    << false;
    QTest::newRow("DATN file over the main database")
        << "datn" << "main" << "" << false << QStringList{"%S holds other tables than %D; it is not restored over it"}
        << "" << "" << false;
    QTest::newRow("destination held open") << "backup" << "main" << "" << true << QStringList{Held} << "" << ""
                                           << false;
    QTest::newRow("existing destination, No") << "backup" << "main" << "No" << false << QStringList{Overwrite} << ""
                                              << "" << false;
    QTest::newRow("existing destination, Yes")
        << "backup" << "main" << "Yes" << false << QStringList{Overwrite} << ""
        << "Database Restore completed; the replaced file is kept as %D.before-restore-20260615-090000" << true;
    QTest::newRow("new destination") << "backup" << "new" << "" << false << QStringList{} << ""
                                     << "Database Restore completed" << true;
}

void TestDatabaseFileForms::packChecks_data()
{
    addColumns();
    QTest::newRow("blank source") << "" << "main" << "" << false << QStringList{Blank} << "source" << "" << false;
    QTest::newRow("blank destination") << "main" << "" << "" << false << QStringList{BlankDestination}
                                       << "destination" << "" << false;
    QTest::newRow("missing source") << "gone" << "main" << "" << false << QStringList{"%S not available"}
                                    << "source" << "" << false;
    QTest::newRow("text file source") << "text" << "new" << "" << false << QStringList{NotOurs} << "" << "" << false;
    QTest::newRow("in place") << "main" << "main" << "" << false << QStringList{} << ""
                              << "Database Packing Completed" << true;
    QTest::newRow("in place, name in capitals") << "main" << "MAIN" << "" << false << QStringList{} << ""
                                                << "Database Packing Completed" << true;
    QTest::newRow("in place, held open") << "main" << "main" << "" << true << QStringList{Held} << "" << ""
                                         << false;
    QTest::newRow("existing destination, No") << "main" << "backup" << "No" << false << QStringList{Overwrite} << ""
                                              << "" << false;
    QTest::newRow("existing destination, Yes") << "main" << "backup" << "Yes" << false << QStringList{Overwrite}
                                               << "" << "Database Packing Completed" << true;
    QTest::newRow("new destination") << "main" << "new" << "" << false << QStringList{} << ""
                                     << "Database Packing Completed" << true;
}

void TestDatabaseFileForms::runChecks(DatabaseFileJob job)
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, answer);
    QFETCH(bool, held);
    QFETCH(QStringList, messages);
    QFETCH(QString, dialog);
    QFETCH(QString, line);
    QFETCH(bool, replaced);

    DatabaseFileFixture f(job);
    const QString src = f.path(source);
    const QString dst = f.path(destination);
    const auto filled = [&](QString text) {
        return text.replace(QStringLiteral("%S"), src)
            .replace(QStringLiteral("%D"), dst)
            .replace(QStringLiteral("%F"), QFileInfo(dst).absolutePath());
    };
    f.source()->setText(src);
    f.destination()->setText(dst);
    const bool inPlace = job == DatabaseFileJob::Pack && isSameFile(src, dst);
    const QString replacedPath = inPlace ? src : dst;
    const auto bytes = [](const QString& path) { return path.isEmpty() ? QByteArray() : YearFixture::bytes(path); };
    const QByteArray sourceBefore = bytes(src);
    const QByteArray destinationBefore = bytes(replacedPath);
    const db::DatabaseFileInfo sourceInfo = db::inspectDatabaseFile(src);
    const bool mainSource = sourceInfo.isOurs() && sourceInfo.kind == db::DatabaseKind::Main;
    const int rows = mainSource ? DatabaseFileFixture::suppliers(src) : -1;

    for (const QString& m : messages) {
        if (m.startsWith(Question))
            f.dialogs.expectMessage(Message{filled(m.mid(1)), QStringLiteral("Message Screen"), MessageButtons::YesNo,
                                            MessageIcon::None},
                                    answer == u"Yes" ? MessageAnswer::Yes : MessageAnswer::No);
        else if (m == u"unable to open database file")
            f.dialogs.expectMessageStartingWith(m);
        else
            f.dialogs.expectMessage(filled(m));
    }
    if (!dialog.isEmpty())
        f.dialogs.expectOpenFile(std::nullopt);
    std::shared_ptr<db::Connection> holder;
    if (held)
        holder = db::Connection::open(replacedPath);

    f.clickOk();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.line(), filled(line));
    // A message of two lines is shown whole: the form grows to hold it.
    auto* message = f.form->findChild<QLabel*>(QStringLiteral("UpdateMessage"));
    const int needs = message->wordWrap() ? message->heightForWidth(message->width()) : message->sizeHint().height();
    QVERIFY2(message->height() >= needs, qPrintable(QStringLiteral("%1 high, needs %2").arg(message->height()).arg(needs)));
    QVERIFY(message->width() >= (message->wordWrap() ? 0 : message->sizeHint().width()));
    QVERIFY(QRect(QPoint(0, 0), f.form->size()).contains(message->geometry()));
    // The work, and only the work, runs under the hourglass.
    QCOMPARE(f.cursor.timesBusy() > 0, !line.isEmpty());
    QVERIFY(!f.cursor.isBusy());
    if (!dialog.isEmpty()) {
        QCOMPARE(f.dialogs.fileRequests().size(), 1);
        QCOMPARE(f.dialogs.fileRequests().first().title,
                 dialog == u"source" ? QStringLiteral("Select/Enter Source Database Filename")
                                     : QStringLiteral("Select/Enter Destination Database Filename"));
        QCOMPARE(QApplication::focusWidget(), dialog == u"source" ? f.source() : f.destination());
    }
    holder.reset();
    f.letGo();
    if (!inPlace)
        QCOMPARE(bytes(src), sourceBefore);
    QCOMPARE(bytes(replacedPath) != destinationBefore, replaced);
    if (replaced)
        QCOMPARE(DatabaseFileFixture::suppliers(replacedPath), rows);
    // A restore keeps the database it replaced, byte for byte.
    if (line.contains(u"kept as"))
        QCOMPARE(YearFixture::bytes(dst + QStringLiteral(".before-restore-20260615-090000")), destinationBefore);
    QCOMPARE(QDir(f.year.dir.path()).entryList({QStringLiteral("*.building-*"), QStringLiteral("PackPack.*")}),
             QStringList());
}

void TestDatabaseFileForms::formsOpenWithTheirDefaults_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("okName");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("destinationCaption");
    QTest::newRow("backup") << DatabaseFileJob::Backup << "Database Backup" << "BackUp" << "main" << ""
                            << "Destination Database ";
    QTest::newRow("restore") << DatabaseFileJob::Restore << "Restore Database" << "Restore" << "" << "main"
                             << "Destination Database ";
    QTest::newRow("pack") << DatabaseFileJob::Pack << "Database Packing" << "Compact" << "main" << "main"
                          << "Destination Database";
}

void TestDatabaseFileForms::formsOpenWithTheirDefaults()
{
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, caption);
    QFETCH(QString, okName);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, destinationCaption);
    DatabaseFileFixture f(job);
    QCOMPARE(f.form->windowTitle(), caption);
    QCOMPARE(f.source()->text(), f.path(source));
    QCOMPARE(f.destination()->text(), f.path(destination));
    QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Source Database "));
    QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("Label2"))->text(), destinationCaption);
    QCOMPARE(f.button(okName)->text(), QStringLiteral("&OK"));
    QCOMPARE(f.button(QStringLiteral("PrevScrn"))->text(), QStringLiteral("&Prev Screen"));
    QCOMPARE(f.button(QStringLiteral("MainMenu"))->text(), QStringLiteral("&Main Menu"));
    QCOMPARE(f.line(), QString());
    QVERIFY(!(f.form->windowFlags() & Qt::WindowCloseButtonHint));
    // Active, with both boxes enabled, the focus on "&OK" and no dialog opened.
    QVERIFY(f.source()->isEnabled() && f.destination()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.button(okName));
    QVERIFY(f.dialogs.fileRequests().isEmpty());
    // Escape does not close it; "&Prev Screen" does.
    QTest::keyClick(f.form.get(), Qt::Key_Escape);
    QVERIFY(f.form->isVisible());
    f.button(QStringLiteral("PrevScrn"))->click();
    QVERIFY(!f.form->isVisible());
}

void TestDatabaseFileForms::dialogsOfferTheirFilter_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("firstFilter");
    QTest::addColumn<QString>("title");
    QTest::newRow("backup source") << DatabaseFileJob::Backup << "SourceName" << 1
                                   << "Select/Enter Source Database Filename";
    QTest::newRow("backup destination") << DatabaseFileJob::Backup << "DestinationName" << 0
                                        << "Select/Enter Destination Database Filename";
    QTest::newRow("restore source") << DatabaseFileJob::Restore << "SourceName" << 0
                                    << "Select/Enter Source Database Filename";
    QTest::newRow("restore destination") << DatabaseFileJob::Restore << "DestinationName" << 1
                                         << "Select/Enter Destination Database Filename";
    QTest::newRow("pack source") << DatabaseFileJob::Pack << "SourceName" << 1
                                 << "Select/Enter Source Database Filename";
    QTest::newRow("pack destination") << DatabaseFileJob::Pack << "DestinationName" << 1
                                      << "Select/Enter Destination Database Filename";
}

// A click in a box opens its dialog with the box's text; Cancel leaves the box and shows nothing.
void TestDatabaseFileForms::dialogsOfferTheirFilter()
{
    // The dialog opens in the folder of the box's file, or in the data folder when the box is blank.
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, box);
    QFETCH(int, firstFilter);
    QFETCH(QString, title);
    DatabaseFileFixture f(job);
    QLineEdit* edit = f.box(qPrintable(box));
    edit->setText(f.path(QStringLiteral("backup")));
    f.form->findChild<QLabel*>(QStringLiteral("UpdateMessage"))->setText(QStringLiteral("Database back-up Completed"));
    f.dialogs.expectOpenFile(std::nullopt);
    QTest::mouseClick(edit, Qt::LeftButton);
    f.settle();
    QVERIFY(f.dialogs.allAnswered());
    const FileDialogRequest& asked = f.dialogs.fileRequests().value(0);
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.filter,
             QStringLiteral("Backup Files (*.Bck)|*.bck|Database files (*.db)|*.db|All Files (*.*)|*.*"));
    QCOMPARE(asked.firstFilter, firstFilter);
    QCOMPARE(asked.fileName, f.path(QStringLiteral("backup")));
    QCOMPARE(asked.directory, f.year.dir.path());
    QVERIFY(!asked.mustExist);

    QCOMPARE(edit->text(), f.path(QStringLiteral("backup")));
    // Opening a dialog empties the message line.
    QCOMPARE(f.line(), QString());
    f.dialogs.expectOpenFile(std::nullopt);
    edit->clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    f.settle();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.fileRequests().value(1).directory, QDir(f.state.AppDir).absolutePath());
    QCOMPARE(f.dialogs.fileRequests().value(1).fileName, QString());
}

void TestDatabaseFileForms::chosenNamesAreChecked_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");  // empty: the name is taken without a message
    QTest::addColumn<QString>("after");    // the box's text when the dialog opens again
    QTest::newRow("backup, source missing") << DatabaseFileJob::Backup << "SourceName" << "gone"
                                            << "%C not found; default assumed" << "main";
    QTest::newRow("backup, source folder missing") << DatabaseFileJob::Backup << "SourceName" << "nofolder"
                                                   << "Path not found in Source filename" << "main";
    QTest::newRow("backup, destination folder missing") << DatabaseFileJob::Backup << "DestinationName"
                                                        << "nofolder" << "Path not found in Destination filename"
                                                        << "";
    QTest::newRow("backup, new destination") << DatabaseFileJob::Backup << "DestinationName" << "new" << "" << "";
    QTest::newRow("restore, source missing") << DatabaseFileJob::Restore << "SourceName" << "gone"
                                             << "%C not found" << "";
    QTest::newRow("restore, source folder missing") << DatabaseFileJob::Restore << "SourceName" << "nofolder"
                                                    << "Path not found in Source filename" << "";
    QTest::newRow("restore, destination folder missing") << DatabaseFileJob::Restore << "DestinationName"
                                                         << "nofolder" << "Path not found in Destination filename"
                                                         << "main";
    QTest::newRow("restore, existing source") << DatabaseFileJob::Restore << "SourceName" << "backup" << "" << "";
    QTest::newRow("pack, source missing") << DatabaseFileJob::Pack << "SourceName" << "gone"
                                          << "%C not found; default assumed" << "main";
    QTest::newRow("pack, destination folder missing") << DatabaseFileJob::Pack << "DestinationName" << "nofolder"
                                                      << "Path not found in Destination filename" << "main";
}

// A name that cannot be used is reported, the box reset and the dialog shown again (here
// cancelled); a usable name stays in the box.
void TestDatabaseFileForms::chosenNamesAreChecked()
{
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, box);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(QString, after);
    DatabaseFileFixture f(job);
    QLineEdit* edit = f.box(qPrintable(box));
    const QString path = f.path(chosen);
    f.dialogs.expectOpenFile(path);
    if (!message.isEmpty()) {
        f.dialogs.expectMessage(QString(message).replace(QStringLiteral("%C"), path));
        f.dialogs.expectOpenFile(std::nullopt);
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    f.settle();
    QVERIFY(f.dialogs.allAnswered());
    if (message.isEmpty()) {
        QCOMPARE(edit->text(), path);
        QCOMPARE(f.dialogs.fileRequests().size(), 1);
    } else {
        QCOMPARE(edit->text(), f.path(after));
        QCOMPARE(f.dialogs.fileRequests().size(), 2);
        QCOMPARE(f.dialogs.fileRequests().last().fileName, f.path(after));
    }
}

// Tab into a box opens its dialog, Tab out of the destination does not, a click in the box that
// has the focus opens it again, and the window's return to the front opens none.
void TestDatabaseFileForms::dialogOpensOnFocusAndClickOnly()
{
    DatabaseFileFixture f(DatabaseFileJob::Backup);
    f.dialogs.expectOpenFile(std::nullopt);
    QTest::mouseClick(f.source(), Qt::LeftButton);
    f.settle();
    QCOMPARE(f.dialogs.fileRequests().size(), 1);

    f.dialogs.expectOpenFile(std::nullopt);
    QTest::keyClick(f.source(), Qt::Key_Tab);
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.destination());
    QCOMPARE(f.dialogs.fileRequests().size(), 2);
    QCOMPARE(f.dialogs.fileRequests().last().title, QStringLiteral("Select/Enter Destination Database Filename"));

    f.dialogs.expectOpenFile(std::nullopt);
    QTest::mouseClick(f.destination(), Qt::LeftButton);
    f.settle();
    QCOMPARE(f.dialogs.fileRequests().size(), 3);

    // Another window comes to the front and goes: the box gets the focus back without a dialog.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.destination());

    QTest::keyClick(f.destination(), Qt::Key_Tab);
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.ok());
    QCOMPARE(f.dialogs.fileRequests().size(), 3);

    f.dialogs.expectOpenFile(std::nullopt);
    QTest::keyClick(f.ok(), Qt::Key_Backtab);
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.destination());
    QCOMPARE(f.dialogs.fileRequests().size(), 4);
    QVERIFY(f.dialogs.allAnswered());
}

void TestDatabaseFileForms::allPackNamesTaken()
{
    DatabaseFileFixture f(DatabaseFileJob::Pack);
    const QDir dir(f.year.dir.path());
    for (int n = 1; n <= 999; ++n)
        QVERIFY(DatabaseFileFixture::write(dir.filePath(QStringLiteral("PackPack.%1").arg(n)), "taken"));
    const QByteArray before = YearFixture::bytes(f.year.mainDb);
    f.dialogs.expectMessage(QStringLiteral("No free temporary name (PackPack.1 to PackPack.999)"));
    f.clickOk();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.line(), QStringLiteral("Database Packing Not Done"));
    QCOMPARE(YearFixture::bytes(f.year.mainDb), before);
    QCOMPARE(YearFixture::bytes(dir.filePath(QStringLiteral("PackPack.999"))), QByteArray("taken"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("PackPack.1000"))));
}

void TestDatabaseFileForms::packNameIsTheFirstFree()
{
    QTemporaryDir dir;
    for (const char* taken : {"PackPack.1", "PackPack.2", "PackPack.4"})
        QVERIFY(DatabaseFileFixture::write(QDir(dir.path()).filePath(QLatin1String(taken)), "taken"));
    const QString name = reservePackName(dir.path());
    QCOMPARE(name, QDir(dir.path()).filePath(QStringLiteral("PackPack.3")));
    QCOMPARE(QFileInfo(name).size(), 0);
    QCOMPARE(reservePackName(dir.path()), QDir(dir.path()).filePath(QStringLiteral("PackPack.5")));
    QCOMPARE(reservePackName(dir.path(), 5), QString());
    QCOMPARE(YearFixture::bytes(QDir(dir.path()).filePath(QStringLiteral("PackPack.4"))), QByteArray("taken"));
}

QTEST_MAIN(TestDatabaseFileForms)
#include "tst_databasefileforms.moc"
