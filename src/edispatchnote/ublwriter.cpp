/*
 * Turns a request record into a UBL application response written straight to a device. Write first
 * refuses what the service would not take: a record of another type, an ID or notes that are too
 * long, and any local file the attachment rule refuses. Only then does it stream the XML: the
 * transportation-start extension where needed, then the header, the sender and receiver parties,
 * and the answered document with its numbered attachment references. The anonymous helpers format
 * dates and check party identifiers, and the members write one part each through the one
 * QXmlStreamWriter passed along. Every refusal is a TFailure, and what was written before it is
 * left incomplete.
 */
#include "edispatchnote/ublwriter.h"

#include "edispatchnote/taxnumber.h"
#include "edispatchnote/attachmentrule.h"
#include "edispatchnote/datetimes.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/ublnames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamWriter>

namespace edn {

namespace {

using namespace ubl;

// What the service takes in an application response.
constexpr qsizetype kMaxIdLength = 500;
// The limit applies to all notes together, not to each one, and is counted in UTF-16 units.
constexpr qsizetype kMaxNotesLength = 2000;
// The response code for which Write declares the ext and sbt namespaces and puts the country
// extension first in the document.
constexpr int kTransportationStarted = 7;

void Basic(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    // Every basic element goes into the cbc namespace; an empty value still gives an empty
    // element, so callers use BasicIfSet where absence must mean no element.
    xml.writeTextElement(kCbc.toString(), name, value);
}

void BasicIfSet(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        Basic(xml, name, value);
}

// Only the date part of the local moment, as "yyyy-MM-dd".
QString DateText(double localValue)
{
    return DatePart(localValue).toString(Qt::ISODate);
}

// "10:15:30+01:00": the service takes a time without offset as UTC, so a local time carries
// the offset the local zone had at that moment ("Z" where that is UTC itself).
QString TimeText(double localValue)
{
    // Fixing the offset is what makes the ISO text end in "+01:00" rather than carry no offset;
    // section keeps what follows the 'T', so "…T10:15:30+01:00" becomes "10:15:30+01:00".
    const QDateTime local = ToLocal(localValue);
    return local.toOffsetFromUtc(local.offsetFromUtc())
        .toString(Qt::ISODate)
        .section(QLatin1Char('T'), 1);
}

void WriteDateAndTime(QXmlStreamWriter &xml, double value)
{
    // Zero stands for "no date": neither IssueDate nor IssueTime is written.
    if (value == 0)
        return;
    Basic(xml, QStringLiteral("IssueDate"), DateText(value));
    // A moment at exactly midnight is written with its date alone, as if it had no time.
    if (TimePart(value).msecsSinceStartOfDay() != 0)
        Basic(xml, QStringLiteral("IssueTime"), TimeText(value));
}

bool IsEmpty(const TPostalAddress &address)
{
    // A PostalZone of 0 counts as unset, as it does in WriteAddress.
    return address.Id.isEmpty() && address.StreetName.isEmpty() && address.AddressLine.isEmpty()
        && address.AdditionalStreetName.isEmpty() && address.CityName.isEmpty()
        && address.PostalZone == 0 && address.CountrySubentity.isEmpty()
        && address.Country.Name.isEmpty() && address.Country.IdentificationCode.isEmpty();
}

QString LocalPath(const QString &fileUri)
{
    // A file: URL becomes its local path. Any other scheme of two or more letters is refused. A
    // single-letter "scheme", which is how QUrl reads a drive such as "C:", and text with no
    // scheme both pass through as a plain path.
    const QUrl url(fileUri);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().size() > 1)
        throw TFailure(QStringLiteral("Prilog %1 nije lokalna datoteka.").arg(fileUri));
    return fileUri;
}

// The tax number as the endpoint carries it: without the country prefix.
QString TaxNumber(const TParty &party)
{
    return BareTaxNumber(party.CompanyId);
}

// "JBKJS:" and the five digits of a public-funds user; empty for a party that is none. A
// number the record already carries with the prefix does not get it twice.
QString PublicFundsId(const TParty &party)
{
    // The prefix is matched without regard to case and is stripped before the check, so "jbkjs:
    // 12345" ends up as the prefix followed by "12345". A number that is empty after stripping
    // gives an empty result, and the party gets no PartyIdentification.
    QString number = party.PublicFundsUserNumber.trimmed();
    if (number.startsWith(kPublicFundsPrefix, Qt::CaseInsensitive))
        number = number.mid(kPublicFundsPrefix.size()).trimmed();
    if (number.isEmpty())
        return {};
    // Built once for all calls; the anchors make the whole trimmed text exactly five ASCII digits.
    static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
    if (!fiveDigits.match(number).hasMatch())
        throw TFailure(QStringLiteral("JBKJS „%1“ (PIB %2) nije broj od pet cifara; servis ga "
                                      "ne prihvata.")
                           .arg(party.PublicFundsUserNumber, TaxNumber(party)));
    return kPublicFundsPrefix.toString() + number;
}

// Texts are refused rather than cut: the service would keep a shortened note as the user's
// reason, and a shortened ID may name another request.
void CheckLengths(const TRequest &request)
{
    // Only the ID's length is checked here; an empty ID still passes.
    if (request.Id.size() > kMaxIdLength)
        throw TFailure(QStringLiteral("Broj zahteva ima %1 znakova; servis prima najviše %2.")
                           .arg(request.Id.size())
                           .arg(kMaxIdLength));
    // UTF-16 units: never fewer than the characters the service counts.
    qsizetype notes = 0;
    // The note lengths are added together, so three notes of 700 units each (2100) are refused
    // even though each alone fits.
    for (const QString &note : request.Notes)
        notes += note.size();
    if (notes > kMaxNotesLength)
        throw TFailure(QStringLiteral("Napomena ima %1 znakova, a servis prima najviše %2. "
                                      "Skratite je i pošaljite zahtev ponovo.")
                           .arg(notes)
                           .arg(kMaxNotesLength));
}

} // namespace

