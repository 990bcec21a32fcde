#!/usr/bin/env python3
"""Writes the demo scenario of seo-sandbox: scenario.json and, for every document, its UBL 2.1
XML, a signature file and a small PDF under docs/. Run it again after changing the tables below;
the output is deterministic, so unchanged documents stay byte for byte the same."""

import base64
import hashlib
import json
import pathlib
import uuid
from xml.sax.saxutils import escape

HERE = pathlib.Path(__file__).resolve().parent
DOCS = HERE / "docs"

NS = ('xmlns:cec="urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"\n'
      ' xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"\n'
      ' xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"\n'
      ' xmlns:sbt="http://mfin.gov.rs/srbdt/srbdtext"')

# Parties: the company using the module (Javor Promet) and its partners, as in db/demo.sql.
PARTIES = {
    "javor": dict(name="Javor Promet", legal="Javor Promet d.o.o.", pib="104328974",
                  mb="21598734", jbkjs="10523", street="Batajnički drum 14", city="Beograd-Zemun",
                  zip="11080", region="Grad Beograd", contact=("Marko Petrović", "011 316 2200",
                  "marko.petrovic@javorpromet.rs")),
    "mlekara": dict(name="Mlekara Šabac", legal="Mlekara Šabac d.o.o.", pib="100874562",
                    mb="21045674", street="Hajduk Veljkova 15", city="Šabac", zip="15000",
                    region="Mačvanski okrug", contact=("Dragan Ilić", "015 344 120",
                    "prodaja@mlekarasabac.rs")),
    "kruna": dict(name="Pekara Kruna", legal="Pekara Kruna d.o.o.", pib="101212330",
                  mb="20873123", street="Bulevar oslobođenja 102", city="Novi Sad", zip="21000",
                  region="Južnobački okrug", contact=("Milica Stojanović", "021 455 870",
                  "nabavka@pekarakruna.rs")),
    "metalac": dict(name="Metalac Promet", legal="Metalac Promet a.d.", pib="103567894",
                    mb="17890233", street="Kneza Aleksandra 212", city="Gornji Milanovac",
                    zip="32300", region="Moravički okrug", contact=("Zoran Pavlović",
                    "032 770 300", "office@metalacpromet.rs")),
    "tehnomarket": dict(name="Tehnomarket", legal="Tehnomarket d.o.o.", pib="105987323",
                        mb="08123454", street="Obrenovićeva 45", city="Niš", zip="18000",
                        region="Nišavski okrug", contact=("Ivana Đorđević", "018 523 410",
                        "info@tehnomarket.rs")),
    "zlatibor": dict(name="Drvoprerada Zlatibor", legal="Drvoprerada Zlatibor d.o.o.",
                     pib="107112334", mb="07234562", street="Dimitrija Tucovića 88", city="Užice",
                     zip="31000", region="Zlatiborski okrug", contact=("Slobodan Marić",
                     "031 512 600", "komercijala@dpzlatibor.rs")),
    "transkop": dict(name="Transkop", legal="Transkop Logistika d.o.o.", pib="108234565",
                     mb="21567891", street="Autoput za Zagreb 22", city="Novi Beograd",
                     zip="11070", region="Grad Beograd", contact=("Vladimir Kostić",
                     "011 220 4455", "dispecer@transkop.rs")),
    "kurir": dict(name="Brzi Kurir", legal="Brzi Kurir d.o.o.", pib="100456718", mb="17623456",
                  street="Kralja Petra I 30", city="Kragujevac", zip="34000",
                  region="Šumadijski okrug", contact=("Nenad Todorović", "034 300 150",
                  "kontakt@brzikurir.rs")),
    "agroprom": dict(name="Agroprom Banat", legal="Agroprom Banat d.o.o.", pib="106677897",
                     mb="20123787", street="Kralja Aleksandra I Karađorđevića 7",
                     city="Zrenjanin", zip="23000", region="Srednjobanatski okrug",
                     contact=("Gordana Radić", "023 561 780", "prodaja@agroprombanat.rs")),
    "gradjevinar": dict(name="Građevinar Plus", legal="Građevinar Plus d.o.o.", pib="101248902",
                        mb="21789010", street="Gradsko šetalište 18", city="Čačak", zip="32000",
                        region="Moravički okrug", contact=("Aleksandar Lazić", "032 344 900",
                        "nabavka@gradjevinarplus.rs")),
    "dzvaljevo": dict(name="DZ Valjevo", legal="Dom zdravlja Valjevo", pib="102765430",
                      mb="08045674", jbkjs="02571", street="Sinđelićeva 62", city="Valjevo",
                      zip="14000", region="Kolubarski okrug", contact=("Snežana Mitrović",
                      "014 294 000", "nabavka@dzvaljevo.rs")),
    "vinarija": dict(name="Vinarija Fruška Gora", legal="Vinarija Fruška Gora d.o.o.",
                     pib="108901241", mb="21345090", street="Mitropolita Stratimirovića 50",
                     city="Sremski Karlovci", zip="21205", region="Južnobački okrug",
                     contact=("Branislav Ćirić", "021 881 450", "vinarija@vinarijafg.rs")),
    "elektro": dict(name="Elektro Sistem", legal="Elektro Sistem d.o.o.", pib="105612375",
                    mb="21456704", street="Korzo 8", city="Subotica", zip="24000",
                    region="Severnobački okrug", contact=("Tamara Kovač", "024 555 310",
                    "office@elektrosistem.rs")),
}

