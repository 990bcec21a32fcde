/*
 * Downloads the details of the listed documents one at a time, as a chain driven by the event
 * loop. Start takes a snapshot of the documents, and Next creates one TXMLFileThrd for the current
 * index. Its Done arrives queued in WorkerDone, which stores the details, counts failures, reports
 * the document, and then finishes, waits m_pauseMs on the single-shot timer whose timeout calls
 * Next, or calls Next directly. At most one worker exists at a time; Cancel uses m_worker to
 * decide whether to finish now or leave it to WorkerDone. Finish checks m_running, so Finished is
 * emitted once per run.
 */
#include "bulkxmldownload.h"

#include "xmlfilethrd.h"

#include <seo/domain/resourcestrings.h>
#include <seo/store/seodm.h>

#include <host/error.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace seo {

BulkXMLDownload::BulkXMLDownload(TSEODM &dm, edn::IEDispatchNote &service, QString apiKey,
                                 QString folder, int pauseMs, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_service(service)
    , m_apiKey(std::move(apiKey))
    , m_folder(std::move(folder))
    , m_pauseMs(pauseMs)
{
    // Registered so the status can be carried by queued signal connections.
    qRegisterMetaType<seo::TXMLFileStatus>();
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &BulkXMLDownload::Next);
}

BulkXMLDownload::~BulkXMLDownload()
{
    // Joins the worker's thread; its notice, queued to this object, goes with it.
    m_worker.reset();
}

void BulkXMLDownload::Start()
{
    if (m_running)
        return;
    // Documents that gain or lose details later do not change this run's list.
    m_documents = m_dm.DocumentsWithoutDetails();
    m_running = true;
    m_cancelled = false;
    m_failures = 0;
    m_index = 0;
    Q_EMIT Started(int(m_documents.size()));
    // With an empty list, Next finishes at once, so Started(0) and Finished(0, false) are both
    // emitted before Start returns.
    Next();
}

int BulkXMLDownload::Run()
{
    QEventLoop loop;
    connect(this, &BulkXMLDownload::Finished, &loop, &QEventLoop::quit);
    Start();
    // A run that already finished inside Start must not enter the loop, because Finished would
    // never come again to quit it.
    if (m_running)
        loop.exec();
    return m_failures;
}

QString BulkXMLDownload::Summary() const
{
    // m_index counts the documents done, those that failed among them.
    return res::SEO_XML_FILES_SUMMARY_FMT.arg(QString::number(m_index - m_failures),
                                              QString::number(m_failures));
}

void BulkXMLDownload::Cancel()
{
    if (!m_running)
        return;
    // While a worker runs, WorkerDone sees m_cancelled and finishes; during a pause, the timer is
    // stopped and the run finishes here.
    m_cancelled = true;
    m_pause.stop();
    if (!m_worker)
        Finish();
}

void BulkXMLDownload::Next()
{
    if (m_cancelled || m_index >= m_documents.size()) {
        Finish();
        return;
    }
    m_worker = std::make_unique<TXMLFileThrd>(m_service, m_apiKey, m_folder,
                                              m_documents.at(m_index));
    // Queued, so WorkerDone runs in this object's event loop and not inside the worker's emission.
    connect(m_worker.get(), &TXMLFileThrd::Done, this, &BulkXMLDownload::WorkerDone,
            Qt::QueuedConnection);
    m_worker->Start();
}

void BulkXMLDownload::WorkerDone()
{
    // Waits for the rest of the thread's end.
    TXMLFileStatus status = std::exchange(m_worker, nullptr)->Status();
    if (status.Ok()) {
        try {
            // A store that fails turns the document into a failure carrying the store's message.
            m_dm.StoreDocumentDetails(status.Document.SeoDocumentId, *status.Details);
        } catch (const host::Error &error) {
            status.Error = error.Text();
        }
    }
    if (!status.Ok())
        ++m_failures;
    // The index is advanced only here; after the last document, m_index equals the list's size.
    Q_EMIT Document(m_index++, status);
    if (m_cancelled || m_index >= m_documents.size())
        Finish();
    else if (m_pauseMs > 0)
        m_pause.start(m_pauseMs);
    else
        Next();
}

void BulkXMLDownload::Finish()
{
    if (!m_running)
        return;
    m_running = false;
    // m_index and m_failures are kept, so Summary still describes the finished run.
    m_documents.clear();
    Q_EMIT Finished(m_failures, m_cancelled);
}

} // namespace seo
