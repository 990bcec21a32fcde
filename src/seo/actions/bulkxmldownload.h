#pragma once

#include "xmlfilestatus.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

namespace edn {
class IEDispatchNote;
}

namespace seo {

class TSEODM;
class TXMLFileThrd;

// The bulk XML download: every received document of the list whose details are still to be
// read (TSEODM::DocumentsWithoutDetails), one after the other, each downloaded and read by a
// worker of its own while this object, on the user-interface thread, stays responsive; it
// stores each document's details itself, on its own thread, and tells of every document. A
// document that fails is told with its reason and the run goes on.
class BulkXMLDownload : public QObject {
    Q_OBJECT

public:
    // pauseMs: the pause between two documents, so the service is not flooded.
    BulkXMLDownload(TSEODM &dm, edn::IEDispatchNote &service, QString apiKey, QString folder,
                    int pauseMs = 500, QObject *parent = nullptr);
    // Waits for the document on its way.
    ~BulkXMLDownload() override;

    // Picks the documents and starts with the first; returns at once. Started, one Document
    // per document, then Finished. Ignored while a run goes on.
    void Start();
    // No document after the one on its way; then Finished.
    void Cancel();
    // Start, then wait in an event loop until Finished; the number of documents that failed.
    int Run();

    bool IsRunning() const { return m_running; }
    int Failures() const { return m_failures; }
    // What the last run did: "Preuzeto: 3, grešaka: 1".
    QString Summary() const;

Q_SIGNALS:
    void Started(int documents);
    // A document is done: index counts from 0 in the run's order.
    void Document(int index, const seo::TXMLFileStatus &status);
    void Finished(int failures, bool cancelled);

private:
    void Next();
    void WorkerDone();
    void Finish();

    TSEODM &m_dm;
    edn::IEDispatchNote &m_service;
    const QString m_apiKey;
    const QString m_folder;
    const int m_pauseMs;
    bool m_running = false;
    bool m_cancelled = false;
    int m_failures = 0;
    QList<TDocumentRef> m_documents;
    int m_index = 0;
    QTimer m_pause;
    std::unique_ptr<TXMLFileThrd> m_worker;
};

} // namespace seo
