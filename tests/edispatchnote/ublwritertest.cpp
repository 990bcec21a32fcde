// The UBL writer behind PostRequest: every status request valid against the UBL 2.1 schema and
// carrying what the service requires of an application response, element by element; the start
// of transportation with its moment and the signed despatch advice in the country extension;
// the service's limits refused before anything is sent; and what it writes read back by the
// reader field by field, attached files included.
#include "testfiles.h"

#include "edispatchnote/attachmentrule.h"
#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/ublnames.h"
#include "edispatchnote/ublwriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace edn;
using namespace edntest;

namespace {

// The supplier is given this number with the "RS" prefix, while the answered document's party gets
// it bare, so the tests see both forms come out as the same endpoint text.
const QString kCompanyTaxNumber = QStringLiteral("101234567");
const QString kPartnerTaxNumber = QStringLiteral("107775252");

// Only the two identifiers are set; every other field of the party stays default, and
// StatusRequest fills in the customer's name, address and contact afterwards.
TParty Company(const QString &taxNumber, const QString &publicFunds)
{
    TParty party;
    party.CompanyId = taxNumber;
    party.PublicFundsUserNumber = publicFunds;
    return party;
}

// A status request as the module builds it, from a company that is a public-funds user (its
// tax number with the prefix) to a partner given in full, about the company's own despatch
// advice; with the given files.
TRequest StatusRequest(int code, const QStringList &fileUris = {})
{
    TRequest request;
    request.RequestType = rtApplicationResponse;
    request.Id = QStringLiteral("REQTS-OTP-2026-0142");
    // The date and time parts are summed into one issue moment; the tests expect it written with a
    // +01:00 offset, because the moment falls in winter local time.
    request.IssueDate = FromDate(QDate(2026, 12, 3)) + FromTime(QTime(10, 15, 30));
    // The second note holds markup characters, so a written document that keeps them as text
    // proves that the writer escapes them.
    request.Notes = {QStringLiteral("Vozilo polazi iz magacina u Šimanovcima"),
                     QStringLiteral("Napomena <s> & znakovima")};
    // The "RS" prefix on the tax number checks that the writer writes it once and does not add a
    // second prefix.
    request.SupplierParty = Company(QStringLiteral("RS") + kCompanyTaxNumber,
                                    QStringLiteral("10520"));
    request.CustomerParty = Company(kPartnerTaxNumber, QString());
    request.CustomerParty.Name = QStringLiteral("DOO TAMIŠ 1926 PANČEVO");
    request.CustomerParty.RegistrationName = QStringLiteral("DOO TAMIŠ 1926 PANČEVO");
    request.CustomerParty.RegistrationNumber = QStringLiteral("20869500");
    request.CustomerParty.PostalAddress.StreetName = QStringLiteral("Obala Tamiša bb");
    request.CustomerParty.PostalAddress.CityName = QStringLiteral("Pančevo");
    request.CustomerParty.PostalAddress.PostalZone = 26000;
    request.CustomerParty.PostalAddress.Country.IdentificationCode = QStringLiteral("RS");
    request.CustomerParty.Contact.FirstName = QStringLiteral("Marko");
    request.CustomerParty.Contact.FamilyName = QStringLiteral("Marković");
    request.CustomerParty.Contact.Telephone = QStringLiteral("013-351-200");
    request.DocumentResponse.ResponseCode = code;
    request.DocumentResponse.DocumentReference.Id = QStringLiteral("OTP-2026-0142");
    request.DocumentResponse.DocumentReference.IssueDate = FromDate(QDate(2026, 12, 2));
    request.DocumentResponse.DocumentReference.Party =
        Company(kCompanyTaxNumber, QStringLiteral("10520"));
    // Each URI becomes its own additional document reference; the second member of TAttachment
    // stays empty here, while other tests put a link there instead of a file.
    for (const QString &uri : fileUris)
        request.AdditionalDocumentReferences.append({TAttachment{uri, {}}});
    return request;
}

// One element of a written document: its path below the root with the usual prefixes
// ("cac:SenderParty/cbc:EndpointID"), whatever prefixes the document binds, its text and its
// attributes.
struct TElement {
    // The path below the root with the fixed prefixes; "?:" stands in for any namespace outside
    // the four known ones.
    QString Path;
    // All character data seen while this element was innermost, so container elements also collect
    // the whitespace between their children; the tests read only leaf texts.
    QString Text;
    QXmlStreamAttributes Attributes;
};

// Walks the document once and keeps a stack of indexes of the open elements; each start element's
// path is its parent's path plus its own prefixed name, and character data goes to the innermost
// open element.
QList<TElement> Elements(const QByteArray &document)
{
    const std::pair<QStringView, QString> prefixes[] = {
        {ubl::kCbc, QStringLiteral("cbc:")}, {ubl::kCac, QStringLiteral("cac:")},
        {ubl::kExt, QStringLiteral("ext:")}, {ubl::kSbt, QStringLiteral("sbt:")}};
    QList<TElement> elements;
    QList<qsizetype> open;
    QXmlStreamReader xml(document);
    // The root is consumed before the loop, so no path includes it; its end tag arrives with the
    // stack empty, and the guards below ignore it.
    xml.readNextStartElement(); // the root
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QString name = QStringLiteral("?:") + xml.name().toString();
            // The prefixes are matched by namespace URI, so the paths stay the same whatever
            // prefixes the written document declares.
            for (const auto &[ns, prefix] : prefixes) {
                if (xml.namespaceUri() == ns)
                    name = prefix + xml.name().toString();
            }
            // The new element's index is pushed after the append, so children point at it and its
            // text is added to it until its end tag pops it.
            elements.append({open.isEmpty() ? name : elements[open.last()].Path + u'/' + name,
                             {}, xml.attributes()});
            open.append(elements.size() - 1);
        } else if (xml.isCharacters() && !open.isEmpty()) {
            elements[open.last()].Text += xml.text();
        } else if (xml.isEndElement() && !open.isEmpty()) {
            open.removeLast();
        }
    }
    // This is an EXPECT, not an ASSERT, because the helper returns a value: a parse error fails
    // the test yet still returns the elements read up to the error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

