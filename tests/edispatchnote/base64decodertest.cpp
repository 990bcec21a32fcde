// The base64 decoder that embedded files go through piece by piece: whatever the pieces, the
// verdict and the bytes are those of decoding the whole text at once, as the reader did
// before it read attachments in pieces.
#include "edispatchnote/base64decoder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using edn::TBase64Decoder;

namespace {

struct Decoded {
    bool ok = false;
    QByteArray bytes;
};

// The whole text at once: blanks out, anything else above ASCII taken for an illegal letter.
Decoded WholeText(const QString &text)
{
    QByteArray compact;
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '!');
    }
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    return {result.decodingStatus == QByteArray::Base64DecodingStatus::Ok, result.decoded};
}

// The text in the pieces that end at the given positions, as characters or, for text in
// ASCII, as bytes.
template <typename Text>
Decoded InPieces(const Text &text, const QList<qsizetype> &cuts)
{
    TBase64Decoder decoder;
    Decoded result{true, {}};
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        result.ok = result.ok && decoder.Add(text.sliced(from, cut - from), &result.bytes);
        from = cut;
    }
    result.ok = result.ok && decoder.Add(text.sliced(from), &result.bytes)
        && decoder.Finish(&result.bytes);
    if (!result.ok)
        result.bytes.clear();
    return result;
}

void ExpectSame(const QString &text, const QList<qsizetype> &cuts)
{
    const Decoded whole = WholeText(text);
    const Decoded characters = InPieces(QStringView(text), cuts);
    EXPECT_EQ(characters.ok, whole.ok);
    EXPECT_EQ(characters.bytes, whole.bytes);
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        const QByteArray bytes = text.toLatin1();
        const Decoded asBytes = InPieces(QByteArrayView(bytes), cuts);
        EXPECT_EQ(asBytes.ok, whole.ok);
        EXPECT_EQ(asBytes.bytes, whole.bytes);
    }
}

struct TextCase {
    const char *name;
    QString text;
};

const TextCase kTexts[] = {
    {"empty", QString()},
    {"blanks only", QStringLiteral(" \r\n\t ")},
    {"padded", QStringLiteral("SGVsbG8=")},
    {"padded twice", QStringLiteral("SGVsbA==")},
    {"without padding", QStringLiteral("SGVsbG8")},
    {"one letter over a group", QStringLiteral("SGVsb")},
    {"one letter", QStringLiteral("S")},
    {"broken lines", QStringLiteral("SGVs\nbG8g\r\nd29y\nbGQ=\n")},
    {"blanks between the letters", QStringLiteral(" S G\tV s b G 8 = ")},
    {"blanks between the padding", QStringLiteral("SGVsbA= =")},
    {"unicode blanks", QStringLiteral("SGVs\u00a0bG8g\u2003d29y bGQ=\u2028")},
    {"padding too short for the length", QStringLiteral("SGVsbA=")},
    {"padding three times", QStringLiteral("SGVsbG8===")},
    {"padding alone", QStringLiteral("====")},
    {"padding in the middle", QStringLiteral("SGV=sbG8")},
    {"a group after the padding", QStringLiteral("SGVsbA==SGVs")},
    {"a letter after the padding and a blank", QStringLiteral("SGVsbG8= A")},
    {"an illegal letter", QStringLiteral("SGVs@G8=")},
    {"url alphabet", QStringLiteral("SGV-bG8_")},
    {"a letter above ASCII", QStringLiteral("SGVsé G8=")},
};

TEST(Base64Decoder, DecodesInAnyTwoCutsAsTheWholeText)
{
    for (const TextCase &text : kTexts) {
        SCOPED_TRACE(text.name);
        for (qsizetype first = 0; first <= text.text.size(); ++first) {
            for (qsizetype second = first; second <= text.text.size(); ++second) {
                SCOPED_TRACE(testing::Message() << "cut at " << first << " and " << second);
                ExpectSame(text.text, {first, second});
            }
        }
    }
}

// Long text in lines of a length that is no multiple of four, in pieces of every small size.
TEST(Base64Decoder, DecodesLongTextInSmallPiecesAsTheWholeText)
{
    QByteArray content(1000, Qt::Uninitialized);
    QRandomGenerator random(17);
    for (char &byte : content)
        byte = static_cast<char>(random.bounded(256));
    QString text;
    const QString base64 = QString::fromLatin1(content.toBase64());
    for (qsizetype at = 0; at < base64.size(); at += 75)
        text += base64.mid(at, 75) + QStringLiteral("\r\n");
    ASSERT_EQ(WholeText(text).bytes, content);
    for (qsizetype piece = 1; piece <= 9; ++piece) {
        SCOPED_TRACE(testing::Message() << "pieces of " << piece);
        QList<qsizetype> cuts;
        for (qsizetype cut = piece; cut < text.size(); cut += piece)
            cuts.append(cut);
        ExpectSame(text, cuts);
    }
}

TEST(Base64Decoder, RefusesBytesAboveAscii)
{
    TBase64Decoder decoder;
    QByteArray decoded;
    EXPECT_FALSE(decoder.Add(QByteArrayView("SGVs\xc2\xa0" "bG8="), &decoded))
        << "a blank in UTF-8 is no blank in bytes";
    EXPECT_FALSE(decoder.Finish(&decoded));
}

} // namespace
