/*
 * Turns one received dispatch-note request into host rows: the partner and its carriers, the
 * partner's address, the document, its shipment, its shipment stages and its items. It then links
 * the listed seodocument row to the new document. Write first builds every row from the request
 * and the import plan and checks each one against its columns. Only then does it open a
 * transaction, lock the listed row, resolve the partners, draw the number and insert the rows in
 * key order. The anonymous helpers turn zero dates, empty texts and shipment methods into NULLs or
 * column choices, and the look-ups supply host ids for warehouses, partners, addresses, products,
 * vehicles and employees.
 */
#include "documentimport.h"

#include "importlookups.h"

#include <edispatchnote/taxnumber.h>
#include <seo/domain/documentdirection.h>
#include <seo/domain/identitydocumentutils.h>
#include <seo/domain/receiptreport.h>
#include <seo/domain/requesttypeutils.h>
#include <seo/domain/resourcestrings.h>
#include <seo/domain/shipmentmethodtypehelper.h>
#include <seo/store/rowwrite.h>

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
    // Zero is the request's "not given" value; any other number goes through edn::DatePart, so
    // only the date is kept.
    return value == 0 ? QVariant() : QVariant(edn::DatePart(value));
}

// A date joined with a time of day; NULL without the date.
QVariant DateTimeValue(double date, double time)
{
    if (date == 0)
        return {};
    // A given date with a time of 0 becomes midnight, so a date without a time still yields a
    // QDateTime rather than NULL.
    return QDateTime(edn::DatePart(date), time == 0 ? QTime(0, 0) : edn::TimePart(time));
}

// The shipment's end of the route on the company's side (toCompany) or the partner's; the
// party's seat stands in for a shipment that names no address on the partner's side.
const edn::TPostalAddress &RouteEnd(const edn::TRequest &request, bool toCompany, bool company)
{
    const edn::TDelivery &delivery = request.Shipment.Delivery;
    // There are four cases. On the company side, incoming goods give the delivery address and
    // outgoing goods the despatch address. On the partner side, incoming goods give the despatch
    // address and outgoing goods the delivery address.
    const bool delivered = toCompany == company;
    const edn::TPostalAddress &address =
        delivered ? delivery.DeliveryAddress : delivery.Despatch.DespatchAddress;
    // On the company side the chosen address is returned even when it is blank; on the partner
    // side it is kept only when it has a street or a city.
    if (company || !address.StreetName.trimmed().isEmpty() || !address.CityName.trimmed().isEmpty())
        return address;
    // The fallback is the customer's seat when the partner end is where goods are delivered, and
    // the supplier's seat when it is where they are despatched.
    return delivered ? request.CustomerParty.PostalAddress : request.SupplierParty.PostalAddress;
}

QVariant TextOrNull(const QString &text)
{
    // Empty text becomes NULL. The text is not trimmed here, so callers trim it first wherever
    // blanks must count as empty.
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
    // Values are bound by position, so the order of the list must match the order of the "?" marks
    // in the statement.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    host::ExecOrThrow(query);
}

bool NamesDriver(edn::TShipmentMethodType method)
{
    // This covers all five methods in the helper's table: the three carrier methods plus personal
    // pickup and personal delivery. A value outside the table names no driver.
    return TShipmentMethodTypeHelper::NamesCarrier(method) || method == edn::smtPersonalPickup
           || method == edn::smtPersonalDelivery;
}

// The kind of the driver's identity document; none for a document that is not there.
QString IdentityType(const edn::TContact &driver)
{
    // The check uses the trimmed id, so a blank id gives no type even when a document type is set.
    if (driver.IdentityDocumentReference.Id.trimmed().isEmpty())
        return {};
    return TIdentityDocumentUtils::ToString(driver.IdentityDocumentReference.DocumentType);
}

} // namespace

DocumentImport::DocumentImport(const QSqlDatabase &connection, const ImportLookups &lookups,
                               const edn::TRequest &request, const TImportPlan &plan)
    : m_connection(connection)
    , m_lookups(lookups)
    , m_request(request)
    , m_plan(plan)
{}

