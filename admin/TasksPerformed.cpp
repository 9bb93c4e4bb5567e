/*
 * Builds the user list and the tasks-performed report from the Users, Tasks and Audit tables of
 * the main database, plus the checks for the report's date and page boxes. run reads every task
 * title into a map once. It then steps one prepared Audit query per reported user, in date and
 * time order, and hands each row to the Sink. A Sink that returns false stops the run at once. The
 * whole run reads inside one transaction, committed only when every user is done.
 */
#include "TasksPerformed.h"
#include "core/Kov1.h"
#include "core/db/Connection.h"
#include "core/db/HashMap.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <string>

namespace talvern {

namespace {

QString nameOf(const QString& surname, const QString& othernames)
{
    return surname + QStringLiteral(", ") + othernames;
}

// One reported user, or the system login when no Users row holds its code.
struct UserRow {
    QString code;
    QString surname;
    QString othernames;
    bool systemLogin = false;  // the system login, which no Users row stands for

    QString name() const { return systemLogin ? TasksPerformed::SystemLoginName : nameOf(surname, othernames); }
};

// Users with a code, the system login among them unless a user holds its code, in report order.
std::vector<UserRow> usersWithCodes(db::Connection& connection, const QString& schema, const QString& onlyCode,
                                    bool sortByName)
{
    // Rows with an empty code are never listed. The schema name is quoted before it is put into
    // the text.
    QString sql = QStringLiteral("SELECT UserCode_U, Surname_U, Othernames_U FROM %1.Users WHERE UserCode_U <> ''")
                      .arg(db::Schema::quoted(schema));
    // A null onlyCode means every user. An empty but non-null one matches no row, since empty
    // codes are excluded.
    if (!onlyCode.isNull())
        sql += QStringLiteral(" AND UserCode_U = ?");
    auto query = connection.prepare(sql);
    if (!onlyCode.isNull())
        query->bind(1, onlyCode);
    std::vector<UserRow> rows;
    bool systemLoginHeld = false;
    while (query->step()) {
        UserRow row{query->columnText(0), query->columnText(1), query->columnText(2), false};
        systemLoginHeld = systemLoginHeld || row.code == TasksPerformed::SystemLoginCode;
        rows.push_back(std::move(row));
    }
    // The system login is added only when no row holds its code and the filter allows it.
    if (!systemLoginHeld && (onlyCode.isNull() || onlyCode == TasksPerformed::SystemLoginCode))
        rows.push_back({TasksPerformed::SystemLoginCode, TasksPerformed::SystemLoginName, {}, true});
    // The sort is stable, so rows with equal keys keep the query's order. By name, the system
    // login sorts under SystemLoginName, which is held as its surname.
    std::stable_sort(rows.begin(), rows.end(), [sortByName](const UserRow& a, const UserRow& b) {
        if (!sortByName)
            return a.code < b.code;
        // As the User box lists them: letter case aside.
        const int bySurname = a.surname.compare(b.surname, Qt::CaseInsensitive);
        return bySurname != 0 ? bySurname < 0 : a.othernames.compare(b.othernames, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

// Bounds the cache of date texts: a span of years holds far fewer pairs of days.
constexpr qsizetype maxCachedDates = 100000;

// Appends a column's UTF-8 text; plain ASCII, which times always are, without the decoder.
void appendUtf8(QString& out, QByteArrayView utf8)
{
    // Bytes below 0x80 map one to one onto Latin-1, so the UTF-8 decoder can be skipped.
    const bool ascii = std::all_of(utf8.cbegin(), utf8.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        out.append(QLatin1StringView(utf8.data(), utf8.size()));
    else
        out.append(QString::fromUtf8(utf8));
}

std::optional<double> numberIn(const QString& text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

} // namespace

QStringList TasksPerformed::userList(const QString& mainDbPath)
{
    const db::Connection::Target file = db::Connection::resolve(mainDbPath);
    QStringList entries;
    for (const UserRow& row : usersWithCodes(*file.connection, file.schema, QString(), true))
        entries << row.name() + QStringLiteral(" - ") + row.code;
    // The all-users entry is sorted in with the names, case-insensitively, so it need not come
    // first.
    entries << AllUsersEntry;
    std::sort(entries.begin(), entries.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return entries;
}

std::vector<TasksPerformed::ReportedUser> TasksPerformed::users(const QString& mainDbPath, const Selection& selection)
{
    const db::Connection::Target file = db::Connection::resolve(mainDbPath);
    // Picking the all-users entry gives a null code, which means every user; any other entry
    // reports only the code that codeOf takes from the line.
    const QString onlyCode = selection.userText == AllUsersEntry ? QString() : codeOf(selection.userText);
    std::vector<ReportedUser> users;
    for (const UserRow& row : usersWithCodes(*file.connection, file.schema, onlyCode, selection.sortByUserName))
        users.push_back({row.code, row.name()});
    return users;
}

QString TasksPerformed::auditRowsSql(const QString& quotedSchema)
{
    // rowid last gives a fixed order to rows with the same start date and time.
    return QStringLiteral("SELECT TaskCode_At, StartDate_At, FinishDate_At, StartTime_At, FinishTime_At FROM %1.Audit "
                          "WHERE UserCode_At = ? AND StartDate_At BETWEEN ? AND ? ORDER BY StartDate_At, StartTime_At, rowid")
        .arg(quotedSchema);
}

bool TasksPerformed::run(const QString& mainDbPath, const Selection& selection, Sink& sink)
{
    const db::Connection::Target file = db::Connection::resolve(mainDbPath);
    db::Connection& connection = *file.connection;
    const QString schema = db::Schema::quoted(file.schema);
    // One consistent view of the three tables, and one lock for the whole run.
    db::Transaction reading(connection, db::Transaction::Mode::ReadRun);

    // By the code's bytes: a row's code is looked up without being made a QString first.
    db::HashMap<std::string, QString> titles;
    {
        auto tasks = connection.prepare(QStringLiteral("SELECT TaskCode_Tc, TaskTitle_Tc FROM %1.Tasks").arg(schema));
        while (tasks->step()) {
            // The first row of a code gives its title.
            titles.try_emplace(std::string(tasks->columnBytes(0).value_or(std::string_view())), tasks->columnText(1));
        }
    }
    const QString noTitle;
    const std::vector<ReportedUser> reported = users(mainDbPath, selection);
    // Prepared once; it is reset and bound again for each user.
    auto audit = connection.prepare(auditRowsSql(schema));
    const QString joint = QStringLiteral(" - ");
    // Many rows share their pair of dates: each pair is written once, and a row takes a shared copy.
    db::HashMap<std::pair<std::int64_t, std::int64_t>, QString> dateTexts;
    auto datesText = [&](std::int64_t start, std::int64_t finish) -> QString {
        const std::pair key{start, finish};
        auto it = dateTexts.find(key);
        if (it == dateTexts.end()) {
            // At the cap, the whole cache is dropped rather than single entries; later rows fill
            // it again.
            if (dateTexts.size() >= maxCachedDates)
                dateTexts.clear();
            it = dateTexts
                     .emplace(key, DateNumberToText(static_cast<std::int32_t>(start)) + joint
                                       + DateNumberToText(static_cast<std::int32_t>(finish)))
                     .first;
        }
        return it->second;
    };
    TaskPerformed row;
    for (const ReportedUser& user : reported) {
        audit->reset();
        audit->bind(1, user.code);
        audit->bind(2, std::int64_t{selection.startDate});
        audit->bind(3, std::int64_t{selection.endDate});
        bool started = false;
        while (audit->step()) {
            // The heading is sent only when a user has at least one row, so users with no tasks in
            // the range produce nothing.
            if (!started) {
                started = true;
                if (!sink.userStarts(user.name))
                    return false;
            }
            const std::string_view code = audit->columnBytes(0).value_or(std::string_view());
            const auto title = titles.find(absl::string_view(code.data(), code.size()));
            // An Audit code with no Tasks row gives an empty title.
            row.title = title == titles.end() ? noTitle : title->second;
            row.dates = datesText(audit->columnInt64(1), audit->columnInt64(2));
            // Written into the text's own buffer, which the sinks leave unshared from row to row.
            row.times.resize(0);
            appendUtf8(row.times, audit->columnUtf8(3));
            row.times.append(joint);
            appendUtf8(row.times, audit->columnUtf8(4));
            if (!sink.task(row))
                return false;
        }
    }
    // An early return above, on the Sink's refusal, skips this commit.
    reading.commit();
    return true;
}

std::optional<TasksPerformed::DateEntry> TasksPerformed::dateEntry(const QString& typed)
{
    // Day, then month, then a four-digit year, with "/", "." or "-" between; the two separators
    // may differ. An impossible day, such as day 31 in February, passes the pattern but fails
    // isValid.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})$"));
    const QRegularExpressionMatch m = form.match(typed.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return DateEntry{shortDateText(date), dateNumber(date)};
}

std::optional<QString> TasksPerformed::itemsPerPageError(const QString& text, int maxItems, bool leaving)
{
    // An empty box is allowed while typing. On leaving, it fails numberIn and gets the numeric
    // message.
    if (text.isEmpty() && !leaving)
        return std::nullopt;
    const std::optional<double> n = numberIn(text);
    if (!n)
        return QStringLiteral("No of items must be numeric");
    // With maxItems 50: "0" and "50.5" get the range message, while "50" and "12.5" pass.
    if (*n > maxItems || *n < 1)
        return QStringLiteral("Valid range is 1-") + QString::number(maxItems);
    return std::nullopt;
}

std::optional<QString> TasksPerformed::startPageError(const QString& text, bool leaving)
{
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<double> n = numberIn(text);
    // While typing, only the numeric test runs; the minimum is checked on leaving. An empty box
    // always passes.
    if (!leaving)
        return n ? std::nullopt : std::optional<QString>(QStringLiteral("Please, Enter Correct Start Force Number"));
    if (!n)
        return QStringLiteral("Please, Enter Correct Start Page Number");
    if (*n < 1)
        return QStringLiteral("Minimum Start Page Number = 1");
    return std::nullopt;
}

std::optional<int> TasksPerformed::startPage(const QString& text)
{
    // An empty box means page 1. toInt gives nullopt for text such as "2.5".
    if (text.trimmed().isEmpty())
        return 1;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 ? std::optional<int>(n) : std::nullopt;
}

} // namespace talvern
