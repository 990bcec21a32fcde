// A download takes the place of the local file only once what came is checked: the signed XML
// is the row's own document, a signature is XML, a PDF a PDF, none over a document's size.
// Against a real seo-sandbox serving what a misbehaving service might send with a 200.
#include "edispatchnote/despatchadvicexml.h"
#include "edispatchnote/sandboxprocess.h"

#include <seo/actions/resourcedownload.h>
#include <seo/domain/resourcestrings.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/error.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The sandbox accepts only this key; every served document and every row carries this one number.
const QString ApiKey = QStringLiteral("download-key");
const QString Number = QStringLiteral("OTP-77/26");

// What the service serves for one document: the file of one kind, the others plain and fine.
struct Served {
    const char *name;
    edn::TResourceType kind;
    // Served only for the file of this case's kind; the document's other two files are served
    // empty.
    QByteArray content;
    // empty: kept; else a part of the refusal
    QString refusal;
};

// The party is both supplier and customer, so only the number set here tells one document's XML
// from another's.
QByteArray Despatch(const QString &number)
{
    const QString party = edntest::PartyXml({QStringLiteral("100200300"), QStringLiteral("Dobavljač"),
                                             QStringLiteral("Ulica 1"), QStringLiteral("Beograd"),
                                             QStringLiteral("11000"), QStringLiteral("12345678")});
    return edntest::DespatchAdviceXml(number, QDate(2026, 12, 3), {}, party, party);
}

// Renaming the root keeps the XML well-formed but makes it a receipt advice, the wrong kind for a
// despatch advice row.
QByteArray Receipt()
{
    QByteArray xml = Despatch(Number);
    xml.replace("DespatchAdvice", "ReceiptAdvice");
    return xml;
}

