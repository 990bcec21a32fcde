#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

// A sandbox scenario as read from DIR/scenario.json: the API key, the change feed by role and
// day, the documents with their files and details, the subscription and the faults to play.
struct TSandboxScenario {
    // A document the sandbox serves; Files hold absolute paths inside the scenario folder.
    struct TDocument {
        QString Id;
        QString Model;
        QString Number;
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
    QList<TChange> Changes;
    QList<TDocument> Documents;
    QJsonObject Subscription;
    QJsonArray Faults;

    // Reads DIR/scenario.json; throws std::runtime_error with a readable message.
    static TSandboxScenario Load(const QString &dir);
};
