// The demo scenario as the demo plays it: every document's XML, signature and PDF come from
// the sandbox and the XML reads; every day of the story answers in all four roles.
#include "sandboxprocess.h"
#include "testfiles.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace edn;
using namespace edntest;

namespace {

const QString kDemo = QStringLiteral(SEO_DEMO_SCENARIO);

class DemoScenarioTest : public testing::Test {
protected:
    DemoScenarioTest()
        : m_sandbox(kDemo)
    {}

    void SetUp() override { ASSERT_TRUE(m_sandbox.IsRunning()); }

    TEDispatchNoteClient Client() const
    {
        TServiceSettings settings;
        settings.BaseUrl = m_sandbox.BaseUrl();
        return TEDispatchNoteClient(settings);
    }

    TSandboxProcess m_sandbox;
    QTemporaryDir m_dir;
};

TEST_F(DemoScenarioTest, EveryDocumentDownloadsAndReads)
{
    const QJsonObject scenario =
        QJsonDocument::fromJson(ReadFile(QDir(kDemo).filePath(QStringLiteral("scenario.json"))))
            .object();
    const QJsonArray documents = scenario.value(QStringLiteral("documents")).toArray();
    ASSERT_GE(documents.size(), 12);
    int embedded = 0;
    int links = 0;
    for (const QJsonValue &value : documents) {
        const QJsonObject document = value.toObject();
        const QString id = document.value(QStringLiteral("Id")).toString();
        SCOPED_TRACE(id.toStdString());
        const TModel model = document.value(QStringLiteral("model")).toString()
                == u"DespatchAdvices"
            ? moDespatchAdvices
            : moReceiptAdvices;
        for (const TResourceType resource : {reXML, reSignature, rePDF}) {
            int status = 0;
            QString written;
            TProblemDetails problem;
            ASSERT_TRUE(Client().ResourceById(roCustomer, model, resource, m_dir.path(),
                                              QStringLiteral("sandbox-key"), id, status, written,
                                              problem));
            ASSERT_EQ(status, 200) << problem.Detail.toStdString();
        }
        EXPECT_TRUE(ReadFile(m_dir.filePath(id + QStringLiteral(".pdf"))).startsWith("%PDF-"));
        TEnvelope envelope;
        envelope.Body.Request.AdditionalDocumentReferences.append(
            {TAttachment{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("embedded")))
                             .toString(),
                         {}}});
        TProblemDetails problem;
        ASSERT_TRUE(Client().ParseXML(m_dir.filePath(id + QStringLiteral(".xml")), envelope,
                                      problem))
            << problem.Detail.toStdString();
        const TRequest &request = envelope.Body.Request;
        EXPECT_EQ(request.Id, document.value(QStringLiteral("Number")).toString());
        EXPECT_FALSE(request.Lines.isEmpty());
        EXPECT_FALSE(request.SupplierParty.CompanyId.isEmpty());
        EXPECT_FALSE(request.CustomerParty.CompanyId.isEmpty());
        for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
            if (!reference.Attachment.FileUri.isEmpty()) {
                ++embedded;
                EXPECT_TRUE(ReadFile(QUrl(reference.Attachment.FileUri).toLocalFile())
                                .startsWith("%PDF-"));
            }
            links += reference.Attachment.ExternalReferenceUri.isEmpty() ? 0 : 1;
        }
    }
    EXPECT_GE(embedded, 1);
    EXPECT_GE(links, 1);
}

TEST_F(DemoScenarioTest, EveryDayAnswersInEveryRole)
{
    int total = 0;
    for (int day = 1; day <= 3; ++day) {
        for (const TRole role : {roCarrier, roCustomer, roSupplier, roRequest}) {
            SCOPED_TRACE(testing::Message() << "day " << day << ", role " << role);
            int status = 0;
            TBusinessChangePublicModelFilterResponse page;
            TProblemDetails problem;
            ASSERT_TRUE(Client().Changes(role, QStringLiteral("sandbox-key"), 0,
                                         FromDate(QDate(2026, 12, day)), 0, status, page,
                                         problem));
            EXPECT_EQ(status, 200);
            EXPECT_EQ(page.Items.size(), page.TotalCount);
            for (const TBusinessChangePublicModel &change : page.Items) {
                EXPECT_EQ(ToLocal(FromUtc(ToUtc(change.Date))).date(), QDate(2026, 12, day));
                EXPECT_EQ(change.Id.size(), 36);
            }
            total += page.TotalCount;
        }
    }
    EXPECT_GE(total, 10);
}

} // namespace