// Returns the new document's id and number, the partner's name, the issue date and whether an
// existing partner was updated; an error thrown on the way leaves Commit uncalled.
TImportedDocument DocumentImport::Write(const TImportTarget &target) const
{
    // What the document gives is checked against the columns before anything is written: a
    // value that does not fit is refused, never cut. What the rows take from the host (ids,
    // look-ups, the number) is added in the transaction.
    QList<RowWrite> partners{PartnerRow(m_plan.Partner)};
    // partners[0] is the document's partner and partners[i + 1] is the carrier of
    // m_plan.Carriers[i]; ApplyChoice below reads them by that position.
    for (const TPartnerChoice &carrier : m_plan.Carriers)
        partners << PartnerRow(carrier);
    RowWrite partnerAddress = PartnerAddressRow(target);
    RowWrite document = DocumentRow(target);
    RowWrite shipment = ShipmentRow();
    QList<RowWrite> stages = StageRows();
    QList<RowWrite> items = ItemRows();
    for (const QList<RowWrite> *rows : {&partners, &stages, &items}) {
        for (const RowWrite &row : *rows)
            row.Check(m_connection);
    }
    // The address, document and shipment rows are checked here too, before they are given the ids
    // that only the inserts produce.
    partnerAddress.Check(m_connection);
    document.Check(m_connection);
    shipment.Check(m_connection);

    host::Transaction transaction(m_connection);
    // Taken first: a second workstation importing the same document waits here, and then
    // finds it linked.
    QSqlQuery row = Prepared(m_connection, QStringLiteral(
        "SELECT IFNULL(documentid, 0) FROM seodocument WHERE seodocumentid = ? FOR UPDATE"));
    // IFNULL turns an unlinked row's NULL into 0. No row means the document is no longer listed,
    // and a non-zero id means another import linked it first; both raise an error before anything
    // is inserted.
    Exec(row, {target.SeoDocumentId});
    if (!row.next())
        throw host::Error(res::SEO_DOC_NO_LONGER_LISTED);
    if (row.value(0).toLongLong() != 0)
        throw host::Error(res::SEO_IMPORT_LINKED_MEANWHILE_FMT.arg(row.value(0).toLongLong()));

    TImportedDocument imported;
    // Partners are resolved first because the document, its address and the product look-ups need
    // the partner id; PartnerUpdated is set when an existing partner row gets updated.
    const qint64 partnerId = ApplyChoice(m_plan.Partner, partners[0], imported.PartnerUpdated);
    QList<qint64> carrierIds;
    for (qsizetype index = 0; index < m_plan.Carriers.size(); ++index)
        carrierIds << ApplyChoice(m_plan.Carriers[index], partners[index + 1],
                                  imported.PartnerUpdated);

    const QString typeCode = TRequestTypeUtils::ToDocType(m_request.RequestType);
    // The number is requested for the request's document type, with "y" for a return and "n"
    // otherwise. Without a NextNumber function it is only the separator followed by the request
    // id.
    const QString next = target.NextNumber
        ? target.NextNumber(typeCode, m_request.IsReturn ? QStringLiteral("y") : QStringLiteral("n"))
        : QString();
    // For example, a next number of "0042" and a request id of "OTP-7" give "0042 - OTP-7".
    imported.Number = next + QStringLiteral(" - ") + m_request.Id;
    document.Set(QStringLiteral("number"), imported.Number);
    // A partner id of 0 (Kind::None) leaves partnerid unset, and ApplyPartnerAddress then stores
    // no address either.
    if (partnerId > 0)
        document.Set(QStringLiteral("partnerid"), partnerId);
    if (const qint64 addressId = ApplyPartnerAddress(partnerId, partnerAddress); addressId > 0)
        document.Set(QStringLiteral("partneraddressid"), addressId);
    const bool toCompany = GoodsComeToCompany(target.SeoDirection);
    // The warehouse is found by the id of the company-side route end: the delivery address for
    // incoming goods and the despatch address for outgoing goods.
    if (const auto warehouse = m_lookups.FindWarehouse(RouteEnd(m_request, toCompany, true).Id))
        document.Set(QStringLiteral("warehouseid"), *warehouse);
    // The insert order follows the keys: the document id goes into the shipment, the shipment id
    // into each stage, and the document id into each item and into the listed row.
    imported.DocumentId = document.Insert(m_connection).toLongLong();
    shipment.Set(QStringLiteral("documentid"), imported.DocumentId);
    const qint64 shipmentId = shipment.Insert(m_connection).toLongLong();
    InsertShipmentStages(stages, shipmentId, carrierIds);
    InsertDocumentItems(items, imported.DocumentId, partnerId);
    LinkSeoDocument(target, imported.DocumentId);
    transaction.Commit();

    // PartnerName stays empty without a partner. IssueDate is an invalid QDate when the request
    // gives none, because a NULL QVariant converts to an invalid date.
    imported.PartnerName = partnerId > 0 ? m_plan.Partner.Party.RegistrationName.trimmed() : QString();
    imported.IssueDate = DateValue(m_request.IssueDate).toDate();
    return imported;
}