# Places by object code: street, city, postal code.
PLACES = {
    "CM01": ("Batajnički drum 14", "Beograd-Zemun", "11080"),
    "MP02NS": ("Futoška 23", "Novi Sad", "21000"),
    "MG03NI": ("Bulevar Nemanjića 80", "Niš", "18000"),
    "KRUNA-LIMAN": ("Narodnog fronta 12", "Novi Sad", "21000"),
    "TM-MEDIJANA": ("Bulevar Medijana 21", "Niš", "18000"),
    "MS-MAJUR": ("Majurski put 4", "Majur", "15353"),
    "AB-ZR-01": ("Kralja Aleksandra I Karađorđevića 7", "Zrenjanin", "23000"),
    "MP-GM-01": ("Kneza Aleksandra 212", "Gornji Milanovac", "32300"),
    "DZ-UE-01": ("Dimitrija Tucovića 88", "Užice", "31000"),
    "GP-LJUBIC": ("Cara Dušana 40", "Čačak", "32000"),
    "ES-SU-02": ("Magnetna polja 6", "Subotica", "24000"),
    "VFG-SK-01": ("Mitropolita Stratimirovića 50", "Sremski Karlovci", "21205"),
    "DZV-01": ("Sinđelićeva 62", "Valjevo", "14000"),
}

DRIVERS = {
    "nikola": ("nikola.nikolic@javorpromet.rs", "Nikola", "Nikolić", "064 112 3344", "004512873",
               "Vozačka dozvola"),
    "petar": ("petar.petrovic@javorpromet.rs", "Petar", "Petrović", "063 554 2210", "003398124",
              "Vozačka dozvola"),
    "stefan": ("stefan.milic@brzikurir.rs", "Stefan", "Milić", "066 210 4455", "007711235",
               "Vozačka dozvola"),
    "ivan": ("ivan.popovic@brzikurir.rs", "Ivan", "Popović", "066 210 4456", "006652198",
             "Vozačka dozvola"),
    "goran": ("vozac.transkop@transkop.rs", "Goran", "Savić", "063 441 9020", "002215478",
              "Vozačka dozvola"),
    "milan": ("milan.maric@dpzlatibor.rs", "Milan", "Marić", "064 773 1100", "008812034",
              "Vozačka dozvola"),
    "dusan": ("dusan.radic@agroprombanat.rs", "Dušan", "Radić", "064 220 3311", "009912345",
              "Vozačka dozvola"),
    "jovan": ("jovan.kis@vinarijafg.rs", "Jovan", "Kiš", "062 880 1234", "010203948",
              "Lična karta"),
}

# Goods: name, unit, seller's code, barcode, description.
GOODS = {
    "brasno": ("Brašno T-500 1 kg", "KGM", "AB-T500", "8604200770019", "Pšenično brašno"),
    "ulje": ("Suncokretovo ulje 1 l", "LTR", "AB-ULJE1", "8604200770026", "Rafinisano ulje"),
    "mleko": ("Mleko 2,8% m.m. 1 l", "LTR", "MS-1001", "8601000123458", "Sveže pasterizovano"),
    "jogurt": ("Jogurt 2,8% m.m. 1 kg", "KGM", "MS-1002", "8601000123465", "Čuvati na 2-6 °C"),
    "serpa": ("Šerpa emajlirana 3 l", "H87", "MP-3L-EM", "8603001543211", "Emajlirano posuđe"),
    "lonac": ("Lonac inox 5 l", "H87", "MP-5L-IN", "8603001543228", "Nerđajući čelik"),
    "paleta": ("Euro paleta 1200x800 mm", "H87", "EPAL-1", "", "Povratna ambalaža"),
    "daska": ("Daska jelova 24x100 mm", "MTQ", "DZ-D24", "8605550003109", "Jela, I klasa"),
    "greda": ("Greda jelova 100x100 mm", "MTQ", "DZ-G100", "8605550003116", "Jela, I klasa"),
    "lamperija": ("Lamperija smrča 12,5 mm", "MTK", "DZ-LS12", "8605550003123", "Smrča"),
    "vino": ("Vino Graševina 0,75 l", "H87", "VFG-GRA075", "8607771200015", "Belo suvo vino"),
    "gaza": ("Gaza sterilna 10x10 cm", "H87", "MED-GZ10", "8606012300457", "Medicinski materijal"),
}


def pdf(lines):
    """A small, valid one-page PDF showing the lines (Latin letters only)."""
    table = str.maketrans("čćđšžČĆĐŠŽ", "ccdszCCDSZ")
    text = "BT /F1 11 Tf 50 790 Td 14 TL " + " ".join(
        "(%s) '" % l.translate(table).replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
        for l in lines) + " ET"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n%s\nendstream" % (len(text), text.encode("latin-1")),
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1,
                                                                             xref)
    return bytes(out)


def e(value):
    return escape(str(value))


def address(tag, code=None, party=None):
    if code:
        street, city, zip_code = PLACES[code]
        region = None
    else:
        street, city, zip_code, region = party["street"], party["city"], party["zip"], party["region"]
    x = [f"<cac:{tag}>"]
    if code:
        x.append(f"<cbc:ID>{e(code)}</cbc:ID>")
    x += [f"<cbc:StreetName>{e(street)}</cbc:StreetName>", f"<cbc:CityName>{e(city)}</cbc:CityName>",
          f"<cbc:PostalZone>{zip_code}</cbc:PostalZone>"]
    if region:
        x.append(f"<cbc:CountrySubentity>{e(region)}</cbc:CountrySubentity>")
    x += ["<cac:Country><cbc:IdentificationCode>RS</cbc:IdentificationCode></cac:Country>",
          f"</cac:{tag}>"]
    return "".join(x)


