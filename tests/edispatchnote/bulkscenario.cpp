/*
 * Builds the fixtures for a bulk XML download test from nothing but a document number n, counted
 * from 1 up to the count given: the sandbox scenario JSON, the XML bytes each scenario entry
 * points to, faults on single downloads, and SQL rows for the company's list. Every visible value
 * comes from n through the static helpers, so a test can predict what the list should show for
 * document n without a table of its own. Scenario and Files must come from the same object,
 * because each document's xml entry is the key under which Files stores its bytes.
 */
#include "bulkscenario.h"

#include "despatchadvicexml.h"

#include <QStringList>

namespace edntest {

namespace {

// The key that ties a scenario document to its entry in Files; both callers pass Id(n).
QString PathOf(const QString &id)
{
    return QStringLiteral("docs/") + id + QStringLiteral(".xml");
}

} // namespace

BulkScenario::BulkScenario(int count, QSet<int> withoutPartner, QSet<int> unreadable)
    : m_count(count)
    , m_withoutPartner(std::move(withoutPartner))
    , m_unreadable(std::move(unreadable))
{}

QString BulkScenario::ApiKey()
{
    return QStringLiteral("bulk-key");
}

QString BulkScenario::Id(int n)
{
    // Pads to four digits, so n = 7 gives bulk-0007; a field width never cuts, so numbers above
    // 9999 just grow longer.
    return QStringLiteral("bulk-%1").arg(n, 4, 10, QLatin1Char('0'));
}

QString BulkScenario::Partner(int n)
{
    return QStringLiteral("Dobavljač %1 d.o.o.").arg(n);
}

QDate BulkScenario::IssueDate(int n)
{
    // Cycles through 30 consecutive days: n = 30 and n = 60 both give the base date itself.
    return QDate(2026, 11, 1).addDays(n % 30);
}

QString BulkScenario::DespatchAddress(int n)
{
    // Matches the supplier party that Xml writes for n: the street number is n and the postal code
    // 21000 + n.
    return QStringLiteral("Industrijska %1, Novi Sad, %2").arg(n).arg(21000 + n);
}

QString BulkScenario::DeliveryAddress()
{
    return QStringLiteral("Bulevar kralja Aleksandra 73, Beograd, 11000");
}

QByteArray BulkScenario::Xml(int n) const
{
    // A truncated document whose XML cannot be read; it is checked before the partner set, so it
    // wins when n is in both.
    if (m_unreadable.contains(n))
        return "<?xml version=\"1.0\"?><DespatchAdvice><cbc:ID>nedovršen";
    // Documents meant to name no partner get an empty name, while the party's other fields are
    // still passed.
    const QString partner = m_withoutPartner.contains(n) ? QString() : Partner(n);
    // Supplier first, then the company as customer; the supplier's numeric fields are offset by n,
    // so each supplier's values differ.
    return DespatchAdviceXml(
        QStringLiteral("OT-%1/26").arg(n), IssueDate(n), {},
        PartyXml({QString::number(100000000 + n), partner,
                           QStringLiteral("Industrijska %1").arg(n), QStringLiteral("Novi Sad"),
                           QString::number(21000 + n), QString::number(20000000 + n)}),
        PartyXml({QStringLiteral("100200300"), QStringLiteral("Kompanija d.o.o."),
                           QStringLiteral("Bulevar kralja Aleksandra 73"),
                           QStringLiteral("Beograd"), QStringLiteral("11000"),
                           QStringLiteral("17000000")}));
}

QJsonObject BulkScenario::Scenario(const QJsonArray &faults) const
{
    QJsonArray documents;
    for (int n = 1; n <= m_count; ++n) {
        // Each document appears only in the Customer role and with status Received, the same
        // status the rows from InsertSql carry.
        documents.append(QJsonObject{
            {QStringLiteral("Id"), Id(n)},
            {QStringLiteral("model"), QStringLiteral("DespatchAdvices")},
            {QStringLiteral("Number"), QStringLiteral("OT-%1/26").arg(n)},
            {QStringLiteral("xml"), PathOf(Id(n))},
            {QStringLiteral("roles"), QJsonArray{QStringLiteral("Customer")}},
            {QStringLiteral("details"),
             QJsonObject{{QStringLiteral("Status"), QStringLiteral("Received")}}}});
    }
    // The faults array is passed through as given.
    return {{QStringLiteral("apiKey"), ApiKey()},
            {QStringLiteral("documents"), documents},
            {QStringLiteral("faults"), faults}};
}

QMap<QString, QByteArray> BulkScenario::Files() const
{
    QMap<QString, QByteArray> files;
    for (int n = 1; n <= m_count; ++n)
        files.insert(PathOf(Id(n)), Xml(n));
    return files;
}

QJsonObject BulkScenario::XmlFault(int n, int status, const QString &detail)
{
    // Targets only the xml resource of one document, picked by its Id, with the status and Detail
    // the download is to answer.
    return {{QStringLiteral("call"), QStringLiteral("ResourceById")},
            {QStringLiteral("resource"), QStringLiteral("xml")},
            {QStringLiteral("Id"), Id(n)},
            {QStringLiteral("status"), status},
            {QStringLiteral("Detail"), detail}};
}

QString BulkScenario::InsertSql(int first, int last)
{
    QStringList rows;
    // Each row takes n as its seodocumentid and builds its number and both address codes from n,
    // so the rows line up with the scenario's numbers.
    for (int n = first; n <= last; ++n)
        rows << QStringLiteral("(%1, '%2', 'W', 1, 'OT-%1/26', 'Received', "
                               "'2026-12-01 09:15:00', 1, 'DEL-%1', 'DES-%1')")
                    .arg(n)
                    .arg(Id(n));
    // The column order must follow the values in each row above; number is backtick-quoted as an
    // identifier.
    return QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, "
                          "`number`, status, statusdate, userid, deliveryaddressobjectcode, "
                          "despatchaddressobjectcode) VALUES ")
        + rows.join(QStringLiteral(", "));
}

} // namespace edntest