RowWrite DocumentImport::PartnerRow(const TPartnerChoice &choice) const
{
    RowWrite row(QStringLiteral("partner"));
    const edn::TParty &party = choice.Party;
    // For None the row stays empty. For Existing it holds only the columns the plan asks to
    // refresh, so an empty row means no update is made.
    switch (choice.What) {
    case TPartnerChoice::Kind::None:
        return row;
    case TPartnerChoice::Kind::Existing:
        if (choice.UpdateNumber)
            row.Set(QStringLiteral("number"), party.RegistrationNumber.trimmed());
        if (choice.UpdateDebtorCompanyNumber)
            row.Set(QStringLiteral("debtorcompanynumber"), party.PublicFundsUserNumber.trimmed());
        return row;
    case TPartnerChoice::Kind::New:
        break;
    }
    // A new partner's row carries the whole party: texts are trimmed, blank ones become NULL, and
    // a zero postal zone becomes NULL.
    const edn::TPostalAddress &address = party.PostalAddress;
    const edn::TContact &contact = party.Contact;
    row.Set(QStringLiteral("name"), party.RegistrationName.trimmed());
    row.Set(QStringLiteral("shortname"), party.Name.trimmed());
    row.Set(QStringLiteral("address"), TextOrNull(address.StreetName.trimmed()));
    row.Set(QStringLiteral("additionaladdress"),
            TextOrNull(address.AdditionalStreetName.trimmed()));
    row.Set(QStringLiteral("addressline"), TextOrNull(address.AddressLine.trimmed()));
    row.Set(QStringLiteral("city"), TextOrNull(address.CityName.trimmed()));
    row.Set(QStringLiteral("zip"),
            address.PostalZone == 0 ? QVariant() : QVariant(address.PostalZone));
    row.Set(QStringLiteral("countrysubentity"), TextOrNull(address.CountrySubentity.trimmed()));
    row.Set(QStringLiteral("countryname"), TextOrNull(address.Country.Name.trimmed()));
    row.Set(QStringLiteral("countrycode"),
            TextOrNull(address.Country.IdentificationCode.trimmed()));
    row.Set(QStringLiteral("phone"), TextOrNull(contact.Telephone.trimmed()));
    // The code column takes edn::BareTaxNumber of the company id directly, without TextOrNull.
    row.Set(QStringLiteral("code"), edn::BareTaxNumber(party.CompanyId));
    row.Set(QStringLiteral("number"), TextOrNull(party.RegistrationNumber.trimmed()));
    row.Set(QStringLiteral("debtorcompanynumber"),
            TextOrNull(party.PublicFundsUserNumber.trimmed()));
    row.Set(QStringLiteral("email"), TextOrNull(contact.ElectronicMail.trimmed()));
    // The first and family names are joined by a space and trimmed again. One missing part
    // therefore leaves no stray space, and two missing parts give NULL.
    row.Set(QStringLiteral("contactperson"),
            TextOrNull((contact.FirstName.trimmed() + QLatin1Char(' ')
                        + contact.FamilyName.trimmed())
                           .trimmed()));
    return row;
}

RowWrite DocumentImport::PartnerAddressRow(const TImportTarget &target) const
{
    // This is the partner-side route end: the despatch address for goods coming to the company,
    // the delivery address otherwise, and the party's seat when that address is blank.
    const edn::TPostalAddress &address =
        RouteEnd(m_request, GoodsComeToCompany(target.SeoDirection), false);
    RowWrite row(QStringLiteral("partneraddress"));
    // With neither a street nor a city the row stays empty, and no address is stored or linked.
    if (address.StreetName.trimmed().isEmpty() && address.CityName.trimmed().isEmpty())
        return row;
    // The address id serves as both name and code, and the postal zone is stored as text here,
    // unlike in the partner row.
    row.Set(QStringLiteral("name"), TextOrNull(address.Id.trimmed()));
    row.Set(QStringLiteral("code"), TextOrNull(address.Id.trimmed()));
    row.Set(QStringLiteral("address"), TextOrNull(address.StreetName.trimmed()));
    row.Set(QStringLiteral("city"), TextOrNull(address.CityName.trimmed()));
    row.Set(QStringLiteral("zip"),
            address.PostalZone == 0 ? QVariant() : QVariant(QString::number(address.PostalZone)));
    return row;
}

