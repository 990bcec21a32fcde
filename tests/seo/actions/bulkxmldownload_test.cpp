// The bulk XML download end to end against a real seo-sandbox and MariaDB: a few hundred
// received documents among rows it must leave alone, a refused download and an unreadable XML;
// what it stores shows after the list is read again, and a second run asks only for what the
// first could not read.
#include "edispatchnote/bulkscenario.h"
#include "edispatchnote/sandboxprocess.h"
#include "uifixture.h"

#include <seo/actions/bulkxmldownload.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/edispatchnoteclient.h>

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using edntest::BulkScenario;
using seo::SEODM;
using seo::SqlDataSet;

constexpr int kDocuments = 300;
// Document 7's XML names no partner, 11's download is refused, 13's XML cannot be read.
constexpr int kNoPartner = 7;
constexpr int kRefused = 11;
constexpr int kUnreadable = 13;
// Document 300 is linked to a host document without partner.
constexpr int kLinkedWithoutPartner = kDocuments;
const QString kRefusal = QStringLiteral("XML trenutno nije dostupan.");

class BulkXMLDownloadTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        const BulkScenario scenario(kDocuments, {kNoPartner}, {kUnreadable});
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(
            scenario.Scenario({BulkScenario::XmlFault(kRefused, 503, kRefusal)}),
            scenario.Files());
        ASSERT_TRUE(m_sandbox->IsRunning());
        ASSERT_TRUE(m_folder.isValid());
        s_db->Exec(BulkScenario::InsertSql(1, kDocuments));
        // A host document without partner, and one with.
        s_db->Exec(QStringLiteral("INSERT INTO document (documentid, `number`, documenttype, "
                                  "direction, documentissuedate) VALUES "
                                  "(900, 'PR-900', 'W', -1, '2026-12-02')"));
        AddHostDocument(901, QStringLiteral("PR-901"), QStringLiteral("Domaćin d.o.o."),
                        QStringLiteral("2026-12-03"));
        s_db->Exec(QStringLiteral("UPDATE seodocument SET documentid = 900 WHERE "
                                  "seodocumentid = %1").arg(kLinkedWithoutPartner));
        // Rows the run leaves alone: sent, a receipt advice carried (whose XML the service
        // keeps from a carrier), without service id, read already, linked to a host document
        // with a partner.
        AddSeoRow({.Id = 1001, .Direction = -1});
        AddSeoRow({.Id = 1002, .Type = QStringLiteral("J"), .Direction = 0});
        s_db->Exec(QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, "
                                  "seodirection, `number`, status, userid) VALUES "
                                  "(1003, NULL, 'W', 1, 'BEZ-ID', 'Received', 1)"));
        AddSeoRow({.Id = 1004, .PartnerName = QStringLiteral("Pročitan ranije")});
        AddSeoRow({.Id = 1005, .DocumentId = 901});
        SEODM()->SetCarrierStatus(true);
    }

    // One run as the form makes it, without pauses; what it told of each document.
    QList<seo::TXMLFileStatus> RunOnce()
    {
        edn::TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        edn::TEDispatchNoteClient client(settings);
        seo::BulkXMLDownload run(*SEODM(), client, BulkScenario::ApiKey(), m_folder.path(), 0);
        QList<seo::TXMLFileStatus> statuses;
        QObject::connect(&run, &seo::BulkXMLDownload::Document,
                         [&statuses](int index, const seo::TXMLFileStatus &status) {
                             EXPECT_EQ(index, statuses.size());
                             statuses << status;
                         });
        const int failures = run.Run();
        EXPECT_EQ(failures, std::count_if(statuses.begin(), statuses.end(),
                                          [](const auto &s) { return !s.Ok(); }));
        m_summary = run.Summary();
        return statuses;
    }

    static QJsonObject XmlCall(int n, int status)
    {
        QJsonObject call{{QStringLiteral("call"), QStringLiteral("ResourceById")},
                         {QStringLiteral("role"), QStringLiteral("Customer")},
                         {QStringLiteral("model"), QStringLiteral("DespatchAdvices")},
                         {QStringLiteral("id"), BulkScenario::Id(n)},
                         {QStringLiteral("resource"), QStringLiteral("xml")},
                         {QStringLiteral("status"), status}};
        if (n == kRefused)
            call.insert(QStringLiteral("fault"), 0);
        return call;
    }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
    QTemporaryDir m_folder;
    // What the last run said at its end.
    QString m_summary;
};

