/*
 * Drives seo::ChangeFetcher, and the form that runs it, against a sandbox process built from a
 * JSON scenario of changes and faults. The tests check what reaches the module's tables, the log
 * lines and the tally. Start must come before Fetch, Tally or any form: it launches the sandbox,
 * builds the client on its address and, once per test, connects the module and sets its API key.
 * The sandbox records each Changes call for PagesAsked to read back. A thread-counting service
 * checks that a fetch leaves no thread behind, and a last fixture clicks the form's calendar to
 * test which day ranges it accepts.
 */
#include "../store/seodmfixture.h"
#include "edispatchnote/refusingservice.h"
#include "edispatchnote/sandboxprocess.h"
#include "support/screenshot.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/sync/changefetcher.h>
#include <seo/ui/seogetchangesform.h>

#include <edispatchnote/datetimes.h>
#include <edispatchnote/edispatchnoteclient.h>
#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>
#include <host/setupsession.h>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonArray>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>

#include <atomic>

namespace {

using seo::FetchLogLine;

const QString Key = QStringLiteral("sandbox-key");
const QDate Day1(2026, 12, 1);

// A despatch advice change of role on day; ids are made unique by n.
QJsonObject Change(const char *role, const QString &day, int n)
{
    // The id joins role, day and n, so changes differ whenever one of these does. The advice id is
    // that id with "d-" in front, which the tally test rebuilds to aim a later change at the same
    // document.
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
    // Each call replaces the sandbox and the client, so a test may call Start again with a new
    // scenario. The module is connected and keyed only on the first call, tracked by m_connected.
    void Start(const QJsonObject &scenario)
    {
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(scenario);
        ASSERT_TRUE(m_sandbox->IsRunning());
        edn::TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        m_client = std::make_unique<edn::TEDispatchNoteClient>(settings);
        if (!m_connected) {
            Connect();
            seo::SEODM()->SetApiKey(Key);
            m_connected = true;
        }
    }

    // Fetches the days and waits for every worker; the log as "date|message" lines, sorted.
    QStringList Fetch(QDate first, QDate last, bool *complete = nullptr)
    {
        // The last argument is the pause between requests in milliseconds, as the cancel test
        // shows; 0 sends the requests back to back.
        seo::ChangeFetcher fetcher(*m_client, Key, m_security->Connection().connectionName(), 0);
        QStringList log;
        QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine, [&log](const FetchLogLine &line) {
            log << line.Date + QLatin1Char('|') + line.Message;
        });
        const bool stored = fetcher.Run(first, last);
        if (complete != nullptr)
            *complete = stored;
        // Sorting makes the comparison independent of the order in which the roles' lines arrive.
        log.sort();
        return log;
    }

    // What a fetch of the days added and changed: "documents added/changed, events added".
    QString Tally(QDate first, QDate last)
    {
        seo::ChangeFetcher fetcher(*m_client, Key, m_security->Connection().connectionName(), 0);
        // A fetch that did not store everything fails the test here, so every tally compared comes
        // from a complete run.
        EXPECT_TRUE(fetcher.Run(first, last));
        const seo::MergeTally &tally = fetcher.Tally();
        return QStringLiteral("%1/%2, %3")
            .arg(tally.DocumentsAdded())
            .arg(tally.DocumentsChanged())
            .arg(tally.EventsAdded());
    }

