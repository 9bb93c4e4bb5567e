/*
 * Reads and writes the single SysVariables record of the main database, every field as text, and
 * gives the form's rules for its check boxes and password minimums. read fills a map with every
 * name from fieldNames, and setField changes it. store writes the map back inside a transaction,
 * leaving Sp_Sv alone unless a new login code is typed.
 */
#include "SystemVariables.h"
#include "core/UserPasswords.h"
#include "core/db/Connection.h"
#include "core/db/TableAccess.h"
#include "core/db/Transaction.h"

namespace talvern {

namespace {
const QString spField = QStringLiteral("Sp_Sv");

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}
} // namespace

const QStringList& SystemVariables::fieldNames()
{
    static const QStringList names{
        "CompanyName_Sv",        "ArcDbDir_Sv",         "Sp_Sv",                    "NoOfInteger_Sv",
        "NoOfNonInteger_Sv",     "CurrentSession_Sv",   "CurrentSemester_Sv",       "NoOfCharsInRegNo_Sv",
        "NoOfCharsInCourseCode_Sv", "NoSemCoursesCol_Sv", "NoOutCoursesCol_Sv",     "ChangeResultTag_Sv",
        "ActivateChangeResultTag_Sv", "Separator_Sv",    "AppendDeptTitle_Sv",       "FacSch_Sv",
        "ColSys_Sv"};
    return names;
}

const QStringList& SystemVariables::flagFields()
{
    static const QStringList names{"Separator_Sv", "AppendDeptTitle_Sv", "FacSch_Sv", "ColSys_Sv"};
    return names;
}

SystemVariables SystemVariables::read(const QString& mainDbPath)
{
    SystemVariables record;
    db::TableAccess access;
    access.Open(mainDbPath, QStringLiteral("SysVariables"));
    // Only the first row is used; any later rows are ignored.
    record.exists_ = !access.EndOfSet();
    for (const QString& name : fieldNames())
        record.fields_.insert(name, record.exists_ ? access.FieldText(name) : QString());
    access.Close();
    return record;
}

bool SystemVariables::activateTicked(const QString& value)
{
    // " 1 " and "01" tick; "1.0" and "2" do not.
    return wholeNumber(value) == 1;
}

std::optional<QString> SystemVariables::passwordMinimumsError(const QString& noOfInteger, const QString& noOfNonInteger)
{
    const std::optional<int> digits = wholeNumber(noOfInteger);
    const std::optional<int> others = wholeNumber(noOfNonInteger);
    // With PasswordLength 8: "3" and "5" pass; "4" and "5" add up to 9 and fail; "-1" or an empty
    // box fails.
    if (digits && others && *digits >= 0 && *others >= 0 && *digits + *others <= PasswordLength)
        return std::nullopt;
    return QStringLiteral("The Min. No of Ingeter and Non-Ingeter characters in Password must be whole numbers, "
                          "0 or more, adding up to at most %1")
        .arg(PasswordLength);
}

void SystemVariables::store(const QString& mainDbPath, const QString& typedLoginCode) const
{
    // Hashed before the record is touched: a refused code leaves the record as it was.
    const std::optional<QString> loginCode =
        typedLoginCode.isEmpty() ? std::nullopt : std::optional<QString>(UserPasswords::systemLoginCodeValue(typedLoginCode));
    const auto file = db::Connection::resolve(mainDbPath);
    // The commit is the last step, after Update and Close; an exception before it leaves it out.
    db::Transaction writing(*file.connection);
    db::TableAccess access;
    access.Open(mainDbPath, QStringLiteral("SysVariables"));
    if (access.EndOfSet())
        access.AddNew();
    else
        access.Edit();
    for (const QString& name : fieldNames()) {
        // Sp_Sv is skipped here, so the stored code stays unless a new one is given below.
        if (name != spField)
            access.SetFieldText(name, field(name));
    }
    if (loginCode)
        access.SetFieldText(spField, *loginCode);
    access.Update();
    access.Close();
    writing.commit();
}

} // namespace talvern
