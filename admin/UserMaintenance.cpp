/*
 * Runs the user form against Users through one MaintenanceSession. load stores the listing prefix
 * in listPrefix_; lookUp uses it to hide rows outside the list and add stores it as the new user's
 * ProcessLimit_U, so load must come first. lookUp sets state_.EditMode to 0 (nothing held), 1 (a
 * new user under a proposed code) or 2 (a found row, its code kept in foundCode_). save runs
 * checksPass, then mayWrite for modes 1 and 2, then add, modify or remove, with mode 3 meaning
 * delete. Failed checks pile up in state_.MessageText and move the focus to the first failing box.
 */
#include "UserMaintenance.h"
#include "LevelGuard.h"
#include "UserDirectory.h"
#include "core/BlankText.h"
#include "core/Kov1.h"
#include "core/UserPasswords.h"
#include "core/db/TableAccess.h"

namespace talvern {

namespace {

const MaintenanceTable& usersTable()
{
    // Built on the first call and shared by every UserMaintenance; the key is UserCode_U.
    static const MaintenanceTable table{QStringLiteral("Users"), QStringLiteral("UserCode_U"), QStringLiteral("Surname_U"),
                                        {}, 0, {}, 0, {}};
    return table;
}

// Codes are cut to this many characters before every look-up, comparison and write.
constexpr int CodeWidth = 3;

// Only the first failure moves the focus, because save resets it to None first. For example, a
// blank surname and blank other names give both messages, with the focus on Surname.
void fail(Kov1State& state, UserEntry& entry, const QString& message, UserBox box)
{
    state.MessageText += message + state.NewLine;
    if (entry.focus == UserBox::None)
        entry.focus = box;
}

} // namespace

UserMaintenance::UserMaintenance(Kov1State& state, Dialogs& dialogs, const Clock& clock)
    : state_(state), dialogs_(dialogs), clock_(clock), session_(usersTable(), state.MainDbPath, {})
{
}

// Returns nullopt when the logged-in user's row is gone; the prefix is kept only on success.
std::optional<QStringList> UserMaintenance::load()
{
    const std::optional<QString> prefix = UserDirectory::listingPrefix(state_);
    if (!prefix) {
        dialogs_.inform(QStringLiteral("User not defined"));
        return std::nullopt;
    }
    listPrefix_ = *prefix;
    return UserDirectory::listLines(state_.MainDbPath, listPrefix_);
}

void UserMaintenance::lookUp(UserEntry& entry)
{
    // Everything is reset first, so a failed or new look-up never leaves the previous row held for
    // a modify or delete.
    state_.EditMode = 0;
    foundCode_.clear();
    session_.release();
    entry.code = entry.code.left(CodeWidth);
    if (ContainsQuote(entry.code)) {
        dialogs_.inform(QStringLiteral("Quote not allowed in field"));
        return;
    }
    try {
        bool found = session_.lookUp(entry.code);
        if (found) {
            // A Null limit becomes nullopt, which isListed treats as everybody's.
            const db::Value limit = session_.rows().FieldValue(QStringLiteral("ProcessLimit_U"));
            std::optional<QString> limitText;
            if (!db::isNull(limit))
                limitText = session_.currentText(QStringLiteral("ProcessLimit_U"));
            found = UserDirectory::isListed(limitText, listPrefix_);
            // A row outside the prefix is treated as absent: it is released and the form offers a
            // new code instead.
            if (!found)
                session_.release();
        }
        if (!found) {
            // This runs while EditMode is still 0, so clear puts the focus on Surname and keeps
            // the typed code until nextCode replaces it.
            clear(entry, 0);
            const std::optional<QString> next = UserDirectory::nextCode(state_.MainDbPath);
            // With no free code, EditMode stays 0, so a save fails with "User Code is not valid".
            if (!next) {
                entry.code.clear();
                dialogs_.inform(QStringLiteral("No free User Code"));
                return;
            }
            entry.code = *next;
            state_.EditMode = 1;
            return;
        }
        state_.EditMode = 2;
        foundCode_ = session_.currentText(QStringLiteral("UserCode_U"));
        entry.code = foundCode_;
        entry.surname = session_.currentText(QStringLiteral("Surname_U"));
        entry.othernames = session_.currentText(QStringLiteral("Othernames_U"));
        entry.accessCode = session_.currentText(QStringLiteral("AccessCode_U"));
        entry.userType = session_.currentText(QStringLiteral("UserType_U"));
        // The stored password never leaves the table: a password typed here replaces it.
        entry.password.clear();
        // Authorization is on when the stored tag starts with '1'.
        entry.authorize = session_.currentText(QStringLiteral("AuthorizeTag_U")).startsWith(u'1');
    } catch (const db::DbError& e) {
        // A database failure leaves the same state as a look-up that held nothing.
        state_.EditMode = 0;
        foundCode_.clear();
        session_.release();
        dialogs_.inform(e.displayText());
    }
}

bool UserMaintenance::holdsFoundRow(const UserEntry& entry) const
{
    // True only while the looked-up row is still held and the code box is unchanged; retyping
    // "012" as "013" makes this false, and a modify or delete then fails.
    return !foundCode_.isEmpty() && session_.hasCurrent() && entry.code.left(CodeWidth) == foundCode_;
}

namespace {

// A name is stored without surrounding blanks and cut to its field: the login looks a surname up as
// typed less its blanks, so a blank kept here would leave an account nobody could open.
QString storedName(const QString& typed, qsizetype width)
{
    // Trims, cuts to the width, then drops trailing blanks the cut may leave: "Ann Lee" cut at 4
    // gives "Ann ", stored as "Ann".
    return withoutTrailingBlanks(trimBlanks(typed).left(width));
}

} // namespace

bool UserMaintenance::checksPass(UserEntry& entry)
{
    // Names are normalised before they are checked, so the checks see the text that would be
    // stored; 20 and 30 are the field widths.
    entry.surname = storedName(entry.surname, 20);
    entry.othernames = storedName(entry.othernames, 30);
    const QString quote = QStringLiteral("Quote not allowed in data");
    // Every quote failure, in whichever field, moves the focus to the code box.
    if (ContainsQuote(entry.code) || ContainsQuote(entry.surname) || ContainsQuote(entry.othernames))
        fail(state_, entry, quote, UserBox::Code);
    if (ContainsQuote(entry.accessCode) || ContainsQuote(entry.password))
        fail(state_, entry, quote, UserBox::Code);
    const int mode = state_.EditMode;
    // Modify and delete act only on the row the look-up found: a proposed code has none.
    if (entry.code.isEmpty() || mode == 0 || ((mode == 2 || mode == 3) && !holdsFoundRow(entry)))
        fail(state_, entry, QStringLiteral("User Code is not valid"), UserBox::Code);
    if (entry.surname.isEmpty())
        fail(state_, entry, QStringLiteral("Surname should not be blank"), UserBox::Surname);
    else if (mode == 1 || mode == 2) {
        // The login finds a user by surname alone: a second holder could never sign in.
        if (const QString holder = otherSurnameHolder(entry); !holder.isEmpty())
            fail(state_, entry, QStringLiteral("Surname already used by user ") + holder, UserBox::Surname);
    }
    if (entry.othernames.isEmpty())
        fail(state_, entry, QStringLiteral("Other name should not be blank"), UserBox::Othernames);
    if (entry.accessCode.isEmpty())
        fail(state_, entry, QStringLiteral("Access Code should not be blank"), UserBox::AccessCode);
    // Only 0 to 9: the login reads the level as one of those, so any other digit would lock the user out.
    else if (entry.accessCode.at(0) < QLatin1Char('0') || entry.accessCode.at(0) > QLatin1Char('9'))
        fail(state_, entry, QStringLiteral("Access Code should be a digit 0 to 9"), UserBox::AccessCode);
    // A user being changed keeps his password unless a new one is typed.
    if (entry.password.isEmpty() && mode == 1)
        fail(state_, entry, QStringLiteral("Password should not be blank"), UserBox::Password);
    // This relies on save having cleared MessageText before the checks.
    return state_.MessageText.isEmpty();
}

QString UserMaintenance::otherSurnameHolder(const UserEntry& entry) const
{
    db::TableAccess users;
    // Stored surnames are compared without their blanks too: rows written before names were trimmed
    // may still carry them.
    users.Open(state_.MainDbPath,
               QStringLiteral("SELECT UserCode_U FROM Users WHERE Trim(Surname_U) = ? COLLATE NOCASE AND UserCode_U <> ?"),
               {db::text(entry.surname), db::text(entry.code.left(CodeWidth))});
    return users.EndOfSet() ? QString() : users.FieldText(QStringLiteral("UserCode_U"));
}

bool UserMaintenance::mayWrite(const UserEntry& entry) const
{
    // For any other user, LevelGuard must accept the level typed; for a modify it must also accept
    // the level the row had, and he may not change his own level.
    if (state_.isSystemLogin())
        return true;
    const LevelGuard guard(state_);
    const QString after = entry.accessCode.left(1);
    if (state_.EditMode == 2) {
        const QString before = session_.currentText(QStringLiteral("AccessCode_U"));
        if (foundCode_ == state_.CurrentUserCode && after != before)
            return false;
        if (!guard.mayHandOut(before))
            return false;
    }
    return guard.mayHandOut(after);
}

UserMaintenance::Outcome UserMaintenance::save(UserEntry& entry)
{
    // The messages and focus are cleared so that this save's first failure sets the focus.
    state_.MessageText.clear();
    entry.focus = UserBox::None;
    Outcome outcome;
    if (!checksPass(entry)) {
        // A failed delete returns to modify mode, since the row is still held.
        if (state_.EditMode == 3)
            state_.EditMode = 2;
        dialogs_.inform(state_.MessageText);
        return outcome;
    }
    switch (state_.EditMode) {
    case 1:
    case 2:
        if (!mayWrite(entry)) {
            dialogs_.inform(QStringLiteral("Not allowed to perform the specified task"));
            return outcome;
        }
        if (state_.EditMode == 1)
            add(entry, outcome);
        else
            modify(entry);
        break;
    case 3:
        remove(entry, outcome);
        break;
    default:
        break;
    }
    return outcome;
}

std::int32_t UserMaintenance::today() const
{
    const QDate date = clock_.today();
    // Falls back to dateNumber when the short date text does not convert.
    return DateTextToNumber(shortDateText(date)).value_or(dateNumber(date));
}

void UserMaintenance::add(UserEntry& entry, Outcome& outcome)
{
    const QString code = entry.code.left(CodeWidth);
    const QString date = QString::number(today());
    session_.release();
    session_.save({{QStringLiteral("UserCode_U"), code},
                   {QStringLiteral("Surname_U"), entry.surname.left(20)},
                   {QStringLiteral("Othernames_U"), entry.othernames.left(30)},
                   {QStringLiteral("AccessCode_U"), entry.accessCode.left(1)},
                   {QStringLiteral("Password_U"), UserPasswords::storedValue(entry.password, UserPasswords::Kind::Initial)},
                   {QStringLiteral("DateDefined_U"), date},
                   {QStringLiteral("PasswordDate_U"), date},
                   {QStringLiteral("AuthorizeTag_U"), entry.authorize ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("AuthorizePw_U"), QString()},
                   {QStringLiteral("UserType_U"), entry.userType},
                   // The new user is listed for whoever added him.
                   {QStringLiteral("ProcessLimit_U"), listPrefix_}},
                  {});
    // EditMode stays 1 but the code box is emptied, so another save fails the code check until a
    // new look-up.
    session_.release();
    entry.status = QStringLiteral("Last User Code record added = ") + code;
    outcome.addedListLine = entry.code + QStringLiteral(" - ") + entry.surname + u' ' + entry.othernames;
    clear(entry, 1);
}

void UserMaintenance::modify(UserEntry& entry)
{
    MaintenanceSession::FieldTexts fields{
        {QStringLiteral("Surname_U"), entry.surname.left(20)},
        {QStringLiteral("Othernames_U"), entry.othernames.left(30)},
        {QStringLiteral("AccessCode_U"), entry.accessCode.left(1)},
        {QStringLiteral("AuthorizeTag_U"), entry.authorize ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("UserType_U"), entry.userType}};
    // The stored password and its date change only when a new password was typed.
    if (!entry.password.isEmpty()) {
        fields.emplace_back(QStringLiteral("Password_U"),
                            UserPasswords::storedValue(entry.password, UserPasswords::Kind::Initial));
        fields.emplace_back(QStringLiteral("PasswordDate_U"), QString::number(today()));
    }
    session_.save({}, fields);
    session_.release();
    // With foundCode_ cleared, a second save without a new look-up fails holdsFoundRow.
    foundCode_.clear();
    entry.status = QStringLiteral("Last User Code record modified = ") + entry.code.left(CodeWidth);
    clear(entry, 1);
}

void UserMaintenance::remove(UserEntry& entry, Outcome& outcome)
{
    // The focus returns to the code box even when the delete is refused or cancelled.
    entry.focus = UserBox::Code;
    if (!state_.isSystemLogin()) {
        dialogs_.inform(QStringLiteral("Not allowed to perform the specified task"));
        return;
    }
    if (!dialogs_.askYesNo(QStringLiteral("Delete Record? Please Confirm."), QStringLiteral("Delete Confirmation")))
        return;
    // When deleteCurrent fails, the status, outcome and foundCode_ are left as they were.
    if (!session_.deleteCurrent(entry.code))
        return;
    foundCode_.clear();
    entry.status = QStringLiteral("Last User Code Deleted = ") + entry.code.left(CodeWidth);
    // The caller uses deletedCode to drop that user's line from the list.
    outcome.deletedCode = entry.code.left(CodeWidth);
}

void UserMaintenance::clear(UserEntry& entry, int withCode)
{
    // ClearingFields is held true only around the clears. The focus goes to Surname in modes 0 and
    // 1 and to the code box otherwise, and the code is cleared only when withCode is above 0.
    state_.ClearingFields = true;
    if (withCode > 0)
        entry.code.clear();
    entry.surname.clear();
    entry.othernames.clear();
    entry.accessCode.clear();
    entry.password.clear();
    state_.KeyIsValid = false;
    entry.focus = (state_.EditMode == 0 || state_.EditMode == 1) ? UserBox::Surname : UserBox::Code;
    state_.ClearingFields = false;
}

} // namespace talvern