qint64 DocumentImport::ApplyPartnerAddress(qint64 partnerId, RowWrite &row) const
{
    // No address is applied to a document without a partner or from an empty row; the 0 returned
    // keeps partneraddressid unset.
    if (partnerId <= 0 || row.IsEmpty())
        return 0;
    const auto text = [&row](const char *column) { return row.Value(QLatin1String(column)).toString(); };
    // An address already stored for this partner with the same code, street and city is reused.
    // Only otherwise is a new row inserted with the partner id.
    if (const auto found =
            m_lookups.FindPartnerAddress(partnerId, text("code"), text("address"), text("city")))
        return *found;
    row.Set(QStringLiteral("partnerid"), partnerId);
    return row.Insert(m_connection).toLongLong();
}

// Returns the partner id that the document and the stages use, or 0 for None.
qint64 DocumentImport::ApplyChoice(const TPartnerChoice &choice, const RowWrite &row,
                                   bool &updated) const
{
    switch (choice.What) {
    case TPartnerChoice::Kind::None:
        return 0;
    case TPartnerChoice::Kind::Existing:
        // An existing partner is updated by its id only when PartnerRow set a column, and only
        // then is updated set for the caller.
        if (!row.IsEmpty()) {
            row.Update(m_connection, QStringLiteral("partnerid"), choice.PartnerId);
            updated = true;
        }
        return choice.PartnerId;
    case TPartnerChoice::Kind::New:
        break;
    }
    // Added meanwhile, by another workstation or as another party of this document.
    const edn::TParty &party = choice.Party;
    // The look-up uses the company id and the public funds user number. A match is used instead of
    // inserting a duplicate, and the stored row is left unchanged.
    if (const auto stored = m_lookups.FindPartner(party.CompanyId, party.PublicFundsUserNumber))
        return stored->PartnerId;
    // The value Insert returns is taken as the new partner's id.
    return row.Insert(m_connection).toLongLong();
}

RowWrite DocumentImport::DocumentRow(const TImportTarget &target) const
{
    // The document date and the value date are the day of the import; the request's own issue date
    // goes to documentissuedate, as NULL when the request gives none.
    const QDate today = QDate::currentDate();
    const QChar method = TShipmentMethodTypeHelper::ToChar(m_request.ShipmentMethodType);
    RowWrite row(QStringLiteral("document"));
    row.Set(QStringLiteral("documentcurrency"), TextOrNull(target.Currency));
    row.Set(QStringLiteral("documentdate"), today);
    row.Set(QStringLiteral("valutedate"), today);
    row.Set(QStringLiteral("inputcurrency"), TextOrNull(target.Currency));
    row.Set(QStringLiteral("status"), QStringLiteral("n"));
    row.Set(QStringLiteral("documenttype"), TRequestTypeUtils::ToDocType(m_request.RequestType));
    // The host counts directions the other way round, so the document can be linked again
    // after an unlink.
    row.Set(QStringLiteral("direction"), -target.SeoDirection);
    row.Set(QStringLiteral("userid"), target.UserId);
    row.Set(QStringLiteral("statement"), QStringLiteral("n"));
    row.Set(QStringLiteral("documentissuedate"), DateValue(m_request.IssueDate));
    // The document's notes: a receipt advice's are what the buyer reported of the delivery.
    QStringList notes;
    for (const QString &note : m_request.Notes) {
        if (!note.trimmed().isEmpty())
            notes << note.trimmed();
    }
    row.Set(QStringLiteral("note"), notes.isEmpty() ? QVariant() : QVariant(notes.join(u'\n')));
    // docreturn is 1 for a return and 0 otherwise; the same flag chooses the "y" or "n" that Write
    // passes to NextNumber.
    row.Set(QStringLiteral("docreturn"), m_request.IsReturn ? 1 : 0);
    // QChar(13) is what ToChar gives for a method outside its table, and it is stored as NULL.
    row.Set(QStringLiteral("shipmentmethodtype"),
            method == QChar(13) ? QVariant() : QVariant(QString(method)));
    row.Set(QStringLiteral("thirdpartygoodsid"), TextOrNull(m_request.ThirdPartyGoods.Id));
    // Only the first order reference is kept; with no references the column is NULL.
    row.Set(QStringLiteral("orderreference"),
            m_request.OrderReferences.isEmpty() ? QVariant()
                                                : QVariant(m_request.OrderReferences.first()));
    row.Set(QStringLiteral("originatordocumentreference"),
            TextOrNull(m_request.OriginatorDocumentReference));
    row.Set(QStringLiteral("contractdocumentreference"),
            TextOrNull(m_request.ContractDocumentReference));
    return row;
}

