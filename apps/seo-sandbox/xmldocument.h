#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libxml/tree.h>

#include <memory>

// An XML document read with libxml2 the way the service reads what it is sent: nothing is
// fetched from the network, entities stay unexpanded and a document type declaration is
// refused before its declarations are read. Afterwards it only answers XPath look-ups, with
// the prefixes ar (application response), cac, cbc, ext and sbt bound.
class TXmlDocument {
public:
    // Throws std::runtime_error with a text for the sender when content is not a well-formed
    // document or declares a document type.
    static TXmlDocument Parse(const QByteArray &content);

    QString RootNamespace() const;
    QString RootName() const;
    // The trimmed texts of the nodes xpath selects, in document order.
    QStringList Texts(const char *xpath) const;
    // The first of them; empty when xpath selects nothing.
    QString Text(const char *xpath) const;
    xmlDoc *Handle() const { return m_document.get(); }

private:
    struct TFree {
        void operator()(xmlDoc *document) const { xmlFreeDoc(document); }
    };

    explicit TXmlDocument(xmlDoc *document)
        : m_document(document)
    {}

    std::unique_ptr<xmlDoc, TFree> m_document;
};
