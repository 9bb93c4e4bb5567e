#pragma once
#include "JetValue.h"
#include "core/db/FieldConversion.h"
#include "core/db/Schema.h"
#include "core/db/Value.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace talvern::admin {

// The declared layout of a table by name (letter case ignored), or none.
using LayoutLookup = std::function<const db::TableDef*(QStringView table)>;

// A user row converted without its passwords.
struct ConvertedUser {
    QString code;
    QString surname;
    QString otherNames;
};

// How the rows of one old table become rows of the new file: the table's name there, each old
// column's column (matched by name to the declared layout, letter case ignored, or kept as text)
// and the conversion of each field. Secrets never pass as they were: the users' passwords (kept
// by a cipher that cannot be reversed) are dropped, and a system-login code is stored hashed.
class TableMapping {
public:
    TableMapping(const QString& table, const std::vector<JetColumn>& columns, const db::TableDef* layout);

    const QString& targetName() const { return targetName_; }
    const db::TableDef* layout() const { return layout_; }
    const QStringList& targetColumns() const { return targetColumns_; }
    // Old columns the layout does not know (every column of a table without a layout).
    const QStringList& textColumns() const { return textColumns_; }

    // The new row's values in targetColumns() order; AdminError naming the row and column when a
    // value does not fit. rowNo counts from 1. A Users row is noted for users().
    void convert(const std::vector<JetValue>& row, qint64 rowNo, std::vector<db::Value>& values);
    const std::vector<ConvertedUser>& users() const { return users_; }

private:
    enum class Secret { None, UserPassword, SystemLoginCode };

    QString table_;
    QString targetName_;
    const db::TableDef* layout_;
    std::vector<JetColumn> columns_;
    QStringList targetColumns_;
    QStringList textColumns_;
    std::vector<db::FieldType> types_;
    std::vector<Secret> secrets_;
    bool usersTable_ = false;
    int codeColumn_ = -1, surnameColumn_ = -1, otherNamesColumn_ = -1;
    std::vector<ConvertedUser> users_;
};

} // namespace talvern::admin