TEST_F(BulkXMLDownloadTest, ReadsEveryReceivedDocumentWithoutDetailsOnce)
{
    SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    ASSERT_TRUE(SEODM()->InboundWithoutDetailsExist());
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1004));

    const QList<seo::TXMLFileStatus> first = RunOnce();
    // Newest first, as the list opens; every document of the scenario and nothing else.
    QJsonArray expected;
    for (int n = kDocuments; n >= 1; --n)
        expected.append(XmlCall(n, n == kRefused ? 503 : 200));
    const QJsonArray calls = m_sandbox->UntimedCalls();
    EXPECT_EQ(calls, expected) << QJsonDocument(calls).toJson().toStdString();
    ASSERT_EQ(first.size(), kDocuments);

    QMap<QString, QString> failed;
    for (const seo::TXMLFileStatus &status : first) {
        if (!status.Ok())
            failed.insert(status.Document.SeoId, status.Error);
    }
    EXPECT_EQ(failed.keys(),
              (QStringList{BulkScenario::Id(kRefused), BulkScenario::Id(kUnreadable)}));
    EXPECT_EQ(failed.value(BulkScenario::Id(kRefused)),
              seo::res::HTTP_STATUS_CODE.arg(503) + kRefusal);
    EXPECT_TRUE(failed.value(BulkScenario::Id(kUnreadable)).contains(seo::res::PHARSING_XML_ERR))
        << failed.value(BulkScenario::Id(kUnreadable)).toStdString();
    EXPECT_EQ(first.first().LogText(),
              QStringLiteral("XML datoteka dokumenta OT-300/26 je uspešno preuzeta."));
    EXPECT_EQ(m_summary, QStringLiteral("Preuzeto: 298, grešaka: 2"));

    // The list read again shows what was stored, the user's row still current.
    list.Reopen();
    EXPECT_EQ(list.Value(QStringLiteral("seodocumentid")).toInt(), 1004);
    struct Shown {
        int id;
        QVariant partner;
        QString issueDate;
        QString despatch;
        QString delivery;
    };
    const QString delivery = BulkScenario::DeliveryAddress();
    const Shown cases[] = {
        {1, BulkScenario::Partner(1), BulkScenario::IssueDate(1).toString(u"dd.MM.yyyy"),
         BulkScenario::DespatchAddress(1), delivery},
        {250, BulkScenario::Partner(250), BulkScenario::IssueDate(250).toString(u"dd.MM.yyyy"),
         BulkScenario::DespatchAddress(250), delivery},
        // The XML names no partner: an empty one, so that it counts as read.
        {kNoPartner, QStringLiteral(""),
         BulkScenario::IssueDate(kNoPartner).toString(u"dd.MM.yyyy"),
         BulkScenario::DespatchAddress(kNoPartner), delivery},
        // Not read: the service's object codes, no partner.
        {kRefused, QVariant(), QString(), QStringLiteral("DES-11"), QStringLiteral("DEL-11")},
        {kUnreadable, QVariant(), QString(), QStringLiteral("DES-13"), QStringLiteral("DEL-13")},
        // Linked: the partner read, the host document's date and (no) addresses.
        {kLinkedWithoutPartner, BulkScenario::Partner(kLinkedWithoutPartner),
         QStringLiteral("02.12.2026"), QString(), QString()},
        {1004, QStringLiteral("Pročitan ranije"), QString(), QString(), QString()},
        {1005, QStringLiteral("Domaćin d.o.o."), QStringLiteral("03.12.2026"), QString(),
         QString()},
    };
    for (const Shown &c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), c.id));
        const QVariant partner = list.Value(QStringLiteral("DocPartner"));
        EXPECT_EQ(partner.isNull(), c.partner.isNull());
        EXPECT_EQ(partner.toString(), c.partner.toString());
        EXPECT_EQ(list.Text(QStringLiteral("documentissuedate")), c.issueDate);
        EXPECT_EQ(list.Text(QStringLiteral("despatchaddress")), c.despatch);
        EXPECT_EQ(list.Text(QStringLiteral("deliveryaddress")), c.delivery);
    }
    // The two not read keep the action on.
    EXPECT_TRUE(SEODM()->InboundWithoutDetailsExist());

    // The second run asks again only for the two the first could not read.
    const QList<seo::TXMLFileStatus> second = RunOnce();
    EXPECT_EQ(second.size(), 2);
    EXPECT_EQ(m_summary, QStringLiteral("Preuzeto: 0, grešaka: 2"));
    const QJsonArray again = m_sandbox->UntimedCalls();
    EXPECT_EQ(again.size(), kDocuments + 2);
    EXPECT_EQ(QJsonArray({again.at(kDocuments), again.at(kDocuments + 1)}),
              QJsonArray({XmlCall(kUnreadable, 200), XmlCall(kRefused, 503)}));
}

TEST_F(BulkXMLDownloadTest, RunsWithinTheListsConditions)
{
    // The list shows only documents 1 to 5: the run reads those and asks for no other.
    SEODM()->SetListFilter({{QStringLiteral("sd.seodocumentid <= 5"), {}}});
    const QList<seo::TXMLFileStatus> statuses = RunOnce();
    QJsonArray expected;
    for (int n = 5; n >= 1; --n)
        expected.append(XmlCall(n, 200));
    EXPECT_EQ(m_sandbox->UntimedCalls(), expected);
    EXPECT_EQ(statuses.size(), 5);
    SEODM()->SeoDocumentZQ->Open();
    EXPECT_FALSE(SEODM()->InboundWithoutDetailsExist());
}

} // namespace
