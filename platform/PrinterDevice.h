#pragma once
#include <QString>

class QImage;

namespace talvern {

enum class PageOrientation { Portrait, Landscape };

// The printer as the reports see it: every length in twips (1/1440 inch), text placed at an
// explicit CurrentX/CurrentY (the top of the text). Font, size, bold and orientation persist
// between jobs, as reports rely on "the printer's current font".
class PrinterDevice {
public:
    static constexpr int A4WidthTwips = 11906;   // 210 mm
    static constexpr int A4HeightTwips = 16838;  // 297 mm

    virtual ~PrinterDevice() = default;

    virtual void setFontName(const QString& name) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontBold(bool on) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual bool fontItalic() const = 0;
    virtual void setFontUnderline(bool on) = 0;
    virtual bool fontUnderline() const = 0;

    virtual void setOrientation(PageOrientation orientation) = 0;
    virtual PageOrientation orientation() const = 0;

    virtual void setCurrentX(int twips) = 0;
    virtual int currentX() const = 0;
    virtual void setCurrentY(int twips) = 0;
    virtual int currentY() const = 0;

    // Width and height of the page (the whole sheet, not its printable area) in twips.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // Whole twips at the current font.
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;

    // Places text with its top-left at (CurrentX, CurrentY); CurrentX then moves past it.
    virtual void print(const QString& text) = 0;
    // Places an image with its top-left at (CurrentX, CurrentY), drawn widthTwips by heightTwips.
    virtual void printImage(const QImage& image, int widthTwips, int heightTwips) = 0;
    virtual void newPage() = 0;
    // Ends the job; a job that printed nothing leaves no output.
    virtual void endDocument() = 0;
    // The page number within the current job, 1 for the first.
    virtual int page() const = 0;

    // Names the next job (the report code), used for the PDF file name when there is no printer.
    virtual void setJobName(const QString& name) = 0;
    // Where the last finished job went (a PDF path or the printer's name); empty when it printed nothing.
    virtual QString lastOutput() const = 0;
    // Finished jobs that left output, counted from the device's making.
    virtual int printedJobs() const = 0;

    void printAt(int x, int y, const QString& text)
    {
        setCurrentX(x);
        setCurrentY(y);
        print(text);
    }
};

// Made before a run, says after it where the run's printed output went: empty when the run ended no
// job that printed anything, even if an earlier run's output is still the printer's last.
class PrintedJob {
public:
    explicit PrintedJob(const PrinterDevice& printer) : printer_(printer), before_(printer.printedJobs()) {}
    QString output() const { return printer_.printedJobs() > before_ ? printer_.lastOutput() : QString(); }

private:
    const PrinterDevice& printer_;
    int before_;
};

} // namespace talvern