// One fixed-form id per case, with n zero-padded to twelve digits: n = 3 ends in "000000000003".
QString Id(int n)
{
    return QStringLiteral("4b5e3c1a-0d2f-4e6a-9b7c-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// Gives each case's three files distinct sandbox paths, for example n = 2 and a PDF give "docs/2."
// followed by the PDF kind's number.
QString FileOf(int n, edn::TResourceType kind)
{
    return QStringLiteral("docs/%1.%2").arg(n).arg(int(kind));
}

class ResourceDownloadTest : public ::testing::Test {
protected:
    static std::vector<Served> Cases()
    {
        const QByteArray html = "<!DOCTYPE html><html><body>Prijava</body></html>";
        const QByteArray json = R"({"detail":"maintenance"})";
        QByteArray huge = Despatch(Number);
        // The comment alone is kMaxDocumentBytes long, so the XML is still well-formed but over
        // the limit. The expected refusal states that limit in whole megabytes.
        huge.insert(huge.indexOf("<cbc:Note>"),
                    "<!--" + QByteArray(edn::TEDispatchNoteClient::kMaxDocumentBytes, 'x') + "-->");
        return {
            {"the document's own XML", edn::reXML, Despatch(Number), {}},
            {"another document's XML", edn::reXML, Despatch(QStringLiteral("OTP-78/26")),
             QStringLiteral("dokument broj „OTP-78/26“")},
            {"a receipt advice for a despatch advice", edn::reXML, Receipt(),
             seo::res::SEO_XML_WRONG_KIND_FMT.arg(seo::res::SEO_IMPORT_DESPATCH_ADVICE)},
            {"an HTML page as XML", edn::reXML, html, seo::res::PHARSING_XML_ERR},
            {"an XML larger than a document", edn::reXML, huge,
             seo::res::SEO_DOWNLOAD_TOO_LARGE_FMT.arg(
                 edn::TEDispatchNoteClient::kMaxDocumentBytes / (1024 * 1024))},
            {"a signature", edn::reSignature, "<Signature>abc</Signature>", {}},
            {"JSON as a signature", edn::reSignature, json, seo::res::SEO_DOWNLOAD_NOT_XML},
            {"a PDF", edn::rePDF, "%PDF-1.4\n%%EOF\n", {}},
            {"an HTML page as PDF", edn::rePDF, html, seo::res::SEO_DOWNLOAD_NOT_PDF},
            {"an empty PDF", edn::rePDF, {}, seo::res::SEO_DOWNLOAD_NOT_PDF},
        };
    }
};

TEST_F(ResourceDownloadTest, OnlyWhatPassesItsCheckReplacesTheLocalFile)
{
    const std::vector<Served> cases = Cases();
    QJsonArray documents;
    QMap<QString, QByteArray> files;
    // Each case becomes one sandbox document whose xml, signature and pdf entries all point to
    // files. Only the file of the case's kind holds the case's content.
    for (int n = 0; n < int(cases.size()); ++n) {
        QJsonObject document{{QStringLiteral("Id"), Id(n)},
                             {QStringLiteral("model"), QStringLiteral("DespatchAdvices")},
                             {QStringLiteral("Number"), Number},
                             {QStringLiteral("roles"), QJsonArray{QStringLiteral("Customer")}}};
        for (const auto &[key, kind] : {std::pair{"xml", edn::reXML},
                                        std::pair{"signature", edn::reSignature},
                                        std::pair{"pdf", edn::rePDF}}) {
            document.insert(QLatin1String(key), FileOf(n, kind));
            files.insert(FileOf(n, kind), cases[n].kind == kind ? cases[n].content : QByteArray());
        }
        documents.append(document);
    }
    edntest::TSandboxProcess sandbox(
        {{QStringLiteral("apiKey"), ApiKey}, {QStringLiteral("documents"), documents}}, files);
    ASSERT_TRUE(sandbox.IsRunning());
    edn::TServiceSettings settings;
    settings.BaseUrl = sandbox.BaseUrl();
    edn::TEDispatchNoteClient service(settings);
    QTemporaryDir folder;

    // All cases share one folder, so case n adds exactly one file and the count after it must be n
    // + 1.
    for (int n = 0; n < int(cases.size()); ++n) {
        const Served &c = cases[n];
        SCOPED_TRACE(c.name);
        // Row ids start at 1 while sandbox ids start at Id(0); the number is the same for every
        // row, so only the served XML can show another document.
        const seo::TDocumentRef document{n + 1, Id(n), QStringLiteral("W"), 1, Number};
        const QString local = seo::LocalResourcePath(folder.path(), document.SeoId, c.kind);
        QFile before(local);
        // The placeholder lets the check see whether a refused download left the local file as it
        // was.
        ASSERT_TRUE(before.open(QIODevice::WriteOnly) && before.write("kept") == 4);
        before.close();
        std::optional<seo::TDownloadedResource> downloaded;
        QString refusal;
        try {
            downloaded = seo::DownloadResource(service, ApiKey, document, c.kind, folder.path());
        } catch (const host::Error &error) {
            refusal = error.Text();
        }
        QFile after(local);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        if (c.refusal.isEmpty()) {
            // If an accepted case is refused, the refusal text is printed with the failure.
            ASSERT_TRUE(downloaded) << refusal.toStdString();
            EXPECT_EQ(downloaded->Path, local);
            EXPECT_EQ(after.readAll(), c.content);
            if (c.kind == edn::reXML) {
                EXPECT_EQ(downloaded->Document.Id, Number);
            }
        } else {
            EXPECT_FALSE(downloaded);
            EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
            // Each refusal names the local file it would have replaced.
            EXPECT_TRUE(refusal.contains(QFileInfo(local).fileName())) << refusal.toStdString();
            EXPECT_EQ(after.readAll(), QByteArray("kept"));
        }
        // A refused or accepted download must leave nothing in the folder beside the documents'
        // own files.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden
                                                | QDir::NoDotAndDotDot)
                      .size(),
                  n + 1)
            << "nothing but the documents' own files is left in the folder";
    }
}

} // namespace
