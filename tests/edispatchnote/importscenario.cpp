/*
 * Builds the import sandbox: three hand-written UBL documents, two despatch advices and a receipt
 * advice, followed by every XML sample found in the rs folder of the samples. Small render structs
 * write the markup: TDocumentXml assembles a whole document from TPartyXml parties, TStageXml
 * shipment stages and TLineXml lines, and leaves out optional elements whose text is empty. Made
 * and the sample loop wrap the results in TDocument records. Scenario lists each record under one
 * role, and Files serves its bytes at the record's Path. Samples relies on the constructor
 * appending the three hand-written documents first.
 */
#include "importscenario.h"

#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStringList>

namespace edntest {

namespace {

// These declarations are placed on the root element after its default namespace, which is why the
// string starts with whitespace; every prefixed element the structs write needs one of these four
// prefixes.
const char *const kNamespaces = R"(
 xmlns:cec="urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"
 xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
 xmlns:sbt="http://mfin.gov.rs/srbdt/srbdtext")";

QString Escaped(const QString &text)
{
    // toHtmlEscaped replaces <, >, & and the double quote, so the result fits both element content
    // and attribute values.
    return text.toHtmlEscaped();
}

// An element with text, left out when the text is empty.
QString Element(const char *name, const QString &text)
{
    // The name is written as given and only the text is escaped; an unset optional field drops the
    // whole element instead of leaving an empty one.
    if (text.isEmpty())
        return {};
    const QString tag = QString::fromLatin1(name);
    return QStringLiteral("<%1>%2</%1>").arg(tag, Escaped(text));
}

// A party as the documents of the scenario write it.
struct TPartyXml {
    QString TaxNumber{};   // cac:PartyTaxScheme/cbc:CompanyID as written
    QString PublicFunds{}; // the five digits after "JBKJS:", none when empty
    QString Name{};
    QString RegistrationName{};
    QString RegistrationNumber{};
    QString Street{};
    QString AdditionalStreet{};
    QString AddressLine{};
    QString City{};
    QString PostalZone{};
    QString CountrySubentity{};
    QString Contact{}; // cac:Contact/cbc:Name
    QString Telephone{};
    QString Mail{};

    QString Xml() const
    {
        // The endpoint drops every RS and every space from the tax number, so RS101000001 is
        // written as 101000001, while cac:PartyTaxScheme below keeps the number as written;
        // EndpointID is emitted even when the tax number is empty.
        QString endpoint = TaxNumber;
        endpoint.remove(QStringLiteral("RS")).remove(QLatin1Char(' '));
        QString xml = QStringLiteral("<cbc:EndpointID schemeID=\"9948\">%1</cbc:EndpointID>")
                          .arg(Escaped(endpoint));
        if (!PublicFunds.isEmpty())
            xml += QStringLiteral("<cac:PartyIdentification><cbc:ID>JBKJS:%1</cbc:ID>"
                                  "</cac:PartyIdentification>")
                       .arg(Escaped(PublicFunds));
        // cac:PartyName is always written, and it is empty when Name is.
        xml += QStringLiteral("<cac:PartyName>%1</cac:PartyName>").arg(Element("cbc:Name", Name));
        QString line;
        // The address line goes last in the postal address, after the country subentity, and only
        // when set.
        if (!AddressLine.isEmpty())
            line = QStringLiteral("<cac:AddressLine>%1</cac:AddressLine>")
                       .arg(Element("cbc:Line", AddressLine));
        // Every party gets the same country, whatever its city.
        xml += QStringLiteral("<cac:PostalAddress>%1%2%3%4%5%6<cac:Country>"
                              "<cbc:IdentificationCode>RS</cbc:IdentificationCode>"
                              "<cbc:Name>Srbija</cbc:Name></cac:Country></cac:PostalAddress>")
                   .arg(Element("cbc:StreetName", Street),
                        Element("cbc:AdditionalStreetName", AdditionalStreet),
                        Element("cbc:CityName", City), Element("cbc:PostalZone", PostalZone),
                        Element("cbc:CountrySubentity", CountrySubentity), line);
        xml += QStringLiteral("<cac:PartyTaxScheme>%1<cac:TaxScheme><cbc:ID>VAT</cbc:ID>"
                              "</cac:TaxScheme></cac:PartyTaxScheme>")
                   .arg(Element("cbc:CompanyID", TaxNumber));
        xml += QStringLiteral("<cac:PartyLegalEntity>%1%2</cac:PartyLegalEntity>")
                   .arg(Element("cbc:RegistrationName", RegistrationName),
                        Element("cbc:CompanyID", RegistrationNumber));
        // cac:Contact appears when any of its three parts is set, and it holds only the parts that
        // are.
        if (!Contact.isEmpty() || !Telephone.isEmpty() || !Mail.isEmpty())
            xml += QStringLiteral("<cac:Contact>%1%2%3</cac:Contact>")
                       .arg(Element("cbc:Name", Contact), Element("cbc:Telephone", Telephone),
                            Element("cbc:ElectronicMail", Mail));
        return xml;
    }
};

struct TStageXml {
    int Id = 1;
    TPartyXml Carrier{};
    QString Plate{};
    QString Loading{};
    QString Unloading{};
    QString DriverMail{};
    QString DriverFirstName{};
    QString DriverFamilyName{};
    QString DriverPhone{};
    QString IdentityNumber{};
    QString IdentityType{};

