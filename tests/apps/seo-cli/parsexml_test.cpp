// seo-cli parse-xml as a user runs it: JSON on standard output and status 0, or the detail on
// standard error and status 1.
#include "edispatchnote/testfiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace edntest;

namespace {

// One run of the tool: its exit status and everything it wrote to each stream.
struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

CliRun SeoCli(const QStringList &arguments)
{
    QProcess process;
    // SEO_CLI must expand to a string literal naming the tool's executable, since QStringLiteral
    // only accepts literals.
    process.start(QStringLiteral(SEO_CLI), arguments);
    // Waits at most 30 seconds and does not check the result, so the test reads whatever status
    // and output the process has by then.
    process.waitForFinished(30'000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(SeoCli, ParseXmlPrintsTheRequest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("otpremnica.xml"));
    // The one attachment's file name starts with ../, and the embedded directory given below is
    // files inside the temporary folder.
    WriteFile(path, DespatchAdvice(
                        R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>
<cbc:EmbeddedDocumentBinaryObject mimeCode="text/plain"
 filename="../napomena.txt">SGVsbG8=</cbc:EmbeddedDocumentBinaryObject>
</cac:Attachment></cac:AdditionalDocumentReference>)"));
    const CliRun run = SeoCli({QStringLiteral("parse-xml"), path, QStringLiteral("--embedded-dir"),
                            dir.filePath(QStringLiteral("files"))});
    // Streaming the error output on failure puts the tool's own message into the test log.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject request = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(request.value(QStringLiteral("Id")).toString(), QStringLiteral("T-1"));
    EXPECT_EQ(request.value(QStringLiteral("IssueDate")).toString(), QStringLiteral("2026-12-01"));
    EXPECT_EQ(request.value(QStringLiteral("RequestType")).toString(),
              QStringLiteral("rtDespatchAdvice"));
    // The ../ prefix is not followed: the attachment lands inside files/, which the test never
    // creates, and holds the decoded bytes.
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("files/napomena.txt"))), QByteArray("Hello"));
}

TEST(SeoCli, ParseXmlFailsWithTheDetail)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.xml"));
    // An unterminated start tag, so parsing must fail.
    WriteFile(path, "<DespatchAdvice");
    const CliRun run = SeoCli({QStringLiteral("parse-xml"), path});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("broken.xml")) << run.err.toStdString();

    // Status 2, unlike the 1 of a failed parse, marks a command line the tool cannot use: no file
    // given, or an unknown command.
    EXPECT_EQ(SeoCli({QStringLiteral("parse-xml")}).status, 2);
    EXPECT_EQ(SeoCli({QStringLiteral("no-such-command")}).status, 2);
}

} // namespace
