#pragma once

#include "postedrequest.h"
#include "sandboxscenario.h"
#include "xmlschema.h"

#include <QByteArray>
#include <QJsonArray>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>
#include <string>

// One answer of the sandbox.
struct TSandboxReply {
    int Status = 200;
    QByteArray Body;
    std::string ContentType = "application/json; charset=utf-8";
    // A broken transfer: the full length is announced, only this many bytes are sent.
    qsizetype TruncateAt = -1;
};

// What the sandbox does, apart from HTTP: the service's answers played from a scenario, the
// API key check, what each role may see and ask, the faults, and the requests posted during the
// run: checked against the schema and the service's rules, answered in the requests' feed (at
// once or, with late outcomes, after a Pending) with the events they cause. Safe to call from
// the server's threads at once.
class TSandboxService {
public:
    TSandboxService(TSandboxScenario scenario, TXmlSchema schema);

    TSandboxReply Changes(const QString &apiKey, const QString &roleSegment, const QString &day,
                          int page);
    TSandboxReply Resource(const QString &apiKey, const QString &roleSegment,
                           const QString &modelSegment, const QString &id, const QString &kind);
    TSandboxReply Details(const QString &apiKey, const QString &roleSegment,
                          const QString &modelSegment, const QString &id);
    TSandboxReply PostRequest(const QString &apiKey, const QString &requestId,
                              const QByteArray &file);
    TSandboxReply Subscribe(const QString &apiKey);
    // Every request posted so far, refused ones too: its identifier, the HTTP status it got, its
    // outcome (Succeeded, Failed, Pending, or Refused with the problem's detail) and business
    // messages, the record as JSON and the XML.
    TSandboxReply Requests();
    // Every call of the service's paths so far, in order: call, role, model, id, resource,
    // day, page, time, the place of the fault that matched it and the status it was answered
    // with, refusals included, so that a test can see what a client asked, how often and what
    // it got.
    TSandboxReply Calls();

private:
    struct TCall {
        QString Name;
        QString Role;
        QString Day;
        int Page = -1;
        QString Id;
        QString Model;
        QString Resource;
    };
    using TAnswer = std::function<TSandboxReply(const QJsonObject &fault)>;
    // Logs the call, waits out a matching fault's delay, refuses a wrong key and a call that
    // the role may not make, answers with a fault's status or body of its own, and otherwise
    // with answer, which is given the matching fault (or an empty object). The answer's status
    // goes into the log.
    TSandboxReply Serve(const QString &apiKey, const TCall &call, const TAnswer &answer);
    // Logs the call with the place of the fault that matches it (the first in the scenario
    // whose keys all agree with the call); returns the call's place in the log and the fault.
    qsizetype Log(const TCall &call, QJsonObject *fault);
    // An answer for a wrong key or a call the role may not make; Status 0 otherwise.
    TSandboxReply Refusal(const QString &apiKey, const TCall &call) const;
    // The answer of a fault with a status or a body of its own; Status 0 otherwise.
    static TSandboxReply Faulted(const TCall &call, const QJsonObject &fault);
    TSandboxScenario::TDocument *FindDocument(const QString &model, const QString &id,
                                              const QString &number);
    // The document as a role sees it: null when unknown or when the role takes no part in it.
    const TSandboxScenario::TDocument *VisibleDocument(const QString &role, const QString &model,
                                                       const QString &id);
    // A posted request past the key and the faults: refused (400, 409), or accepted and
    // settled now or, with late outcomes, left pending.
    TSandboxReply Posted(const QString &requestId, const QByteArray &file,
                         const QJsonObject &fault);
    // Lists a refused request (with the lock held) and answers it with problem details.
    TSandboxReply Refused(QJsonObject listed, int status, const QString &title,
                          const QString &detail);
    // Checks an accepted request, appends its outcome to the requests' feed and, when it
    // succeeds, its effect on the answered document; listed is its place in m_requests.
    void Settle(const TPostedRequest &request, qsizetype listed);
    // Settles the requests whose Pending went to the requests' feed of day.
    void SettlePending(const QString &day);
    // The document a request answers: by its number, of the model its code answers first.
    TSandboxScenario::TDocument *Answered(const TPostedRequest &request);
    // Appends a change to the role's feed of today; returns the day.
    QString Append(const QString &role, const QJsonObject &change);

    // A request accepted with late outcomes whose outcome is still to come.
    struct TPending {
        TPostedRequest Request;
        qsizetype Listed;
        QString Day;
    };

    QMutex m_mutex;
    TSandboxScenario m_scenario;
    const TXmlSchema m_schema;
    QList<TPending> m_pending;
    QJsonArray m_requests;
    QJsonArray m_calls;
    QSet<QString> m_requestIds;
};
