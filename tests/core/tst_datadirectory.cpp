/*
 * Checks where the program's data folder comes from. A command-line option wins when one is given
 * and is not empty. Otherwise the AppDir setting is used, and without that a default under the
 * home folder, which is a fixed drive path on Windows. Whatever the source, the result is expected
 * to be cleaned of dots and doubled separators and to end in exactly one separator.
 */
#include "core/DataDirectory.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace talvern;

class TestDataDirectory : public QObject {
    Q_OBJECT

private slots:
    void defaultIsVezizurarInHome();
    void resolve_data();
    void resolve();
    void storeKeepsTheTrailingSeparator();
};

void TestDataDirectory::defaultIsVezizurarInHome()
{
#ifndef Q_OS_WIN
    QCOMPARE(DataDirectory::defaultPath(), QDir::homePath() + QStringLiteral("/VEZIZURAR/"));
#else
    QCOMPARE(DataDirectory::defaultPath(), QStringLiteral("C:/VEZIZURAR/"));
#endif
}

void TestDataDirectory::resolve_data()
{
    QTest::addColumn<QString>("stored");      // "" when the setting is absent
    QTest::addColumn<QString>("commandLine"); // "<none>" when the option is not given
    QTest::addColumn<QString>("expected");    // "<default>" for the default

    QTest::newRow("nothing set gives the default") << "" << "<none>" << "<default>";
    QTest::newRow("setting used") << "/data/kov" << "<none>" << "/data/kov/";
    QTest::newRow("option wins over the setting") << "/data/kov" << "/data/other" << "/data/other/";
    // An empty option counts as not given, so the stored setting applies.
    QTest::newRow("empty option falls back to the setting") << "/data/kov" << "" << "/data/kov/";
    QTest::newRow("trailing separator kept once") << "/data/kov/" << "<none>" << "/data/kov/";
    QTest::newRow("dots cleaned") << "/data/x/../kov//" << "<none>" << "/data/kov/";
    // Cleaning and adding the trailing separator must leave the root as a single slash.
    QTest::newRow("root stays root") << "" << "/" << "/";
}

void TestDataDirectory::resolve()
{
    QFETCH(QString, stored);
    QFETCH(QString, commandLine);
    QFETCH(QString, expected);

    // The settings live in an INI file in a throwaway folder, so the user's own settings are
    // neither read nor changed.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    if (!stored.isEmpty())
        settings.setValue("AppDir", stored);
    const std::optional<QString> option =
        commandLine == "<none>" ? std::nullopt : std::optional<QString>(commandLine);
    const QString want = expected == "<default>" ? DataDirectory::defaultPath() : expected;
    QCOMPARE(DataDirectory::resolve(option, settings), want);
}

void TestDataDirectory::storeKeepsTheTrailingSeparator()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    DataDirectory::store(settings, dir.path());
    // store appends the separator that the folder path lacks, and fromSettings reads it back
    // unchanged.
    QCOMPARE(settings.value("AppDir").toString(), dir.path() + "/");
    QCOMPARE(DataDirectory::fromSettings(settings), dir.path() + "/");
}

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_datadirectory.moc"