void TUblWriter::Write(const TRequest &request, QIODevice &target)
{
    // Nothing is written before this check, so a wrong type leaves the target untouched.
    if (request.RequestType != rtApplicationResponse)
        throw TFailure(QStringLiteral("Servisu se šalju samo aplikativni odgovori; zahtev "
                                      "vrste %1 nije podržan.")
                           .arg(static_cast<int>(request.RequestType)));
    CheckLengths(request);
    // The document cannot go without its date; a record without one is issued as it is sent.
    const double issued = request.IssueDate != 0 ? request.IssueDate
                                                 : FromLocal(QDateTime::currentDateTime());
    const bool transportationStart =
        request.DocumentResponse.ResponseCode == kTransportationStarted;
    // A start of transportation carries the scanned despatch advice the driver signed, its
    // first local file, in the country extension; every other file and link is a document
    // reference.
    const TAttachment *signedDespatchAdvice = nullptr;
    QList<TAttachment> attachments;
    for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
        const TAttachment &attachment = reference.Attachment;
        // Only the first reference with a local file becomes the signed advice. A reference with
        // neither a file nor an external URI is dropped without a word. The pointer points into
        // request and is used only while Write runs.
        if (transportationStart && signedDespatchAdvice == nullptr
            && !attachment.FileUri.isEmpty())
            signedDespatchAdvice = &attachment;
        else if (!attachment.FileUri.isEmpty() || !attachment.ExternalReferenceUri.isEmpty())
            attachments.append(attachment);
    }
    // Every file is looked at before any is read: a file too large is refused at once, not
    // after the files before it were encoded.
    for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
        // This pass also covers the signed advice, which the first loop took out of the
        // attachments.
        if (reference.Attachment.FileUri.isEmpty())
            continue;
        // LocalPath can throw here for a non-local URI, so that refusal also comes before any
        // output.
        const QString refusal = TAttachmentRule::Refusal(LocalPath(reference.Attachment.FileUri));
        if (!refusal.isEmpty())
            throw TFailure(refusal);
    }

    QXmlStreamWriter xml(&target);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kApplicationResponse.toString());
    xml.writeNamespace(kCac.toString(), QStringLiteral("cac"));
    xml.writeNamespace(kCbc.toString(), QStringLiteral("cbc"));
    // ext and sbt are declared on the root only when the extension uses them.
    if (transportationStart) {
        xml.writeNamespace(kExt.toString(), QStringLiteral("ext"));
        xml.writeNamespace(kSbt.toString(), QStringLiteral("sbt"));
    }
    xml.writeStartElement(kApplicationResponse.toString(), QStringLiteral("ApplicationResponse"));
    // The extension must come before CustomizationID, so it is written right after the root opens.
    if (transportationStart)
        WriteTransportationStart(xml, issued, signedDespatchAdvice);
    Basic(xml, QStringLiteral("CustomizationID"), kApplicationResponseCustomization.toString());
    Basic(xml, QStringLiteral("ID"), request.Id);
    WriteDateAndTime(xml, issued);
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
    // The issuer party is left out only when it has no tax number, no public-funds number and no
    // name; its address or contact alone does not bring it in.
    if (!answered.Party.CompanyId.isEmpty() || !answered.Party.PublicFundsUserNumber.isEmpty()
        || !answered.Party.Name.isEmpty())
        WriteParty(xml, QStringLiteral("IssuerParty"), answered.Party);
    xml.writeEndElement();
    // Attachments are numbered from 1 in record order; the signed advice is not counted, so the
    // numbers have no gaps.
    int number = 0;
    for (const TAttachment &attachment : std::as_const(attachments))
        WriteAttachment(xml, ++number, attachment);
    // Closes DocumentResponse; the next end closes the ApplicationResponse root.
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    // A write error on a file target is reported with the file's name and Qt's error text before
    // the XML writer's own error is looked at.
    if (const auto *file = qobject_cast<const QFileDevice *>(&target);
        file != nullptr && file->error() != QFileDevice::NoError)
        throw TFailure(QStringLiteral("Zahtev ne može da se upiše u %1: %2")
                           .arg(QDir::toNativeSeparators(file->fileName()), file->errorString()));
    // The writer leaves out what XML cannot hold (control characters, broken UTF-16), which
    // would send another text than the user's or a broken document.
    if (xml.hasError())
        throw TFailure(QStringLiteral("Zahtev sadrži znakove koje XML ne može da prenese "
                                      "(kontrolne znakove ili neispravan Unicode); uklonite ih "
                                      "iz napomene i iz podataka o strankama."));
}

