#pragma once

#include <QByteArray>
#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QIODevice>

namespace edn {

// The device a QXmlStreamReader reads a document through, so that the text of one kind of
// element can be taken from the document directly instead of through the XML reader, which
// would hold the whole text at once. Each read ends right after a start tag of the given local
// name, so when the XML reader reports such an element, it has read nothing of its content;
// the plain part of that content may then be taken here, and the XML reader goes on after it.
// Only the bytes are looked at: whether a start tag is really the element (its namespace) is
// for the XML reader to say, and the document must be in UTF-8 (or ASCII). The local name is
// at least four bytes long.
class TXmlSourceDevice : public QIODevice {
public:
    // Reads source chunkBytes at a time; opens itself for reading.
    TXmlSourceDevice(QIODevice &source, QByteArrayView localName,
                     qsizetype chunkBytes = 64 * 1024);

    bool isSequential() const override;

    // True when the last read ended with a start tag of the local name that is not an empty
    // element ("/>"), and nothing was read since: the element's content comes next.
    bool AtElementContent() const;
    // Takes the next run of plain character data of that content: printable ASCII but '<',
    // '&' and ']', tabs and line breaks, the bytes as they stand in the document. Empty where
    // the content goes on with anything else, which the XML reader then reads. The run is
    // valid until the next call.
    QByteArrayView TakePlainText();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    qsizetype NextCut();
    void ScanTag();
    bool Fill();

    QIODevice &m_source;
    QByteArrayMatcher m_name;
    qsizetype m_chunkBytes;
    QByteArray m_buffer;
    // Positions in m_buffer: handed out before m_pos; looked at before m_scan; m_tagEnd is
    // just after the '>' of a start tag found and not handed out yet, or -1.
    qsizetype m_pos = 0;
    qsizetype m_scan = 0;
    qsizetype m_tagEnd = -1;
    // Inside a tag that starts with the local name: the quote of an attribute value open,
    // and the byte before.
    bool m_inTag = false;
    char m_quote = 0;
    char m_previous = 0;
    bool m_emptyElement = false;
    bool m_atContent = false;
};

} // namespace edn
