#include "xmldocument.h"

#include "edispatchnote/ublnames.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <array>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

QString Utf8(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// Ends the parse at a document type declaration, before the declarations inside it are read;
// the parser then reports that it was stopped.
void RefuseDocumentType(void *context, const xmlChar *, const xmlChar *, const xmlChar *)
{
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

struct TPrefix {
    const char *Name;
    QByteArray Uri;
};

const std::array<TPrefix, 5> &Prefixes()
{
    using namespace edn::ubl;
    static const std::array<TPrefix, 5> prefixes{{
        {"ar", kApplicationResponse.toUtf8()},
        {"cac", kCac.toUtf8()},
        {"cbc", kCbc.toUtf8()},
        {"ext", kExt.toUtf8()},
        {"sbt", kSbt.toUtf8()},
    }};
    return prefixes;
}

} // namespace

TXmlDocument TXmlDocument::Parse(const QByteArray &content)
{
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
        xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!parser)
        throw std::bad_alloc();
    parser->sax->internalSubset = RefuseDocumentType;
    if (content.size() > std::numeric_limits<int>::max())
        throw std::runtime_error("XML dokument je veći od 2 GB, koliko parser čita odjednom.");
    // No XML_PARSE_NOENT (entities stay references) and no DTD loading; errors are read from
    // the parser, not printed. XML_PARSE_HUGE: without it libxml2 may refuse a text of more
    // than 10 MB (it does when it reads a document in parts, and later versions do from memory
    // too), and an attached scan is one text; the service takes such files.
    xmlDoc *document = xmlCtxtReadMemory(parser.get(), content.constData(),
                                         static_cast<int>(content.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING
                                             | XML_PARSE_HUGE);
    // Stopped at a document type declaration, the parser may still hand back what it read.
    if (parser->errNo == XML_ERR_USER_STOP) {
        xmlFreeDoc(document);
        throw std::runtime_error("XML dokument ne sme da sadrži deklaraciju tipa dokumenta "
                                 "(DOCTYPE).");
    }
    if (document != nullptr)
        return TXmlDocument(document);
    const xmlError *error = xmlCtxtGetLastError(parser.get());
    const QString text = error != nullptr && error->message != nullptr
        ? QString::fromUtf8(error->message).trimmed()
        : QStringLiteral("nepoznata greška");
    throw std::runtime_error(QStringLiteral("XML dokument nije ispravno formiran (red %1): %2")
                                 .arg(error != nullptr ? error->line : 0)
                                 .arg(text)
                                 .toStdString());
}

QString TXmlDocument::RootNamespace() const
{
    const xmlNode *root = xmlDocGetRootElement(m_document.get());
    return root != nullptr && root->ns != nullptr ? Utf8(root->ns->href) : QString();
}

QString TXmlDocument::RootName() const
{
    const xmlNode *root = xmlDocGetRootElement(m_document.get());
    return root != nullptr ? Utf8(root->name) : QString();
}

QStringList TXmlDocument::Texts(const char *xpath) const
{
    const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
        xmlXPathNewContext(m_document.get()), &xmlXPathFreeContext);
    if (!context)
        throw std::bad_alloc();
    for (const TPrefix &prefix : Prefixes())
        xmlXPathRegisterNs(context.get(), BAD_CAST prefix.Name, BAD_CAST prefix.Uri.constData());
    const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(BAD_CAST xpath, context.get()), &xmlXPathFreeObject);
    QStringList texts;
    if (!result || result->type != XPATH_NODESET || result->nodesetval == nullptr)
        return texts;
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
        xmlChar *text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
        texts.append(Utf8(text).trimmed());
        xmlFree(text);
    }
    return texts;
}

QString TXmlDocument::Text(const char *xpath) const
{
    return Texts(xpath).value(0);
}
