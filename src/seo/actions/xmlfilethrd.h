#pragma once

#include "xmlfilestatus.h"

#include <QObject>

#include <thread>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// Downloads one document's signed XML and reads its details on a thread of its own; it touches
// neither the database nor the list, so that the thread that started it writes the result.
// The thread is joined when the object goes (see TPrimeThrd for why not a QThread).
class TXMLFileThrd : public QObject {
    Q_OBJECT

public:
    TXMLFileThrd(edn::IEDispatchNote &service, QString apiKey, QString folder,
                 TDocumentRef document);

    // Starts the download; connect to Done first.
    void Start();
    // What became of the document; read once Done has arrived.
    const TXMLFileStatus &Status() const { return m_status; }

Q_SIGNALS:
    // Emitted from the worker when the document is done; the thread is still ending: deleting
    // the object waits for that.
    void Done();

private:
    void Run();
    void DownloadAndRead();

    edn::IEDispatchNote &m_service;
    const QString m_apiKey;
    const QString m_folder;
    TXMLFileStatus m_status;
    // Declared last, so that it is joined before the members its thread uses go.
    std::jthread m_thread;
};

} // namespace seo
