#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

namespace seo {

// A partner of the host as the import compares it with a party of a document.
struct TStoredPartner {
    qint64 PartnerId = 0;
    QString Name;
    QString Number;              // registration number (matični broj)
    QString DebtorCompanyNumber; // public-funds user number (JBKJS)
};

// A product of the host found for a line: its id, tax and tax rate (null when it has no tax).
struct TProductMatch {
    qint64 ProductId = 0;
    QVariant TaxId;
    QVariant TaxRate;
};

// Finds the host's rows a received document names: partners, the receiving warehouse,
// products, vehicles and drivers. A blank key never runs a look-up (an empty value would
// match any row stored empty); values are bound, never written into the statement; among
// several matching rows the one of the lowest id is taken, so the choice is always the same.
class ImportLookups {
public:
    explicit ImportLookups(const QSqlDatabase &connection);

    // By tax number, compared without blanks and "RS" prefix on either side; with a
    // public-funds number that is not blank, that must match too.
    std::optional<TStoredPartner> FindPartner(const QString &companyId,
                                              const QString &publicFundsUserNumber) const;
    // By the warehouse's code or global location number.
    std::optional<qint64> FindWarehouse(const QString &code) const;
    // The partner's address that is the document's: by its object code, else by street and
    // city (blanks around them and case aside). An address without street and city and a code
    // that matches nothing find none.
    std::optional<qint64> FindPartnerAddress(qint64 partnerId, const QString &code,
                                             const QString &street, const QString &city) const;
    // By barcode among the products; failing that, with a partner (id above 0), by the
    // partner's own code or barcode of one of the products.
    std::optional<TProductMatch> FindProduct(qint64 partnerId, const QString &sellersItemId,
                                             const QString &barcode) const;
    // By the plate's area and number (SplitLicensePlate), however either side writes them.
    std::optional<qint64> FindVehicle(const QString &plate) const;
    // By the identity document's number and its kind's name (compared in lower case).
    std::optional<qint64> FindEmployee(const QString &number, const QString &typeText) const;

private:
    QSqlDatabase m_connection;
};

} // namespace seo
