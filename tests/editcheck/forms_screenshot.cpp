// Pictures the edit form, the edit run's display and the edit check's display over a demo data
// directory, each saved as a PNG in the given folder: scripts/screenshot-forms.sh runs it under Xvfb.
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "core/db/Connection.h"
#include "core/db/Currency.h"
#include "editcheck/forms/CheckForm.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/qt/QtDialogs.h"
#include "platform/testing/RecordingPrinter.h"
#include "tests/tools/DemoSession.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

using namespace talvern;

namespace {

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
    const QString folder = DemoSession::outFolder(argc, argv);
    if (folder.isEmpty())
        return 2;
    DemoSession demo;
    Kov1State& state = demo.state;
    PlainCursor& cursor = demo.cursor;
    RecordingPrinter& printer = demo.printer;
    const FixedClock& clock = demo.clock;
    QtDialogs dialogs;

    EditForm edit(TaskContext{state, dialogs, clock, cursor, printer, {}});
    edit.setCommand2Caption(QStringLiteral("&Load"));
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit) || !DemoSession::saveForm(edit, folder, "edit-form.png"))
        return 1;

    // Every operator and data type, valid cards too, shown in the grid.
    edit.setCommand2Caption(QStringLiteral("&Edit"));
    DemoSession::chooseEveryOperatorAndType(edit);
    DemoSession::control<QCheckBox>(edit, "Check1")->setChecked(true);
    DemoSession::control<QRadioButton>(edit, "Option2")->setChecked(true);
    DemoSession::control<QPushButton>(edit, "Command2")->click();
    if (!DemoSession::saveForm(edit, folder, "edit-run-display.png"))
        return 1;
    edit.hide();

    loadVouchers(state.DataDbPath);
    CheckForm check(TaskContext{state, dialogs, clock, cursor, printer, {}});
    check.show();
    if (!QTest::qWaitForWindowExposed(&check))
        return 1;
    DemoSession::control<QRadioButton>(check, "Option2")->setChecked(true);
    DemoSession::control<QPushButton>(check, "Command2")->click();
    return DemoSession::saveForm(check, folder, "edit-check-display.png") ? 0 : 1;
}
