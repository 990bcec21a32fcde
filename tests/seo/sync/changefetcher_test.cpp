#include "../store/seodmfixture.h"
#include "edispatchnote/sandboxprocess.h"
#include "support/screenshot.h"

#include <seo/domain/resourcestrings.h>
#include <seo/entry/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/sync/changefetcher.h>
#include <seo/sync/seogetchangesform.h>

#include <edispatchnote/edispatchnoteclient.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSqlQuery>
#include <QTreeWidget>

namespace {

using seo::FetchLogLine;

const QString Key = QStringLiteral("sandbox-key");
const QDate Day1(2026, 12, 1);

// A despatch advice change of role on day; ids are made unique by n.
QJsonObject Change(const char *role, const QString &day, int n)
{
    const QString id = QStringLiteral("%1-%2-%3").arg(QLatin1String(role), day).arg(n);
    return {{QStringLiteral("role"), QLatin1String(role)},
            {QStringLiteral("day"), day},
            {QStringLiteral("Id"), id},
            {QStringLiteral("Type"), QStringLiteral("DeliveryCustomer.DespatchAdviceReceived")},
            {QStringLiteral("Date"), day + QStringLiteral("T09:15:00Z")},
            {QStringLiteral("RequestId"), QString()},
            {QStringLiteral("Data"),
             QJsonObject{{QStringLiteral("DespatchAdvice"),
                          QJsonObject{{QStringLiteral("Id"), QStringLiteral("d-") + id},
                                      {QStringLiteral("Number"), QStringLiteral("OTP-%1").arg(n)},
                                      {QStringLiteral("Status"), QStringLiteral("Received")}}}}}};
}

QJsonObject Scenario(const QJsonArray &changes, const QJsonArray &faults = {})
{
    return {{QStringLiteral("apiKey"), Key},
            {QStringLiteral("changes"), changes},
            {QStringLiteral("faults"), faults}};
}

class ChangeFetcherTest : public SeoDmFixture {
protected:
    void Start(const QJsonObject &scenario)
    {
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(scenario);
        ASSERT_TRUE(m_sandbox->IsRunning());
        edn::TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        m_client = std::make_unique<edn::TEDispatchNoteClient>(settings);
        Connect();
        seo::SEODM()->SetApiKey(Key);
    }

    // Fetches the days and waits for every worker; returns the log as "date|message" lines.
    QStringList Fetch(QDate first, QDate last)
    {
        seo::ChangeFetcher fetcher(*m_client, Key, m_security->Connection().connectionName(), 0);
        QStringList log;
        QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine,
                         [&log](const FetchLogLine &line, int) {
                             log << line.Date + QLatin1Char('|') + line.Message;
                         });
        fetcher.Fetch(first, last);
        fetcher.WaitForWorkers();
        log.sort();
        return log;
    }

    int Count(const QString &sql) const
    {
        QSqlQuery query(s_db->Connection());
        query.exec(sql);
        return query.next() ? query.value(0).toInt() : -1;
    }

    static QString Loaded(const QString &role) { return seo::res::SEO_EVENTS_LOADED_MSG_FMT.arg(role); }
    static QString Nothing(const QString &role) { return seo::res::SEO_NO_NEW_EVENTS_MSG_FMT.arg(role); }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
    std::unique_ptr<edn::TEDispatchNoteClient> m_client;
};

TEST_F(ChangeFetcherTest, DayWithoutChangesSaysSoForEachRole)
{
    Start(Scenario({}));
    using namespace seo::res;
    QStringList expected{QStringLiteral("01.12.2026|") + Nothing(SEO_THIRDPARTY_DOCS),
                         QStringLiteral("01.12.2026|") + Nothing(SEO_INBOUND_DOCS),
                         QStringLiteral("01.12.2026|") + Nothing(SEO_OUTBOUND_DOCS),
                         QStringLiteral("01.12.2026|") + Nothing(SEO_REQUESTS)};
    expected.sort();
    EXPECT_EQ(Fetch(Day1, Day1), expected);
}

