#pragma once

#include "edispatchnote/envelope.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Small helpers the library tests share: the public UBL samples and schemas, and files in
// temporary folders.
namespace edntest {

// The folder of the public UBL samples; empty when it is not beside the repository.
QString SamplesDir();

void WriteFile(const QString &path, const QByteArray &content);
QByteArray ReadFile(const QString &path);
// Every file below dir, as paths relative to it, sorted.
QStringList FilesBelow(const QString &dir);

// The OASIS UBL 2.1 schema of a document ("DespatchAdvice", "ApplicationResponse", ...) beside
// the repository; empty when it is not there.
QString UblSchema(const char *document);
// Whether xmllint finds the document valid against the schema; its messages when not.
testing::AssertionResult SchemaValid(const QByteArray &document, const QString &schema);

// A UBL despatch advice around the given body elements (namespaces cbc, cac, ext, sbt bound),
// with its number, its issue date and, unless the body names a supplier, the two parties it
// must have, empty.
QByteArray DespatchAdvice(const QByteArray &body);
// A UBL receipt advice around the given body elements, with its two parties, empty.
QByteArray ReceiptAdvice(const QByteArray &body);
// A UBL application response around the given body elements (the same namespaces bound).
QByteArray ApplicationResponse(const QByteArray &body);
// The document TUblWriter writes for the request, in memory; throws what the writer throws.
QByteArray WrittenRequest(const edn::TRequest &request);

} // namespace edntest
