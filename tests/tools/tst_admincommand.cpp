/*
 * Tests the talvern-admin command line by calling runAdminCommand directly, with text streams that
 * capture its normal and error output. Each test runs one command (create, upgrade, demo,
 * convert-file or convert) and then checks the exit status, the exact messages, any prompts shown
 * and the files left on disk. A bad command line is expected to give status 2 with a usage line. A
 * failure during the work gives status 1 and one "talvern-admin: " message, and success gives 0.
 * The system-login code that was stored is checked by reading its hash back from the main database
 * and verifying it with PasswordCipher.
 */
#include "MdbSamples.h"
#include "core/PasswordCipher.h"
#include "core/UserPasswords.h"
#include "core/db/TableAccess.h"
#include "platform/Clock.h"
#include "tests/core/OldLayoutFile.h"
#include "tools/AdminCommand.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace talvern;
using namespace talvern::admin;

namespace {

// Result of one invocation. status starts at -1, which is none of the tested outcomes 0, 1 or 2,
// and prompts keeps every prompt text in the order it was asked.
struct Run {
    int status = -1;
    QString out;
    QString err;
    QStringList prompts;
};

// The same answer is returned for every prompt. The default is an empty string, which
// noCodeNoFiles shows is refused as a system-login code, so a command that asks without a given
// answer fails.
Run run(const QStringList& arguments, const QString& answer = QString())
{
    Run r;
    QTextStream out(&r.out), err(&r.err);
    // A fixed clock makes dated output repeatable: the demo command builds June 2026 files
    // (D202606, Ko202606.AN) because of this date.
    const FixedClock clock(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    r.status = runAdminCommand(
        arguments, out, err,
        [&](const QString& prompt) {
            r.prompts << prompt;
            return answer;
        },
        clock);
    return r;
}

// Opens the SysVariables table and reads Sp_Sv from the record where the cursor stands after Open.
// The result is the stored hash that PasswordCipher::Verify checks a plain code against.
QString systemCodeHash(const QString& mainDbPath)
{
    db::TableAccess sv;
    sv.Open(mainDbPath, QStringLiteral("SysVariables"));
    const QString hash = sv.FieldText(QStringLiteral("Sp_Sv"));
    sv.Close();
    return hash;
}

} // namespace

class TestAdminCommand : public QObject {
    Q_OBJECT
private slots:
    // Stops the whole run at once when any sample Access file is absent, naming it, so no later
    // test fails for that reason.
    void initTestCase()
    {
        const QString missing = missingMdbSamples();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // Each row pairs a command line with the message that must follow "talvern-admin: " at the
    // start of the error output. The ranges quoted in the messages are the bounds the parser
    // checks: --cards from 0, --operators from 1 to 676, --memory-limit from 16 and --time-limit
    // from 1.
    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList() << "no command given";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command frobnicate";
        QTest::newRow("create without year") << QStringList{"create", "dir"} << "create expects 2 arguments";
        QTest::newRow("two-digit year") << QStringList{"create", "dir", "26"} << "the year must have four digits: 26";
        QTest::newRow("cards not a number") << QStringList{"demo", "dir", "--cards", "many"}
                                            << "--cards must be a whole number from 0 to 2147483647";
        QTest::newRow("no operators") << QStringList{"demo", "dir", "--operators", "0"}
                                      << "--operators must be a whole number from 1 to 676";
        QTest::newRow("unknown option") << QStringList{"demo", "dir", "--colour", "red"} << "unknown option --colour";
        QTest::newRow("option without value") << QStringList{"demo", "dir", "--seed"} << "--seed needs a value";
        QTest::newRow("upgrade without a file") << QStringList{"upgrade"} << "upgrade expects at least one file";
        QTest::newRow("unknown kind") << QStringList{"convert-file", "a.mdb", "b.db", "--kind", "odd"}
                                      << "--kind must be main, transactions, help or plain";
        QTest::newRow("memory limit not a number") << QStringList{"convert-file", "a.mdb", "b.db", "--memory-limit", "lots"}
                                                   << "--memory-limit must be a whole number from 16 to 1048576";
        QTest::newRow("time limit of nothing") << QStringList{"convert", "a", "b", "2026", "--time-limit", "0"}
                                               << "--time-limit must be a whole number from 1 to 604800";
    }
    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        // The message must be followed at once by a newline and the usage line, so the reason
        // always comes before the usage text.
        QVERIFY2(r.err.startsWith(QStringLiteral("talvern-admin: ") + message + QStringLiteral("\nusage: talvern-admin COMMAND")),
                 qPrintable(r.err));
        // A rejected command line writes nothing to standard output.
        QCOMPARE(r.out, QString());
    }

