#pragma once
#include "TableMapping.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace talvern::db {
class Connection;
}

namespace talvern::admin {

class JetFile;

struct CopiedTable {
    QString name;              // as in the new file
    qint64 read = 0;
    qint64 written = 0;
    bool known = false;        // a table with a declared layout
    QStringList textColumns;   // columns its layout does not know, kept as text
};

// Copies tables of an old file into an open new database file, inside the caller's transaction.
// A table with a declared layout gets its declared columns (the table is created when the file
// lacks it) and typed values, plus a text column for each old column the layout does not know;
// any other table is created with text columns.
class JetTableCopy {
public:
    // No lookup: every table is kept as it comes.
    JetTableCopy(JetFile& source, db::Connection& target, LayoutLookup layouts);
    CopiedTable copy(const QString& table);

    const std::vector<ConvertedUser>& users() const { return users_; }

private:
    void createTable(const TableMapping& mapping);

    JetFile& source_;
    db::Connection& target_;
    LayoutLookup layouts_;
    std::vector<ConvertedUser> users_;
};

} // namespace talvern::admin
