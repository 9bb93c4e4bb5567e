#include "LoginFixture.h"
#include "core/QuitProgram.h"
#include <QDialog>
#include <QTimer>
#include <QtTest>

using namespace talvern;

// Ending the program from inside a modal form: the form's loop returns and the record it was
// editing is not saved as its source closes.
class MainWindowQuitTest : public QObject {
    Q_OBJECT

private slots:
    void closingSavesAnEditedRecordInNormalRunning();
    // Last: once the program is ending, no event loop of this process runs again.
    void endingFromAModalFormDropsTheHalfEditedRecord();
};

namespace {

QString companyName(const LoginFixture& files)
{
    db::TableAccess sys;
    sys.Open(files.mainDb(), QStringLiteral("SysVariables"));
    return sys.FieldText(QStringLiteral("CompanyName_Sv"));
}

// A modal form editing the system-variables record; `whileShown` runs inside its event loop.
void editInModalForm(const LoginFixture& files, const std::function<void(QDialog&)>& whileShown)
{
    QDialog form;
    auto sys = std::make_unique<db::TableAccess>();
    sys->Open(files.mainDb(), QStringLiteral("SysVariables"));
    sys->Edit();
    sys->SetFieldText(QStringLiteral("CompanyName_Sv"), QStringLiteral("Half typed"));
    QTimer::singleShot(0, &form, [&form, whileShown] { whileShown(form); });
    form.exec();
    sys.reset();  // the form closes and with it its record source
}

} // namespace

void MainWindowQuitTest::closingSavesAnEditedRecordInNormalRunning()
{
    LoginFixture files;
    files.setSystemVariables(QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Old name"));
    editInModalForm(files, [](QDialog& form) { form.accept(); });
    QCOMPARE(companyName(files), QStringLiteral("Half typed"));
}

void MainWindowQuitTest::endingFromAModalFormDropsTheHalfEditedRecord()
{
    LoginFixture files;
    files.setSystemVariables(QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Old name"));
    const EndProgram endProgram = quitProgram();
    editInModalForm(files, [endProgram](QDialog&) { endProgram(); });
    QCOMPARE(companyName(files), QStringLiteral("Old name"));
    db::TableAccess::DropUnsavedEditsOnClose(false);
}

QTEST_MAIN(MainWindowQuitTest)
#include "tst_mainwindow_quit.moc"
