/*
 * Checks LevelGuard::mayHandOut against a table of cases. Each row sets the editor's user code and
 * access level, lists the stored access strings of the tasks, and names the level asked for. The
 * guard's answer must match the expected flag, so the table fixes which characters of an access
 * string count as granted or denied, on the user's side and on the level's side.
 */
#include "admin/LevelGuard.h"
#include <QTest>

using namespace talvern;

// Which access levels a logged-in user may hand out, judged against the tasks as they stand.
class TestLevelGuard : public QObject {
    Q_OBJECT
private slots:
    void mayHandOut_data()
    {
        QTest::addColumn<QString>("editorCode");
        QTest::addColumn<int>("editorLevel");
        QTest::addColumn<QStringList>("accessCodes");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("allowed");
        const QStringList oneDenied{"1111111111", "1010000000"};  // the second task: level 1 denied, level 2 granted
        QTest::newRow("system login gives level 0") << "000" << 0 << oneDenied << "0" << true;
        QTest::newRow("level-0 user gives level 0") << "005" << 0 << oneDenied << "0" << true;
        QTest::newRow("level-0 user gives a level with more tasks") << "005" << 0 << oneDenied << "2" << true;
        QTest::newRow("level-1 user cannot give level 0") << "005" << 1 << QStringList{"1111111111"} << "0" << false;
        QTest::newRow("level granting no more") << "005" << 1 << oneDenied << "3" << true;
        QTest::newRow("level granting a task denied to the user") << "005" << 1 << oneDenied << "2" << false;
        QTest::newRow("own level") << "005" << 1 << oneDenied << "1" << true;
        // The string "10" has no character for level 5, so level 5 is taken as granted the task
        // while level 1 has '0' there; level 5 would hold more than the user, hence false.
        QTest::newRow("missing character counts as granted") << "005" << 1 << QStringList{"10"} << "5" << false;
        QTest::newRow("odd character counts as granted") << "005" << 1 << QStringList{"10xxxxxxxx"} << "4" << false;
        // Here level 1's own character is 'x', read as denied, while level 2 has '1': handing out
        // level 2 would raise it above the user.
        QTest::newRow("user's own odd character counts as denied")
            << "005" << 1 << QStringList{"1x10000000"} << "2" << false;
        QTest::newRow("a level denied what the user is denied") << "005" << 1 << QStringList{"1x10000000"} << "3" << true;
        // A level given as a non-digit is treated as granting no task, so handing it out is
        // allowed.
        QTest::newRow("not a digit grants nothing") << "005" << 1 << oneDenied << "x" << true;
    }
    void mayHandOut()
    {
        QFETCH(QString, editorCode);
        QFETCH(int, editorLevel);
        QFETCH(QStringList, accessCodes);
        QFETCH(QString, level);
        QFETCH(bool, allowed);
        Kov1State editor;
        editor.CurrentUserCode = editorCode;
        editor.AccessLevel = static_cast<std::int16_t>(editorLevel);
        // One task row per access string; the rows share a code, so each case differs only in the
        // strings.
        std::vector<TaskRow> tasks;
        for (const QString& codes : accessCodes)
            tasks.push_back(TaskRow{QStringLiteral("040"), codes});
        QCOMPARE(LevelGuard(editor, tasks).mayHandOut(level), allowed);
    }
};

QTEST_MAIN(TestLevelGuard)
#include "tst_levelguard.moc"
