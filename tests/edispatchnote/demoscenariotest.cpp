// The demo scenario as the demo plays it: every document's XML, signature and PDF come from
// the sandbox in the roles that see it and the XML reads; every document answers in the role
// the demo asks it in; every day of the story answers in all four roles; the requests the demo
// leaves open succeed as the module sends them.
#include "sandboxprocess.h"
#include "testfiles.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

using namespace edn;
using namespace edntest;

namespace {

const QString kDemo = QStringLiteral(SEO_DEMO_SCENARIO);
const QString kKey = QStringLiteral("sandbox-key");

class DemoScenarioTest : public testing::Test {
protected:
    DemoScenarioTest()
        : m_sandbox(kDemo)
    {}

    // SetUp stops the test before any call when the sandbox process failed to start, so no later
    // assertion runs against a dead base URL.
    void SetUp() override { ASSERT_TRUE(m_sandbox.IsRunning()); }

    // A fresh client is built for every call, pointed at the sandbox's base URL with all other
    // settings left at their defaults; no client state carries from one request to the next.
    TEDispatchNoteClient Client() const
    {
        TServiceSettings settings;
        settings.BaseUrl = m_sandbox.BaseUrl();
        return TEDispatchNoteClient(settings);
    }

    // The scenario file is reread on each call; if it is missing or not valid JSON, Qt yields an
    // empty object, so the tests' size assertions fail rather than the loops crashing.
    static QJsonObject Scenario()
    {
        return QJsonDocument::fromJson(
                   ReadFile(QDir(kDemo).filePath(QStringLiteral("scenario.json"))))
            .object();
    }

    // Only the exact text "DespatchAdvices" selects despatch advices; any other value, or a
    // missing key, counts as a receipt advice.
    static TModel ModelOf(const QJsonObject &document)
    {
        return document.value(QStringLiteral("model")).toString() == u"DespatchAdvices"
            ? moDespatchAdvices
            : moReceiptAdvices;
    }

    // "Carrier" and "Customer" map to their roles and every other name maps to the supplier,
    // including "Request", which is why the feed loop skips request changes before calling this.
    static TRole RoleOf(const QString &name)
    {
        return name == u"Carrier" ? roCarrier : name == u"Customer" ? roCustomer : roSupplier;
    }