    QString Xml() const
    {
        // The driver's e-mail is written as the driver's cbc:ID.
        QString driver = Element("cbc:ID", DriverMail) + Element("cbc:FirstName", DriverFirstName)
                         + Element("cbc:FamilyName", DriverFamilyName);
        if (!DriverPhone.isEmpty())
            driver += QStringLiteral("<cac:Contact>%1</cac:Contact>")
                          .arg(Element("cbc:Telephone", DriverPhone));
        // An identity type without a number is dropped along with the whole reference.
        if (!IdentityNumber.isEmpty())
            driver += QStringLiteral("<cac:IdentityDocumentReference>%1%2"
                                     "</cac:IdentityDocumentReference>")
                          .arg(Element("cbc:ID", IdentityNumber),
                               Element("cbc:DocumentType", IdentityType));
        // The carrier, transport means, both port locations and the driver wrappers are always
        // written, so a stage with no loading place still has an empty cac:LoadingPortLocation;
        // both places are written as cbc:Description.
        return QStringLiteral("<cac:ShipmentStage><cbc:ID>%1</cbc:ID>"
                              "<cac:CarrierParty>%2</cac:CarrierParty>"
                              "<cac:TransportMeans><cac:RoadTransport>%3</cac:RoadTransport>"
                              "</cac:TransportMeans>"
                              "<cac:LoadingPortLocation>%4</cac:LoadingPortLocation>"
                              "<cac:UnloadingPortLocation>%5</cac:UnloadingPortLocation>"
                              "<cac:DriverPerson>%6</cac:DriverPerson></cac:ShipmentStage>")
            .arg(QString::number(Id), Carrier.Xml(), Element("cbc:LicensePlateID", Plate),
                 Element("cbc:Description", Loading), Element("cbc:Description", Unloading),
                 driver);
    }
};

struct TLineXml {
    int Id = 1;
    QString Quantity{};
    QString Name{};
    QStringList Descriptions{};
    QString SellersItemId{};
    QString Barcode{};

