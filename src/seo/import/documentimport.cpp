#include "documentimport.h"

#include "importlookups.h"

#include <seo/domain/identitydocumentutils.h>
#include <seo/domain/requesttypeutils.h>
#include <seo/domain/resourcestrings.h>
#include <seo/domain/shipmentmethodtypehelper.h>

#include <edispatchnote/datetimes.h>
#include <host/error.h>
#include <host/sqlerror.h>
#include <host/transaction.h>

#include <QDateTime>
#include <QSqlQuery>

namespace seo {

namespace {

// A value that is not given is stored as NULL, never as the first day of the calendar.
QVariant DateValue(double value)
{
    return value == 0 ? QVariant() : QVariant(edn::DatePart(value));
}

// A date joined with a time of day; NULL without the date.
QVariant DateTimeValue(double date, double time)
{
    if (date == 0)
        return {};
    return QDateTime(edn::DatePart(date), time == 0 ? QTime(0, 0) : edn::TimePart(time));
}

QVariant TextOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QSqlQuery Prepared(const QSqlDatabase &connection, const QString &sql)
{
    QSqlQuery query(connection);
    host::PrepareOrThrow(query, sql);
    return query;
}

void Exec(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    host::ExecOrThrow(query);
}

qint64 LastId(const QSqlQuery &query)
{
    return query.lastInsertId().toLongLong();
}

bool NamesCarrier(edn::TShipmentMethodType method)
{
    return method == edn::smtSeller || method == edn::smtCarrier || method == edn::smtRecipient;
}

bool NamesDriver(edn::TShipmentMethodType method)
{
    return NamesCarrier(method) || method == edn::smtPersonalPickup
           || method == edn::smtPersonalDelivery;
}

} // namespace

DocumentImport::DocumentImport(const QSqlDatabase &connection, const ImportLookups &lookups,
                               const edn::TRequest &request, const TImportPlan &plan)
    : m_connection(connection)
    , m_lookups(lookups)
    , m_request(request)
    , m_plan(plan)
{}

TImportedDocument DocumentImport::Write(const TImportTarget &target) const
{
    host::Transaction transaction(m_connection);
    // Taken first: a second workstation importing the same document waits here, and then
    // finds it linked.
    QSqlQuery row = Prepared(m_connection, QStringLiteral(
        "SELECT IFNULL(documentid, 0) FROM seodocument WHERE seodocumentid = ? FOR UPDATE"));
    Exec(row, {target.SeoDocumentId});
    if (!row.next())
        throw host::Error(res::SEO_DOC_NO_LONGER_LISTED);
    if (row.value(0).toLongLong() != 0)
        throw host::Error(res::SEO_IMPORT_LINKED_MEANWHILE_FMT.arg(row.value(0).toLongLong()));

    TImportedDocument imported;
    const qint64 partnerId = ApplyChoice(m_plan.Partner, imported.PartnerUpdated);
    QList<qint64> carrierIds;
    for (const TPartnerChoice &carrier : m_plan.Carriers)
        carrierIds << ApplyChoice(carrier, imported.PartnerUpdated);

    const QString typeCode = TRequestTypeUtils::ToDocType(m_request.RequestType);
    const QString next = target.NextNumber
        ? target.NextNumber(typeCode, m_request.IsReturn ? QStringLiteral("y") : QStringLiteral("n"))
        : QString();
    imported.Number = next + QStringLiteral(" - ") + m_request.Id;
    imported.DocumentId = InsertDocument(target, partnerId, imported.Number);
    InsertShipmentStages(InsertDocumentShipment(imported.DocumentId), carrierIds);
    InsertDocumentItems(imported.DocumentId, partnerId);
    LinkSeoDocument(target, imported.DocumentId);
    transaction.Commit();

    imported.PartnerName = partnerId > 0 ? m_plan.Partner.Party.RegistrationName.trimmed() : QString();
    imported.IssueDate = DateValue(m_request.IssueDate).toDate();
    return imported;
}

qint64 DocumentImport::ApplyChoice(const TPartnerChoice &choice, bool &updated) const
{
    const edn::TParty &party = choice.Party;
    switch (choice.What) {
    case TPartnerChoice::Kind::None:
        return 0;
    case TPartnerChoice::Kind::Existing: {
        QStringList columns;
        QVariantList values;
        if (choice.UpdateNumber) {
            columns << QStringLiteral("number = ?");
            values << party.RegistrationNumber.trimmed();
        }
        if (choice.UpdateDebtorCompanyNumber) {
            columns << QStringLiteral("debtorcompanynumber = ?");
            values << party.PublicFundsUserNumber.trimmed();
        }
        if (!columns.isEmpty()) {
            QSqlQuery update = Prepared(m_connection,
                                        QStringLiteral("UPDATE partner SET %1 WHERE partnerid = ?")
                                            .arg(columns.join(QStringLiteral(", "))));
            Exec(update, values << choice.PartnerId);
            updated = true;
        }
        return choice.PartnerId;
    }
    case TPartnerChoice::Kind::New:
        break;
    }
    // Added meanwhile, by another workstation or as another party of this document.
    if (const auto stored = m_lookups.FindPartner(party.CompanyId, party.PublicFundsUserNumber))
        return stored->PartnerId;
    const edn::TPostalAddress &address = party.PostalAddress;
    const edn::TContact &contact = party.Contact;
    QSqlQuery insert = Prepared(m_connection, QStringLiteral(
        "INSERT INTO partner (name, shortname, address, additionaladdress, addressline, city, "
        "zip, countrysubentity, countryname, countrycode, phone, code, number, "
        "debtorcompanynumber, email, contactperson) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Exec(insert, {party.RegistrationName.trimmed(), party.Name.trimmed(),
                  TextOrNull(address.StreetName.trimmed()),
                  TextOrNull(address.AdditionalStreetName.trimmed()),
                  TextOrNull(address.AddressLine.trimmed()), TextOrNull(address.CityName.trimmed()),
                  address.PostalZone == 0 ? QVariant() : QVariant(address.PostalZone),
                  TextOrNull(address.CountrySubentity.trimmed()),
                  TextOrNull(address.Country.Name.trimmed()),
                  TextOrNull(address.Country.IdentificationCode.trimmed()),
                  TextOrNull(contact.Telephone.trimmed()),
                  ImportLookups::BareTaxNumber(party.CompanyId),
                  TextOrNull(party.RegistrationNumber.trimmed()),
                  TextOrNull(party.PublicFundsUserNumber.trimmed()),
                  TextOrNull(contact.ElectronicMail.trimmed()),
                  TextOrNull((contact.FirstName.trimmed() + QLatin1Char(' ')
                              + contact.FamilyName.trimmed())
                                 .trimmed())});
    return LastId(insert);
}

qint64 DocumentImport::InsertDocument(const TImportTarget &target, qint64 partnerId,
                                      const QString &number) const
{
    const QDate today = QDate::currentDate();
    const std::optional<qint64> warehouse =
        m_lookups.FindWarehouse(m_request.Shipment.Delivery.DeliveryAddress.Id);
    const QChar method = TShipmentMethodTypeHelper::ToChar(m_request.ShipmentMethodType);
    QSqlQuery insert = Prepared(m_connection, QStringLiteral(
        "INSERT INTO document (documentcurrency, documentdate, valutedate, inputcurrency, "
        "partnerid, status, documenttype, direction, userid, statement, documentissuedate, "
        "docreturn, number, warehouseid, shipmentmethodtype, thirdpartygoodsid, orderreference, "
        "originatordocumentreference, contractdocumentreference, documentts) "
        "VALUES (?, ?, ?, ?, ?, 'n', ?, ?, ?, 'n', ?, ?, ?, ?, ?, ?, ?, ?, ?, NOW())"));
    Exec(insert,
         {TextOrNull(target.Currency), today, today, TextOrNull(target.Currency),
          partnerId > 0 ? QVariant(partnerId) : QVariant(),
          TRequestTypeUtils::ToDocType(m_request.RequestType),
          // The host counts directions the other way round, so the document can be linked
          // again after an unlink.
          -target.SeoDirection, target.UserId, DateValue(m_request.IssueDate),
          m_request.IsReturn ? 1 : 0, number,
          warehouse ? QVariant(*warehouse) : QVariant(),
          method == QChar(13) ? QVariant() : QVariant(QString(method)),
          TextOrNull(m_request.ThirdPartyGoods.Id),
          m_request.OrderReferences.isEmpty() ? QVariant()
                                              : QVariant(m_request.OrderReferences.first()),
          TextOrNull(m_request.OriginatorDocumentReference),
          TextOrNull(m_request.ContractDocumentReference)});
    return LastId(insert);
}

qint64 DocumentImport::InsertDocumentShipment(qint64 documentId) const
{
    const edn::TShipment &shipment = m_request.Shipment;
    const edn::TDelivery &delivery = shipment.Delivery;
    QSqlQuery insert = Prepared(m_connection, QStringLiteral(
        "INSERT INTO documentshipment (documentid, shipmentname, grossweightunitname, "
        "grossweightvalue, grossvolumeunitname, grossvolumevalue, transporthandlingunit, "
        "deliveryinstructions, estimateddeliveryend, estimateddespatch, actualdespatch, "
        "documentshipmentts) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NOW())"));
    Exec(insert,
         {documentId, TextOrNull(shipment.Id), TextOrNull(shipment.GrossWeight.UnitCode),
          shipment.GrossWeight.Value, TextOrNull(shipment.GrossVolume.UnitCode),
          shipment.GrossVolume.Value, shipment.TransportHandlingUnitQuantity,
          TextOrNull(shipment.DeliveryInstructions),
          DateTimeValue(delivery.EstimatedDeliveryEndDate, delivery.EstimatedDeliveryEndTime),
          DateTimeValue(delivery.Despatch.EstimatedDespatchDate,
                        delivery.Despatch.EstimatedDespatchTime),
          DateTimeValue(delivery.Despatch.ActualDespatchDate,
                        delivery.Despatch.ActualDespatchTime)});
    return LastId(insert);
}

void DocumentImport::InsertShipmentStages(qint64 shipmentId, const QList<qint64> &carrierIds) const
{
    const edn::TShipmentMethodType method = m_request.ShipmentMethodType;
    QSqlQuery insert = Prepared(m_connection, QStringLiteral(
        "INSERT INTO documentshipmentstage (documentshipmentid, shipmentstagename, "
        "loadingportdescription, unloadingportdescription, carrierid, driveremail, "
        "driverfirstname, driverfamilyname, driverphone, identitydocumentreference, "
        "identitydocumenttype, licenseplateid, vehicleid, employeeid, documentshipmentstagets) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NOW())"));
    const QList<edn::TShipmentStage> &stages = m_request.Shipment.ShipmentStages;
    for (qsizetype index = 0; index < stages.size(); ++index) {
        const edn::TShipmentStage &stage = stages[index];
        const edn::TContact &driver = stage.DriverPerson;
        const QString identity = driver.IdentityDocumentReference.Id.trimmed();
        // The kind of a document that is not there is not stored.
        const QString identityType =
            identity.isEmpty()
                ? QString()
                : TIdentityDocumentUtils::ToString(driver.IdentityDocumentReference.DocumentType);
        QVariantList values{shipmentId, QString::number(stage.Id),
                            TextOrNull(stage.LoadingPortDescription),
                            TextOrNull(stage.UnloadingPortDescription)};
        if (NamesCarrier(method)) {
            const std::optional<qint64> vehicle =
                m_lookups.FindVehicle(stage.TransportMeans.LicensePlateId);
            const std::optional<qint64> employee = m_lookups.FindEmployee(identity, identityType);
            values << carrierIds.value(index, 0) << TextOrNull(driver.ElectronicMail)
                   << TextOrNull(driver.FirstName) << TextOrNull(driver.FamilyName)
                   << TextOrNull(driver.Telephone) << TextOrNull(identity)
                   << TextOrNull(identityType)
                   << TextOrNull(stage.TransportMeans.LicensePlateId.trimmed())
                   << (vehicle ? QVariant(*vehicle) : QVariant())
                   << (employee ? QVariant(*employee) : QVariant());
        } else if (NamesDriver(method)) {
            values << QVariant() << QVariant() << TextOrNull(driver.FirstName)
                   << TextOrNull(driver.FamilyName) << QVariant() << TextOrNull(identity)
                   << TextOrNull(identityType) << QVariant() << QVariant() << QVariant();
        } else {
            for (int i = 0; i < 10; ++i)
                values << QVariant();
        }
        Exec(insert, values);
    }
}

void DocumentImport::InsertDocumentItems(qint64 documentId, qint64 partnerId) const
{
    QSqlQuery insert = Prepared(m_connection, QStringLiteral(
        "INSERT INTO documentitem (documentid, costtype, rebatetype, marginetype, "
        "specialrebatetype, margin, specialrebate, price, cost, rebate, itemvalue, quantity, "
        "productid, taxid, taxvalue, productname, sort, note, documentitemts) "
        "VALUES (?, 'P', 'P', 'P', 'P', 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, NOW())"));
    for (const edn::TTransactionLine &line : m_request.Lines) {
        const std::optional<TProductMatch> product =
            m_lookups.FindProduct(partnerId, line.Item.SellersItemId, line.Item.StandardItemId);
        QStringList descriptions;
        for (const QString &description : line.Item.Descriptions)
            descriptions << description.trimmed();
        Exec(insert, {documentId, line.DeliveredQuantity.Value,
                      product ? QVariant(product->ProductId) : QVariant(),
                      product ? product->TaxId : QVariant(), product ? product->TaxRate : QVariant(),
                      TextOrNull(line.Item.Name), line.Id,
                      line.Item.Descriptions.isEmpty()
                          ? QVariant()
                          : QVariant(descriptions.join(QLatin1Char(' ')))});
    }
}

void DocumentImport::LinkSeoDocument(const TImportTarget &target, qint64 documentId) const
{
    QSqlQuery link = Prepared(m_connection, QStringLiteral(
        "UPDATE seodocument SET documentid = ?, userid = IFNULL(?, userid) WHERE seodocumentid = ?"));
    Exec(link, {documentId, target.UserId > 0 ? QVariant(target.UserId) : QVariant(),
                target.SeoDocumentId});
}

} // namespace seo
