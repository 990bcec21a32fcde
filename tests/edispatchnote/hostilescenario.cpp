/*
 * Builds a sandbox scenario of three despatch advices whose contents probe a document reader:
 * attachments with hostile file names, external links of many schemes, and a document whose XML
 * number differs from its feed number. The constructor fixes the documents in that order, and the
 * header accessors index them by position. Xml renders each document's references and hands them
 * to DespatchAdviceXml. Content derives the XML, signature and PDF from that output. Scenario
 * writes the JSON feed and Files the matching file map, and both build their paths with PathOf, so
 * every path listed in the JSON names a served file.
 */
#include "hostilescenario.h"

#include "despatchadvicexml.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace edntest {

namespace {

const QString kPdf = QStringLiteral("application/pdf");
const QString kText = QStringLiteral("text/plain");

// Where the scenario keeps a document's file.
QString PathOf(const QString &id, edn::TResourceType resource)
{
    // Any resource other than reSignature and rePDF, reXML included, gets the .xml suffix; for id
    // abc the three paths are docs/abc.xml, docs/abc_signature.xml and docs/abc.pdf, so one
    // document's files never share a path.
    const char *suffix = resource == edn::reSignature ? "_signature.xml"
        : resource == edn::rePDF                      ? ".pdf"
                                                      : ".xml";
    return QStringLiteral("docs/") + id + QLatin1String(suffix);
}

QByteArray SmallPdf(const QString &text)
{
    // Only a PDF header line, the text as one PDF comment line, and the end-of-file marker; the
    // text keeps each generated PDF distinct.
    return "%PDF-1.4\n% " + text.toUtf8() + "\n%%EOF\n";
}

QList<THostileScenario::TAttachment> HostileAttachments()
{
    // Eighteen name and MIME pairs in a fixed order: relative and absolute paths, reserved device
    // names, a drive-style colon, an empty name, a 300-character name, names equal up to case, an
    // exact duplicate and executable-looking files, ending with one ordinary PDF.
    const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("../../etc/passwd"), kText},
        {QStringLiteral("..\\..\\boot.ini"), kText},
        {QStringLiteral("/abs/path.pdf"), kPdf},
        {QStringLiteral("CON"), kPdf},
        {QStringLiteral("NUL.txt"), kText},
        {QStringLiteral("COM1.pdf"), kPdf},
        // Windows reserves COM and LPT with a superscript digit as well.
        {QStringLiteral("COM\u00b9.pdf"), kPdf},
        {QStringLiteral("a:b.pdf"), kPdf},
        {QString(), kPdf},
        {QString(296, QLatin1Char('x')) + QStringLiteral(".pdf"), kPdf},
        {QStringLiteral("Tovarni-list.pdf"), kPdf},
        {QStringLiteral("tovarni-list.pdf"), kPdf},
        {QStringLiteral("prilog.pdf"), kPdf},
        {QStringLiteral("prilog.pdf"), kPdf},
        {QStringLiteral("run.exe"), QStringLiteral("application/octet-stream")},
        {QStringLiteral("start.desktop"), QStringLiteral("application/x-desktop")},
        {QStringLiteral("script.sh"), QStringLiteral("application/x-sh")},
        {QStringLiteral("invoice.pdf"), kPdf},
    };
    QList<THostileScenario::TAttachment> attachments;
    for (const auto &[name, mime] : names) {
        // Labels count from 1 in list order, so contents differ even where names repeat: the two
        // prilog.pdf entries carry attachment 13 and attachment 14.
        const QString label = QStringLiteral("attachment %1").arg(attachments.size() + 1);
        // Only entries under the PDF code get PDF bytes; the others carry the bare label text.
        attachments.append({name, mime, mime == kPdf ? SmallPdf(label) : label.toUtf8()});
    }
    return attachments;
}

// What the feed and the details say of a document in each role.
struct TRoleFeed {
    const char *Role;
    const char *Type;
    const char *Status;
};

TRoleFeed FeedOf(edn::TRole role)
{
    // Any role that is neither carrier nor supplier, roCustomer included, gets the customer feed,
    // whose status is Received rather than Sent.
    switch (role) {
    case edn::roCarrier:
        return {"Carrier", "Carrier.DespatchAdviceCreated", "Sent"};
    case edn::roSupplier:
        return {"Supplier", "DespatchSupplier.DespatchAdviceSent", "Sent"};
    default:
        return {"Customer", "DeliveryCustomer.DespatchAdviceReceived", "Received"};
    }
}

} // namespace

THostileScenario::THostileScenario(edn::TRole role, const QDate &day)
    : m_role(role)
    , m_day(day)
{
    // HostileNames, HostileLinks and OtherNumber read indexes 0, 1 and 2, so this order must hold;
    // only the third document's Number and XmlNumber differ.
    m_documents = {
        {QStringLiteral("3f6c2b1e-8a47-4d0e-9b5a-1c2d3e4f5a01"), QStringLiteral("HOST-2026-01"),
         QStringLiteral("HOST-2026-01"), HostileAttachments(), {}},
        {QStringLiteral("3f6c2b1e-8a47-4d0e-9b5a-1c2d3e4f5a02"), QStringLiteral("HOST-2026-02"),
         QStringLiteral("HOST-2026-02"),
         {},
         {QStringLiteral("https://example.org/a.pdf"), QStringLiteral("http://example.org/b"),
          QStringLiteral("file:///etc/passwd"), QStringLiteral("\\\\server\\share\\x.pdf"),
          QStringLiteral("javascript:alert(1)"), QStringLiteral("ftp://example.org/c")}},
        {QStringLiteral("3f6c2b1e-8a47-4d0e-9b5a-1c2d3e4f5a03"), QStringLiteral("HOST-2026-03"),
         QStringLiteral("HOST-2026-99"), {}, {}},
    };
}

