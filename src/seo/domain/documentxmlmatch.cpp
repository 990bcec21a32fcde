/*
 * Refuses a signed XML that does not belong to a row, checking its kind first and its number
 * second.
 */
#include "documentxmlmatch.h"

#include "resourcestrings.h"

#include <host/error.h>

namespace seo {

void RequireXmlOfDocument(const edn::TRequest &request, const QString &type,
                          const QString &number)
{
    const bool receiptAdvice = type == QLatin1String("J");
    if (request.RequestType != (receiptAdvice ? edn::rtReceiptAdvice : edn::rtDespatchAdvice))
        throw host::Error(res::SEO_XML_WRONG_KIND_FMT.arg(
            receiptAdvice ? res::SEO_IMPORT_RECEIPT_ADVICE : res::SEO_IMPORT_DESPATCH_ADVICE));
    // Both numbers are trimmed, so padding in either the stored number or the file is not counted
    // as a difference.
    if (request.Id.trimmed() != number.trimmed())
        throw host::Error(res::SEO_XML_WRONG_NUMBER_FMT.arg(request.Id.trimmed(), number.trimmed()));
}

} // namespace seo