    // cbc:DeliveredQuantity in a despatch advice, cbc:ReceivedQuantity in a receipt advice.
    QString Xml(bool receipt) const
    {
        QString item;
        // Descriptions come before the name, each as its own element and untrimmed; an empty entry
        // is dropped by Element.
        for (const QString &description : Descriptions)
            item += Element("cbc:Description", description);
        item += Element("cbc:Name", Name);
        if (!SellersItemId.isEmpty())
            item += QStringLiteral("<cac:SellersItemIdentification>%1"
                                   "</cac:SellersItemIdentification>")
                        .arg(Element("cbc:ID", SellersItemId));
        if (!Barcode.isEmpty())
            item += QStringLiteral("<cac:StandardItemIdentification>%1"
                                   "</cac:StandardItemIdentification>")
                        .arg(Element("cbc:ID", Barcode));
        // receipt switches the line element, the quantity element and the kind of line reference
        // together.
        const QString element = receipt ? QStringLiteral("Receipt") : QStringLiteral("Despatch");
        const QString quantity = receipt ? QStringLiteral("Received") : QStringLiteral("Delivered");
        const QString reference =
            receipt ? QStringLiteral("<cac:DespatchLineReference><cbc:LineID>%1</cbc:LineID>"
                                     "</cac:DespatchLineReference>")
                          .arg(Id)
                    : QStringLiteral("<cac:OrderLineReference><cbc:LineID>%1</cbc:LineID>"
                                     "</cac:OrderLineReference>")
                          .arg(Id);
        // Quantity goes in unescaped, and the unit code is always H87.
        return QStringLiteral("<cac:%1Line><cbc:ID>%2</cbc:ID>"
                              "<cbc:%3Quantity unitCode=\"H87\">%4</cbc:%3Quantity>"
                              "%5<cac:Item>%6</cac:Item></cac:%1Line>")
            .arg(element, QString::number(Id), quantity, Quantity, reference, item);
    }
};

struct TDocumentXml {
    bool Receipt = false;
    QString Number{};
    QString IssueDate{};
    int ShipmentMethod = 2;
    bool IsReturn = false;
    QString ThirdPartyGoods{};
    QString Originator{};
    QString Contract{};
    QString OrderReference{};
    QString DespatchReference{}; // receipt advice: the despatch advice it answers
    TPartyXml Supplier{};
    TPartyXml Customer{};
    QString ShipmentId{};
    QString GrossWeight{}; // KGM
    QString GrossVolume{}; // MTQ
    QString HandlingUnits{};
    QString Instructions{};
    QList<TStageXml> Stages{};
    QString DeliveryPlace{};
    QString DeliveryEndDate{};
    QString DeliveryEndTime{};
    QString EstimatedDespatchDate{};
    QString EstimatedDespatchTime{};
    QString ActualDespatchDate{};
    QString ActualDespatchTime{};
    QList<TLineXml> Lines{};

