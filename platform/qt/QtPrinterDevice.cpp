/*
 * Paints report text and images onto an installed printer or into a PDF file in the reports
 * folder, in twips. Nothing is opened until the first print or printImage: prepareSheet then
 * starts the job and turns the pages that newPage had only counted. endDocument closes the painter
 * and device, records where the output went, and resets page and position for the next job, so a
 * job that painted nothing leaves no file and is not counted. Text is measured, and drawn where
 * possible as glyph runs, from the PrinterFonts cache keyed by the current font state.
 */
#include "QtPrinterDevice.h"
#include "PrinterSettings.h"
#include "ReportFileName.h"
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace talvern {

namespace {
constexpr int twipsPerInch = 1440;

bool isInstalledPrinter(const QString& name)
{
    // Empty names, the PDF choice and names the system does not know all lead to a PDF file.
    return !name.isEmpty() && name != PdfFilePrinter && !QPrinterInfo::printerInfo(name).isNull();
}
// Qt's PDF writer takes and frees a 10 MB buffer for every page it compresses. By default glibc hands
// that memory back to the system each time and faults it in again on the next page, which costs more
// than painting the page; keeping freed memory in the process makes long reports several times faster.
void keepFreedMemoryForPages()
{
#if defined(__GLIBC__)
    // The static initialiser applies the settings once per process, however many jobs start.
    static const bool once = [] {
        // Blocks under 32 MB, the page buffer among them, come from the heap instead of separate
        // mappings, and the heap is not trimmed until 64 MB lies free at its top.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(once);
#endif
}

} // namespace

QtPrinterDevice::QtPrinterDevice(QString reportsDir) : reportsDir_(std::move(reportsDir)), clock_(systemClock_) {}

QtPrinterDevice::QtPrinterDevice(QString reportsDir, const Clock& clock)
    : reportsDir_(std::move(reportsDir)), clock_(clock)
{
}

QtPrinterDevice::~QtPrinterDevice()
{
    // A job still open is ended so the painted pages reach the printer or the PDF file.
    if (device_)
        painter_.end();
}

PrinterFonts::Entry& QtPrinterDevice::currentFont() const
{
    return fonts_.entry(fontName(), fontSize(), fontBold(), fontItalic());
}

int QtPrinterDevice::textWidth(const QString& text) const { return currentFont().width(text); }

int QtPrinterDevice::textHeight(const QString&) const { return currentFont().height(); }

void QtPrinterDevice::applyPageLayout()
{
    const auto orientation =
        this->orientation() == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // A4 with zero margins in full-page mode puts the painter's origin at the corner of the sheet
    // for both printer and PDF.
    QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    device_->setPageLayout(layout);
}

void QtPrinterDevice::startJob()
{
    keepFreedMemoryForPages();
    std::unique_ptr<QPagedPaintDevice> device;
    if (isInstalledPrinter(printerName_)) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(printerName_);
        printer->setFullPage(true);
        printer->setDocName(jobName_);
        output_ = printerName_;
        device = std::move(printer);
    } else {
        if (!QDir().mkpath(reportsDir_))
            throw std::runtime_error(QStringLiteral("Cannot create the reports folder %1").arg(reportsDir_).toStdString());
        // The file name takes the time from clock_, so a fixed clock gives a predictable path.
        output_ = reportPdfPath(reportsDir_, jobName_, clock_.now());
        auto writer = std::make_unique<QPdfWriter>(output_);
        writer->setResolution(twipsPerInch);
        writer->setCreator(QStringLiteral("Talvern"));
        writer->setTitle(jobName_);
        device = std::move(writer);
    }
    device_ = std::move(device);
    applyPageLayout();
    // On failure the device is dropped, so the next print tries a new job instead of painting on
    // one that never opened.
    if (!painter_.begin(device_.get())) {
        device_.reset();
        throw std::runtime_error(QStringLiteral("Cannot print to %1").arg(output_).toStdString());
    }
    // Device units per twip: the PDF writer at 1440 dpi gives 1 and no scaling; a 600 dpi printer
    // gives 600/1440, about 0.417, so 1440 twips span 600 dots, one inch.
    const double scale = static_cast<double>(device_->logicalDpiX()) / twipsPerInch;
    if (scale != 1.0)
        painter_.scale(scale, scale);
    // The cached font pointer is cleared so the first drawText of this job sets its font on the
    // new painter.
    painterFont_ = nullptr;
}

void QtPrinterDevice::prepareSheet()
{
    if (!device_)
        startJob();
    // Each break asked for since the last painting turns one page now, with the layout applied
    // again first so the current orientation holds on the new sheet.
    for (; pendingBreaks_ > 0; --pendingBreaks_) {
        applyPageLayout();
        device_->newPage();
    }
}

void QtPrinterDevice::print(const QString& text)
{
    PrinterFonts::Entry& font = currentFont();
    // Empty text opens no job and paints nothing, but the position still moves by its measured
    // width.
    if (!text.isEmpty()) {
        prepareSheet();
        const QPointF baseline(currentX(), currentY() + font.ascent());
        // A glyph run from the cache is drawn when one exists; otherwise the painter's font
        // changes only when the cached font's address differs from the last one set.
        if (const auto run = font.glyphRun(text, fontUnderline())) {
            painter_.drawGlyphRun(baseline, *run);
        } else {
            const QFont& face = font.font(fontUnderline());
            if (painterFont_ != &face) {
                painter_.setFont(face);
                painterFont_ = &face;
            }
            painter_.drawText(baseline, text);
        }
    }
    setCurrentX(currentX() + font.width(text));
}

void QtPrinterDevice::printImage(const QImage& image, int widthTwips, int heightTwips)
{
    prepareSheet();
    painter_.drawImage(QRectF(currentX(), currentY(), widthTwips, heightTwips), image);
}

void QtPrinterDevice::newPage()
{
    resetPosition();
    // Before the first text there is no sheet to end: the job's first page stays page 1.
    if (!device_)
        return;
    // page_ moves at once, while the sheet itself turns only in prepareSheet, when something is
    // next painted.
    ++pendingBreaks_;
    ++page_;
}

void QtPrinterDevice::endDocument()
{
    // Cleared first, so a job that never opened a device reports no output and does not raise
    // printedJobs_.
    lastOutput_.clear();
    if (device_) {
        painter_.end();
        device_.reset();
        lastOutput_ = output_;
        ++printedJobs_;
    }
    painterFont_ = nullptr;
    pendingBreaks_ = 0;
    page_ = 1;
    resetPosition();
}

void QtPrinterDevice::resetPosition()
{
    setCurrentX(0);
    setCurrentY(0);
}

} // namespace talvern
