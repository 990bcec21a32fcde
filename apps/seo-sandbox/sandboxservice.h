#pragma once

#include "sandboxscenario.h"

#include <QByteArray>
#include <QJsonArray>
#include <QMutex>
#include <QSet>
#include <QString>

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
// API key check, the faults, and the requests posted during the run with the events they
// cause. Safe to call from the server's threads at once.
class TSandboxService {
public:
    explicit TSandboxService(TSandboxScenario scenario);

    TSandboxReply Changes(const QString &apiKey, const QString &roleSegment, const QString &day,
                          int page);
    TSandboxReply Resource(const QString &apiKey, const QString &roleSegment,
                           const QString &modelSegment, const QString &id, const QString &kind);
    TSandboxReply Details(const QString &apiKey, const QString &roleSegment,
                          const QString &modelSegment, const QString &id);
    TSandboxReply PostRequest(const QString &apiKey, const QString &requestId,
                              const QByteArray &file);
    TSandboxReply Subscribe(const QString &apiKey);
    // Every request posted so far: its identifier, the record as JSON and the XML.
    TSandboxReply Requests();
    // Every call of the service's paths so far, in order: call, role, model, id, resource,
    // day, page and time, so that a test can see what a client asked and how often.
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
    // Logs the call and returns the fault that matches it, or an empty object; a matching
    // delay is waited out.
    QJsonObject Fault(const TCall &call);
    // An answer for a wrong key or a fault with a status or a body of its own; Status 0
    // otherwise.
    TSandboxReply Refusal(const QString &apiKey, const QJsonObject &fault) const;
    TSandboxScenario::TDocument *FindDocument(const QString &model, const QString &id,
                                              const QString &number);
    void Append(const QString &role, const QJsonObject &change);

    QMutex m_mutex;
    TSandboxScenario m_scenario;
    QJsonArray m_requests;
    QJsonArray m_calls;
    QSet<QString> m_requestIds;
};