    QByteArray Xml() const
    {
        // ShipmentMethod is always written as its integer; the other extension parts appear only
        // when set.
        QString extension = QStringLiteral("<sbt:ShipmentMethod><cbc:ShipmentMethodType>%1"
                                           "</cbc:ShipmentMethodType></sbt:ShipmentMethod>")
                                .arg(ShipmentMethod);
        if (IsReturn)
            extension += QStringLiteral("<sbt:GoodsReturn><cbc:Return>1</cbc:Return>"
                                        "</sbt:GoodsReturn>");
        if (!ThirdPartyGoods.isEmpty())
            extension += QStringLiteral("<sbt:ThirdPartyGoods>%1</sbt:ThirdPartyGoods>")
                             .arg(Element("cbc:ID", ThirdPartyGoods));
        // Either reference alone brings in both wrappers, and the missing one becomes an empty
        // reference element.
        if (!Originator.isEmpty() || !Contract.isEmpty())
            extension +=
                QStringLiteral("<sbt:ExtDocuments><cac:OriginatorDocumentReference>%1"
                               "</cac:OriginatorDocumentReference>"
                               "<cac:ContractDocumentReference>%2"
                               "</cac:ContractDocumentReference></sbt:ExtDocuments>")
                    .arg(Element("cbc:ID", Originator), Element("cbc:ID", Contract));

        // cac:Despatch is added below only when at least one of these four values is set.
        QString despatch = Element("cbc:EstimatedDespatchDate", EstimatedDespatchDate)
                           + Element("cbc:EstimatedDespatchTime", EstimatedDespatchTime)
                           + Element("cbc:ActualDespatchDate", ActualDespatchDate)
                           + Element("cbc:ActualDespatchTime", ActualDespatchTime);
        // The delivery address always carries the same city and country; only its cbc:ID, taken
        // from DeliveryPlace, varies, and it is left out when empty.
        QString delivery = QStringLiteral("<cac:DeliveryAddress>%1<cbc:CityName>Beograd"
                                          "</cbc:CityName><cac:Country><cbc:IdentificationCode>"
                                          "RS</cbc:IdentificationCode></cac:Country>"
                                          "</cac:DeliveryAddress>")
                               .arg(Element("cbc:ID", DeliveryPlace));
        // An end time without an end date is dropped.
        if (!DeliveryEndDate.isEmpty())
            delivery += QStringLiteral("<cac:EstimatedDeliveryPeriod>%1%2"
                                       "</cac:EstimatedDeliveryPeriod>")
                            .arg(Element("cbc:EndDate", DeliveryEndDate),
                                 Element("cbc:EndTime", DeliveryEndTime));
        if (!despatch.isEmpty())
            delivery += QStringLiteral("<cac:Despatch>%1</cac:Despatch>").arg(despatch);
        // Order within cac:Shipment: ID, weight, volume, handling units, instructions, the stages
        // in list order, and cac:Delivery last.
        QString shipment = Element("cbc:ID", ShipmentId);
        if (!GrossWeight.isEmpty())
            shipment += QStringLiteral("<cbc:GrossWeightMeasure unitCode=\"KGM\">%1"
                                       "</cbc:GrossWeightMeasure>")
                            .arg(GrossWeight);
        if (!GrossVolume.isEmpty())
            shipment += QStringLiteral("<cbc:GrossVolumeMeasure unitCode=\"MTQ\">%1"
                                       "</cbc:GrossVolumeMeasure>")
                            .arg(GrossVolume);
        shipment += Element("cbc:TotalTransportHandlingUnitQuantity", HandlingUnits)
                    + Element("cbc:DeliveryInstructions", Instructions);
        for (const TStageXml &stage : Stages)
            shipment += stage.Xml();
        shipment += QStringLiteral("<cac:Delivery>%1</cac:Delivery>").arg(delivery);
        QString lines;
        for (const TLineXml &line : Lines)
            lines += line.Xml(Receipt);

        // Receipt chooses the root name, the customization and profile identifiers, the type code
        // element, the line elements and the party order together.
        const QString root = Receipt ? QStringLiteral("ReceiptAdvice")
                                     : QStringLiteral("DespatchAdvice");
        QString head =
            Receipt ? QStringLiteral(
                          "<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:"
                          "receipt_advice:1:2025.12</cbc:CustomizationID><cbc:ProfileID>"
                          "urn:fdc:peppol.eu:logistics:bis:despatch_advice_w_receipt_advice:1"
                          "</cbc:ProfileID>")
                    : QStringLiteral(
                          "<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:"
                          "despatch_advice:1:2025.12</cbc:CustomizationID><cbc:ProfileID>"
                          "urn:fdc:peppol.eu:logistics:bis:despatch_advice_only:1"
                          "</cbc:ProfileID>");
        head += Element("cbc:ID", Number) + Element("cbc:IssueDate", IssueDate)
                + QStringLiteral("<cbc:%1TypeCode>Ext</cbc:%1TypeCode>").arg(root);
        if (!OrderReference.isEmpty())
            head += QStringLiteral("<cac:OrderReference>%1</cac:OrderReference>")
                        .arg(Element("cbc:ID", OrderReference));
        if (!DespatchReference.isEmpty())
            head += QStringLiteral("<cac:DespatchDocumentReference>%1</cac:DespatchDocumentReference>")
                        .arg(Element("cbc:ID", DespatchReference));
        const QString supplier =
            QStringLiteral("<cac:DespatchSupplierParty><cac:Party>%1</cac:Party>"
                           "</cac:DespatchSupplierParty>")
                .arg(Supplier.Xml());
        const QString customer =
            QStringLiteral("<cac:DeliveryCustomerParty><cac:Party>%1</cac:Party>"
                           "</cac:DeliveryCustomerParty>")
                .arg(Customer.Xml());
        // A receipt advice lists the delivery customer before the despatch supplier; a despatch
        // advice lists them the other way round.
        const QString parties = Receipt ? customer + supplier : supplier + customer;
        // The root name fills both the element and its default namespace, for example
        // urn:oasis:names:specification:ubl:schema:xsd:ReceiptAdvice-2, and the four prefixed
        // declarations follow it; the whole string is returned as UTF-8.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 "
                              "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:%1-2\"%2>\n"
                              "<cec:UBLExtensions><cec:UBLExtension><cec:ExtensionContent>"
                              "<sbt:SrbDtExt>%3</sbt:SrbDtExt></cec:ExtensionContent>"
                              "</cec:UBLExtension></cec:UBLExtensions>\n%4\n%5\n"
                              "<cac:Shipment>%6</cac:Shipment>\n%7\n</%1>\n")
            .arg(root, QString::fromLatin1(kNamespaces), extension, head, parties, shipment,
                 lines)
            .toUtf8();
    }
};

