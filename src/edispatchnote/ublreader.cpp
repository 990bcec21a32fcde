/*
 * Reads one UBL 2.1 despatch advice, receipt advice or application response from a device into a
 * TRequest, streaming it through QXmlStreamReader. Read resets the per-document state and refuses
 * a document type declaration, then ReadRoot hands each child of the root to a Read method. Every
 * such method consumes its element up to the end tag, so the caller's readNextStartElement loop
 * goes on at the sibling level. The content of embedded binary objects is decoded as base64 and
 * passed to an optional TEmbeddedFileWriter rather than kept in the record; where possible that
 * text is taken from the source device directly. A bad value or malformed XML ends the read with a
 * thrown TFailure, whose line and column are corrected for the text the XML reader never saw.
 */
#include "edispatchnote/ublreader.h"

#include "edispatchnote/taxnumber.h"
#include "edispatchnote/base64decoder.h"
#include "edispatchnote/datetimes.h"
#include "edispatchnote/embeddedfilewriter.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/ublnames.h"
#include "edispatchnote/xmlsourcedevice.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cmath>
#include <optional>

namespace edn {

namespace {

using namespace ubl;

// ReadExtensions fails once the depth passed to it exceeds this; each UBLExtension or
// ExtensionContent level adds one.
constexpr int kMaxExtensionDepth = 100;
// The element whose content may be a large base64 file; the source device is given its name, and
// Skip and ReadAttachment look for it.
constexpr QStringView kBinaryObject = u"EmbeddedDocumentBinaryObject";

// Identifiers of lines and stages are texts in UBL (a public sample numbers its lines "3A" and
// "3B"), and an application response's code may be one of another profile ("RE"): the record
// holds numbers, and what is no number is kept as 0.
int ToInteger(const QString &text)
{
    bool ok = false;
    // Blanks around the text are ignored, so " 12 " gives 12, while "3A", an empty text or a
    // number too large for int gives 0.
    const int value = QStringView(text).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// An xsd:decimal: digits with an optional sign and decimal point, nothing else (no exponent,
// no INF or NaN, no thousands separator, no decimal comma); nullopt for any other text and for
// one too large for a double.
std::optional<double> ToDecimal(const QString &text)
{
    // Built once. It admits "5", "-1.25", "5." and ".5" but not "1e3", "1,5" or " 5", because this
    // function does not trim.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$)"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A value outside double's range is refused here, whether the conversion reports failure or
    // yields infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An xsd:date ("2025-02-13", "2025-02-13+01:00", "2025-02-13Z"); the calendar day is what
// counts. Invalid for any other text.
QDate ToDate(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})(Z|[+-][0-9]{2}:[0-9]{2})?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    // The offset is matched only so that it is accepted. The day is built from the three numbers,
    // so "2025-02-30" passes the pattern but yields an invalid QDate.
    return QDate(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                 match.capturedView(3).toInt());
}

// A date and a time of the document in local time. A time with an offset is moved to the
// local zone together with its date, which may change the day.
void ToLocal(QDate dateIn, const TParsedTime &parsed, QDate *date, QTime *time)
{
    *date = dateIn;
    *time = parsed.Time;
    // Only a valid time with an offset on a valid date is converted; a time without an offset is
    // taken as local already. Example: 2025-02-13 with 23:30:00+00:00, in a zone one hour ahead of
    // UTC, becomes 2025-02-14 00:30:00.
    if (parsed.Time.isValid() && parsed.HasOffset && date->isValid()) {
        const QDateTime local =
            QDateTime(*date, parsed.Time, Qt::OffsetFromUTC, parsed.OffsetSeconds).toLocalTime();
        *date = local.date();
        *time = local.time();
    }
}

// The pair is converted first, so the date field gets the possibly shifted day. An invalid date
// gives a date field of 0, while the time field is still filled from the time.
void ToDateAndTimeFields(QDate dateIn, const TParsedTime &timeIn, double *dateField,
                         double *timeField)
{
    QDate date;
    QTime time;
    ToLocal(dateIn, timeIn, &date, &time);
    *dateField = date.isValid() ? FromDate(date) : 0;
    *timeField = FromTime(time);
}

// One field holding date plus time. It is 0 when the date is missing or invalid, whatever the
// time.
double ToDateTimeField(QDate dateIn, const TParsedTime &timeIn)
{
    QDate date;
    QTime time;
    ToLocal(dateIn, timeIn, &date, &time);
    if (!date.isValid())
        return 0;
    return FromDate(date) + FromTime(time);
}

// The codes of the country profile, 1 to 5.
std::optional<TShipmentMethodType> ShipmentMethodFromText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[1-5]$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    constexpr TShipmentMethodType methods[] = {smtSeller, smtCarrier, smtRecipient,
                                               smtPersonalPickup, smtPersonalDelivery};
    // The pattern allows exactly one digit from 1 to 5, so the index runs from 0 to 4: "3" gives
    // smtRecipient.
    return methods[text.toInt() - 1];
}

TIdentityDocumentType IdentityDocumentFromText(const QString &text)
{
    // Trimming and lowering make case and surrounding blanks irrelevant. Any other text, an empty
    // one included, gives idtDrivinLicense.
    const QString key = text.trimmed().toLower();
    if (key == u"lična karta")
        return idtIdentityCard;
    if (key == u"pasoš")
        return idtPassport;
    return idtDrivinLicense;
}

void SplitName(const QString &name, TContact &contact)
{
    // simplified collapses inner runs of blanks, so the name splits at its first blank: "First
    // Middle Last" gives FirstName "First" and FamilyName "Middle Last". A single word leaves
    // FamilyName empty.
    const QString trimmed = name.simplified();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    contact.FirstName = blank < 0 ? trimmed : trimmed.left(blank);
    contact.FamilyName = blank < 0 ? QString() : trimmed.mid(blank + 1);
}

} // namespace

