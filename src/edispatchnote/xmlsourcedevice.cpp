#include "edispatchnote/xmlsourcedevice.h"

#include <algorithm>
#include <cstring>

namespace edn {

namespace {

// QXmlStreamReader needs four bytes of its first read to tell the encoding; fewer it takes for
// the end of the document. Reads hand out no less, unless a start tag or the document ends.
constexpr qsizetype kLeastRead = 4;

bool IsPlain(char c)
{
    return (c >= 0x20 && c < 0x7f && c != '<' && c != '&' && c != ']') || c == '\t' || c == '\n'
        || c == '\r';
}

} // namespace

TXmlSourceDevice::TXmlSourceDevice(QIODevice &source, QByteArrayView localName,
                                   qsizetype chunkBytes)
    : m_source(source)
    , m_name(localName.toByteArray())
    , m_chunkBytes(chunkBytes)
{
    // The first read ends with the first start tag of the name at the earliest: at least four
    // bytes in.
    Q_ASSERT(localName.size() >= kLeastRead);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool TXmlSourceDevice::isSequential() const
{
    return true;
}

bool TXmlSourceDevice::AtElementContent() const
{
    return m_atContent;
}

QByteArrayView TXmlSourceDevice::TakePlainText()
{
    if (!m_atContent || (m_pos == m_buffer.size() && !Fill()))
        return {};
    const char *begin = m_buffer.constData() + m_pos;
    const char *end = std::find_if_not(begin, m_buffer.constData() + m_buffer.size(), IsPlain);
    m_pos += end - begin;
    // No tag starts in plain text: there is nothing in it to look at.
    m_scan = std::max(m_scan, m_pos);
    return {begin, end - begin};
}

qint64 TXmlSourceDevice::readData(char *data, qint64 maxSize)
{
    m_atContent = false;
    const qint64 size = std::min<qint64>(maxSize, NextCut() - m_pos);
    std::memcpy(data, m_buffer.constData() + m_pos, static_cast<size_t>(size));
    m_pos += size;
    if (m_pos == m_tagEnd) {
        m_atContent = !m_emptyElement;
        m_tagEnd = -1;
    }
    return size;
}

qint64 TXmlSourceDevice::writeData(const char *, qint64)
{
    return -1;
}

// How far the next read may go: to the end of the next start tag of the local name, else as
// far as the bytes looked at reach. Reads more of the source when too little of what was
// looked at is left to hand out.
qsizetype TXmlSourceDevice::NextCut()
{
    for (;;) {
        if (m_tagEnd >= 0)
            return m_tagEnd;
        if (m_inTag) {
            ScanTag();
            if (m_tagEnd >= 0 || !m_inTag)
                continue;
        } else if (const qsizetype found = m_name.indexIn(m_buffer, m_scan); found >= 0) {
            m_scan = found + m_name.pattern().size();
            m_inTag = true;
            m_quote = 0;
            m_previous = 0;
            continue;
        } else {
            // The last bytes may be the beginning of the name; they wait for the next chunk.
            m_scan = std::max(m_scan, m_buffer.size() - m_name.pattern().size() + 1);
        }
        if (m_scan - m_pos >= kLeastRead)
            return m_scan;
        if (!Fill()) {
            m_inTag = false;
            m_scan = m_buffer.size();
            return m_scan;
        }
    }
}

// Follows a tag from its name to the '>' that ends it, past attribute values in quotes. A '<'
// first means the name stood in text or a comment, or ended a tag: it was no start tag.
void TXmlSourceDevice::ScanTag()
{
    while (m_scan < m_buffer.size()) {
        const char c = m_buffer.at(m_scan);
        if (c == '<') {
            m_inTag = false;
            return;
        }
        ++m_scan;
        if (m_quote != 0) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '>') {
            m_inTag = false;
            m_tagEnd = m_scan;
            m_emptyElement = m_previous == '/';
            return;
        }
        m_previous = c;
    }
}

// Appends the next chunk of the source, first dropping what was handed out; false at its end.
bool TXmlSourceDevice::Fill()
{
    m_buffer.remove(0, m_pos);
    m_scan -= m_pos;
    if (m_tagEnd >= 0)
        m_tagEnd -= m_pos;
    m_pos = 0;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + m_chunkBytes);
    const qint64 read = m_source.read(m_buffer.data() + kept, m_chunkBytes);
    m_buffer.resize(kept + std::max<qint64>(read, 0));
    return read > 0;
}

} // namespace edn