def party(key, tag=None):
    p = PARTIES[key]
    name, phone, mail = p["contact"]
    x = [f"<cac:{tag}>" if tag else "", "<cac:Party>" if tag != "CarrierParty" else "",
         f'<cbc:EndpointID schemeID="9948">{p["pib"]}</cbc:EndpointID>']
    if "jbkjs" in p:
        x.append(f"<cac:PartyIdentification><cbc:ID>JBKJS:{p['jbkjs']}</cbc:ID></cac:PartyIdentification>")
    x += [f"<cac:PartyName><cbc:Name>{e(p['name'])}</cbc:Name></cac:PartyName>",
          address("PostalAddress", party=p),
          f"<cac:PartyTaxScheme><cbc:CompanyID>RS{p['pib']}</cbc:CompanyID>"
          "<cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>",
          f"<cac:PartyLegalEntity><cbc:RegistrationName>{e(p['legal'])}</cbc:RegistrationName>"
          f"<cbc:CompanyID>{p['mb']}</cbc:CompanyID></cac:PartyLegalEntity>",
          f"<cac:Contact><cbc:Name>{e(name)}</cbc:Name><cbc:Telephone>{e(phone)}</cbc:Telephone>"
          f"<cbc:ElectronicMail>{e(mail)}</cbc:ElectronicMail></cac:Contact>",
          "</cac:Party>" if tag != "CarrierParty" else "", f"</cac:{tag}>" if tag else ""]
    return "".join(x)


def stage(number, carrier, plate, loading, unloading, driver):
    mail, first, family, phone, doc_id, doc_type = DRIVERS[driver]
    return ("<cac:ShipmentStage>"
            f"<cbc:ID>{number}</cbc:ID>"
            f"{party(carrier, 'CarrierParty')}"
            f"<cac:TransportMeans><cac:RoadTransport><cbc:LicensePlateID>{e(plate)}"
            "</cbc:LicensePlateID></cac:RoadTransport></cac:TransportMeans>"
            f"<cac:LoadingPortLocation><cbc:Description>{e(loading)}</cbc:Description>"
            "</cac:LoadingPortLocation>"
            f"<cac:UnloadingPortLocation><cbc:Description>{e(unloading)}</cbc:Description>"
            "</cac:UnloadingPortLocation>"
            f"<cac:DriverPerson><cbc:ID>{e(mail)}</cbc:ID><cbc:FirstName>{e(first)}</cbc:FirstName>"
            f"<cbc:FamilyName>{e(family)}</cbc:FamilyName>"
            f"<cac:Contact><cbc:Telephone>{e(phone)}</cbc:Telephone></cac:Contact>"
            f"<cac:IdentityDocumentReference><cbc:ID>{doc_id}</cbc:ID>"
            f"<cbc:DocumentType>{e(doc_type)}</cbc:DocumentType></cac:IdentityDocumentReference>"
            "</cac:DriverPerson></cac:ShipmentStage>")


def item(good):
    name, _, code, barcode, description = GOODS[good]
    x = (f"<cac:Item><cbc:Description>{e(description)}</cbc:Description><cbc:Name>{e(name)}</cbc:Name>"
         f"<cac:SellersItemIdentification><cbc:ID>{e(code)}</cbc:ID></cac:SellersItemIdentification>")
    if barcode:
        x += (f'<cac:StandardItemIdentification><cbc:ID schemeID="0160">{barcode}</cbc:ID>'
              "</cac:StandardItemIdentification>")
    return x + "</cac:Item>"


def extension(method, is_return=False):
    x = ("<cec:UBLExtensions><cec:UBLExtension><cec:ExtensionContent><sbt:SrbDtExt>"
         f"<sbt:ShipmentMethod><cbc:ShipmentMethodType>{method}</cbc:ShipmentMethodType>"
         "</sbt:ShipmentMethod>")
    if is_return:
        x += "<sbt:GoodsReturn><cbc:Return>1</cbc:Return></sbt:GoodsReturn>"
    return x + "</sbt:SrbDtExt></cec:ExtensionContent></cec:UBLExtension></cec:UBLExtensions>"


def attachments(doc):
    x = ""
    for number, (file_name, lines) in enumerate(doc.get("embedded", []), 1):
        data = base64.b64encode(pdf(lines)).decode()
        wrapped = "\n".join(data[i:i + 76] for i in range(0, len(data), 76))
        x += (f"<cac:AdditionalDocumentReference><cbc:ID>{e(doc['number'])}-P{number}</cbc:ID>"
              f"<cbc:DocumentDescription>{e(lines[0])}</cbc:DocumentDescription><cac:Attachment>"
              f'<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf" filename="{e(file_name)}">'
              f"\n{wrapped}\n</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
              "</cac:AdditionalDocumentReference>")
    for number, (uri, description) in enumerate(doc.get("links", []), 1):
        x += (f"<cac:AdditionalDocumentReference><cbc:ID>{e(doc['number'])}-L{number}</cbc:ID>"
              f"<cbc:DocumentDescription>{e(description)}</cbc:DocumentDescription><cac:Attachment>"
              f"<cac:ExternalReference><cbc:URI>{e(uri)}</cbc:URI></cac:ExternalReference>"
              "</cac:Attachment></cac:AdditionalDocumentReference>")
    return x


