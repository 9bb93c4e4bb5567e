#pragma once
#include "DemoSize.h"
#include <QDate>
#include <QString>
#include <cstdint>

class QTextStream;

namespace talvern::admin {

// The demo's sign-ins, which the README states.
namespace DemoLogins {
inline constexpr const char* SystemCode = "SYS246";        // the system login: empty surname, this password
inline constexpr const char* AccountantPassword = "ledger26";
inline constexpr const char* OperatorPassword = "entry123";
} // namespace DemoLogins

struct DemoOptions {
    DemoSize size;
    std::uint64_t seed = 1;
    QDate today;  // the process year and month are today's; the card dates lie in that month
};

// A ready data directory to try the whole month with: the year's three database files and both
// help files; the system-variables row (company, password composition, hashed system-login code);
// an accountant and the data-entry operators with their passwords (hashed); a task row with
// access levels for every task of the main window; the chart of accounts; the suppliers; help
// texts; and each operator's card file of the month (run 1) with valid and faulty cards of all
// five data types. The directory appears complete or not at all, and is never written over.
class DemoDirectory {
public:
    static void create(const QString& dir, const DemoOptions& options, QTextStream& out);
    // The card file of an operator for run 1: dir/D<yyyy><mm>/Ko<yyyy><mm>.<initials>.
    static QString cardFilePath(const QString& dir, const QDate& month, const QString& initials);
};

} // namespace talvern::admin
