/*
 * Parses the administration program's command line and runs one of its five commands: creating a
 * year's empty databases, converting Access files (a whole year or one file), building a demo
 * directory, or bringing files to the current layout. run takes the first argument as the command,
 * builds a CommandLine that accepts only that command's options, checks the count of positional
 * words and hands the checked values to the year creation, conversion, demo or upgrade code, with
 * progress going to out. runAdminCommand turns what run throws into an exit status: a UsageError
 * prints its message and the usage text and returns 2, and the other caught failures print one
 * message and return 1.
 */
#include "AdminCommand.h"
#include "AdminError.h"
#include "DemoDirectory.h"
#include "MdbConversion.h"
#include "YearCreation.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/HashMap.h"
#include "core/db/LayoutUpgrade.h"
#include "platform/Clock.h"
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <limits>
#include <optional>

namespace talvern::admin {

namespace {

// Printed on err after the message of every UsageError.
const char* const Usage =
    "usage: talvern-admin COMMAND ...\n"
    "  create DIR YEAR [--system-code CODE]\n"
    "      the empty database files of a year (and the help files that are missing)\n"
    "  convert SRC_DIR DEST_DIR YEAR [--system-code CODE] [--memory-limit MB] [--time-limit SECONDS]\n"
    "      a site's Kov<YEAR>.Mdb, DATN<YEAR>.Mdb, MDAN<YEAR>.Mdb, Vemo.hlp and Pelmar.hlp into new files\n"
    "  convert-file SOURCE.mdb DESTINATION [--kind main|transactions|help|plain] [--system-code CODE]\n"
    "               [--memory-limit MB] [--time-limit SECONDS]\n"
    "      one Access file into one new file (the kind follows the new file's name unless given);\n"
    "      an old file whose reading goes past the limits (by default 2048 MB, 3600 s) is refused as damaged\n"
    "  demo DIR [--seed N] [--cards N] [--operators N] [--accounts N] [--suppliers N]\n"
    "      a data directory with demo data for the current month\n"
    "  upgrade FILE...\n"
    "      database files of an earlier layout brought to the current one (opening a file does it too)\n";

// Kept apart from other AdminErrors so that runAdminCommand can add the usage text and return 2;
// because it derives from AdminError, its catch clause has to come before AdminError's.
class UsageError : public AdminError {
public:
    using AdminError::AdminError;
};

// Positional words and "--name value" options, each option allowed by the command.
struct CommandLine {
    // Holds the command word itself as words[0], so every count checked by expectWords includes
    // it.
    QStringList words;
    db::HashMap<QString, QString> options;  // a repeated option keeps its last value

    // arguments is the whole list, command included. The argument after an option name is always
    // taken as its value, even when it starts with "--". For example, "demo D --seed 5" gives
    // words {demo, D} and the option seed = 5. A name not in allowed, or a last argument with no
    // value after it, throws a UsageError.
    CommandLine(const QStringList& arguments, const QStringList& allowed)
    {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& a = arguments[i];
            if (!a.startsWith(QLatin1String("--"))) {
                words << a;
                continue;
            }
            const QString name = a.mid(2);
            if (!allowed.contains(name))
                throw UsageError(QStringLiteral("unknown option %1").arg(a));
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(a));
            // The pre-increment consumes the value, so the loop does not read it again as a word.
            options.insert_or_assign(name, arguments[++i]);
        }
    }
    // n counts the command word, so the message reports n - 1: expectWords(3) for create says
    // "create expects 2 arguments".
    void expectWords(qsizetype n) const
    {
        if (words.size() != n)
            throw UsageError(QStringLiteral("%1 expects %2 arguments").arg(words.value(0)).arg(n - 1));
    }
    // Returns nullopt when the option is absent, so callers keep their defaults through value_or.
    // A present value that is not a whole number or lies outside low..high throws instead of being
    // clamped.
    std::optional<qint64> number(const QString& name, qint64 low, qint64 high) const
    {
        if (!options.contains(name))
            return std::nullopt;
        bool ok = false;
        const qint64 n = db::valueOr(options, name).toLongLong(&ok);
        if (!ok || n < low || n > high)
            throw UsageError(QStringLiteral("--%1 must be a whole number from %2 to %3").arg(name).arg(low).arg(high));
        return n;
    }
};

