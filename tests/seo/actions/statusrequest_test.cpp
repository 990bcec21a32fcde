// What a status request carries, made from the document on which the list stands, and its
// identifier kept unique in the database.
#include "../store/seodmfixture.h"

#include <seo/actions/statusrequest.h>
#include <seo/domain/requestid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/filessource.h>
#include <seo/store/seodm.h>

#include <edispatchnote/datetimes.h>
#include <host/dbinifile.h>
#include <host/error.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using seo::SEODM;
using seo::StatusRequest;

class StatusRequestTest : public SeoDmFixture {
protected:
    void SetUp() override
    {
        SeoDmFixture::SetUp();
        Connect();
        s_db->Exec(QStringLiteral("INSERT INTO partner (partnerid, `name`, code, "
                                  "debtorcompanynumber) VALUES (9, 'Kupac', '200300400', "
                                  "'12345')"));
        const std::tuple<qint64, const char *, int> documents[] = {
            {5'000'000'057, "W", 1}, {58, "J", 1}, {59, "W", -1}};
        for (const auto &[id, type, direction] : documents) {
            s_db->Exec(QStringLiteral("INSERT INTO document (documentid, documenttype, "
                                      "direction, `number`, documentissuedate, partnerid) "
                                      "VALUES (?, ?, ?, ?, '2026-12-04', 9)"),
                       {id, QLatin1String(type), direction, QStringLiteral("D-%1").arg(id)});
        }
        const std::tuple<int, const char *, int, QVariant> rows[] = {
            {1, "W", -1, qint64(5'000'000'057)}, // the company's own despatch advice
            {2, "J", -1, 58},                    // a receipt advice to accept or reject
            {3, "W", 1, 59},                     // a despatch advice received
            {4, "W", 1, QVariant()},             // not linked
        };
        for (const auto &[id, type, direction, documentId] : rows) {
            s_db->Exec(QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, "
                                      "seodirection, `number`, documentid, status, statusdate, "
                                      "userid) VALUES (?, UUID(), ?, ?, ?, ?, 'Sent', NOW(), 1)"),
                       {id, QLatin1String(type), direction, QStringLiteral("OT-%1/26").arg(id),
                        documentId});
        }
        m_company.Code = QStringLiteral("100200300");
        m_company.DebitorCompanyNumber = QStringLiteral("");
        SEODM()->SeoDocumentZQ->Open();
    }

    void At(int id)
    {
        ASSERT_TRUE(SEODM()->SeoDocumentZQ->Locate(QStringLiteral("seodocumentid"), id));
    }

    seo::TCompanyInfoDesc m_company;
    const QDateTime m_moment{QDate(2025, 12, 5), QTime(10, 15, 30)};
};

TEST_F(StatusRequestTest, EachRequestCarriesWhatItsKindNeeds)
{
    struct Case {
        int row;
        int code;
        const char *requestId;  // empty: the record leaves it to the call
        const char *id;
        const char *issuer;     // the answered document's issuer
        bool saved;
    };
    const Case cases[] = {
        {1, 1, "5000000057-WO-251205-101530-REQCA", "REQCA-OT-1/26", "100200300", true},
        {1, 7, "5000000057-WO-251205-101530-REQTS", "REQTS-OT-1/26", "100200300", false},
        {2, 3, "", "REQRA-OT-2/26", "200300400", true},
        {2, 4, "", "REQRR-OT-2/26", "200300400", true},
        {3, 6, "", "REQDC-OT-3/26", "200300400", true},
    };
    SEODM()->SetSaveGenXML(false);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("potpisana otpremnica.pdf"));
    QFile scan(file);
    ASSERT_TRUE(scan.open(QIODevice::WriteOnly));
    scan.write("%PDF-1.4");
    scan.close();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        At(c.row);
        const StatusRequest request(*SEODM(), c.code, m_company,
                                    QStringLiteral("Pogrešna količina"), {file, file}, m_moment);
        const edn::TRequest &r = request.Request();
        EXPECT_EQ(r.RequestType, edn::rtApplicationResponse);
        EXPECT_EQ(r.RequestId, QLatin1String(c.requestId));
        EXPECT_TRUE(request.RequestId().endsWith(seo::ReqType(c.code)));
        EXPECT_EQ(r.Id, QLatin1String(c.id));
        EXPECT_EQ(edn::ToLocal(r.IssueDate), m_moment);
        EXPECT_EQ(r.Notes, c.code == 1 ? QStringList{QStringLiteral("Pogrešna količina")}
                                       : QStringList());
        EXPECT_EQ(r.AdditionalDocumentReferences.size(), c.code == 7 ? 2 : 0);
        EXPECT_EQ(r.SupplierParty.CompanyId, QStringLiteral("100200300"));
        EXPECT_EQ(r.CustomerParty.CompanyId, QStringLiteral("200300400"));
        EXPECT_EQ(r.CustomerParty.PublicFundsUserNumber, QStringLiteral("12345"));
        EXPECT_EQ(r.DocumentResponse.ResponseCode, c.code);
        EXPECT_EQ(r.DocumentResponse.DocumentReference.Id,
                  QStringLiteral("OT-%1/26").arg(c.row));
        EXPECT_EQ(edn::DatePart(r.DocumentResponse.DocumentReference.IssueDate),
                  QDate(2026, 12, 4));
        EXPECT_EQ(r.DocumentResponse.DocumentReference.Party.CompanyId,
                  QLatin1String(c.issuer));
        EXPECT_EQ(request.Output().Save, c.saved);
        EXPECT_EQ(request.Output().Directory, SEODM()->GetFilesDir(seo::fsGenXML));
    }
    At(1);
    const StatusRequest start(*SEODM(), 7, m_company, {}, {file}, m_moment);
    const QString uri = start.Request().AdditionalDocumentReferences.first().Attachment.FileUri;
    EXPECT_TRUE(uri.startsWith(QStringLiteral("file://"))) << uri.toStdString();
}

// A cancellation carries its reason as its note; without one it carries no note, not an empty
// one.
TEST_F(StatusRequestTest, ACancellationWithoutAReasonHasNoNote)
{
    struct Case {
        const char *name;
        QString comment;
        QStringList notes;
    };
    const Case cases[] = {
        {"a reason", QStringLiteral("Pogrešna količina"), {QStringLiteral("Pogrešna količina")}},
        {"none", QString(), {}},
        {"blanks only", QStringLiteral("  \t"), {}},
    };
    At(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusRequest(*SEODM(), 1, m_company, c.comment).Request().Notes, c.notes);
    }
}

