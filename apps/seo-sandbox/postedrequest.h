#pragma once

#include "xmldocument.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

// What the sandbox keeps of a posted application response until its outcome is settled: the
// values its checks and effects read, as written in the document, and what failed it already.
struct TPostedRequest {
    QString RequestId;
    // cac:SenderParty: cbc:EndpointID of scheme 9948 and the cac:PartyIdentification IDs.
    QString SenderId;
    QStringList SenderIdentifications;
    QString ResponseCode;
    // The first cac:DocumentReference of cac:DocumentResponse: the answered document.
    QString Number;
    QString IssueDate;
    QString Note;
    // The moment of a start of transportation from the country extension,
    // "yyyy-MM-ddTHH:mm:ss" with the offset it was written with; empty when not reported.
    QString TransportationStart;
    // Business messages it fails with whatever the checks say (the schema's, a fault's).
    QJsonArray Messages;
    // A fault fails it even without messages.
    bool Failed = false;

    static TPostedRequest Read(const QString &requestId, const TXmlDocument &document);
};
