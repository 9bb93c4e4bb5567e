/*
 * Checks translateJetSql, which rewrites Jet SQL into SQLite SQL. Like patterns get SQLite
 * wildcards and an appended ESCAPE '\', IsNull comparisons become IS NULL or IS NOT NULL, &
 * becomes || and bracketed names become double-quoted. "Delete *" loses its star, and table names
 * are qualified with an attached schema other than main. Text inside quoted literals stays as
 * written. Further tests check the placeholder counts, the split of a single-table select into
 * table, select list, FROM clause and tail, and jetLikePattern on a lone pattern.
 */
#include "core/db/JetSql.h"
#include <QTest>

using talvern::db::jetLikePattern;
using talvern::db::translateJetSql;

class TestJetSql : public QObject {
    Q_OBJECT
private slots:
    void translation_data()
    {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("plain select unchanged")
            << "Select  * from KovData where SuppNo = '1' and ProcessDate between 20260101 and 20260131 order by BankCode, RecType, DrCr"
            << "" << "Select  * from KovData where SuppNo = '1' and ProcessDate between 20260101 and 20260131 order by BankCode, RecType, DrCr";
        QTest::newRow("like star") << "Select * from Users where ProcessLimit_U Like 'AB*'" << ""
                                   << "Select * from Users where ProcessLimit_U Like 'AB%' ESCAPE '\\'";
        QTest::newRow("like question mark") << "select * from Users where Surname_U like 'B?LLO'" << ""
                                            << "select * from Users where Surname_U like 'B_LLO' ESCAPE '\\'";
        QTest::newRow("like escapes percent and underscore") << "Select * from T where A Like '5%_*'" << ""
                                                             << "Select * from T where A Like '5\\%\\_%' ESCAPE '\\'";
        QTest::newRow("like bracketed star is a star") << "Select * from T where A Like '[*]*'" << ""
                                                       << "Select * from T where A Like '*%' ESCAPE '\\'";
        QTest::newRow("like parameter joined to pattern") << "Select * from T where A Like ? & '*'" << ""
                                                          << "Select * from T where A Like ? || '%' ESCAPE '\\'";
        QTest::newRow("not like") << "Select * from T where A Not Like 'X*'" << ""
                                  << "Select * from T where A Not Like 'X%' ESCAPE '\\'";
        QTest::newRow("star outside like untouched") << "Select * from T where A = '*'" << "" << "Select * from T where A = '*'";
        QTest::newRow("IsNull = true") << "Select * from Charts where IsNull(NewChartCode) = true" << ""
                                       << "Select * from Charts where (NewChartCode IS NULL)";
        QTest::newRow("IsNull = false with order")
            << "Select * from Charts where IsNull(NewChartCode) = false order by Chart1, Chart2, Chart3" << ""
            << "Select * from Charts where (NewChartCode IS NOT NULL) order by Chart1, Chart2, Chart3";
        QTest::newRow("IsNull chain with or")
            << "Select * from Charts where IsNull(Chart1) = true or IsNull(Chart2) = True or ISNULL(Chart3) = TRUE" << ""
            << "Select * from Charts where (Chart1 IS NULL) or (Chart2 IS NULL) or (Chart3 IS NULL)";
        QTest::newRow("IsNull alone") << "Select * from T where IsNull(A)" << "" << "Select * from T where (A IS NULL)";
        QTest::newRow("IsNull not equal true") << "Select * from T where IsNull(A) <> True" << ""
                                               << "Select * from T where (A IS NOT NULL)";
        // A comparison with -1 counts as true, and the bracketed name becomes double-quoted.
        QTest::newRow("IsNull of bracketed name") << "Select * from T where IsNull([Old Code]) = -1" << ""
                                                  << "Select * from T where (\"Old Code\" IS NULL)";
        QTest::newRow("ampersand concatenates") << "Select * from T where A & B = 'XY'" << "" << "Select * from T where A || B = 'XY'";
        QTest::newRow("ampersand in a literal kept") << "Select * from T where A = 'R & D'" << ""
                                                     << "Select * from T where A = 'R & D'";
        QTest::newRow("quote doubled in literal") << "Select * from T where A = 'O''BRIEN' and B Like 'x*'" << ""
                                                  << "Select * from T where A = 'O''BRIEN' and B Like 'x%' ESCAPE '\\'";
        QTest::newRow("delete star from") << "Delete * from KovData where SuppNo = ?" << ""
                                          << "Delete from KovData where SuppNo = ?";
        // The schema name is quoted and put before the table, as in the delete and update rows
        // below.
        QTest::newRow("qualified for attached file") << "Select  * from KovData where SuppNo = '1'" << "mdan"
                                                     << "Select  * from \"mdan\".KovData where SuppNo = '1'";
        QTest::newRow("delete qualified") << "Delete from TriaBalance where ProcessDate_T > 2026011" << "mdan"
                                          << "Delete from \"mdan\".TriaBalance where ProcessDate_T > 2026011";
        QTest::newRow("update qualified") << "Update KovData set DateProcessed = 1" << "mdan"
                                          << "Update \"mdan\".KovData set DateProcessed = 1";
        // main needs no qualifier.
        QTest::newRow("main schema not qualified") << "Select * from KovData" << "main" << "Select * from KovData";
        QTest::newRow("help numbers in a list") << "Select * from Help where HelpNo in (3,4,7)" << ""
                                                << "Select * from Help where HelpNo in (3,4,7)";
    }
    void translation()
    {
        QFETCH(QString, jet);
        QFETCH(QString, schema);
        QFETCH(QString, sqlite);
        QCOMPARE(translateJetSql(jet, schema).text, sqlite);
    }

