/*
 * Maps one old table onto the new file. The constructor resolves each old column against the
 * layout to a target name, a field type and a kind of secret. convert turns a row into values in
 * that order: user passwords are blanked, a SysVariables Sp_Sv is hashed, and the code and names
 * of each Users row are recorded.
 */
#include "TableMapping.h"
#include "AdminError.h"
#include "JetFieldValue.h"
#include "core/UserPasswords.h"

namespace talvern::admin {

namespace {

bool same(QStringView a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Case-insensitive; -1 when no name matches.
int indexOf(const QStringList& names, const char* name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (same(names[i], name))
            return int(i);
    return -1;
}

QString textAt(const std::vector<JetValue>& row, int index)
{
    // A missing column (index -1) reads as an empty string; values found are trimmed.
    return index < 0 ? QString() : jetValueText(row[size_t(index)]).trimmed();
}

} // namespace

TableMapping::TableMapping(const QString& table, const std::vector<JetColumn>& columns, const db::TableDef* layout)
    : table_(table), targetName_(layout ? layout->name : table), layout_(layout), columns_(columns),
      usersTable_(same(targetName_, "Users"))
{
    for (const JetColumn& c : columns) {
        const db::ColumnDef* declared = layout ? layout->column(c.name) : nullptr;
        const QString target = declared ? declared->name : c.name;
        targetColumns_ << target;
        // A column the layout does not know gets no field type and is listed among the text
        // columns.
        types_.push_back(declared ? db::FieldType(declared->type) : std::nullopt);
        if (!declared)
            textColumns_ << c.name;
        // Secrets are matched on target names, so a differently cased old password column is
        // caught under its declared name.
        if (usersTable_ && (same(target, "Password_U") || same(target, "AuthorizePw_U")))
            secrets_.push_back(Secret::UserPassword);
        else if (same(targetName_, "SysVariables") && same(target, "Sp_Sv"))
            secrets_.push_back(Secret::SystemLoginCode);
        else
            secrets_.push_back(Secret::None);
    }
    codeColumn_ = indexOf(targetColumns_, "UserCode_U");
    surnameColumn_ = indexOf(targetColumns_, "Surname_U");
    otherNamesColumn_ = indexOf(targetColumns_, "Othernames_U");
}

void TableMapping::convert(const std::vector<JetValue>& row, qint64 rowNo, std::vector<db::Value>& values)
{
    // values gets one entry per old column, in the order of targetColumns_.
    values.resize(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
        try {
            switch (secrets_[i]) {
            case Secret::UserPassword:
                values[i] = db::text(QString());
                break;
            case Secret::SystemLoginCode: {
                // The old file kept the code in the clear; only its hash goes on.
                const QString old = jetValueText(row[i]);
                // An empty old code stays empty instead of being hashed.
                values[i] = db::text(old.isEmpty() ? QString() : UserPasswords::systemLoginCodeValue(old));
                break;
            }
            case Secret::None:
                values[i] = jetFieldValue(row[i], types_[i], targetColumns_[qsizetype(i)]);
                break;
            }
        } catch (const AdminError& e) {
            // The error names the old table and the old column, with rowNo as the caller counts
            // it.
            throw AdminError(QStringLiteral("table \"%1\", row %2, column \"%3\": %4")
                                 .arg(table_)
                                 .arg(rowNo)
                                 .arg(columns_[i].name, e.message()));
        }
    }
    // A Users row is recorded only after all its columns converted, so a row that failed is not
    // listed.
    if (usersTable_)
        users_.push_back({textAt(row, codeColumn_), textAt(row, surnameColumn_), textAt(row, otherNamesColumn_)});
}

} // namespace talvern::admin
