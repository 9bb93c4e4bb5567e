/*
 * Builds a demo data directory for the current month. It holds a year's database files filled with
 * a chart of accounts, suppliers, tasks, two kinds of users and help texts, plus one card file per
 * operator. Everything is written under the build path of a PendingFile, which refuses a target
 * that already exists through refuseExisting. The build is moved to the requested directory only
 * after all files are written. The report to out, which includes the logins to sign in with, is
 * written after that move.
 */
#include "DemoDirectory.h"
#include "AdminError.h"
#include "core/db/PendingFile.h"
#include "DemoCards.h"
#include "DemoReference.h"
#include "DemoTasks.h"
#include "TableWriter.h"
#include "YearCreation.h"
#include "cardload/OperatorCardFiles.h"
#include "core/Kov1State.h"
#include "core/UserPasswords.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/DbError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <fstream>

namespace talvern::admin {

using db::DatabaseFiles;
using db::number;
using db::text;

namespace {

// Numbered help pages whose lines are separated by CR LF.
const std::vector<std::pair<int, const char*>> helpTexts = {
    {1, "GETTING ABOUT\r\n"
        "Choose the process year, month and run on the login screen, type your surname and your password\r\n"
        "and press OK. The main window then offers the tasks your access level allows, from its menus and\r\n"
        "from the pictures of its three groups."},
    {2, "EDIT AND LOAD RUNS\r\n"
        "Edit Data checks the operators' card files of the month and lists every faulty card with its\r\n"
        "messages. Load Data does the same and stores the valid cards in the DATN and MDAN databases."},
    {3, "EDIT CHECK AND TRIAL BALANCE\r\n"
        "Edit Check counts and totals the loaded vouchers per batch. Compute Trial Balance cumulates the\r\n"
        "month into the trial balance of both transaction databases, each after its own confirmation."},
    {4, "REPORTS\r\n"
        "The Transactions item of the Reports menu prints or shows the daily proofs, the stores issue\r\n"
        "listing, the journal vouchers, the fund and budget report and the general ledger."},
    {5, "PASSWORDS\r\n"
        "A password has at most 8 characters. A new one needs at least 1 digit and 3 other characters."},
};

// The same texts go into both help files (display and maintenance).
void writeHelp(const QString& path)
{
    TableWriter help(path, QStringLiteral("Help"), {QStringLiteral("HelpNo"), QStringLiteral("HelpText")});
    for (const auto& [no, helpText] : helpTexts)
        help.add({number(no), text(QString::fromLatin1(helpText))});
    help.commit();
}

// Chart1 to Chart3 split NewChartCode at fixed places: "123456789" gives "12", "345" and "6789".
void writeChart(const QString& mainDbPath, const DemoReference& reference)
{
    TableWriter charts(mainDbPath, QStringLiteral("Charts"),
                       {"OldChartCode", "NewChartCode", "ChartTitle", "UserCd", "Tag1", "Chart1", "Chart2", "Chart3"});
    for (const DemoAccount& a : reference.accounts())
        charts.add({text(a.OldChartCode), text(a.NewChartCode), text(a.ChartTitle), text(QStringLiteral("000")), text(a.Tag1),
                    text(a.NewChartCode.left(2)), text(a.NewChartCode.mid(2, 3)), text(a.NewChartCode.mid(5))});
    charts.commit();
}

void writeSuppliers(const QString& mainDbPath, const DemoReference& reference)
{
    TableWriter suppliers(mainDbPath, QStringLiteral("Suppliers"),
                          {"SupplierCode_S", "SupplierTitle_S", "UserCode_S", "Tag1", "ID"});
    for (const DemoSupplier& s : reference.suppliers())
        suppliers.add({text(s.SupplierCode_S), text(s.SupplierTitle_S), text(QStringLiteral("000")), text(QString()), number(s.ID)});
    suppliers.commit();
}

void writeTasks(const QString& mainDbPath)
{
    TableWriter tasks(mainDbPath, QStringLiteral("Tasks"), {"TaskCode_Tc", "TaskTitle_Tc", "AccessCodes_Tc", "SubSys"});
    for (const DemoTask& t : demoTasks())
        tasks.add({text(QLatin1String(t.TaskCode_Tc)), text(QLatin1String(t.TaskTitle_Tc)), text(QLatin1String(t.AccessCodes_Tc)),
                   text(QStringLiteral("0"))});
    tasks.commit();
}

// The user is stored with today's yyyymmdd number and as a real user, with a password from
// DemoLogins.
void addUser(const QString& mainDbPath, const DemoUser& u, const char* password, std::int32_t today)
{
    UserPasswords::addUser(mainDbPath, {u.UserCode_U, u.UserCode2_U, u.Surname_U, u.Othernames_U, u.AccessCode_U, u.UserType_U,
                                        QString(), today},
                           QLatin1String(password), UserPasswords::Kind::Real);
}

struct CardCounts {
    qint64 valid = 0;
    qint64 faulty = 0;
};

// The file is opened in binary mode so "\r\n" is written unchanged, and it gets a 64 KiB buffer
// before any write. The counts split the cards by their faulty flag.
CardCounts writeCardFile(const QString& path, const DemoCards& cards, int operatorIndex, int count)
{
    std::ofstream file(QFile::encodeName(path).constData(), std::ios::binary);
    if (!file)
        throw AdminError(QDir::toNativeSeparators(path) + QStringLiteral(" cannot be written"));
    std::vector<char> buffer(1 << 16);
    file.rdbuf()->pubsetbuf(buffer.data(), std::streamsize(buffer.size()));
    CardCounts counts;
    std::string line;
    cards.generate(operatorIndex, count, [&](const DemoCard& c) {
        // Operators type with the usual line ends of their machines; trailing blanks are not typed.
        const std::string_view image = c.card.text();
        // An all-blank card gives npos and is written as an empty line.
        const size_t end = image.find_last_not_of(' ');
        line.assign(image.substr(0, end == std::string_view::npos ? 0 : end + 1));
        line += "\r\n";
        file.write(line.data(), std::streamsize(line.size()));
        ++(c.faulty ? counts.faulty : counts.valid);
    });
    file.flush();
    // Checked after the flush, so a failure during any earlier write is reported too.
    if (!file)
        throw AdminError(QDir::toNativeSeparators(path) + QStringLiteral(" cannot be written"));
    return counts;
}

} // namespace

QString DemoDirectory::cardFilePath(const QString& dir, const QDate& month, const QString& initials)
{
    // Named by the edit run's own rule, so that a run 1 of the month finds the files.
    Kov1State run1;
    // Period of year, two-digit month and run 1, with AppDir set to dir, as the edit run would see
    // it for that month.
    run1.Period = ProcessPeriod{std::int16_t(month.year()), month.toString(QStringLiteral("MM")), 1};
    run1.AppDir = dir;
    return OperatorCardFiles::CardFilePath(run1, initials);
}

void DemoDirectory::create(const QString& dir, const DemoOptions& options, QTextStream& out)
{
    // The date from the options is used when valid; otherwise the system date.
    const QDate today = options.today.isValid() ? options.today : QDate::currentDate();
    const int year = today.year();
    // yyyymmdd as a number, the form stored with each user.
    const std::int32_t todayNumber = year * 10000 + today.month() * 100 + today.day();
    db::PendingFile pending(dir, db::PendingFile::Placing::NewOnly, refuseExisting);
    const QString build = pending.buildPath();
    if (!QDir().mkpath(build))
        throw AdminError(QDir::toNativeSeparators(dir) + QStringLiteral(" cannot be created"));

    // Built from the same seed as the cards below, so a given seed always reproduces the whole
    // directory.
    const DemoReference reference(options.size, options.seed);
    // Only database errors are reworded here; errors from the card files pass unchanged.
    try {
        NewSystemVariables sv;
        sv.CompanyName_Sv = QStringLiteral("TENURO KESANDE UNIVERSITY, KELO-VUN");
        sv.CurrentSession_Sv = QStringLiteral("%1/%2").arg(year - 1).arg(year);
        createYearFiles(build, year, QLatin1String(DemoLogins::SystemCode), sv);
        const QString mainDbPath = DatabaseFiles::mainDbPath(build, year);
        writeChart(mainDbPath, reference);
        writeSuppliers(mainDbPath, reference);
        writeTasks(mainDbPath);
        addUser(mainDbPath, reference.accountant(), DemoLogins::AccountantPassword, todayNumber);
        for (const DemoUser& op : reference.operators())
            addUser(mainDbPath, op, DemoLogins::OperatorPassword, todayNumber);
        writeHelp(DatabaseFiles::helpDisplayPath(build));
        writeHelp(DatabaseFiles::helpMaintenancePath(build));
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("the demo databases cannot be written: ") + e.displayText());
    }

