#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace edn {

// Decodes base64 text that arrives in pieces split anywhere, with the verdict and the bytes
// that QByteArray::fromBase64Encoding with AbortOnBase64DecodingErrors gives for the whole
// text once its blanks are taken out: padding only at the very end, and none needed. Only a
// few characters are held between pieces, so a file of any size passes through it.
class TBase64Decoder {
public:
    // Decodes the next piece of text and appends its bytes to *decoded. Blanks are skipped
    // (QChar::isSpace); false once the text can no longer be base64.
    bool Add(QStringView text, QByteArray *decoded);
    // The same for text in ASCII; a byte above ASCII is refused.
    bool Add(QByteArrayView text, QByteArray *decoded);
    // Decodes the end of the text; false when the text as a whole is not base64.
    bool Finish(QByteArray *decoded);

private:
    template <typename Char>
    bool AddText(const Char *begin, const Char *end, QByteArray *decoded);

    // Characters not decoded yet: less than a group of four, or the last group with its
    // padding.
    QByteArray m_pending;
    int m_padding = 0;
    bool m_failed = false;
};

} // namespace edn
