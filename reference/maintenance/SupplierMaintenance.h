#pragma once
#include "MaintenanceSession.h"
#include <QString>
#include <QStringList>

namespace talvern {

// The supplier form's boxes: Combo1, Text1 and Label5.
using SupplierEntry = MaintenanceEntry;

// The supplier codes form's rules over the Suppliers table of the main database.
class SupplierMaintenance {
public:
    // The significant length of a supplier code: what Save stores and the opening pass keeps.
    static constexpr int CodeLength = 5;

    SupplierMaintenance(const QString& mainDbPath, const QString& userCode);

    // The form's load: ShortenSupplierCodes and MarkDuplicateSupplierCodes in one transaction (a
    // failure leaves the table as it was), then the code list from FillSupplierCodeList.
    QStringList open();
    void ShortenSupplierCodes();
    void MarkDuplicateSupplierCodes();
    QStringList FillSupplierCodeList();

    // Any key in Combo1.
    static void codeKeyDown(SupplierEntry& entry);
    // Combo1 losing the focus.
    void lookUp(SupplierEntry& entry);
    // Command1.
    MaintenanceSession::SaveOutcome save(SupplierEntry& entry);
    // Command3. False when no row was current.
    bool deleteCurrent(SupplierEntry& entry);
    // After Save and Delete: the boxes emptied and the current row released; the status stays.
    void ClearSupplierEntry(SupplierEntry& entry);
    // Command4: as ClearSupplierEntry, and the status emptied too.
    void clear(SupplierEntry& entry);

    bool hasCurrent() const { return session_.hasCurrent(); }

private:
    // Every supplier in code order, in the session's record set; no row is current.
    db::TableAccess& allSuppliers();

    MaintenanceSession session_;
};

} // namespace talvern
