#pragma once
#include "CardLayout.h"
#include "VoucherCard.h"
#include <QString>

namespace talvern {

struct EditRunChoices;

// What a load run adds to the edit run: EditLoad calls it when Command2's caption is "&Load".
// The run prints only what Start Batch, Start Page and End Page let through, but hands every valid
// card of the selected files to WriteValidCard, also after the End Page has ended the printing.
class LoadRunWriter {
public:
    virtual ~LoadRunWriter() = default;

    // Once per load run, after the page-width question (so that a run ended there changes nothing)
    // and before the first card is read. False ends the run before any card.
    virtual bool InitLoadRun(const EditRunChoices& choices) = 0;
    // Each valid card, in the order the run meets it. `LocNo` is the card locator printed on the
    // report (RecPos); `DataEntry` the operator's initials. True when the card is stored; false
    // when the run keeps it out (an operator's data type not to be stored a second time).
    virtual bool WriteValidCard(const VoucherCard& CardBuffer, CardDataType dataType, const QString& LocNo,
                                const QString& DataEntry) = 0;
    // After the last card and the last summary: what was written becomes permanent. Not called when
    // the run is abandoned by an error (the writer then leaves the databases as they were).
    virtual void finishLoadRun() = 0;
    // The run was abandoned by an error after InitLoadRun: nothing it cleared or wrote may stay.
    virtual void abandonLoadRun() {}
};

} // namespace talvern