TEST_F(ChangeFetcherTest, MoreThanAThousandChangesComeInTwoPages)
{
    QJsonArray changes;
    for (int n = 0; n < 1001; ++n)
        changes.append(Change("Customer", QStringLiteral("2026-12-01"), n));
    changes.append(Change("Carrier", QStringLiteral("2026-12-01"), 1));
    Start(Scenario(changes));
    const QStringList log = Fetch(Day1, Day1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent")), 1002);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument WHERE seodirection = 1")),
              1001);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument WHERE seodirection = 0")), 1);
    // Page 0 of the four roles, and page 1 of them too: the carrier's second page is empty but
    // its total is not, so it reads as loaded.
    EXPECT_EQ(log.size(), 8) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.count(QStringLiteral("01.12.2026|") + Loaded(seo::res::SEO_INBOUND_DOCS)), 2);
    EXPECT_EQ(log.count(QStringLiteral("01.12.2026|") + Loaded(seo::res::SEO_THIRDPARTY_DOCS)), 2);
}

TEST_F(ChangeFetcherTest, FailingRoleEndsItsLevelAndTheDayIsReported)
{
    const QJsonArray changes{Change("Carrier", QStringLiteral("2026-12-01"), 1),
                             Change("Customer", QStringLiteral("2026-12-01"), 2),
                             Change("Request", QStringLiteral("2026-12-01"), 3)};
    const QJsonArray faults{QJsonObject{{QStringLiteral("call"), QStringLiteral("Changes")},
                                        {QStringLiteral("role"), QStringLiteral("Supplier")},
                                        {QStringLiteral("day"), QStringLiteral("2026-12-01")},
                                        {QStringLiteral("page"), 0},
                                        {QStringLiteral("status"), 503},
                                        {QStringLiteral("Detail"), QStringLiteral("Održavanje")}}};
    Start(Scenario(changes, faults));
    QStringList expected{
        QStringLiteral("01.12.2026|") + Loaded(seo::res::SEO_THIRDPARTY_DOCS),
        QStringLiteral("01.12.2026|") + Loaded(seo::res::SEO_INBOUND_DOCS),
        QStringLiteral("01.12.2026|") + seo::res::SEO_GET_CHANGES_CALL_ERR};
    expected.sort();
    EXPECT_EQ(Fetch(Day1, Day1), expected);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent WHERE seoeventid LIKE "
                                   "'Request%'")),
              0)
        << "the request role comes after the failing one and is not asked";
}

TEST_F(ChangeFetcherTest, RangeOfDaysIsFetchedDayByDayAndTwiceChangesNothing)
{
    const QJsonArray changes{Change("Customer", QStringLiteral("2026-12-01"), 1),
                             Change("Supplier", QStringLiteral("2026-12-03"), 2)};
    Start(Scenario(changes));
    const QStringList log = Fetch(Day1, QDate(2026, 12, 3));
    EXPECT_EQ(log.size(), 12);
    EXPECT_TRUE(log.contains(QStringLiteral("02.12.2026|") + Nothing(seo::res::SEO_REQUESTS)));
    EXPECT_TRUE(log.contains(QStringLiteral("03.12.2026|") + Loaded(seo::res::SEO_OUTBOUND_DOCS)));
    const QString dump = QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT d.seoid, d.status, d.statusdate, e.seoeventid, e.date, "
        "e.seoeventts FROM seodocument d JOIN seoevent e ON e.despatchadviceid = d.seoid) AS x");
    EXPECT_EQ(Count(dump), 2);
    const int before = Count(QStringLiteral("SELECT CRC32(GROUP_CONCAT(CONCAT_WS('|', seoid, "
                                            "`number`, status, statusdate, seodirection) ORDER BY "
                                            "seoid)) FROM seodocument"));
    Fetch(Day1, QDate(2026, 12, 3));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT CRC32(GROUP_CONCAT(CONCAT_WS('|', seoid, `number`, "
                                   "status, statusdate, seodirection) ORDER BY seoid)) FROM "
                                   "seodocument")),
              before);
}

