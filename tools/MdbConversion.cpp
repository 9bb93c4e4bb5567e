/*
 * Turns old Access files into the system's database files. convertFile and convertYear reserve
 * each destination as a pending file, and convertInto reads the old file under the reading limits.
 * Under those limits, copyInto creates the new file, copies every table inside one transaction and
 * reports each table. For a main file, setSystemCode then settles the system-login code in a
 * second transaction. convertYear checks every source and destination before writing, places its
 * files only after all are built, and takes the moves back when one fails. Database errors surface
 * as AdminError naming the new file.
 */
#include "MdbConversion.h"
#include "AdminError.h"
#include "core/db/PendingFile.h"
#include "JetFile.h"
#include "JetTableCopy.h"
#include "LimitedReading.h"
#include "core/UserPasswords.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <memory>
#include <optional>

namespace talvern::admin {

using db::DatabaseFiles;

namespace {

// Paths in messages use the platform's separators.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Plain has no kind of its own: it falls to Help through the default branch, and createFile then
// drops the help table.
db::DatabaseKind databaseKind(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Main: return db::DatabaseKind::Main;
    case TargetKind::Transactions: return db::DatabaseKind::Transactions;
    default: return db::DatabaseKind::Help;
    }
}

// The creator makes only the system's kinds of file; a help file without its table is an empty one.
void createFile(const QString& path, TargetKind kind)
{
    DatabaseFiles::createDatabaseFile(path, databaseKind(kind));
    if (kind == TargetKind::Plain)
        db::Connection::open(path)->execute(QStringLiteral("DROP TABLE \"Help\""));
}

// min(rowid) on an empty table still yields one row holding NULL, so step() succeeds and isNull
// decides; an empty SysVariables gives nullopt.
std::optional<qint64> firstRowId(db::Connection& c, const char* table)
{
    auto st = c.prepare(QStringLiteral("SELECT min(rowid) FROM %1").arg(QLatin1String(table)));
    if (!st->step() || st->isNull(0))
        return std::nullopt;
    return st->columnInt64(0);
}

// Reads the row with the lowest rowid, the same row setSystemCode's UPDATE targets; with no rows
// it gives an empty string, which counts as no code.
QString firstSystemCode(db::Connection& c)
{
    auto st = c.prepare(QStringLiteral("SELECT Sp_Sv FROM SysVariables ORDER BY rowid LIMIT 1"));
    return st->step() ? st->columnText(0) : QString();
}

// A file of the folder by name, letter case ignored (a site's files come from another system).
QString findIn(const QString& dir, const QString& name)
{
    // Only files are listed, so a folder with the wanted name is not found. The first
    // case-insensitive match in the listing wins.
    const QStringList entries = QDir(dir).entryList(QDir::Files);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(dir).filePath(e);
    }
    return QString();
}

} // namespace

