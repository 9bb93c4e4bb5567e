/*
 * Checks a help number typed on the help-text form against table Help of the help file, and saves
 * an addition, a text change or a deletion through a MaintenanceSession bound to that file. lookUp
 * must run before save. It first clears KeyIsValid and releases the session's current row. It sets
 * KeyIsValid, and remembers the mode and the number, only when the number passes the rule for the
 * EditMode in force. save rechecks through keyAccepted and the remembered number, so changing the
 * mode or editing the box after the look-up makes the save refuse.
 */
#include "HelpMaintenance.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include <QFileInfo>

namespace talvern {

namespace {

const MaintenanceTable& helpTable()
{
    // Built once on the first call and shared by every HelpMaintenance: key column HelpNo, text
    // column HelpText, the other members left empty or zero.
    static const MaintenanceTable table{QStringLiteral("Help"), QStringLiteral("HelpNo"), QStringLiteral("HelpText"),
                                        {}, 0, {}, 0, {}};
    return table;
}

// HelpNo is a whole number; anything else never reaches a query.
std::optional<int> helpNumber(const QString& text)
{
    bool ok = false;
    // Surrounding blanks are dropped, so " 12 " gives 12; "12a", an empty box and a value too
    // large for int fail and give nullopt.
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

HelpMaintenance::HelpMaintenance(Kov1State& state, Dialogs& dialogs)
    : state_(state), dialogs_(dialogs),
      session_(helpTable(), db::DatabaseFiles::helpMaintenancePath(state.AppDir), {})
{
}

QString HelpMaintenance::missingFileMessage(const QString& appDir)
{
    return QStringLiteral("Please, put Pelmar.hlp file in directory:- ") + appDir + QStringLiteral(" to activate help");
}

QString HelpMaintenance::path() const
{
    return session_.databasePath();
}

bool HelpMaintenance::fileExists() const
{
    return QFileInfo(path()).isFile();
}

QStringList HelpMaintenance::load()
{
    if (!fileExists()) {
        dialogs_.inform(missingFileMessage(state_.AppDir));
        return {};
    }
    db::TableAccess help;
    // Each number is read back as the stored text, one list entry per row.
    help.Open(path(), QStringLiteral("SELECT HelpNo FROM Help ORDER BY rowid"));
    QStringList numbers;
    for (; !help.EndOfSet(); help.MoveNext())
        numbers << help.FieldText(QStringLiteral("HelpNo"));
    return numbers;
}

std::optional<QString> HelpMaintenance::lookUp(const QString& number, bool buttonActive)
{
    // These two steps come before any check, so every early return leaves the number unaccepted
    // and no row current.
    state_.KeyIsValid = false;
    session_.release();
    if (!fileExists()) {
        dialogs_.inform(missingFileMessage(state_.AppDir));
        return std::nullopt;
    }
    // An empty box is not refused: it gives nullopt with no message, and KeyIsValid stays false.
    if (number.isEmpty())
        return std::nullopt;
    const std::optional<int> n = helpNumber(number);
    std::optional<QString> refusal;
    std::optional<QString> found;
    if (!n) {
        refusal = QString::fromLatin1(notValidMessage);
    } else {
        db::TableAccess rows;
        // The number goes in as a bound parameter. Its rowid comes back as RowKey so the session
        // can pick exactly that row.
        rows.Open(path(), QStringLiteral("SELECT rowid AS RowKey FROM Help WHERE HelpNo = ?"), {db::number(*n)});
        const bool exists = !rows.EndOfSet();
        // Key 0 when there is no row; it is read only on the branch that needs an existing row.
        const MaintenanceSession::RowKey key = exists ? rows.FieldText(QStringLiteral("RowKey")).toLongLong() : 0;
        rows.Close();
        const int mode = state_.EditMode;
        // Mode 1 refuses a number that exists, and modes 2 and 3 refuse one that does not. For
        // example, in mode 2 an existing number 7 is picked, and its HelpText is returned. Any
        // other mode accepts any whole number and returns nullopt.
        if (mode == 1 && exists) {
            refusal = QStringLiteral("Help No Already exists; Correct or Leave blank to proceed");
        } else if ((mode == 2 || mode == 3) && !exists) {
            refusal = QStringLiteral("Help No not in table; Correct  or Leave blank to proceed");
        } else if ((mode == 2 || mode == 3) && session_.pick(key)) {
            found = session_.currentText(QStringLiteral("HelpText"));
        }
    }
    if (refusal) {
        // While a button has the focus, the refusal is not shown; the button's own handling
        // reports it.
        if (!buttonActive)
            dialogs_.inform(*refusal);
        return std::nullopt;
    }
    state_.KeyIsValid = true;
    acceptedMode_ = state_.EditMode;
    // n always holds a value here, because a non-number set refusal above.
    acceptedNumber_ = *n;
    return found;
}

bool HelpMaintenance::keyAccepted() const
{
    // A number accepted for one mode is not accepted for another chosen since.
    if (!state_.KeyIsValid || acceptedMode_ != state_.EditMode)
        return false;
    // Mode 1 needs no current row, since lookUp released it. Modes 2 and 3 need the row that
    // lookUp picked. Any other mode passes.
    switch (state_.EditMode) {
    case 1:
        return !session_.hasCurrent();
    case 2:
    case 3:
        return session_.hasCurrent();
    default:
        return true;
    }
}

HelpMaintenance::SaveOutcome HelpMaintenance::save(const QString& number, const QString& text, bool buttonActive)
{
    SaveOutcome outcome;
    const QString& nl = state_.NewLine;
    state_.MessageText.clear();
    // A nullopt never equals acceptedNumber_, so an unreadable box fails. " 7" and "7" both match
    // an accepted 7.
    const bool numberBad = !keyAccepted() || number.isEmpty() || helpNumber(number) != acceptedNumber_;
    if (numberBad)
        state_.MessageText += QString::fromLatin1(notValidMessage) + nl;
    if (text.isEmpty())
        state_.MessageText += QStringLiteral("HelpText should not be blank") + nl;
    if (!state_.MessageText.isEmpty()) {
        dialogs_.inform(state_.MessageText);
        // The focus goes to the number after a bad number. Otherwise it goes to the text only in
        // modes below 2; modes 2 and 3 leave the focus where it is.
        if (!buttonActive) {
            if (numberBad)
                outcome.focus = SaveOutcome::Focus::Number;
            else if (state_.EditMode < 2)
                outcome.focus = SaveOutcome::Focus::Text;
        }
        return outcome;
    }
    switch (state_.EditMode) {
    case 1:
        // The row is released before and after the insert, so no row stays current. HelpNo is
        // stored from acceptedNumber_, so a typed "007" is stored as "7", while the status repeats
        // the typed text.
        session_.release();
        session_.save({{QStringLiteral("HelpNo"), QString::number(acceptedNumber_)}, {QStringLiteral("HelpText"), text}},
                      {});
        session_.release();
        outcome.status = QStringLiteral("Last Help No record added = ") + number;
        break;
    case 2:
        // Only HelpText is written, into the row that lookUp picked.
        session_.save({}, {{QStringLiteral("HelpText"), text}});
        session_.release();
        outcome.status = QStringLiteral("Last Help No record modified = ") + number;
        break;
    case 3:
        if (!dialogs_.askYesNo(QStringLiteral("Delete Record? Please Confirm."), QStringLiteral("Delete Confirmation"))) {
            // A declined delete keeps KeyIsValid, so the same number can be saved again without
            // another look-up.
            if (!buttonActive)
                outcome.focus = SaveOutcome::Focus::Number;
            return outcome;
        }
        session_.deleteCurrent(number);
        outcome.status = QStringLiteral("Last Help No record deleted = ") + number;
        break;
    default:
        return outcome;
    }
    // After a write, the next save needs a fresh lookUp.
    state_.KeyIsValid = false;
    return outcome;
}

} // namespace talvern