TRequest TUblReader::Read(QIODevice &device, const QString &sourceName,
                          TEmbeddedFileWriter *files)
{
    // The source device wraps the caller's device and is given the binary object's element name.
    // The XML reader reads only through it, so TakeDirectText can take text from the same stream.
    TXmlSourceDevice source(device, kBinaryObject.toLatin1());
    m_source = &source;
    m_xml.setDevice(&source);
    // source is local to this call, so the reader and m_source must let go of it on every exit, a
    // thrown TFailure included; otherwise a later use would reach a destroyed device.
    const auto detach = qScopeGuard([this] {
        m_xml.setDevice(nullptr);
        m_source = nullptr;
    });
    m_xml.setNamespaceProcessing(true);
    m_sourceName = sourceName;
    // All per-document state is reset here so that one reader can read several documents in turn.
    // Without this, the first-reference flag, the taken lines and the column shift would carry
    // over from the previous document.
    m_request = TRequest();
    m_files = files;
    m_firstDocumentReference = true;
    m_utf8 = true;
    m_takenLines = 0;
    m_shiftLine = -1;
    m_columnShift = 0;

    // A document type declaration is where entity bombs and external entities live; UBL
    // documents never have one.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        // Checked only until the root element starts, which is where a document type declaration
        // can stand.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            Fail(QStringLiteral("XML dokument sadrži deklaraciju tipa dokumenta (DTD) ili "
                                "entitete, što nije dozvoljeno."));
        if (token == QXmlStreamReader::StartDocument) {
            const QStringView encoding = m_xml.documentEncoding();
            // No declared encoding means UTF-8 in XML. Only in a UTF-8 document may TakeDirectText
            // hand raw bytes on as text.
            m_utf8 = encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
        }
        if (token == QXmlStreamReader::StartElement)
            break;
    }
    // An empty file, one with only a prologue, or one the reader cannot parse ends here, before
    // any record field is set.
    if (m_xml.hasError() || m_xml.tokenType() != QXmlStreamReader::StartElement)
        Fail(QStringLiteral("Datoteka ne sadrži XML dokument."));
    ReadRoot();
    // What follows the root is read to the end, so content after it that is not well-formed still
    // fails the import. Fail with no detail then reports the reader's own error and position.
    while (!m_xml.atEnd())
        m_xml.readNext();
    if (m_xml.hasError())
        Fail(QString());
    return m_request;
}

QStringView TUblReader::Attribute(const char *name) const
{
    // Valid only while the current token is the start tag. Once Text or Skip has moved on, the
    // attributes are gone, which is why callers read them first.
    return m_xml.attributes().value(QLatin1StringView(name));
}

bool TUblReader::Is(QStringView ns, QStringView name) const
{
    // Matching by namespace URI and local name accepts any prefix the document chooses, or a
    // default namespace.
    return m_xml.name() == name && m_xml.namespaceUri() == ns;
}

QString TUblReader::Text()
{
    // Leaves the reader at the element's end tag. The text of child elements is dropped and the
    // result is trimmed, so "  A " gives "A".
    return m_xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

// Skips the current element as QXmlStreamReader::skipCurrentElement() does, but passes the
// text of binary objects inside it by without holding it.
void TUblReader::Skip()
{
    int depth = 1;
    // Also stops on an invalid token, so a malformed document ends the skip instead of looping;
    // the error stays with the reader for the caller's loop and Read's final check.
    while (depth > 0 && m_xml.readNext() != QXmlStreamReader::Invalid) {
        if (m_xml.isEndElement()) {
            --depth;
        } else if (m_xml.isStartElement()) {
            ++depth;
            // The no-op taker still consumes the text from the source and updates the line and
            // column bookkeeping.
            if (Is(kCbc, kBinaryObject))
                TakeDirectText([](QByteArrayView) {});
        }
    }
}

void TUblReader::Fail(const QString &detail) const
{
    // A parse error of the reader itself takes precedence over the given detail. Its line adds the
    // lines taken directly, and its column adds the shift when the error lies on the line last
    // shifted. Both branches throw TFailure, so no caller continues after Fail.
    if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::CustomError) {
        const qint64 line = m_xml.lineNumber();
        throw TFailure(QStringLiteral("XML dokument %1 nije ispravan (red %2, kolona %3): %4")
                           .arg(m_sourceName)
                           .arg(line + m_takenLines)
                           .arg(m_xml.columnNumber() + (line == m_shiftLine ? m_columnShift : 0))
                           .arg(m_xml.errorString()));
    }
    throw TFailure(QStringLiteral("XML dokument %1: %2").arg(m_sourceName, detail));
}

qint64 TUblReader::Line() const
{
    // Adds the lines that TakeDirectText consumed without the reader seeing them, so reported
    // lines match the file.
    return m_xml.lineNumber() + m_takenLines;
}

