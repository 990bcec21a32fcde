#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

// A sandbox scenario as read from DIR/scenario.json: the API key, the company that calls, the
// change feed by role and day, the documents with their files and details, the subscription,
// the faults to play and whether outcomes of requests come late.
struct TSandboxScenario {
    // The company whose key the scenario plays: its tax number (without "RS") and, for a
    // public-funds user, its number (without "JBKJS:"). Empty when the scenario names none.
    struct TCompany {
        QString CompanyId;
        QString PublicFundsUserNumber;
    };

    // A document the sandbox serves; Files hold absolute paths inside the scenario folder.
    struct TDocument {
        QString Id;
        QString Model;
        QString Number;
        // yyyy-MM-dd: the cbc:IssueDate of the document's XML, else the scenario's IssueDate;
        // empty when neither gives one.
        QString IssueDate;
        QString Xml;
        QString Signature;
        QString Pdf;
        QJsonObject Details;
        // The roles (Carrier, Customer, Supplier) that take part in the document and so may
        // see it: the document's own "roles" when it lists them, else those whose feed
        // mentions it.
        QSet<QString> Roles;
    };

    // A change of the feed; Change keeps the record's field names as the scenario gives them.
    struct TChange {
        QString Role;
        QString Day;
        QJsonObject Change;
    };

    QString ApiKey;
    TCompany Company;
    QList<TChange> Changes;
    QList<TDocument> Documents;
    QJsonObject Subscription;
    // Only with the keys and the calls, roles, models and resources the sandbox knows.
    QList<QJsonObject> Faults;
    // A posted request is answered DocumentRequest.Pending first, and finally only after the
    // requests' feed of that day was read.
    bool LateOutcomes = false;

    // Reads DIR/scenario.json; throws std::runtime_error with a readable message.
    static TSandboxScenario Load(const QString &dir);
};
