#include "AdminCommand.h"
#include "platform/Clock.h"
#include <QCoreApplication>
#include <QTextStream>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads one line from the terminal without showing it: the system-login code is a secret.
QString askHidden(const QString& prompt)
{
    QTextStream err(stderr);
    err << prompt;
    err.flush();
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The answer is not echoed (or comes from a pipe): end the prompt's line.
    err << "\n";
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size())).trimmed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const talvern::SystemClock clock;
    return talvern::admin::runAdminCommand(app.arguments().mid(1), out, err, &askHidden, clock);
}