TPartyXml Company()
{
    // The importing company as a party; its tax number and public funds number are the same values
    // TImportScenario exposes publicly.
    return {.TaxNumber = TImportScenario::CompanyCode(),
            .PublicFunds = TImportScenario::CompanyPublicFundsUserNumber(),
            .Name = QStringLiteral("Kompanija d.o.o."),
            .RegistrationName = QStringLiteral("Kompanija društvo sa ograničenom odgovornošću"),
            .RegistrationNumber = QStringLiteral("17000000"),
            .Street = QStringLiteral("Bulevar kralja Aleksandra 73"),
            .City = QStringLiteral("Beograd"),
            .PostalZone = QStringLiteral("11000")};
}

// Known to the host: the carrier of the second stage of ByCarrier(), the supplier of
// PickedUp() and the customer of ReceiptAdvice().
TPartyXml KnownCarrier()
{
    return {.TaxNumber = QStringLiteral("RS103000003"),
            .Name = QStringLiteral("Prevoz Sever"),
            .RegistrationName = QStringLiteral("Prevoz Sever d.o.o."),
            .RegistrationNumber = QStringLiteral("30000003"),
            .City = QStringLiteral("Subotica")};
}

TPartyXml KnownSupplier()
{
    return {.TaxNumber = QStringLiteral("RS104000004"),
            .PublicFunds = QStringLiteral("10004"),
            .Name = QStringLiteral("Dom zdravlja Zemun"),
            .RegistrationName = QStringLiteral("Dom zdravlja Zemun, ustanova"),
            .RegistrationNumber = QStringLiteral("40000004"),
            .City = QStringLiteral("Zemun")};
}

TPartyXml KnownCustomer()
{
    return {.TaxNumber = QStringLiteral("RS105000005"),
            .Name = QStringLiteral("Kupac Jug"),
            .RegistrationName = QStringLiteral("Kupac Jug d.o.o."),
            .RegistrationNumber = QStringLiteral("50000005"),
            .City = QStringLiteral("Niš")};
}

TImportScenario::TDocument Made(const QString &id, const TDocumentXml &xml)
{
    // Number is the same string that is written into cbc:ID, so for these documents the feed
    // number and the XML number agree; receipt advices get direction -1 and despatch advices 1,
    // and Scenario turns that sign into a role.
    return {.Id = id,
            .Model = xml.Receipt ? QStringLiteral("ReceiptAdvices")
                                 : QStringLiteral("DespatchAdvices"),
            .Number = xml.Number,
            .Path = QStringLiteral("docs/") + id + QStringLiteral(".xml"),
            .Xml = xml.Xml(),
            .SeoDirection = xml.Receipt ? -1 : 1};
}

