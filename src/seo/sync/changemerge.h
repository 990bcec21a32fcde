#pragma once

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>

#include <QSqlDatabase>
#include <QString>

namespace seo {

// Merges the service's changes into the module's four tables on one connection: records the
// event, creates or updates the document it concerns, records the application response and
// replaces the event's business messages. Usable on any thread that owns the connection.
class ChangeMerge {
public:
    enum class Target { Event, Document, ApplicationResponse, BusinessMessages };

    explicit ChangeMerge(QSqlDatabase connection);

    // One step of the merge of the change at index of page; direction is the side of the role
    // whose feed the page came from. Raises host::Error (SqlError for the database's refusals).
    void AppendOrEdit(Target target, int direction,
                      const edn::TBusinessChangePublicModelFilterResponse &page, int index);
    // The steps one change needs, in order.
    void MergeChange(int direction, const edn::TBusinessChangePublicModelFilterResponse &page,
                     int index);
    // Merges the changes of a page in order, each one whole or not at all, and keeps what was
    // merged. On a failure the failing change and the ones after it are left out and the
    // failure is raised with the change's identifier; returns the number of changes merged.
    int MergePage(int direction, const edn::TBusinessChangePublicModelFilterResponse &page);

private:
    void MergeEvent(const edn::TBusinessChangePublicModel &change);
    void MergeDocument(int direction, const edn::TBusinessChangePublicModel &change);
    void MergeApplicationResponse(const edn::TBusinessChangePublicModel &change);
    void MergeBusinessMessages(const edn::TBusinessChangePublicModel &change);

    QSqlDatabase m_connection;
};

} // namespace seo
