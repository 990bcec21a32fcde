/*
 * Turns a TRequest into a JSON object that mirrors the structure of the record, with one key per
 * field named exactly as the field. Each nested record has its own ToJson overload or inline
 * object, and RequestToJson, the only function visible outside this file, puts them together.
 * Enumerations appear as their enumerator names. Date-times appear as local ISO text, or null when
 * 0. Every field is always written; empty strings, empty lists and zero numbers stay in place
 * rather than being left out.
 */
#include "edispatchnote/recordjson.h"

#include "edispatchnote/datetimes.h"

#include <QJsonArray>

namespace edn {

namespace {

// 0 means not given and becomes null; any other value goes through FormatLocalIso. Date fields and
// time fields both use this.
QJsonValue DateTime(double value)
{
    return value == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(FormatLocalIso(value));
}

// Keeps the order, and an empty list gives [].
QJsonArray Strings(const QStringList &values)
{
    return QJsonArray::fromStringList(values);
}

// Spells out the enumerator. A value outside the enumeration, such as a cast 7, falls through to
// its number, "7". The two name functions below work the same way.
QString RequestTypeName(TRequestType type)
{
    switch (type) {
    case rtDespatchAdvice: return QStringLiteral("rtDespatchAdvice");
    case rtReceiptAdvice: return QStringLiteral("rtReceiptAdvice");
    case rtApplicationResponse: return QStringLiteral("rtApplicationResponse");
    case rtInvoice: return QStringLiteral("rtInvoice");
    case rtCreditNote: return QStringLiteral("rtCreditNote");
    }
    return QString::number(static_cast<int>(type));
}

QString ShipmentMethodName(TShipmentMethodType type)
{
    switch (type) {
    case smtSeller: return QStringLiteral("smtSeller");
    case smtCarrier: return QStringLiteral("smtCarrier");
    case smtRecipient: return QStringLiteral("smtRecipient");
    case smtPersonalPickup: return QStringLiteral("smtPersonalPickup");
    case smtPersonalDelivery: return QStringLiteral("smtPersonalDelivery");
    }
    return QString::number(static_cast<int>(type));
}

QString IdentityDocumentName(TIdentityDocumentType type)
{
    switch (type) {
    case idtDrivinLicense: return QStringLiteral("idtDrivinLicense");
    case idtIdentityCard: return QStringLiteral("idtIdentityCard");
    case idtPassport: return QStringLiteral("idtPassport");
    }
    return QString::number(static_cast<int>(type));
}

// PostalZone stays a JSON number, so an empty zone is written as 0, not null.
QJsonObject ToJson(const TPostalAddress &address)
{
    return {
        {QStringLiteral("Id"), address.Id},
        {QStringLiteral("StreetName"), address.StreetName},
        {QStringLiteral("AddressLine"), address.AddressLine},
        {QStringLiteral("AdditionalStreetName"), address.AdditionalStreetName},
        {QStringLiteral("CityName"), address.CityName},
        {QStringLiteral("PostalZone"), address.PostalZone},
        {QStringLiteral("CountrySubentity"), address.CountrySubentity},
        {QStringLiteral("Country"),
         QJsonObject{{QStringLiteral("Name"), address.Country.Name},
                     {QStringLiteral("IdentificationCode"),
                      address.Country.IdentificationCode}}},
    };
}

// The document type is written by name; an unset reference shows idtDrivinLicense, the default.
QJsonObject ToJson(const TContact &contact)
{
    return {
        {QStringLiteral("FirstName"), contact.FirstName},
        {QStringLiteral("FamilyName"), contact.FamilyName},
        {QStringLiteral("Telephone"), contact.Telephone},
        {QStringLiteral("ElectronicMail"), contact.ElectronicMail},
        {QStringLiteral("IdentityDocumentReference"),
         QJsonObject{{QStringLiteral("Id"), contact.IdentityDocumentReference.Id},
                     {QStringLiteral("DocumentType"),
                      IdentityDocumentName(contact.IdentityDocumentReference.DocumentType)}}},
    };
}

// Shared by supplier, customer, carrier and referenced parties, so they all have the same shape.
QJsonObject ToJson(const TParty &party)
{
    return {
        {QStringLiteral("Name"), party.Name},
        {QStringLiteral("RegistrationName"), party.RegistrationName},
        {QStringLiteral("CompanyId"), party.CompanyId},
        {QStringLiteral("RegistrationNumber"), party.RegistrationNumber},
        {QStringLiteral("PublicFundsUserNumber"), party.PublicFundsUserNumber},
        {QStringLiteral("PostalAddress"), ToJson(party.PostalAddress)},
        {QStringLiteral("Contact"), ToJson(party.Contact)},
    };
}

// An IssueDate of 0 gives null, the same as every other date here.
QJsonObject ToJson(const TDocumentReference &reference)
{
    return {
        {QStringLiteral("Id"), reference.Id},
        {QStringLiteral("IssueDate"), DateTime(reference.IssueDate)},
        {QStringLiteral("Party"), ToJson(reference.Party)},
    };
}

// Used for weights, volumes and line quantities, which all take the form {UnitCode, Value}; a
// value of 0 is written as 0.
QJsonObject Measure(const QString &unitCode, double value)
{
    return {{QStringLiteral("UnitCode"), unitCode}, {QStringLiteral("Value"), value}};
}

// Stages keep their list order. Delivery holds Despatch inside it, just as TDelivery holds
// TDespatch.
QJsonObject ToJson(const TShipment &shipment)
{
    QJsonArray stages;
    for (const TShipmentStage &stage : shipment.ShipmentStages) {
        stages.append(QJsonObject{
            {QStringLiteral("Id"), stage.Id},
            {QStringLiteral("CarrierParty"), ToJson(stage.CarrierParty)},
            {QStringLiteral("TransportMeans"),
             QJsonObject{{QStringLiteral("LicensePlateId"),
                          stage.TransportMeans.LicensePlateId}}},
            {QStringLiteral("LoadingPortDescription"), stage.LoadingPortDescription},
            {QStringLiteral("UnloadingPortDescription"), stage.UnloadingPortDescription},
            {QStringLiteral("DriverPerson"), ToJson(stage.DriverPerson)},
        });
    }
    const TDelivery &delivery = shipment.Delivery;
    const TDespatch &despatch = delivery.Despatch;
    return {
        {QStringLiteral("Id"), shipment.Id},
        {QStringLiteral("GrossWeight"),
         Measure(shipment.GrossWeight.UnitCode, shipment.GrossWeight.Value)},
        {QStringLiteral("GrossVolume"),
         Measure(shipment.GrossVolume.UnitCode, shipment.GrossVolume.Value)},
        {QStringLiteral("TransportHandlingUnitQuantity"), shipment.TransportHandlingUnitQuantity},
        {QStringLiteral("DeliveryInstructions"), shipment.DeliveryInstructions},
        {QStringLiteral("ShipmentStages"), stages},
        {QStringLiteral("Delivery"),
         QJsonObject{
             {QStringLiteral("DeliveryAddress"), ToJson(delivery.DeliveryAddress)},
             {QStringLiteral("EstimatedDeliveryEndDate"),
              DateTime(delivery.EstimatedDeliveryEndDate)},
             {QStringLiteral("EstimatedDeliveryEndTime"),
              DateTime(delivery.EstimatedDeliveryEndTime)},
             {QStringLiteral("Despatch"),
              QJsonObject{
                  {QStringLiteral("EstimatedDespatchDate"),
                   DateTime(despatch.EstimatedDespatchDate)},
                  {QStringLiteral("EstimatedDespatchTime"),
                   DateTime(despatch.EstimatedDespatchTime)},
                  {QStringLiteral("ActualDespatchDate"), DateTime(despatch.ActualDespatchDate)},
                  {QStringLiteral("ActualDespatchTime"), DateTime(despatch.ActualDespatchTime)},
                  {QStringLiteral("DespatchAddress"), ToJson(despatch.DespatchAddress)},
              }},
         }},
    };
}

// Each line carries all of its fields, including the short and rejected quantities, which default
// to an empty unit and 0 when not set.
QJsonArray LinesToJson(const QList<TTransactionLine> &lines)
{
    QJsonArray result;
    for (const TTransactionLine &line : lines) {
        result.append(QJsonObject{
            {QStringLiteral("Id"), line.Id},
            {QStringLiteral("DeliveredQuantity"),
             Measure(line.DeliveredQuantity.UnitCode, line.DeliveredQuantity.Value)},
            {QStringLiteral("Item"),
             QJsonObject{
                 {QStringLiteral("Descriptions"), Strings(line.Item.Descriptions)},
                 {QStringLiteral("Name"), line.Item.Name},
                 {QStringLiteral("SellersItemId"), line.Item.SellersItemId},
                 {QStringLiteral("StandardItemId"), line.Item.StandardItemId},
             }},
            {QStringLiteral("ShortQuantity"),
             Measure(line.ShortQuantity.UnitCode, line.ShortQuantity.Value)},
            {QStringLiteral("RejectedQuantity"),
             Measure(line.RejectedQuantity.UnitCode, line.RejectedQuantity.Value)},
            {QStringLiteral("Notes"), Strings(line.Notes)},
            {QStringLiteral("RejectReasons"), Strings(line.RejectReasons)},
        });
    }
    return result;
}

} // namespace

// Writes the request's fields in declaration order, with the two enumerations by name and the
// issue date through DateTime.
QJsonObject RequestToJson(const TRequest &request)
{
    // References keep their order; each one becomes {Attachment: {FileUri, ExternalReferenceUri}}.
    QJsonArray references;
    for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
        references.append(QJsonObject{
            {QStringLiteral("Attachment"),
             QJsonObject{{QStringLiteral("FileUri"), reference.Attachment.FileUri},
                         {QStringLiteral("ExternalReferenceUri"),
                          reference.Attachment.ExternalReferenceUri}}}});
    }
    return {
        {QStringLiteral("RequestId"), request.RequestId},
        {QStringLiteral("RequestType"), RequestTypeName(request.RequestType)},
        {QStringLiteral("ShipmentMethodType"), ShipmentMethodName(request.ShipmentMethodType)},
        {QStringLiteral("IsReturn"), request.IsReturn},
        {QStringLiteral("ThirdPartyGoods"),
         QJsonObject{{QStringLiteral("Id"), request.ThirdPartyGoods.Id}}},
        {QStringLiteral("OriginatorDocumentReference"), request.OriginatorDocumentReference},
        {QStringLiteral("ContractDocumentReference"), request.ContractDocumentReference},
        {QStringLiteral("Id"), request.Id},
        {QStringLiteral("IssueDate"), DateTime(request.IssueDate)},
        {QStringLiteral("SupplierPartyPresent"), request.SupplierPartyPresent},
        {QStringLiteral("Notes"), Strings(request.Notes)},
        {QStringLiteral("OrderReferences"), Strings(request.OrderReferences)},
        {QStringLiteral("DocumentReference"), ToJson(request.DocumentReference)},
        {QStringLiteral("AdditionalDocumentReferences"), references},
        {QStringLiteral("SupplierParty"), ToJson(request.SupplierParty)},
        {QStringLiteral("CustomerParty"), ToJson(request.CustomerParty)},
        {QStringLiteral("Shipment"), ToJson(request.Shipment)},
        {QStringLiteral("Lines"), LinesToJson(request.Lines)},
        {QStringLiteral("DocumentResponse"),
         QJsonObject{{QStringLiteral("ResponseCode"), request.DocumentResponse.ResponseCode},
                     {QStringLiteral("DocumentReference"),
                      ToJson(request.DocumentResponse.DocumentReference)}}},
    };
}

} // namespace edn
