#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvern {

// One audit row as the tasks-performed report shows it.
struct TaskPerformed {
    QString title;  // TaskTitle_Tc; empty when the task is no longer defined
    QString dates;  // "dd/mm/yyyy - dd/mm/yyyy"
    QString times;  // start and finish times joined by " - "
};

// The tasks-performed report apart from paper and grid: the user list, the checks of the
// selection boxes and the rows of a run.
class TasksPerformed {
public:
    static inline const QString AllUsersEntry = QStringLiteral("All Users      ");
    // Audit rows of the system login carry this code; no Users row stands for it.
    static inline const QString SystemLoginCode = QStringLiteral("000");
    static inline const QString SystemLoginName = QStringLiteral("SYSTEM LOGIN");

    // The User box's entries, sorted by text regardless of letter case: every user with a code as
    // "Surname, Othernames - code", the system login as "SYSTEM LOGIN - 000" unless a user holds
    // that code, and "All Users      ". Throws db::DbError.
    static QStringList userList(const QString& mainDbPath);
    // The code an entry names: its last three characters.
    static QString codeOf(const QString& entry) { return entry.right(3); }

    struct Selection {
        QString userText;          // the User box: AllUsersEntry or one entry
        bool sortByUserName = true;
        std::int32_t startDate = 0;  // yyyymmdd, both ends included
        std::int32_t endDate = 0;
    };
    struct ReportedUser {
        QString code;
        QString name;  // "Surname, Othernames"; "SYSTEM LOGIN" for the system login
    };
    // The users a run reports, in its order. Throws db::DbError.
    static std::vector<ReportedUser> users(const QString& mainDbPath, const Selection& selection);

    // What a run hands its output: a user's name before the first of that user's rows (users
    // without rows in the period are passed over), then the rows in the order the tasks were done:
    // by start date and time, then as they were written.
    class Sink {
    public:
        virtual ~Sink() = default;
        // False stops the run.
        virtual bool userStarts(const QString& name) = 0;
        virtual bool task(const TaskPerformed& row) = 0;
    };
    // One audit query per user; the task titles read once for the run. False when the sink stopped
    // it. Throws db::DbError.
    static bool run(const QString& mainDbPath, const Selection& selection, Sink& sink);
    // The query a run reads one user's rows with (user code, first and last date bound); it reads
    // the Audit_UserDate index alone.
    static QString auditRowsSql(const QString& quotedSchema);

    // ---- The selection boxes.
    struct DateEntry {
        QString text;           // dd/mm/yyyy
        std::int32_t number = 0;  // yyyymmdd
    };
    // A typed day-first date (1/2/2024, 01-02-2024) written dd/mm/yyyy; nullopt when not a date.
    static std::optional<DateEntry> dateEntry(const QString& typed);
    // The records-per-page box: "No of items must be numeric" or "Valid range is 1-<bound>";
    // an empty box passes only while typing.
    static std::optional<QString> itemsPerPageError(const QString& text, int maxItems, bool leaving);
    // The start-page box: an empty box passes. While typing: "Please, Enter Correct Start Force
    // Number"; leaving: "Please, Enter Correct Start Page Number" or "Minimum Start Page Number = 1".
    static std::optional<QString> startPageError(const QString& text, bool leaving);
    // The start page a run uses: a blank box is page 1; nullopt for anything but a number of at least 1.
    static std::optional<int> startPage(const QString& text);
};

} // namespace talvern
