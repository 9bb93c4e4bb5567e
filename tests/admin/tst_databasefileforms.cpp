/*
 * Drives the backup, restore and pack forms through a test fixture and checks the messages shown,
 * the line left on the form and what happens to the files on disk. Three table-driven slots feed
 * rows with eight shared columns into runChecks, which fills both boxes, queues the expected
 * message boxes and dialog answers on the fixture's dialogs, clicks "&OK" and then compares file
 * bytes, row counts and leftover names. Other slots check each form's defaults, when file dialogs
 * open, the reserved pack names, files held by another process, the removal of strays left by
 * killed runs, and how kept copies of replaced files are rotated. Messages in the tables carry %S,
 * %D, %F or %C placeholders that are filled with real paths before comparison, and a leading "?"
 * or "!" marks a Yes/No question.
 */
#include "DatabaseFileFixture.h"
#include "core/db/PendingFile.h"
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvern;

// Registers the job enum with Qt's meta-type system so QTest::addColumn<DatabaseFileJob> and
// QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(talvern::DatabaseFileJob)

namespace {

// A question of the form: "?" before the text in a table of cases.
const QChar Question = u'?';

// The trailing CR LF is part of the compared text, so the form must show exactly this string, line
// ending included.
const QString Blank = QStringLiteral("Source filename Should not be Blank\r\n");
const QString BlankDestination = QStringLiteral("Destination filename Should not be Blank\r\n");
// %S is replaced by the source's path in runChecks before the message is expected, so the row
// compares against the full path.
const QString NotOurs = QStringLiteral("%S is not a database of this system");
// The leading "?" is stripped by runChecks and turns the rest into an expected Yes/No question,
// answered from the row's answer column; the double space is compared literally.
const QString Overwrite = QStringLiteral("?%D exists;  Over-Write it?");
// Expected in rows whose held column is true, where runChecks itself opens a db::Connection on the
// path that would be replaced before clicking "&OK".
const QString Held = QStringLiteral("%D is open in this program and cannot be replaced");
// Not marked as a question, so runChecks queues it as a plain message and the "Yes" in the rows
// that use it is never consumed; those rows expect nothing replaced.
const QString YearFile = QStringLiteral("%D is one of the year's database files; only a restore replaces it");
// Appended straight after the held path in filesInUseByAnotherProgram, which is why it begins with
// a space.
const QString InUse = QStringLiteral(" is in use by another program; close it and try again");
// A question whose default button is No: "!" before the text.
const QChar QuestionDefaultNo = u'!';

// Every run-check table uses these eight columns in this order; each row's chain of << values must
// match it one for one, since QTest checks each value's type against its column.
void addColumns()
{
    // Short names such as "main" or "backup" here and in destination are turned into paths by
    // f.path in runChecks; an empty name leaves the box blank.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    // Only read for messages that start with "?" or "!"; for any other message the value is
    // ignored.
    QTest::addColumn<QString>("answer");     // to the question, when one is asked
    QTest::addColumn<bool>("held");          // the program holds the destination open
    // Expected in order; an empty list means the run must finish without any message box.
    QTest::addColumn<QStringList>("messages");
    // When set, runChecks also checks that exactly one file request was made, with the title of
    // that box, and that the focus ends in that box.
    QTest::addColumn<QString>("dialog");     // the box whose dialog the checks open (answered Cancel)
    // The text the message line must hold after the click; empty means nothing is shown there, and
    // a "kept as " part names the kept copy runChecks then inspects.
    QTest::addColumn<QString>("line");
    // runChecks compares this with whether the bytes at the replaced path differ from those taken
    // before the click.
    QTest::addColumn<bool>("replaced");      // the destination has been replaced
}

} // namespace

// Qt Test class: each private slot is run as a test, and a slot named X_data supplies the rows
// QFETCH reads in X.
class TestDatabaseFileForms : public QObject {
    Q_OBJECT

private slots:
    void backupChecks_data();
    // The three check slots differ only in the job they pass to runChecks; each takes its rows
    // from its own _data table.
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
    // Not data-driven: runs one backup form and steps the focus by mouse, Tab and window
    // activation.
    void dialogOpensOnFocusAndClickOnly();
    void allPackNamesTaken();
    void packNameIsTheFirstFree();
    void filesInUseByAnotherProgram_data();
    void filesInUseByAnotherProgram();
    void straysOfKilledRunsAreRemoved_data();
    void straysOfKilledRunsAreRemoved();
    void keptCopiesDoNotPileUp_data();
    void keptCopiesDoNotPileUp();
    void failedJobLeavesTheKeptCopy();
    void copyRestoredFromStays();

private:
    // Shared body of backupChecks, restoreChecks and packChecks; it reads the eight columns that
    // addColumns declares.
    void runChecks(DatabaseFileJob job);
};

