/*
 * Builds a document reference from the list's current row; the direction stays the raw column
 * value, not converted.
 */
#include "documentref.h"

#include "sqldataset.h"

namespace seo {

TDocumentRef CurrentDocumentRef(const SqlDataSet &list)
{
    return {list.Value(QStringLiteral("seodocumentid")).toLongLong(),
            list.Value(QStringLiteral("seoid")).toString(),
            list.Value(QStringLiteral("type")).toString(), list.Value(QStringLiteral("seodirection")),
            list.Value(QStringLiteral("number")).toString()};
}

} // namespace seo
