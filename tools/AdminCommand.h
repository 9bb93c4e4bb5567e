#pragma once
#include "SystemCode.h"
#include <QStringList>

class QTextStream;

namespace talvern {
class Clock;
}

namespace talvern::admin {

// One command line of the administration program (the arguments after the program's name):
//   create DIR YEAR [--system-code CODE]
//   convert SRC_DIR DEST_DIR YEAR [--system-code CODE]
//   convert-file SOURCE.mdb DESTINATION [--kind main|transactions|help|plain] [--system-code CODE]
//   demo DIR [--seed N] [--cards N] [--operators N] [--accounts N] [--suppliers N]
//   upgrade FILE...
// Progress goes to out, failures to err. The system-login code, when needed and not given, is
// asked for through ask. Returns the exit status: 0 done, 1 failed, 2 a wrong command line.
int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err, const SystemCode::Ask& ask,
                    const Clock& clock);

} // namespace talvern::admin