    // Runs the form's fetch of its selected days to the end.
    static void RunForm(seo::TSEOGetChangesForm &form)
    {
        // Right after the start, the cancel button must read its running label. The loop then
        // pumps events, waking at least every 50 ms, until the form reports the run over.
        form.GetChangesActionExecute();
        EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Otkaži"));
        while (form.IsRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // Empties the module's tables; the host's (users, settings) stay.
    void ClearDocuments() const
    {
        // Deletes rows only from the module's four tables, so the next fetch starts on an empty
        // store while the connected session stays usable.
        for (const char *table : {"seoevent", "seodocument", "seoapplicationresponse",
                                  "seobusinessmessage"})
            s_db->Exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }

    int Count(const QString &sql) const
    {
        QSqlQuery query(s_db->Connection());
        query.exec(sql);
        // Returns -1 when the query yields no row, so a failed query cannot pass for an empty
        // table.
        return query.next() ? query.value(0).toInt() : -1;
    }

    // The page indexes asked of each role, in order: "Carrier:0,1 Customer:0".
    QString PagesAsked() const
    {
        // A QMap keeps its keys sorted, so the text lists Carrier, Customer, Request, Supplier
        // whatever order they were asked in. Each role's pages keep the order of the calls.
        QMap<QString, QStringList> pages;
        for (const QJsonValue &call : m_sandbox->Calls(QStringLiteral("Changes")))
            pages[call[QStringLiteral("role")].toString()]
                << QString::number(call[QStringLiteral("page")].toInt());
        QStringList text;
        for (auto it = pages.begin(); it != pages.end(); ++it)
            text << it.key() + QLatin1Char(':') + it.value().join(QLatin1Char(','));
        return text.join(QLatin1Char(' '));
    }

    // The expected log texts: each resource format filled in with a role's label.
    static QString Loaded(const QString &role) { return seo::res::SEO_EVENTS_LOADED_MSG_FMT.arg(role); }
    static QString Nothing(const QString &role) { return seo::res::SEO_NO_NEW_EVENTS_MSG_FMT.arg(role); }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
    std::unique_ptr<edn::TEDispatchNoteClient> m_client;
    bool m_connected = false;
};

QJsonObject Fault(const char *role, const QJsonObject &what, int page = -1)
{
    QJsonObject fault = what;
    fault.insert(QStringLiteral("call"), QStringLiteral("Changes"));
    fault.insert(QStringLiteral("role"), QLatin1String(role));
    // With no page given, the fault applies to every page of that role's Changes calls.
    if (page >= 0)
        fault.insert(QStringLiteral("page"), page);
    return fault;
}

TEST_F(ChangeFetcherTest, DayWithoutChangesSaysSoForEachRole)
{
    // In an empty scenario, each of the four roles logs its own no-new-events line for the single
    // day.
    Start(Scenario({}));
    using namespace seo::res;
    QStringList expected{QStringLiteral("01.12.2026|") + Nothing(SEO_THIRDPARTY_DOCS),
                         QStringLiteral("01.12.2026|") + Nothing(SEO_INBOUND_DOCS),
                         QStringLiteral("01.12.2026|") + Nothing(SEO_OUTBOUND_DOCS),
                         QStringLiteral("01.12.2026|") + Nothing(SEO_REQUESTS)};
    expected.sort();
    EXPECT_EQ(Fetch(Day1, Day1), expected);
}

TEST_F(ChangeFetcherTest, EachRoleIsAskedForItsOwnPagesOnly)
{
    // The 2001 carrier changes take three pages and the 1001 customer changes take two. Request
    // and Supplier have none, so each is asked only for page 0.
    QJsonArray changes;
    for (int n = 0; n < 2001; ++n)
        changes.append(Change("Carrier", QStringLiteral("2026-12-01"), n));
    for (int n = 0; n < 1001; ++n)
        changes.append(Change("Customer", QStringLiteral("2026-12-01"), n));
    Start(Scenario(changes));
    bool complete = false;
    const QStringList log = Fetch(Day1, Day1, &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(PagesAsked(), QStringLiteral("Carrier:0,1,2 Customer:0,1 Request:0 Supplier:0"));
    // Carrier changes are stored with seodirection 0 and customer changes with 1.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument WHERE seodirection = 0")),
              2001);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument WHERE seodirection = 1")),
              1001);
    // One line per role's day, whatever its number of pages.
    EXPECT_EQ(log.size(), 4) << log.join(QLatin1Char('\n')).toStdString();
    // The carrier's loaded line is the one formatted with SEO_THIRDPARTY_DOCS.
    EXPECT_TRUE(log.contains(QStringLiteral("01.12.2026|") + Loaded(seo::res::SEO_THIRDPARTY_DOCS)));
}

TEST_F(ChangeFetcherTest, AnnouncedCountIsNotTrustedBeyondWhatArrives)
{
    struct Case {
        const char *name;
        QJsonObject answer;
        const char *pages;
        bool complete;
        int faultPage = -1; // the page answered so; -1: every page
    };
    const QJsonObject oneChange = Change("Carrier", QStringLiteral("2026-12-01"), 1);
    // Lowercasing the first letter of each key turns Id into id, Data into data, and so on.
    QJsonObject serviceChange; // as the service writes it: camelCase keys
    for (auto it = oneChange.begin(); it != oneChange.end(); ++it) {
        QString key = it.key();
        key[0] = key[0].toLower();
        serviceChange.insert(key, it.value());
    }
    // Pages 0 to MaxPages - 1, in order: what the third case expects the carrier to be asked.
    QStringList hundredPages;
    for (int page = 0; page < seo::ChangeFetcher::MaxPages; ++page)
        hundredPages << QString::number(page);
    // Each answer announces far more changes than it sends. An empty items list is expected to end
    // the carrier at page 0. One change on page 0 followed by the sandbox's own page 1 is expected
    // to stop after page 1. The same change on every page runs up to MaxPages. None of these
    // counts as complete, and the repeated change stores at most one document.
    const Case cases[] = {
        {"fifty million announced, nothing sent",
         {{QStringLiteral("items"), QJsonArray()}, {QStringLiteral("totalCount"), 50'000'000}},
         "Carrier:0",
         false},
        {"two billion announced, one sent",
         {{QStringLiteral("items"), QJsonArray{serviceChange}},
          {QStringLiteral("totalCount"), 2'000'000'000}},
         "Carrier:0,1",
         false,
         0},
        {"the largest count, the same change on every page",
         {{QStringLiteral("items"), QJsonArray{serviceChange}},
          {QStringLiteral("totalCount"), 2147483647}},
         nullptr,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearDocuments();
        // The answer is sent as a raw body in place of the sandbox's reply, either on faultPage or
        // on every page.
        const QString body = QString::fromUtf8(QJsonDocument(c.answer).toJson());
        Start(Scenario({}, {Fault("Carrier", {{QStringLiteral("body"), body}}, c.faultPage)}));
        bool complete = false;
        const QStringList log = Fetch(Day1, Day1, &complete);
        EXPECT_EQ(complete, c.complete) << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PagesAsked().startsWith(
            c.pages ? QLatin1String(c.pages)
                    : QStringLiteral("Carrier:") + hundredPages.join(QLatin1Char(','))))
            << PagesAsked().left(200).toStdString();
        EXPECT_LE(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument")), 1);
    }
}

TEST_F(ChangeFetcherTest, EveryFailedPageIsLoggedWithItsReason)
{
    struct Case {
        const char *name;
        QJsonObject fault;
        const char *reason;
    };
    const auto body = [](const char *text) {
        return QJsonObject{{QStringLiteral("body"), QLatin1String(text)}};
    };
    // Each reason must appear in the single error line. The 503 carries the service's Detail, and
    // a malformed body names what is wrong with items or totalCount, or says that it is not JSON.
    const Case cases[] = {
        {"service down on page 1",
         {{QStringLiteral("status"), 503}, {QStringLiteral("Detail"), QStringLiteral("Održavanje")},
          {QStringLiteral("page"), 1}},
         "HTTP 503 – Održavanje"},
        {"no items", body("{\"totalCount\": 0}"), "nema polja items"},
        {"items not a list", body("{\"items\": {}, \"totalCount\": 1}"), "items nije lista"},
        {"count not a number", body("{\"items\": [], \"totalCount\": \"x\"}"),
         "totalCount nije ceo broj"},
        {"empty object", body("{}"), "nema polja items"},
        {"not JSON", body("<html>Bad gateway</html>"), "JSON"},
    };
    // With 1001 customer changes the customer has a page 1, which the 503 case fails after page 0
    // has succeeded.
    QJsonArray changes;
    for (int n = 0; n < 1001; ++n)
        changes.append(Change("Customer", QStringLiteral("2026-12-01"), n));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearDocuments();
        QJsonObject fault = c.fault;
        fault.insert(QStringLiteral("call"), QStringLiteral("Changes"));
        fault.insert(QStringLiteral("role"), QStringLiteral("Customer"));
        Start(Scenario(changes, {fault}));
        bool complete = true;
        const QStringList log = Fetch(Day1, Day1, &complete);
        EXPECT_FALSE(complete);
        const QStringList errors = log.filter(seo::res::SEO_GET_CHANGES_CALL_ERR);
        ASSERT_EQ(errors.size(), 1) << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(errors[0].contains(seo::res::SEO_INBOUND_DOCS));
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.reason))) << errors[0].toStdString();
        // The roles after the failing one come with the next fetch, as does the failed day.
        EXPECT_FALSE(PagesAsked().contains(QStringLiteral("Supplier")));
        // Even the customer's page 0 is not stored in the 503 case: a role's day reaches the
        // tables only when all of its pages have arrived.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument")), 0);
    }
}

