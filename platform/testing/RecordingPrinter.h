#pragma once
#include "../FontState.h"
#include <QImage>
#include <QList>

namespace talvern {

// A printer that records every placed text instead of printing it. It measures with the fixed
// metrics of Courier New (advance 1229/2048 em, line height 2320/2048 em) whatever the font, so
// tests do not depend on the fonts installed.
class RecordingPrinter final : public PrinterStateBase {
public:
    struct PlacedText {
        int job = 0;   // 1 for the first job
        int page = 0;  // page within the job, 1 for the first
        int x = 0;
        int y = 0;
        QString text;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        PageOrientation orientation = PageOrientation::Portrait;
    };

    struct PlacedImage {
        int job = 0;
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;   // twips
        int height = 0;
        QImage image;
    };

    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void print(const QString& text) override;
    void printImage(const QImage& image, int widthTwips, int heightTwips) override;
    void newPage() override;
    void endDocument() override;
    int page() const override { return page_; }
    QString lastOutput() const override { return lastOutput_; }
    int printedJobs() const override { return printedJobs_; }

    const QList<PlacedText>& texts() const { return texts_; }
    const QList<PlacedImage>& images() const { return images_; }
    // Texts of one page of one job, in the order printed.
    QList<PlacedText> textsOn(int page, int job = 1) const;
    // Number of sheets that received at least one text in a job.
    int sheetsPrinted(int job = 1) const;
    int jobsEnded() const { return jobsEnded_; }
    int newPageCalls() const { return newPageCalls_; }
    QString jobName() const { return jobName_; }
    void clear();

private:
    QList<PlacedText> texts_;
    QList<PlacedImage> images_;
    int job_ = 1;
    int page_ = 1;
    int jobsEnded_ = 0;
    int printedJobs_ = 0;
    int newPageCalls_ = 0;
    QString lastOutput_;
};

} // namespace talvern
