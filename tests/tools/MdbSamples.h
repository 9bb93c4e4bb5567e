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

// A copy of the sample at `to` with one page overwritten by zeros (a damaged file); false when it cannot be made.
// The samples' page size is 2,048 bytes (Jet 3) or 4,096 (Jet 4).
inline bool copyWithPageZeroed(const char* name, const QString& to, qint64 page, qint64 pageSize)
{
    if (!QFile::copy(mdbSample(name), to))
        return false;
    QFile file(to);
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || !file.open(QIODevice::ReadWrite)
        || !file.seek(page * pageSize))
        return false;
    return file.write(QByteArray(pageSize, '\0')) == pageSize;
}