// Backup rows: the source must be a database of this system, the destination must not be the
// source in any spelling, and an existing destination is replaced only after a Yes.
void TestDatabaseFileForms::backupChecks_data()
{
    // Must come first so the rows below have their columns.
    addColumns();
    QTest::newRow("blank source") << "" << "" << "" << false << QStringList{Blank} << "source" << "" << false;
    QTest::newRow("blank destination") << "main" << "" << "" << false << QStringList{BlankDestination}
                                       << "destination" << "" << false;
    const QStringList same{QStringLiteral("You cannot over-write the source database please")};
    // The four rows under this one show that the source is recognised whatever the spelling:
    // different case, a trailing "/.", a hard link or a symbolic link all give the same refusal.
    QTest::newRow("same name in capitals") << "main" << "MAIN" << "" << false << same << "" << "" << false;
    QTest::newRow("same file through ./") << "main" << "main/." << "" << false << same << "" << "" << false;
    QTest::newRow("same file by a hard link") << "main" << "link" << "" << false << same << "" << "" << false;
    QTest::newRow("same file by a symbolic link") << "main" << "symlink" << "" << false << same << "" << "" << false;
    QTest::newRow("missing source") << "gone" << "new" << "" << false
                                    << QStringList{"%S does not exist; Correct/Blank field to proceed"} << "source"
                                    << "" << false;
    QTest::newRow("text file source") << "text" << "new" << "" << false << QStringList{NotOurs} << "" << "" << false;
    // The year's own files are refused even with the answer Yes; the refusal is a plain message,
    // so nothing is asked.
    QTest::newRow("the year's DATN file") << "main" << "datn" << "Yes" << false << QStringList{YearFile} << "" << ""
                                          << false;
    QTest::newRow("the year's MDAN file") << "backup" << "mdan" << "Yes" << false << QStringList{YearFile} << ""
                                          << "" << false;
    QTest::newRow("the year's main file from a backup") << "backup" << "MAIN" << "Yes" << false
                                                        << QStringList{YearFile} << "" << "" << false;
    QTest::newRow("Access file source") << "access" << "new" << "" << false << QStringList{NotOurs} << "" << ""
                                        << false;
    QTest::newRow("damaged source") << "damaged" << "backup" << "" << false << QStringList{NotOurs} << "" << ""
                                    << false;
    // held is true here, so the destination is open in this program when "&OK" is clicked and must
    // not be replaced.
    QTest::newRow("destination held open") << "main" << "backup" << "" << true << QStringList{Held} << "" << ""
                                           << false;
    QTest::newRow("existing destination, No") << "main" << "backup" << "No" << false << QStringList{Overwrite} << ""
                                              << "" << false;
    // A Yes replaces the destination and keeps its old bytes under %D.before-backup- followed by
    // the fixture clock's time stamp; runChecks reads that name back from the line.
    QTest::newRow("existing destination, Yes")
        << "main" << "backup" << "Yes" << false << QStringList{Overwrite} << ""
        << "Database back-up Completed; the replaced file is kept as %D.before-backup-20260615-090000" << true;
    // Damaged past listing its tables, it is still a file of this system and worth keeping.
    QTest::newRow("damaged destination, Yes")
        << "main" << "unreadable" << "Yes" << false << QStringList{Overwrite} << ""
        << "Database back-up Completed; the replaced file is kept as %D.before-backup-20260615-090000" << true;
    // A file that is not a database is overwritten with no kept copy, so the line ends without
    // "kept as " and runChecks expects no .before- file at all.
    QTest::newRow("existing file of no database, Yes") << "main" << "text" << "Yes" << false
                                                       << QStringList{Overwrite} << "" << "Database back-up Completed"
                                                       << true;
    QTest::newRow("new destination") << "main" << "new" << "" << false << QStringList{} << ""
                                     << "Database back-up Completed" << true;
    // Said in words before anything is written, not as the engine's error on a working name.
    QTest::newRow("destination folder missing") << "main" << "nofolder" << "" << false
                                                << QStringList{"Cannot write into %F"} << "" << "" << false;
    QTest::newRow("destination folder takes no file") << "main" << "unwritable" << "" << false
                                                      << QStringList{"Cannot write into %F"} << "" << "" << false;
}

// Restore rows: the same checks seen from the other side, with the main database usually as the
// destination.
void TestDatabaseFileForms::restoreChecks_data()
{
    addColumns();
    QTest::newRow("blank source") << "" << "main" << "" << false << QStringList{Blank} << "source" << "" << false;
    QTest::newRow("blank destination") << "backup" << "" << "" << false << QStringList{BlankDestination}
                                       << "destination" << "" << false;
    // Restore has its own wording for the same-file case, with a trailing CR LF, unlike backup's.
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
    // The year's other file is refused over the main database because its tables differ; no
    // question is asked.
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
    // The leading "!" makes runChecks expect a question whose default button is No, with both
    // paths filled in.
    const QString otherYear = QStringLiteral("!%S holds transactions of 2025, not of 2026; restore it over %D?");
    QTest::newRow("DATN of another year, No") << "datn2025" << "datn" << "No" << false << QStringList{otherYear}
                                              << "" << "" << false;
    // Yes to the year question leads on to the overwrite question, so both are queued in this
    // order and both take the row's Yes.
    QTest::newRow("DATN of another year, Yes")
        << "datn2025" << "datn" << "Yes" << false << QStringList{otherYear, Overwrite} << ""
        << "Database Restore completed; the replaced file is kept as %D.before-restore-20260615-090000" << true;
    // A No to the first question stops the run before the overwrite question, so only one message
    // is listed.
    QTest::newRow("DATN of another year over the MDAN file, No")
        << "datn2025" << "mdan" << "No" << false << QStringList{otherYear} << "" << "" << false;
    // A file of the same year skips the year question and goes straight to the overwrite question.
    QTest::newRow("DATN of the same year")
        << "datn2026" << "datn" << "Yes" << false << QStringList{Overwrite} << ""
        << "Database Restore completed; the replaced file is kept as %D.before-restore-20260615-090000" << true;
    QTest::newRow("new destination") << "backup" << "new" << "" << false << QStringList{} << ""
                                     << "Database Restore completed" << true;
}

// Pack rows: a pack onto its own source is allowed and needs no question, while a pack to another
// existing file asks first.
void TestDatabaseFileForms::packChecks_data()
{
    addColumns();
    QTest::newRow("blank source") << "" << "main" << "" << false << QStringList{Blank} << "source" << "" << false;
    QTest::newRow("blank destination") << "main" << "" << "" << false << QStringList{BlankDestination}
                                       << "destination" << "" << false;
    // Pack words a missing source differently from backup and restore.
    QTest::newRow("missing source") << "gone" << "main" << "" << false << QStringList{"%S not available"}
                                    << "source" << "" << false;
    QTest::newRow("text file source") << "text" << "new" << "" << false << QStringList{NotOurs} << "" << "" << false;
    // replaced is true because packing rewrites the file, so its bytes differ from before even
    // though its rows are the same.
    QTest::newRow("in place") << "main" << "main" << "" << false << QStringList{} << ""
                              << "Database Packing Completed" << true;
    // Different case still means the same file, so this is also an in-place pack with no question.
    QTest::newRow("in place, name in capitals") << "main" << "MAIN" << "" << false << QStringList{} << ""
                                                << "Database Packing Completed" << true;
    // Held open in this program, the source of an in-place pack is the file being replaced, so the
    // run is refused.
    QTest::newRow("in place, held open") << "main" << "main" << "" << true << QStringList{Held} << "" << ""
                                         << false;
    QTest::newRow("existing destination, No") << "main" << "backup" << "No" << false << QStringList{Overwrite} << ""
                                              << "" << false;
    QTest::newRow("existing destination, Yes")
        << "main" << "backup" << "Yes" << false << QStringList{Overwrite} << ""
        << "Database Packing Completed; the replaced file is kept as %D.before-pack-20260615-090000" << true;
    QTest::newRow("damaged destination, Yes")
        << "main" << "unreadable" << "Yes" << false << QStringList{Overwrite} << ""
        << "Database Packing Completed; the replaced file is kept as %D.before-pack-20260615-090000" << true;
    // A pack onto the year's other file is refused like a backup onto it, even with Yes.
    QTest::newRow("the year's DATN file") << "main" << "datn" << "Yes" << false << QStringList{YearFile} << ""
                                          << "" << false;
    QTest::newRow("new destination") << "main" << "new" << "" << false << QStringList{} << ""
                                     << "Database Packing Completed" << true;
}

