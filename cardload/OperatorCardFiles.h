#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace talvern {

struct Kov1State;

// The card file of each operator selected for a run, and the operators whose file cannot be named
// safely: initials that are not one or two letters (the file name would end in "." or carry a path
// character), or two selected operators whose files would be the same file. Letters only keep every
// card file inside its period's folder of the data directory.
class OperatorCardFiles {
public:
    struct Operator {
        int OperatorIndex = 0;    // index of the List1 entry
        QString Entry;            // the List1 entry
        QString OperatorInitials;
        QString CardFilePath;
    };

    // The first letters of the other names (the words after the surname), at most two.
    static QString OperatorInitials(const QString& list1Entry);
    // Run 1: <AppDir>D<yyyymm>/Ko<yyyymm>.<initials>; runs 2 to 5: <AppDir>S<L><yyyymm>/S<L><yyyymm>.<initials>,
    // L being A to D.
    static QString CardFilePath(const Kov1State& state, const QString& initials);
    static bool initialsNameAFile(const QString& initials);

    // The selected List1 entries, in list order.
    OperatorCardFiles(const Kov1State& state, const QStringList& list1, const QList<int>& selected);

    const QList<Operator>& operators() const { return operators_; }
    // One line per operator passed over, saying why; empty when every operator can be read.
    const QStringList& skipped() const { return skipped_; }

private:
    QList<Operator> operators_;
    QStringList skipped_;
};

} // namespace talvern
