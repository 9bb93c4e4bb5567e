/*
 * Resolves a database path to the connection serving it and to schema-qualified table names, and
 * resets statements when their scope ends.
 */
#include "PassDatabase.h"
#include "core/db/DbError.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"

namespace talvern::trialbalance {

PassDatabase::PassDatabase(const QString& path) : path_(path)
{
    db::Connection::Target target = db::Connection::resolve(path);
    connection_ = std::move(target.connection);
    const QString schema = db::Schema::quoted(target.schema) + QLatin1Char('.');
    kovData_ = schema + QLatin1String("\"KovData\"");
    triaBalance_ = schema + QLatin1String("\"TriaBalance\"");
}

StatementScope::~StatementScope()
{
    // A destructor must not throw, so an error from reset is swallowed here.
    try {
        statement_->reset();
    } catch (const db::DbError&) {
        // The statement's own error was reported where it happened.
    }
    // Bindings are cleared even when reset failed, so the next user of the cached statement starts
    // with no bound values.
    statement_->clearBindings();
}

} // namespace talvern::trialbalance