// Each row runs in a fresh fixture, so files and clock start the same for every case.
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

    // The fixture builds the form for the job and the year folder with its sample files.
    DatabaseFileFixture f(job);
    const QString src = f.path(source);
    const QString dst = f.path(destination);
    // Takes the text by value, so replace works on a copy; %F becomes the destination's absolute
    // folder, as in "Cannot write into %F".
    const auto filled = [&](QString text) {
        return text.replace(QStringLiteral("%S"), src)
            .replace(QStringLiteral("%D"), dst)
            .replace(QStringLiteral("%F"), QFileInfo(dst).absolutePath());
    };
    // Puts the row's paths into the two boxes before any expectation is queued.
    f.fillBoxes(source, destination);
    // An in-place pack replaces the source itself; isSameFile catches spellings such as "main" and
    // "MAIN", which a plain string comparison would miss.
    const bool inPlace = job == DatabaseFileJob::Pack && isSameFile(src, dst);
    // The path whose bytes are watched for replacement: the source for an in-place pack, the
    // destination otherwise.
    const QString replacedPath = inPlace ? src : dst;
    // A blank name yields empty bytes instead of reading a path.
    const auto bytes = [](const QString& path) { return path.isEmpty() ? QByteArray() : YearFixture::bytes(path); };
    const QByteArray sourceBefore = bytes(src);
    const QByteArray destinationBefore = bytes(replacedPath);
    // A table of the source whose rows are counted before and after; the count is -1 when none is
    // chosen, as for a source that is not a database.
    const QString counted = DatabaseFileFixture::countedTable(src);
    const int rows = counted.isEmpty() ? -1 : DatabaseFileFixture::count(src, counted);

    // Messages are queued in the order the form must show them: "?" and "!" become Yes/No
    // questions captioned "Message Screen", with "!" setting the default-No flag.
    for (const QString& m : messages) {
        if (m.startsWith(Question) || m.startsWith(QuestionDefaultNo))
            f.dialogs.expectMessage(Message{filled(m.mid(1)), QStringLiteral("Message Screen"), MessageButtons::YesNo,
                                            MessageIcon::None, m.startsWith(QuestionDefaultNo)},
                                    answer == u"Yes" ? MessageAnswer::Yes : MessageAnswer::No);
        else if (m == u"unable to open database file")
            f.dialogs.expectMessageStartingWith(m);
        else
            f.dialogs.expectMessage(filled(m));
    }
    // Queues one open-file request answered with nothing, which the form must treat as Cancel.
    if (!dialog.isEmpty())
        f.dialogs.expectOpenFile(std::nullopt);
    // Held by the test until after the checks, so the form sees the file open in this same
    // program.
    std::shared_ptr<db::Connection> holder;
    if (held)
        holder = db::Connection::open(replacedPath);

    // After the click every queued message and dialog answer must have been consumed; allAnswered
    // is false if one was left over.
    f.clickOk();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.line(), filled(line));
    // A message of two lines is shown whole: the form grows to hold it.
    auto* message = f.form->findChild<QLabel*>(QStringLiteral("UpdateMessage"));
    // With word wrap, the height needed depends on the label's width; without it the size hint
    // gives the height.
    const int needs = message->wordWrap() ? message->heightForWidth(message->width()) : message->sizeHint().height();
    QVERIFY2(message->height() >= needs, qPrintable(QStringLiteral("%1 high, needs %2").arg(message->height()).arg(needs)));
    QVERIFY(message->width() >= (message->wordWrap() ? 0 : message->sizeHint().width()));
    // The label must lie wholly inside the form, so a grown message is never clipped by the
    // window.
    QVERIFY(QRect(QPoint(0, 0), f.form->size()).contains(message->geometry()));
    // The work, and only the work, runs under the hourglass.
    QCOMPARE(f.cursor.timesBusy() > 0, !line.isEmpty());
    QVERIFY(!f.cursor.isBusy());
    // Only one file dialog may open; its title tells which box asked, and the focus must end in
    // that same box.
    if (!dialog.isEmpty()) {
        QCOMPARE(f.dialogs.fileRequests().size(), 1);
        QCOMPARE(f.dialogs.fileRequests().first().title,
                 dialog == u"source" ? QStringLiteral("Select/Enter Source Database Filename")
                                     : QStringLiteral("Select/Enter Destination Database Filename"));
        QCOMPARE(QApplication::focusWidget(), dialog == u"source" ? f.source() : f.destination());
    }
    // Both this test's connection and the fixture's hold are released before any file is read
    // back.
    holder.reset();
    f.letGo();
    // For an in-place pack the source is the replaced file and is expected to change, so this
    // check is skipped.
    if (!inPlace)
        QCOMPARE(bytes(src), sourceBefore);
    // For example "existing destination, No" leaves the bytes equal, so replaced must be false;
    // "new destination" goes from empty bytes to a file, so it must be true.
    QCOMPARE(bytes(replacedPath) != destinationBefore, replaced);
    // The replaced file must hold as many rows of the counted table as the source did before the
    // run.
    if (replaced)
        QCOMPARE(DatabaseFileFixture::count(replacedPath, counted), rows);
    // A database of this system that is replaced is kept, byte for byte; nothing else is.
    const QString keptAs = QStringLiteral("kept as ");
    // Every kept copy carries ".before-" in its name, whichever job kept it.
    const QStringList kept = QDir(f.year.dir.path()).entryList({QStringLiteral("*.before-*")});
    // The line names the kept copy: the text after "kept as " in the filled line is its path, and
    // its bytes must equal the destination's bytes taken before the click.
    if (line.contains(keptAs)) {
        QCOMPARE(kept.size(), 1);
        QCOMPARE(YearFixture::bytes(filled(line).mid(filled(line).indexOf(keptAs) + keptAs.size())), destinationBefore);
    } else {
        QCOMPARE(kept, QStringList());
    }
    // No working file of any job, neither a "*.building-*" file nor a "PackPack.*" name, may be
    // left behind whatever the row's outcome.
    QCOMPARE(QDir(f.year.dir.path()).entryList({QStringLiteral("*.building-*"), QStringLiteral("PackPack.*")}),
             QStringList());
}

// One row per job, giving the form's caption, the object name of its OK button and the short names
// each box starts with.
void TestDatabaseFileForms::formsOpenWithTheirDefaults_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("okName");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("destinationCaption");
    // Backup opens with the main database as source and a blank destination, restore the other way
    // round, pack with the main database in both.
    QTest::newRow("backup") << DatabaseFileJob::Backup << "Database Backup" << "BackUp" << "main" << ""
                            << "Destination Database ";
    QTest::newRow("restore") << DatabaseFileJob::Restore << "Restore Database" << "Restore" << "" << "main"
                             << "Destination Database ";
    // The pack form's destination caption has no trailing space, unlike the other two forms.
    QTest::newRow("pack") << DatabaseFileJob::Pack << "Database Packing" << "Compact" << "main" << "main"
                          << "Destination Database";
}

