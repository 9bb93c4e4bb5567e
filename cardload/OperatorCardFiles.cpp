/*
 * Works out the initials of each operator chosen in the list and the card file those initials
 * name, and sets aside any operator whose file cannot be used. The constructor makes three passes
 * over the selection. First it derives initials and paths and groups them by the file they resolve
 * to. Then it reports each group of two or more once. Finally it keeps the rest in the order of
 * `selected`. The static helpers stand on their own and hold no state.
 */
#include "OperatorCardFiles.h"
#include "core/Kov1.h"
#include "core/db/HashMap.h"
#include <QDir>
#include <QFileInfo>

namespace talvern {

QString OperatorCardFiles::OperatorInitials(const QString& list1Entry)
{
    QStringList words{list1Entry.trimmed()};
    // Only the words at positions 2 to 5 count; a word that is missing or blank adds nothing, so a
    // one-word entry gives empty initials, which initialsNameAFile then turns away.
    SplitWords(words, 5);
    QString initials;
    for (int i = 2; i <= 5; ++i) {
        const QString word = words.value(i).trimmed();
        if (!word.isEmpty())
            initials += word.front();
    }
    return initials.left(2);
}

QString OperatorCardFiles::CardFilePath(const Kov1State& state, const QString& initials)
{
    const ProcessPeriod& p = state.Period;
    const QString period = QStringLiteral("%1%2").arg(p.year, 4, 10, QLatin1Char('0')).arg(p.month);
    static const QString RunLetters[] = {QString(), QString(), QStringLiteral("A"), QStringLiteral("B"),
                                         QStringLiteral("C"), QStringLiteral("D")};
    QString folder;
    QString file;
    if (p.run == 1) {
        folder = QStringLiteral("D") + period;
        file = QStringLiteral("Ko") + period;
    } else {
        // Runs 0 and 1, and any run outside 0..5, get no letter; runs 2 to 5 pick A to D, so run 3
        // gives a folder and a file both named "SB" followed by the period.
        const QString letter = p.run >= 0 && p.run <= 5 ? RunLetters[p.run] : QString();
        folder = QStringLiteral("S") + letter + period;
        file = folder;
    }
    return QDir(state.AppDir).filePath(folder + QLatin1Char('/') + file + QLatin1Char('.') + initials);
}

bool OperatorCardFiles::initialsNameAFile(const QString& initials)
{
    if (initials.isEmpty() || initials.size() > 2)
        return false;
    for (const QChar c : initials)
        if (!c.isLetter())
            return false;
    return true;
}

namespace {
// The same file whatever the spelling of its path: the real file when it exists.
QString fileIdentity(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty while the file does not exist; the cleaned absolute path still
    // makes "x/../D/f" and "D/f" the same key.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

OperatorCardFiles::OperatorCardFiles(const Kov1State& state, const QStringList& list1, const QList<int>& selected)
{
    QList<Operator> named;
    db::HashMap<QString, QList<int>> byFile;  // file identity -> positions in `named`
    for (int index : selected) {
        Operator op;
        op.OperatorIndex = index;
        op.Entry = list1.value(index);
        op.OperatorInitials = OperatorInitials(op.Entry);
        if (!initialsNameAFile(op.OperatorInitials)) {
            skipped_ << QStringLiteral("%1: the initials \"%2\" are not one or two letters")
                            .arg(op.Entry.trimmed(), op.OperatorInitials);
            continue;
        }
        op.CardFilePath = CardFilePath(state, op.OperatorInitials);
        byFile[fileIdentity(op.CardFilePath)].append(static_cast<int>(named.size()));
        named.append(op);
    }
    QList<bool> shared(named.size(), false);
    for (int i = 0; i < named.size(); ++i) {
        const QList<int>& sameFile = byFile.at(fileIdentity(named[i].CardFilePath));
        // Each group is reported once, at its first member, but all of its members are marked and
        // left out.
        if (sameFile.size() < 2 || sameFile.front() != i)
            continue;
        QStringList names;
        for (int k : sameFile) {
            shared[k] = true;
            names << named[k].Entry.trimmed();
        }
        skipped_ << QStringLiteral("%1: they share the card file %2")
                        .arg(names.join(QStringLiteral(", ")), QFileInfo(named[i].CardFilePath).fileName());
    }
    for (int i = 0; i < named.size(); ++i)
        if (!shared[i])
            operators_.append(named[i]);
}

} // namespace talvern
