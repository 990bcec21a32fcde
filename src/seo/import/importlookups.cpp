/*
 * Each look-up trims its keys and returns nothing without querying when a needed key is blank.
 * Otherwise it hands a statement and its bound values to First, which prepares and executes it and
 * keeps only the first row. Every statement orders by the table's id and stops at one row, so
 * duplicates always resolve to the lowest id. FindPartnerAddress and FindProduct try a narrower
 * key first and run a second statement only when the first found nothing. All statements run on
 * the one connection given at construction.
 */
#include "importlookups.h"

#include <edispatchnote/taxnumber.h>
#include <seo/domain/licenseplate.h>

#include <host/sqlerror.h>

#include <QSqlQuery>

namespace seo {

namespace {

// Runs a look-up with its values bound; the first row, or none.
std::optional<QSqlQuery> First(const QSqlDatabase &connection, const QString &sql,
                               const QVariantList &values)
{
    QSqlQuery query(connection);
    host::PrepareOrThrow(query, sql);
    // Values are bound by position in list order, so each caller must build its list in the order
    // its placeholders appear in the statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    host::ExecOrThrow(query);
    // The query comes back already standing on its first row, so callers read value(n) directly
    // without calling next again.
    if (!query.next())
        return std::nullopt;
    return query;
}

} // namespace

ImportLookups::ImportLookups(const QSqlDatabase &connection)
    : m_connection(connection)
{}

std::optional<TStoredPartner> ImportLookups::FindPartner(const QString &companyId,
                                                         const QString &publicFundsUserNumber) const
{
    const QString taxNumber = edn::BareTaxNumber(companyId);
    // An empty bare number returns none before querying; bound as an empty string it would match
    // every partner whose stored code is blank.
    if (taxNumber.isEmpty())
        return std::nullopt;
    const QString publicFunds = publicFundsUserNumber.trimmed();
    // A stored number may carry "RS", with or without a blank after it.
    QString sql = QStringLiteral(
        "SELECT partnerid, name, number, debtorcompanynumber FROM partner "
        "WHERE (TRIM(code) = ? OR (TRIM(code) LIKE 'RS%' AND TRIM(SUBSTRING(TRIM(code), 3)) = ?))");
    // The bare number is bound twice: once for a stored code equal to it, once for a code that
    // starts with "RS" and is cut after its second character and trimmed. For example, "RS
    // 123456789" gives " 123456789" from SUBSTRING at position 3, which trims to "123456789".
    QVariantList values{taxNumber, taxNumber};
    // A blank public-funds number adds no condition, so any partner with the tax number matches. A
    // given one narrows the match to partners storing exactly that number, after trimming.
    if (!publicFunds.isEmpty()) {
        sql += QStringLiteral(" AND TRIM(debtorcompanynumber) = ?");
        values << publicFunds;
    }
    sql += QStringLiteral(" ORDER BY partnerid LIMIT 1");
    const auto row = First(m_connection, sql, values);
    if (!row)
        return std::nullopt;
    // Columns are read by position in SELECT order: id, name, registration number, public-funds
    // number.
    return TStoredPartner{row->value(0).toLongLong(), row->value(1).toString(),
                          row->value(2).toString(), row->value(3).toString()};
}

std::optional<qint64> ImportLookups::FindWarehouse(const QString &code) const
{
    const QString key = code.trimmed();
    if (key.isEmpty())
        return std::nullopt;
    const auto row = First(m_connection, QStringLiteral(
        "SELECT warehouseid FROM warehouse WHERE (code = ? OR globallocationnumber = ?) "
        "ORDER BY warehouseid LIMIT 1"), {key, key});
    return row ? std::optional<qint64>(row->value(0).toLongLong()) : std::nullopt;
}

std::optional<qint64> ImportLookups::FindPartnerAddress(qint64 partnerId, const QString &code,
                                                        const QString &street,
                                                        const QString &city) const
{
    // A partner id of 0 or below means no partner was resolved, so there is no address to look
    // for.
    if (partnerId <= 0)
        return std::nullopt;
    std::optional<QSqlQuery> row;
    if (!code.trimmed().isEmpty())
        row = First(m_connection, QStringLiteral(
            "SELECT partneraddressid FROM partneraddress WHERE partnerid = ? AND TRIM(code) = ? "
            "ORDER BY partneraddressid LIMIT 1"), {partnerId, code.trimmed()});
    // The street-and-city query runs only when the code query did not run or found nothing, and at
    // least one of street and city is not blank. A blank side is then matched as '' against a
    // stored NULL or blank. For example, street "Main 1" with no city finds only addresses whose
    // city is empty.
    if (!row && !(street.trimmed().isEmpty() && city.trimmed().isEmpty()))
        row = First(m_connection, QStringLiteral(
            "SELECT partneraddressid FROM partneraddress WHERE partnerid = ? "
            "AND IFNULL(TRIM(address), '') = ? AND IFNULL(TRIM(city), '') = ? "
            "ORDER BY partneraddressid LIMIT 1"), {partnerId, street.trimmed(), city.trimmed()});
    return row ? std::optional<qint64>(row->value(0).toLongLong()) : std::nullopt;
}

std::optional<TProductMatch> ImportLookups::FindProduct(qint64 partnerId,
                                                        const QString &sellersItemId,
                                                        const QString &barcode) const
{
    const QString standard = barcode.trimmed();
    const QString sellers = sellersItemId.trimmed();
    std::optional<QSqlQuery> row;
    // The barcode is tried first among all products, whatever the partner.
    if (!standard.isEmpty()) {
        row = First(m_connection, QStringLiteral(
            "SELECT p.productid, p.taxid, t.`value` FROM product AS p "
            "LEFT JOIN tax AS t ON t.taxid = p.taxid WHERE p.barcode = ? "
            "ORDER BY p.productid LIMIT 1"), {standard});
    }
    // The partner's own items are searched only when the barcode found nothing, a partner is known
    // and at least one key is not blank, so the %1 clause is never empty.
    if (!row && partnerId > 0 && !(sellers.isEmpty() && standard.isEmpty())) {
        // A blank key takes no part: the code alone, the barcode alone, or either.
        QStringList keys;
        // The partner id comes first because its placeholder precedes the OR clause, and the keys
        // follow in the order they are joined. With both keys given, the clause is "pp.code = ? OR
        // pp.barcode = ?", bound to partner, code, barcode.
        QVariantList values{partnerId};
        if (!sellers.isEmpty()) {
            keys << QStringLiteral("pp.code = ?");
            values << sellers;
        }
        if (!standard.isEmpty()) {
            keys << QStringLiteral("pp.barcode = ?");
            values << standard;
        }
        row = First(m_connection, QStringLiteral(
            "SELECT pp.productid, p.taxid, t.`value` FROM partnerproduct AS pp "
            "JOIN product AS p ON pp.productid = p.productid "
            "LEFT JOIN tax AS t ON t.taxid = p.taxid WHERE pp.partnerid = ? AND (%1) "
            "ORDER BY pp.partnerproductid LIMIT 1").arg(keys.join(QStringLiteral(" OR "))),
                    values);
    }
    if (!row)
        return std::nullopt;
    // Tax id and rate stay as QVariant: a product without a tax row gets NULL from the LEFT JOIN,
    // which stays apart from a rate of 0.
    return TProductMatch{row->value(0).toLongLong(), row->value(1), row->value(2)};
}

std::optional<qint64> ImportLookups::FindVehicle(const QString &plate) const
{
    const std::optional<TLicensePlate> split = SplitLicensePlate(plate);
    // A plate that SplitLicensePlate cannot split runs no look-up.
    if (!split)
        return std::nullopt;
    // Stored parts are compared as the document's are made: without blanks and hyphens, in
    // upper case, letter for letter ("ČA" is not "CA").
    const auto row = First(m_connection, QStringLiteral(
        "SELECT vehicleid FROM vehicle "
        "WHERE UPPER(REPLACE(REPLACE(registrationarea, ' ', ''), '-', '')) "
        "COLLATE utf8mb4_bin = ? "
        "AND UPPER(REPLACE(REPLACE(registrationnumber, ' ', ''), '-', '')) "
        "COLLATE utf8mb4_bin = ? "
        "ORDER BY vehicleid LIMIT 1"), {split->Area, split->Number});
    return row ? std::optional<qint64>(row->value(0).toLongLong()) : std::nullopt;
}

std::optional<qint64> ImportLookups::FindEmployee(const QString &number,
                                                  const QString &typeText) const
{
    const QString key = number.trimmed();
    // Both the number and the kind's name are needed; the kind is bound trimmed and lower-cased,
    // the number trimmed.
    if (key.isEmpty() || typeText.trimmed().isEmpty())
        return std::nullopt;
    const auto row = First(m_connection, QStringLiteral(
        "SELECT employeeid FROM employee WHERE regcode = ? AND regtype = ? "
        "ORDER BY employeeid LIMIT 1"), {key, typeText.trimmed().toLower()});
    return row ? std::optional<qint64>(row->value(0).toLongLong()) : std::nullopt;
}

} // namespace seo