// Checks the form as it opens, before any click, and then that only "&Prev Screen" closes it.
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
    // An empty short name gives the blank box, so this also covers the blank default boxes.
    QCOMPARE(f.source()->text(), f.path(source));
    QCOMPARE(f.destination()->text(), f.path(destination));
    QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Source Database "));
    QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("Label2"))->text(), destinationCaption);
    QCOMPARE(f.button(okName)->text(), QStringLiteral("&OK"));
    QCOMPARE(f.button(QStringLiteral("PrevScrn"))->text(), QStringLiteral("&Prev Screen"));
    QCOMPARE(f.button(QStringLiteral("MainMenu"))->text(), QStringLiteral("&Main Menu"));
    QCOMPARE(f.line(), QString());
    // The form offers no close button in its title bar.
    QVERIFY(!(f.form->windowFlags() & Qt::WindowCloseButtonHint));
    // Active, with both boxes enabled, the focus on "&OK" and no dialog opened.
    QVERIFY(f.source()->isEnabled() && f.destination()->isEnabled());
    // The focus starts on the OK button, so no box gets the focus and no file dialog opens on its
    // own.
    QCOMPARE(QApplication::focusWidget(), f.button(okName));
    QVERIFY(f.dialogs.fileRequests().isEmpty());
    // Escape does not close it; "&Prev Screen" does.
    QTest::keyClick(f.form.get(), Qt::Key_Escape);
    QVERIFY(f.form->isVisible());
    f.button(QStringLiteral("PrevScrn"))->click();
    QVERIFY(!f.form->isVisible());
}

// firstFilter is an index into the three filter pairs of the dialog: 0 is backup files, 1 database
// files and 2 all files.
void TestDatabaseFileForms::dialogsOfferTheirFilter_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("firstFilter");
    QTest::addColumn<QString>("title");
    // For example a backup reads a database, so its source dialog starts on database files (1),
    // while its destination dialog starts on backup files (0).
    QTest::newRow("backup source") << DatabaseFileJob::Backup << "SourceName" << 1
                                   << "Select/Enter Source Database Filename";
    QTest::newRow("backup destination") << DatabaseFileJob::Backup << "DestinationName" << 0
                                        << "Select/Enter Destination Database Filename";
    // Restore is the reverse of backup: the source starts on backup files and the destination on
    // database files.
    QTest::newRow("restore source") << DatabaseFileJob::Restore << "SourceName" << 0
                                    << "Select/Enter Source Database Filename";
    QTest::newRow("restore destination") << DatabaseFileJob::Restore << "DestinationName" << 1
                                         << "Select/Enter Destination Database Filename";
    // Pack reads and writes databases, so both of its dialogs start on database files.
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
    // The object name of the line edit to click, "SourceName" or "DestinationName".
    QFETCH(QString, box);
    QFETCH(int, firstFilter);
    QFETCH(QString, title);
    DatabaseFileFixture f(job);
    // The box is found by its object name, so the same test runs for either box.
    QLineEdit* edit = f.box(qPrintable(box));
    edit->setText(f.path(QStringLiteral("backup")));
    // The message line is filled by hand first, so the test can see that opening a dialog clears
    // it.
    f.form->findChild<QLabel*>(QStringLiteral("UpdateMessage"))->setText(QStringLiteral("Database back-up Completed"));
    // The dialog is answered with nothing, which stands for Cancel.
    f.dialogs.expectOpenFile(std::nullopt);
    QTest::mouseClick(edit, Qt::LeftButton);
    f.settle();
    QVERIFY(f.dialogs.allAnswered());
    // value(0) gives an empty request if none was made, so the comparisons below fail instead of
    // crashing.
    const FileDialogRequest& asked = f.dialogs.fileRequests().value(0);
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.filter,
             QStringLiteral("Backup Files (*.Bck)|*.bck|Database files (*.db)|*.db|All Files (*.*)|*.*"));
    QCOMPARE(asked.firstFilter, firstFilter);
    // The dialog opens on the box's own file in the year folder.
    QCOMPARE(asked.fileName, f.path(QStringLiteral("backup")));
    QCOMPARE(asked.directory, f.year.dir.path());
    // mustExist is false, so a name that does not exist yet can be typed or chosen.
    QVERIFY(!asked.mustExist);

    // Cancel leaves the text of the box as it was.
    QCOMPARE(edit->text(), f.path(QStringLiteral("backup")));
    // Opening a dialog empties the message line.
    QCOMPARE(f.line(), QString());
    // Second round: with the box blank, the dialog opens in the application's data folder with no
    // file name.
    f.dialogs.expectOpenFile(std::nullopt);
    edit->clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    f.settle();
    QVERIFY(f.dialogs.allAnswered());
    // The folder is compared as an absolute path.
    QCOMPARE(f.dialogs.fileRequests().value(1).directory, QDir(f.state.AppDir).absolutePath());
    QCOMPARE(f.dialogs.fileRequests().value(1).fileName, QString());
}

// Each row picks a name in a dialog; when message is set, the name is refused, the box reset and
// the dialog opened once more.
void TestDatabaseFileForms::chosenNamesAreChecked_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");  // empty: the name is taken without a message
    QTest::addColumn<QString>("after");    // the box's text when the dialog opens again
    // A missing backup source falls back to the main database, which then fills the box and the
    // reopened dialog.
    QTest::newRow("backup, source missing") << DatabaseFileJob::Backup << "SourceName" << "gone"
                                            << "%C not found; default assumed" << "main";
    QTest::newRow("backup, source folder missing") << DatabaseFileJob::Backup << "SourceName" << "nofolder"
                                                   << "Path not found in Source filename" << "main";
    QTest::newRow("backup, destination folder missing") << DatabaseFileJob::Backup << "DestinationName"
                                                        << "nofolder" << "Path not found in Destination filename"
                                                        << "";
    QTest::newRow("backup, new destination") << DatabaseFileJob::Backup << "DestinationName" << "new" << "" << "";
    // Restore has no default source, so its missing source leaves the box blank instead.
    QTest::newRow("restore, source missing") << DatabaseFileJob::Restore << "SourceName" << "gone"
                                             << "%C not found" << "";
    QTest::newRow("restore, source folder missing") << DatabaseFileJob::Restore << "SourceName" << "nofolder"
                                                    << "Path not found in Source filename" << "";
    QTest::newRow("restore, destination folder missing") << DatabaseFileJob::Restore << "DestinationName"
                                                         << "nofolder" << "Path not found in Destination filename"
                                                         << "main";
    // An existing backup is taken as a restore source with no message.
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
    // %C in the message is filled with the chosen path before it is expected.
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, box);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(QString, after);
    DatabaseFileFixture f(job);
    QLineEdit* edit = f.box(qPrintable(box));
    const QString path = f.path(chosen);
    // The first dialog answers with the chosen path, as if the user picked it.
    f.dialogs.expectOpenFile(path);
    // A refused name makes the form show the message and then open the dialog again, which this
    // test cancels.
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
        // Both the box and the reopened dialog show the row's after name, so the reset happens
        // before the dialog opens again.
        QCOMPARE(edit->text(), f.path(after));
        QCOMPARE(f.dialogs.fileRequests().size(), 2);
        QCOMPARE(f.dialogs.fileRequests().last().fileName, f.path(after));
    }
}

