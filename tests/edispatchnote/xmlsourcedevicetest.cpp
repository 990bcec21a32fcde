// The device the UBL reader reads documents through: an XML reader reading through it reads
// the same document, and at the start of every element of the watched name the plain start
// of its content can be taken directly, wherever the device's reads of the document end.
#include "edispatchnote/xmlsourcedevice.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using edn::TXmlSourceDevice;

namespace {

// Start tags of the watched name with '>' in attribute values, the name in text (with an odd
// quote), in a comment and in a longer name, an empty element, and contents that begin plain
// and go on with a reference, a CDATA section, a ']' or a letter above ASCII.
const QByteArray kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<r xmlns="urn:r" xmlns:b="urn:b">
<b:Blob a="x>y" b='">'>QUFB
QkJC
</b:Blob>
<note>Blob " > &amp; Blob</note><!-- <b:Blob>no</b:Blob> -->
<b:Blob/><b:Blob  />
<Blob>RERE&#43;RUVF</Blob>
<b:Blobs>not watched</b:Blobs>
<b:Blob><![CDATA[RkZG]]></b:Blob>
<b:Blob>R0dH]SEhI</b:Blob>
<b:Blob>SUlJé</b:Blob>
<b:Blob></b:Blob>
</r>
)";

QStringList Tokens(QIODevice &device)
{
    QXmlStreamReader xml(&device);
    QStringList tokens;
    while (!xml.atEnd()) {
        xml.readNext();
        tokens.append(xml.tokenString() + u' ' + xml.name().toString() + u' '
                      + xml.text().toString());
    }
    if (xml.hasError())
        tokens.append(xml.errorString());
    return tokens;
}

// For each Blob element: what was taken directly at its start ("-" where nothing could be),
// and after a bar the rest of its text, as the XML reader gives it.
QStringList Blobs(TXmlSourceDevice &source)
{
    QXmlStreamReader xml(&source);
    QStringList blobs;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Blob")
            continue;
        QString blob = source.AtElementContent() ? QString() : QStringLiteral("-");
        for (QByteArrayView run = source.TakePlainText(); !run.isEmpty();
             run = source.TakePlainText())
            blob += QString::fromLatin1(run);
        blobs.append(blob + u'|' + xml.readElementText());
    }
    if (xml.hasError())
        blobs.append(xml.errorString());
    return blobs;
}

TEST(XmlSourceDevice, ReadsTheSameDocumentWhereverItsReadsEnd)
{
    QByteArray bytes = kDocument;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList direct = Tokens(buffer);
    for (qsizetype chunk = 1; chunk <= 48; ++chunk) {
        SCOPED_TRACE(testing::Message() << "chunks of " << chunk);
        buffer.seek(0);
        TXmlSourceDevice source(buffer, "Blob", chunk);
        EXPECT_EQ(Tokens(source), direct);
    }
}

TEST(XmlSourceDevice, HandsOverThePlainStartOfEachWatchedElement)
{
    const QStringList expected = {
        QStringLiteral("QUFB\nQkJC\n|"),
        QStringLiteral("-|"),
        QStringLiteral("-|"),
        QStringLiteral("RERE|+RUVF"),
        QStringLiteral("|RkZG"),
        QStringLiteral("R0dH|]SEhI"),
        QStringLiteral("SUlJ|é"),
        QStringLiteral("|"),
    };
    QByteArray bytes = kDocument;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    for (qsizetype chunk = 1; chunk <= 48; ++chunk) {
        SCOPED_TRACE(testing::Message() << "chunks of " << chunk);
        buffer.seek(0);
        TXmlSourceDevice source(buffer, "Blob", chunk);
        EXPECT_EQ(Blobs(source), expected);
    }
}

} // namespace
