/*
 * Tests DemoDirectory::create, which builds a complete demo year directory, by reading back what
 * it wrote. Most tests build a small demo from smallDemo (seed 7, dated 15 March 2026) in a new
 * VEZIZURAR folder inside a temporary directory. The tests then read its tables with
 * db::TableAccess and check the files, stored sign-ins, tasks, chart, suppliers and help files.
 * The card files are re-read and validated with the card-load classes, and compared card by card
 * with a second run of the same generator. Further checks cover repeatability from the seed,
 * refusal to reuse an existing directory, and the README section that lists the sign-ins.
 */
#include "cardload/CardFileReader.h"
#include "cardload/CardRecognition.h"
#include "cardload/CardValidator.h"
#include "cardload/MergedChart.h"
#include "cardload/ReferenceCodes.h"
#include "cardload/StarRule.h"
#include "cardload/StockAccountTable.h"
#include "core/Kov1State.h"
#include "core/Login.h"
#include "core/PasswordCipher.h"
#include "core/UserPasswords.h"
#include "core/db/TableAccess.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tools/AdminError.h"
#include "tools/DemoCards.h"
#include "tools/DemoDirectory.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace talvern;
using namespace talvern::admin;

namespace {

// Fixed "today" for every demo, so folders come out as D202603 and the definition dates as
// 20260315.
const QDate March2026(2026, 3, 15);

DemoOptions smallDemo(std::uint64_t seed = 7)
{
    DemoOptions o;
    // Judging by the checks below, these are 400 cards, 2 operators, 150 chart codes and 12
    // suppliers, in that order.
    o.size = {400, 2, 150, 12};
    o.seed = seed;
    o.today = March2026;
    return o;
}

QString createDemo(const QTemporaryDir& parent, const DemoOptions& options, QString* report = nullptr)
{
    // The demo always goes into a VEZIZURAR folder inside the parent. create must make this folder
    // itself, because it refuses one that already exists.
    const QString dir = parent.filePath(QStringLiteral("VEZIZURAR"));
    QString text;
    QTextStream out(&text);
    DemoDirectory::create(dir, options, out);
    // Only what create wrote to the stream is returned through report, and only when a pointer is
    // given.
    if (report)
        *report = text;
    return dir;
}

// source may be a table name or a SELECT statement. Every record is visited from the first to
// EndOfSet, and the values are collected in record order.
QStringList column(const QString& dbPath, const QString& source, const QString& field)
{
    db::TableAccess t;
    t.Open(dbPath, source);
    QStringList values;
    for (; !t.EndOfSet(); t.MoveNext())
        values << t.FieldText(field);
    t.Close();
    return values;
}

// Returns an empty array when the file cannot be opened; otherwise the SHA-256 of the whole
// content.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestDemoDirectory : public QObject {
    Q_OBJECT
private slots:
    void filesOfTheMonth()
    {
        QTemporaryDir parent;
        QString report;
        const QString dir = createDemo(parent, smallDemo(), &report);
        QCOMPARE(QDir(dir).entryList(QDir::Files),
                 QStringList({"DATN2026.db", "Kov2026.db", "MDAN2026.db", "Pelmar.hlp", "Vemo.hlp"}));
        // Operators DANJUMA ADA NKEM and OYELARAN BOLA OBI: their initials name the files.
        QCOMPARE(QDir(dir + QStringLiteral("/D202603")).entryList(QDir::Files), QStringList({"Ko202603.AN", "Ko202603.BO"}));
        // The parent holds nothing but the new directory, so create leaves no stray files beside
        // it.
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"VEZIZURAR"}));
        QVERIFY2(report.contains(QStringLiteral("  system login: no surname, password SYS246\n")), qPrintable(report));
    }

    void signInsWork()
    {
        QTemporaryDir parent;
        const QString dir = createDemo(parent, smallDemo());
        const QString main = dir + QStringLiteral("/Kov2026.db");
        db::TableAccess sv;
        sv.Open(main, QStringLiteral("SysVariables"));
        // The stored hash is checked against systemLoginKey applied to SYS246, not against the
        // plain code itself.
        QVERIFY(PasswordCipher::Verify(UserPasswords::systemLoginKey(QStringLiteral("SYS246")), sv.FieldText("Sp_Sv")));
        QCOMPARE(sv.FieldText("NoOfInteger_Sv"), QStringLiteral("1"));
        QCOMPARE(sv.FieldText("NoOfNonInteger_Sv"), QStringLiteral("3"));
        QCOMPARE(sv.FieldText("CompanyName_Sv"), QStringLiteral("TENURO KESANDE UNIVERSITY, KELO-VUN"));
        sv.Close();

        struct Expected {
            const char* surname;
            const char* password;
            const char* level;
            const char* type;
            const char* otherNames;
        };
        // Accountant at access level 1 and user type 0; both operators at level 5 and type 1,
        // sharing one password.
        const Expected users[] = {{"MENSAH", "ledger26", "1", "0", "KOFI AMA"},
                                  {"DANJUMA", "entry123", "5", "1", "ADA NKEM"},
                                  {"OYELARAN", "entry123", "5", "1", "BOLA OBI"}};
        QSet<QString> operatorCodes;
        for (const Expected& e : users) {
            db::TableAccess u;
            // Each user is looked up by surname with a bound parameter, and a missing row is
            // reported by surname.
            u.Open(main, QStringLiteral("SELECT * FROM Users WHERE Surname_U = ?"), {db::text(QLatin1String(e.surname))});
            QVERIFY2(!u.EndOfSet(), e.surname);
            QVERIFY(UserPasswords::matches(QLatin1String(e.password), u.FieldText("Password_U")));
            // The stored password must not be an initial one, so these sign-ins can be used as
            // they are.
            QVERIFY(!UserPasswords::isInitial(u.FieldText("Password_U")));
            QCOMPARE(u.FieldText("AccessCode_U"), QLatin1String(e.level));
            QCOMPARE(u.FieldText("UserType_U"), QLatin1String(e.type));
            QCOMPARE(u.FieldText("Othernames_U"), QLatin1String(e.otherNames));
            // The definition date is the demo's today in yyyyMMdd form: 15 March 2026 becomes
            // 20260315.
            QCOMPARE(u.FieldText("DateDefined_U"), QStringLiteral("20260315"));
            if (QLatin1String(e.type) == QLatin1String("1"))
                operatorCodes.insert(u.FieldText("UserCode2_U"));
            u.Close();
        }
        // Each operator gets its own second user code, 01 and 02, in this two-operator demo.
        QCOMPARE(operatorCodes, QSet<QString>({"01", "02"}));
    }

    void loginAcceptsTheDemoSignIns_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("userCode");
        QTest::addColumn<int>("level");
        // The system login has an empty surname. The user codes run 000 to 003 in the order the
        // sign-ins were made, and the last row checks that surnames match regardless of letter
        // case.
        QTest::newRow("system login") << "" << "SYS246" << "000" << 0;
        QTest::newRow("accountant") << "MENSAH" << "ledger26" << "001" << 1;
        QTest::newRow("first operator") << "DANJUMA" << "entry123" << "002" << 5;
        QTest::newRow("second operator, surname in other letter case") << "oyelaran" << "entry123" << "003" << 5;
    }
    void loginAcceptsTheDemoSignIns()
    {
        QFETCH(QString, surname);
        QFETCH(QString, password);
        QFETCH(QString, userCode);
        QFETCH(int, level);
        QTemporaryDir parent;
        const QString dir = createDemo(parent, smallDemo());
        Kov1State state;
        state.MainDbPath = dir + QStringLiteral("/Kov2026.db");
        state.NewLine = QStringLiteral("\r\n");
        ScriptedDialogs dialogs;  // no message may appear
        const FixedClock clock(QDateTime(March2026, QTime(9, 0)));
        PlainCursor cursor;
        // The last argument is a callback that does nothing here.
        Login login(state, dialogs, clock, cursor, dir, [] {});
        LoginEntries entries;
        entries.surname = surname;
        entries.password = password;
        // A true result is not enough: CheckPassword must also have set the current user code and
        // access level in state.
        QVERIFY(login.CheckPassword(entries, Login::readSystemVariables(state.MainDbPath)));
        QCOMPARE(state.CurrentUserCode, userCode);
        QCOMPARE(int(state.AccessLevel), level);
    }

    void tasksOfTheMainWindow()
    {
        QTemporaryDir parent;
        const QString main = createDemo(parent, smallDemo()) + QStringLiteral("/Kov2026.db");
        // ORDER BY compares text, so 0A0 sorts after 090 and before 100; 57 codes are expected in
        // all.
        const QStringList codes = column(main, QStringLiteral("SELECT * FROM Tasks ORDER BY TaskCode_Tc"), "TaskCode_Tc");
        const QStringList expected = {"000", "001", "002", "003", "004", "010", "020", "030", "040", "041", "042", "043",
                                      "044", "050", "051", "060", "070", "080", "090", "0A0", "100", "101", "102", "103",
                                      "104", "110", "111", "112", "113", "114", "115", "116", "117", "118", "120", "121",
                                      "122", "123", "130", "131", "140", "150", "200", "201", "300", "301", "302", "303",
                                      "310", "311", "320", "330", "340", "341", "342", "343", "350"};
        QCOMPARE(codes, expected);
        db::TableAccess t;
        t.Open(main, QStringLiteral("Tasks"));
        for (; !t.EndOfSet(); t.MoveNext()) {
            const QString access = t.FieldText("AccessCodes_Tc");
            const QString code = t.FieldText("TaskCode_Tc");
            // Each task holds exactly ten 0/1 flags. From the login levels above, position i
            // appears to be access level i: 0 is the system login, 1 the accountant and 5 the
            // operators.
            QVERIFY2(access.size() == 10 && access.count(QLatin1Char('0')) + access.count(QLatin1Char('1')) == 10, qPrintable(code));
            // Every task is open to level 0, the system login.
            QCOMPARE(access.at(0), QLatin1Char('1'));
            // Operators (level 5) enter and load data but define no users; the accountant (level 1)
            // defines users but not tasks.
            if (code == QLatin1String("100") || code == QLatin1String("101"))
                QCOMPARE(access.at(5), QLatin1Char('1'));
            if (code == QLatin1String("040")) {
                QCOMPARE(access.at(5), QLatin1Char('0'));
                QCOMPARE(access.at(1), QLatin1Char('1'));
            }
            if (code == QLatin1String("042"))
                QCOMPARE(access.at(1), QLatin1Char('0'));
        }
    }

    void chartHoldsTheAccountsTheChecksUse()
    {
        QTemporaryDir parent;
        const QString dir = createDemo(parent, smallDemo());
        const QString main = dir + QStringLiteral("/Kov2026.db");
        const QStringList codes = column(main, QStringLiteral("SELECT * FROM Charts ORDER BY NewChartCode"), "NewChartCode");
        // 150 codes with no duplicates, matching the chart size in smallDemo.
        QCOMPARE(codes.size(), 150);
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 150);
        for (const char* bank : {"01754D01", "01754D02", "017543102", "01754D05", "01754C12", "01754C58"})
            QVERIFY2(codes.contains(QLatin1String(bank)), bank);
        // The chart must hold every account used by the stock-account rules and every merged code.
        // An old code of a pair is present only when it does not start with 01754, as the
        // comparison below requires.
        for (const auto& rule : StockAccountTable::rules())
            QVERIFY(codes.contains(QString::fromLatin1(rule.account.data(), qsizetype(rule.account.size()))));
        for (const auto& pair : MergedChart::pairs()) {
            QVERIFY(codes.contains(QString::fromLatin1(pair.mergedCode.data(), qsizetype(pair.mergedCode.size()))));
            const QString old = QString::fromLatin1(pair.oldCode.data(), qsizetype(pair.oldCode.size()));
            QCOMPARE(codes.contains(old), !old.startsWith(QLatin1String("01754")));
        }
        // The rest are fund (2), cost centre (3) and expense (4) codes with their parts beside them.
        db::TableAccess t;
        t.Open(main, QStringLiteral("SELECT * FROM Charts WHERE NewChartCode = ?"), {db::text(QStringLiteral("118004070"))});
        // The code is split across Chart1 to Chart3, whose concatenation must give back the full
        // code.
        QCOMPARE(t.FieldText("Chart1") + t.FieldText("Chart2") + t.FieldText("Chart3"), QStringLiteral("118004070"));
        QCOMPARE(t.FieldText("ChartTitle"), QStringLiteral("NEW BUILDINGS - CAPITAL PROJECTS OFFICE (CAPITAL DEVELOPMENT FUND)"));
        t.Close();
        QCOMPARE(column(dir + QStringLiteral("/Vemo.hlp"), QStringLiteral("SELECT * FROM Help WHERE HelpNo IN (1)"), "HelpNo"),
                 QStringList({"1"}));
        // Vemo.hlp must hold help number 1, Pelmar.hlp five help rows, and the main database one
        // supplier per size entry (12).
        QCOMPARE(column(dir + QStringLiteral("/Pelmar.hlp"), QStringLiteral("Help"), "HelpNo").size(), 5);
        QCOMPARE(column(main, QStringLiteral("Suppliers"), "SupplierCode_S").size(), 12);
    }

    void cardsPassOrFailAsMade()
    {
        QTemporaryDir parent;
        const DemoOptions options = smallDemo();
        const QString dir = createDemo(parent, options);
        const ReferenceCodes codes = ReferenceCodes::loadFrom(dir + QStringLiteral("/Kov2026.db"));
        const CardValidator validator(codes, ProcessPeriod{2026, QStringLiteral("03"), 1});
        // Building the reference and card generator again from the same size and seed must
        // reproduce the cards that were written, in file order.
        const DemoReference reference(options.size, options.seed);
        const DemoCards cards(reference, 2026, 3, options.seed);

        // Counters indexed by dataTypeIndex, six slots in all, counting valid and faulty cards of
        // each type.
        int valid[6] = {}, faulty[6] = {};
        for (int op = 0; op < 2; ++op) {
            CardFileReader reader;
            QVERIFY(reader.open(DemoDirectory::cardFilePath(dir, March2026, reference.operators()[size_t(op)].initials)));
            // The generator is called with this operator's share of the 400 cards. For each card
            // made, the next card in the file must read back to the same text.
            cards.generate(op, DemoCards::shareOf(400, 2, op), [&](const DemoCard& made) {
                VoucherCard read;
                QVERIFY(reader.next(read));
                QCOMPARE(read.toQString(), made.card.toQString());
                // StarRule is applied to the card read before the pass and validation checks.
                StarRule(read);
                QVERIFY2(belongsToPass(read, made.type), qPrintable(read.toQString()));
                CardErrors errors;
                validator.validate(made.type, read, errors);
                // A card made faulty must fail validation, and any other card must pass; on
                // failure the card and its messages are shown.
                QVERIFY2(errors.valid() != made.faulty,
                         qPrintable(read.toQString() + QLatin1Char('\n') + errors.messageList().join(QLatin1Char('\n'))));
                // The counter array is picked by the faulty flag, and the slot by the card's type.
                ++(made.faulty ? faulty : valid)[dataTypeIndex(made.type)];
            });
            VoucherCard extra;
            // Once the generator is done, the file must hold no further card.
            QVERIFY(!reader.next(extra));
        }
        // Every real data type must appear both valid and faulty at least once, and no card of the
        // Invalid type may pass.
        for (CardDataType t : {CardDataType::Receipt, CardDataType::Payment, CardDataType::Journal, CardDataType::StoresIssue,
                               CardDataType::Salary}) {
            QVERIFY2(valid[dataTypeIndex(t)] > 0, dataTypeLetter(t).data());
            QVERIFY2(faulty[dataTypeIndex(t)] > 0, dataTypeLetter(t).data());
        }
        QCOMPARE(valid[dataTypeIndex(CardDataType::Invalid)], 0);
    }

    void seedAndSizeDecide()
    {
        QTemporaryDir a, b, c;
        DemoOptions options = smallDemo(11);
        // Three operators and 1000 cards, so the three card files AN, BO and CP must add up to
        // exactly 1000 lines.
        options.size = {1000, 3, 120, 5};
        const QString first = createDemo(a, options), again = createDemo(b, options);
        options.seed = 12;
        const QString other = createDemo(c, options);
        const QString file = QStringLiteral("/D202603/Ko202603.AN");
        // The same seed and size give byte-identical card files; changing only the seed from 11 to
        // 12 changes them.
        QCOMPARE(fileHash(first + file), fileHash(again + file));
        QVERIFY(fileHash(first + file) != fileHash(other + file));
        int lines = 0;
        for (const char* initials : {"AN", "BO", "CP"}) {
            QFile f(first + QStringLiteral("/D202603/Ko202603.") + QLatin1String(initials));
            QVERIFY(f.open(QIODevice::ReadOnly));
            lines += int(f.readAll().count('\n'));
        }
        QCOMPARE(lines, 1000);
    }

    void neverOverwrites()
    {
        QTemporaryDir parent;
        const QString dir = parent.filePath(QStringLiteral("VEZIZURAR"));
        // The target directory exists beforehand, even though it is empty.
        QVERIFY(QDir().mkpath(dir));
        QString text;
        QTextStream out(&text);
        try {
            DemoDirectory::create(dir, smallDemo(), out);
            QFAIL("an existing directory was used");
        } catch (const AdminError& e) {
            // The message gives the path in native separators, and the directory stays empty
            // afterwards.
            QCOMPARE(e.message(), QDir::toNativeSeparators(dir) + QStringLiteral(" already exists (it is not overwritten)"));
        }
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void readmeStatesTheSignIns()
    {
        // TALVERN_SOURCE_DIR must be defined by the build so that the README can be found.
        QFile readme(QStringLiteral(TALVERN_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const qsizetype section = text.indexOf(QStringLiteral("## Demo data"));
        QVERIFY(section >= 0);
        // Each sign-in word must appear somewhere after the "## Demo data" heading, not merely
        // anywhere in the file.
        for (const char* word : {"SYS246", "ledger26", "entry123", "MENSAH", "DANJUMA", "OYELARAN", "KAREEM"})
            QVERIFY2(text.indexOf(QLatin1String(word), section) > 0, word);
    }
};

QTEST_GUILESS_MAIN(TestDemoDirectory)
#include "tst_demodirectory.moc"