// Tab into a box opens its dialog, Tab out of the destination does not, a click in the box that
// has the focus opens it again, and the window's return to the front opens none.
void TestDatabaseFileForms::dialogOpensOnFocusAndClickOnly()
{
    // Each expectOpenFile queues one cancelled dialog; a dialog opening with none queued leaves
    // allAnswered false at the end.
    DatabaseFileFixture f(DatabaseFileJob::Backup);
    f.dialogs.expectOpenFile(std::nullopt);
    QTest::mouseClick(f.source(), Qt::LeftButton);
    f.settle();
    QCOMPARE(f.dialogs.fileRequests().size(), 1);

    f.dialogs.expectOpenFile(std::nullopt);
    // Tab from the source moves the focus into the destination, and that focus change opens the
    // destination's dialog.
    QTest::keyClick(f.source(), Qt::Key_Tab);
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.destination());
    QCOMPARE(f.dialogs.fileRequests().size(), 2);
    QCOMPARE(f.dialogs.fileRequests().last().title, QStringLiteral("Select/Enter Destination Database Filename"));

    // The destination already has the focus here, yet a click opens its dialog once more.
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

    // Tab out of the destination onto OK opens nothing; the count stays at three.
    QTest::keyClick(f.destination(), Qt::Key_Tab);
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.ok());
    QCOMPARE(f.dialogs.fileRequests().size(), 3);

    f.dialogs.expectOpenFile(std::nullopt);
    // Backtab from OK back into the destination opens its dialog, the fourth request.
    QTest::keyClick(f.ok(), Qt::Key_Backtab);
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.destination());
    QCOMPARE(f.dialogs.fileRequests().size(), 4);
    QVERIFY(f.dialogs.allAnswered());
}

// Names held by runs under way (here folders, which no run removes) are passed over.
void TestDatabaseFileForms::allPackNamesTaken()
{
    // Fills the whole range PackPack.1 to PackPack.999 with folders, which the stray cleanup
    // leaves alone, so no name is free.
    DatabaseFileFixture f(DatabaseFileJob::Pack);
    const QDir dir(f.year.dir.path());
    for (int n = 1; n <= 999; ++n)
        QVERIFY(dir.mkdir(QStringLiteral("PackPack.%1").arg(n)));
    const QByteArray before = YearFixture::bytes(f.year.mainDb);
    // The pack is refused with this message before the main database is touched.
    f.dialogs.expectMessage(QStringLiteral("No free temporary name (PackPack.1 to PackPack.999)"));
    f.clickOk();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.line(), QStringLiteral("Database Packing Not Done"));
    QCOMPARE(YearFixture::bytes(f.year.mainDb), before);
    // The folders stay, and no name past the range is tried.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("PackPack.999"))).isDir());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("PackPack.1000"))));
}

void TestDatabaseFileForms::packNameIsTheFirstFree()
{
    // Works on reservePackName and removeStrayPackNames directly, in a folder of its own.
    QTemporaryDir dir;
    const auto named = [&](const char* name) { return QDir(dir.path()).filePath(QLatin1String(name)); };
    // Files at numbers 1, 2 and 4 leave 3 as the first free name.
    for (const char* taken : {"PackPack.1", "PackPack.2", "PackPack.4"})
        QVERIFY(DatabaseFileFixture::write(named(taken), "taken"));
    // The reserved name is held by an empty file at once, so a second caller cannot take it.
    const PackName third = reservePackName(dir.path());
    QCOMPARE(third.path(), named("PackPack.3"));
    QCOMPARE(QFileInfo(third.path()).size(), 0);
    // The last name of the range is used too, and then none is left.
    const PackName fifth = reservePackName(dir.path(), 5);
    QCOMPARE(fifth.path(), named("PackPack.5"));
    QCOMPARE(reservePackName(dir.path(), 5).path(), QString());
    QCOMPARE(YearFixture::bytes(named("PackPack.4")), QByteArray("taken"));

    // Names no run holds are a killed run's; the held ones and other names stay.
    QVERIFY(DatabaseFileFixture::write(named("PackPack.1000"), "not a pack name"));
    QVERIFY(DatabaseFileFixture::write(named("PackPack.01"), "not a pack name"));
    // Returns the names it removed: 1, 2 and 4, which no live PackName holds, while 3 and 5 are
    // still held by third and fifth.
    QCOMPARE(removeStrayPackNames(dir.path()), (QStringList{"PackPack.1", "PackPack.2", "PackPack.4"}));
    // QDir::Name sorting puts "PackPack.01" before "PackPack.1000" and both before "PackPack.3".
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("PackPack.*")}, QDir::Files, QDir::Name),
             (QStringList{"PackPack.01", "PackPack.1000", "PackPack.3", "PackPack.5"}));
}

// hold names how the child process keeps the file: open, read, write or exclusive.
void TestDatabaseFileForms::filesInUseByAnotherProgram_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("hold");   // how the other program holds it
    QTest::addColumn<QString>("held");   // which of the two it holds
    QTest::addColumn<QString>("line");   // empty: refused, as in use, with nothing changed
    const auto backup = DatabaseFileJob::Backup;
    const auto restore = DatabaseFileJob::Restore;
    const auto pack = DatabaseFileJob::Pack;
    // An exclusive lock refuses even a backup, while a source that is only read or written can
    // still be backed up.
    QTest::newRow("backup, source under an exclusive lock") << backup << "main" << "new" << "exclusive" << "source" << "";
    QTest::newRow("backup, source being read") << backup << "main" << "new" << "read" << "source"
                                               << "Database back-up Completed";
    QTest::newRow("backup, source being written") << backup << "main" << "new" << "write" << "source"
                                                  << "Database back-up Completed";
    QTest::newRow("backup, destination open") << backup << "main" << "backup" << "open" << "destination" << "";
    QTest::newRow("restore, destination open") << restore << "backup" << "main" << "open" << "destination" << "";
    // Restore and pack refuse whenever the file they would replace is held in any way.
    QTest::newRow("restore, destination being read") << restore << "backup" << "main" << "read" << "destination"
                                                     << "";
    QTest::newRow("restore, source under an exclusive lock") << restore << "backup" << "main" << "exclusive"
                                                             << "source" << "";
    // In place, the source is also the destination, so every kind of hold refuses the pack.
    QTest::newRow("pack in place, source open") << pack << "main" << "main" << "open" << "source" << "";
    QTest::newRow("pack in place, source being read") << pack << "main" << "main" << "read" << "source" << "";
    QTest::newRow("pack in place, source being written") << pack << "main" << "main" << "write" << "source" << "";
    QTest::newRow("pack to another file, destination open") << pack << "main" << "backup" << "open"
                                                            << "destination" << "";
    QTest::newRow("pack to another file, source under an exclusive lock")
        << pack << "main" << "new" << "exclusive" << "source" << "";
}

