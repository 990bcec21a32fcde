/*
 * Runs one document's XML download on a std::jthread and turns its result or failure into a
 * TXMLFileStatus. Start launches Run, which downloads and reads, catches every exception into the
 * status's error, and then emits Done. Status is meant to be read only after Done.
 */
#include "xmlfilethrd.h"

#include "xmldetailsdownload.h"
#include "resourcedownload.h"

#include <edispatchnote/iedispatchnote.h>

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
    // The lambda holds this, so the object must outlive the thread; the jthread member joins in
    // the destructor.
    m_thread = std::jthread([this] { Run(); });
}

void TXMLFileThrd::Run()
{
    // Nothing may leave the thread: a failure becomes the document's error.
    try {
        DownloadAndRead();
    } catch (const std::exception &error) {
        // An exception's what() is taken as UTF-8 text for the log.
        m_status.Error = QString::fromUtf8(error.what());
    } catch (...) {
        m_status.Error = QStringLiteral("neočekivana greška");
    }
    // Emitted after the status is complete, from the worker thread.
    Q_EMIT Done();
}

void TXMLFileThrd::DownloadAndRead()
{
    const TDocumentRef &document = m_status.Document;
    // Only the details are kept; the downloaded path is dropped.
    m_status.Details = DownloadXmlWithDetails(m_service, m_apiKey, document, m_folder).Details;
}

} // namespace seo
