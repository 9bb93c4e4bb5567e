#pragma once
#include <QString>
#include <QStringList>

namespace talvern::admin {

// The system-variables row of a new main file.
struct NewSystemVariables {
    QString CompanyName_Sv;
    QString CurrentSession_Sv;
    QString NoOfInteger_Sv = QStringLiteral("1");     // digits a new password needs at least
    QString NoOfNonInteger_Sv = QStringLiteral("3");  // other characters it needs at least
};

// Creates the year's three database files in dir (made when missing) and whichever help file is
// missing. The main file's system-variables row gets the values, the system-login code (stored
// hashed) and "0" in its yes/no flags, so that the login and the main window can read it.
// Nothing is overwritten; when it fails, no file of the year is left behind. Returns the files made.
QStringList createYearFiles(const QString& dir, int year, const QString& systemCode, const NewSystemVariables& values);

} // namespace talvern::admin