TImportScenario::TDocument ByCarrierDocument()
{
    // The fullest document: every extension part is set, there are three stages, and its three
    // lines have different combinations of identifiers.
    TDocumentXml xml{.Number = QStringLiteral("OT-101/26"),
                     .IssueDate = QStringLiteral("2026-11-30"),
                     .ShipmentMethod = 2,
                     .ThirdPartyGoods = QStringLiteral("ROBA-7"),
                     .Originator = QStringLiteral("NAL-12"),
                     .Contract = QStringLiteral("UG-2026/3"),
                     .OrderReference = QStringLiteral("NAR-2026-15")};
    // This supplier fills every party field, including public funds, additional street, address
    // line and all three contact parts.
    xml.Supplier = {.TaxNumber = QStringLiteral("RS101000001"),
                    .PublicFunds = QStringLiteral("10001"),
                    .Name = QStringLiteral("Apoteka Centar"),
                    .RegistrationName = QStringLiteral("Zdravstvena ustanova Apoteka Centar"),
                    .RegistrationNumber = QStringLiteral("10000001"),
                    .Street = QStringLiteral("Njegoševa 12"),
                    .AdditionalStreet = QStringLiteral("Dvorišni ulaz"),
                    .AddressLine = QStringLiteral("Drugi sprat"),
                    .City = QStringLiteral("Novi Sad"),
                    .PostalZone = QStringLiteral("21000"),
                    .CountrySubentity = QStringLiteral("Južnobački okrug"),
                    .Contact = QStringLiteral("Jovan Jovanović"),
                    .Telephone = QStringLiteral("021 555 100"),
                    .Mail = QStringLiteral("nabavka@apoteka.example")};
    xml.Customer = Company();
    xml.ShipmentId = QStringLiteral("POS-101");
    xml.GrossWeight = QStringLiteral("2100");
    xml.GrossVolume = QStringLiteral("3.5");
    xml.HandlingUnits = QStringLiteral("4");
    xml.Instructions = QStringLiteral("Pozvoniti na ulazu");
    // Stage 2 carries the plate of stage 1 in lower case without the space or hyphen, and stage 3
    // is carried by the company itself.
    xml.Stages = {
        {.Id = 1,
         .Carrier = {.TaxNumber = QStringLiteral("RS102000002"),
                     .Name = QStringLiteral("Brzi Kamion"),
                     .RegistrationName = QStringLiteral("Brzi Kamion d.o.o."),
                     .RegistrationNumber = QStringLiteral("20000002"),
                     .City = QStringLiteral("Pančevo"),
                     .PostalZone = QStringLiteral("26000")},
         .Plate = QStringLiteral("BG 123-AB"),
         .Loading = QStringLiteral("Novi Sad: magacin"),
         .Unloading = QStringLiteral("Inđija: pretovar"),
         .DriverMail = QStringLiteral("petar@kamion.example"),
         .DriverFirstName = QStringLiteral("Petar"),
         .DriverFamilyName = QStringLiteral("Petrović"),
         .DriverPhone = QStringLiteral("064 111 222"),
         .IdentityNumber = QStringLiteral("123456789"),
         .IdentityType = QStringLiteral("Lična karta")},
        {.Id = 2,
         .Carrier = KnownCarrier(),
         .Plate = QStringLiteral("bg123ab"),
         .Loading = QStringLiteral("Inđija: pretovar"),
         .Unloading = QStringLiteral("Zemun"),
         .DriverFirstName = QStringLiteral("Marko"),
         .DriverFamilyName = QStringLiteral("Marković"),
         .IdentityNumber = QStringLiteral("987654321"),
         .IdentityType = QStringLiteral("Vozačka dozvola")},
        {.Id = 3,
         .Carrier = Company(),
         .Plate = QStringLiteral("ČA-123-AB"),
         .Loading = QStringLiteral("Zemun"),
         .Unloading = QStringLiteral("Beograd: centralni magacin"),
         .DriverFirstName = QStringLiteral("Ivan"),
         .DriverFamilyName = QStringLiteral("Ivić"),
         .IdentityNumber = QStringLiteral("P-555"),
         .IdentityType = QStringLiteral("Pasoš")},
    };
    xml.DeliveryPlace = QStringLiteral("MAG-01");
    xml.DeliveryEndDate = QStringLiteral("2026-12-03");
    xml.DeliveryEndTime = QStringLiteral("15:30:04");
    xml.EstimatedDespatchDate = QStringLiteral("2026-11-30");
    // The despatch and delivery times use three forms: no offset, Z, and an explicit offset.
    xml.EstimatedDespatchTime = QStringLiteral("23:30:00Z");
    xml.ActualDespatchDate = QStringLiteral("2026-12-01");
    xml.ActualDespatchTime = QStringLiteral("10:36:46+01:00");
    xml.Lines = {
        {.Id = 1,
         .Quantity = QStringLiteral("100"),
         .Name = QStringLiteral("Termos boca"),
         .Descriptions = {QStringLiteral("Metalna bočica"), QStringLiteral(" zapremina 0,5 l ")},
         .SellersItemId = QStringLiteral("800400300"),
         .Barcode = QStringLiteral("8601234567890")},
        {.Id = 2,
         .Quantity = QStringLiteral("2.5"),
         .Name = QStringLiteral("Gaza sterilna"),
         .SellersItemId = QStringLiteral("S-100")},
        {.Id = 3,
         .Quantity = QStringLiteral("7"),
         .Name = QStringLiteral("Flaster"),
         .Barcode = QStringLiteral("8609999999999")},
    };
    return Made(QStringLiteral("uvoz-101"), xml);
}

