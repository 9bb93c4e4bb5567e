#pragma once
#include <QString>
#include <functional>

namespace talvern::db {

class Connection;

// Brings a file written under an earlier layout to the current one, once: the indexes of every
// table the file holds become those the Schema declares, and the file's user_version records the
// layout (DatabaseFiles::FormatVersion). Every opening of a file asks for it, so a year file made
// before a change of indexes is changed at its first opening; the administration program can ask
// for it too. It is one transaction: a failed or killed upgrade leaves the file as it was.
class LayoutUpgrade {
public:
    // Told of each step of an upgrade before it runs (the file's schema name, and what the step
    // does); the administration program reports the steps. One for the whole process; returns
    // the one it replaces.
    using Observer = std::function<void(Connection&, const QString& schema, const QString& step)>;
    static Observer setObserver(Observer observer);

    // The layout the file under schema records; 0 for a file that records none.
    static int version(Connection& connection, const QString& schema);

    // True when the file was changed. A file that cannot be written now (read-only, or locked by
    // another program) keeps its layout, which the readers still read correctly, only slower; a
    // later opening brings it up to date. Any other failure throws DbError, with the file unchanged.
    static bool bringUpToDate(Connection& connection, const QString& schema);
};

} // namespace talvern::db