    void createAYear()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("data"));
        // Giving --system-code means no prompt appears, which the next check confirms.
        const Run r = run({"create", dir, "2027", "--system-code", "ADM123"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.prompts, QStringList());
        // entryList sorts by name, so the five files are listed alphabetically and not in the
        // order they were made.
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({"DATN2027.db", "Kov2027.db", "MDAN2027.db", "Pelmar.hlp", "Vemo.hlp"}));
        // Paths in messages use native separators (backslashes on Windows), so the expected text
        // is converted the same way.
        QVERIFY(r.out.contains(QStringLiteral("created %1\n").arg(QDir::toNativeSeparators(dir + QStringLiteral("/Kov2027.db")))));
        QVERIFY(PasswordCipher::Verify(QStringLiteral("ADM123"), systemCodeHash(dir + QStringLiteral("/Kov2027.db"))));

        // Running the same create again fails with status 1. The message names the main file
        // Kov2027.db, and no existing file is overwritten.
        const Run again = run({"create", dir, "2027", "--system-code", "ADM123"});
        QCOMPARE(again.status, 1);
        QCOMPARE(again.err, QStringLiteral("talvern-admin: %1 already exists (it is not overwritten)\n")
                                .arg(QDir::toNativeSeparators(dir + QStringLiteral("/Kov2027.db"))));
    }

    // Files of the first layout are brought to the current one, each step reported; a current file
    // is left alone; a missing file stops the command.
    void upgradeFiles()
    {
        YearFixture year;
        oldlayout::makeOld(year.datn, true);
        oldlayout::makeOld(year.mainDb, false);
        const QString datn = QDir::toNativeSeparators(year.datn), main = QDir::toNativeSeparators(year.mainDb),
                      mdan = QDir::toNativeSeparators(year.mdan);
        // Files are handled in the order given, so the report lists the DATN file, then the MDAN
        // file (made by the fixture at the current layout), then the main file.
        const Run r = run({"upgrade", year.datn, year.mdan, year.mainDb});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{datn + ": dropping index KovData_Period", datn + ": dropping index KovData_MonthBank",
                              datn + ": dropping index KovData_MonthInv", datn + ": dropping index KovData_MonthChart",
                              datn + ": dropping index KovData_MonthBatch", datn + ": creating index KovData_RunMonth",
                              datn + ": recording layout 3", datn + ": brought to layout 3",
                              mdan + ": already at layout 3", main + ": dropping index Audit_UserDate",
                              main + ": creating index Audit_UserDate", main + ": recording layout 3",
                              main + ": brought to layout 3"}));
        // After the upgrade, the only index left on KovData is the one created; the five dropped
        // indexes are gone.
        QCOMPARE(oldlayout::indexesOf(year.datn, QStringLiteral("KovData")), QStringList{"KovData_RunMonth"});

        const QString missing = year.dir.filePath(QStringLiteral("DATN1999.db"));
        // A single missing file is enough for status 1, with the path shown in native form.
        const Run none = run({"upgrade", missing});
        QCOMPARE(none.status, 1);
        QCOMPARE(none.err, QStringLiteral("talvern-admin: %1 was not found\n").arg(QDir::toNativeSeparators(missing)));
    }

    void createAsksForTheCode()
    {
        QTemporaryDir tmp;
        // Without --system-code the tool prompts once, naming the main file, and the scripted
        // answer KEYWORD9 is used as the code.
        const Run r = run({"create", tmp.path(), "2027"}, QStringLiteral("KEYWORD9"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.prompts, QStringList(QStringLiteral("System-login code for %1: ")
                                            .arg(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("Kov2027.db"))))));
        // The login compares the first three and the last three characters of what is typed.
        QVERIFY(PasswordCipher::Verify(QStringLiteral("KEYRD9"), systemCodeHash(tmp.filePath(QStringLiteral("Kov2027.db")))));
    }

    void noCodeNoFiles()
    {
        QTemporaryDir tmp;
        // No --system-code and an empty answer to the prompt: the command fails before any file is
        // written, which the empty listing below confirms.
        const Run r = run({"create", tmp.path(), "2027"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("talvern-admin: %1 needs a system-login code: type one when asked, or give --system-code\n")
                            .arg(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("Kov2027.db")))));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList());
    }

    void demoOfTheClocksMonth()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("demo"));
        // One operator and 60 cards: the single card file must hold exactly 60 lines, and the
        // Users table must hold 2 records, the operator and one other user.
        const Run r = run({"demo", dir, "--cards", "60", "--operators", "1", "--accounts", "90", "--suppliers", "3", "--seed", "5"});
        QCOMPARE(r.status, 0);
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/Kov2026.db")));
        QFile cards(dir + QStringLiteral("/D202606/Ko202606.AN"));
        QVERIFY(cards.open(QIODevice::ReadOnly));
        QCOMPARE(cards.readAll().count('\n'), 60);
        QVERIFY2(r.out.contains(QStringLiteral("  operator AN: surname DANJUMA, password entry123\n")), qPrintable(r.out));
        db::TableAccess users;
        users.Open(dir + QStringLiteral("/Kov2026.db"), QStringLiteral("Users"));
        QCOMPARE(users.RecordCount(), 2);
        users.Close();
    }

    void convertOneFile()
    {
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("dates.db"));
        const Run r = run({"convert-file", mdbSample("DateTestDatabase.mdb"), target});
        QCOMPARE(r.status, 0);
        // A table the tool does not know is copied with every column as text; the report gives
        // rows read and rows written, 6 each for this sample.
        QVERIFY2(r.out.contains(QStringLiteral("  DateTest (not a table of the system, every column as text): 6 read, 6 written\n")),
                 qPrintable(r.out));
        // A missing source gives status 1, and no target file is created.
        const Run missing = run({"convert-file", tmp.filePath(QStringLiteral("Kov2026.Mdb")), tmp.filePath(QStringLiteral("Kov2026.db"))});
        QCOMPARE(missing.status, 1);
        // Unlike the other messages in these tests, this one is compared with the path exactly as
        // given, not converted to native separators.
        QCOMPARE(missing.err, QStringLiteral("talvern-admin: %1 not found\n").arg(tmp.filePath(QStringLiteral("Kov2026.Mdb"))));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("Kov2026.db"))));
    }

    // A catalogue page zeroed sends the reader library growing without end: its reading is stopped
    // at the limits given, with one error and no new file.
    void damagedFileRefusedWithinTheLimits()
    {
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("nwind.mdb"));
        QVERIFY(copyWithPageZeroed("nwind.mdb", source, 842, 2048));
        const QString target = tmp.filePath(QStringLiteral("nwind.db"));

        // The limits are 400 MB of memory and 60 seconds; the expected error quotes the memory
        // limit back.
        const Run r = run({"convert-file", source, target, "--memory-limit", "400", "--time-limit", "60"});

        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("talvern-admin: %1 is damaged: reading it took more than 400 MB of memory, and it "
                                       "was stopped. No new file was made.\n")
                            .arg(QDir::toNativeSeparators(source)));
        // Fewer than 40 output lines shows that reading stopped early instead of reporting at
        // length. The failure text is cut to 4000 characters to keep it readable.
        QVERIFY2(r.out.count(u'\n') < 40, qPrintable(r.out.left(4000)));
        // The Hidden and System flags make any stray temporary file visible too; only the damaged
        // source may remain.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"nwind.mdb"});
    }

    void convertAYear()
    {
        QTemporaryDir src, dest;
        // The same sample file is copied under both the main and the DATN name for 2025; no MDAN
        // or help source is given.
        QVERIFY(QFile::copy(mdbSample("DateTestDatabase.mdb"), src.filePath(QStringLiteral("Kov2025.Mdb"))));
        QVERIFY(QFile::copy(mdbSample("DateTestDatabase.mdb"), src.filePath(QStringLiteral("DATN2025.Mdb"))));
        const Run r = run({"convert", src.path(), dest.path(), "2025"}, QStringLiteral("NEW777"));
        QCOMPARE(r.status, 0);
        // Exactly one prompt appears, for the new main file's system code, and the answer NEW777
        // is what gets stored.
        QCOMPARE(r.prompts.size(), 1);
        QVERIFY(PasswordCipher::Verify(QStringLiteral("NEW777"), systemCodeHash(dest.filePath(QStringLiteral("Kov2025.db")))));
        // All five files of the year appear in the target, including the MDAN file and the help
        // files that had no source.
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files),
                 QStringList({"DATN2025.db", "Kov2025.db", "MDAN2025.db", "Pelmar.hlp", "Vemo.hlp"}));
    }
};

// Builds a main() with a QCoreApplication, without any GUI, and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestAdminCommand)
#include "tst_admincommand.moc"
