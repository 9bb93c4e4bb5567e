/*
 * Opens an Access file through mdbtools once its header and length pass checks made here, lists
 * the user tables, and reads a table's columns or rows on request. The constructor keeps the
 * library handle and two lists in step: table names and their catalogue entries. columns and
 * readRows look a table up by name, load its definition into a TableHandle that frees it on every
 * exit, and read through the library. Dates and binaries are taken straight from the current page,
 * and the other fields from buffers bound to the columns.
 */
#include "JetFile.h"
#include "AdminError.h"
#include <QFile>
#include <QFileInfo>
// glib must come first: mdbtools.h includes it inside extern "C", which C++ headers refuse.
#include <glib.h>
#include <mdbtools.h>
#include <cstring>

namespace talvern::admin {

namespace {

// Longest text or memo read whole: room for a memo of 65,535 characters as the old forms let them be
// typed; longer ones are refused rather than cut. The library allocates this much for every text it
// converts, so it stays below the block size at which allocators go to the system for each block.
constexpr size_t TextBindSize = 120000;
// Numbers, money and replication ids print in far fewer characters.
constexpr size_t ShortBindSize = 128;

// Any type code not listed becomes Other, which readRows reads into a long text buffer.
JetType jetTypeOf(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL: return JetType::Boolean;
    case MDB_BYTE: return JetType::Byte;
    case MDB_INT: return JetType::Integer;
    case MDB_LONGINT: return JetType::LongInteger;
    case MDB_MONEY: return JetType::Currency;
    case MDB_FLOAT: return JetType::Single;
    case MDB_DOUBLE: return JetType::Double;
    case MDB_DATETIME: return JetType::DateTime;
    case MDB_BINARY: return JetType::Binary;
    case MDB_TEXT: return JetType::Text;
    case MDB_OLE: return JetType::Ole;
    case MDB_MEMO: return JetType::Memo;
    case MDB_REPID: return JetType::ReplicationId;
    case MDB_NUMERIC: return JetType::Numeric;
    default: return JetType::Other;
    }
}

// The header of every Jet file: a four-byte mark and the engine's name.
void checkHeader(const QString& path, int& version)
{
    QFileInfo info(path);
    if (!info.exists())
        throw AdminError(path + QStringLiteral(" not found"));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw AdminError(path + QStringLiteral(" cannot be read"));
    const QByteArray head = file.read(0x20);
    static const QByteArray mark("\x00\x01\x00\x00", 4);
    // The mark and one of the two engine names in bytes 4 to 19 must both match; a file shorter
    // than 32 bytes fails here too.
    const bool jet = head.size() == 0x20 && head.startsWith(mark)
        && (head.mid(4, 16) == QByteArray("Standard Jet DB\0", 16) || head.mid(4, 16) == QByteArray("Standard ACE DB\0", 16));
    if (!jet)
        throw AdminError(path + QStringLiteral(" is not an Access (Jet) database file"));
    version = static_cast<unsigned char>(head.at(0x14));
    // The version byte picks the page size. Example: a Jet 4 file of 10,000 bytes leaves 1,808
    // bytes over a 4,096-byte page and is refused; at least three whole pages are required.
    const qint64 pageSize = version == MDB_VER_JET3 ? 2048 : 4096;
    // The library reads past the end of a cut-off file without noticing; refuse such a file first.
    if (info.size() % pageSize != 0 || info.size() < 3 * pageSize)
        throw AdminError(path + QStringLiteral(" is damaged: it ends in the middle of a page"));
}

// Frees the library's table definition when it leaves scope, so a throw in openTable or readRows
// does not leak it.
struct TableHandle {
    MdbTableDef* table = nullptr;
    ~TableHandle()
    {
        if (table)
            mdb_free_tabledef(table);
    }
};

} // namespace

// tables and entries share indices: entry i belongs to table i. The entries point into the
// handle's catalogue, so they are usable only while mdb stays open.
struct JetFile::State {
    QString path;
    int version = 0;
    MdbHandle* mdb = nullptr;
    QStringList tables;
    std::vector<MdbCatalogEntry*> entries;

    AdminError damaged(const QString& what) const { return AdminError(path + QStringLiteral(" is damaged: ") + what); }

    void openTable(const QString& name, TableHandle& handle)
    {
        // The name must match a listed user table exactly, case included; system tables and
        // unknown names are refused before the library is asked.
        const qsizetype index = tables.indexOf(name);
        if (index < 0)
            throw AdminError(path + QStringLiteral(" has no table \"") + name + QStringLiteral("\""));
        handle.table = mdb_read_table(entries[static_cast<size_t>(index)]);
        if (!handle.table || !mdb_read_columns(handle.table))
            throw damaged(QStringLiteral("the layout of table \"") + name + QStringLiteral("\" cannot be read"));
    }
};

JetFile::JetFile(const QString& path) : d(std::make_unique<State>())
{
    d->path = path;
    // The checks come before mdb_open, so a file that is not Jet or is cut short never reaches the
    // library.
    checkHeader(path, d->version);
    d->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!d->mdb)
        throw AdminError(path + QStringLiteral(" cannot be opened as an Access (Jet) database file"));
    mdb_set_bind_size(d->mdb, TextBindSize);
    if (!mdb_read_catalog(d->mdb, MDB_TABLE)) {
        // A throwing constructor does not run the destructor, so the handle is closed here.
        mdb_close(d->mdb);
        d->mdb = nullptr;
        throw d->damaged(QStringLiteral("its list of tables cannot be read"));
    }
    for (unsigned i = 0; i < d->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d->mdb->catalog, i));
        // Only user tables are kept, in catalogue order.
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
            continue;
        d->tables.append(QString::fromUtf8(entry->object_name));
        d->entries.push_back(entry);
    }
}

