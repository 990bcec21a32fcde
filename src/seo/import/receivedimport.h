#pragma once

#include "documentimport.h"
#include "importquestions.h"

#include <QString>

#include <optional>

namespace edn {
struct TEnvelope;
}

namespace seo {

class SqlDataSet;
class TSEODM;

// The SEO document to import, as the list shows it: taken by value, so that the import does
// not depend on where the list stands.
struct TImportRow {
    qint64 SeoDocumentId = 0;
    QString SeoId;
    // `type`: "W" or "J".
    QString Type;
    int Direction = 0;
    QString Number;
};

// The row on which the list stands.
TImportRow ImportRowOf(const SqlDataSet &list);

// Imports a received document from its parsed XML as a host document: the questions about its
// partners first, then everything written in one transaction with the row's link. The file
// must be the row's document: of its kind and number, the row with an SEO identifier. nullopt
// when the user declined a partner (nothing is written). Raises host::Error: the refusals
// above as they are, a failure of the writing as "Error happened with message generated: " and
// its text. The list shows the link once its row is read again.
std::optional<TImportedDocument> ImportReceivedDocument(const TSEODM &dm, const TImportRow &row,
                                                        const edn::TEnvelope &envelope,
                                                        const TImportQuestions &questions);

} // namespace seo