// Collects every element whose path matches exactly, in document order; comparing the result with
// a one-item list also checks that the element appears exactly once, and an absent element gives
// an empty list.
QStringList Texts(const QList<TElement> &elements, const QString &path)
{
    QStringList texts;
    for (const TElement &element : elements) {
        if (element.Path == path)
            texts.append(element.Text);
    }
    return texts;
}

// A matching element without the attribute contributes an empty string, so the list length still
// counts the elements.
QStringList AttributeValues(const QList<TElement> &elements, const QString &path,
                            const QString &attribute)
{
    QStringList values;
    for (const TElement &element : elements) {
        if (element.Path == path)
            values.append(element.Attributes.value(attribute).toString());
    }
    return values;
}

// The names of the children of the element at path, in document order.
QStringList Children(const QList<TElement> &elements, const QString &path)
{
    QStringList names;
    for (const TElement &element : elements) {
        // A direct child has the path plus a slash as its prefix and no further slash after it:
        // for path "A", "A/b" gives "b" while "A/b/c" is skipped; repeated children are listed
        // each time.
        if (element.Path.startsWith(path + u'/')
            && !element.Path.mid(path.size() + 1).contains(u'/'))
            names.append(element.Path.mid(path.size() + 1));
    }
    return names;
}

// The transportation-start element inside the country extension, where the start moment and the
// signed despatch advice are expected.
const QString kStart = QStringLiteral(
    "ext:UBLExtensions/ext:UBLExtension/ext:ExtensionContent/sbt:SrbDtExt/sbt:TransportationStart");
const QString kSignedObject = kStart
    + QStringLiteral("/cac:SignedDocumentDA/cac:Attachment/cbc:EmbeddedDocumentBinaryObject");
// The answered document's reference; the extra references are written with this same path after
// it, so its ID list is the answered ID followed by their numbers.
const QString kReference = QStringLiteral("cac:DocumentResponse/cac:DocumentReference");
const QString kReferenceObject =
    kReference + QStringLiteral("/cac:Attachment/cbc:EmbeddedDocumentBinaryObject");

// The reason reported when UblSchema finds no schema and the schema-validating tests are skipped.
const char *const kNoSchemas = "the UBL 2.1 schemas are not beside the repository (../shared)";

