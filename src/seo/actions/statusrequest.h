#pragma once

#include <seo/domain/companyinfodesc.h>

#include <edispatchnote/envelope.h>

#include <QDateTime>
#include <QStringList>

namespace edn {
class IEDispatchNote;
}

namespace seo {

class TSEODM;

// One status request about the document on which the list stands (a cancellation, an
// acceptance or rejection, a delivery confirmation or a start of transportation, by its
// response code). It is made on the user-interface thread, which reads the row and the
// database; posted from any thread; and recorded back on the user-interface thread.
class StatusRequest {
public:
    // Raises host::Error for a document without host document (its outcome could never be
    // found), for an issue date that is not a date, and, for a start of transportation, for a
    // file the attachment rule refuses. The identifier is the first one from moment on, a
    // second at a time, that no request of the database has. An empty comment makes no note.
    StatusRequest(const TSEODM &dm, int responseCode, const TCompanyInfoDesc &company,
                  const QString &comment = {}, const QStringList &files = {},
                  const QDateTime &moment = QDateTime::currentDateTime());

    const QString &RequestId() const { return m_requestId; }
    const edn::TRequest &Request() const { return m_request; }
    const edn::TOutput &Output() const { return m_output; }

    // What became of a posted request.
    struct PostOutcome {
        // The request went out whole and no answer came back: the service may have taken it.
        bool Unknown = false;
        // For an unknown outcome, what the user is told.
        QString Text;
    };
    // Sends the request; raises host::Error with the service's detail, and each of its
    // business messages on a line of its own, when it was not taken. A request whose answer
    // never came is not refused: its outcome is unknown, and it is to be noted as awaiting it
    // like a request taken. Reads nothing of the database.
    PostOutcome Post(edn::IEDispatchNote &service, const QString &apiKey) const;
    // Notes the request sent as awaiting its outcome: the history shows it, and a request of
    // the same kind waits until the outcome has been fetched.
    void Record(const TSEODM &dm) const;

private:
    QString m_requestId;
    // When the request was made, before the service saw it: its outcome comes after.
    QDateTime m_madeUtc = QDateTime::currentDateTimeUtc();
    edn::TRequest m_request;
    edn::TOutput m_output;
};

} // namespace seo