JetFile::~JetFile()
{
    if (d->mdb)
        mdb_close(d->mdb);
}

const QString& JetFile::path() const { return d->path; }

QString JetFile::formatName() const
{
    switch (d->version) {
    case MDB_VER_JET3: return QStringLiteral("Jet 3");
    case MDB_VER_JET4: return QStringLiteral("Jet 4");
    default: return QStringLiteral("ACE");
    }
}

const QStringList& JetFile::tableNames() const { return d->tables; }

std::vector<JetColumn> JetFile::columns(const QString& table)
{
    TableHandle handle;
    d->openTable(table, handle);
    std::vector<JetColumn> result;
    for (unsigned i = 0; i < handle.table->num_cols; ++i) {
        const auto* col = static_cast<const MdbColumn*>(g_ptr_array_index(handle.table->columns, i));
        result.push_back({QString::fromUtf8(col->name), jetTypeOf(col->col_type)});
    }
    return result;
}

qint64 JetFile::readRows(const QString& table, const RowSink& sink)
{
    TableHandle handle;
    d->openTable(table, handle);
    MdbTableDef* t = handle.table;
    MdbHandle* mdb = d->mdb;
    const unsigned count = t->num_cols;

    // These vectors are indexed by column: the library's column, its JetType, its bound buffer and
    // the length the library writes on each fetch.
    std::vector<MdbColumn*> cols(count);
    std::vector<JetType> types(count);
    std::vector<std::vector<char>> buffers(count);
    std::vector<int> lengths(count, 0);
    for (unsigned i = 0; i < count; ++i) {
        cols[i] = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        types[i] = jetTypeOf(cols[i]->col_type);
        // Dates and binaries are taken from the page itself: the library's text of a date
        // is wrong outside 1900-2700 and its text of a binary stops at the first zero byte.
        if (types[i] == JetType::DateTime || types[i] == JetType::Binary)
            continue;
        const bool longText = types[i] == JetType::Text || types[i] == JetType::Memo || types[i] == JetType::Ole
            || types[i] == JetType::Other;
        buffers[i].assign(longText ? TextBindSize : ShortBindSize, '\0');
        // The library numbers columns from 1.
        mdb_bind_column(t, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }

    mdb_rewind_table(t);
    qint64 rows = 0;
    // One vector is refilled for every row and passed by reference, so a sink must copy anything
    // it keeps after the call.
    std::vector<JetValue> values(count);
    while (mdb_fetch_row(t)) {
        for (unsigned i = 0; i < count; ++i) {
            JetValue& v = values[i];
            v = JetValue{};
            v.type = types[i];
            const MdbColumn* col = cols[i];
            switch (types[i]) {
            case JetType::DateTime:
            case JetType::Binary:
                v.isNull = col->cur_value_len == 0;
                if (v.isNull)
                    break;
                // A value reaching past the page size would be read outside the page buffer, so
                // the table is reported damaged instead.
                if (col->cur_value_start < 0 || col->cur_value_start + col->cur_value_len > mdb->fmt->pg_size)
                    throw d->damaged(QStringLiteral("a field of table \"") + table + QStringLiteral("\" lies outside its page"));
                if (types[i] == JetType::DateTime)
                    v.days = mdb_get_double(mdb->pg_buf, col->cur_value_start);
                else
                    v.bytes = QByteArray(reinterpret_cast<const char*>(mdb->pg_buf) + col->cur_value_start, col->cur_value_len);
                break;
            case JetType::Ole:
                v.isNull = lengths[i] == 0;
                if (!v.isNull) {
                    size_t size = 0;
                    // The bound length only tells whether the field is null; the whole object is
                    // read separately, and its block is freed once copied.
                    void* data = mdb_ole_read_full(mdb, cols[i], &size);
                    v.bytes = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
                    free(data);
                }
                break;
            default: {
                // A yes/no field is never null; its bound text is always kept.
                v.isNull = types[i] != JetType::Boolean && lengths[i] == 0;
                const size_t length = std::strlen(buffers[i].data());
                // A value that comes within 8 bytes of the buffer's end may have been cut off, so
                // it is refused: 119,992 bytes or more in a long buffer, or 120 in a short one.
                if (length + 8 >= buffers[i].size())
                    throw AdminError(QStringLiteral("table \"%1\", column \"%2\": a value longer than %3 bytes cannot be read whole")
                                         .arg(table, QString::fromUtf8(col->name))
                                         .arg(buffers[i].size() - 8));
                if (!v.isNull)
                    v.text = QString::fromUtf8(buffers[i].data(), static_cast<qsizetype>(length));
                break;
            }
            }
        }
        // A row counts only once the sink returns; anything the sink throws leaves readRows, and
        // the handle is still freed.
        sink(values);
        ++rows;
    }
    // Any difference from the row count the definition declares, fewer or more, is reported as
    // damage, after every fetched row has already gone to the sink.
    if (rows != static_cast<qint64>(t->num_rows))
        throw d->damaged(QStringLiteral("table \"%1\" should hold %2 rows but only %3 could be read")
                             .arg(table)
                             .arg(t->num_rows)
                             .arg(rows));
    return rows;
}

} // namespace talvern::admin