QString TUblReader::ElementName() const
{
    const QStringView ns = m_xml.namespaceUri();
    // The prefixes are fixed per namespace for messages, whatever prefixes the document uses;
    // elements of other namespaces are shown by local name only.
    const QString prefix = ns == kCbc ? QStringLiteral("cbc:")
                           : ns == kCac ? QStringLiteral("cac:")
                           : ns == kSbt ? QStringLiteral("sbt:")
                                        : QString();
    return prefix + m_xml.name().toString();
}

void TUblReader::FailValue(const TStatedValue &value, const QString &problem) const
{
    // Enough of the text to recognise it; the element and line say where the rest is.
    constexpr qsizetype Shown = 40;
    // Example: a text of 50 characters shows its first 40 followed by an ellipsis.
    const QString text = value.Text.size() > Shown ? value.Text.left(Shown) + u'…' : value.Text;
    Fail(QStringLiteral("vrednost „%1“ elementa %2 u redu %3 %4.")
             .arg(text, value.Element)
             .arg(value.Line)
             .arg(problem));
}

TUblReader::TStatedValue TUblReader::Stated()
{
    TStatedValue value;
    // Name and line are taken before Text moves the reader to the end tag, so a message points to
    // the line where the element starts.
    value.Element = ElementName();
    value.Line = Line();
    value.Text = Text();
    return value;
}

int TUblReader::ReadPostalZone()
{
    const TStatedValue stated = Stated();
    // The record holds the zone as a number, as Serbian zones are. A foreign zone written with
    // letters or blanks ("ZZ99 1ZZ", "126 30") has none and is left out; digits that do not
    // fit are no postal zone at all.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Empty text, letters or blanks give 0, meaning no zone. All-digit text that overflows int,
    // such as "99999999999", fails the import instead.
    if (!digits.match(stated.Text).hasMatch())
        return 0;
    bool ok = false;
    const int zone = stated.Text.toInt(&ok);
    if (!ok)
        FailValue(stated, QStringLiteral("nije poštanski broj"));
    return zone;
}

double TUblReader::ReadQuantity()
{
    const TStatedValue stated = Stated();
    const std::optional<double> value = ToDecimal(stated.Text);
    if (!value)
        FailValue(stated, QStringLiteral("nije broj"));
    // FailValue throws, so value is set whenever this line is reached. "-0" passes because it is
    // not below zero; "-1" fails.
    if (*value < 0)
        FailValue(stated, QStringLiteral("je negativna"));
    return *value;
}

QDate TUblReader::ReadDate()
{
    const TStatedValue stated = Stated();
    // An invalid result fails the import, whether the text has the wrong form or names a day that
    // does not exist.
    const QDate date = ToDate(stated.Text);
    if (!date.isValid())
        FailValue(stated, QStringLiteral("nije datum (GGGG-MM-DD)"));
    return date;
}

TParsedTime TUblReader::ReadTime()
{
    const TStatedValue stated = Stated();
    // The result keeps any offset, and ToLocal applies it later together with the date.
    const TParsedTime time = ParseTime(stated.Text);
    if (!time.Time.isValid())
        FailValue(stated, QStringLiteral("nije vreme (hh:mm:ss)"));
    return time;
}

void TUblReader::ReadRoot()
{
    // The root's namespace and name together choose the request type; the same name in another
    // namespace is refused.
    if (Is(kDespatchAdvice, u"DespatchAdvice"))
        m_request.RequestType = rtDespatchAdvice;
    else if (Is(kReceiptAdvice, u"ReceiptAdvice"))
        m_request.RequestType = rtReceiptAdvice;
    else if (Is(kApplicationResponse, u"ApplicationResponse"))
        m_request.RequestType = rtApplicationResponse;
    else
        Fail(QStringLiteral("koreni element {%1}%2 nije otpremnica, prijemnica ni aplikativni "
                            "odgovor UBL 2.1.")
                 .arg(m_xml.namespaceUri(), m_xml.name()));

    const QString root = ElementName();
    const qint64 rootLine = Line();
    // Presence is tracked apart because the values may be empty or default. Issue date and time
    // wait until the end because either may come first and an offset may change the day.
    bool hasId = false;
    QDate issueDate;
    TParsedTime issueTime;
    bool hasIssueDate = false;
    bool hasSupplier = false;
    bool hasCustomer = false;
    // Each branch consumes its child up to the end tag, so this loop walks only the root's direct
    // children. A repeated single-valued element such as cbc:ID overwrites the earlier one.
    while (m_xml.readNextStartElement()) {
        if (Is(kExt, u"UBLExtensions")) {
            ReadExtensions(1);
        } else if (Is(kCbc, u"ID")) {
            const TStatedValue id = Stated();
            // An ID of blanks only is trimmed to empty and refused.
            if (id.Text.isEmpty())
                FailValue(id, QStringLiteral("je prazna"));
            m_request.Id = id.Text;
            hasId = true;
        } else if (Is(kCbc, u"IssueDate")) {
            issueDate = ReadDate();
            hasIssueDate = true;
        } else if (Is(kCbc, u"IssueTime")) {
            issueTime = ReadTime();
        } else if (Is(kCbc, u"Note")) {
            m_request.Notes.append(Text());
        } else if (Is(kCac, u"OrderReference")) {
            m_request.OrderReferences.append(ReadChildId());
        } else if (Is(kCac, u"OriginatorDocumentReference")) {
            m_request.OriginatorDocumentReference = ReadChildId();
        } else if (Is(kCac, u"ContractDocumentReference")) {
            m_request.ContractDocumentReference = ReadChildId();
        } else if (Is(kCac, u"AdditionalDocumentReference")) {
            ReadAdditionalDocumentReference();
        } else if (Is(kCac, u"DespatchDocumentReference")) {
            ReadDocumentReference(m_request.DocumentReference, nullptr);
        } else if (Is(kCac, u"DespatchSupplierParty")) {
            hasSupplier = true;
            ReadPartyHolder(m_request.SupplierParty, &m_request.SupplierPartyPresent);
        } else if (Is(kCac, u"DeliveryCustomerParty")) {
            hasCustomer = true;
            ReadPartyHolder(m_request.CustomerParty, nullptr);
        } else if (Is(kCac, u"SenderParty")) {
            // An application response names its parties SenderParty and ReceiverParty directly,
            // without a holder. They fill the same record parties as the advice parties, so
            // whichever is read first sets a party's name.
            m_request.SupplierPartyPresent = true;
            ReadParty(m_request.SupplierParty);
        } else if (Is(kCac, u"ReceiverParty")) {
            ReadParty(m_request.CustomerParty);
        } else if (Is(kCac, u"Shipment")) {
            ReadShipment();
        } else if (Is(kCac, u"DespatchLine") || Is(kCac, u"ReceiptLine")) {
            ReadLine();
        } else if (Is(kCac, u"DocumentResponse")) {
            ReadDocumentResponse();
        } else {
            // Unknown children go through Skip rather than skipCurrentElement, so an embedded file
            // inside them is passed by rather than held.
            Skip();
        }
    }
    // What UBL 2.1 requires of every document, and of an advice its two parties: without them
    // there is nothing to import the document as.
    const auto require = [&](bool present, const char *element) {
        // Fail throws, so only the first missing element is reported, in the order of the calls
        // below.
        if (!present)
            Fail(QStringLiteral("elementu %1 u redu %2 nedostaje obavezni element %3.")
                     .arg(root)
                     .arg(rootLine)
                     .arg(QLatin1String(element)));
    };
    require(hasId, "cbc:ID");
    require(hasIssueDate, "cbc:IssueDate");
    // An application response needs neither advice party.
    if (m_request.RequestType != rtApplicationResponse) {
        require(hasSupplier, "cac:DespatchSupplierParty");
        require(hasCustomer, "cac:DeliveryCustomerParty");
    }
    // The time comes from whatever IssueTime gave; the conversion can move the day when that time
    // has an offset.
    m_request.IssueDate = ToDateTimeField(issueDate, issueTime);
}