TImportScenario::TDocument PickedUpDocument()
{
    // A return with shipment method 4 from a known supplier, with only an estimated despatch date
    // and a 13-digit delivery place.
    TDocumentXml xml{.Number = QStringLiteral("OT-102/26"),
                     .IssueDate = QStringLiteral("2026-12-02"),
                     .ShipmentMethod = 4,
                     .IsReturn = true};
    xml.Supplier = KnownSupplier();
    xml.Customer = Company();
    xml.ShipmentId = QStringLiteral("POS-102");
    // Its single stage repeats the carrier, plate and driver identity number of stage 2 of
    // ByCarrierDocument, and its first line repeats the seller's identifier S-100 used there.
    xml.Stages = {{.Id = 1,
                   .Carrier = KnownCarrier(),
                   .Plate = QStringLiteral("bg123ab"),
                   .Loading = QStringLiteral("Zemun"),
                   .Unloading = QStringLiteral("Beograd"),
                   .DriverMail = QStringLiteral("milan@kompanija.example"),
                   .DriverFirstName = QStringLiteral("Milan"),
                   .DriverFamilyName = QStringLiteral("Milić"),
                   .DriverPhone = QStringLiteral("063 999 888"),
                   .IdentityNumber = QStringLiteral("987654321"),
                   .IdentityType = QStringLiteral("Vozačka dozvola")}};
    xml.DeliveryPlace = QStringLiteral("8600000000017");
    xml.EstimatedDespatchDate = QStringLiteral("2026-12-02");
    xml.Lines = {
        {.Id = 1, .Quantity = QStringLiteral("10"), .Name = QStringLiteral("Rukavice"),
         .SellersItemId = QStringLiteral("S-100")},
        {.Id = 2, .Quantity = QStringLiteral("5"), .Name = QStringLiteral("Maske"),
         .SellersItemId = QStringLiteral("X-1"), .Barcode = QStringLiteral("8600000000301")},
        {.Id = 3, .Quantity = QStringLiteral("1"), .Name = QStringLiteral("Sapun"),
         .Barcode = QStringLiteral("8601234567891")},
    };
    return Made(QStringLiteral("uvoz-102"), xml);
}

TImportScenario::TDocument ReceiptAdviceDocument()
{
    // Receipt switches every part of the rendering to the receipt advice form; here the company is
    // the supplier and a known party the customer.
    TDocumentXml xml{.Receipt = true,
                     .Number = QStringLiteral("PR-103/26"),
                     .IssueDate = QStringLiteral("2026-12-04"),
                     .ShipmentMethod = 3,
                     .DespatchReference = QStringLiteral("OT-55/26")};
    xml.Supplier = Company();
    xml.Customer = KnownCustomer();
    xml.ShipmentId = QStringLiteral("POS-55");
    // The only stage is carried by the customer party and has no loading or unloading place, so
    // its port locations are empty elements.
    xml.Stages = {{.Id = 1,
                   .Carrier = KnownCustomer(),
                   .Plate = QStringLiteral("NI 404-XY"),
                   .DriverFirstName = QStringLiteral("Stefan"),
                   .DriverFamilyName = QStringLiteral("Stefanović")}};
    xml.DeliveryPlace = QStringLiteral("NIS-2");
    xml.ActualDespatchDate = QStringLiteral("2026-12-03");
    xml.ActualDespatchTime = QStringLiteral("07:00:00+01:00");
    xml.Lines = {{.Id = 1, .Quantity = QStringLiteral("98"), .Name = QStringLiteral("Termos boca"),
                  .Barcode = QStringLiteral("8601234567890")}};
    return Made(QStringLiteral("prijem-103"), xml);
}