TEST_F(ChangeFetcherTest, WrongKeyShowsTheServicesDetail)
{
    Start(Scenario({}));
    // The key passed to the fetcher differs from the sandbox's, so the first call gets 401. The
    // fetch stops there with one log line carrying the service's detail.
    seo::ChangeFetcher fetcher(*m_client, QStringLiteral("wrong"),
                               m_security->Connection().connectionName(), 0);
    QStringList log;
    QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine,
                     [&log](const FetchLogLine &line) { log << line.Message; });
    EXPECT_FALSE(fetcher.Run(Day1, Day1));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("HTTP 401 – API ključ nije ispravan")))
        << log[0].toStdString();
}

TEST_F(ChangeFetcherTest, RangeOfDaysIsFetchedDayByDayAndTwiceChangesNothing)
{
    const QJsonArray changes{Change("Customer", QStringLiteral("2026-12-01"), 1),
                             Change("Supplier", QStringLiteral("2026-12-03"), 2)};
    Start(Scenario(changes));
    // Three days of four roles give twelve lines; all of the middle day's lines say nothing new.
    const QStringList log = Fetch(Day1, QDate(2026, 12, 3));
    EXPECT_EQ(log.size(), 12);
    EXPECT_TRUE(log.contains(QStringLiteral("02.12.2026|") + Nothing(seo::res::SEO_REQUESTS)));
    EXPECT_TRUE(log.contains(QStringLiteral("03.12.2026|") + Loaded(seo::res::SEO_OUTBOUND_DOCS)));
    // A CRC32 over every stored document joined to its event, ordered by seoid. It changes if the
    // second fetch rewrites any listed column, seoeventts included.
    const QString dump = QStringLiteral(
        "SELECT CRC32(GROUP_CONCAT(CONCAT_WS('|', d.seoid, d.`number`, d.status, d.statusdate, "
        "d.seodirection, d.changedates, e.seoeventid, e.date, e.seoeventts) ORDER BY d.seoid)) "
        "FROM seodocument d JOIN seoevent e ON e.despatchadviceid = d.seoid");
    const int before = Count(dump);
    Fetch(Day1, QDate(2026, 12, 3));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent")), 2);
    EXPECT_EQ(Count(dump), before);
}