// A file another program holds is named, and nothing is asked or changed; a source another
// program only reads or writes can still be copied, as of its last commit.
void TestDatabaseFileForms::filesInUseByAnotherProgram()
{
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, hold);
    QFETCH(QString, held);
    QFETCH(QString, line);
    DatabaseFileFixture f(job);
    const QString src = f.path(source);
    const QString dst = f.path(destination);
    const QString heldPath = held == u"source" ? src : dst;
    f.fillBoxes(source, destination);
    const QByteArray sourceBefore = YearFixture::bytes(src);
    const QByteArray destinationBefore = QFile::exists(dst) ? YearFixture::bytes(dst) : QByteArray();

    // The child process takes the file in the given way and prints "held" once it has it, so the
    // click comes only after the hold is in place.
    QProcess other;
    other.start(QStringLiteral(FILEHOLDER_CHILD), {hold, heldPath});
    QVERIFY(other.waitForStarted());
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readAllStandardOutput(), QByteArray("held\n"));
    // Only refused rows expect the in-use message, naming the held file.
    if (line.isEmpty())
        f.dialogs.expectMessage(heldPath + InUse);
    f.clickOk();
    // The child is killed and awaited before the checks, so its hold is gone when the files are
    // read back.
    other.kill();
    QVERIFY(other.waitForFinished());

    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.line(), line);
    f.letGo();
    // No row changes the source, whether the run was refused or done.
    QCOMPARE(YearFixture::bytes(src), sourceBefore);
    if (line.isEmpty())
        QCOMPARE(QFile::exists(dst) ? YearFixture::bytes(dst) : QByteArray(), destinationBefore);
    // Neither working files nor kept copies may remain: refused runs keep nothing, and the rows
    // that succeed write to a new file.
    QCOMPARE(QDir(f.year.dir.path()).entryList({QStringLiteral("*.building-*"), QStringLiteral("PackPack.*"),
                                                QStringLiteral("*.before-*")}),
             QStringList());
}

// left lists which of the files written in the test must remain after the job has run.
void TestDatabaseFileForms::straysOfKilledRunsAreRemoved_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("left");  // of the strays and safety copies below, what stays
    // The protected names: an old kept copy, a building file of a running process (%L) and
    // PackPack.1, which the test reserves itself.
    const QStringList safe{"Kov2026.db.before-restore-20260101-000000", "Kov2026.db.building-%L", "PackPack.1"};
    // A backup leaves the stray PackPack.7 as well, while both pack rows remove it.
    QTest::newRow("backup") << DatabaseFileJob::Backup << "main" << "backup" << (safe + QStringList{"PackPack.7"});
    // The restore keeps a copy of its own of the main database, which takes the older one's place.
    QTest::newRow("restore") << DatabaseFileJob::Restore << "backup" << "main"
                             << QStringList{"Kov2026.db.building-%L", "PackPack.1", "PackPack.7"};
    // Packs leave exactly the protected names and remove the stray PackPack.7.
    QTest::newRow("pack in place") << DatabaseFileJob::Pack << "main" << "main" << safe;
    QTest::newRow("pack to another file") << DatabaseFileJob::Pack << "main" << "backup" << safe;
}

// Files a killed run left under its passing names go at the next start of the task on the folder;
// the safety copies, the files of running processes and a name a pack under way holds stay.
void TestDatabaseFileForms::straysOfKilledRunsAreRemoved()
{
    // Files named with an ended process's pid are strays; those with a running pid belong to a
    // live run.
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QStringList, left);
    DatabaseFileFixture f(job);
    const QDir dir(f.year.dir.path());
    // A process that has ended, and one that runs (the one that started these tests).
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    QVERIFY(ended > 0 && ::waitpid(ended, nullptr, 0) == ended);
    const QString endedPid = QString::number(ended);
    // The parent of this test process is still running, so files named with its pid must be left
    // alone.
    const QString runningPid = QString::number(::getppid());
    // Strays of the ended pid include a journal beside a building file and a building file of a
    // kept copy; the others are ones that must stay.
    for (const QString& name : {QStringLiteral("June.Bck.building-%E"), QStringLiteral("June.Bck.building-%E-journal"),
                                QStringLiteral("Kov2026.db.before-restore-20260101-000000.building-%E"),
                                QStringLiteral("Kov2026.db.building-%E"), QStringLiteral("Kov2026.db.building-%L"),
                                QStringLiteral("Kov2026.db.before-restore-20260101-000000"),
                                QStringLiteral("PackPack.7")})
        QVERIFY(DatabaseFileFixture::write(dir.filePath(QString(name).replace(QStringLiteral("%E"), endedPid)
                                                            .replace(QStringLiteral("%L"), runningPid)),
                                           "left over"));
    // Held until the test ends, like a pack under way, so PackPack.1 must survive the cleanup.
    const PackName underWay = reservePackName(dir.path());
    QCOMPARE(underWay.path(), dir.filePath(QStringLiteral("PackPack.1")));

    f.fillBoxes(source, destination);
    // Only a run onto another existing file asks the over-write question; an in-place pack asks
    // nothing.
    if (!isSameFile(f.path(source), f.path(destination)))
        f.dialogs.expectMessage(Message{f.path(destination) + QStringLiteral(" exists;  Over-Write it?"),
                                        QStringLiteral("Message Screen"), MessageButtons::YesNo, MessageIcon::None},
                                MessageAnswer::Yes);
    f.clickOk();
    QVERIFY(f.dialogs.allAnswered());
    // "ompleted" matches both "Completed" and "completed", as the jobs' lines spell it
    // differently.
    QVERIFY2(f.line().contains(QStringLiteral("ompleted")), qPrintable(f.line()));

    QStringList expected;
    // Fills the running pid into the expected names.
    for (const QString& name : left)
        expected << QString(name).replace(QStringLiteral("%L"), runningPid);
    // Only files are listed; PackPack.1 is counted because reserving it made an empty file.
    QStringList found = dir.entryList({QStringLiteral("*.building-*"), QStringLiteral("PackPack.*"),
                                       QStringLiteral("*.before-restore-20260101-*")},
                                      QDir::Files);
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

