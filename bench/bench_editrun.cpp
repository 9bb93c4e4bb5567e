// An edit run through the edit form over 200,000 cards from four operators, one card in ten rejected:
// once shown in the grid (seconds from the click to the filled grid) and once printed into a PDF file
// (pages laid out per second, from the click to the finished file).
#include "NoQuestions.h"
#include "OperatorsYear.h"
#include "cardload/CardFactory.h"
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "platform/Cursor.h"
#include "platform/qt/QtPrinterDevice.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvern;

namespace {
// The number of cards written to each operator's June card file.
constexpr int CardsPerOperator = 50000;

// Counts the sheets a report starts, passing everything on to the real printer.
class SheetCounter final : public PrinterDevice {
public:
    explicit SheetCounter(PrinterDevice& inner) : p_(inner) {}
    // Becomes 1 at the first printed text and rises by one at each new page. For example, print,
    // newPage, newPage gives 3, and newPage followed by print gives 1.
    int sheets = 0;
    void setFontName(const QString& n) override { p_.setFontName(n); }
    QString fontName() const override { return p_.fontName(); }
    void setFontSize(double s) override { p_.setFontSize(s); }
    double fontSize() const override { return p_.fontSize(); }
    void setFontBold(bool on) override { p_.setFontBold(on); }
    bool fontBold() const override { return p_.fontBold(); }
    void setFontItalic(bool on) override { p_.setFontItalic(on); }
    bool fontItalic() const override { return p_.fontItalic(); }
    void setFontUnderline(bool on) override { p_.setFontUnderline(on); }
    bool fontUnderline() const override { return p_.fontUnderline(); }
    void setOrientation(PageOrientation o) override { p_.setOrientation(o); }
    PageOrientation orientation() const override { return p_.orientation(); }
    void setCurrentX(int t) override { p_.setCurrentX(t); }
    int currentX() const override { return p_.currentX(); }
    void setCurrentY(int t) override { p_.setCurrentY(t); }
    int currentY() const override { return p_.currentY(); }
    int pageWidth() const override { return p_.pageWidth(); }
    int pageHeight() const override { return p_.pageHeight(); }
    int textWidth(const QString& t) const override { return p_.textWidth(t); }
    int textHeight(const QString& t) const override { return p_.textHeight(t); }
    void print(const QString& t) override
    {
        if (sheets == 0)
            sheets = 1;
        p_.print(t);
    }
    void printImage(const QImage& image, int width, int height) override { p_.printImage(image, width, height); }
    void newPage() override
    {
        ++sheets;
        p_.newPage();
    }
    void endDocument() override { p_.endDocument(); }
    int page() const override { return p_.page(); }
    void setJobName(const QString& n) override { p_.setJobName(n); }
    QString lastOutput() const override { return p_.lastOutput(); }
    int printedJobs() const override { return p_.printedJobs(); }

private:
    // Holds a reference, not a copy, so the wrapped device must outlive this counter.
    PrinterDevice& p_;
};

// Receipts, payments, journals, stores issues and salary breakdowns in batches of 50; every tenth
// card carries an account the chart does not hold.
VoucherCard makeCard(int operatorNo, int i)
{
    // Cards with i % 10 == 9 carry account 099999999, which is meant to be missing from the chart,
    // so one card in ten is rejected.
    const bool rejected = i % 10 == 9;
    const std::string account = rejected ? "099999999" : "011234567";
    // Numbers cards across all operators, groups them by 50 and wraps the result into batches 1 to
    // 99. For example, operator 1 and i = 10 give (50000 + 10) / 50 = 1000, 1000 % 99 = 10, so
    // batch 11.
    const int batch = 1 + (operatorNo * CardsPerOperator + i) / 50 % 99;
    CardFactory::CashFields cash;
    cash.voucherNo = i % 10000;
    cash.bankCode = "12";
    cash.date = 20260615;
    cash.account = account;
    cash.amount = Currency::fromCents(1000 + i % 5000);
    cash.batch = batch;
    // i % 5 cycles through the five card kinds, so each kind gets a fifth of an operator's cards.
    switch (i % 5) {
    case 0:
        return CardFactory::receipt(cash);
    case 1:
        return CardFactory::payment(cash);
    case 2:
        return CardFactory::journal(cash);
    case 3: {
        CardFactory::StoresIssueFields issue;
        issue.crivNo = i % 100000;
        issue.date = 20260605;
        issue.account = account;
        issue.batch = batch;
        return CardFactory::storesIssue(issue);
    }
    default:
        cash.batch.reset();  // a salary card's batch is its month
        // Salary voucher numbers run from 1 to 99999, which keeps them above zero.
        cash.voucherNo = 1 + i % 99999;
        return CardFactory::salary(cash);
    }
}

// Selects every item in the named list; the list must exist among the form's children.
void select(EditForm& form, const char* list)
{
    for (int i = 0; i < form.findChild<QListWidget*>(QString::fromLatin1(list))->count(); ++i)
        form.findChild<QListWidget*>(QString::fromLatin1(list))->item(i)->setSelected(true);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QStringList files = makeOperatorsYear(dir.path());
    for (int op = 0; op < Operators; ++op)
        writeJuneCardFile(dir.path(), op, CardsPerOperator, [op](int i) { return makeCard(op, i); });

    Kov1State state;
    // June 2026 matches the 20260615 and 20260605 dates on the generated cards.
    state.Period = ProcessPeriod{2026, QStringLiteral("06"), 1};
    state.AppDir = dir.path() + QLatin1Char('/');
    state.MainDbPath = files.front();
    state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
    LoadLookupTables(state);
    SystemClock clock;
    NoQuestions dialogs;
    PlainCursor cursor;
    QtPrinterDevice pdf(dir.filePath(QStringLiteral("Reports")), clock);
    // The form is given the counter, so each sheet the report starts is counted before the call
    // reaches the PDF device.
    SheetCounter printer(pdf);
    EditForm form(TaskContext{state, dialogs, clock, cursor, printer, {}});
    form.setCommand2Caption(QStringLiteral("&Edit"));
    // The form is shown here because isVisible is false for a widget whose window is hidden, and
    // the grid check below depends on it.
    form.show();
    select(form, "List1");
    select(form, "List2");

    // Option2 selects the run that fills the grid; the grid check below confirms which output it
    // produced.
    form.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    QElapsedTimer timer;
    timer.start();
    form.EditLoadClick();
    const double displaySeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // With 50,000 cards per operator, one tenth rejected: 20,000 when there are four operators.
    const int rejected = Operators * CardsPerOperator / 10;
    // Requires at least two grid rows per rejected card, and a visible grid.
    if (!form.grid().isVisible() || form.grid().rows() < 2 * rejected) {
        std::fprintf(stderr, "bench_editrun: the grid holds %d rows\n", form.grid().rows());
        return 1;
    }
    std::printf("bench: edit_run_display_200k %.2f s\n", displaySeconds);
    // Handles events left pending by the display run so they do not fall inside the print timing.
    QApplication::processEvents();

    form.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    timer.restart();
    form.EditLoadClick();
    const double printSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // Requires at least one sheet per 40 rejected cards (500 sheets for 20,000) and a PDF file on
    // disk.
    if (printer.sheets < rejected / 40 || !QFileInfo::exists(pdf.lastOutput())) {
        std::fprintf(stderr, "bench_editrun: %d sheets printed\n", printer.sheets);
        return 1;
    }
    // Sheets counted by the wrapper divided by the print run's wall time.
    std::printf("bench: edit_run_print_200k_pages_per_s %.0f per_s\n", printer.sheets / printSeconds);
    return 0;
}
