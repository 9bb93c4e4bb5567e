/*
 * Keeps, for any printer device derived from it, the font, orientation and pen position that
 * PrinterDevice declares, as plain fields that the setters overwrite and the getters return;
 * nothing here draws, measures or ends a job, so a derived device supplies those and reads this
 * state when it prints.
 */
#pragma once
#include "PrinterDevice.h"

namespace talvern {

// Font, orientation and position state shared by every printer device.
class PrinterStateBase : public PrinterDevice {
public:
    void setFontName(const QString& name) override { fontName_ = name; }
    QString fontName() const override { return fontName_; }
    void setFontSize(double points) override { fontSize_ = points; }
    double fontSize() const override { return fontSize_; }
    void setFontBold(bool on) override { bold_ = on; }
    bool fontBold() const override { return bold_; }
    void setFontItalic(bool on) override { italic_ = on; }
    bool fontItalic() const override { return italic_; }
    void setFontUnderline(bool on) override { underline_ = on; }
    bool fontUnderline() const override { return underline_; }
    void setOrientation(PageOrientation orientation) override { orientation_ = orientation; }
    PageOrientation orientation() const override { return orientation_; }
    void setCurrentX(int twips) override { x_ = twips; }
    int currentX() const override { return x_; }
    void setCurrentY(int twips) override { y_ = twips; }
    int currentY() const override { return y_; }
    // Landscape swaps the A4 sides, so the page is 16838 twips wide and 11906 high; portrait gives
    // the reverse.
    int pageWidth() const override
    {
        return orientation_ == PageOrientation::Landscape ? A4HeightTwips : A4WidthTwips;
    }
    int pageHeight() const override
    {
        return orientation_ == PageOrientation::Landscape ? A4WidthTwips : A4HeightTwips;
    }
    void setJobName(const QString& name) override { jobName_ = name; }

protected:
    // Protected so a derived device can read it when it makes the job's output; setJobName only
    // stores it.
    QString jobName_;

private:
    // Until set, the font is Courier New at 10 points, plain, on a portrait page with the pen at
    // (0, 0).
    QString fontName_ = QStringLiteral("Courier New");
    double fontSize_ = 10;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    PageOrientation orientation_ = PageOrientation::Portrait;
    int x_ = 0;
    int y_ = 0;
};

} // namespace talvern
