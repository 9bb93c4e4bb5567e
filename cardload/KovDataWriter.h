#pragma once
#include "LoadRunWriter.h"
#include <QString>
#include <memory>

namespace talvern {

class Dialogs;
struct Kov1State;
struct ProcessPeriod;

namespace db {
class Connection;
}

// The load run's storage: each accepted card becomes one KovData row in the DATN file and one in
// the MDAN file. The whole run - the month's clearing (Check2) and every row - is one transaction
// over the DATN file with the MDAN file attached, so the two files change together or not at all:
// an error, a crash or a kill before finishLoadRun leaves both exactly as they were.
// Accepted cards are written in batches, each file's rows of a batch by one multi-row insert;
// no record set is opened over the month.
class KovDataWriter final : public LoadRunWriter {
public:
    KovDataWriter(const Kov1State& state, Dialogs& dialogs);
    ~KovDataWriter() override;  // rolls back a run that was not finished
    KovDataWriter(const KovDataWriter&) = delete;
    KovDataWriter& operator=(const KovDataWriter&) = delete;

    // Checks that the main, DATN and MDAN files exist and can be written (a message and false
    // when not, with nothing changed), starts the run's transaction and, when Check2 is ticked,
    // clears the run's unprocessed rows of the month for each selected data type in both files.
    // When it is not and the month already holds cards of this run from selected operators' data
    // types, one question lists them all first (default No): No keeps all of those cards out of the
    // files, so that one wrong answer never doubles the month; Yes stores them all.
    bool InitLoadRun(const EditRunChoices& choices) override;
    bool WriteValidCard(const VoucherCard& CardBuffer, CardDataType dataType, const QString& LocNo,
                        const QString& DataEntry) override;
    void finishLoadRun() override;
    // Undoes the run now: nothing it cleared or wrote stays. A no-op when no run is open.
    void abandonLoadRun() override;

    bool inLoadRun() const { return run_ != nullptr; }
    // The connection of the open run (the DATN file, MDAN attached); nullptr between runs.
    db::Connection* connection() const;

private:
    struct Run;
    bool filesUsable();
    // Asks once about the selected operators' data types the month already holds; No keeps them out.
    void askAboutStoredCards(const EditRunChoices& choices, const ProcessPeriod& month);
    void endRun(bool commit);

    const Kov1State& state_;
    Dialogs& dialogs_;
    std::unique_ptr<Run> run_;
};

// The clearing of the run's loaded (unprocessed) rows of the month in the given KovData table
// (schema-qualified) for some data types: the month's values (db::KovDataMonth::monthValues), then
// the letters of the dataTypes types.
QString ClearLoadedMonthQuery(const QString& kovData, int dataTypes);
// Each operator's rows of each data type in the run's month of the given KovData table, for the
// month's values (db::KovDataMonth::monthValues).
QString StoredCardsCountQuery(const QString& kovData);

} // namespace talvern
