#pragma once
#include <QString>
#include <QStringList>
#include "CodeSet.h"
#include <string>
#include <string_view>
#include <vector>

namespace talvern {

// The account and supplier codes the card validators look up, read once per run so that no
// card queries the database. Matching is that of the look-ups in the main database: the key
// equals the stored code, ASCII letter case ignored, blanks significant (each check trims its
// key or not as its card type says). A blank key never matches, so a blank account or supplier
// code cannot pass on the strength of an empty code stored in the table.
class ReferenceCodes {
public:
    ReferenceCodes() = default;
    // Charts.NewChartCode values and Suppliers.SupplierCode_S values.
    ReferenceCodes(const std::vector<std::string>& newChartCodes, const std::vector<std::string>& supplierCodes);
    static ReferenceCodes fromLists(const QStringList& newChartCodes, const QStringList& supplierCodes);
    // Reads every non-null NewChartCode of Charts and SupplierCode_S of Suppliers of the main
    // database. Throws db::DbError when the database cannot be read.
    static ReferenceCodes loadFrom(const QString& mainDbPath);

    void addChartCode(std::string_view newChartCode);
    void addSupplierCode(std::string_view supplierCode);

    // A Charts row whose NewChartCode equals the key.
    bool LookUpChartCode(std::string_view key) const;
    // "01754D" & bank, else "01754C" & bank, as an account code.
    bool LookUpBankCode(std::string_view bank) const;
    // A Suppliers row whose SupplierCode_S equals the code.
    bool LookUpSupplierCode(std::string_view code) const;

    std::size_t chartCodeCount() const { return charts_.size(); }
    std::size_t supplierCodeCount() const { return suppliers_.size(); }

private:
    static bool contains(const CodeSet& set, std::string_view key);
    CodeSet charts_;
    CodeSet suppliers_;
};

} // namespace talvern