QString SampleCbcId(const QByteArray &xml)
{
    // The document's own cbc:ID comes after its UBL extensions, before cbc:IssueDate.
    const QByteArray open = "<cbc:ID>";
    // The search starts at the first cbc:IssueDate, takes the last opening cbc:ID before it and
    // reads up to the next closing tag, then trims; for <cbc:ID> OT-1 </cbc:ID><cbc:IssueDate> it
    // returns OT-1. The prefix must be written literally as cbc.
    const qsizetype issue = xml.indexOf("<cbc:IssueDate>");
    const qsizetype start = xml.lastIndexOf(open, issue) + open.size();
    return QString::fromUtf8(xml.mid(start, xml.indexOf("</cbc:ID>", start) - start)).trimmed();
}

} // namespace

QString TImportScenario::TDocument::Type() const
{
    // Any model other than ReceiptAdvices, an empty one included, gives W.
    return Model == QLatin1String("ReceiptAdvices") ? QStringLiteral("J") : QStringLiteral("W");
}

TImportScenario::TImportScenario()
{
    // The three hand-written documents must come first, because Samples skips exactly three
    // entries.
    m_documents << ByCarrierDocument() << PickedUpDocument() << ReceiptAdviceDocument();
    const QDir samples(SamplesDir() + QStringLiteral("/rs"));
    // Only regular files matching *.xml are read, sorted by name, so the order of the sample
    // documents is the same on every run.
    for (const QString &name : samples.entryList({QStringLiteral("*.xml")}, QDir::Files,
                                                 QDir::Name)) {
        // A receipt advice is recognized only by the eprijemnica prefix of its file name.
        const bool receipt = name.startsWith(QLatin1String("eprijemnica"));
        const QByteArray xml = ReadFile(samples.filePath(name));
        // completeBaseName drops only the last suffix, so a.b.xml gets the Id a.b.
        const QString id = QFileInfo(name).completeBaseName();
        // Samples are served from samples/, and each takes its Number from its own XML through
        // SampleCbcId.
        m_documents << TDocument{.Id = id,
                                 .Model = receipt ? QStringLiteral("ReceiptAdvices")
                                                  : QStringLiteral("DespatchAdvices"),
                                 .Number = SampleCbcId(xml),
                                 .Path = QStringLiteral("samples/") + name,
                                 .Xml = xml,
                                 .SeoDirection = receipt ? -1 : 1};
    }
}

QString TImportScenario::ApiKey()
{
    return QStringLiteral("import-key");
}

QString TImportScenario::CompanyCode()
{
    return QStringLiteral("RS100200300");
}

QString TImportScenario::CompanyPublicFundsUserNumber()
{
    return QStringLiteral("10523");
}

QList<TImportScenario::TDocument> TImportScenario::Samples() const
{
    // Everything after the three hand-written documents; empty when the folder has no samples.
    return m_documents.mid(3);
}

QJsonObject TImportScenario::Scenario() const
{
    QJsonArray documents;
    for (const TDocument &document : m_documents) {
        // A negative direction, that of receipt advices, lists the document under Supplier, and
        // anything else under Customer; every document gets the status Received.
        const QString role = document.SeoDirection < 0 ? QStringLiteral("Supplier")
                                                       : QStringLiteral("Customer");
        documents.append(QJsonObject{
            {QStringLiteral("Id"), document.Id},
            {QStringLiteral("model"), document.Model},
            {QStringLiteral("Number"), document.Number},
            {QStringLiteral("xml"), document.Path},
            {QStringLiteral("roles"), QJsonArray{role}},
            {QStringLiteral("details"),
             QJsonObject{{QStringLiteral("Status"), QStringLiteral("Received")}}}});
    }
    // No changes array is written, only the API key and the documents.
    return {{QStringLiteral("apiKey"), ApiKey()}, {QStringLiteral("documents"), documents}};
}

QMap<QString, QByteArray> TImportScenario::Files() const
{
    QMap<QString, QByteArray> files;
    // Only the XML is served. Hand-written documents sit under docs/ and samples under samples/,
    // so the two groups never share a path; QMap::insert keeps the last document when a path
    // repeats.
    for (const TDocument &document : m_documents)
        files.insert(document.Path, document.Xml);
    return files;
}

} // namespace edntest