QString TUblReader::ReadChildId()
{
    QString id;
    // The last cbc:ID child wins. With none, the result is empty; other children are skipped.
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID"))
            id = Text();
        else
            Skip();
    }
    return id;
}

// Extensions nest in each other, and each level is a call: the depth is bounded so that a
// document cannot exhaust the stack. Real documents nest a few levels.
void TUblReader::ReadExtensions(int depth)
{
    // The root's UBLExtensions is depth 1 and each nested UBLExtension or ExtensionContent adds
    // one, so the call at depth 101 fails before reading further.
    if (depth > kMaxExtensionDepth)
        Fail(QStringLiteral("ekstenzije (UBLExtension) su ugnežđene dublje od %1 nivoa.")
                 .arg(kMaxExtensionDepth));
    while (m_xml.readNextStartElement()) {
        // The country extension is recognised at any of these levels; other extension content is
        // skipped.
        if (Is(kExt, u"UBLExtension") || Is(kExt, u"ExtensionContent"))
            ReadExtensions(depth + 1);
        else if (Is(kSbt, u"SrbDtExt"))
            ReadCountryExtension();
        else
            Skip();
    }
}

void TUblReader::ReadCountryExtension()
{
    // These values and the root's own reference elements fill the same record fields, so whichever
    // is read last wins.
    while (m_xml.readNextStartElement()) {
        if (Is(kSbt, u"ShipmentMethod")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"ShipmentMethodType")) {
                    // Any text other than a single digit from 1 to 5 fails the import rather than
                    // being dropped.
                    const TStatedValue code = Stated();
                    const std::optional<TShipmentMethodType> method =
                        ShipmentMethodFromText(code.Text);
                    if (!method)
                        FailValue(code, QStringLiteral("nije način otpreme (od 1 do 5)"));
                    m_request.ShipmentMethodType = *method;
                } else {
                    Skip();
                }
            }
        } else if (Is(kSbt, u"GoodsReturn")) {
            while (m_xml.readNextStartElement()) {
                // Only the text "1" marks a return; "0", "true" or anything else sets IsReturn to
                // false.
                if (Is(kCbc, u"Return"))
                    m_request.IsReturn = Text() == u"1";
                else
                    Skip();
            }
        } else if (Is(kSbt, u"ThirdPartyGoods")) {
            m_request.ThirdPartyGoods.Id = ReadChildId();
        } else if (Is(kSbt, u"ExtDocuments")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCac, u"OriginatorDocumentReference"))
                    m_request.OriginatorDocumentReference = ReadChildId();
                else if (Is(kCac, u"ContractDocumentReference"))
                    m_request.ContractDocumentReference = ReadChildId();
                else
                    Skip();
            }
        } else {
            Skip();
        }
    }
}

