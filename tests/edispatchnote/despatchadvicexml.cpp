/*
 * Builds despatch advice XML for the tests from one fixed template by positional QString::arg
 * substitution. PartyXml renders a party's text fields as a cac:Party fragment, and the caller
 * passes two such fragments to DespatchAdviceXml for the supplier and customer slots, together
 * with ready-made reference elements. The number and the party fields are HTML-escaped, while
 * references and party fragments are inserted verbatim, so callers hand over XML text and nothing
 * is escaped twice. Everything other than the five slots, such as the carrier, the shipment stage,
 * the order reference and the single line, is the same in every generated document.
 */
#include "despatchadvicexml.h"

namespace edntest {

namespace {

// The slots are %1 for the number, %2 for the issue date (used both as IssueDate and
// ActualDespatchDate), %3 for the references, which sit just before DespatchSupplierParty and must
// be whole elements, and %4 and %5 for the supplier and customer cac:Party.
const char *const kDespatchAdvice = R"(<?xml version="1.0" encoding="UTF-8"?>
<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2"
 xmlns:cec="urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"
 xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
 xmlns:sbt="http://mfin.gov.rs/srbdt/srbdtext">
<cec:UBLExtensions><cec:UBLExtension><cec:ExtensionContent><sbt:SrbDtExt>
  <sbt:ShipmentMethod><cbc:ShipmentMethodType>2</cbc:ShipmentMethodType></sbt:ShipmentMethod>
</sbt:SrbDtExt></cec:ExtensionContent></cec:UBLExtension></cec:UBLExtensions>
<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:despatch_advice:1:2025.12</cbc:CustomizationID>
<cbc:ProfileID>urn:fdc:peppol.eu:logistics:bis:despatch_advice_only:1</cbc:ProfileID>
<cbc:ID>%1</cbc:ID>
<cbc:IssueDate>%2</cbc:IssueDate>
<cbc:DespatchAdviceTypeCode>Ext</cbc:DespatchAdviceTypeCode>
<cbc:Note>Isporuka robe</cbc:Note>
<cac:OrderReference><cbc:ID>2025001</cbc:ID></cac:OrderReference>
%3<cac:DespatchSupplierParty>%4</cac:DespatchSupplierParty>
<cac:DeliveryCustomerParty>%5</cac:DeliveryCustomerParty>
<cac:Shipment>
  <cbc:ID>123456789</cbc:ID>
  <cac:ShipmentStage>
    <cbc:ID>1</cbc:ID>
    <cac:CarrierParty>
      <cbc:EndpointID schemeID="9948">107775252</cbc:EndpointID>
      <cac:PartyName><cbc:Name>DOO TAMIŠ 1926 PANČEVO</cbc:Name></cac:PartyName>
    </cac:CarrierParty>
    <cac:TransportMeans>
      <cac:RoadTransport><cbc:LicensePlateID>BG 1237 AB</cbc:LicensePlateID></cac:RoadTransport>
    </cac:TransportMeans>
  </cac:ShipmentStage>
  <cac:Delivery><cac:Despatch>
    <cbc:ActualDespatchDate>%2</cbc:ActualDespatchDate>
    <cbc:ActualDespatchTime>10:36:46+01:00</cbc:ActualDespatchTime>
  </cac:Despatch></cac:Delivery>
</cac:Shipment>
<cac:DespatchLine>
  <cbc:ID>1</cbc:ID>
  <cbc:DeliveredQuantity unitCode="H87">100</cbc:DeliveredQuantity>
  <cac:OrderLineReference><cbc:LineID>1</cbc:LineID></cac:OrderLineReference>
  <cac:Item>
    <cbc:Name>Thermal bottles</cbc:Name>
    <cac:SellersItemIdentification><cbc:ID>800400300</cbc:ID></cac:SellersItemIdentification>
  </cac:Item>
</cac:DespatchLine>
</DespatchAdvice>
)";

} // namespace

// The tax number fills EndpointID and, prefixed with RS, the VAT CompanyID, and the name fills
// both PartyName and RegistrationName; the country is always RS.
QString PartyXml(const TPartyText &party)
{
    // The multi-argument arg replaces all placeholders in one pass, so a percent sign followed by
    // a digit inside a party value is not substituted again.
    return QStringLiteral(R"(<cac:Party>
  <cbc:EndpointID schemeID="9948">%1</cbc:EndpointID>
  <cac:PartyName><cbc:Name>%2</cbc:Name></cac:PartyName>
  <cac:PostalAddress>
    <cbc:StreetName>%3</cbc:StreetName>
    <cbc:CityName>%4</cbc:CityName>
    <cbc:PostalZone>%5</cbc:PostalZone>
    <cac:Country><cbc:IdentificationCode>RS</cbc:IdentificationCode></cac:Country>
  </cac:PostalAddress>
  <cac:PartyTaxScheme>
    <cbc:CompanyID>RS%1</cbc:CompanyID>
    <cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme>
  </cac:PartyTaxScheme>
  <cac:PartyLegalEntity>
    <cbc:RegistrationName>%2</cbc:RegistrationName>
    <cbc:CompanyID>%6</cbc:CompanyID>
  </cac:PartyLegalEntity>
</cac:Party>)")
        .arg(party.TaxNumber.toHtmlEscaped(), party.Name.toHtmlEscaped(),
             party.Street.toHtmlEscaped(), party.City.toHtmlEscaped(),
             party.PostalZone.toHtmlEscaped(), party.RegistrationNumber.toHtmlEscaped());
}

QByteArray DespatchAdviceXml(const QString &number, const QDate &issueDate,
                             const QString &references, const QString &supplierParty,
                             const QString &customerParty)
{
    // The template holds non-ASCII text, so it is decoded from UTF-8 and encoded back to UTF-8
    // bytes after substitution; the date is written as ISO, yyyy-MM-dd.
    return QString::fromUtf8(kDespatchAdvice)
        .arg(number.toHtmlEscaped(), issueDate.toString(Qt::ISODate), references, supplierParty,
             customerParty)
        .toUtf8();
}

} // namespace edntest