TEST(UblWriter, WritesEveryStatusRequestAsTheServiceTakesIt)
{
    // An empty path means the schemas cannot be found, and the test skips instead of failing.
    const QString schema = UblSchema("ApplicationResponse");
    if (schema.isEmpty())
        GTEST_SKIP() << kNoSchemas;
    struct Case {
        const char *name;
        int code;
        QStringList notes;
        // The answered document's issuer: the company for its own despatch advice, the
        // partner for a receipt advice and for a despatch advice received.
        bool issuedByPartner;
    };
    // The response codes follow the case names; only code 7 (transportation started) is expected
    // to produce the start element.
    const Case cases[] = {
        {"cancellation", 1, {QStringLiteral("Pogrešna količina <10> & cena")}, false},
        {"receipt advice accepted", 3, {}, true},
        {"receipt advice rejected", 4, {}, true},
        {"delivery confirmed", 6, {}, true},
        {"transportation started", 7, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TRequest request = StatusRequest(c.code);
        // Most cases set no notes, so they also check that no cbc:Note is written for an empty
        // list.
        request.Notes = c.notes;
        // Copying the customer into the answered reference makes the IssuerParty carry the
        // partner's tax number instead of the company's.
        if (c.issuedByPartner)
            request.DocumentResponse.DocumentReference.Party = request.CustomerParty;
        const QByteArray document = WrittenRequest(request);
        EXPECT_TRUE(SchemaValid(document, schema));

        const QList<TElement> xml = Elements(document);
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:CustomizationID")),
                  QStringList{ubl::kApplicationResponseCustomization.toString()});
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:ID")), QStringList{request.Id});
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:IssueDate")), QStringList{"2026-12-03"});
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:IssueTime")), QStringList{"10:15:30+01:00"});
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:Note")), c.notes);
        // The sender, the receiver and the answered document's issuer each get their bare tax
        // number as endpoint, with the same scheme attribute.
        for (const auto &[party, taxNumber] :
             {std::pair{QStringLiteral("cac:SenderParty"), kCompanyTaxNumber},
              std::pair{QStringLiteral("cac:ReceiverParty"), kPartnerTaxNumber},
              std::pair{kReference + QStringLiteral("/cac:IssuerParty"),
                        c.issuedByPartner ? kPartnerTaxNumber : kCompanyTaxNumber}}) {
            SCOPED_TRACE(party.toStdString());
            const QString endpoint = party + QStringLiteral("/cbc:EndpointID");
            EXPECT_EQ(Texts(xml, endpoint), QStringList{taxNumber});
            EXPECT_EQ(AttributeValues(xml, endpoint, QStringLiteral("schemeID")),
                      QStringList{"9948"});
        }
        // Only the supplier has a public-funds number, so only the sender carries a party
        // identification, written with the "JBKJS:" prefix.
        EXPECT_EQ(Texts(xml, QStringLiteral("cac:SenderParty/cac:PartyIdentification/cbc:ID")),
                  QStringList{"JBKJS:10520"});
        EXPECT_EQ(Texts(xml, QStringLiteral("cac:DocumentResponse/cac:Response/cbc:ResponseCode")),
                  QStringList{QString::number(c.code)});
        EXPECT_EQ(Texts(xml, kReference + QStringLiteral("/cbc:ID")),
                  QStringList{"OTP-2026-0142"});
        EXPECT_EQ(Texts(xml, kReference + QStringLiteral("/cbc:IssueDate")),
                  QStringList{"2026-12-02"});
        // The start date and time are the request's issue moment and appear only for code 7.
        const bool started = c.code == 7;
        EXPECT_EQ(Texts(xml, kStart + QStringLiteral("/cbc:StartDate")),
                  started ? QStringList{"2026-12-03"} : QStringList{});
        EXPECT_EQ(Texts(xml, kStart + QStringLiteral("/cbc:StartTime")),
                  started ? QStringList{"10:15:30+01:00"} : QStringList{});
        // Children is empty both when ext:UBLExtensions is absent and when it is empty, so this
        // checks only that the extension has content exactly for a start.
        EXPECT_EQ(Children(xml, QStringLiteral("ext:UBLExtensions")).isEmpty(), !started);
    }
}

