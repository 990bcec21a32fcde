#pragma once

#include <edispatchnote/envelope.h>

#include <QString>

namespace seo {

// Whether a signed XML is the document of a row: the kind its type names ("W" a despatch
// advice, "J" a receipt advice) and the row's number. Raises host::Error naming what differs;
// nothing of such a file may be kept for the row.
void RequireXmlOfDocument(const edn::TRequest &request, const QString &type,
                          const QString &number);

} // namespace seo