def despatch_advice(doc):
    ship = doc["shipment"]
    x = ['<?xml version="1.0" encoding="UTF-8"?>',
         '<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2"\n '
         + NS + ">", extension(ship["method"], doc.get("return", False)),
         "<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:despatch_advice:1:2025.12</cbc:CustomizationID>",
         "<cbc:ProfileID>urn:fdc:peppol.eu:logistics:bis:despatch_advice_only:1</cbc:ProfileID>",
         f"<cbc:ID>{e(doc['number'])}</cbc:ID>", f"<cbc:IssueDate>{doc['issued']}</cbc:IssueDate>",
         "<cbc:DespatchAdviceTypeCode>Ext</cbc:DespatchAdviceTypeCode>",
         f"<cbc:Note>{e(doc.get('note', 'Isporuka robe po narudžbenici.'))}</cbc:Note>",
         f"<cac:OrderReference><cbc:ID>{e(doc['order'])}</cbc:ID></cac:OrderReference>",
         attachments(doc), party(doc["supplier"], "DespatchSupplierParty"),
         party(doc["customer"], "DeliveryCustomerParty"),
         "<cac:Shipment>", f"<cbc:ID>{e(ship['id'])}</cbc:ID>",
         f'<cbc:GrossWeightMeasure unitCode="KGM">{ship["kg"]}</cbc:GrossWeightMeasure>',
         f'<cbc:GrossVolumeMeasure unitCode="MTQ">{ship["m3"]}</cbc:GrossVolumeMeasure>',
         f"<cbc:TotalTransportHandlingUnitQuantity>{ship['units']}</cbc:TotalTransportHandlingUnitQuantity>",
         f"<cbc:DeliveryInstructions>{e(ship['instructions'])}</cbc:DeliveryInstructions>"]
    for number, leg in enumerate(ship["stages"], 1):
        x.append(stage(number, *leg))
    x += ["<cac:Delivery>", address("DeliveryAddress", doc["delivery"]),
          "<cac:EstimatedDeliveryPeriod>"
          f"<cbc:EndDate>{ship['arrive'][0]}</cbc:EndDate><cbc:EndTime>{ship['arrive'][1]}+01:00</cbc:EndTime>"
          "</cac:EstimatedDeliveryPeriod>", "<cac:Despatch>",
          f"<cbc:EstimatedDespatchDate>{ship['leave'][0]}</cbc:EstimatedDespatchDate>"
          f"<cbc:EstimatedDespatchTime>{ship['leave'][1]}+01:00</cbc:EstimatedDespatchTime>",
          f"<cbc:ActualDespatchDate>{ship['left'][0]}</cbc:ActualDespatchDate>"
          f"<cbc:ActualDespatchTime>{ship['left'][1]}+01:00</cbc:ActualDespatchTime>",
          address("DespatchAddress", doc["despatch"]), "</cac:Despatch>", "</cac:Delivery>",
          "</cac:Shipment>"]
    for number, (good, quantity) in enumerate(doc["lines"], 1):
        x.append(f"<cac:DespatchLine><cbc:ID>{number}</cbc:ID>"
                 f'<cbc:DeliveredQuantity unitCode="{GOODS[good][1]}">{quantity}</cbc:DeliveredQuantity>'
                 f"<cac:OrderLineReference><cbc:LineID>{number}</cbc:LineID></cac:OrderLineReference>"
                 f"{item(good)}</cac:DespatchLine>")
    x.append("</DespatchAdvice>")
    return "\n".join(x) + "\n"


def receipt_advice(doc):
    x = ['<?xml version="1.0" encoding="UTF-8"?>',
         '<ReceiptAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:ReceiptAdvice-2"\n '
         + NS + ">", extension(doc["method"]),
         "<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:receipt_advice:1:2025.12</cbc:CustomizationID>",
         "<cbc:ProfileID>urn:fdc:peppol.eu:logistics:bis:despatch_advice_w_receipt_advice:1</cbc:ProfileID>",
         f"<cbc:ID>{e(doc['number'])}</cbc:ID>", f"<cbc:IssueDate>{doc['issued']}</cbc:IssueDate>",
         "<cbc:ReceiptAdviceTypeCode>Ext</cbc:ReceiptAdviceTypeCode>",
         f"<cbc:Note>{e(doc.get('note', 'Roba primljena bez primedbi.'))}</cbc:Note>",
         f"<cac:OrderReference><cbc:ID>{e(doc['order'])}</cbc:ID></cac:OrderReference>",
         f"<cac:DespatchDocumentReference><cbc:ID>{e(doc['answers'])}</cbc:ID>"
         f"<cbc:IssueDate>{doc['answers_issued']}</cbc:IssueDate></cac:DespatchDocumentReference>",
         attachments(doc), party(doc["customer"], "DeliveryCustomerParty"),
         party(doc["supplier"], "DespatchSupplierParty"),
         f"<cac:Shipment><cbc:ID>{e(doc['shipment'])}</cbc:ID><cac:Delivery>"
         f"<cbc:ActualDeliveryDate>{doc['received'][0]}</cbc:ActualDeliveryDate>"
         f"<cbc:ActualDeliveryTime>{doc['received'][1]}+01:00</cbc:ActualDeliveryTime>"
         f"{address('DeliveryAddress', doc['delivery'])}"
         f"<cac:Despatch>{address('DespatchAddress', doc['despatch'])}</cac:Despatch>"
         "</cac:Delivery></cac:Shipment>"]
    for number, (good, received, rejected, *reason) in enumerate(doc["lines"], 1):
        unit = GOODS[good][1]
        x.append(f"<cac:ReceiptLine><cbc:ID>{number}</cbc:ID>"
                 f'<cbc:ReceivedQuantity unitCode="{unit}">{received}</cbc:ReceivedQuantity>'
                 f'<cbc:RejectedQuantity unitCode="{unit}">{rejected}</cbc:RejectedQuantity>'
                 + "".join(f"<cbc:RejectReason>{e(r)}</cbc:RejectReason>" for r in reason)
                 + f"<cac:OrderLineReference><cbc:LineID>{number}</cbc:LineID></cac:OrderLineReference>"
                 f"<cac:DespatchLineReference><cbc:LineID>{number}</cbc:LineID></cac:DespatchLineReference>"
                 f"{item(good)}</cac:ReceiptLine>")
    x.append("</ReceiptAdvice>")
    return "\n".join(x) + "\n"


def signature(seoid, xml):
    digest = base64.b64encode(hashlib.sha256(xml.encode()).digest()).decode()
    value = base64.b64encode(hashlib.sha512((seoid + digest).encode()).digest() * 4).decode()
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<ds:Signature xmlns:ds="http://www.w3.org/2000/09/xmldsig#" Id="sig-{seoid}">
  <ds:SignedInfo>
    <ds:CanonicalizationMethod Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"/>
    <ds:SignatureMethod Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/>
    <ds:Reference URI="{seoid}.xml">
      <ds:DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/>
      <ds:DigestValue>{digest}</ds:DigestValue>
    </ds:Reference>
  </ds:SignedInfo>
  <ds:SignatureValue>{value}</ds:SignatureValue>
  <ds:KeyInfo><ds:X509Data><ds:X509SubjectName>CN=SEO sandbox, O=Demo, C=RS</ds:X509SubjectName></ds:X509Data></ds:KeyInfo>