    void placeholders()
    {
        const auto t = translateJetSql(QStringLiteral("Select * from T where A = ? and B Like ? and C = '?' and D Like 'x?' & ?"));
        // The '?' inside quotes is not a placeholder, so there are three; likeParameters holds
        // zero-based positions of those inside a Like pattern: B Like ? is 1, and the ? joined to
        // 'x?' is 2.
        QCOMPARE(t.parameterCount, 3);
        QCOMPARE(t.likeParameters, (std::vector<int>{1, 2}));
    }

    void singleTableShape_data()
    {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("tail");
        QTest::newRow("star with where and order")
            << "Select  * from Charts where NewChartCode = ? order by Chart1" << true << "Charts" << "*" << "Charts"
            << "where NewChartCode = ? order by Chart1";
        // table is the bare name, while fromClause keeps the alias and the tail starts after it.
        QTest::newRow("column list and alias") << "SELECT c.NewChartCode AS Code FROM Charts c ORDER BY Code" << true << "Charts"
                                               << "c.NewChartCode AS Code" << "Charts c" << "ORDER BY Code";
        // table gives the name without brackets; fromClause gives it double-quoted.
        QTest::newRow("bracketed table") << "Select * from [Old Charts]" << true << "Old Charts" << "*" << "\"Old Charts\"" << "";
        // Aggregates, distinct, several tables, joins, group by and non-select statements are not
        // plain rows of one table.
        QTest::newRow("aggregate is not one table's rows") << "Select count(*) from Charts" << false << "" << "" << "" << "";
        QTest::newRow("distinct") << "Select distinct Chart1 from Charts" << false << "" << "" << "" << "";
        QTest::newRow("two tables") << "Select * from Charts, Suppliers" << false << "" << "" << "" << "";
        QTest::newRow("join") << "Select * from Charts c join Suppliers s on c.UserCd = s.UserCode_S" << false << "" << ""
                              << "" << "";
        QTest::newRow("group by") << "Select Chart1 from Charts group by Chart1" << false << "" << "" << "" << "";
        // A subquery in the where clause does not count as a second table.
        QTest::newRow("subquery in where still one table")
            << "Select * from KovData where ChartCd in (select NewChartCode from Charts)" << true << "KovData" << "*"
            << "KovData" << "where ChartCd in (select NewChartCode from Charts)";
        QTest::newRow("not a select") << "Delete from Charts" << false << "" << "" << "" << "";
    }
    void singleTableShape()
    {
        QFETCH(QString, jet);
        QFETCH(bool, single);
        QFETCH(QString, table);
        QFETCH(QString, list);
        QFETCH(QString, from);
        QFETCH(QString, tail);
        const auto t = translateJetSql(jet);
        QCOMPARE(t.singleTable, single);
        // When the shape is not single-table, the other fields are not checked.
        if (!single)
            return;
        QCOMPARE(t.table, table);
        QCOMPARE(t.selectList, list);
        QCOMPARE(t.fromClause, from);
        QCOMPARE(t.tail, tail);
    }

    void likePatterns_data()
    {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("prefix") << "AB*" << "AB%";
        QTest::newRow("one character") << "A?C" << "A_C";
        // The backslash is the escape character, so a literal one is doubled.
        QTest::newRow("backslash literal") << "A\\B" << "A\\\\B";
        QTest::newRow("bracketed question mark") << "[?]*" << "?%";
        // Quotes and dashes pass through a lone pattern unchanged; only wildcards, brackets and
        // backslashes are rewritten.
        QTest::newRow("injection text stays text") << "' or 1=1--" << "' or 1=1--";
    }
    void likePatterns()
    {
        QFETCH(QString, jet);
        QFETCH(QString, sqlite);
        QCOMPARE(jetLikePattern(jet), sqlite);
    }
};

QTEST_GUILESS_MAIN(TestJetSql)
#include "tst_db_jetsql.moc"
