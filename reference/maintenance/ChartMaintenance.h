#pragma once
#include "MaintenanceSession.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace talvern {

// The boxes of the chart form as its rules read and change them.
// The code is Combo2's new code.
struct ChartEntry : MaintenanceEntry {
    QString oldCode;  // Text3; every change of it empties the status line

    void setOldCode(const QString& text);
};

// Old-code form: upper case with a point after the second character ("011234" gives "01.1234").
QString InsertChartCodePoint(const QString& text);

// The chart of accounts form's rules over the Charts table of the main database.
class ChartMaintenance {
public:
    ChartMaintenance(const QString& mainDbPath, const QString& userCode);

    // The code list: every row's code, title and tag in code order.
    QStringList FillChartCodeList();
    // Combo2 losing the focus: the look-up by new code.
    void lookUp(ChartEntry& entry);
    // Enter in Text3.
    void lookUpOldCode(ChartEntry& entry);
    // Command1.
    MaintenanceSession::SaveOutcome save(ChartEntry& entry);
    // Command3. False when no row was current.
    bool deleteCurrent(ChartEntry& entry);
    // Command4, and after every Save and Delete: the boxes emptied and the current row released.
    void ClearChartEntry(ChartEntry& entry);
    void clear(ChartEntry& entry) { ClearChartEntry(entry); }
    // Text2 losing the focus: the search box put in old-code form and the titles of its rows found.
    std::vector<MaintenanceSession::FoundRow> search(QString& searchBox);
    // A line of List1 clicked: the row found with it becomes current and is shown.
    void pick(ChartEntry& entry, MaintenanceSession::RowKey key);

    bool hasCurrent() const { return session_.hasCurrent(); }

private:
    MaintenanceSession session_;
};

} // namespace talvern
