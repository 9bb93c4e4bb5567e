// Pictures the edit form, the edit run's display and the edit check's display over a demo data
// directory, each saved as a PNG in the given folder: scripts/screenshot-forms.sh runs it under Xvfb.
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "core/db/Connection.h"
#include "core/db/Currency.h"
#include "core/db/DatabaseFiles.h"
#include "editcheck/forms/CheckForm.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/qt/QtDialogs.h"
#include "platform/testing/RecordingPrinter.h"
#include "tools/DemoDirectory.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cstdio>

using namespace talvern;

namespace {

bool save(QWidget& form, const QString& folder, const char* name)
{
    QTest::qWait(200);
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

template <class W>
W* control(QWidget& form, const char* name)
{
    return form.findChild<W*>(QString::fromLatin1(name));
}

// Fourteen batches of loaded vouchers, more than the edit check's grid shows at once.
void loadVouchers(const QString& datn)
{
    const auto file = db::Connection::open(datn);
    for (int batch = 1; batch <= 14; ++batch)
        for (int voucher = 1; voucher <= batch % 4 + 1; ++voucher)
            file->execute(QStringLiteral("INSERT INTO KovData (VoucherNo, ProcessDate, Amount, DRCR, BatchNo, DataType, "
                                         "SuppNo) VALUES (?, 20260610, ?, ' ', ?, 'R', '1')"),
                          {QStringLiteral("%1").arg(voucher, 5, 10, QLatin1Char('0')),
                           db::Value(Currency::parse(QStringLiteral("1250.75"))->units() * voucher),
                           QStringLiteral("%1").arg(batch, 2, 10, QLatin1Char('0'))});
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: forms_screenshot OUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    QTemporaryDir temp;
    const QString data = temp.filePath(QStringLiteral("data"));
    QString log;
    QTextStream logStream(&log);
    admin::DemoOptions options;
    options.today = QDate(2026, 6, 15);
    admin::DemoDirectory::create(data, options, logStream);

    Kov1State state;
    state.ProcessYear = 2026;
    state.ProcessMonth = QStringLiteral("06");
    state.RunNo = 1;
    state.AppDir = data + QLatin1Char('/');
    state.MainDbPath = db::DatabaseFiles::mainDbPath(data, 2026);
    state.DataDbPath = db::DatabaseFiles::dataDbPath(data, 2026);
    state.MergedDbPath = db::DatabaseFiles::mergedDbPath(data, 2026);
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University, Kelo-Vun");
    state.NewLine = QStringLiteral("\r\n");
    LoadLookupTables(state);
    QtDialogs dialogs;
    PlainCursor cursor;
    RecordingPrinter printer;
    const FixedClock clock(QDateTime(options.today, QTime(10, 0)));

    EditForm edit(TaskContext{state, dialogs, clock, cursor, printer, {}});
    edit.setCommand2Caption(QStringLiteral("&Load"));
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit) || !save(edit, folder, "edit-form.png"))
        return 1;

    // Every operator and data type, valid cards too, shown in the grid.
    edit.setCommand2Caption(QStringLiteral("&Edit"));
    auto* operators = control<QListWidget>(edit, "List1");
    for (int i = 0; i < operators->count(); ++i)
        operators->item(i)->setSelected(true);
    auto* types = control<QListWidget>(edit, "List2");
    for (int i = 0; i < 5; ++i)
        types->item(i)->setSelected(true);
    control<QCheckBox>(edit, "Check1")->setChecked(true);
    control<QRadioButton>(edit, "Option2")->setChecked(true);
    control<QPushButton>(edit, "Command2")->click();
    if (!save(edit, folder, "edit-run-display.png"))
        return 1;
    edit.hide();

    loadVouchers(state.DataDbPath);
    CheckForm check(TaskContext{state, dialogs, clock, cursor, printer, {}});
    check.show();
    if (!QTest::qWaitForWindowExposed(&check))
        return 1;
    control<QRadioButton>(check, "Option2")->setChecked(true);
    control<QPushButton>(check, "Command2")->click();
    return save(check, folder, "edit-check-display.png") ? 0 : 1;
}