void TUblReader::ReadAdditionalDocumentReference()
{
    // The ID is the fallback file name only for attachments read after it.
    TAdditionalDocumentReference reference;
    QString id;
    bool hasAttachment = false;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID")) {
            id = Text();
        } else if (Is(kCac, u"Attachment")) {
            // A later, empty attachment must not drop the files an earlier one embedded:
            // they already point at this reference.
            if (ReadAttachment(reference.Attachment, id))
                hasAttachment = true;
        } else {
            Skip();
        }
    }
    // A reference with neither an embedded file nor an external URI is left out. Its files were
    // begun with the current count as their index, which is the position this append gives the
    // reference.
    if (hasAttachment)
        m_request.AdditionalDocumentReferences.append(reference);
}

// The first document reference of an application response is the answered document; the
// ones after it carry the attached files.
void TUblReader::ReadDocumentReference(TDocumentReference &reference, TAttachment *attachment)
{
    // Date and time are combined after the loop, as in ReadRoot; with neither present, the
    // reference's IssueDate becomes 0.
    QDate issueDate;
    TParsedTime issueTime;
    bool hasAttachment = false;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID")) {
            reference.Id = Text();
        } else if (Is(kCbc, u"IssueDate")) {
            issueDate = ReadDate();
        } else if (Is(kCbc, u"IssueTime")) {
            issueTime = ReadTime();
        } else if (Is(kCac, u"IssuerParty")) {
            ReadParty(reference.Party);
        } else if (attachment != nullptr && Is(kCac, u"Attachment")) {
            // reference.Id is the fallback file name, so an ID that comes after the attachment is
            // not used for it.
            if (ReadAttachment(*attachment, reference.Id))
                hasAttachment = true;
        } else {
            Skip();
        }
    }
    reference.IssueDate = ToDateTimeField(issueDate, issueTime);
    // The referenced document itself is not added as an additional reference. Only its attachment
    // is appended, at the index its files were begun with.
    if (hasAttachment)
        m_request.AdditionalDocumentReferences.append(TAdditionalDocumentReference{*attachment});
}

bool TUblReader::ReadAttachment(TAttachment &attachment, const QString &fallbackName)
{
    // True once an embedded object or an external reference is seen, even an empty one. Several
    // objects in one attachment each begin a file at the same index.
    bool found = false;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, kBinaryObject)) {
            // Attributes are read before ReadEmbeddedFile consumes the element. A blank filename
            // falls back to the reference's ID, which may itself be empty.
            QString fileName = Attribute("filename").toString();
            if (fileName.trimmed().isEmpty())
                fileName = fallbackName;
            ReadEmbeddedFile(fileName, Attribute("mimeCode").toString());
            found = true;
        } else if (Is(kCac, u"ExternalReference")) {
            // The last cbc:URI wins.
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"URI"))
                    attachment.ExternalReferenceUri = Text();
                else
                    Skip();
            }
            found = true;
        } else {
            Skip();
        }
    }
    return found;
}

// Decodes the text of the binary object whose start tag was just read into the writer, up to
// its end tag. A document that is not well-formed inside the object is refused for that,
// before its text is judged as base64.
void TUblReader::ReadEmbeddedFile(const QString &fileName, const QString &mimeCode)
{
    // Begin comes before any data, with the index the enclosing reference will have once it is
    // appended. Without a writer the content is still decoded and checked, then dropped.
    if (m_files != nullptr)
        m_files->Begin(m_request.AdditionalDocumentReferences.size(), fileName, mimeCode);
    TBase64Decoder decoder;
    bool valid = true;
    QByteArray decoded;
    // Generic, so one lambda takes both the raw byte runs of TakeDirectText and the reader's text.
    // Once the text is invalid, later text is neither decoded nor written, and decoded is cleared
    // after each chunk so that only one chunk is held.
    const auto decode = [&](auto text) {
        valid = valid && decoder.Add(text, &decoded);
        if (valid && m_files != nullptr && !decoded.isEmpty())
            m_files->Append(decoded);
        decoded.clear();
    };
    TakeDirectText(decode);
    // What was not taken directly: text after a comment, in a CDATA section or with character
    // references, or all of it in a document that is not in UTF-8.
    while (m_xml.readNext() != QXmlStreamReader::EndElement) {
        // On a parse error readNext returns Invalid, not EndElement, so without this check the
        // loop would not end. Fail with no detail reports the reader's error.
        if (m_xml.hasError())
            Fail(QString());
        if (m_xml.isCharacters()) {
            decode(m_xml.text());
        } else if (m_xml.isStartElement()) {
            // An element inside a binary object makes its content invalid. It is skipped so the
            // reader reaches the object's end tag, and the failure follows after the loop.
            valid = false;
            Skip();
        }
    }
    // Finish can still produce bytes; they are written only when the whole content was valid.
    valid = valid && decoder.Finish(&decoded);
    if (!valid)
        Fail(QStringLiteral("ugrađena datoteka „%1“ nije ispravno kodirana (base64).")
                 .arg(fileName));
    if (m_files != nullptr && !decoded.isEmpty())
        m_files->Append(decoded);
}