TEST(UblWriter, AStartOfTransportationCarriesTheFirstFileAsTheSignedDespatchAdvice)
{
    const QString schema = UblSchema("ApplicationResponse");
    if (schema.isEmpty())
        GTEST_SKIP() << kNoSchemas;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file sits in a subdirectory and has a space in its name, so the filename attribute must
    // be just the base name, space kept.
    const QString scan = dir.filePath(QStringLiteral("skenovi/potpisana otpremnica.pdf"));
    const QString photo = dir.filePath(QStringLiteral("utovar.png"));
    WriteFile(scan, "%PDF-1.4 potpisano");
    // The explicit length of 16 keeps the two NUL bytes and the six bytes after them, which a
    // plain C string would cut off at the first NUL.
    WriteFile(photo, QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16));
    const QString link = QStringLiteral("https://example.org/tovarni-list");
    struct Case {
        const char *name;
        int code;
        QList<TAttachment> attachments;
        QString signedName; // empty: no signed despatch advice
        // What stays a document reference after the answered document: file names, or the
        // link.
        QStringList references;
    };
    // The first file becomes the signed despatch advice even when a link comes before it, and only
    // for code 7; a file of another request stays an ordinary reference.
    const Case cases[] = {
        {"two files", 7, {{scan, {}}, {QUrl::fromLocalFile(photo).toString(), {}}},
         QStringLiteral("potpisana otpremnica.pdf"), {QStringLiteral("utovar.png")}},
        {"no file", 7, {}, QString(), {}},
        {"a link before the file", 7, {{{}, link}, {scan, {}}},
         QStringLiteral("potpisana otpremnica.pdf"), {link}},
        {"a file of another request", 6, {{scan, {}}}, QString(),
         {QStringLiteral("potpisana otpremnica.pdf")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TRequest request = StatusRequest(c.code);
        for (const TAttachment &attachment : c.attachments)
            request.AdditionalDocumentReferences.append({attachment});
        const QByteArray document = WrittenRequest(request);
        EXPECT_TRUE(SchemaValid(document, schema));
        const QList<TElement> xml = Elements(document);

        // The expected children of the start element in order: the date and time for a start, then
        // the signed document when there is one.
        QStringList startChildren;
        if (c.code == 7)
            startChildren = {QStringLiteral("cbc:StartDate"), QStringLiteral("cbc:StartTime")};
        if (!c.signedName.isEmpty())
            startChildren.append(QStringLiteral("cac:SignedDocumentDA"));
        EXPECT_EQ(Children(xml, kStart), startChildren);
        if (!c.signedName.isEmpty()) {
            EXPECT_EQ(AttributeValues(xml, kSignedObject, QStringLiteral("filename")),
                      QStringList{c.signedName});
            EXPECT_EQ(AttributeValues(xml, kSignedObject, QStringLiteral("mimeCode")),
                      QStringList{"application/pdf"});
            const QStringList content = Texts(xml, kSignedObject);
            ASSERT_EQ(content.size(), 1);
            // The embedded text is one base64 text that decodes to the scan's exact bytes.
            EXPECT_EQ(QByteArray::fromBase64(content[0].toLatin1()), ReadFile(scan));
        } else {
            EXPECT_TRUE(Texts(xml, kSignedObject).isEmpty());
        }

        // The answered document keeps its own ID; the references after it are numbered from 1, one
        // per leftover file or link.
        QStringList ids{QStringLiteral("OTP-2026-0142")};
        for (qsizetype i = 1; i <= c.references.size(); ++i)
            ids.append(QString::number(i));
        EXPECT_EQ(Texts(xml, kReference + QStringLiteral("/cbc:ID")), ids);
        // File names of the embedded references come first, then link URIs; each case has only one
        // kind, so joining them in this order matches the expected list.
        QStringList references =
            AttributeValues(xml, kReferenceObject, QStringLiteral("filename"));
        references += Texts(xml, kReference + QStringLiteral("/cac:Attachment/"
                                                             "cac:ExternalReference/cbc:URI"));
        EXPECT_EQ(references, c.references);
    }
    // With the PDF moved into the extension, the PNG is the only embedded reference, so exactly
    // one mime code is expected and it must be image/png.
    const QByteArray twoFiles = WrittenRequest(
        StatusRequest(7, {scan, QUrl::fromLocalFile(photo).toString()}));
    EXPECT_EQ(AttributeValues(Elements(twoFiles), kReferenceObject, QStringLiteral("mimeCode")),
              QStringList{"image/png"});
}

// The moment of the start is the request's issue date, a local time, written with the offset
// the local zone (Central European time in the tests) had at that moment.
TEST(UblWriter, WritesTheStartWithTheLocalOffsetOfItsMoment)
{
    struct Case {
        const char *name;
        QDateTime moment;
        const char *date;
        const char *time;
        const char *issueTime; // nullptr: none written
    };
    // The offset follows the moment: +02:00 in summer, +01:00 in winter and already +02:00 at
    // three o'clock on the day summer time begins; the milliseconds of the summer case are not
    // written.
    const Case cases[] = {
        {"summer", QDateTime(QDate(2026, 7, 15), QTime(15, 30, 4, 750)), "2026-07-15",
         "15:30:04+02:00", "15:30:04+02:00"},
        {"winter", QDateTime(QDate(2026, 1, 20), QTime(6, 5, 9)), "2026-01-20", "06:05:09+01:00",
         "06:05:09+01:00"},
        {"the first hour of summer time", QDateTime(QDate(2026, 3, 29), QTime(3, 0)),
         "2026-03-29", "03:00:00+02:00", "03:00:00+02:00"},
        {"midnight", QDateTime(QDate(2026, 12, 4), QTime(0, 0)), "2026-12-04", "00:00:00+01:00",
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TRequest request = StatusRequest(7);
        // The moment is treated as local, so the expected offsets hold only when the tests run in
        // Central European time.
        request.IssueDate = FromLocal(c.moment);
        const QList<TElement> xml = Elements(WrittenRequest(request));
        EXPECT_EQ(Texts(xml, kStart + QStringLiteral("/cbc:StartDate")),
                  QStringList{QString::fromLatin1(c.date)});
        EXPECT_EQ(Texts(xml, kStart + QStringLiteral("/cbc:StartTime")),
                  QStringList{QString::fromLatin1(c.time)});
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:IssueDate")),
                  QStringList{QString::fromLatin1(c.date)});
        EXPECT_EQ(Texts(xml, QStringLiteral("cbc:IssueTime")),
                  c.issueTime ? QStringList{QString::fromLatin1(c.issueTime)} : QStringList{});
    }
}

TEST(UblWriter, ARequestWithoutADateIsIssuedAsItIsWritten)
{
    TRequest request = StatusRequest(7);
    // An issue date of zero means the request has none, and the writer takes the current date at
    // the time of writing.
    request.IssueDate = 0;
    // The current date is read before and after the write, so a write that crosses midnight
    // matches one of the two.
    const QString before = QDate::currentDate().toString(Qt::ISODate);
    const QList<TElement> xml = Elements(WrittenRequest(request));
    const QString after = QDate::currentDate().toString(Qt::ISODate);
    const QStringList issued = Texts(xml, QStringLiteral("cbc:IssueDate"));
    ASSERT_EQ(issued.size(), 1);
    EXPECT_TRUE(issued[0] == before || issued[0] == after) << issued[0].toStdString();
    // The start date repeats the date the writer chose for the issue.
    EXPECT_EQ(Texts(xml, kStart + QStringLiteral("/cbc:StartDate")), issued);
}

// The party identifiers as the service wants them, whatever form the record holds them in.
TEST(UblWriter, WritesTheTaxNumberAndThePublicFundsNumberOfAParty)
{
    struct Case {
        const char *taxNumber;
        const char *publicFunds;
        const char *endpoint;
        QStringList identifications;
    };
    // Prefixed, lowercase and padded tax numbers all reduce to the nine bare digits; a
    // public-funds number keeps or gets a single "JBKJS:" prefix, and an empty one writes no
    // identification.
    const Case cases[] = {
        {"101234567", "10520", "101234567", {QStringLiteral("JBKJS:10520")}},
        {"RS101234567", "01234", "101234567", {QStringLiteral("JBKJS:01234")}},
        {" rs101234567 ", " 10520 ", "101234567", {QStringLiteral("JBKJS:10520")}},
        {"RS 101234567", "JBKJS:10520", "101234567", {QStringLiteral("JBKJS:10520")}},
        {"101234567", "", "101234567", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.taxNumber) + " / " + c.publicFunds);
        TRequest request = StatusRequest(1);
        request.SupplierParty = Company(QString::fromLatin1(c.taxNumber),
                                        QString::fromLatin1(c.publicFunds));
        const QList<TElement> xml = Elements(WrittenRequest(request));
        EXPECT_EQ(Texts(xml, QStringLiteral("cac:SenderParty/cbc:EndpointID")),
                  QStringList{QString::fromLatin1(c.endpoint)});
        EXPECT_EQ(Texts(xml, QStringLiteral("cac:SenderParty/cac:PartyIdentification/cbc:ID")),
                  c.identifications);
        // The tax scheme always carries the bare number with one "RS" in front, whatever form the
        // record held.
        EXPECT_EQ(Texts(xml, QStringLiteral("cac:SenderParty/cac:PartyTaxScheme/cbc:CompanyID")),
                  QStringList{QStringLiteral("RS") + QString::fromLatin1(c.endpoint)});
    }
}