RowWrite DocumentImport::ShipmentRow() const
{
    const edn::TShipment &shipment = m_request.Shipment;
    const edn::TDelivery &delivery = shipment.Delivery;
    RowWrite row(QStringLiteral("documentshipment"));
    // Weight, volume and handling-unit values are stored as given, zero included; only empty names
    // and texts become NULL.
    row.Set(QStringLiteral("shipmentname"), TextOrNull(shipment.Id));
    row.Set(QStringLiteral("grossweightunitname"), TextOrNull(shipment.GrossWeight.UnitCode));
    row.Set(QStringLiteral("grossweightvalue"), shipment.GrossWeight.Value);
    row.Set(QStringLiteral("grossvolumeunitname"), TextOrNull(shipment.GrossVolume.UnitCode));
    row.Set(QStringLiteral("grossvolumevalue"), shipment.GrossVolume.Value);
    row.Set(QStringLiteral("transporthandlingunit"), shipment.TransportHandlingUnitQuantity);
    row.Set(QStringLiteral("deliveryinstructions"), TextOrNull(shipment.DeliveryInstructions));
    // Each of the three times joins a date with its time of day, and a missing date makes the
    // column NULL whatever the time.
    row.Set(QStringLiteral("estimateddeliveryend"),
            DateTimeValue(delivery.EstimatedDeliveryEndDate, delivery.EstimatedDeliveryEndTime));
    row.Set(QStringLiteral("estimateddespatch"),
            DateTimeValue(delivery.Despatch.EstimatedDespatchDate,
                          delivery.Despatch.EstimatedDespatchTime));
    row.Set(QStringLiteral("actualdespatch"),
            DateTimeValue(delivery.Despatch.ActualDespatchDate,
                          delivery.Despatch.ActualDespatchTime));
    return row;
}

QList<RowWrite> DocumentImport::StageRows() const
{
    const edn::TShipmentMethodType method = m_request.ShipmentMethodType;
    QList<RowWrite> rows;
    // One row is made per shipment stage, in the request's order; InsertShipmentStages matches the
    // rows back to the stages by that index.
    for (const edn::TShipmentStage &stage : m_request.Shipment.ShipmentStages) {
        const edn::TContact &driver = stage.DriverPerson;
        const QString identity = driver.IdentityDocumentReference.Id.trimmed();
        RowWrite row(QStringLiteral("documentshipmentstage"));
        // The stage name is the stage's numeric id written as text.
        row.Set(QStringLiteral("shipmentstagename"), QString::number(stage.Id));
        row.Set(QStringLiteral("loadingportdescription"), TextOrNull(stage.LoadingPortDescription));
        row.Set(QStringLiteral("unloadingportdescription"),
                TextOrNull(stage.UnloadingPortDescription));
        // The driver's name and identity are kept for any method in the helper's table, but the
        // email, phone and plate only for the three carrier methods.
        if (NamesDriver(method)) {
            row.Set(QStringLiteral("driverfirstname"), TextOrNull(driver.FirstName));
            row.Set(QStringLiteral("driverfamilyname"), TextOrNull(driver.FamilyName));
            row.Set(QStringLiteral("identitydocumentreference"), TextOrNull(identity));
            row.Set(QStringLiteral("identitydocumenttype"), TextOrNull(IdentityType(driver)));
        }
        if (TShipmentMethodTypeHelper::NamesCarrier(method)) {
            row.Set(QStringLiteral("driveremail"), TextOrNull(driver.ElectronicMail));
            row.Set(QStringLiteral("driverphone"), TextOrNull(driver.Telephone));
            row.Set(QStringLiteral("licenseplateid"),
                    TextOrNull(stage.TransportMeans.LicensePlateId.trimmed()));
        }
        rows << row;
    }
    return rows;
}

