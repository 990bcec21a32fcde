#pragma once

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>

namespace edntest {

// Received despatch advices for the bulk XML download, in a sandbox scenario and as rows of the
// company's list: document n (from 1) comes from a supplier of its own, to the company. Some
// documents can be made to name no partner or to have XML that cannot be read.
class BulkScenario {
public:
    explicit BulkScenario(int count, QSet<int> withoutPartner = {}, QSet<int> unreadable = {});

    static QString ApiKey();
    static QString Id(int n);
    int Count() const { return m_count; }

    // What the list shows of document n once its XML has been read.
    static QString Partner(int n);
    static QDate IssueDate(int n);
    static QString DespatchAddress(int n);
    static QString DeliveryAddress();

    // The scenario: every document seen by the company as customer, with the faults given.
    QJsonObject Scenario(const QJsonArray &faults = {}) const;
    QMap<QString, QByteArray> Files() const;
    // A fault of the XML download of document n.
    static QJsonObject XmlFault(int n, int status, const QString &detail);

    // The list's row of document n: seodocumentid n, unlinked, no details.
    static QString InsertSql(int first, int last);

private:
    QByteArray Xml(int n) const;

    int m_count;
    QSet<int> m_withoutPartner;
    QSet<int> m_unreadable;
};

} // namespace edntest