// A file is read and encoded a piece at a time: whatever its size against the pieces, its text
// is one base64 text of the whole file, padded at its end only.
TEST(UblWriter, EncodesAFileOfAnySizeWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The sizes sit around one piece and three pieces, and 0 to 3 bytes cover padding of none, two
    // and one characters.
    constexpr qint64 piece = TUblWriter::kPieceBytes;
    const qint64 sizes[] = {0, 1, 2, 3, piece - 1, piece, piece + 1, 3 * piece + 2};
    // A fixed seed makes every run write the same bytes.
    QRandomGenerator random(7);
    for (const qint64 size : sizes) {
        SCOPED_TRACE(size);
        QByteArray content(size, Qt::Uninitialized);
        for (char &byte : content)
            byte = static_cast<char>(random.bounded(256));
        const QString path = dir.filePath(QStringLiteral("prilog-%1.bin").arg(size));
        WriteFile(path, content);
        const QStringList texts = Texts(Elements(WrittenRequest(StatusRequest(6, {path}))),
                                        kReferenceObject);
        ASSERT_EQ(texts.size(), 1);
        const QString text = texts[0];
        // Whole base64 length: 1 byte gives (1 + 2) / 3 * 4 = 4 characters, 3 bytes also give 4,
        // and an empty file gives an empty text that is still one element.
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
        const qsizetype padding = text.indexOf(u'=');
        // The first "=" may only fall in the last two characters; padding written at a piece
        // boundary would put one inside the text.
        EXPECT_TRUE(padding < 0 || padding >= text.size() - 2) << "padding at " << padding;
        EXPECT_EQ(QByteArray::fromBase64(text.toLatin1()), content);
    }
}