</ds:Signature>
"""


def roles(doc):
    """The roles in which Javor Promet takes part in a document, the only ones the sandbox shows
    it to: supplier, customer, or carrier of a stage (a receipt advice names no carrier, so
    "carried" says we carried the goods it answers)."""
    carriers = [leg[0] for leg in doc["shipment"]["stages"]] if doc["model"] == "DespatchAdvices" \
        else []
    found = []
    if "javor" in carriers or doc.get("carried"):
        found.append("Carrier")
    if doc["customer"] == "javor":
        found.append("Customer")
    if doc["supplier"] == "javor":
        found.append("Supplier")
    return found


def uid(name):
    """A fixed identifier for a new document or event of the story."""
    return str(uuid.uuid5(uuid.NAMESPACE_URL, "seo-demo/" + name))


def details(status, created, status_date, **more):
    d = {"Status": status, "CreatedDateUtc": created, "StatusDateUtc": status_date,
         "IsAutomaticStatus": False, "IsAutogenerated": False, "CancelReason": "",
         "TransportationStartDate": None, "DeliveryConfirmationDateUtc": None}
    d.update(more)
    return d


def da(seoid, number, supplier, customer, delivery, despatch, issued, order, method, stages,
       lines, det, kg, m3, units, instructions, times, **more):
    leave, left, arrive = times
    doc = {"id": seoid, "model": "DespatchAdvices", "number": number, "supplier": supplier,
           "customer": customer, "delivery": delivery, "despatch": despatch, "issued": issued,
           "order": order, "lines": lines, "details": det,
           "shipment": {"id": "POS-" + number.replace("/", "-"), "method": method, "kg": kg,
                        "m3": m3, "units": units, "instructions": instructions,
                        "stages": stages, "leave": leave, "left": left, "arrive": arrive}}
    doc.update(more)
    return doc


def ra(seoid, number, customer, supplier, delivery, despatch, issued, answers, answers_issued,
       lines, det, received, **more):
    doc = {"id": seoid, "model": "ReceiptAdvices", "number": number, "customer": customer,
           "supplier": supplier, "delivery": delivery, "despatch": despatch, "issued": issued,
           "order": "NAR-" + answers, "answers": answers, "answers_issued": answers_issued,
           "lines": lines, "details": det, "received": received, "method": 1,
           "shipment": "POS-" + answers.replace("/", "-")}
    doc.update(more)
    return doc


ZEMUN = "Beograd: Centralni magacin Zemun"
DOCUMENTS = [
    da("eb720f3a-0b50-4f52-90ff-8b66902fe863", "OT-0041/26", "javor", "kruna", "KRUNA-LIMAN",
       "CM01", "2026-11-24", "NAR-2026-318", 1,
       [("javor", "BG-123-AB", ZEMUN, "Novi Sad: objekat Liman", "nikola")],
       [("brasno", 400), ("ulje", 120)],
       details("Sent", "2026-11-24T08:10:05", "2026-11-24T08:12:40"), 640, 2.4, 2,
       "Istovar na rampi 2, najava 30 minuta pre dolaska.",
       (("2026-11-24", "09:30:00"), ("2026-11-24", "09:45:00"), ("2026-11-24", "14:00:00"))),
    da("9e69f3ab-a30f-4875-81df-7567fa01f160", "OT-0042/26", "javor", "tehnomarket",
       "TM-MEDIJANA", "MG03NI", "2026-11-25", "TM-PO-5521", 2,
       [("kurir", "KG-220-NT", "Niš: Magacin Niš", "Kragujevac: pretovarni terminal", "stefan"),
        ("kurir", "KG-091-NT", "Kragujevac: pretovarni terminal", "Niš: Magacin Medijana",
         "ivan")],
       [("serpa", 60), ("lonac", 40), ("paleta", 3)],
       details("Delivery confirmed", "2026-11-25T09:47:15", "2026-11-27T14:05:11",
               TransportationStartDate="2026-11-26T08:30:00",
               DeliveryConfirmationDateUtc="2026-11-27T14:05:11"),
       1180.5, 4.1, 3, "Pozvati magacin pre istovara.",
       (("2026-11-26", "08:00:00"), ("2026-11-26", "08:30:00"), ("2026-11-26", "16:00:00"))),
    da("efe0f99c-262b-431c-b1f4-798cb829ee80", "OT-0039/26", "javor", "tehnomarket",
       "TM-MEDIJANA", "MG03NI", "2026-11-20", "TM-PO-5498", 1,
       [("javor", "NI-332-PA", "Niš: Magacin Niš", "Niš: Magacin Medijana", "petar")],
       [("serpa", 20), ("lonac", 12)],
       details("Cancelled", "2026-11-20T09:58:00", "2026-11-20T10:44:02",
               CancelReason="Pogrešno uneta količina na stavci 2."),
       150, 0.6, 1, "Isporuka u jutarnjim satima.",
       (("2026-11-20", "12:00:00"), ("2026-11-20", "12:00:00"), ("2026-11-20", "15:00:00"))),
    da("22ca84d0-c534-4bf3-9298-70f2752df5f0", "MS-2026-0451", "mlekara", "javor", "CM01",
       "MS-MAJUR", "2026-11-26", "NAR-2026-322", 2,
       [("transkop", "BG-4521-KT", "Majur: pogon Mlekare Šabac", ZEMUN, "goran")],
       [("mleko", 480), ("jogurt", 240)],
       details("Received", "2026-11-26T06:55:10", "2026-11-26T06:58:30",
               TransportationStartDate="2026-11-26T08:15:00"),
       820, 1.9, 4, "Roba u hladnom lancu, 2-6 °C.",
       (("2026-11-26", "07:00:00"), ("2026-11-26", "08:15:00"), ("2026-11-26", "12:00:00"))),
    da("dbcc95d0-5e39-40ba-b758-060cce43b748", "AB-2026-1132", "agroprom", "javor", "MP02NS",
       "AB-ZR-01", "2026-12-01", "NAR-2026-330", 1,
       [("agroprom", "ZR-045-AB", "Zrenjanin: magacin Agroprom Banat", "Novi Sad: Maloprodaja",
         "dusan")],
       [("brasno", 1500), ("ulje", 480)],
       details("Received", "2026-12-01T09:12:40", "2026-12-01T09:15:00"),
       2000, 3, 2, "Istovar viljuškarom, ulaz iz Futoške.",
       (("2026-12-01", "11:00:00"), ("2026-12-01", "11:20:00"), ("2026-12-01", "14:00:00")),
       embedded=[("Tovarni list AB-2026-1132.pdf",
                  ["Tovarni list AB-2026-1132", "Posiljalac: Agroprom Banat d.o.o., Zrenjanin",
                   "Primalac: Javor Promet d.o.o., Maloprodaja Novi Sad",
                   "Brasno T-500 1 kg: 1500 kg", "Suncokretovo ulje 1 l: 480 l",
                   "Vozilo ZR-045-AB, vozac Dusan Radic"])],
       links=[("https://www.agroprombanat.rs/dokumenti/AB-2026-1132/sertifikat-kvaliteta.pdf",
               "Sertifikat kvaliteta")]),
    da("5623240f-818f-475b-82c8-8b4688de7a58", "MP-22871", "metalac", "javor", "CM01",
       "MP-GM-01", "2026-11-27", "NAR-2026-315", 2,
       [("kurir", "KG-220-NT", "Gornji Milanovac: Metalac Promet", ZEMUN, "stefan")],
       [("serpa", 100), ("lonac", 60)],
       details("Delivered", "2026-11-27T13:20:00", "2026-11-28T12:40:00",
               TransportationStartDate="2026-11-27T14:20:00"),
       420, 1.1, 2, "Lomljivo, ne slagati više od tri kutije.",
       (("2026-11-27", "14:00:00"), ("2026-11-27", "14:20:00"), ("2026-11-28", "12:00:00"))),
    da("bf26947b-f0f3-4dbb-a162-9ca5b995383c", "DZ-1187/2026", "zlatibor", "javor", "MP02NS",
       "DZ-UE-01", "2026-11-22", "NAR-2026-309", 1,
       [("zlatibor", "UE-044-DZ", "Užice: pilana Drvoprerada Zlatibor", "Novi Sad: Maloprodaja",
         "milan")],
       [("daska", 6.5), ("greda", 4)],
       details("Fulfilled", "2026-11-22T12:02:47", "2026-11-23T16:20:00",
               TransportationStartDate="2026-11-22T13:40:00",
               DeliveryConfirmationDateUtc="2026-11-23T14:55:00"),
       5400, 9.6, 6, "Građa složena na palete, istovar dizalicom.",
       (("2026-11-22", "13:00:00"), ("2026-11-22", "13:40:00"), ("2026-11-23", "15:00:00"))),
    ra("95d66162-b544-45e3-8566-6c3e78c04152", "PRIJ-311/26", "gradjevinar", "javor",
       "GP-LJUBIC", "CM01", "2026-11-29", "OT-0038/26", "2026-11-27",
       [("lamperija", 180, 0)], details("Received", "2026-11-29T10:00:12", "2026-11-29T10:02:00"),
       ("2026-11-29", "09:40:00")),
    ra("088d7feb-fc14-4904-a991-5ce14d993935", "TM-PR-0871", "tehnomarket", "javor",
       "TM-MEDIJANA", "MG03NI", "2026-11-21", "OT-0036/26", "2026-11-19",
       [("serpa", 30, 0)],
       details("Accepted", "2026-11-21T15:30:00", "2026-11-22T09:00:00", IsAutogenerated=True),
       ("2026-11-21", "14:10:00")),
    ra("975774fc-59c0-4f4c-a2dd-bd6fcbea1b23", "PR-0010/26", "javor", "agroprom", "MP02NS",
       "AB-ZR-01", "2026-11-30", "AB-2026-1098", "2026-11-28",
       [("brasno", 1500, 0), ("ulje", 480, 0)],
       details("Accepted", "2026-11-30T13:44:30", "2026-12-02T12:05:00"),
       ("2026-11-30", "11:30:00")),
    da("c6c5a483-eff9-4ad0-bce5-2b37df5d0b30", "VFG-OT-2026-5531", "vinarija", "elektro",
       "ES-SU-02", "VFG-SK-01", "2026-11-20", "ES-NAR-0077", 2,
       [("javor", "NS-078-ZC", "Sremski Karlovci: podrum Vinarije", "Subotica: magacin Elektro Sistem",
         "petar")],
       [("vino", 600)],
       details("Seized", "2026-11-20T15:02:00", "2026-11-21T11:11:00",
               TransportationStartDate="2026-11-21T07:10:00"),
       780, 1.5, 4, "Akcizna roba, prateći dokumenti u vozilu.",
       (("2026-11-21", "06:00:00"), ("2026-11-21", "07:10:00"), ("2026-11-21", "11:00:00"))),
    ra("a75a5424-1970-4f6b-a636-14c4c82d3c5a", "GP-PR-88/2026", "gradjevinar", "zlatibor",
       "GP-LJUBIC", "DZ-UE-01", "2026-11-27", "DZ-1170/2026", "2026-11-25",
       [("daska", 2, 1)], details("Rejected", "2026-11-27T08:20:00", "2026-11-27T08:30:00"),
       ("2026-11-26", "15:30:00"), note="Jedan kubik daske vraćen zbog vlage.", carried=True),
    da("8cae8952-d4e2-40f5-a986-b7f4905c121f", "OT-0043/26", "javor", "dzvaljevo", "DZV-01",
       "CM01", "2026-12-02", "JN 14/2026", 1,
       [("javor", "NS-078-ZC", ZEMUN, "Valjevo: Sinđelićeva 62", "petar")],
       [("lonac", 25), ("gaza", 400)],
       details("Sent", "2026-12-03T07:12:09", "2026-12-03T07:12:09"),
       210, 0.8, 1, "Isporuka na adresu kupca.",
       (("2026-12-03", "08:00:00"), ("2026-12-03", "08:10:00"), ("2026-12-03", "12:00:00"))),
    ra(uid("TM-PR-0902"), "TM-PR-0902", "tehnomarket", "javor", "TM-MEDIJANA", "MG03NI",
       "2026-12-01", "OT-0042/26", "2026-11-25",
       [("serpa", 60, 0), ("lonac", 38, 2, "Ulubljeni pri istovaru, dno napuklo."),
        ("paleta", 3, 0)],
       details("Received", "2026-12-01T14:38:00", "2026-12-01T14:40:00"),
       ("2026-11-26", "15:50:00"), note="Dva lonca oštećena u transportu."),
    da(uid("VFG-OT-2026-5610"), "VFG-OT-2026-5610", "vinarija", "javor", "MP02NS", "VFG-SK-01",
       "2026-12-02", "NAR-2026-333", 1,
       [("vinarija", "NS-233-VF", "Sremski Karlovci: podrum Vinarije", "Novi Sad: Maloprodaja",
         "jovan")],
       [("vino", 240)],
       details("Cancelled", "2026-12-02T10:18:00", "2026-12-03T08:02:00",
               CancelReason="Pogrešno naveden primalac; biće izdata nova otpremnica."),
       310, 0.6, 2, "Akcizna roba.",
       (("2026-12-02", "12:00:00"), ("2026-12-02", "12:00:00"), ("2026-12-02", "14:00:00"))),
    da(uid("MS-2026-0467"), "MS-2026-0467", "mlekara", "javor", "CM01", "MS-MAJUR",
       "2026-12-03", "NAR-2026-335", 2,
       [("transkop", "BG-4521-KT", "Majur: pogon Mlekare Šabac", ZEMUN, "goran")],
       [("mleko", 720), ("jogurt", 360)],
       details("Received", "2026-12-03T09:38:00", "2026-12-03T09:40:00",
               TransportationStartDate="2026-12-03T11:00:00"),
       1230, 2.8, 6, "Roba u hladnom lancu, 2-6 °C.",
       (("2026-12-03", "10:30:00"), ("2026-12-03", "11:00:00"), ("2026-12-03", "14:30:00")),
       embedded=[("Potvrda o zdravstvenoj ispravnosti.pdf",
                  ["Potvrda o zdravstvenoj ispravnosti", "Proizvodjac: Mlekara Sabac d.o.o.",
                   "Serija 2026-12-03/A, mleko 2,8% i jogurt 2,8%",
                   "Analiza: ispravno, laboratorija pogona Majur"])],
       links=[("https://www.mlekarasabac.rs/sertifikati/haccp-2026.pdf", "HACCP sertifikat")]),
    da(uid("MS-2026-0470"), "MS-2026-0470", "mlekara", "kruna", "KRUNA-LIMAN", "MS-MAJUR",
       "2026-12-01", "PK-NAR-1190", 2,
       [("javor", "BG-123-AB", "Majur: pogon Mlekare Šabac", "Novi Sad: objekat Liman", "nikola")],
       [("mleko", 300), ("jogurt", 120)],
       details("Delivery confirmed", "2026-12-01T15:05:00", "2026-12-03T10:05:00",
               TransportationStartDate="2026-12-02T07:30:00",
               DeliveryConfirmationDateUtc="2026-12-03T10:05:00"),
       460, 1.0, 2, "Dostava do 12 časova.",
       (("2026-12-02", "07:00:00"), ("2026-12-02", "07:30:00"), ("2026-12-02", "11:00:00"))),
]


def advice(seoid, number, status="", delivery="", despatch="", autogenerated=False):
    return {"Id": seoid, "Number": number, "Status": status, "IsAutogenerated": autogenerated,
            "DeliveryAddressObjectCode": delivery, "DespatchAddressObjectCode": despatch}


def change(role, event_id, event_type, date, request_id="", **data):
    d = {"TransportationStartDate": None, "DeliveryConfirmationDateUtc": None,
         "CancelReason": "", "RequestStatus": "",
         "ApplicationResponse": {"Id": "", "ResponseTypeCode": "", "IsAutogenerated": False},
         "DespatchAdvice": advice("", ""), "ReceiptAdvice": advice("", ""),
         "BusinessMessages": []}
    d.update(data)
    return {"role": role, "day": date[:10], "Id": event_id, "Type": event_type, "Date": date,
            "RequestId": request_id, "Data": d}


def response(name, code):
    return {"Id": uid("ar/" + name), "ResponseTypeCode": code, "IsAutogenerated": False}


CHANGES = [
    # 1 December: a despatch advice received, a receipt advice for one we sent, a new
    # shipment to carry.
    change("Customer", "a0b0be73-f1ba-4a4a-a942-f1b92522c84c",
           "DeliveryCustomer.DespatchAdviceReceived", "2026-12-01T10:15:00",
           DespatchAdvice=advice("dbcc95d0-5e39-40ba-b758-060cce43b748", "AB-2026-1132",
                                 "Received", "MP02NS", "AB-ZR-01")),
    change("Supplier", uid("event/TM-PR-0902/received"), "DespatchSupplier.ReceiptAdviceReceived",
           "2026-12-01T15:40:00",
           DespatchAdvice=advice("9e69f3ab-a30f-4875-81df-7567fa01f160", "OT-0042/26"),
           ReceiptAdvice=advice(uid("TM-PR-0902"), "TM-PR-0902", "Received", "TM-MEDIJANA",
                                "MG03NI")),
    change("Carrier", uid("event/MS-2026-0470/created"), "Carrier.DespatchAdviceCreated",
           "2026-12-01T16:05:00",
           DespatchAdvice=advice(uid("MS-2026-0470"), "MS-2026-0470", "Sent", "KRUNA-LIMAN",
                                 "MS-MAJUR")),
    # 2 December: the request that should have created OT-0043/26 fails; a receipt advice of
    # ours is accepted; the shipment we carry leaves.
    change("Request", uid("event/7-WO-261202-085000-W/failed"), "DocumentRequest.Failed",
           "2026-12-02T09:50:04+01:00", "7-WO-261202-085000-W",
           BusinessMessages=[
               {"Code": "XmlInvalid", "XmlValidationCode": "TYPE-CODE-02", "Severity": "Error",
                "Details": "Način otpreme 1 zahteva prevoznika i registarsku oznaku vozila u "
                           "svakoj fazi prevoza.",
                "Path": "/DespatchAdvice/cac:Shipment/cac:ShipmentStage"},
               {"Code": "PublicFundsUserNumberMissing", "XmlValidationCode": "BR-RS-17",
                "Severity": "Error",
                "Details": "Primalac je korisnik javnih sredstava, a JBKJS nije naveden.",
                "Path": "/DespatchAdvice/cac:DeliveryCustomerParty/cac:Party/"
                        "cac:PartyIdentification/cbc:ID"}]),
    change("Carrier", uid("event/MS-2026-0470/started"), "Carrier.TransportationStarted",
           "2026-12-02T07:30:00",
           TransportationStartDate="2026-12-02T07:30:00",
           DespatchAdvice=advice(uid("MS-2026-0470"), "MS-2026-0470")),
    change("Customer", uid("event/VFG-OT-2026-5610/received"),
           "DeliveryCustomer.DespatchAdviceReceived", "2026-12-02T11:20:00",
           DespatchAdvice=advice(uid("VFG-OT-2026-5610"), "VFG-OT-2026-5610", "Received",
                                 "MP02NS", "VFG-SK-01")),
    change("Customer", uid("event/PR-0010/26/accepted"), "DeliveryCustomer.ReceiptAdviceAccepted",
           "2026-12-02T13:05:00",
           ApplicationResponse=response("PR-0010/26", "3"),
           DespatchAdvice=advice("96b398a7-4a39-4bbd-9f93-958500b5d04a", "AB-2026-1098"),
           ReceiptAdvice=advice("975774fc-59c0-4f4c-a2dd-bd6fcbea1b23", "PR-0010/26",
                                "Accepted")),
    # 3 December: the second attempt sends OT-0043/26; the supplier cancels a despatch advice
    # sent to us by mistake; milk arrives; the shipment we carry is delivered.
    change("Request", uid("event/7-WO-261203-081200-W/succeeded"), "DocumentRequest.Succeeded",
           "2026-12-03T08:12:06", "7-WO-261203-081200-W"),
    change("Supplier", uid("event/OT-0043/26/sent"), "DespatchSupplier.DespatchAdviceSent",
           "2026-12-03T08:12:09", "7-WO-261203-081200-W",
           DespatchAdvice=advice("8cae8952-d4e2-40f5-a986-b7f4905c121f", "OT-0043/26", "Sent",
                                 "DZV-01", "CM01")),
    change("Customer", uid("event/VFG-OT-2026-5610/cancelled"),
           "DeliveryCustomer.DespatchAdviceCancelled", "2026-12-03T07:02:00Z",
           CancelReason="Pogrešno naveden primalac; biće izdata nova otpremnica.",
           ApplicationResponse=response("VFG-OT-2026-5610", "1"),
           DespatchAdvice=advice(uid("VFG-OT-2026-5610"), "VFG-OT-2026-5610", "Cancelled")),
    change("Customer", uid("event/MS-2026-0467/received"),
           "DeliveryCustomer.DespatchAdviceReceived", "2026-12-03T10:40:00",
           DespatchAdvice=advice(uid("MS-2026-0467"), "MS-2026-0467", "Received", "CM01",
                                 "MS-MAJUR")),
    change("Carrier", uid("event/MS-2026-0470/delivered"), "Carrier.DeliveryConfirmed",
           "2026-12-03T11:05:00",
           DeliveryConfirmationDateUtc="2026-12-03T10:05:00",
           ApplicationResponse=response("MS-2026-0470", "6"),
           DespatchAdvice=advice(uid("MS-2026-0470"), "MS-2026-0470", "Delivery confirmed")),
]


def main():
    DOCS.mkdir(exist_ok=True)
    documents = []
    for doc in DOCUMENTS:
        seoid = doc["id"]
        xml = despatch_advice(doc) if doc["model"] == "DespatchAdvices" else receipt_advice(doc)
        (DOCS / f"{seoid}.xml").write_text(xml, encoding="utf-8")
        (DOCS / f"{seoid}_signature.xml").write_text(signature(seoid, xml), encoding="utf-8")
        kind = "Otpremnica" if doc["model"] == "DespatchAdvices" else "Prijemnica"
        (DOCS / f"{seoid}.pdf").write_bytes(pdf([
            f"{kind} {doc['number']}", f"Datum izdavanja: {doc['issued']}",
            f"Posiljalac: {PARTIES[doc['supplier']]['legal']}",
            f"Primalac: {PARTIES[doc['customer']]['legal']}", f"SEO identifikator: {seoid}"]))
        documents.append({"Id": seoid, "model": doc["model"], "Number": doc["number"],
                          "xml": f"docs/{seoid}.xml", "signature": f"docs/{seoid}_signature.xml",
                          "pdf": f"docs/{seoid}.pdf", "roles": roles(doc),
                          "details": doc["details"]})
    # The company of the API key is the one in db/demo.sql's CompanyInfo (Code,
    # DebitorCompanyNumber): the sender the module writes into every request.
    javor = PARTIES["javor"]
    scenario = {"apiKey": "sandbox-key",
                "company": {"CompanyId": javor["pib"], "PublicFundsUserNumber": javor["jbkjs"]},
                "changes": CHANGES, "documents": documents, "faults": []}
    (HERE / "scenario.json").write_text(
        json.dumps(scenario, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
