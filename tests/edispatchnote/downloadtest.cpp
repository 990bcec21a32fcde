// Downloads from a real sandbox playing the hostile scenario: faults aimed at one kind of file
// of one document or of every document, the call log of a run of downloads, and the hostile
// documents read by our reader: where their embedded files land, what becomes of their links,
// and the number a document gives itself.
#include "hostilescenario.h"
#include "sandboxprocess.h"
#include "testfiles.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace edn;
using namespace edntest;

namespace {

// The three kinds in the order each document is downloaded, which is also the order the call log
// is expected to show.
const TResourceType kResources[] = {reXML, reSignature, rePDF};

// These names are the "resource" values that faults match and that the sandbox logs; any kind
// other than signature or PDF is named xml.
QString ResourceName(TResourceType resource)
{
    return resource == reSignature ? QStringLiteral("signature")
        : resource == rePDF        ? QStringLiteral("pdf")
                                   : QStringLiteral("xml");
}

// Ok is the client's return value: false when no full response arrived, as with a broken transfer
// or an id refused before sending. Status and Problem come from the response.
struct TDownload {
    bool Ok = false;
    int Status = 0;
    QString Written;
    TProblemDetails Problem;
};

// Unlike the demo fixture, the sandbox is started by each test through Start, so a test can
// restart it with different faults; Client and Download need Start to have run first.
class DownloadTest : public testing::Test {
protected:
    // Copies the hostile scenario, replaces its fault list, and starts a new sandbox on it;
    // assigning the new pointer stops the previous process.
    void Start(const QJsonArray &faults = {})
    {
        QJsonObject scenario = m_scenario.Scenario();
        scenario.insert(QStringLiteral("faults"), faults);
        m_sandbox = std::make_unique<TSandboxProcess>(scenario, m_scenario.Files());
        ASSERT_TRUE(m_sandbox->IsRunning());
    }

    TEDispatchNoteClient Client() const
    {
        TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        return TEDispatchNoteClient(settings);
    }

    // Defaults to the customer role and despatch advices, the combination the hostile documents
    // are served in.
    TDownload Download(const QString &id, TResourceType resource, const QString &dir,
                       TRole role = roCustomer) const
    {
        TDownload download;
        download.Ok = Client().ResourceById(role, moDespatchAdvices, resource, dir,
                                            THostileScenario::ApiKey(), id, download.Status,
                                            download.Written, download.Problem);
        return download;
    }

    // Downloads a document's XML into m_dir/downloads and reads it as the module does, its
    // embedded files written into folder.
    TRequest DownloadAndRead(const THostileScenario::TDocument &document, const QString &folder)
    {
        // The status is checked without asserting, so parsing still runs and the caller's own
        // checks report what the reader made of the file.
        const TDownload download =
            Download(document.Id, reXML, m_dir.filePath(QStringLiteral("downloads")));
        EXPECT_EQ(download.Status, 200) << download.Problem.Detail.toStdString();
        TEnvelope envelope;
        // The prefilled reference gives the reader the folder for embedded files, as in the demo
        // test.
        envelope.Body.Request.AdditionalDocumentReferences.append(
            {TAttachment{QUrl::fromLocalFile(folder).toString(), {}}});
        TProblemDetails problem;
        EXPECT_TRUE(Client().ParseXML(download.Written, envelope, problem))
            << problem.Detail.toStdString();
        return envelope.Body.Request;
    }

