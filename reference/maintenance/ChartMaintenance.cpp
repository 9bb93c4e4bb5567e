/*
 * The chart-of-accounts maintenance rules, over a MaintenanceSession on the charts table. Each of
 * look-up, old-code look-up, save, delete, clear, search and pick reads or writes a ChartEntry.
 * New codes are cut to 9 characters and old codes to 7. InsertChartCodePoint upper-cases a code
 * and puts a point after its first two characters.
 */
#include "ChartMaintenance.h"
#include "CodeText.h"

namespace talvern {

namespace {
const QString OldChartCode = QStringLiteral("OldChartCode");
const QString NewChartCode = QStringLiteral("NewChartCode");
const QString ChartTitle = QStringLiteral("ChartTitle");
} // namespace

void ChartEntry::setOldCode(const QString& text)
{
    // The status is cleared only when the old code really changes.
    if (text != oldCode)
        status.clear();
    oldCode = text;
}

QString InsertChartCodePoint(const QString& text)
{
    const QString upper = text.toUpper();
    // Shorter texts have no place for the point; they are looked up as they are.
    if (upper.size() < 2 || (upper.size() > 2 && upper[2] == QLatin1Char('.')))
        return upper;
    // Example: "ab123" becomes "AB.123", "AB.123" stays as it is, and "ab" becomes "AB.".
    return upper.left(2) + QLatin1Char('.') + upper.mid(2);
}

ChartMaintenance::ChartMaintenance(const QString& mainDbPath, const QString& userCode)
    : session_(chartsTable(), mainDbPath, userCode)
{
}

QStringList ChartMaintenance::FillChartCodeList()
{
    return session_.listLines();
}

void ChartMaintenance::lookUp(ChartEntry& entry)
{
    // An empty code does nothing, and the status stays as it was.
    if (entry.code.isEmpty())
        return;
    entry.status.clear();
    // When the look-up fails, the old code and title stay as typed.
    if (session_.lookUp(entry.code.left(9))) {
        entry.setOldCode(session_.currentText(OldChartCode));
        entry.title = session_.currentText(ChartTitle);
    }
}

void ChartMaintenance::lookUpOldCode(ChartEntry& entry)
{
    if (entry.oldCode.isEmpty())
        return;
    entry.setOldCode(InsertChartCodePoint(entry.oldCode));
    // Looks up by the first 7 characters, trimmed. The title is cleared when no row is found.
    entry.title = session_.lookUp(entry.oldCode.left(7).trimmed()) ? session_.currentText(ChartTitle) : QString();
}

MaintenanceSession::SaveOutcome ChartMaintenance::save(ChartEntry& entry)
{
    // With an empty code or title nothing is saved; the default outcome is returned and the entry
    // is left untouched.
    if (entry.code.isEmpty() || entry.title.isEmpty())
        return {};
    const QString newCode = entry.code.left(9);
    const QString oldCode = entry.oldCode.left(7);
    // New rows get their codes in upper case; a changed row keeps them as typed. Neither keeps the
    // blanks a picked list line pads its code with, which would hide the row from exact look-ups.
    const QString storedNew = withoutTrailingBlanks(newCode);
    const QString storedOld = withoutTrailingBlanks(oldCode);
    // The first set of values is used for an added row and the second for a changed row.
    const auto saved = session_.save(
        {{OldChartCode, storedOld.toUpper()}, {NewChartCode, storedNew.toUpper()}, {ChartTitle, entry.title}},
        {{OldChartCode, storedOld}, {NewChartCode, storedNew}, {ChartTitle, entry.title}});
    MaintenanceSession::SaveOutcome outcome{true, {}};
    // Only an added row yields a list line, built from the trimmed code and the title.
    if (saved == MaintenanceSession::Saved::Added)
        outcome.addedListLine = session_.listLine(entry.code.trimmed(), entry.title);
    // The status is built from the cut codes before clearing. It is set after ClearChartEntry
    // because that clears the status whenever an old code was set.
    const QString status =
        QStringLiteral("Chart of Account Title saved with New Code:- ") + newCode + QStringLiteral(" and Old code:- ") + oldCode;
    ClearChartEntry(entry);
    entry.status = status;
    return outcome;
}

bool ChartMaintenance::deleteCurrent(ChartEntry& entry)
{
    // The session returns status text on success. Otherwise the entry is left untouched and false
    // is returned.
    if (const auto status = session_.deleteCurrent(entry.code)) {
        ClearChartEntry(entry);
        entry.status = *status;
        return true;
    }
    return false;
}

void ChartMaintenance::ClearChartEntry(ChartEntry& entry)
{
    // The session's current row is released before the boxes are emptied.
    session_.release();
    entry.code.clear();
    entry.title.clear();
    // Goes through setOldCode so that the status is cleared when an old code was set.
    entry.setOldCode({});
}

std::vector<MaintenanceSession::FoundRow> ChartMaintenance::search(QString& searchBox)
{
    // The search text is rewritten in place, so the caller sees it upper-cased and with its point.
    searchBox = InsertChartCodePoint(searchBox);
    if (searchBox.isEmpty()) {
        session_.release();
        return {};
    }
    return session_.search(searchBox);
}

void ChartMaintenance::pick(ChartEntry& entry, MaintenanceSession::RowKey key)
{
    // A failed pick clears the code and the title; the old code is never set by a pick.
    if (session_.pick(key)) {
        entry.code = session_.currentText(NewChartCode);
        entry.title = session_.currentText(ChartTitle);
    } else {
        entry.code.clear();
        entry.title.clear();
    }
}

} // namespace talvern