TEST_F(ChangeFetcherTest, MergeFailureIsLoggedWithItsReason)
{
    QJsonObject tooLong = Change("Customer", QStringLiteral("2026-12-01"), 1);
    tooLong.insert(QStringLiteral("Id"), QString(40, QLatin1Char('x')));
    Start(Scenario({Change("Customer", QStringLiteral("2026-12-01"), 0), tooLong}));
    seo::ChangeFetcher fetcher(*m_client, Key, m_security->Connection().connectionName(), 0);
    QList<FetchLogLine> lines;
    QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine,
                     [&lines](const FetchLogLine &line, int) { lines << line; });
    fetcher.Fetch(Day1, Day1);
    fetcher.WaitForWorkers();
    const auto failure = std::find_if(lines.begin(), lines.end(), [](const FetchLogLine &line) {
        return line.LineKind == FetchLogLine::Kind::Failure;
    });
    ASSERT_NE(failure, lines.end());
    EXPECT_TRUE(failure->Message.contains(QStringLiteral("Data too long")))
        << failure->Message.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent")), 1)
        << "the change before the failing one stays";
}

TEST_F(ChangeFetcherTest, FormRefusesToCloseWhileAWorkerRuns)
{
    Start(Scenario({Change("Customer", QStringLiteral("2026-12-01"), 1)}));
    // Another session holds the table, so the worker's merge waits.
    const QString blocker = QStringLiteral("blocker");
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(s_db->Connection(), blocker);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("LOCK TABLES seoevent WRITE"));
        seo::TSEOGetChangesForm form(nullptr, Day1, *m_client, 0);
        form.show();
        form.GetChangesActionExecute();
        ASSERT_GT(form.RunningWorkers(), 0);
        EXPECT_FALSE(form.close());
        form.reject();
        EXPECT_TRUE(form.isVisible()) << "Esc and Otkaži are refused too";
        EXPECT_EQ(m_ui.ShutdownBlockReason(), seo::res::THREAD_SAFE_WAIT_MESSAGE);

        QSqlQuery(other).exec(QStringLiteral("UNLOCK TABLES"));
        while (form.RunningWorkers() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(form.StatusLog()->topLevelItemCount(), 4);
        SaveScreenshot(form, QStringLiteral("get-changes.png"));
        EXPECT_TRUE(form.close());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(m_ui.ShutdownBlockReason().isEmpty());

        other.close();
    }
    QSqlDatabase::removeDatabase(blocker);
}

} // namespace

namespace {

class ChangeFormSelectionTest : public SeoDmFixture {};

TEST_F(ChangeFormSelectionTest, DaysStayWithinAMonthAndNotAfterTheFormsDate)
{
    Connect();
    edn::TEDispatchNoteClient unused;
    const QDate today(2026, 12, 12);
    seo::TSEOGetChangesForm form(nullptr, today, unused, 0);
    EXPECT_EQ(form.SelectionStart(), today);
    EXPECT_EQ(form.SelectionEnd(), today);
    struct Case {
        QDate first;
        QDate last;
        QDate start;
        QDate end;
    };
    const Case cases[] = {
        {QDate(2026, 10, 1), QDate(2026, 10, 31), QDate(2026, 10, 1), QDate(2026, 10, 31)},
        {QDate(2026, 10, 1), QDate(2026, 11, 30), QDate(2026, 10, 31), QDate(2026, 11, 30)},
        {QDate(2026, 12, 10), QDate(2026, 12, 20), QDate(2026, 12, 10), today},
        {QDate(2026, 12, 5), QDate(2026, 12, 3), QDate(2026, 12, 3), QDate(2026, 12, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first.toString(Qt::ISODate).toStdString());
        form.SelectDays(c.first, c.last);
        EXPECT_EQ(form.SelectionStart(), c.start);
        EXPECT_EQ(form.SelectionEnd(), c.end);
    }
}

} // namespace