// Without a host document a request's outcome could never be found, and without an issue date
// the answered document cannot be named: nothing is made.
TEST_F(StatusRequestTest, ADocumentWithoutHostDocumentOrIssueDateGetsNoRequest)
{
    At(4);
    try {
        StatusRequest(*SEODM(), 6, m_company);
        ADD_FAILURE() << "made";
    } catch (const host::Error &error) {
        EXPECT_EQ(error.Text(), seo::res::SEO_REQUEST_NEEDS_LINK);
    }
    s_db->Exec(QStringLiteral("UPDATE document SET documentissuedate = NULL"));
    SEODM()->SeoDocumentZQ->Close();
    SEODM()->SeoDocumentZQ->Open();
    At(3);
    EXPECT_THROW(StatusRequest(*SEODM(), 6, m_company), host::Error);
}

TEST_F(StatusRequestTest, TwoRequestsInOneSecondGetTwoIdentifiers)
{
    At(2);
    const StatusRequest first(*SEODM(), 3, m_company, {}, {}, m_moment);
    first.Record(*SEODM());
    const StatusRequest second(*SEODM(), 3, m_company, {}, {}, m_moment);
    EXPECT_NE(second.RequestId(), first.RequestId());
    EXPECT_EQ(second.RequestId(), QStringLiteral("58-JO-251205-101531-REQRA"));
    // The first awaits its outcome; a rejection is another request of the same document. A
    // wait lasts a day at most, and ends with a later status: the request is made an hour old,
    // the status older still.
    s_db->Exec(QStringLiteral("UPDATE seoevent SET `date` = UTC_TIMESTAMP(3) - INTERVAL 1 HOUR"));
    s_db->Exec(QStringLiteral(
        "UPDATE seodocument SET statusdate = UTC_TIMESTAMP(3) - INTERVAL 2 HOUR"));
    EXPECT_EQ(SEODM()->AwaitedResponseCodes(58), (QSet<int>{3}));
    s_db->Exec(QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, `date`) VALUES "
                              "('o1', 'DocumentRequest.Failed', ?, NOW())"),
               {first.RequestId()});
    EXPECT_TRUE(SEODM()->AwaitedResponseCodes(58).isEmpty());
    EXPECT_TRUE(SEODM()->AwaitedResponseCodes(5).isEmpty()) << "58 is not 5";
}

