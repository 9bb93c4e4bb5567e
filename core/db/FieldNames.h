#pragma once
#include <QString>
#include <QStringView>
#include <vector>

namespace talvern::db {

// The field names of a record source, found by name regardless of letter case ("DrCr" is "DRCR").
// Looking a name up hashes it in place: no text is copied or case-converted.
class FieldNames {
public:
    void assign(std::vector<QString> names);
    int indexOf(QStringView name) const;  // -1 when there is no such field
    int size() const { return static_cast<int>(names_.size()); }
    const QString& at(int i) const { return names_[static_cast<size_t>(i)]; }

private:
    std::vector<QString> names_;
    std::vector<int> slots_;  // open addressing; -1 is an empty slot
    size_t mask_ = 0;
};

} // namespace talvern::db
