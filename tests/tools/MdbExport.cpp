/*
 * Runs mdb-export with binary fields in hex and parses its CSV output into an ExportedTable. The
 * first parsed line becomes the column names and the rest become rows. parseCsv keeps each field's
 * quoted flag, so a quoted empty text stays apart from a Null. A failed run, a non-zero exit or
 * empty output returns an empty table.
 */
#include "MdbExport.h"
#include <QProcess>

namespace {

// The program quotes text-like fields with '"' (doubled inside) and may break lines inside them.
std::vector<std::vector<ExportedField>> parseCsv(const QString& text)
{
    std::vector<std::vector<ExportedField>> lines;
    std::vector<ExportedField> line;
    ExportedField field;
    bool inQuotes = false;
    // A quote toggles quoted mode; inside it a doubled quote adds one quote and a newline stays in
    // the text, so `"a""b",` gives the quoted field a"b.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field.text += c;
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                field.text += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            field.quoted = true;
        } else if (c == u',') {
            line.push_back(field);
            field = {};
        } else if (c == u'\n') {
            line.push_back(field);
            lines.push_back(line);
            line.clear();
            field = {};
        } else {
            field.text += c;
        }
    }
    // A last line without its line end.
    if (!line.empty() || !field.text.isEmpty() || field.quoted) {
        line.push_back(field);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

ExportedTable mdbExport(const QString& file, const QString& table)
{
    QProcess process;
    process.start(QStringLiteral("mdb-export"), {QStringLiteral("-b"), QStringLiteral("hex"), file, table});
    ExportedTable result;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return result;
    auto lines = parseCsv(QString::fromUtf8(process.readAllStandardOutput()));
    if (lines.empty())
        return result;
    for (const auto& f : lines.front())
        result.columns << f.text;
    // Rows keep their fields' quoted flags, so isNull still works on each one.
    result.rows.assign(lines.begin() + 1, lines.end());
    return result;
}
