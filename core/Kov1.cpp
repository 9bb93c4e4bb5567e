/*
 * Converts day-first date text to and from the yyyymmdd numbers the tables keep, checks texts for
 * digits and quotes, splits a text into a caller's word list and fills the month-name table. The
 * date helpers all pass through one fixed dd/mm/yyyy text, so dateNumber is shortDateText fed to
 * DateTextToNumber.
 */
#include "Kov1.h"

namespace talvern {

namespace {

// A day, month or year part: blanks around it are tolerated, anything else that is not a digit is not.
std::optional<int> unsignedPart(const QString& part)
{
    // Trimming first lets " 12 " pass while "1 2" and "" fail; toInt's ok flag still rejects a run
    // of digits too long for an int.
    const QString t = part.trimmed();
    if (t.isEmpty() || IsAllDigits(t) != 1)
        return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A leading "0" for one digit; the last two digits of a longer number.
QString twoDigits(int value)
{
    // 3 gives "03", 12 gives "12", 123 gives "23".
    return (QStringLiteral("0") + QString::number(value)).right(2);
}

bool isWordSeparator(QChar c, bool blanksOnly)
{
    if (c == u' ')
        return true;
    return !blanksOnly && (c == u',' || c == u'.' || c == u'(' || c == u')');
}

} // namespace

std::optional<std::int32_t> DateTextToNumber(const QString& text)
{
    // The last five characters are the second separator and the year; the first separator is
    // looked for before them, and always at the first position.
    const int n = static_cast<int>(text.size()) - 5;
    int separator = 0; // 1-based position
    // Position 1 is always checked, even when n is below 1. So "5/3/21" (n = 1) finds no separator
    // at position 1 and returns 0.
    for (int i = 1; (i == 1 || i <= n) && i <= text.size(); ++i) {
        const QChar c = text.at(i - 1);
        if (c == u'/' || c == u'-') {
            separator = i;
            break;
        }
    }
    if (separator == 0)
        return 0;

    // The month runs from after the first separator to just before position n + 1, where the
    // year's separator is assumed and never checked. "05/03/2021" gives n = 5, separator 3 and
    // month "03"; "05/03/21" gives month length 0 and nullopt.
    const int monthLength = n - separator;
    if (monthLength <= 0)
        return std::nullopt;
    const auto day = unsignedPart(text.left(separator - 1));
    const auto month = unsignedPart(text.mid(separator, monthLength));
    const auto year = unsignedPart(text.right(4));
    if (!day || !month || !year)
        return std::nullopt;

    bool ok = false;
    // Day and month are padded, so "5-3-2021" becomes "2021" + "03" + "05", which is 20210305.
    const std::int32_t number = (QString::number(*year) + twoDigits(*month) + twoDigits(*day)).toInt(&ok);
    return ok ? std::optional<std::int32_t>(number) : std::nullopt;
}

QString DateNumberToText(std::int32_t number)
{
    const QString t = QString::number(number);
    // 20210305 gives "05/03/2021"; 202103 gives "03/2021".
    if (t.size() == 8)
        return t.mid(6, 2) + u'/' + t.mid(4, 2) + u'/' + t.left(4);
    if (t.size() > 8)
        return {};
    return t.mid(4, 2) + u'/' + t.left(4);
}

int IsAllDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    return 1;
}

bool ContainsQuote(const QString& text)
{
    return text.contains(u'\'');
}

void SplitWords(QStringList& words, int count)
{
    if (count < 0)
        count = 0;
    while (words.size() < count + 1)
        words.append(QString());
    for (int i = 1; i <= count; ++i)
        words[i].clear();

    const QString text = words.at(0);
    const bool blanksOnly = count >= 100;
    int stored = 0;
    QString word;
    // Runs of separators store nothing, because empty words are skipped. With count 3, "Smith, J.
    // (Acct)" gives "Smith", "J" and "Acct"; the last store call keeps a word that ends the text.
    auto store = [&] {
        if (!word.isEmpty() && stored < count)
            words[++stored] = word;
        word.clear();
    };
    for (const QChar c : text) {
        if (isWordSeparator(c, blanksOnly))
            store();
        else
            word.append(c);
    }
    store();
}

void LoadLookupTables(Kov1State& state)
{
    state.MonthNames = {QStringLiteral("All"),     QStringLiteral("January"),  QStringLiteral("February"),
                        QStringLiteral("March"),   QStringLiteral("April"),    QStringLiteral("May"),
                        QStringLiteral("June"),    QStringLiteral("July"),     QStringLiteral("August"),
                        QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"),
                        QStringLiteral("December")};
}

QString shortDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString timeText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

bool isDateText(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")).isValid();
}

std::int32_t dateNumber(const QDate& date)
{
    // An invalid date formats to "", which has no separator and so gives 0.
    return DateTextToNumber(shortDateText(date)).value_or(0);
}

} // namespace talvern
