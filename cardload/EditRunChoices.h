#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include "report/ReportOptions.h"

namespace talvern {

// What an edit or load run reads off the edit form when it starts: the report options (Text1 start
// page, Text2 end page, Combo1 font size, Option2 "Display") and the run's own choices. The run's
// check boxes keep their own names here.
struct EditRunChoices : ReportOptions {
    static inline const QString LoadCaption = QStringLiteral("&Load");
    // List2's entries; an entry's index is its data-type index.
    static inline const QStringList DataTypeEntries = {
        QStringLiteral("R - Cash Transaction (Receipt)"), QStringLiteral("P - Cash Transaction (Payment)"),
        QStringLiteral("J - Cash Transaction (Journal)"), QStringLiteral("V - CRIV"),
        QStringLiteral("S - Salary Breakdown"),           QStringLiteral("U - Invalid Data Type")};

    QString Command2Caption;          // "&Load" makes a load run, any other caption an edit run
    QStringList List1;                // the operators as listed: surname, a blank, the other names
    QStringList List3;                // each operator's UserCode2_U, in step with List1
    QList<int> SelectedOperators;     // List1 indexes, in list order
    QList<int> SelectedDataTypes;     // List2 indexes, 0 R, 1 P, 2 J, 3 V, 4 S, 5 U, in list order
    bool IncludeValidRecords = false; // Check1
    bool InitialiseMonth = false;     // Check2, read by the load run
    QString StartBatch;               // Text3

    bool isLoadRun() const { return Command2Caption == LoadCaption; }
};

} // namespace talvern
