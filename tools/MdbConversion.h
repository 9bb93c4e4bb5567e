#pragma once
#include "LimitedReading.h"
#include "SystemCode.h"
#include "TableMapping.h"
#include <QString>
#include <QStringList>

class QTextStream;

namespace talvern::admin {

class JetFile;

// What an old file becomes: one of the system's database files, or (Plain) a file whose tables
// are all kept as they come, every column as text.
enum class TargetKind { Main, Transactions, Help, Plain };

// The kind a new file's name calls for: "Kov2026.db" main, "DATN2026.db" and "MDAN2026.db"
// transactions, "Vemo.hlp" and "Pelmar.hlp" help, anything else plain.
TargetKind targetKindFromName(const QString& fileName);

// Converts a site's old Access files into the system's new files. Every table and row is copied:
// columns matched by name (letter case ignored) to the declared layouts, columns and tables the
// layouts do not know kept with text columns. Passwords cannot be carried over (the old cipher
// cannot be reversed): converted users get none usable and are listed; the system-login code is
// stored hashed, and asked for when the old file has none. What was read and written is printed
// per table. Nothing is ever overwritten, and a conversion that fails leaves no new file behind.
class MdbConversion {
public:
    // The layouts are the system's declared ones unless a test gives others.
    MdbConversion(QTextStream& out, SystemCode systemCode, LayoutLookup layouts = {});

    // Each old file is read under these limits (see LimitedReading).
    void setReadingLimits(const ReadingLimits& limits) { limits_ = limits; }

    void convertFile(const QString& source, const QString& destination, TargetKind kind);
    // Kov<year>.Mdb and DATN<year>.Mdb (both needed), MDAN<year>.Mdb, Vemo.hlp and Pelmar.hlp
    // of sourceDir into the year's files of destDir; a missing optional file is created empty.
    void convertYear(const QString& sourceDir, const QString& destDir, int year);

private:
    void convertInto(const QString& source, const QString& buildPath, const QString& shownName, TargetKind kind);
    void copyInto(QTextStream& out, JetFile& source, const QString& buildPath, const QString& shownName,
                  TargetKind kind) const;
    void setSystemCode(const QString& buildPath, const QString& shownName);

    QTextStream& out_;
    SystemCode systemCode_;
    LayoutLookup layouts_;
    ReadingLimits limits_;
};

} // namespace talvern::admin