namespace {

// Answers the over-write question when the destination exists, expects the failure when one is
// given, clicks "&OK" and hands back the line.
QString runJob(DatabaseFileFixture& f, const QString& destination, const QString& failure = {})
{
    // The question is queued only if the destination exists at the moment of the call.
    if (QFileInfo::exists(destination))
        f.dialogs.expectMessage(Message{destination + QStringLiteral(" exists;  Over-Write it?"),
                                        QStringLiteral("Message Screen"), MessageButtons::YesNo, MessageIcon::None},
                                MessageAnswer::Yes);
    // A failure message is expected after the question, as the form shows it once the work has
    // started.
    if (!failure.isEmpty())
        f.dialogs.expectMessage(failure);
    f.clickOk();
    // The fixture lets go of the files before the line is read and returned.
    f.letGo();
    return f.line();
}

// Sorted names of all kept copies in the year folder, whatever job kept them.
QStringList keptCopiesIn(const DatabaseFileFixture& f)
{
    QStringList names = QDir(f.year.dir.path()).entryList({QStringLiteral("*.before-*")}, QDir::Files);
    names.sort();
    return names;
}

} // namespace

// kept holds, for each of four runs, the kept name the line must report, or empty when that run
// replaced nothing.
void TestDatabaseFileForms::keptCopiesDoNotPileUp_data()
{
    QTest::addColumn<DatabaseFileJob>("job");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("secondsApart");
    QTest::addColumn<QString>("word");        // of the job, in the kept copies' names
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("kept");    // the name each of four runs keeps the replaced file under
    // %1 is the job's word and %2 the day of the month, with the time of day fixed.
    const QString june = QStringLiteral("%D.before-%1-202606%2-090000");
    // The first run writes to a new file and keeps nothing; each later run, a day apart, keeps the
    // file the run before wrote.
    const auto evenings = [&](const char* word) {
        return QStringList{"", june.arg(QLatin1String(word), "16"), june.arg(QLatin1String(word), "17"),
                           june.arg(QLatin1String(word), "18")};
    };
    QTest::newRow("four backups, one each evening") << DatabaseFileJob::Backup << "main" << "new" << 86400 << "backup"
                                                     << "Database back-up Completed" << evenings("backup");
    QTest::newRow("four packs to another file, one each evening")
        << DatabaseFileJob::Pack << "main" << "new" << 86400 << "pack" << "Database Packing Completed"
        << evenings("pack");
    // Within one second the stamp repeats: run 2 finds the stamp name still held by run 1's copy
    // and adds "-2", then run 1's copy goes, so run 3 can use the plain name again.
    QTest::newRow("four backups in one second")
        << DatabaseFileJob::Backup << "main" << "new" << 0 << "backup" << "Database back-up Completed"
        << QStringList{"", "%D.before-backup-20260615-090000", "%D.before-backup-20260615-090000-2",
                       "%D.before-backup-20260615-090000"};
    // The main database exists from the start, so even the first restore keeps a copy, and the
    // names alternate between plain and "-2".
    QTest::newRow("four restores in one second")
        << DatabaseFileJob::Restore << "backup" << "main" << 0 << "restore" << "Database Restore completed"
        << QStringList{"%D.before-restore-20260615-090000", "%D.before-restore-20260615-090000-2",
                       "%D.before-restore-20260615-090000", "%D.before-restore-20260615-090000-2"};
    // Sixty seconds apart, each kept name's stamp is one minute later than the one before.
    QTest::newRow("four restores a minute apart")
        << DatabaseFileJob::Restore << "backup" << "main" << 60 << "restore" << "Database Restore completed"
        << QStringList{"%D.before-restore-20260615-090000", "%D.before-restore-20260615-090100",
                       "%D.before-restore-20260615-090200", "%D.before-restore-20260615-090300"};
}

// Each run that replaces the destination keeps what it replaced, byte for byte, and the copy the
// run before kept of it goes once the new file is in place: one kept copy per destination and job.
// Names of any other form, and the copies other jobs kept, stay.
void TestDatabaseFileForms::keptCopiesDoNotPileUp()
{
    // Runs the same job four times onto one destination, checking after each run which kept copies
    // exist.
    QFETCH(DatabaseFileJob, job);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(int, secondsApart);
    QFETCH(QString, word);
    QFETCH(QString, line);
    QFETCH(QStringList, kept);
    DatabaseFileFixture f(job);
    const QString src = f.path(source);
    const QString dst = f.path(destination);
    // The destination's bare file name, used to build the names of its kept copies.
    const QString name = QFileInfo(dst).fileName();
    // %N is that name, %U the same in capitals and %W the job's word.
    const auto filled = [&](QString text) {
        return text.replace(QStringLiteral("%D"), dst).replace(QStringLiteral("%N"), name)
            .replace(QStringLiteral("%U"), name.toUpper()).replace(QStringLiteral("%W"), word);
    };
    // Left by an earlier run of this job: of the kept form, so the first copy kept replaces it.
    const QString earlier = filled(QStringLiteral("%N.before-%W-20250101-000000"));
    QStringList others;
    // Names near the kept form that must survive: a suffix, a short stamp, "-02", "-1", a word
    // instead of a stamp, an empty stamp, the name in capitals, a prefix and another file's name.
    for (const char* other : {"%N.before-%W-20250101-000000.txt", "%N.before-%W-20250101-0000",
                              "%N.before-%W-20250101-000000-02", "%N.before-%W-20250101-000000-1",
                              "%N.before-%W-latest", "%N.before-%W-",
                              "%U.before-%W-20250101-000000", "x%N.before-%W-20250101-000000",
                              "Other.Bck.before-%W-20250101-000000"})
        others << filled(QLatin1String(other));
    // Copies kept by the other two jobs for the same destination also stay.
    for (const char* otherJob : {"backup", "restore", "pack"})
        if (word != QLatin1String(otherJob))
            others << filled(QStringLiteral("%N.before-%1-20250101-000000").arg(QLatin1String(otherJob)));
    const QDir dir(f.year.dir.path());
    // All are written with content that differs from any run's output.
    for (const QString& other : others + QStringList{earlier})
        QVERIFY(DatabaseFileFixture::write(dir.filePath(other), "not this run's"));
    f.fillBoxes(source, destination);

    for (int run = 0; run < 4; ++run) {
        // Each run copies other contents, so each kept copy is told from the others.
        DatabaseFileFixture::addSuppliers(src, 1);
        // Bytes of the destination as the run found it, or empty if it did not exist.
        const QByteArray before = QFileInfo::exists(dst) ? YearFixture::bytes(dst) : QByteArray();
        const QString keptAs = filled(kept.at(run));
        const QString ran = runJob(f, dst);
        QVERIFY(f.dialogs.allAnswered());
        // The line gains "; the replaced file is kept as " and the path only when this run kept a
        // copy.
        QCOMPARE(ran, keptAs.isEmpty() ? line : line + QStringLiteral("; the replaced file is kept as ") + keptAs);
        // The destination ends with as many Suppliers rows as the source has.
        QCOMPARE(DatabaseFileFixture::count(dst, QStringLiteral("Suppliers")),
                 DatabaseFileFixture::count(src, QStringLiteral("Suppliers")));
        // The expected set: all the other names plus one copy of this job, the earlier one until a
        // run keeps its own, then only the newest.
        QStringList expected = others;
        if (keptAs.isEmpty())
            expected << earlier;
        else
            expected << QFileInfo(keptAs).fileName();
        expected.sort();
        QCOMPARE(keptCopiesIn(f), expected);
        if (!keptAs.isEmpty())
            QCOMPARE(YearFixture::bytes(keptAs), before);
        // Moves the fixture clock on, 86400 seconds being one day.
        f.clock.advanceSeconds(secondsApart);
    }
    // No working files remain after the four runs.
    QCOMPARE(dir.entryList({QStringLiteral("*.building-*"), QStringLiteral("PackPack.*")}, QDir::Files), QStringList());
}