// A request awaits its outcome until the outcome comes, the document's status changes after it
// was sent, or a day has passed: a lost outcome never keeps its button disabled for ever.
TEST_F(StatusRequestTest, AWaitEndsWithTheOutcomeALaterStatusOrADay)
{
    const QString acceptance = QStringLiteral("58-JO-251205-101530-REQRA");
    struct Case {
        const char *name;
        const char *sentAgo;      // the interval since the request was sent
        const char *statusAgo;    // the interval since the document's status last changed
        const char *outcome;      // the outcome's event type; nullptr: none came
        QSet<int> awaited;
    };
    const Case cases[] = {
        {"sent an hour ago", "1 HOUR", "2 HOUR", nullptr, {3}},
        {"its outcome came", "1 HOUR", "2 HOUR", "DocumentRequest.Succeeded", {}},
        {"it failed", "1 HOUR", "2 HOUR", "DocumentRequest.Failed", {}},
        {"the status moved on since", "1 HOUR", "30 MINUTE", nullptr, {}},
        {"a day has passed", "25 HOUR", "26 HOUR", nullptr, {}},
        {"almost a day", "23 HOUR", "26 HOUR", nullptr, {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_db->Exec(QStringLiteral("DELETE FROM seoevent"));
        s_db->Exec(QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, `date`) "
                                  "VALUES ('p1', 'DocumentRequest.Pending', ?, "
                                  "UTC_TIMESTAMP(3) - INTERVAL %1)")
                       .arg(QLatin1String(c.sentAgo)),
                   {acceptance});
        s_db->Exec(QStringLiteral("UPDATE seodocument SET statusdate = UTC_TIMESTAMP(3) - "
                                  "INTERVAL %1 WHERE documentid = 58")
                       .arg(QLatin1String(c.statusAgo)));
        if (c.outcome) {
            s_db->Exec(QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, "
                                      "`date`) VALUES ('o1', ?, ?, UTC_TIMESTAMP(3))"),
                       {QLatin1String(c.outcome), acceptance});
        }
        EXPECT_EQ(SEODM()->AwaitedResponseCodes(58), c.awaited);
    }
}

// The history of a host document's requests shows each request once: its outcome when the
// service sent one, in place of the note that it was sent; until then the first note of its
// wait, at the time it was sent.
TEST_F(StatusRequestTest, TheHistoryShowsEachRequestOnce)
{
    const QString first = QStringLiteral("58-JO-261202-100000-REQRA");
    const QString second = QStringLiteral("58-JO-261202-110000-REQRR");
    const QString third = QStringLiteral("58-JO-261202-120000-REQRA");
    const std::tuple<const char *, const char *, QString, const char *> events[] = {
        {"a1", "DocumentRequest.Pending", first, "2026-12-02 10:00:00"},
        {"a2", "DocumentRequest.Succeeded", first, "2026-12-02 10:00:01"},
        {"b1", "DocumentRequest.Pending", second, "2026-12-02 11:00:00"},
        {"b2", "DocumentRequest.Failed", second, "2026-12-02 11:00:02"},
        {"c1", "DocumentRequest.Pending", third, "2026-12-02 12:00:00"},
        {"c2", "DocumentRequest.Pending", third, "2026-12-02 12:00:03"},
        // Another host document's request, whose id only begins with the same digits.
        {"d1", "DocumentRequest.Pending", QStringLiteral("5-JO-261202-130000-REQRA"),
         "2026-12-02 13:00:00"},
    };
    for (const auto &[id, type, requestId, date] : events) {
        s_db->Exec(QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, `date`) "
                                  "VALUES (?, ?, ?, ?)"),
                   {QLatin1String(id), QLatin1String(type), requestId, QLatin1String(date)});
    }
    At(2);
    SEODM()->OpenAcceptanceHistory();
    const seo::SqlDataSet &history = *SEODM()->seoeventZQ;
    QStringList lines;
    for (int row = 0; row < history.RecordCount(); ++row)
        lines << history.ValueAt(row, history.FieldIndex(QStringLiteral("seoeventid"))).toString();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("c1"), QStringLiteral("b2"),
                                  QStringLiteral("a2")}));
}

} // namespace
