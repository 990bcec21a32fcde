#pragma once

#include "mergetally.h"

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <array>
#include <optional>

namespace seo {

// Merges the service's changes into the module's four tables on one connection: records the
// event, creates or updates the document it concerns, records the application response and
// replaces the event's business messages. Usable on any thread that owns the connection.
//
// The result does not depend on the order the changes arrive in: a change older than what a
// document holds never overwrites it, column by column, and merging the same changes again
// changes nothing.
class ChangeMerge {
public:
    enum class Target { Event, Document, ApplicationResponse, BusinessMessages };

    struct Result {
        int Merged = 0;
        // One text per change that could not be stored: its id and the reason.
        QStringList Failures;
        // What the stored changes added and changed.
        MergeTally Tally;
    };

    explicit ChangeMerge(QSqlDatabase connection);

    // One step of the merge of the change at index of page; direction is the side of the role
    // whose feed the page came from. Raises host::Error (SqlError for the database's refusals).
    void AppendOrEdit(Target target, int direction,
                      const edn::TBusinessChangePublicModelFilterResponse &page, int index);
    // Merges the changes of one role's day, oldest first whatever order they come in, in one
    // transaction under the database's merge lock. Each change is stored whole or not at all;
    // one that cannot be stored is left out and named in the result, and the others are
    // stored. Raises host::Error only when nothing could be stored (no lock, no transaction,
    // a lost connection).
    Result MergeChanges(int direction, QList<edn::TBusinessChangePublicModel> changes);
    Result MergePage(int direction, const edn::TBusinessChangePublicModelFilterResponse &page);

private:
    enum Sql {
        EventUpsert,
        DocumentById,
        DocumentOwn,
        DocumentInsert,
        DocumentUpdate,
        DocumentDelete,
        ResponseUpsert,
        MessageCount,
        MessageDelete,
        MessageInsert,
        SqlCount
    };
    // A seodocument row as the merge sees it: its key and its columns by name.
    struct Document {
        QVariant Key;
        QVariantMap Values;
    };

    // The steps one change needs, in order; what they added and changed.
    MergeTally MergeChange(int direction, const edn::TBusinessChangePublicModel &change);
    // The statement prepared once on this connection and reused for every change.
    QSqlQuery &Statement(Sql which);
    // The whole list in one go, without a savepoint per change: the documents and message
    // counts it needs read up front, events and responses written many rows a statement.
    // Raises on the first change that fails; the transaction is then undone.
    Result MergeBatched(int direction, const QList<edn::TBusinessChangePublicModel> &changes);
    // Change by change, each in a savepoint, leaving out those that fail.
    Result MergeInTransaction(int direction,
                              const QList<edn::TBusinessChangePublicModel> &changes);
    void Preload(int direction, const QList<edn::TBusinessChangePublicModel> &changes);
    // Which of the changes' events the database holds before the merge, for the tally.
    void LoadStoredEvents(const QList<edn::TBusinessChangePublicModel> &changes);
    void FlushRows(const QString &head, const QString &tail, const QList<QVariantList> &rows);
    // Writes the row at once, or keeps it in pending while merging batched.
    void Upsert(Sql which, QList<QVariantList> &pending, const QVariantList &values);
    void ResetBatch();
    std::optional<Document> FindDocument(Sql which, const QVariantList &values);
    // The document on the current row of a query that selected seodocumentid and the columns.
    static Document ReadDocument(const QSqlQuery &query);
    // The host document linked to the company's own despatch advice of that service id; null
    // when there is none.
    QVariant AnsweredHostDocument(const QString &despatchAdviceId);

    void MergeEvent(const edn::TBusinessChangePublicModel &change);
    void MergeDocument(int direction, const edn::TBusinessChangePublicModel &change,
                       MergeTally &tally);
    void MergeApplicationResponse(const edn::TBusinessChangePublicModel &change);
    void MergeBusinessMessages(const edn::TBusinessChangePublicModel &change);

    QSqlDatabase m_connection;
    std::array<std::optional<QSqlQuery>, SqlCount> m_statements;
    // While merging batched: what the database holds, as read up front and kept up to date by
    // the merge (documents by service id, nullopt for none; message counts by event), and
    // the event and response rows still to be written.
    bool m_batched = false;
    QHash<QString, std::optional<Document>> m_documents;
    QHash<QString, qsizetype> m_messageCounts;
    QList<QVariantList> m_pendingEvents;
    QList<QVariantList> m_pendingResponses;
    // During MergeChanges: the events stored before it began.
    QSet<QString> m_storedEvents;
};

} // namespace seo