int yearOf(const QString& text)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    // Needs four characters that toInt accepts and a value of at least 1900; "12" fails on its
    // length and "0999" fails on its value.
    if (!ok || text.size() != 4 || year < 1900)
        throw UsageError(QStringLiteral("the year must have four digits: %1").arg(text));
    return year;
}

// Without --kind, the kind follows the destination's name through targetKindFromName. Otherwise
// the value must be exactly one of the four words, since the lookup is case-sensitive.
TargetKind kindOf(const CommandLine& line, const QString& destination)
{
    if (!line.options.contains(QStringLiteral("kind")))
        return targetKindFromName(destination);
    static const db::HashMap<QString, TargetKind> kinds = {{"main", TargetKind::Main},
                                                           {"transactions", TargetKind::Transactions},
                                                           {"help", TargetKind::Help},
                                                           {"plain", TargetKind::Plain}};
    const auto kind = kinds.find(db::valueOr(line.options, QStringLiteral("kind")));
    if (kind == kinds.end())
        throw UsageError(QStringLiteral("--kind must be main, transactions, help or plain"));
    return kind->second;
}

// Opening a file brings it to the current layout; the steps are reported as they run.
void upgradeFile(const QString& file, QTextStream& out)
{
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile())
        throw AdminError(QStringLiteral("%1 was not found").arg(shown));
    // The observer is installed before the open because the layout steps run during
    // Connection::open. The previous observer is restored on both paths, so a failed open still
    // leaves the old observer in place.
    const db::LayoutUpgrade::Observer previous =
        db::LayoutUpgrade::setObserver([&](db::Connection&, const QString&, const QString& step) {
            out << shown << ": " << step << "\n";
            out.flush();
        });
    std::shared_ptr<db::Connection> connection;
    try {
        connection = db::Connection::open(file);
    } catch (...) {
        db::LayoutUpgrade::setObserver(previous);
        throw;
    }
    db::LayoutUpgrade::setObserver(previous);
    // The layout is read back after opening; a version still below FormatVersion means the open
    // could not write the upgrade, and that is reported as a failure.
    const int version = db::LayoutUpgrade::version(*connection, QStringLiteral("main"));
    if (version < db::DatabaseFiles::FormatVersion)
        throw AdminError(QStringLiteral("%1 keeps layout %2: it cannot be written now (read-only, or in use)").arg(shown).arg(version));
    // upgradedOnOpen tells apart a file this open changed from one that was already current.
    out << shown << (connection->upgradedOnOpen() ? ": brought to layout " : ": already at layout ") << version << "\n";
}

// Absent options keep ReadingLimits' defaults. Memory may range from 16 MB to 1024 * 1024 MB, and
// time from 1 second to 7 * 24 * 3600 = 604800 seconds.
ReadingLimits limitsOf(const CommandLine& line)
{
    ReadingLimits limits;
    limits.memoryMB = line.number(QStringLiteral("memory-limit"), 16, 1024 * 1024).value_or(limits.memoryMB);
    limits.seconds = int(line.number(QStringLiteral("time-limit"), 1, 7 * 24 * 3600).value_or(limits.seconds));
    return limits;
}

