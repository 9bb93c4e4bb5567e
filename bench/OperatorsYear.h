#pragma once
#include "cardload/VoucherCard.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include <QDir>
#include <QFile>
#include <QStringList>

namespace talvern {

// Four data-entry operators; their card files end in these initials.
inline constexpr int Operators = 4;
inline constexpr const char* OperatorInitials[Operators] = {"AB", "CD", "EF", "GH"};

// The files of 2026 in dir, with the four operators in the main file and the two accounts the
// cards use in the chart: "011234567" and the bank contra account "01754D12". Returns the main,
// DATN and MDAN paths.
inline QStringList makeOperatorsYear(const QString& dir)
{
    const QStringList files = db::DatabaseFiles::createYearFiles(dir, 2026);
    auto main = db::Connection::open(files.front());
    const char* names[Operators][2] = {{"ZED", "ALPHA BETA"}, {"YAN", "CORA DUNN"}, {"WEX", "EVE FOX"}, {"VIC", "GIL HAY"}};
    for (int i = 0; i < Operators; ++i)
        main->execute(QStringLiteral("insert into Users (UserCode_U, UserCode2_U, Surname_U, Othernames_U, UserType_U) "
                                     "values (?, ?, ?, ?, '1')"),
                      {QStringLiteral("10%1").arg(i), QStringLiteral("O%1").arg(i), QString::fromLatin1(names[i][0]),
                       QString::fromLatin1(names[i][1])});
    for (const char* code : {"011234567", "01754D12"})
        main->execute(QStringLiteral("insert into Charts (NewChartCode) values (?)"), {QString::fromLatin1(code)});
    return files;
}

// An operator's card file of June 2026 for run 1 in dir: makeCard(0) to makeCard(count - 1).
template <typename MakeCard>
void writeJuneCardFile(const QString& dir, int operatorNo, int count, MakeCard makeCard)
{
    QDir(dir).mkpath(QStringLiteral("D202606"));
    QFile file(QDir(dir).filePath(QStringLiteral("D202606/Ko202606.") + QLatin1String(OperatorInitials[operatorNo])));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    QByteArray text;
    text.reserve(static_cast<qsizetype>(count) * 85);
    for (int i = 0; i < count; ++i) {
        const VoucherCard card = makeCard(i);
        const std::string_view t = card.text();
        text.append(t.data(), static_cast<qsizetype>(t.size())).append("\r\n");
    }
    file.write(text);
}

} // namespace talvern