    // Built in the constructor from the demo folder, before SetUp checks that it runs.
    TSandboxProcess m_sandbox;
    // Per-role download folders and the folder for embedded files live here and are removed with
    // the fixture.
    QTemporaryDir m_dir;
};

TEST_F(DemoScenarioTest, EveryDocumentDownloadsInItsRolesAndReads)
{
    const QJsonArray documents = Scenario().value(QStringLiteral("documents")).toArray();
    // The demo tells its story with at least twelve documents; fewer means the scenario file was
    // cut or failed to load.
    ASSERT_GE(documents.size(), 12);
    // Counted over the whole scenario: the demo must show at least one embedded attachment and at
    // least one link somewhere.
    int embedded = 0;
    int links = 0;
    for (const QJsonValue &value : documents) {
        const QJsonObject document = value.toObject();
        const QString id = document.value(QStringLiteral("Id")).toString();
        SCOPED_TRACE(id.toStdString());
        const TModel model = ModelOf(document);
        const QJsonArray roles = document.value(QStringLiteral("roles")).toArray();
        ASSERT_FALSE(roles.isEmpty()) << "a document no role sees is of no use to the demo";
        for (const QJsonValue &roleName : roles) {
            const TRole role = RoleOf(roleName.toString());
            SCOPED_TRACE(roleName.toString().toStdString());
            // Each role downloads into its own folder, so files written for one role are never
            // compared against another role's files.
            const QString folder = m_dir.filePath(roleName.toString());
            // Each resource kind is paired with the scenario.json key that names the file its
            // download must match.
            const std::pair<TResourceType, const char *> resources[] = {
                {reXML, "xml"}, {reSignature, "signature"}, {rePDF, "pdf"}};
            for (const auto &[resource, key] : resources) {
                SCOPED_TRACE(key);
                // A carrier gets a despatch advice's XML and PDF; the service refuses it the
                // rest.
                const bool refused = role == roCarrier
                    && (model == moReceiptAdvices || resource == reSignature);
                int status = 0;
                QString written;
                TProblemDetails problem;
                // The call returns true whenever a response came back, whatever its status, so the
                // refusal is read from status rather than from the return value.
                ASSERT_TRUE(Client().ResourceById(role, model, resource, folder, kKey, id, status,
                                                  written, problem));
                ASSERT_EQ(status, refused ? 403 : 200) << problem.Detail.toStdString();
                // A refused download has nothing to compare; only a 200 must reproduce the
                // scenario file byte for byte.
                if (!refused) {
                    EXPECT_EQ(ReadFile(written),
                              ReadFile(QDir(kDemo).filePath(
                                  document.value(QLatin1String(key)).toString())));
                }
            }
        }
        // The XML is parsed from the scenario file itself rather than from a download, so this
        // part checks the demo data independently of the roles above.
        const QString xml = QDir(kDemo).filePath(document.value(QStringLiteral("xml")).toString());
        EXPECT_TRUE(ReadFile(QDir(kDemo).filePath(document.value(QStringLiteral("pdf")).toString()))
                        .startsWith("%PDF-"));
        // The reader takes the folder for embedded files from the FileUri of a reference placed in
        // the envelope beforehand; after parsing, the list holds the document's own references.
        TEnvelope envelope;
        envelope.Body.Request.AdditionalDocumentReferences.append(
            {TAttachment{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("embedded")))
                             .toString(),
                         {}}});
        TProblemDetails problem;
        ASSERT_TRUE(Client().ParseXML(xml, envelope, problem)) << problem.Detail.toStdString();
        const TRequest &request = envelope.Body.Request;
        // The number inside the XML must match the Number the scenario lists for the document.
        EXPECT_EQ(request.Id, document.value(QStringLiteral("Number")).toString());
        EXPECT_FALSE(request.Lines.isEmpty());
        EXPECT_FALSE(request.SupplierParty.CompanyId.isEmpty());
        EXPECT_FALSE(request.CustomerParty.CompanyId.isEmpty());
        for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
            // An embedded attachment comes back with a FileUri to the file the reader wrote, while
            // a link only carries ExternalReferenceUri; each kind is counted separately.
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

// The module asks a document's details in the role of its direction (-1 supplier, 0 carrier,
// 1 customer): the direction of its row in the demo database, or the feed it came from.
TEST_F(DemoScenarioTest, EveryDocumentAnswersInTheRoleTheDemoAsksItIn)
{
    // The source of each ask is kept only for the trace message, so a failure shows whether
    // demo.sql or the feed asked for it.
    struct Asked {
        QString from;
        TRole role;
        QString id;
    };
    QList<Asked> asked;
    // The demo database is read as SQL text and scanned with patterns; it is never executed.
    const QString sql = QString::fromUtf8(ReadFile(QStringLiteral(SEO_DEMO_DATABASE)));
    // Matches a row that opens with a number, a 36-character id, a W or J letter and a direction.
    // For example "(5, '<id>', 'J', 0," captures the id and 0, which selects the carrier role
    // below.
    const QRegularExpression row(
        QStringLiteral(R"(\(\d+, '([0-9a-f-]{36})', '[WJ]', (-1|0|1),)"));
    for (auto it = row.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int direction = match.captured(2).toInt();
        asked.append({QStringLiteral("demo.sql"),
                      direction < 0 ? roSupplier : direction == 0 ? roCarrier : roCustomer,
                      match.captured(1)});
    }
    // The demo database must have at least thirteen such rows.
    ASSERT_GE(asked.size(), 13);
    const QJsonObject scenario = Scenario();
    // This map holds each served document id with its model, and doubles as the set of documents
    // the scenario serves.
    QMap<QString, TModel> models;
    for (const QJsonValue &document : scenario.value(QStringLiteral("documents")).toArray())
        models.insert(document[QStringLiteral("Id")].toString(), ModelOf(document.toObject()));
    // Each feed change names the role it was delivered in and carries advice ids under Data; only
    // ids the scenario serves are asked.
    for (const QJsonValue &value : scenario.value(QStringLiteral("changes")).toArray()) {
        const QString role = value[QStringLiteral("role")].toString();
        if (role == u"Request")
            continue;
        for (const char *advice : {"DespatchAdvice", "ReceiptAdvice"}) {
            const QString id =
                value[QStringLiteral("Data")][QLatin1String(advice)][QStringLiteral("Id")]
                    .toString();
            if (models.contains(id))
                asked.append({QStringLiteral("feed"), RoleOf(role), id});
        }
    }
    for (const Asked &ask : asked) {
        SCOPED_TRACE(testing::Message() << ask.from.toStdString() << ", role " << ask.role
                                        << ", " << ask.id.toStdString());
        // A demo.sql row whose id the scenario does not serve fails here, before any request is
        // made.
        ASSERT_TRUE(models.contains(ask.id)) << "the scenario serves the document";
        int status = 0;
        TPublicCommonApiViewModel details;
        TProblemDetails problem;
        ASSERT_TRUE(Client().DetailsById(ask.role, models.value(ask.id), kKey, ask.id, status,
                                         details, problem));
        // The service closes receipt advices to carriers, so a receipt advice the company only
        // carried for is refused to it whatever the scenario says.
        const bool refused = ask.role == roCarrier && models.value(ask.id) == moReceiptAdvices;
        EXPECT_EQ(status, refused ? 403 : 200) << problem.Detail.toStdString();
    }
}

// The module sends a request about a linked document with the company of CompanyInfo as the
// sender and the issue date of the host document.
TEST_F(DemoScenarioTest, TheRequestsTheDemoLeavesOpenSucceedAsTheModuleSendsThem)
{
    const QString sql = QString::fromUtf8(ReadFile(QStringLiteral(SEO_DEMO_DATABASE)));
    // Finds the ('CompanyInfo', key, value) tuple in the SQL and returns its value; a key that is
    // absent gives an empty string, because the capture of a failed match is empty.
    const auto setting = [&sql](const char *key) {
        return QRegularExpression(QStringLiteral(R"(\('CompanyInfo', '%1', '([^']*)'\))")
                                      .arg(QLatin1String(key)))
            .match(sql)
            .captured(1);
    };
    QMap<QString, QString> issued; // host document id -> its issue date
    // Matches a host document row: its numeric id, a capital letter, direction -1 or 1, a quoted
    // text, one dash-and-digit field, then the issue date, which is the second capture.
    const QRegularExpression document(
        QStringLiteral(R"(\((\d+), '[A-Z]', -?1, '[^']*', '[0-9-]+', '([0-9-]+)',)"));
    for (auto it = document.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        issued.insert(match.captured(1), match.captured(2));
    }
    QMap<QString, QString> linked; // SEO document number -> its host document id
    // Matches the same rows as the pattern in the role test, but captures the document's number
    // and the numeric host id that follows it.
    const QRegularExpression seoDocument(
        QStringLiteral(R"(\(\d+, '[0-9a-f-]{36}', '[WJ]', -?[01], '([^']+)', (\d+),)"));
    for (auto it = seoDocument.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        linked.insert(match.captured(1), match.captured(2));
    }
    ASSERT_FALSE(setting("Code").isEmpty());

    // A response code paired with the number of the linked document it answers.
    struct Case {
        int code;
        const char *number;
    };
    const Case cases[] = {{1, "OT-0041/26"}, {3, "PRIJ-311/26"}, {6, "MS-2026-0451"},
                          {7, "OT-0043/26"}};
    for (const Case &requestCase : cases) {
        const QString number = QString::fromLatin1(requestCase.number);
        SCOPED_TRACE(requestCase.number);
        // Two lookups, number to host id to issue date; a miss at either step gives an empty date,
        // and the next line fails on it.
        const QString issueDate = issued.value(linked.value(number));
        ASSERT_FALSE(issueDate.isEmpty()) << "linked to a host document";
        TRequest request;
        request.RequestType = rtApplicationResponse;
        request.Id = QStringLiteral("REQ-") + number;
        request.IssueDate = FromLocal(QDateTime::currentDateTime());
        request.Notes = {QStringLiteral("Demo")};
        // The sender is the demo company from CompanyInfo, not a party of the linked document.
        request.SupplierParty.CompanyId = setting("Code");
        request.SupplierParty.PublicFundsUserNumber = setting("DebitorCompanyNumber");
        request.DocumentResponse.ResponseCode = requestCase.code;
        request.DocumentResponse.DocumentReference.Id = number;
        // The referenced issue date is the host document's date, parsed from ISO text; an
        // unparsable date would give an invalid QDate.
        request.DocumentResponse.DocumentReference.IssueDate =
            FromDate(QDate::fromString(issueDate, Qt::ISODate));
        // Host id, a fixed middle part, then REQ and the code; for host 42 and code 3 this is
        // "42-WO-261203-120000-REQ3". This id is how the outcome is found in the feed below.
        const QString requestId = QStringLiteral("%1-WO-261203-120000-REQ%2")
                                      .arg(linked.value(number))
                                      .arg(requestCase.code);
        // Taken before posting, so if midnight passes during the call, the loop below covers both
        // days.
        const QDate postedOn = QDate::currentDate();
        int status = 0;
        QString answer;
        TProblemDetails problem;
        ASSERT_TRUE(Client().PostRequest(kKey, requestId, request, TOutput{}, status, answer,
                                         problem))
            << problem.Detail.toStdString();

        // The outcome goes to the day the sandbox took the request, by its clock.
        TBusinessChangePublicModelArr changes;
        // Normally this is one day; it is two when the date rolled over between posting and now.
        for (QDate day = postedOn; day <= QDate::currentDate(); day = day.addDays(1)) {
            TBusinessChangePublicModelFilterResponse page;
            // Only page 0 of each day's request changes is read, and status is overwritten by each
            // call.
            ASSERT_TRUE(Client().Changes(roRequest, kKey, 0, FromDate(day), 0, status, page,
                                         problem));
            changes += page.Items;
        }
        // The first change carrying this request's id is the outcome; if none is found, the
        // assertion below stops this case.
        const auto outcome = std::find_if(changes.begin(), changes.end(),
                                          [&requestId](const TBusinessChangePublicModel &change) {
                                              return change.RequestId == requestId;
                                          });
        ASSERT_NE(outcome, changes.end());
        // On failure, the first business message, if any, explains why the sandbox refused the
        // request.
        EXPECT_EQ(outcome->Type, QStringLiteral("DocumentRequest.Succeeded"))
            << (outcome->Data.BusinessMessages.isEmpty()
                    ? std::string()
                    : outcome->Data.BusinessMessages[0].Details.toStdString());
    }
}

TEST_F(DemoScenarioTest, EveryDayAnswersInEveryRole)
{
    int total = 0;
    // The story runs over the first three days of December 2026, and each day is asked in every
    // role, request included.
    for (int day = 1; day <= 3; ++day) {
        for (const TRole role : {roCarrier, roCustomer, roSupplier, roRequest}) {
            SCOPED_TRACE(testing::Message() << "day " << day << ", role " << role);
            int status = 0;
            TBusinessChangePublicModelFilterResponse page;
            TProblemDetails problem;
            ASSERT_TRUE(Client().Changes(role, kKey, 0,
                                         FromDate(QDate(2026, 12, day)), 0, status, page,
                                         problem));
            EXPECT_EQ(status, 200);
            // Every change of a day fits in page 0, so the item count equals the total the service
            // reports.
            EXPECT_EQ(page.Items.size(), page.TotalCount);
            for (const TBusinessChangePublicModel &change : page.Items) {
                // The change date, converted to UTC and back to local time, must still fall on the
                // day that was asked.
                EXPECT_EQ(ToLocal(FromUtc(ToUtc(change.Date))).date(), QDate(2026, 12, day));
                EXPECT_EQ(change.Id.size(), 36);
            }
            total += page.TotalCount;
        }
    }
    // Across the twelve queries, the story must have at least ten changes.
    EXPECT_GE(total, 10);
}

} // namespace