    const DemoCards cards(reference, year, today.month(), options.seed);
    const int operators = int(reference.operators().size());
    std::vector<CardCounts> counts;
    for (int i = 0; i < operators; ++i) {
        const QString path = cardFilePath(build, today, reference.operators()[size_t(i)].initials);
        // The result of mkpath is not checked here; a directory that cannot be made surfaces when
        // writeCardFile cannot open its file.
        QDir().mkpath(QFileInfo(path).absolutePath());
        counts.push_back(writeCardFile(path, cards, i, DemoCards::shareOf(options.size.cardsPerMonth, operators, i)));
    }
    // Runs only after every database and card file is written, so the directory appears under its
    // final name complete.
    pending.moveIntoPlace();

    const QString shownDir = QDir::toNativeSeparators(pending.finalPath());
    out << "Demo data directory " << shownDir << " for " << today.toString(QStringLiteral("MM/yyyy")) << ":\n";
    // The users count is the operators plus the accountant.
    out << "  " << QFileInfo(DatabaseFiles::mainDbPath(dir, year)).fileName() << ": " << reference.accounts().size()
        << " accounts, " << reference.suppliers().size() << " suppliers, " << demoTasks().size() << " tasks, "
        << operators + 1 << " users\n";
    out << "  " << QFileInfo(DatabaseFiles::dataDbPath(dir, year)).fileName() << ", "
        << QFileInfo(DatabaseFiles::mergedDbPath(dir, year)).fileName() << ", Vemo.hlp, Pelmar.hlp\n";
    for (int i = 0; i < operators; ++i)
        out << "  " << QDir::toNativeSeparators(cardFilePath(pending.finalPath(), today, reference.operators()[size_t(i)].initials)) << ": "
            << counts[size_t(i)].valid + counts[size_t(i)].faulty << " cards (" << counts[size_t(i)].faulty << " faulty)\n";
    out << "Sign in (process year " << year << ", month " << today.toString(QStringLiteral("MM")) << ", 1st run):\n";
    out << "  system login: no surname, password " << DemoLogins::SystemCode << "\n";
    out << "  accountant: surname " << reference.accountant().Surname_U << ", password " << DemoLogins::AccountantPassword << "\n";
    for (const DemoUser& op : reference.operators())
        out << "  operator " << op.initials << ": surname " << op.Surname_U << ", password " << DemoLogins::OperatorPassword << "\n";
    out.flush();
}

} // namespace talvern::admin
