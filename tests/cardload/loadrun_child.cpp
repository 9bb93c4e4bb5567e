// A load run in a process of its own, for the test that kills it half way: it clears the month,
// writes receipt cards into the year's files in the data directory given, says "half" once the
// files hold half a run, and goes on writing until it is killed.
#include "CardTestText.h"
#include "LoadRunRows.h"
#include "cardload/KovDataWriter.h"
#include "core/Kov1State.h"
#include "core/db/DatabaseFiles.h"
#include "platform/Dialogs.h"
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Nothing may be asked of a run that nobody watches.
class NoDialogs final : public talvern::Dialogs {
public:
    talvern::MessageAnswer ask(const talvern::Message& message) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::exit(3);
    }
    std::optional<QString> openFile(const talvern::FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const talvern::FileDialogRequest&) override { return std::nullopt; }
    std::optional<talvern::FontChoice> chooseFont(const talvern::FontChoice&, const QString&) override { return std::nullopt; }
    std::optional<QString> choosePrinter(const QString&) override { return std::nullopt; }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    using talvern::db::DatabaseFiles;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    talvern::Kov1State state;
    state.Period = talvern::ProcessPeriod{2026, QStringLiteral("06"), 1};
    state.MainDbPath = DatabaseFiles::mainDbPath(dir, 2026);
    state.DataDbPath = DatabaseFiles::dataDbPath(dir, 2026);
    state.MergedDbPath = DatabaseFiles::mergedDbPath(dir, 2026);
    state.CurrentUserCode = QStringLiteral("005");
    NoDialogs dialogs;
    talvern::KovDataWriter writer(state, dialogs);
    if (!writer.InitLoadRun(LoadRunRows::choices(true, {0})))
        return 4;
    LoadRunRows::spillEarly(*writer.connection());
    const talvern::VoucherCard card = cardtest::card(cardtest::cardText(
        {{1, "R0012"}, {6, "01"}, {8, "00000"}, {13, "9"}, {14, "15062026"}, {22, "11800B"}, {31, "00000012345"},
         {43, "JOHN DOE PAYER"}, {80, "07"}}));
    // The parent kills the run long before the last card; a run that reaches it commits, which the
    // test would see.
    for (int i = 1; i <= 5'000'000; ++i) {
        writer.WriteValidCard(card, talvern::CardDataType::Receipt, QStringLiteral("R0001Z1"), QStringLiteral("AB"));
        if (i == 2000) {
            std::printf("half\n");
            std::fflush(stdout);
        }
    }
    writer.finishLoadRun();
    return 0;
}
