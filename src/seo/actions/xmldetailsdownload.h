#pragma once

#include "resourcedownload.h"

#include <seo/domain/documentdetails.h>

namespace seo {

// A document's signed XML, downloaded and read, and what the list shows of it.
struct TDownloadedXml {
    TDownloadedResource Resource;
    TDocumentDetails Details;
};

// Downloads the document's signed XML into folder as DownloadResource does and reads its
// details for the role of its direction; raises host::Error as DownloadResource does. Any
// thread. The details are the row's to keep (TSEODM::StoreDocumentDetails), on the thread of
// its connection.
TDownloadedXml DownloadXmlWithDetails(edn::IEDispatchNote &service, const QString &apiKey,
                                      const TDocumentRef &document, const QString &folder);

} // namespace seo