// A job that fails leaves the copy an earlier job kept as it was; the next one that is done
// replaces it.
void TestDatabaseFileForms::failedJobLeavesTheKeptCopy()
{
    // The first run is done and keeps a copy, whose bytes and the new backup's bytes are saved for
    // later checks.
    DatabaseFileFixture f(DatabaseFileJob::Backup);
    const QString dst = f.path(QStringLiteral("backup"));
    f.fillBoxes(QStringLiteral("main"), QStringLiteral("backup"));
    QCOMPARE(runJob(f, dst),
             QStringLiteral("Database back-up Completed; the replaced file is kept as ") + dst
                 + QStringLiteral(".before-backup-20260615-090000"));
    const QString first = dst + QStringLiteral(".before-backup-20260615-090000");
    const QByteArray kept = YearFixture::bytes(first);
    const QByteArray backup = YearFixture::bytes(dst);

    // The disk fills while the new copy is put on disk.
    f.clock.advanceSeconds(86400);
    DatabaseFileFixture::addSuppliers(f.year.mainDb, 1);
    // While set, the observer throws when any working ".building-" file is flushed, as if the disk
    // were full; the previous observer is put back right after the run.
    const db::FlushObserver before = db::setFlushObserver([](const QString& path) {
        if (path.contains(QLatin1String(".building-")))
            throw db::DbError(QStringLiteral("No space left on device"), 28);
    });
    // The error appears as a message giving its text and number, and the run is reported as not
    // done.
    const QString failed = runJob(f, dst, QStringLiteral("No space left on device, Error No = 28"));
    db::setFlushObserver(before);
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(failed, QStringLiteral("Database Back-up Not Done"));
    // The failed run leaves the destination and the earlier kept copy as they were, and keeps no
    // copy of its own.
    QCOMPARE(YearFixture::bytes(dst), backup);
    QCOMPARE(keptCopiesIn(f), QStringList{QFileInfo(first).fileName()});
    QCOMPARE(YearFixture::bytes(first), kept);

    // One minute later the same backup is done; its stamp is one day and one minute past the
    // first.
    f.clock.advanceSeconds(60);
    QCOMPARE(runJob(f, dst),
             QStringLiteral("Database back-up Completed; the replaced file is kept as ") + dst
                 + QStringLiteral(".before-backup-20260616-090100"));
    QVERIFY(f.dialogs.allAnswered());
    // Only the new copy remains, and it holds the backup the failed run could not replace.
    QCOMPARE(keptCopiesIn(f), QStringList{QStringLiteral("June.Bck.before-backup-20260616-090100")});
    QCOMPARE(YearFixture::bytes(dst + QStringLiteral(".before-backup-20260616-090100")), backup);
}

// Undoing a restore from the copy it kept leaves that copy, the source, in place; the next
// restore from elsewhere leaves only its own.
void TestDatabaseFileForms::copyRestoredFromStays()
{
    // Three kept names one second apart, from three restores onto the main database.
    DatabaseFileFixture f(DatabaseFileJob::Restore);
    const QString main = f.path(QStringLiteral("main"));
    const QString first = main + QStringLiteral(".before-restore-20260615-090000");
    const QString second = main + QStringLiteral(".before-restore-20260615-090001");
    const QString third = main + QStringLiteral(".before-restore-20260615-090002");
    const QString keptAs = QStringLiteral("Database Restore completed; the replaced file is kept as ");
    const QByteArray original = YearFixture::bytes(main);

    f.fillBoxes(QStringLiteral("backup"), QStringLiteral("main"));
    // The first restore keeps the original main database as first.
    QCOMPARE(runJob(f, main), keptAs + first);
    const QByteArray restored = YearFixture::bytes(main);

    f.clock.advanceSeconds(1);
    // Restoring from first undoes the restore; it keeps the restored file as second.
    f.source()->setText(first);
    QCOMPARE(runJob(f, main), keptAs + second);
    QVERIFY(f.dialogs.allAnswered());
    // first is the source of this run, so it is not removed, and two copies stand side by side.
    QCOMPARE(keptCopiesIn(f), (QStringList{QFileInfo(first).fileName(), QFileInfo(second).fileName()}));
    QCOMPARE(YearFixture::bytes(first), original);
    QCOMPARE(YearFixture::bytes(second), restored);
    QCOMPARE(DatabaseFileFixture::count(main, QStringLiteral("Suppliers")), 5);

    f.clock.advanceSeconds(1);
    // The boxes are set back to the backup file and the clock moved on one second more.
    f.fillBoxes(QStringLiteral("backup"), QStringLiteral("main"));
    const QByteArray undone = YearFixture::bytes(main);
    // A restore from a file that is not a kept copy keeps the undone main database as third and
    // removes both older copies.
    QCOMPARE(runJob(f, main), keptAs + third);
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(keptCopiesIn(f), QStringList{QFileInfo(third).fileName()});
    QCOMPARE(YearFixture::bytes(third), undone);
}

QTEST_MAIN(TestDatabaseFileForms)
#include "tst_databasefileforms.moc"
