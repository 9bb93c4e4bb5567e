#pragma once
#include <QString>

namespace talvern {

// The printer entry that writes each job to a PDF file in the data directory's Reports folder.
inline constexpr QLatin1StringView PdfFilePrinter{"PDF file"};

// The printer chosen in the set-up dialog, kept in the user's settings so the next start prints there.
class PrinterSettings {
public:
    // The stored choice; without one, the system's default printer, or "PDF file" when none is installed.
    static QString printerName();
    static void setPrinterName(const QString& name);
};

} // namespace talvern
