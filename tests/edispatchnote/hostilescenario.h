#pragma once

#include <edispatchnote/enums.h>

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace edntest {

// A sandbox scenario of despatch advices that try on their reader what a downloaded document
// can try: attachments whose names climb out of the folder, name Windows devices, clash with
// one another or look like programs; links of every scheme, a UNC path among them; and a
// document whose own number is not the one the feed gives it. Every document has its XML
// (valid UBL 2.1), a signature and a PDF, and comes in one role's feed, so that it can be
// listed, downloaded and read like any other: TSandboxProcess(Scenario(), Files()).
class THostileScenario {
public:
    // A file embedded in a document, as the document names it.
    struct TAttachment {
        QString FileName; // @filename as written in the XML
        QString MimeCode;
        QByteArray Content; // no two attachments of the scenario have the same
    };

    // A despatch advice of the scenario. Each attachment and each link has a
    // cac:AdditionalDocumentReference of its own, in this order, with the cbc:ID
    // "<XmlNumber>-<n>" counted from 1 over both.
    struct TDocument {
        QString Id;        // the SEO identifier
        QString Number;    // the number the feed and the details give it
        QString XmlNumber; // its cbc:ID
        QList<TAttachment> Attachments;
        QStringList Links; // cac:ExternalReference/cbc:URI
    };

    // The documents come in the feed of role (carrier, customer or supplier) on day, and only
    // that role sees them.
    explicit THostileScenario(edn::TRole role = edn::roCustomer,
                              const QDate &day = QDate(2026, 12, 1));

    static QString ApiKey();

    // Attachments with hostile names, and a plain one.
    const TDocument &HostileNames() const { return m_documents[0]; }
    // External references of every scheme.
    const TDocument &HostileLinks() const { return m_documents[1]; }
    // No attachments; its cbc:ID differs from the number of its feed.
    const TDocument &OtherNumber() const { return m_documents[2]; }
    const QList<TDocument> &Documents() const { return m_documents; }

    // The file the sandbox serves for a document: reXML, reSignature or rePDF.
    QByteArray Content(const TDocument &document, edn::TResourceType resource) const;
    // scenario.json: the API key, a change of the role's feed per document and the documents.
    QJsonObject Scenario() const;
    // The documents' files, by their paths in the scenario folder.
    QMap<QString, QByteArray> Files() const;

private:
    QByteArray Xml(const TDocument &document) const;

    edn::TRole m_role;
    QDate m_day;
    QList<TDocument> m_documents;
};

} // namespace edntest
