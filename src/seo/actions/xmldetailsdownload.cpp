/*
 * Downloads a document's signed XML and turns what it says into the details the list shows, read
 * by the model of its type and the role of its direction.
 */
#include "xmldetailsdownload.h"

#include "documentroute.h"

namespace seo {

TDownloadedXml DownloadXmlWithDetails(edn::IEDispatchNote &service, const QString &apiKey,
                                      const TDocumentRef &document, const QString &folder)
{
    TDownloadedXml xml;
    xml.Resource = DownloadResource(service, apiKey, document, edn::reXML, folder);
    // The details come from the parsed request DownloadResource returned, not from reading the
    // saved file again.
    xml.Details = DocumentDetailsOf(xml.Resource.Document, ModelOf(document.Type),
                                    RoleOf(document.Direction));
    return xml;
}

} // namespace seo
