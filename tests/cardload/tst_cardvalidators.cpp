/*
 * Qt Test cases for CardValidator, with one data-driven slot per data type. Each row gives a card,
 * the chart and supplier codes the validator knows, and the exact messages expected, in order.
 * validated runs a row the way a run does: StarRule first, then the validator for the pass, then
 * the collected messages. Further slots check the status line each validator announces, that an
 * errors object keeps only the last card's messages, the message for a card of no type, and that
 * cards built by CardFactory pass both recognition and validation.
 */
#include "CardTestText.h"
#include "cardload/CardFactory.h"
#include "cardload/CardRecognition.h"
#include "cardload/CardValidator.h"
#include "cardload/StarRule.h"
#include <QtTest>

using namespace talvern;
using cardtest::At;
using cardtest::blanks;
using cardtest::cardText;

namespace {
// Process period of every case: March 2024.
const ProcessPeriod March2024{2024, QStringLiteral("03"), 1};

// The bank-code rows show that a bank code counts as known when a known chart code reads 01754,
// then D or C, then the two bank characters, in any case. Here 12 and 58 are known that way.
const QStringList StandardCharts = {"011234567", "01754D12", "01754C58"};
const QStringList StandardSuppliers = {"SUP01"};

// These baseline cards draw no message. Most rows overwrite a single field of one of them with the
// two-argument cardText, so the row shows only the field under test.
const QByteArray ValidReceipt = cardText({{1, "R0001"}, {6, "12"}, {8, "00123"}, {13, "9"}, {14, "15032024"},
                                          {22, "011234567"}, {31, "00000012345"}, {43, "JOHN DOE"}, {59, "*FEES"},
                                          {80, "01"}, {82, "A"}, {83, "1"}});
const QByteArray ValidPayment = cardText({{1, "C0001"}, {6, "12"}, {8, "00123"}, {13, "1"}, {14, "15032024"},
                                          {22, "011234567"}, {31, "00000012345"}, {43, "ACME LTD"}, {59, "*GOODS"},
                                          {80, "01"}, {82, "A"}, {83, "1"}});
// The structured particulars are an LPO in columns 59 to 63, an invoice in 64 to 69, an S. R. V.
// in 70 to 74 and a supplier code in 75 to 79, which must be a known supplier.
const QByteArray StructuredPayment = cardText(ValidPayment, {{59, "00012" "000345" "00067" "SUP01"}});
const QByteArray ValidJournal = cardText({{1, "01234"}, {6, "00"}, {8, "00007"}, {13, "5"}, {14, "01032024"},
                                          {22, "011234567"}, {31, "00000099900"}, {42, "1"},
                                          {43, "TRANSFER TO RESERVE"}, {80, "02"}, {82, "J"}, {83, "4"}});
// The quantity issued is 3 and the rate is 150 cents, so the value must be 3 × 150 = 450 cents for
// the product check to pass.
const QByteArray ValidStoresIssue = cardText({{1, "00123V"}, {7, "05032024"}, {15, "4"}, {16, "PAPER A4"}, {36, "RM"},
                                              {38, "00010"}, {43, "05000"}, {48, "011234567"}, {57, "00003"},
                                              {63, "00000150"}, {71, "000000450"}, {80, "03"}, {82, "B"}, {83, "2"}});
// Batch 03 is the month of the period, which the salary check requires.
const QByteArray ValidSalary = cardText({{1, "00042"}, {6, "00"}, {8, "00000"}, {13, "3"}, {14, "25032024"},
                                         {22, "011234567"}, {31, "00000250000"}, {43, "JANE ROE"},
                                         {59, "*BASIC SALARY"}, {80, "03"}, {82, "C"}, {83, "3"}});

// Unless a row says otherwise, it validates against the standard charts and suppliers.
void addRow(const char* name, const QByteArray& card, const QStringList& expected,
            const QStringList& charts = StandardCharts, const QStringList& suppliers = StandardSuppliers)
{
    QTest::newRow(name) << card << charts << suppliers << expected;
}

// Every _data function calls this first, so that addRow's four values match the columns in order.
void columns()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QStringList>("suppliers");
    QTest::addColumn<QStringList>("expected");
}

// As the run does it: the star rule first, then the validator of the pass.
QStringList validated(CardDataType type)
{
    // QFETCH works inside this helper because it is only called from a test slot, while that
    // slot's current data row is active.
    QFETCH(QByteArray, card);
    QFETCH(QStringList, charts);
    QFETCH(QStringList, suppliers);
    const ReferenceCodes codes = ReferenceCodes::fromLists(charts, suppliers);
    CardValidator validator(codes, March2024);
    VoucherCard buffer = cardtest::card(card);
    StarRule(buffer);
    CardErrors errors;
    // Messages come out in the order the validator checks the fields, and the expected lists
    // compare exactly against that order.
    validator.validate(type, buffer, errors);
    return errors.messageList();
}
} // namespace

