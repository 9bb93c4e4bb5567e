/*
 * Checks that a load run killed part way through its writes leaves both year files unchanged. A
 * child program is started on the fixture's directory and prints "half" once it has written. It is
 * then killed, and the test checks that the journals and larger files were there before the kill
 * and are gone after. Counting rows reopens the files, and their bytes must then match the copies
 * taken before the run.
 */
#include "LoadRunFixture.h"
#include <QProcess>
#include <QtTest>

class TestLoadRunKill : public QObject {
    Q_OBJECT
private slots:
    // A load run killed while it writes leaves journals beside both files; the next opening of
    // each file undoes the run, and both are then exactly as before it.
    void killedRunLeavesBothFilesAsTheyWere()
    {
        LoadRunFixture f;
        for (const QString& path : {f.year.datn, f.year.mdan})
            for (int i = 0; i < 50; ++i)
                LoadRunFixture::seed(path, QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), "1", 20260610, "R");
        const QByteArray datnBefore = YearFixture::bytes(f.year.datn);
        const QByteArray mdanBefore = YearFixture::bytes(f.year.mdan);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(LOADRUN_CHILD), {f.year.dir.path()});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // The loop stops when "half" arrives, when the child exits, or after 60 seconds with no
        // output.
        while (!said.contains("half\n") && child.state() == QProcess::Running && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QCOMPARE(said, QByteArray("half\n"));
        QVERIFY(QFile::exists(f.year.datn + "-journal"));
        QVERIFY(QFile::exists(f.year.mdan + "-journal"));
        // Grown files show the child really wrote to both files, so the later byte match proves an
        // undo.
        QVERIFY(QFileInfo(f.year.datn).size() > datnBefore.size());
        QVERIFY(QFileInfo(f.year.mdan).size() > mdanBefore.size());

        child.kill();
        QVERIFY(child.waitForFinished());
        // A kill ends the child as a crash, so it never gets to finish or abandon the run itself.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QCOMPARE(LoadRunFixture::count(f.year.datn), 50);
        QCOMPARE(LoadRunFixture::count(f.year.mdan), 50);
        talvern::db::Connection::open(f.year.datn).reset();  // let go of both files before comparing
        QVERIFY(!QFile::exists(f.year.datn + "-journal"));
        QVERIFY(!QFile::exists(f.year.mdan + "-journal"));
        QCOMPARE(YearFixture::bytes(f.year.datn), datnBefore);
        QCOMPARE(YearFixture::bytes(f.year.mdan), mdanBefore);
    }
};

QTEST_GUILESS_MAIN(TestLoadRunKill)
#include "tst_loadrunkill.moc"
