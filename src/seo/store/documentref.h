#pragma once

#include <QString>
#include <QVariant>

namespace seo {

// A stored SEO document as the service knows it: its row, the service's identifier, its type
// ("W", "J") and the company's side in it (seodirection).
struct TDocumentRef {
    qint64 SeoDocumentId = 0;
    QString SeoId;
    QString Type;
    QVariant Direction;
};

} // namespace seo
