#include "edispatchnote/ublwriter.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/ublnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QXmlStreamWriter>

namespace edn {

namespace {

using namespace ubl;

void Basic(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeTextElement(kCbc.toString(), name, value);
}

void BasicIfSet(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        Basic(xml, name, value);
}

void WriteDateAndTime(QXmlStreamWriter &xml, double value)
{
    if (value == 0)
        return;
    Basic(xml, QStringLiteral("IssueDate"), DatePart(value).toString(Qt::ISODate));
    const QTime time = TimePart(value);
    if (time.msecsSinceStartOfDay() != 0)
        Basic(xml, QStringLiteral("IssueTime"), time.toString(QStringLiteral("HH:mm:ss")));
}

bool IsEmpty(const TPostalAddress &address)
{
    return address.Id.isEmpty() && address.StreetName.isEmpty() && address.AddressLine.isEmpty()
        && address.AdditionalStreetName.isEmpty() && address.CityName.isEmpty()
        && address.PostalZone == 0 && address.CountrySubentity.isEmpty()
        && address.Country.Name.isEmpty() && address.Country.IdentificationCode.isEmpty();
}

QString LocalPath(const QString &fileUri)
{
    const QUrl url(fileUri);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().size() > 1)
        throw TFailure(QStringLiteral("Prilog %1 nije lokalna datoteka.").arg(fileUri));
    return fileUri;
}

} // namespace

QByteArray TUblWriter::Write(const TRequest &request)
{
    if (request.RequestType != rtApplicationResponse)
        throw TFailure(QStringLiteral("Servisu se šalju samo aplikativni odgovori; zahtev "
                                      "vrste %1 nije podržan.")
                           .arg(static_cast<int>(request.RequestType)));
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kApplicationResponse.toString());
    xml.writeNamespace(kCac.toString(), QStringLiteral("cac"));
    xml.writeNamespace(kCbc.toString(), QStringLiteral("cbc"));
    xml.writeStartElement(kApplicationResponse.toString(), QStringLiteral("ApplicationResponse"));
    Basic(xml, QStringLiteral("CustomizationID"), kApplicationResponseCustomization.toString());
    Basic(xml, QStringLiteral("ID"), request.Id);
    WriteDateAndTime(xml, request.IssueDate);
    for (const QString &note : request.Notes)
        Basic(xml, QStringLiteral("Note"), note);
    WriteParty(xml, QStringLiteral("SenderParty"), request.SupplierParty);
    WriteParty(xml, QStringLiteral("ReceiverParty"), request.CustomerParty);

    xml.writeStartElement(kCac.toString(), QStringLiteral("DocumentResponse"));
    xml.writeStartElement(kCac.toString(), QStringLiteral("Response"));
    Basic(xml, QStringLiteral("ResponseCode"),
          QString::number(request.DocumentResponse.ResponseCode));
    xml.writeEndElement();
    const TDocumentReference &answered = request.DocumentResponse.DocumentReference;
    xml.writeStartElement(kCac.toString(), QStringLiteral("DocumentReference"));
    Basic(xml, QStringLiteral("ID"), answered.Id);
    WriteDateAndTime(xml, answered.IssueDate);
    if (!answered.Party.CompanyId.isEmpty() || !answered.Party.PublicFundsUserNumber.isEmpty()
        || !answered.Party.Name.isEmpty())
        WriteParty(xml, QStringLiteral("IssuerParty"), answered.Party);
    xml.writeEndElement();
    int number = 0;
    for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
        if (!reference.Attachment.FileUri.isEmpty()
            || !reference.Attachment.ExternalReferenceUri.isEmpty())
            WriteAttachment(xml, ++number, reference.Attachment);
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return document;
}

