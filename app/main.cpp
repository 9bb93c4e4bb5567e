/*
 * Starts the application. It resolves the data directory from the --data-dir option and the user
 * settings, builds the services every form shares, registers the task forms, and shows the login
 * form. A successful login shows the version splash, and the splash's proceed signal creates the
 * main window maximized. All services are locals of main that outlive app.exec(), which the
 * reference captures in the lambdas rely on.
 */
#include "TaskForms.h"
#include "core/DataDirectory.h"
#include "core/Kov1State.h"
#include "core/QuitProgram.h"
#include "core/forms/MainForm.h"
#include "core/forms/PwForm.h"
#include "core/forms/VersForm.h"
#include "platform/Clock.h"
#include "platform/qt/PrinterSettings.h"
#include "platform/qt/QtCursor.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrinterDevice.h"
#include <QApplication>
#include <QCommandLineParser>
#include <memory>

using namespace talvern;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Talvern"));
    QApplication::setApplicationName(QStringLiteral("Talvern"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"),
                                           QStringLiteral("The data directory for this run."), QStringLiteral("DIR"));
    parser.addOption(dataDirOption);
    parser.process(app);
    const std::optional<QString> dataDirArgument =
        parser.isSet(dataDirOption) ? std::optional<QString>(parser.value(dataDirOption)) : std::nullopt;
    const QSettings settings = DataDirectory::userSettings();
    const QString dataDirectory = DataDirectory::resolve(dataDirArgument, settings);

    Kov1State state;
    SystemClock clock;
    QtDialogs dialogs;
    QtCursor cursor;
    QtPrinterDevice printer(dataDirectory + QStringLiteral("Reports"));
    printer.setPrinterName(PrinterSettings::printerName());
    TaskFormRegistry forms;
    registerTaskForms(forms);
    const EndProgram endProgram = quitProgram();

    // Held here, the main window lives until the event loop ends; a second call to openMainForm
    // would replace it.
    std::unique_ptr<MainForm> mainForm;
    auto openMainForm = [&] {
        mainForm = std::make_unique<MainForm>(MainFormServices{
            TaskContext{state, dialogs, clock, cursor, printer, endProgram}, forms,
            [] { return PrinterSettings::printerName(); },
            [](const QString& name) { PrinterSettings::setPrinterName(name); }});
        mainForm->showMaximized();
    };

    auto* login = new PwForm(state, dialogs, clock, cursor, dataDirectory, endProgram);
    // The login form deletes itself when closed.
    login->setAttribute(Qt::WA_DeleteOnClose);
    // Each successful login creates a splash, whose proceed signal opens the main window.
    QObject::connect(login, &PwForm::loggedIn, &app, [&] {
        auto* splash = new VersForm;
        QObject::connect(splash, &VersForm::proceed, &app, openMainForm);
        splash->show();
    });
    login->show();
    return app.exec();
}
