#include "core/DataDirectory.h"
#include "core/Kov1State.h"
#include "core/forms/PwForm.h"
#include "platform/Clock.h"
#include "platform/qt/QtCursor.h"
#include "platform/qt/QtDialogs.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>

using namespace talvern;

namespace {

// Stands in for the splash until the main window exists.
void showSplash()
{
    auto* splash = new QLabel(QStringLiteral("TALVERN SYSTEM (KOV)"));
    splash->setObjectName(QStringLiteral("VersForm"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setAlignment(Qt::AlignCenter);
    splash->resize(480, 240);
    splash->show();
}

} // namespace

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
    const EndProgram endProgram = [] { QCoreApplication::exit(0); };

    auto* login = new PwForm(state, dialogs, clock, cursor, dataDirectory, endProgram);
    login->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(login, &PwForm::loggedIn, &app, showSplash);
    login->show();
    return app.exec();
}