// Hands the plain text at the start of a binary object's content to take, run by run, taken
// from the document directly while the XML reader has read nothing of it yet (the object's
// start tag was the last thing it read). The XML reader then goes on after that text, so its
// line and column numbers are corrected from here on for what it did not see.
template <typename Take>
void TUblReader::TakeDirectText(Take take)
{
    // Raw bytes count as text only in a UTF-8 document, and only when the source reports it is at
    // element content; otherwise the reader's own tokens deliver everything.
    if (!m_utf8 || !m_source->AtElementContent())
        return;
    qint64 lineBreaks = 0;
    qint64 afterBreak = 0;
    qint64 taken = 0;
    char previous = 0;
    // Runs are handed on as they come until an empty one arrives, so the whole text is never held
    // at once.
    for (QByteArrayView run = m_source->TakePlainText(); !run.isEmpty();
         run = m_source->TakePlainText()) {
        for (const char c : run) {
            // A line ends with LF, CR LF or CR, as the XML reader counts them.
            if (c == '\r' || (c == '\n' && previous != '\r')) {
                ++lineBreaks;
                afterBreak = 0;
            } else if (c != '\n') {
                ++afterBreak;
            }
            previous = c;
        }
        taken += run.size();
        take(run);
    }
    // The reader stands after the taken text but still reports the position where the start tag
    // ended.
    const qint64 line = m_xml.lineNumber();
    const qint64 column = m_xml.columnNumber();
    const qint64 shift = line == m_shiftLine ? m_columnShift : 0;
    m_takenLines += lineBreaks;
    // With a break, later columns on the reader's current line differ by the true column minus the
    // reader's. Example: a start tag ending at column 40 followed by taken "AAAA\nBBB" gives shift
    // 3 − 40 = −37, so reader column 42 is reported as 5. Without a break, the taken length adds
    // to any shift already on this line.
    m_columnShift = lineBreaks > 0 ? afterBreak - column : shift + taken;
    // Only the reader line shifted last keeps a column shift; Fail compares the error's line
    // against it.
    m_shiftLine = line;
}

void TUblReader::ReadPartyHolder(TParty &party, bool *present)
{
    while (m_xml.readNextStartElement()) {
        if (Is(kCac, u"Party")) {
            // present is set only when a cac:Party is found inside, not merely because the holder
            // exists.
            if (present != nullptr)
                *present = true;
            ReadParty(party);
        } else {
            Skip();
        }
    }
}

void TUblReader::ReadParty(TParty &party)
{
    QString endpoint;
    QString taxCompanyId;
    QString taxRegistrationName;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"EndpointID")) {
            // Only an endpoint under the tax-number scheme counts; its text is still read so the
            // reader moves past the element.
            const bool taxNumber = Attribute("schemeID") == kEndpointScheme;
            const QString text = Text();
            if (taxNumber)
                endpoint = text;
        } else if (Is(kCac, u"PartyIdentification")) {
            const QString id = ReadChildId();
            // Only identifications with the public-funds prefix are kept, with the prefix and
            // surrounding blanks removed: "JBKJS: 12345" gives "12345". Other party IDs are
            // dropped.
            if (id.startsWith(kPublicFundsPrefix))
                party.PublicFundsUserNumber = id.mid(kPublicFundsPrefix.size()).trimmed();
        } else if (Is(kCac, u"PartyName")) {
            while (m_xml.readNextStartElement()) {
                // The first name wins, also across calls, since SenderParty and
                // DespatchSupplierParty fill the same party.
                if (Is(kCbc, u"Name") && party.Name.isEmpty())
                    party.Name = Text();
                else
                    Skip();
            }
        } else if (Is(kCac, u"PostalAddress")) {
            ReadAddress(party.PostalAddress);
        } else if (Is(kCac, u"PartyTaxScheme")) {
            while (m_xml.readNextStartElement()) {
                // The first CompanyID and the first RegistrationName among all tax schemes are
                // kept.
                if (Is(kCbc, u"CompanyID") && taxCompanyId.isEmpty())
                    taxCompanyId = Text();
                else if (Is(kCbc, u"RegistrationName") && taxRegistrationName.isEmpty())
                    taxRegistrationName = Text();
                else
                    Skip();
            }
        } else if (Is(kCac, u"PartyLegalEntity")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"RegistrationName"))
                    party.RegistrationName = Text();
                else if (Is(kCbc, u"CompanyID"))
                    party.RegistrationNumber = Text();
                else
                    Skip();
            }
        } else if (Is(kCac, u"Contact")) {
            ReadContact(party.Contact);
        } else {
            Skip();
        }
    }
    // The tax scheme's CompanyID is preferred over the endpoint, and either is reduced by
    // BareTaxNumber: "RS123456789" gives "123456789". With neither, CompanyId is empty.
    party.CompanyId = BareTaxNumber(taxCompanyId.isEmpty() ? endpoint : taxCompanyId);
    // The legal entity's name comes first; the tax scheme's name fills in only when that is empty.
    if (party.RegistrationName.isEmpty())
        party.RegistrationName = taxRegistrationName;
    // Parties of some profiles carry only the registered name.
    if (party.Name.isEmpty())
        party.Name = party.RegistrationName;
}

void TUblReader::ReadAddress(TPostalAddress &address)
{
    while (m_xml.readNextStartElement()) {
        // A repeated element keeps its last value, except AddressLine, where the first Line is
        // kept.
        if (Is(kCbc, u"ID")) {
            address.Id = Text();
        } else if (Is(kCbc, u"StreetName")) {
            address.StreetName = Text();
        } else if (Is(kCbc, u"AdditionalStreetName")) {
            address.AdditionalStreetName = Text();
        } else if (Is(kCbc, u"CityName")) {
            address.CityName = Text();
        } else if (Is(kCbc, u"PostalZone")) {
            address.PostalZone = ReadPostalZone();
        } else if (Is(kCbc, u"CountrySubentity")) {
            address.CountrySubentity = Text();
        } else if (Is(kCac, u"AddressLine")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"Line") && address.AddressLine.isEmpty())
                    address.AddressLine = Text();
                else
                    Skip();
            }
        } else if (Is(kCac, u"Country")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"IdentificationCode"))
                    address.Country.IdentificationCode = Text();
                else if (Is(kCbc, u"Name"))
                    address.Country.Name = Text();
                else
                    Skip();
            }
        } else {
            Skip();
        }
    }
}

