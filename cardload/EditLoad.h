#pragma once
#include "CardErrors.h"
#include "CardLayout.h"
#include "EditRunChoices.h"
#include "ReferenceCodes.h"
#include "VoucherCard.h"
#include "core/BreakChain.h"
#include "core/db/Currency.h"
#include <QString>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvern {

class Clock;
class CardValidator;
class Cursor;
class Dialogs;
class EditRunControls;
class GridModel;
class LoadRunWriter;
class PrinterDevice;
class ReportPageLayout;
struct Kov1State;

// How a run ended and what the status line says of it.
struct EditRunOutcome {
    bool ReachedEnd = false;          // false: the width question or the End Page ended it
    QStringList MissingOperators;     // selected operators without a card file, as listed
    QStringList SkippedOperators;     // operators passed over, each with the reason
    int FilesRead = 0;                // card files opened (each at most once per run)
    std::int64_t ValidCards = 0;      // cards that passed validation
    std::int64_t RejectedCards = 0;
    bool LoadRun = false;
    // The cards a finished load run stored, per operator read (as listed), in the order read; empty
    // when the load run stopped before its end and stored nothing.
    QList<std::pair<QString, int>> StoredCards;
    bool LoadFinished = false;        // the load run's rows were made permanent
};

// What a run did, for the status line once it ends: "Load run ended: 12 cards read, 10 stored,
// 2 rejected". A load run that stopped before its end stored nothing; one that ended may keep valid
// cards out (those the month held already and the person chose not to store again).
QString RunDoneText(const EditRunOutcome& outcome);

// The edit run of the operators' card files (and, through a LoadRunWriter, the load run): every
// selected operator's file is read once and then passed over once per selected data type; each card
// of the pass's type is validated and the rejected cards (and on request the valid ones) are printed
// with their messages through ReportPageLayout or shown in the grid, with a summary per batch.
class EditLoad {
public:
    EditLoad(Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer, GridModel& grid,
             EditRunControls& controls, const Clock& clock);
    ~EditLoad();
    EditLoad(const EditLoad&) = delete;
    EditLoad& operator=(const EditLoad&) = delete;

    // The load run's storage; without one a "&Load" run is refused (see run()).
    void setLoadRunWriter(LoadRunWriter* writer) { writer_ = writer; }
    LoadRunWriter* loadRunWriter() const { return writer_; }

    // One whole run. Throws what the data source throws (db::DbError) or std::runtime_error for a card
    // file that exists but cannot be read, and std::logic_error for a load run without a writer.
    EditRunOutcome run(const EditRunChoices& choices);
    // "&Close Display": back from the grid of the last display run to the selection controls.
    void CloseReportDisplay();

    // The status line's text when selected operators had no card file.
    static QString missingFilesText(const QStringList& operators);
    // The status line's text at the end of a load run: the cards stored per operator.
    static QString storedCardsText(const QList<std::pair<QString, int>>& stored);

private:
    struct HeldCard {
        VoucherCard card;
        std::int64_t position;
    };

    void startRun(const EditRunChoices& choices);
    void runSteps(const EditRunChoices& choices, EditRunOutcome& outcome);
    void setUpLayout();
    void readCardFile(const QString& path);
    bool processOperator(const QString& entry);
    bool pass(CardDataType type, const QString& entry);
    bool processCard(const HeldCard& held, CardDataType type);

    // The running totals of the open batch.
    struct BatchTotals {
        std::int64_t BatchCardCount = 0;
        Currency BatchTotal;
        std::int64_t ValidCount = 0;
        std::int64_t InvalidCount = 0;
    };

    bool CheckBatchChange();
    bool BatchSummary(const std::string& batch, const BatchTotals& totals, bool endOfRun);
    bool AfterValidation();
    bool PrintCardLines();
    bool PrintValidCardLine();
    void GridCardRows();
    void GridValidCardRow();
    void PrintCaptionBlock(ReportPageLayout& layout);
    void PrintEditRunHeading(ReportPageLayout& layout);
    bool startPageBatchMatches() const;

    // False when the run must stop: the End Page ended the report of an edit run. A load run goes on
    // storing with its output ended.
    bool outputStep(bool frameWentOn);
    QString cardPrintLine();
    QString currentLocNo() const;
    const CardValidator& validator();

    Kov1State& state_;
    Dialogs& dialogs_;
    Cursor& cursor_;
    PrinterDevice& printer_;
    GridModel& grid_;
    EditRunControls& controls_;
    const Clock& clock_;
    LoadRunWriter* writer_ = nullptr;
    int storedCards_ = 0;  // of the operator being read
    std::unique_ptr<ReportPageLayout> layout_;
    std::optional<ReferenceCodes> codes_;
    std::unique_ptr<CardValidator> validator_;
    std::vector<HeldCard> cards_;
    const char* lastStatus_ = nullptr;
    std::int64_t validCards_ = 0;
    std::int64_t rejectedCards_ = 0;

    // ---- Run state.
    EditRunChoices choices_;
    bool loadRun_ = false;
    bool outputEnded_ = false;
    int OperatorIndex = 0;
    QString CardFilePath;
    QString OperatorInitials;  // the operator whose cards are read: the heading's and each stored card's
    CardDataType DataType = CardDataType::Receipt;
    QString RunTitle;
    VoucherCard CardBuffer;
    std::int64_t CardPosition = 0;
    std::string CardBatch;
    CardErrors Errors;
    std::string CardPrintLine;
    // The batches of the run, one level: a card of another batch closes the open one with its summary.
    std::optional<BreakChain<std::string, BatchTotals>> Batches;
    QString HeadingInitials;
    QString HeadingTitle;
    bool SummaryInProgress = false;
    // Where the batch summary's lines and a card's error messages start on paper, in twips.
    int SummaryX = 0;
};

} // namespace talvern