int run(const QStringList& arguments, QTextStream& out, const SystemCode::Ask& ask, const Clock& clock)
{
    // value(0) returns an empty string when there are no arguments, which leads to the "no command
    // given" error at the end.
    const QString command = arguments.value(0);
    const QStringList codeOption = {QStringLiteral("system-code")};
    if (command == QLatin1String("create")) {
        const CommandLine line(arguments, codeOption);
        line.expectWords(3);
        const int year = yearOf(line.words[2]);
        // With no --system-code the option is empty, and SystemCode decides through ask; obtain is
        // given the year's main database path.
        const SystemCode code(db::valueOr(line.options, QStringLiteral("system-code")), ask);
        const QString dir = line.words[1];
        const QString systemCode = code.obtain(db::DatabaseFiles::mainDbPath(dir, year));
        for (const QString& file : createYearFiles(dir, year, systemCode, NewSystemVariables()))
            out << "created " << QDir::toNativeSeparators(file) << "\n";
        return 0;
    }
    if (command == QLatin1String("convert")) {
        // Four words: convert, SRC_DIR, DEST_DIR and YEAR.
        const CommandLine line(arguments, {"system-code", "memory-limit", "time-limit"});
        line.expectWords(4);
        const int year = yearOf(line.words[3]);
        MdbConversion conversion(out, SystemCode(db::valueOr(line.options, QStringLiteral("system-code")), ask));
        conversion.setReadingLimits(limitsOf(line));
        conversion.convertYear(line.words[1], line.words[2], year);
        return 0;
    }
    if (command == QLatin1String("convert-file")) {
        const CommandLine line(arguments, {"system-code", "kind", "memory-limit", "time-limit"});
        line.expectWords(3);
        MdbConversion conversion(out, SystemCode(db::valueOr(line.options, QStringLiteral("system-code")), ask));
        conversion.setReadingLimits(limitsOf(line));
        // The kind is judged from the destination (words[2]) unless --kind overrides it.
        conversion.convertFile(line.words[1], line.words[2], kindOf(line, line.words[2]));
        return 0;
    }
    if (command == QLatin1String("demo")) {
        const CommandLine line(arguments, {"seed", "cards", "operators", "accounts", "suppliers"});
        line.expectWords(2);
        DemoOptions options;
        // Caps the counts at int's largest value, so the int() casts below cannot overflow.
        const qint64 most = std::numeric_limits<int>::max();
        // The seed defaults to 1 and must not be negative, because it is converted to an unsigned
        // 64-bit value.
        options.seed = std::uint64_t(line.number(QStringLiteral("seed"), 0, std::numeric_limits<qint64>::max()).value_or(1));
        options.size.cardsPerMonth = int(line.number(QStringLiteral("cards"), 0, most).value_or(options.size.cardsPerMonth));
        // From 1 to 26 * 26 = 676 operators.
        options.size.operators = int(line.number(QStringLiteral("operators"), 1, 26 * 26).value_or(options.size.operators));
        options.size.accounts = int(line.number(QStringLiteral("accounts"), 0, 2000).value_or(options.size.accounts));
        options.size.suppliers = int(line.number(QStringLiteral("suppliers"), 0, 9999).value_or(options.size.suppliers));
        // The demo's month comes from the injected clock rather than from the system date.
        options.today = clock.today();
        DemoDirectory::create(line.words[1], options, out);
        return 0;
    }
    if (command == QLatin1String("upgrade")) {
        // upgrade accepts no options, so any "--" argument throws "unknown option".
        const CommandLine line(arguments, {});
        if (line.words.size() < 2)
            throw UsageError(QStringLiteral("upgrade expects at least one file"));
        // Files are handled in order, and the first failure stops the loop; files before it stay
        // upgraded.
        for (const QString& file : line.words.mid(1))
            upgradeFile(file, out);
        return 0;
    }
    throw UsageError(command.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command %1").arg(command));
}

// out is flushed first so that the progress already written appears before the error line on err.
int fail(QTextStream& out, QTextStream& err, const QString& message)
{
    out.flush();
    err << "talvern-admin: " << message << "\n";
    err.flush();
    return 1;
}

} // namespace

// Catches, in order, UsageError (exit 2), then AdminError, db::DbError and std::exception (exit
// 1); any exception of another type passes on to the caller.
int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err, const SystemCode::Ask& ask,
                    const Clock& clock)
{
    try {
        return run(arguments, out, ask, clock);
    } catch (const UsageError& e) {
        out.flush();
        err << "talvern-admin: " << e.message() << "\n" << Usage;
        err.flush();
        return 2;
    } catch (const AdminError& e) {
        return fail(out, err, e.message());
    } catch (const db::DbError& e) {
        return fail(out, err, e.displayText());
    } catch (const std::exception& e) {
        return fail(out, err, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace talvern::admin
