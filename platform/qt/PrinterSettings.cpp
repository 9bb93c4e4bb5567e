/*
 * Keeps the chosen printer's name under one key of the per-user QSettings. Reading falls back to
 * the system's default printer and then to the PDF entry.
 */
#include "PrinterSettings.h"
#include <QPrinterInfo>
#include <QSettings>

namespace talvern {

namespace {
constexpr auto printerKey = "Printer/Name";

// Settings are opened afresh on each call, and QSettings writes a set value back itself.
QSettings userSettings() { return QSettings(QStringLiteral("Talvern"), QStringLiteral("Talvern")); }
} // namespace

QString PrinterSettings::printerName()
{
    const QString stored = userSettings().value(QLatin1StringView(printerKey)).toString();
    // An empty stored value counts as no choice.
    if (!stored.isEmpty())
        return stored;
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    return systemDefault.isEmpty() ? QString(PdfFilePrinter) : systemDefault;
}

void PrinterSettings::setPrinterName(const QString& name)
{
    userSettings().setValue(QLatin1StringView(printerKey), name);
}

} // namespace talvern
