#include "Schema.h"

namespace talvern::db {

namespace {

using T = ColumnType;

ColumnDef text(const char* name, int width = 0) { return {QString::fromLatin1(name), T::Text, width}; }
ColumnDef memo(const char* name) { return {QString::fromLatin1(name), T::Memo, 0}; }
ColumnDef integer(const char* name) { return {QString::fromLatin1(name), T::Integer, 0}; }
ColumnDef currency(const char* name) { return {QString::fromLatin1(name), T::Currency, 0}; }

IndexDef index(const char* name, std::initializer_list<const char*> columns, const char* where = nullptr)
{
    IndexDef def{QString::fromLatin1(name), {}, where ? QString::fromLatin1(where) : QString()};
    for (const char* c : columns)
        def.columns << QString::fromLatin1(c);
    return def;
}

// A password hash string (libsodium's crypto_pwhash_str output) fits in 128 characters.
constexpr int PasswordHashWidth = 128;

std::vector<TableDef> declareTables()
{
    const auto K = DatabaseKind::Main;
    const auto D = DatabaseKind::Transactions;
    std::vector<TableDef> t;

    t.push_back({QStringLiteral("KovData"), D,
                 {text("VoucherNo", 6), text("BankCode", 2), text("ChequeNo", 5), text("RecType", 1),
                  integer("ProcessDate"), text("ChartCd", 9), text("ObjClass", 2), currency("Amount"),
                  text("DRCR", 1), text("OtherFields", 46), text("RecPos", 7), text("BatchNo", 2),
                  text("ClerkNo", 1), text("SectionCode", 1), text("UserCode", 3), integer("DateProcessed"),
                  text("DataEntry", 2), text("DataType", 1), text("InvCode", 9), text("SuppNo", 1)},
                 // Every reader selects one run and one month, and reads the whole of it: this one index
                 // finds the month (ProcessDate / 100 is the month), and within a month its entries run in
                 // load order, so a load adds each row's entry at one place, at the end of the month, and
                 // a reader walks the month's rows in the order the table stores them. The readers sum
                 // their groups in memory, so no index serves an order; every other index would cost
                 // each loaded card more than the rest of its load.
                 {index("KovData_RunMonth", {"SuppNo", "(ProcessDate / 100)"})}});

    t.push_back({QStringLiteral("TriaBalance"), D,
                 {integer("ProcessDate_T"), text("ChartCd_T", 9), text("RecType_T", 1), text("DrCr_T", 1),
                  text("Amount_T", 18)},
                 // Every reader selects one or two periods (the latest control row is found from the end of
                 // this index). An index led by the account code would put each new month's rows on every
                 // one of its pages, so writing a month would cost more the more months the file holds.
                 {index("TriaBalance_Period", {"ProcessDate_T", "ChartCd_T", "RecType_T", "DrCr_T"})}});

    t.push_back({QStringLiteral("SysVariables"), K,
                 {text("CompanyName_Sv"), text("ArcDbDir_Sv"), text("Sp_Sv", PasswordHashWidth),
                  text("NoOfInteger_Sv"), text("NoOfNonInteger_Sv"), text("CurrentSession_Sv"),
                  text("CurrentSemester_Sv"), text("NoOfCharsInRegNo_Sv"), text("NoOfCharsInCourseCode_Sv", 3),
                  text("NoSemCoursesCol_Sv", 3), text("NoOutCoursesCol_Sv", 3), text("ChangeResultTag_Sv", 3),
                  text("ActivateChangeResultTag_Sv", 3), text("Separator_Sv", 1), text("AppendDeptTitle_Sv", 1),
                  text("FacSch_Sv", 1), text("ColSys_Sv", 1)},
                 {}});

    t.push_back({QStringLiteral("Users"), K,
                 {text("UserCode_U", 3), text("UserCode2_U", 2), text("Surname_U", 20), text("Othernames_U", 30),
                  text("AccessCode_U", 1), text("Password_U", PasswordHashWidth), integer("DateDefined_U"),
                  integer("PasswordDate_U"), text("AuthorizeTag_U"), text("AuthorizePw_U", PasswordHashWidth),
                  text("UserType_U", 8), text("ProcessLimit_U"), text("ProcessAreaCode_U"), text("Status_U"),
                  integer("System_U")},
                 {index("Users_Surname", {"Surname_U", "Othernames_U"}),
                  index("Users_UserCode", {"UserCode_U"})}});

    t.push_back({QStringLiteral("Tasks"), K,
                 {text("TaskCode_Tc", 3), text("TaskTitle_Tc", 40), text("AccessCodes_Tc", 10), text("SubSys", 1)},
                 {index("Tasks_TaskCode", {"TaskCode_Tc"})}});

    t.push_back({QStringLiteral("Audit"), K,
                 {text("UserCode_At", 3), text("TaskCode_At", 3), integer("StartDate_At"), integer("FinishDate_At"),
                  text("StartTime_At"), text("FinishTime_At")},
                 // The tasks-performed report reads one user's rows by date and shows every column: the
                 // index holds them all, so the report reads the index alone and never visits the rows,
                 // which lie scattered among every other user's.
                 {index("Audit_UserDate", {"UserCode_At", "StartDate_At", "TaskCode_At", "FinishDate_At",
                                           "StartTime_At", "FinishTime_At"})}});

    t.push_back({QStringLiteral("Charts"), K,
                 {text("OldChartCode", 7), text("NewChartCode", 9), memo("ChartTitle"), text("UserCd", 3),
                  text("Tag1"), text("Chart1", 2), text("Chart2", 3), text("Chart3", 4)},
                 {index("Charts_NewChartCode", {"NewChartCode"}), index("Charts_OldChartCode", {"OldChartCode"}),
                  index("Charts_Fund", {"Chart1", "Chart2", "Chart3"}),
                  index("Charts_CostCentre", {"Chart2", "Chart1", "Chart3"})}});

    t.push_back({QStringLiteral("Suppliers"), K,
                 {text("SupplierCode_S", 7), memo("SupplierTitle_S"), text("UserCode_S", 3), text("Tag1", 1),
                  integer("ID")},
                 {index("Suppliers_SupplierCode", {"SupplierCode_S"})}});

    // Declared by the forms of the old system but never read or written.
    t.push_back({QStringLiteral("Faculty"), K, {text("FacultyCode"), text("FacultyName"), text("College")}, {}});
    t.push_back({QStringLiteral("Dept"), K, {text("DeptCode"), text("DeptName"), text("DeptShortTitle")}, {}});
    t.push_back({QStringLiteral("SalaryBreakdown"), K,
                 {text("VoucherNo", 5), text("ChartCd", 9), currency("Amount"), text("DRCR", 1),
                  integer("ProcessDate"), text("OtherFields")},
                 {}});

    t.push_back({QStringLiteral("Help"), DatabaseKind::Help, {integer("HelpNo"), memo("HelpText")},
                 {index("Help_HelpNo", {"HelpNo"})}});
    return t;
}

QString qualified(const QString& schemaName, const QString& name)
{
    return schemaName.isEmpty() ? Schema::quoted(name) : Schema::quoted(schemaName) + QLatin1Char('.') + Schema::quoted(name);
}

} // namespace

const ColumnDef* TableDef::column(QStringView columnName) const
{
    for (const ColumnDef& c : columns) {
        if (columnName.compare(c.name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const std::vector<TableDef>& Schema::tables()
{
    static const std::vector<TableDef> all = declareTables();
    return all;
}

const TableDef* Schema::table(QStringView tableName)
{
    for (const TableDef& t : tables()) {
        if (tableName.compare(t.name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

std::vector<const TableDef*> Schema::tablesOf(DatabaseKind kind)
{
    std::vector<const TableDef*> out;
    for (const TableDef& t : tables()) {
        if (t.kind == kind)
            out.push_back(&t);
    }
    return out;
}

QString Schema::quoted(QStringView name)
{
    QString inner = name.toString();
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString Schema::sqlType(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return QStringLiteral("TEXT");
    case ColumnType::Memo:
        return QStringLiteral("LONGTEXT");
    case ColumnType::Integer:
        return QStringLiteral("INTEGER");
    case ColumnType::Currency:
        return QStringLiteral("CURRENCY");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    }
    return QStringLiteral("TEXT");
}

ColumnType Schema::typeFromDeclared(QStringView declaredType)
{
    const QString t = declaredType.toString().toUpper();
    if (t.startsWith(QLatin1String("CURRENCY")))
        return ColumnType::Currency;
    if (t.contains(QLatin1String("INT")))
        return ColumnType::Integer;
    if (t.startsWith(QLatin1String("LONGTEXT")))
        return ColumnType::Memo;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return ColumnType::Real;
    return ColumnType::Text;
}

QString Schema::createTableSql(const TableDef& table, const QString& schemaName)
{
    QStringList columns;
    for (const ColumnDef& c : table.columns) {
        QString def = quoted(c.name) + QLatin1Char(' ') + sqlType(c.type);
        if (c.type == ColumnType::Text && c.width > 0)
            def += QLatin1Char('(') + QString::number(c.width) + QLatin1Char(')');
        // The old engine compared and sorted text without regard to letter case.
        if (c.type == ColumnType::Text || c.type == ColumnType::Memo)
            def += QLatin1String(" COLLATE NOCASE");
        columns << def;
    }
    return QLatin1String("CREATE TABLE ") + qualified(schemaName, table.name) + QLatin1String(" (")
        + columns.join(QLatin1String(", ")) + QLatin1Char(')');
}

QStringList Schema::createIndexSql(const TableDef& table, const QString& schemaName)
{
    QStringList out;
    for (const IndexDef& ix : table.indexes) {
        QStringList cols;
        for (const QString& c : ix.columns) {
            const bool descending = c.endsWith(QLatin1String(" DESC"));
            const QString column = descending ? c.chopped(5) : c;
            const bool expression = column.startsWith(QLatin1Char('('));
            cols << (expression ? column : quoted(column)) + (descending ? QLatin1String(" DESC") : QLatin1String(""));
        }
        out << QLatin1String("CREATE INDEX ") + qualified(schemaName, ix.name) + QLatin1String(" ON ")
                + quoted(table.name) + QLatin1String(" (") + cols.join(QLatin1String(", ")) + QLatin1Char(')')
            + (ix.where.isEmpty() ? QString() : QLatin1String(" WHERE ") + ix.where);
    }
    return out;
}

QStringList Schema::createSql(DatabaseKind kind, const QString& schemaName)
{
    QStringList out;
    for (const TableDef* t : tablesOf(kind)) {
        out << createTableSql(*t, schemaName);
        out << createIndexSql(*t, schemaName);
    }
    return out;
}

} // namespace talvern::db