class TestCardValidators : public QObject {
    Q_OBJECT

private slots:
    void receipt_data();
    void receipt() { QFETCH(QStringList, expected); QCOMPARE(validated(CardDataType::Receipt), expected); }
    void payment_data();
    void payment() { QFETCH(QStringList, expected); QCOMPARE(validated(CardDataType::Payment), expected); }
    void journal_data();
    void journal() { QFETCH(QStringList, expected); QCOMPARE(validated(CardDataType::Journal), expected); }
    void storesIssue_data();
    void storesIssue() { QFETCH(QStringList, expected); QCOMPARE(validated(CardDataType::StoresIssue), expected); }
    void salary_data();
    void salary() { QFETCH(QStringList, expected); QCOMPARE(validated(CardDataType::Salary), expected); }

    void statusLines();
    void messagesOfTheLastCardOnly();
    void cardOfNoType();
    void factoryCardsAreValid_data();
    void factoryCardsAreValid();
};

void TestCardValidators::receipt_data()
{
    columns();
    addRow("valid", ValidReceipt, {});
    // A card that is blank except for R and 9 trips every field check, in column order. The date
    // is reported twice: once as not a date and once as outside the period.
    addRow("blank but for the type columns", cardText({{1, "R"}, {13, "9"}}),
           {"Voucher No:- R" + blanks(4) + " not valid; CC 01-05", "Bank Code:- " + blanks(2) + " not valid; CC 06-07",
            "Cheque No:- " + blanks(5) + " not valid; CC 08-12", "Date:-   /  /     not Valid; CC 14-21",
            "Date:-   /  /     not for this Transaction; CC 14-21",
            "Chart Code:- " + blanks(9) + " not valid; CC 22-30", "Amount:- " + blanks(11) + " not valid; CC 31-41",
            "Payer's Name:- " + blanks(16) + " not valid; CC 43-58", "Particulars of Receipt:- not numeric; CC 59-79",
            "Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    addRow("voucher with a letter", cardText(ValidReceipt, {{1, "R00A1"}}), {"Voucher No:- R00A1 not valid; CC 01-05"});
    // The receipt validator only checks the voucher's digits. R00A1 fails on its A, while Z0001
    // passes, because recognition decides the letter.
    addRow("voucher letter not tested", cardText(ValidReceipt, {{1, "Z0001"}}), {});
    addRow("bank known as D only", cardText(ValidReceipt, {{6, "12"}}), {}, {"011234567", "01754D12"});
    addRow("bank known as C only", cardText(ValidReceipt, {{6, "58"}}), {}, {"011234567", "01754C58"});
    addRow("bank 99 unknown", cardText(ValidReceipt, {{6, "99"}}), {"Bank Code:- 99 not valid; CC 06-07"});
    addRow("bank code in lower case chart", cardText(ValidReceipt, {{6, "ab"}}), {}, {"011234567", "01754dAB"});
    // Neither 01754E12, which has the wrong letter, nor 1754D12, which lacks the leading 0, makes
    // 12 a known bank.
    addRow("bank of another prefix", cardText(ValidReceipt, {{6, "12"}}), {"Bank Code:- 12 not valid; CC 06-07"},
           {"011234567", "01754E12", "1754D12"});
    // Blanks around the cheque number are accepted, but a blank between its digits is not.
    addRow("cheque with inner blank", cardText(ValidReceipt, {{8, "12 34"}}), {"Cheque No:- 12 34 not valid; CC 08-12"});
    addRow("cheque with blanks around", cardText(ValidReceipt, {{8, " 123 "}}), {});
    // The period check looks only at month and year. 32/03/2024 and 00/03/2024 fail as dates but
    // fall in March 2024, while 29/02/2023 and 01/13/2024 fail both checks.
    addRow("date 32 March", cardText(ValidReceipt, {{14, "32032024"}}), {"Date:- 32/03/2024 not Valid; CC 14-21"});
    addRow("date 29 February of a common year", cardText(ValidReceipt, {{14, "29022023"}}),
           {"Date:- 29/02/2023 not Valid; CC 14-21", "Date:- 29/02/2023 not for this Transaction; CC 14-21"});
    addRow("date month 13", cardText(ValidReceipt, {{14, "01132024"}}),
           {"Date:- 01/13/2024 not Valid; CC 14-21", "Date:- 01/13/2024 not for this Transaction; CC 14-21"});
    addRow("date day 00", cardText(ValidReceipt, {{14, "00032024"}}), {"Date:- 00/03/2024 not Valid; CC 14-21"});
    addRow("date day with a blank", cardText(ValidReceipt, {{14, " 5032024"}}), {"Date:-  5/03/2024 not Valid; CC 14-21"});
    addRow("date of another month", cardText(ValidReceipt, {{14, "15042024"}}),
           {"Date:- 15/04/2024 not for this Transaction; CC 14-21"});
    addRow("date of another year", cardText(ValidReceipt, {{14, "15032023"}}),
           {"Date:- 15/03/2023 not for this Transaction; CC 14-21"});
    addRow("date month as one digit", cardText(ValidReceipt, {{14, "153 2024"}}),
           {"Date:- 15/3 /2024 not Valid; CC 14-21", "Date:- 15/3 /2024 not for this Transaction; CC 14-21"});
    // 29 February 2024 is a real date, so only the period check fails.
    addRow("date 29 February of a leap year", cardText(ValidReceipt, {{14, "29022024"}}),
           {"Date:- 29/02/2024 not for this Transaction; CC 14-21"});
    // The account is trimmed and upper-cased before the lookup, so "  abc123 " finds ABC123.
    addRow("account with blanks around", cardText(ValidReceipt, {{22, "  abc123 "}}), {}, {"ABC123", "01754D12"});
    addRow("account unknown", cardText(ValidReceipt, {{22, "099999999"}}),
           {"Chart Code:- 099999999 not valid; CC 22-30"});
    // Text shaped like SQL is just an unknown code, and the message echoes it as typed.
    addRow("account as SQL text", cardText(ValidReceipt, {{22, "'or 1=1--"}}),
           {"Chart Code:- 'or 1=1-- not valid; CC 22-30"});
    // An all-blank account does not match an empty known code.
    addRow("blank account against an empty code", cardText(ValidReceipt, {{22, "         "}}),
           {"Chart Code:- " + blanks(9) + " not valid; CC 22-30"}, {"", "01754D12"});
    // Blanks before the digits stand where zeros would; blanks after them would shift every digit.
    addRow("amount with blanks before the digits", cardText(ValidReceipt, {{31, "      12345"}}), {});
    addRow("amount with blanks around", cardText(ValidReceipt, {{31, "   12345   "}}),
           {"Amount:-    12345    not valid; CC 31-41"});
    addRow("amount with a letter", cardText(ValidReceipt, {{31, "00000012A45"}}),
           {"Amount:- 00000012A45 not valid; CC 31-41"});
    addRow("amount with a sign", cardText(ValidReceipt, {{31, "-0000012345"}}),
           {"Amount:- -0000012345 not valid; CC 31-41"});
    addRow("amount with a point", cardText(ValidReceipt, {{31, "000000123.4"}}),
           {"Amount:- 000000123.4 not valid; CC 31-41"});
    // A receipt accepts a blank or 1 in column 42; the valid receipt leaves it blank.
    addRow("credit", cardText(ValidReceipt, {{42, "1"}}), {});
    addRow("debit credit code 2", cardText(ValidReceipt, {{42, "2"}}), {"Debit/Credit Code:- 2 not valid; CC 42-42"});
    addRow("payer's name blank", cardText(ValidReceipt, {{43, "                "}}),
           {"Payer's Name:- " + blanks(16) + " not valid; CC 43-58"});
    // Without a star in column 59, the receipt's particulars are reported as not numeric.
    addRow("particulars without star", cardText(ValidReceipt, {{59, " FEES"}}),
           {"Particulars of Receipt:- not numeric; CC 59-79"});
    // With the star present, only columns 60 to 79 must hold text, and one character at 79 is
    // enough.
    addRow("star and blank particulars", cardText(ValidReceipt, {{59, "*                    "}}),
           {"Particulars of Receipt should not be blank; CC 60-79"});
    addRow("particulars in column 79 only", cardText(ValidReceipt, {{59, "*                   X"}}), {});
    addRow("batch not numeric", cardText(ValidReceipt, {{80, "0A"}}), {"Batch No:- 0A not valid; CC 80-81"});
    // Columns 82 and 83 are not checked.
    addRow("section and clerk anything", cardText(ValidReceipt, {{82, "~ "}}), {});
}

void TestCardValidators::payment_data()
{
    columns();
    addRow("valid free text", ValidPayment, {});
    addRow("valid structured", StructuredPayment, {});
    addRow("every record type", cardText(ValidPayment, {{13, "7"}}), {});
    addRow("blank but for the type columns", cardText({{1, "C"}, {13, "2"}}),
           {"Voucher No:- C" + blanks(4) + " not valid; CC 01-05", "Bank Code:- " + blanks(2) + " not valid; CC 06-07",
            "Cheque No:- " + blanks(5) + " not valid; CC 08-12", "Date:-   /  /     not Valid; CC 14-21",
            "Date:-   /  /     not for this Transaction; CC 14-21",
            "Chart Code:- " + blanks(9) + " not valid; CC 22-30", "Amount:- " + blanks(11) + " not valid; CC 31-41",
            "Payer's Name:- " + blanks(16) + " not valid; CC 43-58",
            "Particulars of Payment (LPO):- " + blanks(5) + " not numeric; CC 59-63",
            "Particulars of Payment (Invoice No):- " + blanks(6) + " not numeric; CC 64-69",
            "Particulars of Payment (S. R. V.):- " + blanks(5) + " not numeric; CC 70-74",
            "Particulars of Payment (Supplier's Code):- " + blanks(5) + " not valid; CC 75-79",
            "Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    // Every payment check fails here at once. Both date messages appear for 31/04/2023, and the
    // name check uses the same Payer's Name label as a receipt.
    addRow("every check failing", cardText({{1, "CX"}, {6, "99"}, {8, "A"}, {13, "6"}, {14, "31042023"}, {22, "X"},
                                            {31, "A"}, {42, "9"}, {59, "L"}, {64, "I"}, {70, "S"}, {75, "NOSUP"},
                                            {80, "B"}}),
           {"Voucher No:- CX" + blanks(3) + " not valid; CC 01-05", "Bank Code:- 99 not valid; CC 06-07",
            "Cheque No:- A" + blanks(4) + " not valid; CC 08-12", "Date:- 31/04/2023 not Valid; CC 14-21",
            "Date:- 31/04/2023 not for this Transaction; CC 14-21", "Chart Code:- X" + blanks(8) + " not valid; CC 22-30",
            "Amount:- A" + blanks(10) + " not valid; CC 31-41", "Debit/Credit Code:- 9 not valid; CC 42-42",
            "Payer's Name:- " + blanks(16) + " not valid; CC 43-58",
            "Particulars of Payment (LPO):- L" + blanks(4) + " not numeric; CC 59-63",
            "Particulars of Payment (Invoice No):- I" + blanks(5) + " not numeric; CC 64-69",
            "Particulars of Payment (S. R. V.):- S" + blanks(4) + " not numeric; CC 70-74",
            "Particulars of Payment (Supplier's Code):- NOSUP not valid; CC 75-79",
            "Batch No:- B" + blanks(1) + " not valid; CC 80-81"});
    addRow("bank 99 unknown", cardText(ValidPayment, {{6, "99"}}), {"Bank Code:- 99 not valid; CC 06-07"});
    addRow("bank known as C only", cardText(ValidPayment, {{6, "58"}}), {});
    addRow("payee's name blank", cardText(ValidPayment, {{43, "                "}}),
           {"Payer's Name:- " + blanks(16) + " not valid; CC 43-58"});
    // The blank-particulars message for a payment names columns 59 to 79, where a receipt's names
    // 60 to 79.
    addRow("star and blank particulars", cardText(ValidPayment, {{59, "*                    "}}),
           {"Particulars of Payment should not be blank; CC 59-79"});
    // Only the fields that fail are named: 0A012 and 0 067 are reported, while the invoice 000345
    // passes.
    addRow("structured with bad numbers", cardText(StructuredPayment, {{59, "0A012" "000345" "0 067"}}),
           {"Particulars of Payment (LPO):- 0A012 not numeric; CC 59-63",
            "Particulars of Payment (S. R. V.):- 0 067 not numeric; CC 70-74"});
    addRow("LPO with two points", cardText(StructuredPayment, {{59, "1.2.3"}}),
           {"Particulars of Payment (LPO):- 1.2.3 not numeric; CC 59-63"});
    // Each structured number may have blanks around it, and the supplier code is matched
    // regardless of case.
    addRow("structured numbers with blanks around", cardText(StructuredPayment, {{59, " 12  " " 345  " "  67 "}}), {});
    addRow("supplier in lower case", cardText(StructuredPayment, {{75, "sup01"}}), {});
    // A leading blank on the card and a trailing blank in the known code do not meet, so SUP1 is
    // not found.
    addRow("supplier typed with a leading blank", cardText(StructuredPayment, {{75, " SUP1"}}),
           {"Particulars of Payment (Supplier's Code):-  SUP1 not valid; CC 75-79"}, StandardCharts, {"SUP1 "});
    addRow("supplier unknown", cardText(StructuredPayment, {{75, "XYZ99"}}),
           {"Particulars of Payment (Supplier's Code):- XYZ99 not valid; CC 75-79"});
    addRow("blank supplier against a blank code", cardText(StructuredPayment, {{75, "     "}}),
           {"Particulars of Payment (Supplier's Code):- " + blanks(5) + " not valid; CC 75-79"}, StandardCharts,
           {"     "});
    // With type 8, StarRule writes the star first. The card therefore reaches the free-text check
    // and fails as blank, not on the structured fields.
    addRow("type 8 blank particulars get the star", cardText(ValidPayment, {{13, "8"}, {59, "      "}}),
           {"Particulars of Payment should not be blank; CC 59-79"});
    // The star shifts the old structured text into free text, so the unknown supplier XYZ99 is no
    // longer checked.
    addRow("type 8 structured particulars become free text", cardText(StructuredPayment, {{13, "8"}, {75, "XYZ99"}}),
           {});
    addRow("amount with a point", cardText(ValidPayment, {{31, "00000123.45"}}),
           {"Amount:- 00000123.45 not valid; CC 31-41"});
    // A payment batch may carry a leading blank; a stores issue rejects "3 ".
    addRow("batch with blanks around", cardText(ValidPayment, {{80, " 1"}}), {});
}

void TestCardValidators::journal_data()
{
    columns();
    addRow("valid credit", ValidJournal, {});
    addRow("valid debit", cardText(ValidJournal, {{42, " "}}), {});
    // A journal draws no voucher message for 0 followed by blanks, and no payer's name check. Its
    // text is checked instead as narrations in columns 43 to 79.
    addRow("blank but for the type columns", cardText({{1, "0"}, {13, "5"}}),
           {"Bank Code:- " + blanks(2) + " not valid; CC 06-07", "Cheque No:- " + blanks(5) + " not valid; CC 08-12",
            "Date:-   /  /     not Valid; CC 14-21", "Date:-   /  /     not for this Transaction; CC 14-21",
            "Chart Code:- " + blanks(9) + " not valid; CC 22-30", "Amount:- " + blanks(11) + " not valid; CC 31-41",
            "Narrations:- should not be blank; CC 43-79", "Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    addRow("voucher with a letter", cardText(ValidJournal, {{1, "0A123"}}), {"Voucher No:- 0A123 not numeric; CC 01-05"});
    addRow("voucher with an inner blank", cardText(ValidJournal, {{1, "01 23"}}),
           {"Voucher No:- 01 23 not numeric; CC 01-05"});
    // Both 01 and a bank known from the charts are rejected; the valid journal carries 00.
    addRow("bank code 01", cardText(ValidJournal, {{6, "01"}}), {"Bank Code:- 01 not valid; CC 06-07"});
    addRow("bank code of a real bank", cardText(ValidJournal, {{6, "12"}}), {"Bank Code:- 12 not valid; CC 06-07"});
    // Journal accounts are looked up with their blanks: " 11234567" matches only a known code with
    // the same leading blank. Case is still folded, as the lower-case row shows.
    addRow("account looked up with its blanks", cardText(ValidJournal, {{22, " 11234567"}}),
           {"Chart Code:-  11234567 not valid; CC 22-30"}, {"11234567"});
    addRow("account stored with the same blanks", cardText(ValidJournal, {{22, " 11234567"}}), {}, {" 11234567"});
    addRow("account in lower case", cardText(ValidJournal, {{22, "01abc4567"}}), {}, {"01ABC4567"});
    addRow("narration blank", cardText(ValidJournal, {{43, "                     "}}),
           {"Narrations:- should not be blank; CC 43-79"});
    addRow("narration in column 79 only", cardText(ValidJournal, {{43, "                     "}, {79, "X"}}), {});
    addRow("amount with a sign", cardText(ValidJournal, {{31, "+0000099900"}}),
           {"Amount:- +0000099900 not valid; CC 31-41"});
    addRow("batch 2A", cardText(ValidJournal, {{80, "2A"}}), {"Batch No:- 2A not valid; CC 80-81"});
}

void TestCardValidators::storesIssue_data()
{
    columns();
    addRow("valid", ValidStoresIssue, {});
    // A stores issue blank but for 00001V and type 4 gets no CRIV message. The class number is
    // reported twice, and the value check fails even though every number is blank.
    addRow("blank but for the type columns", cardText({{1, "00001V"}, {15, "4"}}),
           {"Date:-   /  /     not Valid; CC 07-14", "Date:-   /  /     not for this Transaction; CC 07-14",
            "Quantity Required:- " + blanks(5) + " not numeric; CC 38-42",
            "Class & Item No:- " + blanks(5) + " not numeric; CC 43-47",
            "Inv Code - Class & Item No:- " + blanks(5) + " not Valid; CC 43-47",
            "Chart Code:- " + blanks(9) + " not valid; CC 48-56",
            "Quantity Issued:- " + blanks(5) + " not numeric; CC 57-61", "Rate:- " + blanks(8) + " not numeric; CC 63-70",
            "Value:- " + blanks(9) + " not numeric; CC 71-79", "No Issued * Rate Not Equal to Value Amount",
            "Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    addRow("criv with a leading blank", cardText(ValidStoresIssue, {{1, " 0123V"}}),
           {"CRIV No:-  0123V not valid; CC 01-06"});
    addRow("date 32 March", cardText(ValidStoresIssue, {{7, "32032024"}}), {"Date:- 32/03/2024 not Valid; CC 07-14"});
    addRow("date of another month", cardText(ValidStoresIssue, {{7, "05042024"}}),
           {"Date:- 05/04/2024 not for this Transaction; CC 07-14"});
    addRow("impossible date of another month", cardText(ValidStoresIssue, {{7, "31042024"}}),
           {"Date:- 31/04/2024 not Valid; CC 07-14", "Date:- 31/04/2024 not for this Transaction; CC 07-14"});
    // Unlike the amount of a receipt, the quantity required may not have leading blanks.
    addRow("quantity required with blanks", cardText(ValidStoresIssue, {{38, "   10"}}),
           {"Quantity Required:-    10 not numeric; CC 38-42"});
    // Whether a class and item number is a valid inventory code does not depend on the chart list.
    // 05000 and 70000 pass, while 06000 and 70001 fail only that second check.
    addRow("class 05000 single value", cardText(ValidStoresIssue, {{43, "05000"}}), {});
    addRow("class 06000 without account", cardText(ValidStoresIssue, {{43, "06000"}}),
           {"Inv Code - Class & Item No:- 06000 not Valid; CC 43-47"});
    addRow("class 0A001", cardText(ValidStoresIssue, {{43, "0A001"}}),
           {"Class & Item No:- 0A001 not numeric; CC 43-47", "Inv Code - Class & Item No:- 0A001 not Valid; CC 43-47"});
    addRow("class 70000", cardText(ValidStoresIssue, {{43, "70000"}}), {});
    addRow("class 70001", cardText(ValidStoresIssue, {{43, "70001"}}),
           {"Inv Code - Class & Item No:- 70001 not Valid; CC 43-47"});
    addRow("account looked up with its blanks", cardText(ValidStoresIssue, {{48, "11234567 "}}),
           {"Chart Code:- 11234567  not valid; CC 48-56"}, {"11234567"});
    // Column 62 must not hold a credit code; the valid issue leaves it blank.
    addRow("credit code 1", cardText(ValidStoresIssue, {{62, "1"}}), {"Debit/Credit Code:- 1 not valid; CC 62-62"});
    // 3 × 150 = 450, so a value of 451 is one cent off.
    addRow("value one hundredth off", cardText(ValidStoresIssue, {{71, "000000451"}}),
           {"No Issued * Rate Not Equal to Value Amount"});
    // 3 × 10 cents must equal 30 cents exactly, a product that binary floating point gets wrong
    // for 0.10 × 3.
    addRow("exact product 3 times 0.10", cardText(ValidStoresIssue, {{57, "00003"}, {63, "00000010"}, {71, "000000030"}}),
           {});
    // 12345 × 54321 = 670592745, so 670592744 is one cent short.
    addRow("large exact product", cardText(ValidStoresIssue, {{57, "12345"}, {63, "00054321"}, {71, "670592745"}}), {});
    addRow("large product one off", cardText(ValidStoresIssue, {{57, "12345"}, {63, "00054321"}, {71, "670592744"}}),
           {"No Issued * Rate Not Equal to Value Amount"});
    // A rate that is not numeric also makes the product check fail.
    addRow("rate with an inner blank", cardText(ValidStoresIssue, {{63, "0000 150"}}),
           {"Rate:- 0000 150 not numeric; CC 63-70", "No Issued * Rate Not Equal to Value Amount"});
    addRow("quantity issued and value not digits", cardText(ValidStoresIssue, {{57, "    3"}, {71, "      450"}}),
           {"Quantity Issued:-     3 not numeric; CC 57-61", "Value:-       450 not numeric; CC 71-79",
            "No Issued * Rate Not Equal to Value Amount"});
    addRow("batch with a blank", cardText(ValidStoresIssue, {{80, "3 "}}), {"Batch No:- 3  not valid; CC 80-81"});
    addRow("batch of another month", cardText(ValidStoresIssue, {{80, "11"}}), {});
    // The card is cut after column 62, and the columns from 63 on read as blanks, so the rate,
    // value, product and batch checks all fail.
    addRow("short line", cardtest::cardText(ValidStoresIssue.left(62), {}),
           {"Rate:- " + blanks(8) + " not numeric; CC 63-70", "Value:- " + blanks(9) + " not numeric; CC 71-79",
            "No Issued * Rate Not Equal to Value Amount", "Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    addRow("section and clerk anything", cardText(ValidStoresIssue, {{82, "  "}}), {});
}

void TestCardValidators::salary_data()
{
    columns();
    addRow("valid", ValidSalary, {});
    // A blank salary card draws no voucher message. Its particulars message names columns 59 to 79
    // because no star stands there.
    addRow("blank but for the type columns", cardText({{1, "00001"}, {13, "3"}}),
           {"Bank Code:- " + blanks(2) + " not valid; CC 06-07", "Cheque No:- " + blanks(5) + " not valid; CC 08-12",
            "Date:-   /  /     not Valid; CC 14-21", "Date:-   /  /     not for this Transaction; CC 14-21",
            "Chart Code:- " + blanks(9) + " not valid; CC 22-30", "Amount:- " + blanks(11) + " not valid; CC 31-41",
            "Payer's Name:- " + blanks(16) + " not valid; CC 43-58",
            "Particulars of Emoluments should not blank; CC 59-79", "Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    // The valid salary has bank 00 and cheque 00000; a bank of 01 or any cheque number given is
    // rejected.
    addRow("bank code 01", cardText(ValidSalary, {{6, "01"}}), {"Bank Code:- 01 not valid; CC 06-07"});
    addRow("cheque number given", cardText(ValidSalary, {{8, "00001"}}), {"Cheque No:- 00001 not valid; CC 08-12"});
    addRow("account looked up with its blanks", cardText(ValidSalary, {{22, " 11234567"}}),
           {"Chart Code:-  11234567 not valid; CC 22-30"}, {"11234567"});
    addRow("amount with leading blanks", cardText(ValidSalary, {{31, "     250000"}}), {});
    addRow("amount with a point", cardText(ValidSalary, {{31, "2500000.000"}}),
           {"Amount:- 2500000.000 not valid; CC 31-41"});
    addRow("amount with a sign", cardText(ValidSalary, {{31, "-0000250000"}}),
           {"Amount:- -0000250000 not valid; CC 31-41"});
    // A blank name is accepted on a credit (1 in column 42) but not on a debit. With an invalid
    // code 2, the name is still required.
    addRow("blank name on a credit", cardText(ValidSalary, {{42, "1"}, {43, "                "}}), {});
    addRow("blank name on a debit", cardText(ValidSalary, {{43, "                "}}),
           {"Payer's Name:- " + blanks(16) + " not valid; CC 43-58"});
    addRow("blank name and credit code 2", cardText(ValidSalary, {{42, "2"}, {43, "                "}}),
           {"Debit/Credit Code:- 2 not valid; CC 42-42", "Payer's Name:- " + blanks(16) + " not valid; CC 43-58"});
    // The star may stand in column 59 or 60, and some text must follow it by column 79.
    addRow("star in 59 and blank text", cardText(ValidSalary, {{59, "*                    "}}),
           {"Particulars of Emoluments should not be blank; CC 60-79"});
    addRow("star in 60 and text", cardText(ValidSalary, {{59, " *BASIC SALARY       "}}), {});
    addRow("star in 60 and blank text", cardText(ValidSalary, {{59, " *                   "}}),
           {"Particulars of Emoluments should not be blank; CC 60-79"});
    addRow("text without star", cardText(ValidSalary, {{59, "BASIC SALARY         "}}),
           {"Particulars of Emoluments should not blank; CC 59-79"});
    // With type 8, StarRule puts the star in 59, so blank text fails the 60 to 79 check and any
    // text passes.
    addRow("type 8 blank particulars get the star", cardText(ValidSalary, {{13, "8"}, {59, "                     "}}),
           {"Particulars of Emoluments should not be blank; CC 60-79"});
    addRow("type 8 text gets the star", cardText(ValidSalary, {{13, "8"}, {59, "ARREARS              "}}), {});
    // A salary batch must be the period's month, 03 for March 2024. So 04, "3 " and " 3" are not
    // for the month, while a batch that is not digits is not valid at all.
    addRow("batch 04 in March", cardText(ValidSalary, {{80, "04"}}), {"Batch No:- 04 not for Month; CC 80-81"});
    addRow("batch 3 and a blank", cardText(ValidSalary, {{80, "3 "}}), {"Batch No:- 3  not for Month; CC 80-81"});
    addRow("batch a blank and 3", cardText(ValidSalary, {{80, " 3"}}), {"Batch No:-  3 not for Month; CC 80-81"});
    addRow("batch 0A", cardText(ValidSalary, {{80, "0A"}}), {"Batch No:- 0A not valid; CC 80-81"});
    addRow("batch blank", cardText(ValidSalary, {{80, "  "}}), {"Batch No:- " + blanks(2) + " not valid; CC 80-81"});
    addRow("date of another month", cardText(ValidSalary, {{14, "25022024"}}),
           {"Date:- 25/02/2024 not for this Transaction; CC 14-21"});
}

// Each validator sends one status line to the sink when called, in call order. An empty code list
// and a blank card are enough, because only the lines are compared.
void TestCardValidators::statusLines()
{
    const ReferenceCodes codes;
    CardValidator validator(codes, March2024);
    QStringList shown;
    validator.setStatusSink([&](std::string_view s) { shown << QString::fromLatin1(s.data(), qsizetype(s.size())); });
    CardErrors errors;
    const VoucherCard card;
    validator.ValidateReceiptCard(card, errors);
    validator.ValidatePaymentCard(card, errors);
    validator.ValidateJournalCard(card, errors);
    validator.ValidateStoresIssueCard(card, errors);
    validator.ValidateSalaryCard(card, errors);
    QCOMPARE(shown, QStringList({"Editing of 'Receipt Voucher' Data in progress",
                                 "Editing of 'Payment Voucher' Data in progress",
                                 "Editing of 'Journal Voucher' Data in progress",
                                 "Editing of 'CRIV (Stores/Issues)' Data in progress",
                                 "Editing of 'Salary Breakdown' Data in progress"}));
}

// One CardErrors object passes through three cards, and each validation clears it first: the count
// goes from 10 to 1, then the card is valid. Messages are read from index 1, so after the bank
// failure only index 1 holds text.
void TestCardValidators::messagesOfTheLastCardOnly()
{
    const ReferenceCodes codes = ReferenceCodes::fromLists(StandardCharts, StandardSuppliers);
    CardValidator validator(codes, March2024);
    CardErrors errors;
    validator.ValidateReceiptCard(cardtest::card(cardText({{1, "R"}, {13, "9"}})), errors);
    QCOMPARE(errors.ErrorCount, 10);
    validator.ValidateReceiptCard(cardtest::card(cardText(ValidReceipt, {{6, "99"}})), errors);
    QCOMPARE(errors.ErrorCount, 1);
    QCOMPARE(errors.message(1), std::string_view("Bank Code:- 99 not valid; CC 06-07"));
    QVERIFY(errors.message(0).empty());
    QVERIFY(errors.message(2).empty());
    validator.ValidateReceiptCard(cardtest::card(ValidReceipt), errors);
    QVERIFY(errors.valid());
    QVERIFY(errors.message(1).empty());
}

// A card of no type gets a single message instead of any field checks.
void TestCardValidators::cardOfNoType()
{
    const ReferenceCodes codes;
    CardValidator validator(codes, March2024);
    CardErrors errors;
    validator.validate(CardDataType::Invalid, cardtest::card("X"), errors);
    QCOMPARE(errors.messageList(), QStringList({"Data Types Not Valid"}));
}

// The factory cards use dates in March 2024 so that they fall in the period. An amount of
// 12345678901 cents fills all 11 columns of the amount field.
void TestCardValidators::factoryCardsAreValid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("card");
    auto text = [](const VoucherCard& c) { return QByteArray(c.text().data(), qsizetype(c.text().size())); };
    CardFactory::CashFields cash;
    cash.date = 20240331;
    cash.account = "011234567";
    cash.bankCode = "58";
    cash.amount = Currency::fromCents(12345678901);
    QTest::newRow("receipt") << int(CardDataType::Receipt) << text(CardFactory::receipt(cash));
    QTest::newRow("payment") << int(CardDataType::Payment) << text(CardFactory::payment(cash));
    QTest::newRow("journal") << int(CardDataType::Journal) << text(CardFactory::journal(cash));
    QTest::newRow("salary") << int(CardDataType::Salary) << text(CardFactory::salary(cash));
    CardFactory::CashFields structured = cash;
    structured.structured = CardFactory::PaymentParticulars{12, 345, 67, "SUP01"};
    structured.recordType = '6';
    QTest::newRow("payment structured") << int(CardDataType::Payment) << text(CardFactory::payment(structured));
    CardFactory::CashFields salary8 = cash;
    salary8.recordType = '8';
    salary8.credit = true;
    QTest::newRow("salary type 8 credit") << int(CardDataType::Salary) << text(CardFactory::salary(salary8));
    // No value is given, so the card passes only if the factory writes 12345 × 54321 = 670592745
    // cents into the nine value columns.
    CardFactory::StoresIssueFields issue;
    issue.date = 20240301;
    issue.account = "011234567";
    issue.classItemNo = 34000;
    issue.qtyIssued = 12345;
    issue.rate = Currency::fromCents(54321);
    QTest::newRow("stores issue") << int(CardDataType::StoresIssue) << text(CardFactory::storesIssue(issue));
}

// Each built card goes through StarRule, must be recognised as exactly its own type, and must then
// validate with no message.
void TestCardValidators::factoryCardsAreValid()
{
    QFETCH(int, type);
    QFETCH(QByteArray, card);
    const auto dataType = static_cast<CardDataType>(type);
    VoucherCard buffer = cardtest::card(card);
    StarRule(buffer);
    CardDataTypes expected;
    expected.add(dataType);
    QVERIFY(CardDataTypes::of(buffer) == expected);
    const ReferenceCodes codes = ReferenceCodes::fromLists(StandardCharts, StandardSuppliers);
    CardErrors errors;
    CardValidator(codes, March2024).validate(dataType, buffer, errors);
    QCOMPARE(errors.messageList(), QStringList());
}

QTEST_GUILESS_MAIN(TestCardValidators)
#include "tst_cardvalidators.moc"
