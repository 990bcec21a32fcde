/*
 * Gives the tests file helpers: finding the sample and schema folders fixed at build time,
 * writing, reading and listing files, checking XML against a schema by running xmllint, and
 * building small UBL documents around a body a test supplies. All the document builders go through
 * UblDocument, which fixes the number T-1 and the issue date 2026-12-01. Tests search for and
 * replace these values, and count lines from its fixed layout.
 */
#include "testfiles.h"

#include "edispatchnote/ublwriter.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace edntest {

QString SamplesDir()
{
    const QString dir = QStringLiteral(SEO_UBL_SAMPLES);
    // Returns empty when the folder is not there, which the tests take as a reason to skip.
    return QFileInfo(dir).isDir() ? dir : QString();
}

void WriteFile(const QString &path, const QByteArray &content)
{
    // Missing parent folders are made first, so callers may write to nested paths inside a fresh
    // temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed or short write ends the whole test program, since every caller relies on the file
    // being there in full.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesBelow(const QString &dir)
{
    QStringList files;
    // Hidden and system files are listed too. The paths are relative to dir and sorted, so a
    // result can be compared with a literal list of expected files.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dir).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QString UblSchema(const char *document)
{
    const QString schema = QStringLiteral(SEO_UBL_SCHEMAS "/maindoc/UBL-%1-2.1.xsd")
                               .arg(QString::fromLatin1(document));
    return QFileInfo(schema).isFile() ? schema : QString();
}

testing::AssertionResult SchemaValid(const QByteArray &document, const QString &schema)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // Without xmllint every check fails with this hint instead of passing unchecked.
    if (xmllint.isEmpty())
        return testing::AssertionFailure()
            << "xmllint is not installed: it comes with the Debian package libxml2-utils, "
               "which ./run installs";
    QTemporaryDir dir;
    if (!dir.isValid())
        return testing::AssertionFailure() << "no temporary folder";
    const QString path = dir.filePath(QStringLiteral("document.xml"));
    WriteFile(path, document);
    QProcess process;
    // --nonet stops xmllint from fetching anything over the network, so the schema and everything
    // it imports must come from local files.
    process.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                            QStringLiteral("--schema"), schema, path});
    if (!process.waitForFinished(60'000))
        return testing::AssertionFailure() << "xmllint did not finish";
    // A crash or any nonzero exit counts as invalid. The failure message carries xmllint's errors
    // followed by the whole document.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return testing::AssertionFailure()
            << "xmllint: " << process.readAllStandardError().toStdString() << "\n"
            << document.toStdString();
    return testing::AssertionSuccess();
}

namespace {

QByteArray UblDocument(const QByteArray &root, const QByteArray &body)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<)" + root + R"( xmlns="urn:oasis:names:specification:ubl:schema:xsd:)" + root + R"(-2"
 xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
 xmlns:ext="urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"
 xmlns:sbt="http://mfin.gov.rs/srbdt/srbdtext">
<cbc:ID>T-1</cbc:ID>
<cbc:IssueDate>2026-12-01</cbc:IssueDate>
)" + body + "\n</" + root + ">\n";
}

} // namespace

QByteArray DespatchAdvice(const QByteArray &body)
{
    // When the body names a supplier, no empty parties are added, so such a body must bring its
    // own customer party as well.
    if (body.contains("DespatchSupplierParty"))
        return UblDocument("DespatchAdvice", body);
    // The empty parties go after the body, so a body's lines keep the numbers they would have in a
    // document without them.
    return UblDocument("DespatchAdvice", body + "\n<cac:DespatchSupplierParty/>"
                                                "<cac:DeliveryCustomerParty/>");
}

QByteArray ReceiptAdvice(const QByteArray &body)
{
    // Both empty parties are always added, after the body.
    return UblDocument("ReceiptAdvice", body + "\n<cac:DeliveryCustomerParty/>"
                                               "<cac:DespatchSupplierParty/>");
}

QByteArray ApplicationResponse(const QByteArray &body)
{
    return UblDocument("ApplicationResponse", body);
}

QByteArray WrittenRequest(const edn::TRequest &request)
{
    QByteArray document;
    QBuffer buffer(&document);
    // The buffer writes into document, so the writer's output ends up in memory with no file
    // involved.
    buffer.open(QIODevice::WriteOnly);
    edn::TUblWriter().Write(request, buffer);
    return document;
}

} // namespace edntest