// Only the file name counts, not its folder. The patterns need exactly four digits: "kov2026.DB"
// is Main, "Mdan2025.db" is Transactions, "Kov26.db" is Plain.
TargetKind targetKindFromName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    static const QRegularExpression main(QStringLiteral("^kov\\d{4}\\.db$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression data(QStringLiteral("^(datn|mdan)\\d{4}\\.db$"), QRegularExpression::CaseInsensitiveOption);
    if (main.match(name).hasMatch())
        return TargetKind::Main;
    if (data.match(name).hasMatch())
        return TargetKind::Transactions;
    if (name.compare(QLatin1String("Vemo.hlp"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Pelmar.hlp"), Qt::CaseInsensitive) == 0)
        return TargetKind::Help;
    return TargetKind::Plain;
}

// An empty LayoutLookup is replaced by db::Schema::table, so the declared layouts are the default.
MdbConversion::MdbConversion(QTextStream& out, SystemCode systemCode, LayoutLookup layouts)
    : out_(out), systemCode_(std::move(systemCode)), layouts_(layouts ? std::move(layouts) : LayoutLookup(&db::Schema::table))
{
}

void MdbConversion::copyInto(QTextStream& out, JetFile& source, const QString& buildPath, const QString& shownName,
                             TargetKind kind) const
{
    // The file is announced before copying, so the line is out even when the copy fails.
    out << shown(source.path()) << " (" << source.formatName() << ") -> " << shownName << "\n";
    out.flush();
    try {
        createFile(buildPath, kind);
        auto connection = db::Connection::open(buildPath);
        db::Transaction transaction(*connection);
        // Taken before any row is copied, so it names the creator's blank record and not an old
        // one; other kinds never look.
        const auto defaultRow = kind == TargetKind::Main ? firstRowId(*connection, "SysVariables") : std::nullopt;

        // Plain gets an empty lookup instead of the layouts, so none of its tables is matched to a
        // declared layout.
        JetTableCopy copy(source, *connection, kind == TargetKind::Plain ? LayoutLookup() : layouts_);
        bool systemVariablesCopied = false;
        for (const QString& table : source.tableNames()) {
            const CopiedTable t = copy.copy(table);
            out << "  " << t.name;
            if (!t.known)
                out << " (not a table of the system, every column as text)";
            out << ": " << t.read << " read, " << t.written << " written";
            if (t.known && !t.textColumns.isEmpty())
                out << "; kept as text: " << t.textColumns.join(QStringLiteral(", "));
            out << "\n";
            out.flush();
            // Only the known SysVariables with at least one row written counts; an unknown table
            // of that name, or an empty one, leaves the blank record in place.
            if (t.known && t.name == QLatin1String("SysVariables") && t.written > 0)
                systemVariablesCopied = true;
        }

        if (kind == TargetKind::Main) {
            // The old record replaces the blank one the creator starts a main file with.
            if (systemVariablesCopied && defaultRow)
                connection->execute(QStringLiteral("DELETE FROM SysVariables WHERE rowid = ?"), {db::number(*defaultRow)});
            if (!systemVariablesCopied)
                out << "The old file has no SysVariables rows (a saved query is not converted): the new file starts with "
                       "an empty record.\n";
            if (!copy.users().empty()) {
                out << "Passwords cannot be carried over: the old cipher cannot be reversed. These users have no usable\n"
                       "password until the administrator gives them a new one:\n";
                for (const ConvertedUser& u : copy.users())
                    out << "  " << u.code << " " << u.surname << " " << u.otherNames << "\n";
            }
        }
        // The commit comes last. A DbError anywhere before it becomes an AdminError naming the new
        // file, and the commit is not reached.
        transaction.commit();
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("%1 cannot be written: %2").arg(shownName, e.displayText()));
    }
    out.flush();
}

// Runs after the copy was committed, in its own transaction, on the first SysVariables row. A
// carried code is kept unless a code was given, and a given code overrides it. With none carried,
// the code is taken as given or asked for. For example, an old Sp_Sv of "ab12" with no given code
// stays as copied, while an empty one leads obtain to ask.
void MdbConversion::setSystemCode(const QString& buildPath, const QString& shownName)
{
    try {
        auto connection = db::Connection::open(buildPath);
        db::Transaction transaction(*connection);
        const bool carried = !firstSystemCode(*connection).isEmpty();
        if (!carried || systemCode_.isGiven()) {
            if (!carried)
                out_ << "The old file holds no system-login code.\n";
            // Flushed before obtain, so the note shows ahead of any prompt.
            out_.flush();
            const QString code = systemCode_.obtain(shownName);
            // Targets the lowest rowid, the row firstSystemCode read; with no SysVariables row at
            // all it changes nothing.
            connection->execute(QStringLiteral("UPDATE SysVariables SET Sp_Sv = ? WHERE rowid = (SELECT min(rowid) FROM SysVariables)"),
                                {db::text(UserPasswords::systemLoginCodeValue(code))});
            out_ << "The system-login code is set as given (stored hashed).\n";
        } else {
            out_ << "The system-login code is carried over from the old file (now stored hashed).\n";
        }
        transaction.commit();
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("%1 cannot be written: %2").arg(shownName, e.displayText()));
    }
    out_.flush();
}

void MdbConversion::convertInto(const QString& source, const QString& buildPath, const QString& shownName,
                                TargetKind kind)
{
    // The old file is read (and copied) where a damaged file can run out of its limits alone; the
    // question for the system-login code is asked here, where the person is.
    LimitedReading::run(source, limits_, [&](QTextStream& out) {
        JetFile jet(source);
        copyInto(out, jet, buildPath, shownName, kind);
    }, out_);
    // Only main files have a system-login code to settle, and this runs outside the reading
    // limits.
    if (kind == TargetKind::Main)
        setSystemCode(buildPath, shownName);
}

void MdbConversion::convertFile(const QString& source, const QString& destination, TargetKind kind)
{
    // The pending file is set up before anything is read.
    db::PendingFile target(destination, db::PendingFile::Placing::NewOnly, refuseExisting);
    convertInto(source, target.buildPath(), shown(target.finalPath()), kind);
    // Reached only when the conversion did not throw, so a failed run places nothing.
    target.moveIntoPlace();
}

void MdbConversion::convertYear(const QString& sourceDir, const QString& destDir, int year)
{
    struct Part {
        QString sourceName;
        QString destination;
        TargetKind kind;
        bool required;
    };
    // For year 2026 this gives "Kov2026.Mdb", "DATN2026.Mdb" and "MDAN2026.Mdb"; the help files
    // carry no year.
    const QString y = QString::number(year);
    // The order matters: sources is filled in this order and indexed alongside parts below. Only
    // Kov and DATN are required.
    const std::vector<Part> parts = {
        {QStringLiteral("Kov") + y + QStringLiteral(".Mdb"), DatabaseFiles::mainDbPath(destDir, year), TargetKind::Main, true},
        {QStringLiteral("DATN") + y + QStringLiteral(".Mdb"), DatabaseFiles::dataDbPath(destDir, year), TargetKind::Transactions, true},
        {QStringLiteral("MDAN") + y + QStringLiteral(".Mdb"), DatabaseFiles::mergedDbPath(destDir, year), TargetKind::Transactions, false},
        {QStringLiteral("Vemo.hlp"), DatabaseFiles::helpDisplayPath(destDir), TargetKind::Help, false},
        {QStringLiteral("Pelmar.hlp"), DatabaseFiles::helpMaintenancePath(destDir), TargetKind::Help, false},
    };
    if (!QFileInfo(sourceDir).isDir())
        throw AdminError(shown(sourceDir) + QStringLiteral(" not found"));

    // Everything is checked before anything is written: every old file must open, no new one may exist.
    QStringList sources;
    for (const Part& p : parts) {
        // Each destination is refused if anything is there before any file is made, so a clash
        // stops the run with nothing written.
        refuseExisting(p.destination);
        const QString found = findIn(sourceDir, p.sourceName);
        if (found.isEmpty() && p.required)
            throw AdminError(shown(QDir(sourceDir).filePath(p.sourceName)) + QStringLiteral(" not found"));
        if (!found.isEmpty()) {
            QString opened;
            QTextStream quiet(&opened);
            // Opening each found old file under the limits tests it ahead of any writing; what
            // that reports goes into a local string and is dropped.
            LimitedReading::run(found, limits_, [&](QTextStream&) { JetFile jet(found); }, quiet);
        }
        // An empty entry marks an optional file that was not found.
        sources << found;
    }
    // The destination folder is made only after all checks passed.
    if (!QDir().mkpath(destDir))
        throw AdminError(shown(destDir) + QStringLiteral(" cannot be created"));

    std::vector<std::unique_ptr<db::PendingFile>> targets;
    for (size_t i = 0; i < parts.size(); ++i) {
        // All targets are kept until every file is built, so none is placed while a later one can
        // still fail.
        targets.push_back(std::make_unique<db::PendingFile>(parts[i].destination, db::PendingFile::Placing::NewOnly, refuseExisting));
        const QString shownName = shown(parts[i].destination);
        if (!sources[i].isEmpty()) {
            convertInto(sources[i], targets.back()->buildPath(), shownName, parts[i].kind);
        } else {
            try {
                // A missing optional source still gets its file, made by the creator with no rows
                // copied.
                createFile(targets.back()->buildPath(), parts[i].kind);
            } catch (const db::DbError& e) {
                throw AdminError(QStringLiteral("%1 cannot be written: %2").arg(shownName, e.displayText()));
            }
            out_ << parts[i].sourceName << " not found in " << shown(sourceDir) << ": " << shownName << " is created empty\n";
        }
    }
    try {
        // Files are moved only once all were built; if any move fails, undo is called on every
        // target and the error passes on.
        for (auto& t : targets)
            t->moveIntoPlace();
    } catch (...) {
        for (auto& t : targets)
            t->undo();
        throw;
    }
    out_.flush();
}

} // namespace talvern::admin
