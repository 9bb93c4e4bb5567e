#pragma once
#include <QFile>
#include <QString>
#include <QStringList>

// The Access sample files kept with the tests in tests/fixtures/mdb.
inline QString mdbSample(const char* name) { return QStringLiteral(TALVERN_FIXTURES_DIR "/mdb/") + QLatin1String(name); }

// Empty when every sample is there, else the message naming the missing ones. Each test case checks it in
// initTestCase, so a missing file fails the case by name instead of throwing out of the first test that opens it.
inline QString missingMdbSamples()
{
    QStringList missing;
    for (const char* name : {"nwind.mdb", "DateTestDatabase.mdb"})
        if (!QFile::exists(mdbSample(name)))
            missing << mdbSample(name);
    return missing.isEmpty() ? QString() : QStringLiteral("Access sample files not found: ") + missing.join(QStringLiteral(", "));
}
