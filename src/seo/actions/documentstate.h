#pragma once

#include <QStringList>
#include <QVariant>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// The document's current state at the service, asked by its SEO identifier in the role its
// direction gives (-1 supplier, 0 carrier, 1 customer) and the model its type gives ("W"
// despatch advices, "J" receipt advices), as the nine lines the status check shows: "Id: ...",
// "CreatedDateUtc:...", "Status:...", and so on. Dates read as the service sent them, a date it
// left out as empty. Raises host::Error for a direction or type it cannot ask for (before any
// call), a document without identifier, a failed call, and an answer other than 200 (with the
// status and the service's detail). Blocks until the service answers.
QStringList DocumentStateLines(edn::IEDispatchNote &service, const QString &apiKey,
                               const QVariant &seodirection, const QString &type,
                               const QString &seoId);

} // namespace seo
