#pragma once
#include "PrinterFonts.h"
#include "platform/Clock.h"
#include "platform/FontState.h"
#include <QPainter>
#include <memory>

class QPagedPaintDevice;

namespace talvern {

// The printer of the reports. It paints on the chosen printer, or, when no printer is chosen or
// installed or the choice is "PDF file", into "<reportsDir>/<job>_<yyyyMMdd_HHmmss>.pdf".
// One device unit is one twip on the PDF (1440 dpi, full sheet, no margins); a real printer is
// scaled to twips. A job starts at the first text printed, so a job that printed nothing leaves
// nothing behind, and a page break counts only once something is printed after it.
// Throws std::runtime_error when the output cannot be opened.
class QtPrinterDevice final : public PrinterStateBase {
public:
    explicit QtPrinterDevice(QString reportsDir);
    QtPrinterDevice(QString reportsDir, const Clock& clock);
    // Finishes an open job, as leaving the program sends what was printed.
    ~QtPrinterDevice() override;
    QtPrinterDevice(const QtPrinterDevice&) = delete;
    QtPrinterDevice& operator=(const QtPrinterDevice&) = delete;

    // A printer's name or "PDF file"; takes effect at the next job.
    void setPrinterName(const QString& name) { printerName_ = name; }
    QString printerName() const { return printerName_; }

    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void print(const QString& text) override;
    void printImage(const QImage& image, int widthTwips, int heightTwips) override;
    void newPage() override;
    void endDocument() override;
    int page() const override { return page_; }
    QString lastOutput() const override { return lastOutput_; }
    int printedJobs() const override { return printedJobs_; }

private:
    PrinterFonts::Entry& currentFont() const;
    void startJob();
    // Opens the job, or turns to the page the breaks asked for, before anything is painted.
    void prepareSheet();
    void applyPageLayout();
    void resetPosition();

    QString reportsDir_;
    SystemClock systemClock_;
    const Clock& clock_;
    QString printerName_;
    mutable PrinterFonts fonts_;

    std::unique_ptr<QPagedPaintDevice> device_;
    QPainter painter_;
    const QFont* painterFont_ = nullptr;
    QString output_;
    QString lastOutput_;
    int printedJobs_ = 0;
    int page_ = 1;
    int pendingBreaks_ = 0;
};

} // namespace talvern