// The moment of the start and the signed despatch advice, in the country extension that UBL
// puts before everything else.
void TUblWriter::WriteTransportationStart(QXmlStreamWriter &xml, double start,
                                          const TAttachment *signedDespatchAdvice)
{
    // The namespace strings are made once because every element below is named with them.
    const QString ext = kExt.toString();
    const QString sbt = kSbt.toString();
    xml.writeStartElement(ext, QStringLiteral("UBLExtensions"));
    xml.writeStartElement(ext, QStringLiteral("UBLExtension"));
    xml.writeStartElement(ext, QStringLiteral("ExtensionContent"));
    xml.writeStartElement(sbt, QStringLiteral("SrbDtExt"));
    xml.writeStartElement(sbt, QStringLiteral("TransportationStart"));
    Basic(xml, QStringLiteral("StartDate"), DateText(start));
    // StartTime is always written, even at midnight, unlike IssueTime in WriteDateAndTime.
    Basic(xml, QStringLiteral("StartTime"), TimeText(start));
    if (signedDespatchAdvice != nullptr) {
        // SignedDocumentDA and its Attachment lie in the cac namespace, inside the sbt elements.
        xml.writeStartElement(kCac.toString(), QStringLiteral("SignedDocumentDA"));
        xml.writeStartElement(kCac.toString(), QStringLiteral("Attachment"));
        WriteEmbeddedFile(xml, signedDespatchAdvice->FileUri);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // TransportationStart, SrbDtExt, ExtensionContent, UBLExtension, UBLExtensions.
    for (int level = 0; level < 5; ++level)
        xml.writeEndElement();
}

void TUblWriter::WriteParty(QXmlStreamWriter &xml, const QString &element, const TParty &party)
{
    const QString cac = kCac.toString();
    // PublicFundsId can throw before the party element is opened, which leaves the output at a
    // clean element boundary.
    const QString taxNumber = TaxNumber(party);
    const QString publicFundsId = PublicFundsId(party);
    xml.writeStartElement(cac, element);
    // The tax number appears twice: bare in EndpointID and, with kTaxPrefix, in PartyTaxScheme.
    if (!taxNumber.isEmpty()) {
        xml.writeStartElement(kCbc.toString(), QStringLiteral("EndpointID"));
        xml.writeAttribute(QStringLiteral("schemeID"), kEndpointScheme.toString());
        xml.writeCharacters(taxNumber);
        xml.writeEndElement();
    }
    if (!publicFundsId.isEmpty()) {
        xml.writeStartElement(cac, QStringLiteral("PartyIdentification"));
        Basic(xml, QStringLiteral("ID"), publicFundsId);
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
    // Joining with a space and then trimming drops a missing half: an empty first name and family
    // name "X" give "X", and both empty give an empty name.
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
    // Zero means no postal zone; any other value is written as its decimal digits.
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
    // The ID is only this response's running number, not anything taken from the record.
    xml.writeStartElement(kCac.toString(), QStringLiteral("DocumentReference"));
    Basic(xml, QStringLiteral("ID"), QString::number(number));
    xml.writeStartElement(kCac.toString(), QStringLiteral("Attachment"));
    if (!attachment.FileUri.isEmpty()) {
        WriteEmbeddedFile(xml, attachment.FileUri);
    } else {
        xml.writeStartElement(kCac.toString(), QStringLiteral("ExternalReference"));
        Basic(xml, QStringLiteral("URI"), attachment.ExternalReferenceUri);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// The file in base64, with its type and its plain name (no folders), a piece at a time.
void TUblWriter::WriteEmbeddedFile(QXmlStreamWriter &xml, const QString &fileUri)
{
    // The path has already passed LocalPath and the attachment rule in Write; opening can still
    // fail, and that failure is thrown here.
    const QString path = LocalPath(fileUri);
    QFile file(path);
    const auto unreadable = [&file, &path] {
        return TFailure(QStringLiteral("Prilog %1 ne može da se pročita: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable();
    xml.writeStartElement(kCbc.toString(), QStringLiteral("EmbeddedDocumentBinaryObject"));
    // QMimeDatabase judges the type from the file's name and content; the filename attribute keeps
    // only the last path component.
    xml.writeAttribute(QStringLiteral("mimeCode"), QMimeDatabase().mimeTypeForFile(path).name());
    xml.writeAttribute(QStringLiteral("filename"), QFileInfo(path).fileName());
    // Each piece but the last is whole, so that no padding stands inside the text.
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    // The inner loop keeps reading until a piece is full or the file ends, so short reads still
    // give whole pieces; the outer loop stops after the first piece that comes up short. With
    // 49152-byte pieces, a 102400-byte file gives 49152, 49152 and 4096. A file of exactly 98304
    // bytes ends with a read of zero, which writes nothing.
    for (qint64 filled = kPieceBytes; filled == kPieceBytes;) {
        filled = 0;
        while (filled < kPieceBytes) {
            const qint64 read = file.read(piece.data() + filled, kPieceBytes - filled);
            if (read < 0)
                throw unreadable();
            if (read == 0)
                break;
            filled += read;
        }
        // An empty file gives an EmbeddedDocumentBinaryObject with no text at all.
        if (filled > 0)
            xml.writeCharacters(QString::fromLatin1(
                QByteArray::fromRawData(piece.constData(), filled).toBase64()));
    }
    xml.writeEndElement();
}

} // namespace edn
