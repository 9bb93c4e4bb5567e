#include "ProfilesFixture.h"
#include "reference/profiles/SuppliersProfile.h"
#include <QtTest>

using namespace talvern;

namespace {

// Layout at 10 points on the recording printer: a character is 120.02 twips wide, a line 227 high
// (249 at the title's 11 points). Heading line 2 at 400 + 227 + 100 = 727, the title at
// 727 + 2 x 249 = 1225, the captions at 1225 + 2 x 227 = 1679; detail line k at 1679 + 227 k.
// Columns: serial 720 wide at 800, code 1200 at 1580, title at 2840; 20 title characters make 2400,
// so the right-aligned texts would end at 800 + 1200 + 2400 + 500 = 4900, inside the centred texts:
// they stand one character (120) after those instead.
SuppliersReportOptions twentyCharacters(bool joined = false)
{
    SuppliersReportOptions o;
    o.Boxes = {QString(), QString(), QStringLiteral("20"), QStringLiteral("10")};
    o.SuppressAddressBreak = joined;
    return o;
}

const QStringList Heading{
    "800 400 10u |Zovuderu Daroda|",
    "5153 400 10 |KELO WORKS|",
    "6473 400 10 |Page 1|",  // 5153 + 1200 + 120
    "800 727 10 |15/06/2026|",
    "4913 727 10 |TALVERN SYSTEM|",
    "6713 727 10 |(RKOV 01)|",  // 4913 + 1680 + 120
    "4763 1225 11u |SUPPLIERS CODES|",
    "800 1679 10u |S/No|",
    "1880 1679 10u |CODE|",
    "3840 1679 10u |TITLE|",
};

} // namespace

class TestSuppliersReport : public QObject {
    Q_OBJECT

    static void addSuppliers(ProfilesFixture& f)
    {
        // Stored out of code order: the report lists them by code.
        f.addSuppliers({
            {"S0004", "\r\nAFTER A BREAK"},
            {"S0001", "  KELO SUPPLIES LTD  "},
            {"S0003", ""},
            {"S0002", "P.O. BOX 12\r\nMAIN ROAD\r\nKELO-VUN TOWN CENTRE"},
            {"S0005", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        });
    }

private slots:
    // 54 lines to a page (PageBottom 13838): the 55th supplier opens page 2; an end page of 2 stops at page 3.
    void pageBreakAndEndPage()
    {
        ProfilesFixture f;
        QList<std::pair<QString, QString>> suppliers;
        for (int i = 1; i <= 120; ++i)
            suppliers.append({QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("SUPPLIER %1").arg(i)});
        f.addSuppliers(suppliers);
        SuppliersReportOptions o = twentyCharacters();
        o.Boxes.EndPage = QStringLiteral("2");
        SuppliersProfile profile(f.services());
        QVERIFY(!profile.PrintSuppliersCodes(o));

        QCOMPARE(f.printer.sheetsPrinted(), 2);
        QCOMPARE(f.printer.jobsEnded(), 1);
        QVERIFY(!f.cursor.isBusy());
        const QStringList page1 = f.page(1).mid(10);
        QCOMPARE(page1.size(), 54 * 3);
        QCOMPARE(page1.mid(53 * 3), (QStringList{"860 13937 10 |   54|", "1640 13937 10 |S0054|",
                                                 "2900 13937 10 |SUPPLIER 54|"}));
        QStringList page2Heading = Heading;
        page2Heading[2] = QStringLiteral("6473 400 10 |Page 2|");
        QCOMPARE(f.page(2).mid(0, 10), page2Heading);
        QCOMPARE(f.page(2).mid(10, 3), (QStringList{"860 1906 10 |   55|", "1640 1906 10 |S0055|",
                                                    "2900 1906 10 |SUPPLIER 55|"}));
        QCOMPARE(f.page(2).size(), 10 + 54 * 3);
    }

    void wideTitleIsRefused()
    {
        ProfilesFixture f;
        addSuppliers(f);
        // 720 + 60 + 1200 + 60 + 82 x 120.02 = 11882 fits A4's 11906; 83 characters do not.
        f.dialogs.expectMessage(
            Message{QStringLiteral("Report Witdth > Paper Width; your report may be truncated\r\n\r\n"
                                   "Please, Select appropriate Paper size / reduce No of Chars. in Title / Printer "
                                   "orientation using:\r\n  The Printer SetUp sub-menu of FILE main Menu\r\n\r\n"
                                   "Proceed printing? "),
                    QString(), MessageButtons::Ok, MessageIcon::None},
            MessageAnswer::Ok);
        SuppliersReportOptions o = twentyCharacters();
        o.Boxes.TitleChars = QStringLiteral("83");
        SuppliersProfile profile(f.services());
        QVERIFY(!profile.PrintSuppliersCodes(o));
        QVERIFY(f.printer.texts().isEmpty());
        QVERIFY(!f.cursor.isBusy());

        o.Boxes.TitleChars = QStringLiteral("82");
        QVERIFY(profile.PrintSuppliersCodes(o));
        QCOMPARE(f.printer.sheetsPrinted(), 1);
    }

    void titleWidthMustBeAWholeNumber()
    {
        ProfilesFixture f;
        addSuppliers(f);
        f.dialogs.expectMessage(QStringLiteral("No of Characters in Title must be a whole number from 1 to 32767"));
        SuppliersReportOptions o = twentyCharacters();
        o.Boxes.TitleChars = QStringLiteral("0");
        SuppliersProfile profile(f.services());
        QVERIFY(!profile.PrintSuppliersCodes(o));
        QVERIFY(f.printer.texts().isEmpty());
    }

    void emptyTableEndsTheJobWithoutPages()
    {
        ProfilesFixture f;
        SuppliersProfile profile(f.services());
        QVERIFY(profile.PrintSuppliersCodes(twentyCharacters()));
        QCOMPARE(f.printer.jobsEnded(), 1);
        QVERIFY(f.printer.texts().isEmpty());
        QVERIFY(!f.cursor.isBusy());
    }
};

QTEST_MAIN(TestSuppliersReport)
#include "tst_suppliersreport.moc"