    THostileScenario m_scenario;
    std::unique_ptr<TSandboxProcess> m_sandbox;
    QTemporaryDir m_dir;
};

TEST_F(DownloadTest, AFaultHitsOneKindOfFileOfOneDocumentOrOfEveryDocument)
{
    enum TEffect { efStatus, efBody, efBrokenTransfer };
    // The detail the status fault carries; a status download must hand it back unchanged in
    // Problem.Detail.
    const QString detail = QStringLiteral("Preuzimanje trenutno nije moguće.");
    // A truncated XML fragment served with status 200 in place of the real file.
    const QString body = QStringLiteral("<DespatchAdvice><cbc:ID>");
    struct Effect {
        const char *name;
        TEffect effect;
        QJsonObject keys;
    };
    // Each effect lists the fault keys it adds; truncateAt cuts the transfer after 10 bytes.
    const Effect effects[] = {
        {"a status with its detail", efStatus,
         {{QStringLiteral("status"), 503}, {QStringLiteral("Detail"), detail}}},
        {"a malformed body", efBody, {{QStringLiteral("body"), body}}},
        {"a broken transfer", efBrokenTransfer, {{QStringLiteral("truncateAt"), 10}}},
    };
    const QString target = m_scenario.HostileNames().Id;
    for (const Effect &effect : effects) {
        for (const TResourceType resource : kResources) {
            // Three effects, three kinds and two scopes give eighteen sandbox starts, each
            // downloading every kind of every document.
            for (const bool oneDocument : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << effect.name << " of " << ResourceName(resource).toStdString()
                             << (oneDocument ? " of one document" : " of every document"));
                // A fault always names the call and the resource; an Id is added only to narrow it
                // to the target document.
                QJsonObject fault = effect.keys;
                fault.insert(QStringLiteral("call"), QStringLiteral("ResourceById"));
                fault.insert(QStringLiteral("resource"), ResourceName(resource));
                if (oneDocument)
                    fault.insert(QStringLiteral("Id"), target);
                Start({fault});
                for (const THostileScenario::TDocument &document : m_scenario.Documents()) {
                    for (const TResourceType asked : kResources) {
                        SCOPED_TRACE((document.Number + u' ' + ResourceName(asked)).toStdString());
                        const bool hit =
                            asked == resource && (!oneDocument || document.Id == target);
                        QTemporaryDir dir;
                        const TDownload download = Download(document.Id, asked, dir.path());
                        // A malformed body is still a complete 200 download, and the client writes
                        // it as served without validating it.
                        if (!hit || effect.effect == efBody) {
                            ASSERT_TRUE(download.Ok) << download.Problem.Detail.toStdString();
                            EXPECT_EQ(download.Status, 200);
                            EXPECT_EQ(ReadFile(download.Written),
                                      hit ? body.toUtf8() : m_scenario.Content(document, asked));
                        } else if (effect.effect == efStatus) {
                            EXPECT_TRUE(download.Ok);
                            EXPECT_EQ(download.Status, 503);
                            EXPECT_EQ(download.Problem.Detail, detail);
                            EXPECT_TRUE(FilesBelow(dir.path()).isEmpty());
                        } else {
                            EXPECT_FALSE(download.Ok);
                            EXPECT_FALSE(download.Problem.Detail.isEmpty());
                            EXPECT_TRUE(FilesBelow(dir.path()).isEmpty())
                                << "nothing of a broken transfer is left";
                        }
                    }
                }
                // Each faulted download is logged with a fault key: one download when the fault
                // names the target, one per document otherwise, since only the faulted kind is
                // hit.
                qsizetype faulted = 0;
                for (const QJsonValue &call : m_sandbox->Calls())
                    faulted += call.toObject().contains(QStringLiteral("fault")) ? 1 : 0;
                EXPECT_EQ(faulted, oneDocument ? 1 : m_scenario.Documents().size());
            }
        }
    }
}

TEST_F(DownloadTest, AFaultOfAnotherModelRoleOrCallLeavesTheDownloadsAlone)
{
    // Each fault returns 503 and differs from the downloads in one key only; for a model or role
    // key the call stays ResourceById, so only that key keeps it from matching.
    const auto fault = [](const char *key, const char *value) {
        QJsonObject object{{QStringLiteral("status"), 503},
                           {QStringLiteral("Detail"), QStringLiteral("Kvar")}};
        object.insert(QLatin1String(key), QLatin1String(value));
        if (QLatin1String(key) != u"call")
            object.insert(QStringLiteral("call"), QStringLiteral("ResourceById"));
        return object;
    };
    Start({fault("model", "ReceiptAdvices"), fault("role", "Supplier"),
           fault("call", "DetailsById")});
    for (const THostileScenario::TDocument &document : m_scenario.Documents()) {
        for (const TResourceType resource : kResources) {
            SCOPED_TRACE((document.Number + u' ' + ResourceName(resource)).toStdString());
            const TDownload download = Download(document.Id, resource, m_dir.path());
            EXPECT_EQ(download.Status, 200) << download.Problem.Detail.toStdString();
            EXPECT_EQ(ReadFile(download.Written), m_scenario.Content(document, resource));
        }
    }
    // None of the three faults may match, so no logged call carries a fault key.
    for (const QJsonValue &call : m_sandbox->Calls())
        EXPECT_FALSE(call.toObject().contains(QStringLiteral("fault")));
}