void TUblReader::ReadContact(TContact &contact)
{
    while (m_xml.readNextStartElement()) {
        // A later Name replaces both name parts.
        if (Is(kCbc, u"Name"))
            SplitName(Text(), contact);
        else if (Is(kCbc, u"Telephone"))
            contact.Telephone = Text();
        else if (Is(kCbc, u"ElectronicMail"))
            contact.ElectronicMail = Text();
        else
            Skip();
    }
}

void TUblReader::ReadShipment()
{
    TShipment &shipment = m_request.Shipment;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID")) {
            shipment.Id = Text();
        } else if (Is(kCbc, u"GrossWeightMeasure")) {
            // unitCode is read before ReadQuantity, because its Text moves the reader past the
            // start tag and its attributes.
            shipment.GrossWeight.UnitCode = Attribute("unitCode").toString();
            shipment.GrossWeight.Value = ReadQuantity();
        } else if (Is(kCbc, u"GrossVolumeMeasure")) {
            shipment.GrossVolume.UnitCode = Attribute("unitCode").toString();
            shipment.GrossVolume.Value = ReadQuantity();
        } else if (Is(kCbc, u"TotalTransportHandlingUnitQuantity")) {
            // Checked like the measures: a plain decimal that is not negative.
            shipment.TransportHandlingUnitQuantity = ReadQuantity();
        } else if (Is(kCbc, u"DeliveryInstructions")) {
            const QString text = Text();
            // Repeated instructions are joined with line feeds: "A" then "B" gives "A\nB".
            shipment.DeliveryInstructions = shipment.DeliveryInstructions.isEmpty()
                ? text
                : shipment.DeliveryInstructions + QLatin1Char('\n') + text;
        } else if (Is(kCac, u"ShipmentStage")) {
            // Each stage starts from a fresh record and is appended in document order.
            TShipmentStage stage;
            ReadShipmentStage(stage);
            shipment.ShipmentStages.append(stage);
        } else if (Is(kCac, u"Delivery")) {
            ReadDelivery(shipment.Delivery);
        } else {
            Skip();
        }
    }
}

void TUblReader::ReadShipmentStage(TShipmentStage &stage)
{
    bool hasDriver = false;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID")) {
            // A text such as "3A" is stored as 0.
            stage.Id = ToInteger(Text());
        } else if (Is(kCac, u"CarrierParty")) {
            ReadParty(stage.CarrierParty);
        } else if (Is(kCac, u"TransportMeans")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCac, u"RoadTransport"))
                    stage.TransportMeans.LicensePlateId = [this] {
                        QString plate;
                        while (m_xml.readNextStartElement()) {
                            if (Is(kCbc, u"LicensePlateID"))
                                plate = Text();
                            else
                                Skip();
                        }
                        return plate;
                    }();
                else
                    Skip();
            }
        } else if (Is(kCac, u"LoadingPortLocation") || Is(kCac, u"UnloadingPortLocation")) {
            // Both location kinds share this branch, with the reference choosing the field; the
            // last Description wins.
            QString &target = Is(kCac, u"LoadingPortLocation") ? stage.LoadingPortDescription
                                                               : stage.UnloadingPortDescription;
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"Description"))
                    target = Text();
                else
                    Skip();
            }
        } else if (Is(kCac, u"DriverPerson") && !hasDriver) {
            // A stage has one driver in the record; a second one listed is a co-driver.
            hasDriver = true;
            ReadDriver(stage.DriverPerson);
        } else {
            Skip();
        }
    }
}

// The profile puts the driver's e-mail address in the person's ID.
void TUblReader::ReadDriver(TContact &driver)
{
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID")) {
            driver.ElectronicMail = Text();
        } else if (Is(kCbc, u"FirstName")) {
            driver.FirstName = Text();
        } else if (Is(kCbc, u"FamilyName")) {
            driver.FamilyName = Text();
        } else if (Is(kCac, u"Contact")) {
            TContact contact;
            ReadContact(contact);
            // The telephone comes only from the Contact. Its e-mail is used only when the person's
            // ID gave none, so the ID wins whatever the order.
            driver.Telephone = contact.Telephone;
            if (driver.ElectronicMail.isEmpty())
                driver.ElectronicMail = contact.ElectronicMail;
        } else if (Is(kCac, u"IdentityDocumentReference")) {
            while (m_xml.readNextStartElement()) {
                // The last ID and the last DocumentType win; an unknown type text is read as
                // idtDrivinLicense.
                if (Is(kCbc, u"ID"))
                    driver.IdentityDocumentReference.Id = Text();
                else if (Is(kCbc, u"DocumentType"))
                    driver.IdentityDocumentReference.DocumentType =
                        IdentityDocumentFromText(Text());
                else
                    Skip();
            }
        } else {
            Skip();
        }
    }
}

