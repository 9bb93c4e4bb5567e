#pragma once
#include "JetValue.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace talvern::admin {

// Read access to an Access (Jet 3 or Jet 4) database file through mdbtools' library.
// Every failure throws AdminError naming the file: missing, not a Jet file, or damaged
// (a table that cannot be read whole counts as damage).
class JetFile {
public:
    explicit JetFile(const QString& path);
    ~JetFile();
    JetFile(const JetFile&) = delete;
    JetFile& operator=(const JetFile&) = delete;

    const QString& path() const;
    QString formatName() const;  // "Jet 3", "Jet 4" or "ACE"
    // The user tables, in the file's catalogue order (system tables left out).
    const QStringList& tableNames() const;
    std::vector<JetColumn> columns(const QString& table);

    using RowSink = std::function<void(const std::vector<JetValue>&)>;
    // Hands every row of the table to the sink, fields in column order; returns the rows read.
    qint64 readRows(const QString& table, const RowSink& sink);

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace talvern::admin