TEST_F(ChangeFetcherTest, TallyCountsEachDocumentOnceAndNothingAlreadyStored)
{
    // On the second day the first day's first document is delivered.
    QJsonObject delivered = Change("Customer", QStringLiteral("2026-12-02"), 1);
    // The second day's change carries the first day's first advice id, with status Delivered and
    // no Number, so it updates that document instead of adding one.
    QJsonObject data = delivered[QStringLiteral("Data")].toObject();
    data[QStringLiteral("DespatchAdvice")] =
        QJsonObject{{QStringLiteral("Id"), QStringLiteral("d-Customer-2026-12-01-1")},
                    {QStringLiteral("Status"), QStringLiteral("Delivered")}};
    delivered[QStringLiteral("Data")] = data;
    Start(Scenario({Change("Customer", QStringLiteral("2026-12-01"), 1),
                    Change("Customer", QStringLiteral("2026-12-01"), 2),
                    Change("Supplier", QStringLiteral("2026-12-01"), 3), delivered,
                    Change("Carrier", QStringLiteral("2026-12-02"), 4)}));
    const QDate day2(2026, 12, 2);
    struct Case {
        const char *name;
        bool emptyStore;
        QDate first;
        QDate last;
        const char *tally;
    };
    // Fetched in turn.
    const Case cases[] = {
        {"the first day", false, Day1, Day1, "3/0, 3"},
        {"the first day again", false, Day1, Day1, "0/0, 0"},
        {"the second day: one document changed, one new", false, day2, day2, "1/1, 2"},
        {"both days again", false, Day1, day2, "0/0, 0"},
        {"both days into an empty store: a document added, then changed, is one added", true,
         Day1, day2, "4/0, 5"},
    };
    // The cases share one store. Day one adds three documents and three events; day two changes
    // the delivered document and adds the carrier's; repeated fetches add nothing. After clearing,
    // fetching both days at once counts the delivered document once, as added: 4 added, 0 changed,
    // 5 events.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.emptyStore)
            ClearDocuments();
        EXPECT_EQ(Tally(c.first, c.last), QLatin1String(c.tally));
    }
    // The final fetch leaves that document Delivered: the later change wins over the earlier one.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument WHERE status = 'Delivered'")),
              1);
}

TEST_F(ChangeFetcherTest, BadChangeIsLoggedAndTheOthersAreStored)
{
    QJsonObject tooLong = Change("Customer", QStringLiteral("2026-12-01"), 1);
    // A 40-character id, over the 36 that the failure message names, fails this change alone.
    tooLong.insert(QStringLiteral("Id"), QString(40, QLatin1Char('x')));
    Start(Scenario({Change("Customer", QStringLiteral("2026-12-01"), 0), tooLong,
                    Change("Customer", QStringLiteral("2026-12-01"), 2)}));
    seo::ChangeFetcher fetcher(*m_client, Key, m_security->Connection().connectionName(), 0);
    QList<FetchLogLine> lines;
    QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine,
                     [&lines](const FetchLogLine &line) { lines << line; });
    EXPECT_FALSE(fetcher.Run(Day1, Day1));
    const auto failure = std::find_if(lines.begin(), lines.end(), [](const FetchLogLine &line) {
        return line.LineKind == FetchLogLine::Kind::Failure;
    });
    ASSERT_NE(failure, lines.end());
    // The failure message starts with the change's own id.
    EXPECT_TRUE(failure->Message.startsWith(QStringLiteral("Promena xxxx")))
        << failure->Message.toStdString();
    EXPECT_TRUE(failure->Message.contains(QStringLiteral("duži od 36")));
    // The two valid changes on either side of the bad one are stored, yet Run still returns false.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent")), 2);
}

// The merge writes on a connection of its own, strict whatever the server's default: a number
// longer than its column is the change's failure, never stored cut.
TEST_F(ChangeFetcherTest, ANumberTooLongForItsColumnIsRefusedNotCut)
{
    QJsonObject tooLong = Change("Customer", QStringLiteral("2026-12-01"), 1);
    QJsonObject data = tooLong[QStringLiteral("Data")].toObject();
    QJsonObject advice = data[QStringLiteral("DespatchAdvice")].toObject();
    advice.insert(QStringLiteral("Number"), QString(501, QLatin1Char('7')));
    data.insert(QStringLiteral("DespatchAdvice"), advice);
    tooLong.insert(QStringLiteral("Data"), data);
    Start(Scenario({tooLong}));
    bool complete = true;
    const QStringList log = Fetch(Day1, Day1, &complete);
    EXPECT_FALSE(complete) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seodocument")), 0);
}

