/*
 * Trims the text, drops a leading "RS" in any case, then trims again: "rs 123456789" becomes
 * "123456789".
 */
#include "edispatchnote/taxnumber.h"

#include "edispatchnote/ublnames.h"

namespace edn {

QString BareTaxNumber(const QString &taxNumber)
{
    const QString trimmed = taxNumber.trimmed();
    if (!trimmed.startsWith(ubl::kTaxPrefix, Qt::CaseInsensitive))
        return trimmed;
    return trimmed.mid(ubl::kTaxPrefix.size()).trimmed();
}

} // namespace edn
