#pragma once

#include <seo/domain/documentdetails.h>

#include <seo/store/documentref.h>

#include <QMetaType>
#include <QString>

#include <optional>

namespace seo {

// What became of one document of the bulk XML download: the details read from its XML, or why
// there are none.
struct TXMLFileStatus {
    TDocumentRef Document;
    std::optional<TDocumentDetails> Details;
    // Why the document was not read (or its details not stored); empty when it was.
    QString Error;

    bool Ok() const { return Details.has_value() && Error.isEmpty(); }
    // The status log's line: the success text with the document's number, or the number and
    // the failure on one line. A document without number is named by its service identifier.
    QString LogText() const;
};

} // namespace seo

Q_DECLARE_METATYPE(seo::TXMLFileStatus)