TEST_F(ChangeFetcherTest, CancelStopsFurtherRequests)
{
    struct Case {
        const char *name;
        int pauseMs;
        int delayMs; // the carrier's answer takes this long
    };
    // With a 2000 ms pause, the cancel at 500 ms lands between the first and second request. With
    // a 1500 ms delay, it lands while the carrier's first answer is still pending. Either way,
    // only that first Changes call may reach the sandbox.
    const Case cases[] = {
        {"during the pause between requests", 2000, 0},
        {"while a request is on its way", 0, 1500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Start(Scenario({Change("Carrier", QStringLiteral("2026-12-01"), 1),
                        Change("Customer", QStringLiteral("2026-12-01"), 2)},
                       {Fault("Carrier", {{QStringLiteral("delayMs"), c.delayMs}})}));
        seo::ChangeFetcher fetcher(*m_client, Key, m_security->Connection().connectionName(),
                                   c.pauseMs);
        bool cancelled = false;
        QObject::connect(&fetcher, &seo::ChangeFetcher::Finished,
                         [&cancelled](bool, bool wasCancelled) { cancelled = wasCancelled; });
        // Unlike Run, Start returns at once, so the test waits for Finished in its own event loop.
        // The five-day range leaves plenty of requests for the cancel to stop.
        fetcher.Start(Day1, QDate(2026, 12, 5));
        QTimer::singleShot(500, &fetcher, &seo::ChangeFetcher::Cancel);
        QEventLoop loop;
        QObject::connect(&fetcher, &seo::ChangeFetcher::Finished, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(m_sandbox->Calls(QStringLiteral("Changes")).size(), 1);
        // Waiting the pause plus 200 ms gives any still-scheduled request time to be sent, had the
        // cancel not stopped it.
        QEventLoop later;
        QTimer::singleShot(c.pauseMs + 200, &later, &QEventLoop::quit);
        later.exec();
        EXPECT_EQ(m_sandbox->Calls(QStringLiteral("Changes")).size(), 1)
            << "nothing is asked after the cancel";
    }
}

TEST_F(ChangeFetcherTest, FormCancelledWhileAWorkerRunsClosesWhenItEnds)
{
    // The first role asked has a change, so the first worker is the one that waits.
    Start(Scenario({Change("Carrier", QStringLiteral("2026-12-01"), 1)}));
    // Another session holds the table, so the worker's merge waits.
    const QString blocker = QStringLiteral("blocker");
    {
        // A second session on a cloned connection. The enclosing block ensures this handle is gone
        // before removeDatabase, since Qt warns when a connection is removed while a handle to it
        // still exists.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(s_db->Connection(), blocker);
        ASSERT_TRUE(other.open());
        host::SetUpSession(other);
        QSqlQuery(other).exec(QStringLiteral("LOCK TABLES seoevent WRITE"));
        seo::TSEOGetChangesForm form(nullptr, Day1, *m_client, 0);
        form.show();
        form.GetChangesActionExecute();
        // Pumps events until a worker is running, or until the run has already ended, which the
        // next assertion then catches.
        while (form.RunningWorkers() == 0 && form.IsRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_GT(form.RunningWorkers(), 0);
        EXPECT_EQ(m_ui.ShutdownBlockReason(), seo::res::THREAD_SAFE_WAIT_MESSAGE)
            << "the session is asked not to end while changes are being stored";
        // While a worker is storing changes, close is refused and reject does not hide the form.
        EXPECT_FALSE(form.close());
        form.reject();
        EXPECT_TRUE(form.isVisible()) << "the form waits for the worker";
        EXPECT_EQ(m_ui.ShutdownBlockReason(), seo::res::THREAD_SAFE_WAIT_MESSAGE);

        // Unlocking lets the merge finish; the form then closes by itself.
        QSqlQuery(other).exec(QStringLiteral("UNLOCK TABLES"));
        while (form.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(form.IsRunning());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(m_ui.ShutdownBlockReason().isEmpty());
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM seoevent")), 1)
            << "what was read before the cancel is stored";
        other.close();
    }
    QSqlDatabase::removeDatabase(blocker);
}

TEST_F(ChangeFetcherTest, FormShowsTheRunAndItsEnd)
{
    const QString reason = QStringLiteral("Servis je zbog održavanja nedostupan do 10.00; "
                                          "pokušajte ponovo posle toga.");
    // Supplier answers 503 with a long detail, so the run ends with errors after the customer's
    // one change has been stored.
    Start(Scenario({Change("Customer", QStringLiteral("2026-12-01"), 1)},
                   {Fault("Supplier", {{QStringLiteral("status"), 503},
                                       {QStringLiteral("Detail"), reason}})}));
    seo::TSEOGetChangesForm form(nullptr, Day1, *m_client, 0);
    form.show();
    EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Otkaži"));
    RunForm(form);
    QTableWidget &log = *form.StatusLog();
    // The test expects three rows, one of them holding the supplier's failure.
    ASSERT_EQ(log.rowCount(), 3);
    // The failed role's line is read whole, wrapped in its column: its row is higher than the
    // lines that fit, and follows the form's width.
    int failed = -1;
    QList<int> fitting;
    for (int row = 0; row < log.rowCount(); ++row) {
        if (log.item(row, 1)->text().contains(reason))
            failed = row;
        else
            fitting << row;
    }
    ASSERT_GE(failed, 0);
    ASSERT_EQ(fitting.size(), 2);
    QCoreApplication::processEvents();
    const int line = log.rowHeight(fitting[0]);
    const int wrapped = log.rowHeight(failed);
    // A height above one and a half lines shows that the failed row wraps; the other fitting row
    // keeps the single-line height.
    EXPECT_GT(wrapped, line * 3 / 2);
    EXPECT_EQ(log.rowHeight(fitting[1]), line);
    // Narrowing by 120 pixels makes the wrapped row taller, and widening back restores its exact
    // height, so rows are re-measured on every resize.
    form.resize(form.width() - 120, form.height());
    QCoreApplication::processEvents();
    EXPECT_GT(log.rowHeight(failed), wrapped);
    form.resize(form.width() + 120, form.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.rowHeight(failed), wrapped);
    const QString status = form.StatusLabel()->text();
    // The status names the errors and ends with the tally: the customer's one document and one
    // event.
    EXPECT_TRUE(status.contains(QStringLiteral("sa greškama"))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(
        QStringLiteral("Novih dokumenata: 1, izmenjenih dokumenata: 0, novih događaja: 1.")))
        << status.toStdString();
    // Once the run is over, the cancel button shows its closing label, and clicking it rejects the
    // form.
    EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Zatvori"));
    SaveScreenshot(form, QStringLiteral("get-changes.png"));
    form.CancelButton()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(ChangeFetcherTest, FormEndsWithWhatTheFetchAddedAndChanged)
{
    const QDate day3(2026, 12, 3);
    Start(Scenario({Change("Carrier", QStringLiteral("2026-12-01"), 1),
                    Change("Customer", QStringLiteral("2026-12-02"), 2),
                    Change("Customer", QStringLiteral("2026-12-02"), 3),
                    Change("Supplier", QStringLiteral("2026-12-03"), 4)}));
    seo::TSEOGetChangesForm form(nullptr, day3, *m_client, 0);
    form.show();
    // The form is dated on the third day and its selection widened back to the first, so one run
    // fetches three days of four roles.
    form.SelectDays(Day1, day3);
    struct Case {
        const char *name;
        const char *tally;
    };
    // The same days fetched twice.
    const Case cases[] = {
        {"first fetch", "Novih dokumenata: 4, izmenjenih dokumenata: 0, novih događaja: 4."},
        {"second fetch", "Novih dokumenata: 0, izmenjenih dokumenata: 0, novih događaja: 0."},
    };
    // The same form runs twice. Each run shows twelve rows, so the log starts over rather than
    // growing. The second tally is all zeros because everything is already stored.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunForm(form);
        const QString status = form.StatusLabel()->text();
        EXPECT_TRUE(status.startsWith(seo::res::SEO_GET_CHAGES_END_TXT)) << status.toStdString();
        EXPECT_TRUE(status.endsWith(QString::fromUtf8(c.tally))) << status.toStdString();
        EXPECT_EQ(form.StatusLog()->rowCount(), 12);
        EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Zatvori"));
        if (&c == &cases[0])
            SaveScreenshot(form, QStringLiteral("get-changes-end.png"));
    }
}

// A service whose every page is empty, and which raises instead of answering on one day. It
// counts the threads that called it and those of them that have ended completely, their
// thread-local clean-up included: a program ends right after a fetch, and a thread whose
// clean-up (OpenSSL's, the database client's) is still to run then races the exit handlers.
class ThreadCountingService : public edntest::RefusingService {
public:
    explicit ThreadCountingService(QDate failingDay)
        : m_failingDay(failingDay)
    {
        // The counters are static and outlive instances, so each new service resets them.
        s_started = 0;
        s_ended = 0;
    }

    bool Changes(edn::TRole, const QString &, int, double day, int, int &statusCode,
                 edn::TBusinessChangePublicModelFilterResponse &page,
                 edn::TProblemDetails &) override
    {
        // Built on each thread's first call and destroyed when that thread ends, so s_started
        // counts calling threads and s_ended counts those fully torn down.
        thread_local const ThreadProbe probe;
        // Calls can come from the fetcher's threads, hence the atomic counter.
        ++m_calls;
        // The default failing day is an invalid date, which matches no day, so every call answers.
        if (edn::DatePart(day) == m_failingDay)
            throw host::Error(QStringLiteral("servis ne radi"));
        // An empty page with status 200 ends each role's day at page 0 with nothing to merge.
        statusCode = 200;
        page = {};
        return true;
    }

    int Calls() const { return m_calls; }
    static int ThreadsStarted() { return s_started; }
    static int ThreadsEnded() { return s_ended; }

private:
    struct ThreadProbe {
        ThreadProbe() { ++s_started; }
        ~ThreadProbe() { ++s_ended; }
    };

    const QDate m_failingDay;
    std::atomic<int> m_calls = 0;
    // Static, for a thread may end after the service object has gone.
    static inline std::atomic<int> s_started = 0;
    static inline std::atomic<int> s_ended = 0;
};

TEST(ChangeFetcherThreadsTest, EveryThreadHasEndedWhenTheFetchEndsAndARaisingCallIsLogged)
{
    const QDate day2 = Day1.addDays(1);
    struct Case {
        const char *name;
        QDate failingDay;
        bool complete;
        int calls;
        QStringList errors;
    };
    // Two days of four roles make 8 calls. With the second day failing, it is 4 calls for the
    // first day plus the one raising call, 5 in all. The error names the role formatted with
    // SEO_THIRDPARTY_DOCS, the first one asked that day, on page 1.
    const Case cases[] = {
        {"every call answers", {}, true, 8, {}},
        // The day's remaining roles are not asked after a failed call.
        {"a call raises on the second day", day2, false, 5,
         {QStringLiteral("02.12.2026|%1 Promene na %2, strana 1: servis ne radi")
              .arg(seo::res::SEO_GET_CHANGES_CALL_ERR, seo::res::SEO_THIRDPARTY_DOCS)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ThreadCountingService service(c.failingDay);
        // No change reaches a merge, so the connection is never opened.
        seo::ChangeFetcher fetcher(service, Key, QStringLiteral("unused"), 0);
        QStringList errors;
        QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine,
                         [&errors](const FetchLogLine &line) {
                             if (line.IsError())
                                 errors << line.Date + QLatin1Char('|') + line.Message;
                         });
        EXPECT_EQ(fetcher.Run(Day1, day2), c.complete);
        EXPECT_EQ(service.Calls(), c.calls);
        EXPECT_EQ(errors, c.errors);
        // Checked right after Run returns: each thread that made a call must by then have run its
        // thread-local destructors.
        EXPECT_GT(ThreadCountingService::ThreadsStarted(), 0);
        EXPECT_EQ(ThreadCountingService::ThreadsEnded(), ThreadCountingService::ThreadsStarted())
            << "a thread of the fetch outlives it";
    }
}

} // namespace

namespace {

class ChangeFormSelectionTest : public SeoDmFixture {
protected:
    // Clicks day in the form's calendar, turning to its month first.
    static void Click(seo::TSEOGetChangesForm &form, QDate day, Qt::KeyboardModifiers modifiers)
    {
        // The page is turned first because CellOf only finds days on the page shown. The click
        // lands on the centre of the day's cell.
        form.Calendar()->setCurrentPage(day.year(), day.month());
        const QTableView &view = View(form);
        const QModelIndex cell = CellOf(form, day);
        ASSERT_TRUE(cell.isValid()) << day.toString(Qt::ISODate).toStdString();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(cell).center());
    }

    static QTableView &View(const seo::TSEOGetChangesForm &form)
    {
        // Takes the calendar's child QTableView as its day grid and dereferences it, so the view
        // must exist.
        return *form.Calendar()->findChild<QTableView *>();
    }

    // The cell of day on the month page shown. The page's day cells run on day by day, and
    // the first that shows 1 is the first of the month shown.
    static QModelIndex CellOf(const seo::TSEOGetChangesForm &form, QDate day)
    {
        const QAbstractItemModel &model = *View(form).model();
        const QDate first(form.Calendar()->yearShown(), form.Calendar()->monthShown(), 1);
        QList<QModelIndex> cells;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(row, column);
                // Only cells whose text parses as a number are kept; the weekday headers do not
                // parse.
                bool isDay = false;
                model.data(cell).toInt(&isDay);
                if (isDay)
                    cells << cell;
            }
        }
        // The previous month's days that lead the page are all well above 1, so the first cell
        // showing 1 is the first of the month shown.
        const auto firstCell = std::find_if(cells.begin(), cells.end(), [](const QModelIndex &c) {
            return c.data().toInt() == 1;
        });
        // For example, if the month's 1 is day cell index 3, the 10th is index 3 + 9 = 12. A day
        // off the page gives an invalid index.
        const qsizetype at = (firstCell - cells.begin()) + first.daysTo(day);
        return at >= 0 && at < cells.size() ? cells[at] : QModelIndex();
    }

    // The days the calendar marks as selected, as "first..last", among the days around today.
    static QString Marked(const seo::TSEOGetChangesForm &form, QDate today)
    {
        QList<QDate> marked;
        // Seventy days back covers any 31-day selection that ends by today. A day counts as marked
        // when its text format has a background brush.
        for (QDate day = today.addDays(-70); day <= today; day = day.addDays(1)) {
            if (form.Calendar()->dateTextFormat(day).background().style() != Qt::NoBrush)
                marked << day;
        }
        return marked.isEmpty() ? QString()
                                : marked.first().toString(Qt::ISODate) + QStringLiteral("..")
                + marked.last().toString(Qt::ISODate);
    }
};

TEST_F(ChangeFormSelectionTest, CalendarTakesUpToThirtyOneDaysAndNoneAfterTheFormsDate)
{
    Connect();
    edn::TEDispatchNoteClient unused;
    const QDate today(2026, 12, 12);
    seo::TSEOGetChangesForm form(nullptr, today, unused, 0);
    form.show();
    const QDate nov11(2026, 11, 11);
    const QDate nov12(2026, 11, 12);
    const QDate dec5(2026, 12, 5);
    struct Case {
        const char *name;
        QDate click;
        QDate shiftClick; // or a plain click when plain is set
        bool plain;
        QDate start;
        QDate end;
        bool refused;
    };
    // A shift-click spanning more than 31 days is refused with one message and leaves the first
    // click's single day selected. A click or shift-click after the form's date is ignored without
    // a message, and the earlier selection is kept.
    const Case cases[] = {
        {"one day", dec5, dec5, true, dec5, dec5, false},
        {"31 days", nov12, today, false, nov12, today, false},
        {"31 days, the last clicked first", today, nov12, false, nov12, today, false},
        {"32 days", nov11, today, false, nov11, nov11, true},
        {"32 days, the last clicked first", today, nov11, false, today, today, true},
        {"a day after the form's date", dec5, today.addDays(1), true, dec5, dec5, false},
        {"a range past the form's date", dec5, today.addDays(2), false, dec5, dec5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.ClearCalls();
        Click(form, c.click, Qt::NoModifier);
        Click(form, c.shiftClick, c.plain ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(form.SelectionStart(), c.start);
        EXPECT_EQ(form.SelectionEnd(), c.end);
        const QStringList messages = m_ui.MessageTexts();
        ASSERT_EQ(messages.size(), c.refused ? 1 : 0)
            << messages.join(QLatin1Char('\n')).toStdString();
        if (c.refused) {
            EXPECT_TRUE(messages[0].contains(QStringLiteral("najviše 31 dan")))
                << messages[0].toStdString();
        }
        // The calendar shows the selection kept, not the day refused.
        EXPECT_EQ(Marked(form, today), c.start.toString(Qt::ISODate) + QStringLiteral("..")
                                           + c.end.toString(Qt::ISODate));
        // The calendar's own selected date stays inside the kept range, whichever day was clicked
        // last.
        EXPECT_GE(form.Calendar()->selectedDate(), c.start);
        EXPECT_LE(form.Calendar()->selectedDate(), c.end);
    }
    // Days that cannot be picked look it.
    form.Calendar()->setCurrentPage(today.year(), today.month());
    // Days after the form's date are drawn in the palette's disabled text colour; the form's date
    // itself is not.
    const QColor greyed = form.palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(CellOf(form, today.addDays(1)).data(Qt::ForegroundRole).value<QColor>(), greyed);
    EXPECT_NE(CellOf(form, today).data(Qt::ForegroundRole).value<QColor>(), greyed);
}

TEST_F(ChangeFormSelectionTest, SelectionThatCannotBeTakenIsRefusedAndTheOneBeforeKept)
{
    Connect();
    edn::TEDispatchNoteClient unused;
    const QDate today(2026, 12, 12);
    seo::TSEOGetChangesForm form(nullptr, today, unused, 0);
    // A new form selects only its own date.
    EXPECT_EQ(form.SelectionStart(), today);
    EXPECT_EQ(form.SelectionEnd(), today);
    struct Case {
        QDate first;
        QDate last;
        QDate start;
        QDate end;
        bool refused;
    };
    // In turn: a refused selection leaves the one of the row before.
    const Case cases[] = {
        {QDate(2026, 10, 1), QDate(2026, 10, 31), QDate(2026, 10, 1), QDate(2026, 10, 31), false},
        {QDate(2026, 10, 1), QDate(2026, 11, 1), QDate(2026, 10, 1), QDate(2026, 10, 31), true},
        {QDate(2026, 12, 5), QDate(2026, 12, 3), QDate(2026, 12, 3), QDate(2026, 12, 5), false},
        {QDate(2026, 12, 10), QDate(2026, 12, 20), QDate(2026, 12, 3), QDate(2026, 12, 5), true},
    };
    // Run in turn: a 31-day range is accepted and a 32-day one refused, dates given in reverse are
    // swapped, and a range past the form's date is refused. Each refusal throws host::Error and
    // keeps the previous case's selection.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first.toString(Qt::ISODate).toStdString());
        if (c.refused)
            EXPECT_THROW(form.SelectDays(c.first, c.last), host::Error);
        else
            form.SelectDays(c.first, c.last);
        EXPECT_EQ(form.SelectionStart(), c.start);
        EXPECT_EQ(form.SelectionEnd(), c.end);
    }
}

} // namespace
