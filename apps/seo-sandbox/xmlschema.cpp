/*
 * Compiles the application-response schema from a local folder and checks parsed documents against
 * it, keeping only the first error libxml2 reports. Load and Validate both send libxml2's
 * structured errors through kKeepFirstError into an optional on the caller's stack, so each
 * compile or validation collects its own error. PathOf turns the error's node into the prefixed
 * path that the error carries.
 */
#include "xmlschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <new>
#include <stdexcept>

namespace {

QString Utf8(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// The path of an element or attribute with the prefixes the document uses; the root is named
// without its (default) prefix, as the service names paths.
QString PathOf(const xmlNode *node)
{
    // Steps are prepended while walking up the parents, so they come out root first. The walk ends
    // at the document node, whose type is neither element nor attribute. Example: a schemeID
    // attribute on cbc:EndpointID inside cac:Party under the root yields
    // /ApplicationResponse/cac:Party/cbc:EndpointID/@schemeID.
    QStringList steps;
    for (; node != nullptr; node = node->parent) {
        if (node->type == XML_ATTRIBUTE_NODE) {
            steps.prepend(QLatin1Char('@') + Utf8(node->name));
        } else if (node->type == XML_ELEMENT_NODE) {
            const bool prefixed = node->ns != nullptr && node->ns->prefix != nullptr;
            steps.prepend(prefixed ? Utf8(node->ns->prefix) + QLatin1Char(':') + Utf8(node->name)
                                   : Utf8(node->name));
        } else {
            break;
        }
    }
    // An error with no node gives an empty path.
    return steps.isEmpty() ? QString() : QLatin1Char('/') + steps.join(QLatin1Char('/'));
}

// Keeps the first error libxml2 reports into a std::optional<TXmlSchema::TError>. Generic in
// the error's type, which libxml2 made const in later versions.
const xmlStructuredErrorFunc kKeepFirstError = [](void *first, auto *error) {
    auto *kept = static_cast<std::optional<TXmlSchema::TError> *>(first);
    // Once an error is kept, later ones are dropped, so the text is the first one libxml2
    // reported, not the last.
    if (kept->has_value() || error == nullptr)
        return;
    kept->emplace(TXmlSchema::TError{
        error->message != nullptr ? QString::fromUtf8(error->message).trimmed() : QString(),
        PathOf(static_cast<const xmlNode *>(error->node)), error->line});
};

} // namespace

TXmlSchema TXmlSchema::Load(const QString &dir)
{
    const QString file = QDir(dir).filePath(QStringLiteral("maindoc/UBL-ApplicationResponse-2.1.xsd"));
    // A missing file is reported by name here, before libxml2 is asked to read it.
    if (!QFileInfo(file).isFile())
        throw std::runtime_error(
            QStringLiteral("cannot load the schema: %1 does not exist").arg(file).toStdString());
    const std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(QFile::encodeName(file).constData()), &xmlSchemaFreeParserCtxt);
    if (!parser)
        throw std::bad_alloc();
    std::optional<TError> first;
    xmlSchemaSetParserStructuredErrors(parser.get(), kKeepFirstError, &first);
    xmlSchema *schema = xmlSchemaParse(parser.get());
    if (schema == nullptr)
        throw std::runtime_error(QStringLiteral("cannot load the schema %1: %2")
                                     .arg(file, first ? first->Text : QStringLiteral("unknown error"))
                                     .toStdString());
    return TXmlSchema(schema);
}

std::optional<TXmlSchema::TError> TXmlSchema::Validate(const TXmlDocument &document) const
{
    const std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> context(
        xmlSchemaNewValidCtxt(m_schema.get()), &xmlSchemaFreeValidCtxt);
    if (!context)
        throw std::bad_alloc();
    std::optional<TError> first;
    xmlSchemaSetValidStructuredErrors(context.get(), kKeepFirstError, &first);
    const int result = xmlSchemaValidateDoc(context.get(), document.Handle());
    if (result == 0)
        return std::nullopt;
    // A non-zero result that came with no reported error still yields an error: the code goes in
    // the text, the path is empty and the line is 0.
    if (!first)
        first = TError{QStringLiteral("Dokument ne odgovara šemi (greška %1).").arg(result), {}, 0};
    return first;
}
