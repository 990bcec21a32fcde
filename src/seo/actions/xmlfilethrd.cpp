#include "xmlfilethrd.h"

#include "documentroute.h"
#include "documentxml.h"
#include "resourcedownload.h"

#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

namespace seo {

TXMLFileThrd::TXMLFileThrd(edn::IEDispatchNote &service, QString apiKey, QString folder,
                           TDocumentRef document)
    : m_service(service)
    , m_apiKey(std::move(apiKey))
    , m_folder(std::move(folder))
{
    m_status.Document = std::move(document);
}

void TXMLFileThrd::Start()
{
    m_thread = std::jthread([this] { Run(); });
}

void TXMLFileThrd::Run()
{
    // Nothing may leave the thread: a failure becomes the document's error.
    try {
        DownloadAndRead();
    } catch (const std::exception &error) {
        m_status.Error = QString::fromUtf8(error.what());
    } catch (...) {
        m_status.Error = QStringLiteral("neočekivana greška");
    }
    Q_EMIT Done();
}

void TXMLFileThrd::DownloadAndRead()
{
    const TDocumentRef &document = m_status.Document;
    const QString path = DownloadResource(m_service, m_apiKey, document.Direction, document.Type,
                                          document.SeoId, edn::reXML, m_folder);
    try {
        m_status.Details = DocumentDetailsOf(ReadDocumentXml(m_service, path),
                                             ModelOf(document.Type), RoleOf(document.Direction));
    } catch (const host::Error &error) {
        m_status.Error = error.Text();
    }
}

} // namespace seo