// Every file is put to the attachment rule before the first is read: a refused one, even
// after files that may go, leaves nothing written.
TEST(UblWriter, RefusesAFileBeforeWritingAnything)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scan = dir.filePath(QStringLiteral("sken.pdf"));
    const QString large = dir.filePath(QStringLiteral("veliki.pdf"));
    // The \x01 in the file name is a control character, which the rule is expected to refuse.
    const QString named = dir.filePath(QStringLiteral("sken\x01.pdf"));
    WriteFile(scan, "%PDF-1.4");
    WriteFile(named, "%PDF-1.4");
    QFile file(large);
    // The file is only resized, one byte past the rule's limit, so it has the size without any
    // written content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(TAttachmentRule::kMaxBytes + 1));
    file.close();
    const QString missing = dir.filePath(QStringLiteral("nema.pdf"));
    // Each refused file comes after an acceptable scan, so any writing that began before the rule
    // was checked would leave bytes in the buffer.
    for (const QString &refused : {large, named, missing}) {
        SCOPED_TRACE(refused.toStdString());
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        try {
            // TUblWriter writes straight into the buffer here, so the test sees exactly what
            // reached the device when the failure is thrown.
            TUblWriter().Write(StatusRequest(7, {scan, QUrl::fromLocalFile(refused).toString()}),
                               buffer);
            ADD_FAILURE() << "written";
        } catch (const TFailure &failure) {
            // The failure text names the refused file by its local path, even though it was given
            // as a file URL.
            EXPECT_EQ(failure.Text(), TAttachmentRule::Refusal(refused));
        }
        EXPECT_TRUE(written.isEmpty()) << written.left(200).toStdString();
    }
}