QList<RowWrite> DocumentImport::ItemRows() const
{
    QList<RowWrite> rows;
    // The report is read by each line's index below, so it is expected to hold a line at every
    // position of m_request.Lines.
    const TReceiptReport report = ReceiptReportOf(m_request);
    for (qsizetype index = 0; index < m_request.Lines.size(); ++index) {
        const edn::TTransactionLine &line = m_request.Lines[index];
        QStringList descriptions;
        for (const QString &description : line.Item.Descriptions)
            descriptions << description.trimmed();
        // The host's item has a quantity for what was received; what arrived short or was
        // rejected, and why, goes into its note after the descriptions.
        QStringList note{descriptions.join(QLatin1Char(' ')), ReportedText(report.Lines[index])};
        note.removeAll(QString());
        RowWrite row(QStringLiteral("documentitem"));
        // The cost, rebate, margin and special-rebate types are set to "P" and every amount to 0;
        // no price or amount is taken from the request.
        for (const char *type : {"costtype", "rebatetype", "marginetype", "specialrebatetype"})
            row.Set(QLatin1String(type), QStringLiteral("P"));
        for (const char *amount : {"margin", "specialrebate", "price", "cost", "rebate",
                                   "itemvalue"})
            row.Set(QLatin1String(amount), 0);
        row.Set(QStringLiteral("quantity"), line.DeliveredQuantity.Value);
        row.Set(QStringLiteral("productname"), TextOrNull(line.Item.Name));
        // sort takes the line's id from the request, which keeps the items in the document's line
        // order.
        row.Set(QStringLiteral("sort"), line.Id);
        row.Set(QStringLiteral("note"),
                note.isEmpty() ? QVariant() : QVariant(note.join(QStringLiteral("; "))));
        rows << row;
    }
    return rows;
}

void DocumentImport::InsertShipmentStages(QList<RowWrite> &stages, qint64 shipmentId,
                                          const QList<qint64> &carrierIds) const
{
    // The carrier, vehicle and employee are looked up only for the carrier methods; stages of
    // personal pickup or delivery get just the shipment id.
    const bool namesCarrier =
        TShipmentMethodTypeHelper::NamesCarrier(m_request.ShipmentMethodType);
    const QList<edn::TShipmentStage> &documentStages = m_request.Shipment.ShipmentStages;
    for (qsizetype index = 0; index < stages.size(); ++index) {
        RowWrite &row = stages[index];
        row.Set(QStringLiteral("documentshipmentid"), shipmentId);
        if (namesCarrier) {
            // stages was built with one row per shipment stage, so the same index selects the
            // matching stage.
            const edn::TShipmentStage &stage = documentStages[index];
            const edn::TContact &driver = stage.DriverPerson;
            // The i-th planned carrier goes to the i-th stage, and value gives 0 to any stage
            // beyond the planned carriers.
            row.Set(QStringLiteral("carrierid"), carrierIds.value(index, 0));
            // The vehicle is found by the plate as given, and the employee by the trimmed identity
            // id and its type; a failed look-up leaves the column unset.
            if (const auto vehicle = m_lookups.FindVehicle(stage.TransportMeans.LicensePlateId))
                row.Set(QStringLiteral("vehicleid"), *vehicle);
            if (const auto employee = m_lookups.FindEmployee(
                    driver.IdentityDocumentReference.Id.trimmed(), IdentityType(driver)))
                row.Set(QStringLiteral("employeeid"), *employee);
        }
        row.Insert(m_connection);
    }
}

void DocumentImport::InsertDocumentItems(QList<RowWrite> &items, qint64 documentId,
                                         qint64 partnerId) const
{
    for (qsizetype index = 0; index < items.size(); ++index) {
        // items was built with one row per request line, so the same index selects that line's
        // item.
        const edn::TItem &item = m_request.Lines[index].Item;
        RowWrite &row = items[index];
        row.Set(QStringLiteral("documentid"), documentId);
        // The product is looked up by the partner and the item's seller and standard ids. When
        // found, the product, tax id and tax rate are filled in; otherwise the item keeps only its
        // name, quantity and note.
        if (const auto product =
                m_lookups.FindProduct(partnerId, item.SellersItemId, item.StandardItemId)) {
            row.Set(QStringLiteral("productid"), product->ProductId);
            row.Set(QStringLiteral("taxid"), product->TaxId);
            row.Set(QStringLiteral("taxvalue"), product->TaxRate);
        }
        row.Insert(m_connection);
    }
}

void DocumentImport::LinkSeoDocument(const TImportTarget &target, qint64 documentId) const
{
    // IFNULL keeps the listed row's existing user when target.UserId is not positive, since NULL
    // is bound in that case.
    QSqlQuery link = Prepared(m_connection, QStringLiteral(
        "UPDATE seodocument SET documentid = ?, userid = IFNULL(?, userid) WHERE seodocumentid = ?"));
    Exec(link, {documentId, target.UserId > 0 ? QVariant(target.UserId) : QVariant(),
                target.SeoDocumentId});
}

} // namespace seo