void TUblReader::ReadDelivery(TDelivery &delivery)
{
    // The delivery location is gathered apart and used as the delivery address only when no
    // DeliveryAddress element appears. Dates and times wait until after the loop so they can be
    // combined.
    bool hasDeliveryAddress = false;
    TPostalAddress location;
    QDate endDate;
    TParsedTime endTime;
    QDate estimatedDate;
    TParsedTime estimatedTime;
    QDate actualDate;
    TParsedTime actualTime;
    while (m_xml.readNextStartElement()) {
        if (Is(kCac, u"DeliveryAddress")) {
            hasDeliveryAddress = true;
            ReadAddress(delivery.DeliveryAddress);
        } else if (Is(kCac, u"DeliveryLocation")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"ID")) {
                    const QString id = Text();
                    // The location's first ID is kept.
                    if (location.Id.isEmpty())
                        location.Id = id;
                } else if (Is(kCac, u"Address")) {
                    // ReadAddress may set Id from the address's own cbc:ID, so the location's ID,
                    // when there is one, is put back over it.
                    const QString id = location.Id;
                    ReadAddress(location);
                    if (!id.isEmpty())
                        location.Id = id;
                } else {
                    Skip();
                }
            }
        } else if (Is(kCac, u"EstimatedDeliveryPeriod")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"EndDate"))
                    endDate = ReadDate();
                else if (Is(kCbc, u"EndTime"))
                    endTime = ReadTime();
                else
                    Skip();
            }
        } else if (Is(kCac, u"Despatch")) {
            while (m_xml.readNextStartElement()) {
                if (Is(kCbc, u"EstimatedDespatchDate"))
                    estimatedDate = ReadDate();
                else if (Is(kCbc, u"EstimatedDespatchTime"))
                    estimatedTime = ReadTime();
                else if (Is(kCbc, u"ActualDespatchDate"))
                    actualDate = ReadDate();
                else if (Is(kCbc, u"ActualDespatchTime"))
                    actualTime = ReadTime();
                else if (Is(kCac, u"DespatchAddress"))
                    ReadAddress(delivery.Despatch.DespatchAddress);
                else
                    Skip();
            }
        } else {
            Skip();
        }
    }
    // Applied after the loop, so a DeliveryAddress anywhere in the element takes precedence over
    // the location.
    if (!hasDeliveryAddress)
        delivery.DeliveryAddress = location;
    // Each date is converted together with its time, so an offset can move the day; a missing date
    // becomes 0.
    ToDateAndTimeFields(endDate, endTime, &delivery.EstimatedDeliveryEndDate,
                        &delivery.EstimatedDeliveryEndTime);
    TDespatch &despatch = delivery.Despatch;
    ToDateAndTimeFields(estimatedDate, estimatedTime, &despatch.EstimatedDespatchDate,
                        &despatch.EstimatedDespatchTime);
    ToDateAndTimeFields(actualDate, actualTime, &despatch.ActualDespatchDate,
                        &despatch.ActualDespatchTime);
}

void TUblReader::ReadLine()
{
    // A line is appended even when none of its children are known, in document order.
    TTransactionLine line;
    while (m_xml.readNextStartElement()) {
        if (Is(kCbc, u"ID")) {
            line.Id = ToInteger(Text());
        } else if (Is(kCbc, u"DeliveredQuantity") || Is(kCbc, u"ReceivedQuantity")) {
            line.DeliveredQuantity.UnitCode = Attribute("unitCode").toString();
            line.DeliveredQuantity.Value = ReadQuantity();
        } else if (Is(kCbc, u"RejectedQuantity") || Is(kCbc, u"ShortQuantity")) {
            // The reference picks the field by element name, so both elements share one branch.
            TItemQuantity &quantity =
                Is(kCbc, u"RejectedQuantity") ? line.RejectedQuantity : line.ShortQuantity;
            quantity.UnitCode = Attribute("unitCode").toString();
            quantity.Value = ReadQuantity();
        } else if (Is(kCbc, u"Note")) {
            line.Notes.append(Text());
        } else if (Is(kCbc, u"RejectReason")) {
            line.RejectReasons.append(Text());
        } else if (Is(kCac, u"Item")) {
            ReadItem(line.Item);
        } else {
            Skip();
        }
    }
    m_request.Lines.append(line);
}

void TUblReader::ReadItem(TItem &item)
{
    while (m_xml.readNextStartElement()) {
        // Descriptions accumulate; the last Name and the last identification IDs win.
        if (Is(kCbc, u"Description"))
            item.Descriptions.append(Text());
        else if (Is(kCbc, u"Name"))
            item.Name = Text();
        else if (Is(kCac, u"SellersItemIdentification"))
            item.SellersItemId = ReadChildId();
        else if (Is(kCac, u"StandardItemIdentification"))
            item.StandardItemId = ReadChildId();
        else
            Skip();
    }
}

void TUblReader::ReadDocumentResponse()
{
    while (m_xml.readNextStartElement()) {
        if (Is(kCac, u"Response")) {
            while (m_xml.readNextStartElement()) {
                // A code that is not a number, such as "RE", is stored as 0.
                if (Is(kCbc, u"ResponseCode"))
                    m_request.DocumentResponse.ResponseCode = ToInteger(Text());
                else
                    Skip();
            }
        } else if (Is(kCac, u"DocumentReference")) {
            // Only Read resets the flag, so only the first DocumentReference in the whole document
            // is the answered one. Later ones are read for their attachments, and their other
            // details are dropped.
            if (m_firstDocumentReference) {
                m_firstDocumentReference = false;
                ReadDocumentReference(m_request.DocumentResponse.DocumentReference, nullptr);
            } else {
                TDocumentReference ignored;
                TAttachment attachment;
                ReadDocumentReference(ignored, &attachment);
            }
        } else {
            Skip();
        }
    }
}

} // namespace edn
