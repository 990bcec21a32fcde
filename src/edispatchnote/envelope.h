#pragma once

#include "edispatchnote/enums.h"

#include <QList>
#include <QString>
#include <QStringList>

// One despatch document as it crosses the service library: a parsed despatch or receipt
// advice (the envelope that ParseXML fills) or an outgoing request (the request that
// PostRequest sends). Plain values; date-times are days since 1899-12-30 in local time (see
// datetimes.h), 0 when not given. A file per record would scatter some twenty small nested
// records, so they stand here together, innermost first.
namespace edn {

// A country of an address.
struct TCountry {
    QString Name;
    QString IdentificationCode;
};

// A postal address; for a delivery or despatch place Id is the object code.
struct TPostalAddress {
    QString Id;
    QString StreetName;
    QString AddressLine;
    QString AdditionalStreetName;
    QString CityName;
    int PostalZone = 0;
    QString CountrySubentity;
    TCountry Country;
};

// The identity document of a person (a driver's licence, for instance).
struct TIdentityDocumentReference {
    QString Id;
    TIdentityDocumentType DocumentType = idtDrivinLicense;
};

// A contact person or a driver.
struct TContact {
    QString FirstName;
    QString FamilyName;
    QString Telephone;
    QString ElectronicMail;
    TIdentityDocumentReference IdentityDocumentReference;
};

// A business party: supplier, customer, carrier or the issuer of a referenced document.
struct TParty {
    QString Name;
    QString RegistrationName;
    QString CompanyId;
    QString RegistrationNumber;
    QString PublicFundsUserNumber;
    TPostalAddress PostalAddress;
    TContact Contact;
};

// The vehicle of a shipment stage.
struct TTransportMeans {
    QString LicensePlateId;
};

// One leg of the transport.
struct TShipmentStage {
    int Id = 0;
    TParty CarrierParty;
    TTransportMeans TransportMeans;
    QString LoadingPortDescription;
    QString UnloadingPortDescription;
    TContact DriverPerson;
};

// A measured amount (weight or volume) with its unit.
struct TWeightMeasure {
    QString UnitCode;
    double Value = 0;
};

// Planned and actual despatch. Each date field counts by its date part, each time field by
// its time part.
struct TDespatch {
    double EstimatedDespatchDate = 0;
    double EstimatedDespatchTime = 0;
    double ActualDespatchDate = 0;
    double ActualDespatchTime = 0;
    TPostalAddress DespatchAddress;
};

// Where and when the goods arrive.
struct TDelivery {
    TPostalAddress DeliveryAddress;
    double EstimatedDeliveryEndDate = 0;
    double EstimatedDeliveryEndTime = 0;
    TDespatch Despatch;
};

// The transport data of a document.
struct TShipment {
    QString Id;
    TWeightMeasure GrossWeight;
    TWeightMeasure GrossVolume;
    double TransportHandlingUnitQuantity = 0;
    QString DeliveryInstructions;
    QList<TShipmentStage> ShipmentStages;
    TDelivery Delivery;
};

// A quantity of a line with its unit.
struct TItemQuantity {
    QString UnitCode;
    double Value = 0;
};

// The goods of a line.
struct TItem {
    QStringList Descriptions;
    QString Name;
    QString SellersItemId;
    QString StandardItemId;
};

// One document line.
struct TTransactionLine {
    int Id = 0;
    // Of a despatch line the quantity despatched, of a receipt line the quantity received.
    TItemQuantity DeliveredQuantity;
    TItem Item;
    // What the buyer reported on a receipt line: what arrived short, what it rejected, its
    // notes and its reasons for rejecting.
    TItemQuantity ShortQuantity;
    TItemQuantity RejectedQuantity;
    QStringList Notes;
    QStringList RejectReasons;
};

// The despatch advice that goods carried for a third party continue.
struct TThirdPartyGoods {
    QString Id;
};

// A file attached to a document: a local file (as a file URI) or an external link.
struct TAttachment {
    QString FileUri;
    QString ExternalReferenceUri;
};

// An attachment or external link of a document.
struct TAdditionalDocumentReference {
    TAttachment Attachment;
};

// A reference to another document (the answered one in a request).
struct TDocumentReference {
    QString Id;
    double IssueDate = 0;
    TParty Party;
};

// The answer part of a request: what is answered and how.
struct TDocumentResponse {
    int ResponseCode = 0;
    TDocumentReference DocumentReference;
};

// The document itself: a despatch advice, a receipt advice or an application response.
struct TRequest {
    QString RequestId;
    TRequestType RequestType = rtDespatchAdvice;
    TShipmentMethodType ShipmentMethodType = smtSeller;
    bool IsReturn = false;
    TThirdPartyGoods ThirdPartyGoods;
    QString OriginatorDocumentReference;
    QString ContractDocumentReference;
    QString Id;
    double IssueDate = 0;
    bool SupplierPartyPresent = false;
    QStringList Notes;
    QStringList OrderReferences;
    TDocumentReference DocumentReference;
    QList<TAdditionalDocumentReference> AdditionalDocumentReferences;
    TParty SupplierParty;
    TParty CustomerParty;
    TShipment Shipment;
    QList<TTransactionLine> Lines;
    TDocumentResponse DocumentResponse;
};

// Envelope data of the transport; nothing in it is used.
struct TDocumentHeader {
};

// The body of an envelope.
struct TDocumentBody {
    TRequest Request;
};

// What ParseXML fills.
struct TEnvelope {
    TDocumentHeader Header;
    TDocumentBody Body;
};

// Output options of PostRequest: whether to keep the generated XML, and where.
struct TOutput {
    bool Save = false;
    QString Directory;
    // Callers set 1; the library does not read it.
    unsigned char Reserved = 1;
};

} // namespace edn
