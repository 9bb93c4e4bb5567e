#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvern {

// The one record of SysVariables in the main database, every field held as text, as the
// system-variables form edits it.
class SystemVariables {
public:
    // Every field of the record, in the table's order.
    static const QStringList& fieldNames();
    // The check-box flags, in the order of Check1 .. Check4.
    static const QStringList& flagFields();
    // What a password may hold at most: the two minimums may not ask for more.
    static constexpr int PasswordLength = 8;

    // The first record's fields; every field empty when the table holds no record. Throws db::DbError.
    static SystemVariables read(const QString& mainDbPath);

    QString field(const QString& name) const { return fields_.value(name); }
    void setField(const QString& name, const QString& value) { fields_.insert(name, value); }
    bool exists() const { return exists_; }

    // A flag's box is ticked for "1" only; anything else shows unticked.
    static bool flagTicked(const QString& value) { return value == QLatin1String("1"); }
    static QString flagValue(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }
    // Check5 ticks when ActivateChangeResultTag_Sv reads as the whole number 1.
    static bool activateTicked(const QString& value);

    // Both minimums must be whole numbers, 0 or more, adding up to no more than a password holds:
    // any other pair makes every password change at login fail. The message when they do not.
    static std::optional<QString> passwordMinimumsError(const QString& noOfInteger, const QString& noOfNonInteger);

    // Writes every field into the first record (adding it when there is none), all or nothing.
    // A non-empty typedLoginCode replaces Sp_Sv by its stored value; an empty one keeps Sp_Sv.
    // Throws db::DbError.
    void store(const QString& mainDbPath, const QString& typedLoginCode) const;

private:
    QMap<QString, QString> fields_;
    bool exists_ = false;
};

} // namespace talvern
