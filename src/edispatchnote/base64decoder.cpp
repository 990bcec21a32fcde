#include "edispatchnote/base64decoder.h"

#include <QChar>

namespace edn {

namespace {

bool IsBase64Letter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
        || c == u'+' || c == u'/';
}

} // namespace

// Keeps the letters and the padding, drops the blanks, and decodes the whole groups of four
// letters: each decodes to three bytes, whatever came before or comes after it. Only the last
// group, which may be padded or short, waits for the end of the text. Padding may only end the
// text: one or two '=' and nothing after them but blanks.
template <typename Char>
bool TBase64Decoder::AddText(const Char *begin, const Char *end, QByteArray *decoded)
{
    const qsizetype kept = m_pending.size();
    m_pending.resize(kept + (end - begin));
    char *out = m_pending.data() + kept;
    for (const Char *at = begin; at != end && !m_failed; ++at) {
        char16_t c = *at;
        // A byte above ASCII is part of a character, never base64 nor a blank.
        if constexpr (sizeof(Char) == 1) {
            if (c >= 0x80)
                c = QChar::ReplacementCharacter;
        }
        if (IsBase64Letter(c) && m_padding == 0) {
            *out++ = static_cast<char>(c);
        } else if (c == u'=' && m_padding < 2) {
            *out++ = '=';
            ++m_padding;
        } else if (!QChar::isSpace(c)) {
            m_failed = true;
        }
    }
    m_pending.truncate(out - m_pending.constData());
    if (m_failed)
        return false;
    const qsizetype whole = m_padding > 0 ? 0 : m_pending.size() / 4 * 4;
    if (whole > 0) {
        decoded->append(
            QByteArray::fromBase64(QByteArray::fromRawData(m_pending.constData(), whole)));
        m_pending.remove(0, whole);
    }
    return true;
}

bool TBase64Decoder::Add(QStringView text, QByteArray *decoded)
{
    return AddText(text.utf16(), text.utf16() + text.size(), decoded);
}

bool TBase64Decoder::Add(QByteArrayView text, QByteArray *decoded)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    return AddText(bytes, bytes + text.size(), decoded);
}

bool TBase64Decoder::Finish(QByteArray *decoded)
{
    if (m_failed)
        return false;
    // The last group is judged with the rules of the whole text: its length modulo four
    // and where its padding stands are the whole text's.
    const QByteArray::FromBase64Result last =
        QByteArray::fromBase64Encoding(m_pending, QByteArray::AbortOnBase64DecodingErrors);
    if (last.decodingStatus != QByteArray::Base64DecodingStatus::Ok) {
        m_failed = true;
        return false;
    }
    decoded->append(last.decoded);
    m_pending.clear();
    m_padding = 0;
    return true;
}

} // namespace edn