void TUblWriter::WriteParty(QXmlStreamWriter &xml, const QString &element, const TParty &party)
{
    const QString cac = kCac.toString();
    QString taxNumber = party.CompanyId.trimmed();
    if (taxNumber.startsWith(kTaxPrefix))
        taxNumber = taxNumber.mid(kTaxPrefix.size());
    xml.writeStartElement(cac, element);
    if (!taxNumber.isEmpty()) {
        xml.writeStartElement(kCbc.toString(), QStringLiteral("EndpointID"));
        xml.writeAttribute(QStringLiteral("schemeID"), kEndpointScheme.toString());
        xml.writeCharacters(taxNumber);
        xml.writeEndElement();
    }
    if (!party.PublicFundsUserNumber.isEmpty()) {
        xml.writeStartElement(cac, QStringLiteral("PartyIdentification"));
        Basic(xml, QStringLiteral("ID"),
              kPublicFundsPrefix.toString() + party.PublicFundsUserNumber);
        xml.writeEndElement();
    }
    if (!party.Name.isEmpty()) {
        xml.writeStartElement(cac, QStringLiteral("PartyName"));
        Basic(xml, QStringLiteral("Name"), party.Name);
        xml.writeEndElement();
    }
    if (!IsEmpty(party.PostalAddress)) {
        xml.writeStartElement(cac, QStringLiteral("PostalAddress"));
        WriteAddress(xml, party.PostalAddress);
        xml.writeEndElement();
    }
    if (!taxNumber.isEmpty()) {
        xml.writeStartElement(cac, QStringLiteral("PartyTaxScheme"));
        Basic(xml, QStringLiteral("CompanyID"), kTaxPrefix.toString() + taxNumber);
        xml.writeStartElement(cac, QStringLiteral("TaxScheme"));
        Basic(xml, QStringLiteral("ID"), QStringLiteral("VAT"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (!party.RegistrationName.isEmpty() || !party.RegistrationNumber.isEmpty()) {
        xml.writeStartElement(cac, QStringLiteral("PartyLegalEntity"));
        BasicIfSet(xml, QStringLiteral("RegistrationName"), party.RegistrationName);
        BasicIfSet(xml, QStringLiteral("CompanyID"), party.RegistrationNumber);
        xml.writeEndElement();
    }
    const TContact &contact = party.Contact;
    const QString contactName =
        QStringList{contact.FirstName, contact.FamilyName}.join(QLatin1Char(' ')).trimmed();
    if (!contactName.isEmpty() || !contact.Telephone.isEmpty()
        || !contact.ElectronicMail.isEmpty()) {
        xml.writeStartElement(cac, QStringLiteral("Contact"));
        BasicIfSet(xml, QStringLiteral("Name"), contactName);
        BasicIfSet(xml, QStringLiteral("Telephone"), contact.Telephone);
        BasicIfSet(xml, QStringLiteral("ElectronicMail"), contact.ElectronicMail);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void TUblWriter::WriteAddress(QXmlStreamWriter &xml, const TPostalAddress &address)
{
    BasicIfSet(xml, QStringLiteral("ID"), address.Id);
    BasicIfSet(xml, QStringLiteral("StreetName"), address.StreetName);
    BasicIfSet(xml, QStringLiteral("AdditionalStreetName"), address.AdditionalStreetName);
    BasicIfSet(xml, QStringLiteral("CityName"), address.CityName);
    if (address.PostalZone != 0)
        Basic(xml, QStringLiteral("PostalZone"), QString::number(address.PostalZone));
    BasicIfSet(xml, QStringLiteral("CountrySubentity"), address.CountrySubentity);
    if (!address.AddressLine.isEmpty()) {
        xml.writeStartElement(kCac.toString(), QStringLiteral("AddressLine"));
        Basic(xml, QStringLiteral("Line"), address.AddressLine);
        xml.writeEndElement();
    }
    if (!address.Country.IdentificationCode.isEmpty() || !address.Country.Name.isEmpty()) {
        xml.writeStartElement(kCac.toString(), QStringLiteral("Country"));
        BasicIfSet(xml, QStringLiteral("IdentificationCode"), address.Country.IdentificationCode);
        BasicIfSet(xml, QStringLiteral("Name"), address.Country.Name);
        xml.writeEndElement();
    }
}

// An attached file travels embedded; a reference without a local file travels as a link.
void TUblWriter::WriteAttachment(QXmlStreamWriter &xml, int number, const TAttachment &attachment)
{
    xml.writeStartElement(kCac.toString(), QStringLiteral("DocumentReference"));
    Basic(xml, QStringLiteral("ID"), QString::number(number));
    xml.writeStartElement(kCac.toString(), QStringLiteral("Attachment"));
    if (!attachment.FileUri.isEmpty()) {
        const QString path = LocalPath(attachment.FileUri);
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            throw TFailure(QStringLiteral("Prilog %1 ne može da se pročita.")
                               .arg(QDir::toNativeSeparators(path)));
        const QByteArray content = file.readAll();
        xml.writeStartElement(kCbc.toString(), QStringLiteral("EmbeddedDocumentBinaryObject"));
        xml.writeAttribute(QStringLiteral("mimeCode"),
                           QMimeDatabase().mimeTypeForFile(path).name());
        xml.writeAttribute(QStringLiteral("filename"), QFileInfo(path).fileName());
        xml.writeCharacters(QString::fromLatin1(content.toBase64()));
        xml.writeEndElement();
    } else {
        xml.writeStartElement(kCac.toString(), QStringLiteral("ExternalReference"));
        Basic(xml, QStringLiteral("URI"), attachment.ExternalReferenceUri);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace edn
