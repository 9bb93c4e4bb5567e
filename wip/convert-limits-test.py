p='tests/tools/tst_admincommand.cpp'; s=open(p).read()
anchor='''    void convertAYear()'''
new='''    // An Access file with a catalogue page zeroed sends the reader library growing without end: the
    // reading is stopped at the limits given, with one error and no new file.
    void damagedFileRefusedWithinTheLimits()
    {
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("nwind.mdb"));
        QVERIFY(QFile::copy(mdbSample("nwind.mdb"), source));
        QFile file(source);
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The sample is a Jet 3 file: pages of 2,048 bytes.
        QVERIFY(file.seek(842 * 2048));
        QCOMPARE(file.write(QByteArray(2048, '\\0')), qint64(2048));
        file.close();
        const QString target = tmp.filePath(QStringLiteral("nwind.db"));

        const Run r = run({"convert-file", source, target, "--memory-limit", "400", "--time-limit", "60"});

        QCOMPARE(r.status, 1);
        const QString prefix = QStringLiteral("talvern-admin: %1 is damaged: ").arg(QDir::toNativeSeparators(source));
        QVERIFY2(r.err.startsWith(prefix), qPrintable(r.err));
        QVERIFY2(r.err.endsWith(QStringLiteral(" No new file was made.\\n")), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\\n'), 1);
        QVERIFY2(r.out.count(u'\\n') < 40, qPrintable(r.out.left(4000)));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"nwind.mdb"});
    }

    void limitsOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("memory limit not a number")
            << QStringList{"convert-file", "a.mdb", "b.db", "--memory-limit", "lots"}
            << "--memory-limit must be a whole number from 16 to 1048576";
        QTest::newRow("time limit of nothing") << QStringList{"convert", "a", "b", "2026", "--time-limit", "0"}
                                               << "--time-limit must be a whole number from 1 to 604800";
    }
    void limitsOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(QStringLiteral("talvern-admin: ") + message + u'\\n'), qPrintable(r.err));
    }

'''
assert anchor in s
s=s.replace(anchor,new+anchor,1)
open(p,'w').write(s)
