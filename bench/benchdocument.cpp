/*
 * Builds a despatch advice for the benchmarks as raw UTF-8 XML fragments, each ending with a
 * newline. Header opens the root and its header fields, PartiesAndShipment adds the supplier, the
 * customer and the shipment, Line adds one despatch line, and End closes the root. A document of
 * any size is therefore Header, PartiesAndShipment, any number of Lines and End, joined in that
 * order.
 */
#include "benchdocument.h"

namespace benchdocument {

namespace {

QByteArray Party(const char *element, const char *name, const char *taxNumber)
{
    // The element name both opens and closes the wrapper. taxNumber goes into the endpoint and,
    // prefixed with RS, into the tax scheme's company ID, and name fills both the party name and
    // the registration name. The address and the legal entity's company ID are the same for every
    // party.
    return QByteArray("<cac:") + element + "><cac:Party>"
        + R"(<cbc:EndpointID schemeID="9948">)" + taxNumber + "</cbc:EndpointID>"
        + "<cac:PartyName><cbc:Name>" + name + "</cbc:Name></cac:PartyName>"
        + "<cac:PostalAddress><cbc:StreetName>Batajnički drum 14</cbc:StreetName>"
          "<cbc:CityName>Beograd-Zemun</cbc:CityName><cbc:PostalZone>11080</cbc:PostalZone>"
          "<cac:Country><cbc:IdentificationCode>RS</cbc:IdentificationCode></cac:Country>"
          "</cac:PostalAddress>"
        + "<cac:PartyTaxScheme><cbc:CompanyID>RS" + taxNumber + "</cbc:CompanyID>"
        + "<cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>"
        + "<cac:PartyLegalEntity><cbc:RegistrationName>" + name
        + " d.o.o.</cbc:RegistrationName><cbc:CompanyID>21598734</cbc:CompanyID>"
          "</cac:PartyLegalEntity></cac:Party></cac:" + element + ">\n";
}

} // namespace

QByteArray Header()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2"
 xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:despatch_advice:1:2025.12
</cbc:CustomizationID>
<cbc:ID>OT-BENCH/26</cbc:ID><cbc:IssueDate>2026-12-03</cbc:IssueDate>
<cbc:DespatchAdviceTypeCode>Ext</cbc:DespatchAdviceTypeCode>
<cac:OrderReference><cbc:ID>NAR-2026-999</cbc:ID></cac:OrderReference>
)";
}

QByteArray PartiesAndShipment()
{
    return Party("DespatchSupplierParty", "Javor Promet", "104328974")
        + Party("DeliveryCustomerParty", "Pekara Kruna", "101212330")
        + "<cac:Shipment><cbc:ID>POS-BENCH</cbc:ID>"
          R"(<cbc:GrossWeightMeasure unitCode="KGM">64000</cbc:GrossWeightMeasure>)"
          "</cac:Shipment>\n";
}

QByteArray Line(int number)
{
    const QByteArray id = QByteArray::number(number);
    return "<cac:DespatchLine><cbc:ID>" + id + "</cbc:ID>"
        + R"(<cbc:DeliveredQuantity unitCode="H87">)" + QByteArray::number(number % 97 + 1)
        + "</cbc:DeliveredQuantity><cac:OrderLineReference><cbc:LineID>" + id
        + "</cbc:LineID></cac:OrderLineReference><cac:Item>"
          "<cbc:Description>Šerpa emajlirana, bela, sa poklopcem</cbc:Description>"
          "<cbc:Name>Šerpa emajlirana 3 l, serija "
        + id + "</cbc:Name><cac:SellersItemIdentification><cbc:ID>MP-3L-" + id
        + "</cbc:ID></cac:SellersItemIdentification><cac:StandardItemIdentification>"
          R"(<cbc:ID schemeID="0160">86030015)" + QByteArray::number(10000 + number)
        + "</cbc:ID></cac:StandardItemIdentification><cac:AdditionalItemProperty>"
          "<cbc:Name>Boja</cbc:Name><cbc:Value>Bela</cbc:Value></cac:AdditionalItemProperty>"
          "</cac:Item></cac:DespatchLine>\n";
}

QByteArray End()
{
    return "</DespatchAdvice>\n";
}

} // namespace benchdocument
