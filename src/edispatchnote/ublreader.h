#pragma once

#include "edispatchnote/envelope.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

class QIODevice;

namespace edn {

// A file embedded in a document, decoded, waiting to be written out. Reference is the index
// of its element in the request's AdditionalDocumentReferences.
struct TEmbeddedFile {
    qsizetype Reference = 0;
    QString FileName;
    QString MimeCode;
    QByteArray Content;
};

// Reads a UBL 2.1 despatch advice, receipt advice or application response into a request
// record, in one streaming pass. Embedded files are decoded and handed back, not written:
// the caller writes them only when the whole document was read. Hostile input (a document
// type declaration, entities, a wrong root) is refused with a TFailure.
class TUblReader {
public:
    // Throws TFailure with a text for the user; sourceName names the document in that text.
    TRequest Read(QIODevice &device, const QString &sourceName, QList<TEmbeddedFile> *embedded);

private:
    bool Is(QStringView ns, QStringView name) const;
    QStringView Attribute(const char *name) const;
    QString Text();
    [[noreturn]] void Fail(const QString &detail) const;

    void ReadRoot();
    void ReadExtensions(int depth);
    void ReadCountryExtension();
    void ReadAdditionalDocumentReference();
    void ReadDocumentReference(TDocumentReference &reference, TAttachment *attachment);
    bool ReadAttachment(TAttachment &attachment, const QString &fallbackName);
    void ReadPartyHolder(TParty &party, bool *present);
    void ReadParty(TParty &party);
    void ReadAddress(TPostalAddress &address);
    void ReadContact(TContact &contact);
    void ReadShipment();
    void ReadShipmentStage(TShipmentStage &stage);
    void ReadDriver(TContact &driver);
    void ReadDelivery(TDelivery &delivery);
    void ReadLine();
    void ReadItem(TItem &item);
    void ReadDocumentResponse();
    QString ReadChildId();

    QXmlStreamReader m_xml;
    QString m_sourceName;
    TRequest m_request;
    QList<TEmbeddedFile> *m_embedded = nullptr;
    bool m_firstDocumentReference = true;
};

} // namespace edn