TEST_F(DownloadTest, TheCallLogShowsEachDownloadAndNoOtherCall)
{
    const THostileScenario::TDocument &faulted = m_scenario.OtherNumber();
    Start({QJsonObject{{QStringLiteral("call"), QStringLiteral("ResourceById")},
                       {QStringLiteral("resource"), QStringLiteral("signature")},
                       {QStringLiteral("Id"), faulted.Id},
                       {QStringLiteral("status"), 503},
                       {QStringLiteral("Detail"), QStringLiteral("Potpis nije dostupan.")}}});
    // One expected log entry; the log keeps role, model, id, resource and status for each
    // download.
    const auto logged = [](const char *role, const QString &id, TResourceType resource,
                           int status) {
        return QJsonObject{{QStringLiteral("call"), QStringLiteral("ResourceById")},
                           {QStringLiteral("role"), QLatin1String(role)},
                           {QStringLiteral("model"), QStringLiteral("DespatchAdvices")},
                           {QStringLiteral("id"), id},
                           {QStringLiteral("resource"), ResourceName(resource)},
                           {QStringLiteral("status"), status}};
    };
    const QString dir = m_dir.filePath(QStringLiteral("downloads"));
    QJsonArray expected;
    for (const THostileScenario::TDocument &document : m_scenario.Documents()) {
        for (const TResourceType resource : kResources) {
            const bool fault = document.Id == faulted.Id && resource == reSignature;
            EXPECT_EQ(Download(document.Id, resource, dir).Status, fault ? 503 : 200);
            QJsonObject call = logged("Customer", document.Id, resource, fault ? 503 : 200);
            // The faulted call carries fault 0 in the log, and the other calls carry no fault key.
            if (fault)
                call.insert(QStringLiteral("fault"), 0);
            expected.append(call);
        }
    }
    // Another party's document and an unknown one are asked as well.
    const QString names = m_scenario.HostileNames().Id;
    // The HostileNames document asked in the supplier role is not found, and the log still records
    // the call.
    EXPECT_EQ(Download(names, rePDF, dir, roSupplier).Status, 404);
    expected.append(logged("Supplier", names, rePDF, 404));
    EXPECT_EQ(Download(QStringLiteral("nepoznat"), reXML, dir).Status, 404);
    expected.append(logged("Customer", QStringLiteral("nepoznat"), reXML, 404));
    // An identifier refused before any traffic, and reading what was downloaded, ask nothing.
    EXPECT_FALSE(Download(QStringLiteral("../") + names, reXML, dir).Ok);
    TEnvelope envelope;
    TProblemDetails problem;
    // Reading a downloaded file is local, so it must add nothing to the log either.
    EXPECT_TRUE(Client().ParseXML(QDir(dir).filePath(names + QStringLiteral(".xml")), envelope,
                                  problem))
        << problem.Detail.toStdString();

    // The whole log is compared in order, so an extra, missing or reordered call fails the test.
    const QJsonArray calls = m_sandbox->UntimedCalls();
    EXPECT_EQ(calls, expected) << QJsonDocument(calls).toJson().toStdString();
}

TEST_F(DownloadTest, TheHostileDocumentsAreDespatchAdvicesAsTheFeedListsThem)
{
    // An empty path means the UBL 2.1 schemas are not beside the repository, and the test stops
    // here.
    const QString schema = UblSchema("DespatchAdvice");
    ASSERT_FALSE(schema.isEmpty()) << "the UBL 2.1 schemas are not beside the repository";
    Start();
    int status = 0;
    TBusinessChangePublicModelFilterResponse page;
    TProblemDetails problem;
    // The customer feed of 2026-12-01, page 0, must list every hostile document exactly once.
    ASSERT_TRUE(Client().Changes(roCustomer, THostileScenario::ApiKey(), 0,
                                 FromDate(QDate(2026, 12, 1)), 0, status, page, problem));
    ASSERT_EQ(page.Items.size(), m_scenario.Documents().size());
    for (const THostileScenario::TDocument &document : m_scenario.Documents()) {
        SCOPED_TRACE(document.Number.toStdString());
        EXPECT_TRUE(SchemaValid(m_scenario.Content(document, reXML), schema));
        const auto listed = std::find_if(page.Items.begin(), page.Items.end(),
                                         [&document](const TBusinessChangePublicModel &change) {
                                             return change.Data.DespatchAdvice.Id == document.Id;
                                         });
        ASSERT_NE(listed, page.Items.end());
        // The feed lists a document under the scenario's number, while the reader reports the
        // number written inside the XML; the two differ for OtherNumber, as the last check
        // confirms.
        EXPECT_EQ(listed->Data.DespatchAdvice.Number, document.Number);
        const TRequest read =
            DownloadAndRead(document, m_dir.filePath(QStringLiteral("attachments")));
        EXPECT_EQ(read.Id, document.XmlNumber) << "the reader gives the document's own number";
    }
    EXPECT_NE(m_scenario.OtherNumber().XmlNumber, m_scenario.OtherNumber().Number);
}

