#pragma once

#include "edispatchnote/datetimes.h"
#include "edispatchnote/envelope.h"

#include <QString>
#include <QXmlStreamReader>

class QIODevice;

namespace edn {

class TEmbeddedFileWriter;
class TXmlSourceDevice;

// Reads a UBL 2.1 despatch advice, receipt advice or application response into a request
// record, in one streaming pass. Embedded files are decoded as they are met, straight into
// the writer, whose Write the caller calls only when the whole document was read; their text
// is taken from the document in pieces, so that no file is ever held whole. Hostile input (a
// document type declaration, entities, a wrong root) is refused with a TFailure.
class TUblReader {
public:
    // Throws TFailure with a text for the user; sourceName names the document in that text.
    // Without a writer the embedded files are only checked.
    TRequest Read(QIODevice &device, const QString &sourceName, TEmbeddedFileWriter *files);

private:
    bool Is(QStringView ns, QStringView name) const;
    QStringView Attribute(const char *name) const;
    QString Text();
    void Skip();
    [[noreturn]] void Fail(const QString &detail) const;

    // The text of the current element, with its name and line for a refusal.
    struct TStatedValue {
        QString Element;
        qint64 Line = 0;
        QString Text;
    };
    qint64 Line() const;
    QString ElementName() const;
    TStatedValue Stated();
    [[noreturn]] void FailValue(const TStatedValue &value, const QString &problem) const;
    // The current element's text as a value; a text that is no such value refuses the document
    // with the element, its line and the text. A quantity or measure is an xsd:decimal that is
    // not negative.
    double ReadQuantity();
    QDate ReadDate();
    TParsedTime ReadTime();
    int ReadPostalZone();

    void ReadRoot();
    void ReadExtensions(int depth);
    void ReadCountryExtension();
    void ReadAdditionalDocumentReference();
    void ReadDocumentReference(TDocumentReference &reference, TAttachment *attachment);
    bool ReadAttachment(TAttachment &attachment, const QString &fallbackName);
    void ReadEmbeddedFile(const QString &fileName, const QString &mimeCode);
    template <typename Take>
    void TakeDirectText(Take take);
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
    TXmlSourceDevice *m_source = nullptr;
    // Text is taken directly only from documents in UTF-8, whose bytes are its characters.
    bool m_utf8 = true;
    // What the XML reader did not see of the text taken directly, for its line and column
    // numbers: the line breaks, and on its line m_shiftLine, the columns.
    qint64 m_takenLines = 0;
    qint64 m_shiftLine = -1;
    qint64 m_columnShift = 0;
    QString m_sourceName;
    TRequest m_request;
    TEmbeddedFileWriter *m_files = nullptr;
    bool m_firstDocumentReference = true;
};

} // namespace edn