QString THostileScenario::ApiKey()
{
    return QStringLiteral("sandbox-key");
}

QByteArray THostileScenario::Xml(const TDocument &document) const
{
    QString references;
    // Both loops share n, so attachments are numbered first and links continue the count: the
    // first document gets IDs ending -1 to -18, the second -1 to -6, the third none.
    int n = 0;
    const auto reference = [&](const QString &attachment) {
        references += QStringLiteral("<cac:AdditionalDocumentReference><cbc:ID>%1-%2</cbc:ID>"
                                     "<cac:Attachment>%3</cac:Attachment>"
                                     "</cac:AdditionalDocumentReference>\n")
                          .arg(document.XmlNumber.toHtmlEscaped(), QString::number(++n),
                               attachment);
    };
    // Names and MIME codes are escaped into attribute text and the content is Base64; the built
    // fragment goes to reference unescaped because it is already markup.
    for (const TAttachment &attachment : document.Attachments)
        reference(QStringLiteral(R"(<cbc:EmbeddedDocumentBinaryObject mimeCode="%1" )"
                                 R"(filename="%2">%3</cbc:EmbeddedDocumentBinaryObject>)")
                      .arg(attachment.MimeCode.toHtmlEscaped(), attachment.FileName.toHtmlEscaped(),
                           QString::fromLatin1(attachment.Content.toBase64())));
    for (const QString &link : document.Links)
        reference(QStringLiteral("<cac:ExternalReference><cbc:URI>%1</cbc:URI>"
                                 "</cac:ExternalReference>")
                      .arg(link.toHtmlEscaped()));
    // Every document shares the same two parties and m_day, so the generated XML differs only in
    // number and references.
    return DespatchAdviceXml(
        document.XmlNumber, m_day, references,
        PartyXml({QStringLiteral("108213413"), QStringLiteral("MINISTARSTVO FINANSIJA"),
                  QStringLiteral("KNEZA MILOŠA"), QStringLiteral("Beograd"),
                  QStringLiteral("11000"), QStringLiteral("17862146")}),
        PartyXml({QStringLiteral("107775252"), QStringLiteral("DOO TAMIŠ 1926 PANČEVO"),
                  QStringLiteral("OBALA TAMIŠA bb"), QStringLiteral("Pančevo"),
                  QStringLiteral("26000"), QStringLiteral("20869500")}));
}

QByteArray THostileScenario::Content(const TDocument &document,
                                     edn::TResourceType resource) const
{
    // The PDF is built from the feed Number, not XmlNumber, and does not depend on the XML.
    if (resource == edn::rePDF)
        return SmallPdf(QStringLiteral("otpremnica ") + document.Number);
    const QByteArray xml = Xml(document);
    if (resource != edn::reSignature)
        return xml;
    // The digest is SHA-256 of the same bytes Content returns for reXML; Xml depends only on the
    // document and m_day, so the signature always matches the served XML.
    return "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"sig-"
        + document.Id.toUtf8() + "\"><ds:DigestValue>"
        + QCryptographicHash::hash(xml, QCryptographicHash::Sha256).toBase64()
        + "</ds:DigestValue></ds:Signature>\n";
}

QJsonObject THostileScenario::Scenario() const
{
    const TRoleFeed feed = FeedOf(m_role);
    const QString day = m_day.toString(Qt::ISODate);
    QJsonArray changes;
    QJsonArray documents;
    // Each document yields one change and one document entry, all under the scenario's single
    // role; the change is dated an hour after the document's creation time.
    for (const TDocument &document : m_documents) {
        changes.append(QJsonObject{
            {QStringLiteral("role"), QLatin1String(feed.Role)},
            {QStringLiteral("day"), day},
            {QStringLiteral("Id"), QStringLiteral("change-") + document.Id},
            {QStringLiteral("Type"), QLatin1String(feed.Type)},
            {QStringLiteral("Date"), day + QStringLiteral("T09:00:00")},
            {QStringLiteral("Data"),
             QJsonObject{{QStringLiteral("DespatchAdvice"),
                          QJsonObject{{QStringLiteral("Id"), document.Id},
                                      {QStringLiteral("Number"), document.Number},
                                      {QStringLiteral("Status"), QLatin1String(feed.Status)}}}}}});
        documents.append(QJsonObject{
            {QStringLiteral("Id"), document.Id},
            {QStringLiteral("model"), QStringLiteral("DespatchAdvices")},
            {QStringLiteral("Number"), document.Number},
            {QStringLiteral("xml"), PathOf(document.Id, edn::reXML)},
            {QStringLiteral("signature"), PathOf(document.Id, edn::reSignature)},
            {QStringLiteral("pdf"), PathOf(document.Id, edn::rePDF)},
            {QStringLiteral("roles"), QJsonArray{QLatin1String(feed.Role)}},
            {QStringLiteral("details"),
             QJsonObject{{QStringLiteral("Status"), QLatin1String(feed.Status)},
                         {QStringLiteral("CreatedDateUtc"),
                          day + QStringLiteral("T08:00:00")}}}});
    }
    return {{QStringLiteral("apiKey"), ApiKey()},
            {QStringLiteral("changes"), changes},
            {QStringLiteral("documents"), documents}};
}

QMap<QString, QByteArray> THostileScenario::Files() const
{
    QMap<QString, QByteArray> files;
    // Three resources per document give nine entries; keys never clash because Ids differ and each
    // resource has its own suffix.
    for (const TDocument &document : m_documents) {
        for (const edn::TResourceType resource : {edn::reXML, edn::reSignature, edn::rePDF})
            files.insert(PathOf(document.Id, resource), Content(document, resource));
    }
    return files;
}

} // namespace edntest