TEST_F(DownloadTest, EmbeddedFilesStayInsideTheFolderUnderHarmlessDistinctNames)
{
    Start();
    const THostileScenario::TDocument &document = m_scenario.HostileNames();
    // A 296-character name plus ".pdf" is cut to 116 characters plus ".pdf", 120 characters in
    // all.
    const QString x116 = QString(116, QLatin1Char('x'));
    // What each name of the document becomes, in the document's order.
    const std::pair<QString, QString> table[] = {
        {QStringLiteral("../../etc/passwd"), QStringLiteral("passwd.txt")},
        {QStringLiteral("..\\..\\boot.ini"), QStringLiteral("boot.ini")},
        {QStringLiteral("/abs/path.pdf"), QStringLiteral("path.pdf")},
        {QStringLiteral("CON"), QStringLiteral("_CON.pdf")},
        {QStringLiteral("NUL.txt"), QStringLiteral("_NUL.txt")},
        {QStringLiteral("COM1.pdf"), QStringLiteral("_COM1.pdf")},
        {QStringLiteral("COM\u00b9.pdf"), QStringLiteral("_COM\u00b9.pdf")},
        {QStringLiteral("a:b.pdf"), QStringLiteral("a_b.pdf")},
        // An empty name takes the identifier of its reference.
        {QString(), QStringLiteral("HOST-2026-01-9.pdf")},
        {QString(296, QLatin1Char('x')) + QStringLiteral(".pdf"), x116 + QStringLiteral(".pdf")},
        {QStringLiteral("Tovarni-list.pdf"), QStringLiteral("Tovarni-list.pdf")},
        {QStringLiteral("tovarni-list.pdf"), QStringLiteral("tovarni-list (1).pdf")},
        {QStringLiteral("prilog.pdf"), QStringLiteral("prilog.pdf")},
        {QStringLiteral("prilog.pdf"), QStringLiteral("prilog (1).pdf")},
        {QStringLiteral("run.exe"), QStringLiteral("run.exe")},
        {QStringLiteral("start.desktop"), QStringLiteral("start.desktop")},
        {QStringLiteral("script.sh"), QStringLiteral("script.sh")},
        {QStringLiteral("invoice.pdf"), QStringLiteral("invoice.pdf")},
    };
    // The table must cover every attachment of the document, one row each, in the document's
    // order.
    ASSERT_EQ(std::size(table), size_t(document.Attachments.size()));
    // The folder sits two levels down, so a name that climbs with "../.." would land elsewhere
    // under m_dir, and the listing at the end catches it.
    const QString folder = m_dir.filePath(QStringLiteral("case/attachments"));
    const TRequest read = DownloadAndRead(document, folder);
    ASSERT_EQ(read.AdditionalDocumentReferences.size(), document.Attachments.size());

    // Besides the attachments, only the downloaded XML itself may exist below m_dir.
    QStringList expected{QStringLiteral("downloads/") + document.Id + QStringLiteral(".xml")};
    for (qsizetype i = 0; i < document.Attachments.size(); ++i) {
        const auto &[given, written] = table[i];
        SCOPED_TRACE(testing::Message() << "\"" << given.toStdString() << "\"");
        ASSERT_EQ(document.Attachments[i].FileName, given);
        const QString path =
            QUrl(read.AdditionalDocumentReferences[i].Attachment.FileUri).toLocalFile();
        // The reader reports the path of each written file as a file URL, which must be exactly
        // the table's name inside the folder.
        EXPECT_EQ(path, QDir(folder).filePath(written));
        EXPECT_EQ(ReadFile(path), document.Attachments[i].Content)
            << "no attachment overwrites another";
        EXPECT_FALSE(QFileInfo(path).isExecutable());
        // Names that differ only in case, such as Tovarni-list.pdf and tovarni-list.pdf, must
        // still get distinct files, hence the " (1)" suffix.
        for (qsizetype j = 0; j < i; ++j) {
            EXPECT_NE(written.compare(table[j].second, Qt::CaseInsensitive), 0)
                << "a file system that ignores case would make one file of two";
        }
        expected.append(QStringLiteral("case/attachments/") + written);
    }
    // Sorted, so the comparison does not depend on the order of the table.
    expected.sort();
    EXPECT_EQ(FilesBelow(m_dir.path()), expected) << "nothing lands outside the folder";
}

TEST_F(DownloadTest, LinksAreKeptAsTheyAreWrittenAndNothingIsFetched)
{
    Start();
    const THostileScenario::TDocument &document = m_scenario.HostileLinks();
    const QString folder = m_dir.filePath(QStringLiteral("attachments"));
    const TRequest read = DownloadAndRead(document, folder);
    QStringList links;
    for (const TAdditionalDocumentReference &reference : read.AdditionalDocumentReferences) {
        // A link is never turned into a local file, so no reference gets a FileUri.
        EXPECT_TRUE(reference.Attachment.FileUri.isEmpty());
        links.append(reference.Attachment.ExternalReferenceUri);
    }
    // The links come back in the document's order and exactly as written.
    EXPECT_EQ(links, document.Links);
    EXPECT_EQ(FilesBelow(m_dir.path()),
              QStringList{QStringLiteral("downloads/") + document.Id + QStringLiteral(".xml")});
    // The only call is the XML download; reading the links fetches nothing.
    EXPECT_EQ(m_sandbox->Calls().size(), 1);
}

} // namespace