TEST(UblWriter, WritesWhatTheReaderReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scan = dir.filePath(QStringLiteral("files/otpremnica.pdf"));
    const QString photo = dir.filePath(QStringLiteral("files/utovar.png"));
    const QString note = dir.filePath(QStringLiteral("files/tovarni list.pdf"));
    WriteFile(scan, "%PDF-1.4 potpisana otpremnica");
    WriteFile(photo, QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16));
    WriteFile(note, "%PDF-1.4 tovarni list");
    // The scan becomes the signed despatch advice; the photo and the note should come back as the
    // only references.
    const TRequest sent =
        StatusRequest(7, {scan, QUrl::fromLocalFile(photo).toString(), note});

    const QString path = dir.filePath(QStringLiteral("request.xml"));
    WriteFile(path, WrittenRequest(sent));
    TEnvelope envelope;
    const QString extracted = dir.filePath(QStringLiteral("extracted"));
    // The record holds one reference before parsing, and two are expected after it, so the reader
    // replaces that list instead of adding to it.
    envelope.Body.Request.AdditionalDocumentReferences.append(
        {TAttachment{QUrl::fromLocalFile(extracted).toString(), {}}});
    TProblemDetails problem;
    ASSERT_TRUE(TEDispatchNoteClient().ParseXML(path, envelope, problem))
        << problem.Detail.toStdString();
    const TRequest &read = envelope.Body.Request;

    EXPECT_EQ(read.RequestType, rtApplicationResponse);
    EXPECT_EQ(read.Id, sent.Id);
    // The issue moment survives the round trip exactly, offset included.
    EXPECT_EQ(read.IssueDate, sent.IssueDate);
    EXPECT_EQ(read.Notes, sent.Notes);
    EXPECT_TRUE(read.SupplierPartyPresent);
    // The supplier was sent with the "RS" prefix and is read back with the bare number, and the
    // public-funds number without its "JBKJS:" prefix.
    EXPECT_EQ(read.SupplierParty.CompanyId, QStringLiteral("101234567"));
    EXPECT_EQ(read.SupplierParty.PublicFundsUserNumber, QStringLiteral("10520"));
    const TParty &customer = read.CustomerParty;
    EXPECT_EQ(customer.CompanyId, QStringLiteral("107775252"));
    EXPECT_EQ(customer.Name, sent.CustomerParty.Name);
    EXPECT_EQ(customer.RegistrationName, sent.CustomerParty.RegistrationName);
    EXPECT_EQ(customer.RegistrationNumber, QStringLiteral("20869500"));
    EXPECT_EQ(customer.PostalAddress.StreetName, QStringLiteral("Obala Tamiša bb"));
    EXPECT_EQ(customer.PostalAddress.PostalZone, 26000);
    EXPECT_EQ(customer.PostalAddress.Country.IdentificationCode, QStringLiteral("RS"));
    EXPECT_EQ(customer.Contact.FirstName, QStringLiteral("Marko"));
    EXPECT_EQ(customer.Contact.FamilyName, QStringLiteral("Marković"));
    EXPECT_EQ(customer.Contact.Telephone, QStringLiteral("013-351-200"));
    EXPECT_EQ(read.DocumentResponse.ResponseCode, 7);
    const TDocumentReference &answered = read.DocumentResponse.DocumentReference;
    EXPECT_EQ(answered.Id, QStringLiteral("OTP-2026-0142"));
    EXPECT_EQ(answered.IssueDate, sent.DocumentResponse.DocumentReference.IssueDate);
    EXPECT_EQ(answered.Party.CompanyId, QStringLiteral("101234567"));
    EXPECT_EQ(answered.Party.PublicFundsUserNumber, QStringLiteral("10520"));

    // The signed despatch advice travels in the country extension, which the reader does not
    // take into the record; the files after it come back as references.
    ASSERT_EQ(read.AdditionalDocumentReferences.size(), 2);
    EXPECT_EQ(ReadFile(QUrl(read.AdditionalDocumentReferences[0].Attachment.FileUri).toLocalFile()),
              ReadFile(photo));
    // The extracted file keeps its original name, space included, along with its content.
    EXPECT_EQ(QUrl(read.AdditionalDocumentReferences[1].Attachment.FileUri).fileName(),
              QStringLiteral("tovarni list.pdf"));
    EXPECT_EQ(ReadFile(QUrl(read.AdditionalDocumentReferences[1].Attachment.FileUri).toLocalFile()),
              ReadFile(note));
}

