#pragma once

#include "keysetquery.h"
#include "listcondition.h"

#include <QList>

namespace seo {

// The one statement of the document list, with the search's conditions put in: every row
// reads the same whether it is listed or found. A linked row shows the host document's
// number and its addresses as the document travels: an outbound document is despatched from
// the company's warehouse and delivered to the partner's address, an inbound one the other
// way round. An unlinked row shows its own number, and the partner, issue date and addresses
// read from its XML (the service's object codes while none are). Documents
// assigned to the company as a third party are left out unless the carrier switch is on.
class DocumentListQuery : public KeysetQuery {
public:
    DocumentListQuery(QList<ListCondition> conditions, bool withAssigned);

    // The order the list opens in: the documents as they reached the company, newest first.
    static QString DefaultOrder();
    // Whether the list can be sorted by a field of its statement.
    static bool CanSortBy(const QString &field);

    // The whole statement in an order (empty: the default order).
    QString Sql(const QString &sortedFields = {}) const;
    // Whether any row of the list also meets extra.
    QString ExistsSql(const ListCondition &extra) const;
    // The columns of the rows of the list that also meet extra, in the default order.
    QString SelectSql(const QStringList &columns, const ListCondition &extra) const;
    // The received documents, and the despatch advices the company carries, with a service
    // identifier that show no partner: no host document's and none read from their XML yet (a
    // document whose XML names none stores an empty one).
    static ListCondition WithoutDetails();

    QString KeyField() const override;
    QString KeysSql(const QString &sortedFields) const override;
    QString HeadSql(const QString &sortedFields, int limit) const override;
    QString RowsSql(const std::vector<qint64> &keys) const override;

private:
    struct Order {
        QString Sql;
        QStringList Tables;
    };
    // Raises host::Error for a field the list cannot be sorted by.
    static Order OrderBy(const QString &sortedFields);
    // The search's conditions, and the one that leaves out assigned documents.
    QList<ListCondition> Conditions() const;
    // FROM, the joins the tables need, and WHERE with the conditions and extra ones.
    QString From(QStringList tables, const QList<ListCondition> &extra = {}) const;

    QList<ListCondition> m_conditions;
    bool m_withAssigned;
};

} // namespace seo
