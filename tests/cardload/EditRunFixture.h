#pragma once
#include "CardTestText.h"
#include "cardload/forms/EditForm.h"
#include "core/Kov1.h"
#include "core/Kov1State.h"
#include "platform/Cursor.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/core/DbTestFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

// A data directory for June 2026, run 1: the main database with data-entry operators, accounts,
// a bank and a supplier; card files written per test; the edit form on the recording printer.
struct EditRunFixture {
    struct Operator {
        QString code;       // UserCode_U
        QString code2;      // UserCode2_U
        QString surname;
        QString othernames;
        QString type = QStringLiteral("1");
    };

    YearFixture year{2026};
    talvern::Kov1State state;
    talvern::RecordingPrinter printer;
    talvern::ScriptedDialogs dialogs;
    talvern::PlainCursor cursor;
    talvern::FixedClock clock;  // 15/06/2026
    std::unique_ptr<talvern::EditForm> form;

    // Three operators: ZED ALPHA BETA (AB, code Z1), YAN CORA DUNN (CD, Y2), WEX ELLA (E, W3).
    static QList<Operator> standardOperators()
    {
        return {{"101", "Z1", "ZED", "ALPHA BETA"}, {"102", "Y2", "YAN", "CORA DUNN"}, {"103", "W3", "WEX", "ELLA"}};
    }

    explicit EditRunFixture(const QList<Operator>& operators = standardOperators())
    {
        state.Period = talvern::ProcessPeriod{2026, QStringLiteral("06"), 1};
        state.AppDir = year.dir.path() + QLatin1Char('/');
        state.MainDbPath = year.mainDb;
        state.DataDbPath = year.datn;
        state.MergedDbPath = year.mdan;
        state.ReportCompanyName = QStringLiteral("Tenuro Kesande University");
        state.NewLine = QStringLiteral("\r\n");
        talvern::LoadLookupTables(state);
        for (const Operator& op : operators)
            YearFixture::sql(year.mainDb,
                             "insert into Users (UserCode_U, UserCode2_U, Surname_U, Othernames_U, UserType_U) "
                             "values (?, ?, ?, ?, ?)",
                             {op.code, op.code2, op.surname, op.othernames, op.type});
        for (const char* code : {"011234567", "021000000", "01754D12"})
            YearFixture::sql(year.mainDb, "insert into Charts (NewChartCode) values (?)", {QString::fromLatin1(code)});
        YearFixture::sql(year.mainDb, "insert into Suppliers (SupplierCode_S) values ('SUP01')");
    }

    talvern::EditForm& makeForm(const QString& caption = QStringLiteral("&Edit"))
    {
        form = std::make_unique<talvern::EditForm>(talvern::TaskContext{state, dialogs, clock, cursor, printer, {}});
        form->setCommand2Caption(caption);
        form->show();
        return *form;
    }

    // The card file of run 1 for the initials, one line per text.
    void writeCardFile(const QString& initials, const QList<QByteArray>& lines)
    {
        QDir(year.dir.path()).mkpath(QStringLiteral("D202606"));
        QFile f(year.dir.filePath(QStringLiteral("D202606/Ko202606.") + initials));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (const QByteArray& line : lines)
            f.write(line + "\r\n");
    }

    template <class W>
    W* control(const char* name) const
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    void selectRows(const char* list, const QList<int>& rows)
    {
        auto* w = control<QListWidget>(list);
        for (int r : rows)
            w->item(r)->setSelected(true);
    }

    // Chooses the operators and data types (List2 rows) and the report options, then clicks Command2.
    struct Run {
        QList<int> operators;
        QList<int> dataTypes;
        bool display = false;
        bool includeValid = false;
        QString startBatch{};
        QString startPage{};
        QString endPage{};
        QString fontSize = QStringLiteral("10");
    };
    void run(const Run& r)
    {
        auto* list1 = control<QListWidget>("List1");
        auto* list2 = control<QListWidget>("List2");
        list1->clearSelection();
        list2->clearSelection();
        selectRows("List1", r.operators);
        selectRows("List2", r.dataTypes);
        control<QCheckBox>("Check1")->setChecked(r.includeValid);
        control<QLineEdit>("Text3")->setText(r.startBatch);
        control<QLineEdit>("Text1")->setText(r.startPage);
        control<QLineEdit>("Text2")->setText(r.endPage);
        control<QComboBox>("Combo1")->setCurrentText(r.fontSize);
        control<QRadioButton>(r.display ? "Option2" : "Option1")->setChecked(true);
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    }

    // The printed texts of one sheet as "y x text" lines, with " _" after an underlined text.
    QStringList sheet(int page) const
    {
        QStringList out;
        for (const auto& t : printer.textsOn(page))
            out << QStringLiteral("%1 %2 %3%4").arg(t.y).arg(t.x).arg(t.text, t.underline ? QStringLiteral(" _") : QString());
        return out;
    }

    // Grid rows below the header, cells joined by "|".
    QStringList gridRows() const
    {
        QStringList out;
        const talvern::GridModel& g = form->grid();
        for (int r = 1; r < g.rows(); ++r)
            out << g.rowTexts(r).join(QLatin1Char('|'));
        return out;
    }
};

// Cards of June 2026 used across the tests, written field by field.
namespace editcards {
using cardtest::cardText;

// A receipt of 123.45, credit, batch 01.
inline QByteArray receipt(const char* voucher = "R0001", const char* batch = "01", const char* account = "011234567")
{
    return cardText({{1, voucher}, {6, "12"}, {8, "00123"}, {13, "9"}, {14, "15062026"}, {22, account},
                     {31, "00000012345"}, {42, "1"}, {43, "JOHN DOE"}, {59, "*FEES"}, {80, batch}, {82, "A"},
                     {83, "1"}});
}
// A payment of 200.00, debit.
inline QByteArray payment(const char* voucher = "C0002", const char* batch = "01", const char* recType = "1",
                          const char* particulars = "*GOODS")
{
    return cardText({{1, voucher}, {6, "12"}, {8, "00456"}, {13, recType}, {14, "16062026"}, {22, "021000000"},
                     {31, "00000020000"}, {43, "ACME LTD"}, {59, particulars}, {80, batch}, {82, "b"}, {83, "2"}});
}
// A journal of 999.00, credit.
inline QByteArray journal(const char* voucher = "01234", const char* batch = "02")
{
    return cardText({{1, voucher}, {6, "00"}, {8, "00007"}, {13, "5"}, {14, "01062026"}, {22, "011234567"},
                     {31, "00000099900"}, {42, "1"}, {43, "TRANSFER TO RESERVE"}, {80, batch}, {82, "J"}, {83, "4"}});
}
// A stores issue of 3 at 1.50 = 4.50.
inline QByteArray storesIssue(const char* batch = "03")
{
    return cardText({{1, "00123V"}, {7, "05062026"}, {15, "4"}, {16, "PAPER A4"}, {36, "RM"}, {38, "00010"},
                     {43, "05000"}, {48, "011234567"}, {57, "00003"}, {63, "00000150"}, {71, "000000450"},
                     {80, batch}, {82, "B"}, {83, "2"}});
}
// A salary breakdown of 2,500.00, debit; its batch is the month.
inline QByteArray salary(const char* recType = "3")
{
    return cardText({{1, "00042"}, {6, "00"}, {8, "00000"}, {13, recType}, {14, "25062026"}, {22, "011234567"},
                     {31, "00000250000"}, {43, "JANE ROE"}, {59, "*BASIC SALARY"}, {80, "06"}, {82, "C"}, {83, "3"}});
}
} // namespace editcards
