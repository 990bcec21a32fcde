#pragma once

#include "xmldocument.h"

#include <QString>

#include <libxml/xmlschemas.h>

#include <memory>
#include <optional>

// The OASIS UBL 2.1 schema of application responses, compiled once from a local schema folder
// (its imports are read from the same folder, never from the network) and shared by the
// server's threads: each validation has a context of its own.
class TXmlSchema {
public:
    // The first fault a validation finds: libxml2's text, the element's path with the prefixes
    // of the document ("/ApplicationResponse/cac:SenderParty/cbc:EndpointID") and its line.
    struct TError {
        QString Text;
        QString Path;
        int Line = 0;
    };

    // Compiles DIR/maindoc/UBL-ApplicationResponse-2.1.xsd; throws std::runtime_error naming
    // the file and the first error when it cannot.
    static TXmlSchema Load(const QString &dir);

    // Nothing when the document is valid.
    std::optional<TError> Validate(const TXmlDocument &document) const;

private:
    struct TFree {
        void operator()(xmlSchema *schema) const { xmlSchemaFree(schema); }
    };

    explicit TXmlSchema(xmlSchema *schema)
        : m_schema(schema)
    {}

    std::unique_ptr<xmlSchema, TFree> m_schema;
};