TEST(UblWriter, WritesTheCountryCustomizationAndTheTaxPrefixOnce)
{
    const QByteArray document = WrittenRequest(StatusRequest(7));
    // The raw text is searched, so these checks also fix the prefixes the writer binds, which
    // Elements ignores.
    EXPECT_TRUE(document.contains(
        "<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:application_response:1:2025.12"));
    EXPECT_TRUE(document.contains("<cbc:CompanyID>RS101234567</cbc:CompanyID>"));
    // No "RSRS" anywhere in the document, even though the supplier's number already had the
    // prefix.
    EXPECT_FALSE(document.contains("RSRS"));
    EXPECT_TRUE(document.contains("<cbc:ID>JBKJS:10520</cbc:ID>"));
    EXPECT_TRUE(document.contains("&lt;s&gt; &amp; znakovima"));
}

TEST(UblWriter, RefusesWhatItCannotSend)
{
    TRequest despatch = StatusRequest(7);
    despatch.RequestType = rtDespatchAdvice;
    // Only application responses are written; a despatch-advice request is refused.
    EXPECT_THROW(WrittenRequest(despatch), TFailure);
    // A file that does not exist is refused, and so is an https URI given as a file.
    EXPECT_THROW(WrittenRequest(StatusRequest(7, {QStringLiteral("/no/such/file.pdf")})),
                 TFailure);
    EXPECT_THROW(
        WrittenRequest(StatusRequest(7, {QStringLiteral("https://example.org/a.pdf")})),
        TFailure);
}

// The service's limits are kept by refusing, never by cutting: up to the limit is written.
TEST(UblWriter, RefusesWhatTheServiceWouldNotTake)
{
    struct Case {
        const char *name;
        std::function<void(TRequest &)> change;
        bool refused;
    };
    // Each limit has one case at the limit and one just past it; the 500 "Š" characters would be
    // 1000 bytes in UTF-8, so the ID limit counts characters.
    const Case cases[] = {
        {"an ID of 500 characters",
         [](TRequest &r) { r.Id = QString(500, u'Š'); }, false},
        {"an ID of 501 characters",
         [](TRequest &r) { r.Id = QString(501, u'x'); }, true},
        {"a note of 2,000 characters",
         [](TRequest &r) { r.Notes = {QString(2000, u'ž')}; }, false},
        {"a note of 2,001 characters",
         [](TRequest &r) { r.Notes = {QString(2001, u'ž')}; }, true},
        {"notes of 2,001 characters together",
         [](TRequest &r) { r.Notes = {QString(1000, u'a'), QString(1001, u'b')}; }, true},
        {"a public-funds number of four digits",
         [](TRequest &r) { r.SupplierParty.PublicFundsUserNumber = QStringLiteral("1052"); },
         true},
        {"a public-funds number of six digits",
         [](TRequest &r) { r.CustomerParty.PublicFundsUserNumber = QStringLiteral("105201"); },
         true},
        {"a public-funds number that is no number",
         [](TRequest &r) {
             r.DocumentResponse.DocumentReference.Party.PublicFundsUserNumber =
                 QStringLiteral("JBKJS:ABCDE");
         },
         true},
        {"a control character in the note",
         [](TRequest &r) { r.Notes = {QStringLiteral("Razlog\x01")}; }, true},
        {"a broken character in a name",
         [](TRequest &r) { r.CustomerParty.Name = QString(QChar(0xD800)); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cancellation, which writes no start element.
        TRequest request = StatusRequest(1);
        c.change(request);
        if (c.refused)
            EXPECT_THROW(WrittenRequest(request), TFailure);
        else
            EXPECT_NO_THROW(WrittenRequest(request));
    }
}

} // namespace
