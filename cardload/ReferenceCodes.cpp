/*
 * Holds the chart codes and supplier codes as two sets, filled either from byte strings or from Qt
 * lists converted to Latin-1 bytes, and answers the validators' look-ups from those sets.
 */
#include "ReferenceCodes.h"
#include "CardText.h"
#include "Latin1Text.h"

namespace talvern {

ReferenceCodes::ReferenceCodes(const std::vector<std::string>& newChartCodes, const std::vector<std::string>& supplierCodes)
{
    for (const std::string& code : newChartCodes)
        addChartCode(code);
    for (const std::string& code : supplierCodes)
        addSupplierCode(code);
}

ReferenceCodes ReferenceCodes::fromLists(const QStringList& newChartCodes, const QStringList& supplierCodes)
{
    ReferenceCodes codes;
    for (const QString& code : newChartCodes)
        codes.addChartCode(latin1Bytes(code));
    for (const QString& code : supplierCodes)
        codes.addSupplierCode(latin1Bytes(code));
    return codes;
}

void ReferenceCodes::addChartCode(std::string_view newChartCode)
{
    charts_.insert(newChartCode);
}

void ReferenceCodes::addSupplierCode(std::string_view supplierCode)
{
    suppliers_.insert(supplierCode);
}

bool ReferenceCodes::contains(const CodeSet& set, std::string_view key)
{
    // The blank test comes first, so an empty or all-blank key is refused before the set is
    // consulted.
    return !CardText::isBlank(key) && set.contains(key);
}

bool ReferenceCodes::LookUpChartCode(std::string_view key) const
{
    return contains(charts_, key);
}

bool ReferenceCodes::LookUpBankCode(std::string_view bank) const
{
    std::string key = "01754D";
    key.append(bank);
    if (LookUpChartCode(key))
        return true;
    // Index 5 is the "D" of the prefix: bank "12" is tried as "01754D12", then as "01754C12".
    key[5] = 'C';
    return LookUpChartCode(key);
}

bool ReferenceCodes::LookUpSupplierCode(std::string_view code) const
{
    return contains(suppliers_, code);
}

} // namespace talvern
