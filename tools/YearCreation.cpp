/*
 * Creates a new year's files. It checks the code and that none of the three year files exists,
 * makes the folder, has DatabaseFiles create the files, fills the main file's system-variables row
 * and adds any missing help file. Each file made is recorded, so a failure removes all of them.
 */
#include "YearCreation.h"
#include "AdminError.h"
#include "core/UserPasswords.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/DbError.h"
#include "core/db/TableAccess.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvern::admin {

using db::DatabaseFiles;

namespace {

// Edits the record the table opens on (Edit, set, Update) instead of adding one. The code is
// stored as systemLoginCodeValue's result, and six flags are set to "0".
void writeSystemVariables(const QString& mainDbPath, const QString& systemCode, const NewSystemVariables& values)
{
    db::TableAccess sv;
    sv.Open(mainDbPath, QStringLiteral("SysVariables"));
    sv.Edit();
    sv.SetFieldText(QStringLiteral("CompanyName_Sv"), values.CompanyName_Sv);
    sv.SetFieldText(QStringLiteral("CurrentSession_Sv"), values.CurrentSession_Sv);
    sv.SetFieldText(QStringLiteral("NoOfInteger_Sv"), values.NoOfInteger_Sv);
    sv.SetFieldText(QStringLiteral("NoOfNonInteger_Sv"), values.NoOfNonInteger_Sv);
    sv.SetFieldText(QStringLiteral("Sp_Sv"), UserPasswords::systemLoginCodeValue(systemCode));
    for (const char* flag : {"ChangeResultTag_Sv", "ActivateChangeResultTag_Sv", "Separator_Sv", "AppendDeptTitle_Sv",
                             "FacSch_Sv", "ColSys_Sv"})
        sv.SetFieldText(QLatin1String(flag), QStringLiteral("0"));
    sv.Update();
    sv.Close();
}

} // namespace

QStringList createYearFiles(const QString& dir, int year, const QString& systemCode, const NewSystemVariables& values)
{
    // Checked first, so nothing is created without a code.
    if (systemCode.isEmpty())
        throw AdminError(QStringLiteral("a system-login code is needed for the main database"));
    const QString mainPath = DatabaseFiles::mainDbPath(dir, year);
    // Help files are not checked here: an existing one is kept, not refused.
    for (const QString& p : {mainPath, DatabaseFiles::dataDbPath(dir, year), DatabaseFiles::mergedDbPath(dir, year)})
        refuseExisting(p);
    if (!QDir().mkpath(dir))
        throw AdminError(QDir::toNativeSeparators(dir) + QStringLiteral(" cannot be created"));

    QStringList created;
    try {
        // If the creator itself throws, created is still empty and nothing is removed here.
        created = DatabaseFiles::createYearFiles(dir, year);
        writeSystemVariables(mainPath, systemCode, values);
        for (const QString& help : {DatabaseFiles::helpDisplayPath(dir), DatabaseFiles::helpMaintenancePath(dir)}) {
            if (!QFileInfo::exists(help)) {
                DatabaseFiles::createHelpFile(help);
                // Only help files made now join the list, so a failure never deletes one that was
                // there before.
                created << help;
            }
        }
    } catch (const db::DbError& e) {
        // A DbError becomes an AdminError with its display text; any other exception passes on
        // unchanged after the same cleanup.
        for (const QString& p : created)
            QFile::remove(p);
        throw AdminError(e.displayText());
    } catch (...) {
        for (const QString& p : created)
            QFile::remove(p);
        throw;
    }
    return created;
}

} // namespace talvern::admin
