#pragma once
#include <QString>
#include <stdexcept>

namespace talvern::db {

// A failure of the database layer, carrying the engine's message and error number.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int number)
        : std::runtime_error(message.toStdString()), message_(message), number_(number) {}
    const QString& message() const { return message_; }
    int number() const { return number_; }
    // "<message>, Error No = <number>", as the trapping routines show it.
    QString displayText() const { return message_ + QStringLiteral(", Error No = ") + QString::number(number_); }

private:
    QString message_;
    int number_;
};

// Numbers of the failures the access layer raises itself. They keep the numbers the old engine gave
// the same conditions; everything the SQLite engine reports keeps SQLite's (extended) result code.
namespace DbErrorNumber {
inline constexpr int UpdateWithoutEdit = 3020;   // "Update or CancelUpdate without AddNew or Edit."
inline constexpr int NoCurrentRecord = 3021;     // "No current record."
inline constexpr int NotUpdatable = 3027;        // the record source cannot be written
inline constexpr int RecordDeleted = 3167;       // "Record is deleted."
inline constexpr int DatabaseExists = 3204;      // a file the creator would overwrite
inline constexpr int FieldNotFound = 3265;       // "Item not found in this collection."
inline constexpr int ObjectClosed = 3420;        // the access object is not open
inline constexpr int ConversionError = 3421;     // "Data type conversion error."
} // namespace DbErrorNumber

} // namespace talvern::db
