#pragma once

#include <QString>
#include <QVariant>

namespace seo {

// A stored SEO document as the service knows it: its row, the service's identifier, its type
// ("W", "J"), the company's side in it (seodirection) and its number.
struct TDocumentRef {
    qint64 SeoDocumentId = 0;
    QString SeoId;
    QString Type;
    QVariant Direction;
    QString Number;
};

class SqlDataSet;

// The document on the current row of the list.
TDocumentRef CurrentDocumentRef(const SqlDataSet &list);

} // namespace seo
