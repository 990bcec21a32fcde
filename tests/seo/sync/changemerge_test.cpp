/*
 * Exercises ChangeMerge::MergePage against a real test database, checking how pages of business
 * changes become rows of seoevent, seodocument, seoapplicationresponse and seobusinessmessage.
 * Change and Despatch build changes, and Page wraps them as one complete filter response. The
 * fixture merges a page and reads the tables back as pipe-joined text through Rows, Snapshot,
 * Value and Count. One TestDatabase serves the whole suite and is cleared before each test; tests
 * that loop over cases clear it again per case, so no case may rely on rows left by another. The
 * tests cover updates by event id, newest value per column, own rows joined by request id, failure
 * isolation per change, lost connections, row locks held by a concurrent user, and independence
 * from change order.
 */
#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <seo/sync/changemerge.h>

#include <edispatchnote/datetimes.h>
#include <host/error.h>
#include <host/setupsession.h>
#include <host/sqlerror.h>

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

namespace {

using edn::TBusinessChangePublicModel;
using edn::TBusinessChangePublicModelFilterResponse;
using seo::ChangeMerge;

// Fixed service ids for the one despatch advice and the one receipt advice used throughout. Both
// are 36 characters long, and the failure tests go one character past that.
const QString DespatchId = QStringLiteral("3f2b9c1e-0d4a-4f7e-9a51-2c8d7e6b1a01");
const QString ReceiptId = QStringLiteral("7a1c5e9d-3b2f-4c8a-b6d4-9e0f1a2b3c04");

// Takes a time on the given day of the fixed test month as UTC and converts it with edn::FromUtc
// into the double the change model stores. For example, Utc(1, 9, 15) comes back from seoevent as
// day 1 at 09:15:00.000, as the first test expects.
double Utc(int day, int hour, int minute = 0)
{
    return edn::FromUtc(QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC));
}

// Builds a bare change with only id, type, date and request id set. The empty default request id
// is what most tests use for changes that name no request.
TBusinessChangePublicModel Change(const QString &id, const QString &type, double date,
                                  const QString &requestId = QString())
{
    TBusinessChangePublicModel change;
    change.Id = id;
    change.Type = type;
    change.Date = date;
    change.RequestId = requestId;
    return change;
}

// Builds a despatch-received change that carries the shared DespatchId, a fixed number and the
// given status. Every change built here refers to the same document unless a test replaces
// Data.DespatchAdvice.Id.
TBusinessChangePublicModel Despatch(const QString &id, const QString &status, double date,
                                    const QString &requestId = QString())
{
    TBusinessChangePublicModel change =
        Change(id, QStringLiteral("DeliveryCustomer.DespatchAdviceReceived"), date, requestId);
    change.Data.DespatchAdvice.Id = DespatchId;
    change.Data.DespatchAdvice.Number = QStringLiteral("OTP-2026-118");
    change.Data.DespatchAdvice.Status = status;
    return change;
}

// Wraps changes in one filter response whose TotalCount equals its item count, so the merge sees a
// single complete page.
TBusinessChangePublicModelFilterResponse Page(QList<TBusinessChangePublicModel> changes)
{
    TBusinessChangePublicModelFilterResponse page;
    page.TotalCount = int(changes.size());
    page.Items = std::move(changes);
    return page;
}

// Fixture over one shared test database. SetUpTestSuite creates it once, SetUp empties it before
// each test, and the static helpers read and write through its single connection.
class ChangeMergeTest : public DatabaseTest {
protected:
    static void SetUpTestSuite() { s_db = new TestDatabase; }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    // Gives each test empty tables. Tests that loop over cases in one test body call Clear
    // themselves, because SetUp runs only once per test.
    void SetUp() override { s_db->Clear(); }

    // Merges one page through a fresh ChangeMerge and returns how many changes were merged. Any
    // failure text is reported as a non-fatal expectation, so tests that expect a failure call
    // MergePage directly instead.
    static int Merge(int direction, QList<TBusinessChangePublicModel> changes)
    {
        const ChangeMerge::Result result =
            ChangeMerge(s_db->Connection()).MergePage(direction, Page(std::move(changes)));
        // Failure texts are joined one per line so that every failure shows in the test output.
        EXPECT_TRUE(result.Failures.isEmpty()) << result.Failures.join(QLatin1Char('\n')).toStdString();
        return result.Merged;
    }

    // Every row of the four tables, without row ids and time stamps, in a fixed order.
    static QStringList Snapshot()
    {
        QStringList all;
        // Each pair gives a table and an ORDER BY clause that makes its row order independent of
        // the order the rows were inserted. seodocument is sorted by service id, direction and
        // host document, not by its own id column, which Rows drops.
        const std::pair<const char *, const char *> tables[] = {
            {"seoevent", "seoeventid"},
            {"seodocument", "seoid, seodirection, documentid"},
            {"seoapplicationresponse", "applicationresponseid"},
            {"seobusinessmessage", "seoeventid, code, details"}};
        for (const auto &[table, order] : tables) {
            for (const QString &row : Rows(QLatin1String(table), QLatin1String(order))) {
                // Prefixing each row with its table name keeps rows of different tables apart when
                // whole snapshots are compared.
                all << QLatin1String(table) + QLatin1Char(':') + row;
            }
        }
        return all;
    }

    // The rows of a table, one text per row, without the columns that hold row time stamps.
    static QStringList Rows(const QString &table, const QString &order)
    {
        QSqlQuery query(s_db->Connection());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order)));
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i) {
                // Dropping these columns lets rows that were inserted in a different order, or
                // rewritten with equal values at another moment, still compare equal. NULL is
                // written as the text NULL, so it stays distinct from an empty string.
                const QString name = record.fieldName(i);
                if (!name.endsWith(QLatin1String("ts")) && name != QLatin1String("seodocumentid")
                    && name != QLatin1String("seobusinessmessageid"))
                    cells << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            }
            // Cells are joined with a pipe, so the expected strings in the tests list the
            // remaining columns in table order, separated by |.
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Runs a query and returns the first column of its first row, or an invalid QVariant when
    // there is no row. A failing query is reported as a failed expectation and also yields the
    // invalid value.
    static QVariant Value(const QString &sql)
    {
        QSqlQuery query(s_db->Connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    // Row count of a table. The name is concatenated straight into the SQL, so only fixed table
    // names are passed.
    static int Count(const QString &table)
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite.
    static TestDatabase *s_db;
};

TestDatabase *ChangeMergeTest::s_db = nullptr;

TEST_F(ChangeMergeTest, NewDespatchAdviceBecomesEventAndDocument)
{
    TBusinessChangePublicModel change = Despatch(QStringLiteral("e1"), QStringLiteral("Received"),
                                                 Utc(1, 9, 15));
    change.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("MP-NS-02");
    // The page has one change, so one change is merged.
    EXPECT_EQ(Merge(1, {change}), 1);

    // The expected row lists every seoevent column except the time stamp columns, in table order.
    // The change's date shows in ISO form with milliseconds because Rows converts each value
    // through QVariant::toString.
    EXPECT_EQ(Rows(QStringLiteral("seoevent"), QStringLiteral("seoeventid")),
              QStringList{QStringLiteral("e1|DeliveryCustomer.DespatchAdviceReceived|NULL|"
                                         "2026-12-01T09:15:00.000|") + DespatchId
                          + QStringLiteral("|NULL|NULL")});
    // CONCAT_WS is evaluated by the server and skips NULL columns. statusdate therefore appears as
    // the server's text for the same instant as the change date, with a space instead of the T
    // seen above.
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', seoid, type, seodirection, `number`, "
                                   "status, statusdate, deliveryaddressobjectcode, "
                                   "isautogenerated) FROM seodocument"))
                  .toString(),
              DespatchId + QStringLiteral("|W|1|OTP-2026-118|Received|2026-12-01 09:15:00.000|"
                                          "MP-NS-02|0"));
}

// A second change with the same event id updates that seoevent row in place. The count stays 1,
// and type and request id take the new values, while despatchadviceid keeps its value although the
// second change carries no despatch advice.
TEST_F(ChangeMergeTest, RepeatedEventUpdatesItsRow)
{
    Merge(1, {Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9))});
    TBusinessChangePublicModel again = Change(QStringLiteral("e1"),
                                              QStringLiteral("DeliveryCustomer.Transshipment"),
                                              Utc(1, 10), QStringLiteral("12-REQTR"));
    Merge(1, {again});
    EXPECT_EQ(Count(QStringLiteral("seoevent")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', type, requestId, despatchadviceid) "
                                   "FROM seoevent"))
                  .toString(),
              QStringLiteral("DeliveryCustomer.Transshipment|12-REQTR|") + DespatchId);
}

// Two kinds of change are each stored as an event with no seodocument row: a change typed as a
// request outcome, and a despatch change whose request id does not begin with a number.
TEST_F(ChangeMergeTest, RequestOutcomeAndForeignRequestLeaveDocumentsAlone)
{
    struct Case {
        const char *name;
        TBusinessChangePublicModel change;
    };
    TBusinessChangePublicModel pending = Despatch(QStringLiteral("e1"), QStringLiteral("Sent"),
                                                  Utc(1, 9), QStringLiteral("57-WO-REQCA"));
    // The despatch data is kept and only the type is overridden, so the type alone is what keeps
    // the document out.
    pending.Type = QStringLiteral("DocumentRequest.Pending");
    const Case cases[] = {
        {"request outcome", pending},
        {"non-numeric request prefix",
         Despatch(QStringLiteral("e2"), QStringLiteral("Sent"), Utc(1, 9),
                  QStringLiteral("ERP7-WO-REQCA"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_db->Clear();
        // Both cases use direction -1, and the merge still counts each change as merged.
        EXPECT_EQ(Merge(-1, {c.change}), 1);
        EXPECT_EQ(Count(QStringLiteral("seoevent")), 1);
        EXPECT_EQ(Count(QStringLiteral("seodocument")), 0);
    }
}

// One change of the document is stored at day 1, 09:00. A second change takes over the status when
// its date is later or equal and leaves it when earlier. The other columns it brings are written
// in every case.
TEST_F(ChangeMergeTest, StatusFollowsTheNewestChange)
{
    struct Case {
        const char *name;
        double second;
        const char *expectedStatus;
    };
    // The equal-date case expects Delivered, so a tie goes to the change merged last and the
    // comparison is not strictly newer-than.
    const Case cases[] = {
        {"newer change takes over", Utc(2, 9), "Delivered"},
        {"same time: the one merged last wins", Utc(1, 9), "Delivered"},
        {"older change keeps the status", Utc(1, 8), "Received"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_db->Clear();
        Merge(1, {Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9))});
        TBusinessChangePublicModel later = Despatch(QStringLiteral("e2"),
                                                    QStringLiteral("Delivered"), c.second);
        later.Data.DespatchAdvice.DespatchAddressObjectCode = QStringLiteral("CM01");
        later.Data.CancelReason = QStringLiteral("Pogrešna količina");
        // TransportationStartDate is built from local time through FromLocal, and it reads back as
        // the same wall-clock time without milliseconds.
        later.Data.TransportationStartDate = edn::FromLocal(QDateTime(QDate(2026, 12, 1),
                                                                      QTime(7, 30)));
        Merge(1, {later});
        // Only status varies across the cases. The despatch address code, cancel reason and
        // transportation start are expected even when the older change keeps the status, because
        // the first change left those columns empty.
        EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', status, despatchaddressobjectcode, "
                                       "cancelreason, transportationstartdate) FROM seodocument"))
                      .toString(),
                  QLatin1String(c.expectedStatus)
                      + QStringLiteral("|CM01|Pogrešna količina|2026-12-01 07:30:00"));
    }
}

// A newer change with neither status nor number leaves every stored column of the document
// unchanged, including the status date.
TEST_F(ChangeMergeTest, EventWithoutDocumentDataLeavesTheRowAsItWas)
{
    Merge(1, {Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9))});
    const QStringList before = Rows(QStringLiteral("seodocument"), QStringLiteral("seodocumentid"));
    // Despatch keeps DespatchId, so this change still points at the stored document.
    TBusinessChangePublicModel bare = Despatch(QStringLiteral("e2"), QString(), Utc(2, 9));
    bare.Data.DespatchAdvice.Number.clear();
    Merge(1, {bare});
    EXPECT_EQ(Rows(QStringLiteral("seodocument"), QStringLiteral("seodocumentid")), before);
}

// An empty number in a newer change does not overwrite the stored number, while the change's
// status does take over.
TEST_F(ChangeMergeTest, EmptyNumberKeepsTheStoredNumber)
{
    Merge(1, {Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9))});
    TBusinessChangePublicModel withoutNumber = Despatch(QStringLiteral("e2"),
                                                        QStringLiteral("Delivered"), Utc(2, 9));
    withoutNumber.Data.DespatchAdvice.Number.clear();
    Merge(1, {withoutNumber});
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', `number`, status) FROM seodocument"))
                  .toString(),
              QStringLiteral("OTP-2026-118|Delivered"));
}

// A row the company wrote before the service numbered it has no seoid, direction -1 and host
// document 57. A change whose request id begins with 57 gives that row the service id and number
// instead of adding a second row.
TEST_F(ChangeMergeTest, OwnDocumentWithoutServiceIdReceivesIt)
{
    s_db->Exec(QStringLiteral("INSERT INTO seodocument (seoid, type, seodirection, documentid, "
                              "status) VALUES (NULL, 'W', -1, 57, 'Pending')"));
    TBusinessChangePublicModel created = Despatch(
        QStringLiteral("e1"), QStringLiteral("Sent"), Utc(1, 9),
        QStringLiteral("57-WO-261201-091500-W"));
    created.Type = QStringLiteral("DespatchSupplier.DespatchAdviceSent");
    Merge(-1, {created});
    // Exactly one row afterwards shows that the change joined the existing row and did not insert
    // a new one.
    EXPECT_EQ(Rows(QStringLiteral("seodocument"), QStringLiteral("seodocumentid")).size(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', seoid, `number`, documentid, status) "
                                   "FROM seodocument"))
                  .toString(),
              DespatchId + QStringLiteral("|OTP-2026-118|57|Sent"));
}

TEST_F(ChangeMergeTest, OnlyReceiptAdvicesWriteTheAutogeneratedFlag)
{
    s_db->Exec(QStringLiteral("INSERT INTO seodocument (seoid, type, seodirection, status, "
                              "isautogenerated) VALUES ('%1', 'W', 1, 'Received', 1)")
                   .arg(DespatchId));
    Merge(1, {Despatch(QStringLiteral("e1"), QStringLiteral("Delivered"), Utc(1, 9))});
    EXPECT_EQ(Value(QStringLiteral("SELECT isautogenerated FROM seodocument")).toInt(), 1);

    // The true case runs first, so the false case shows that a stored 1 is overwritten with 0.
    // QString::number of the flag gives the event ids r1 and r0, so the two changes are separate
    // events.
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        TBusinessChangePublicModel receipt = Change(QStringLiteral("r") + QString::number(flag),
                                                    QStringLiteral("DeliveryCustomer."
                                                                   "ReceiptAdviceCreated"),
                                                    Utc(2, 9));
        receipt.Data.ReceiptAdvice.Id = ReceiptId;
        receipt.Data.ReceiptAdvice.Status = QStringLiteral("Sent");
        receipt.Data.ReceiptAdvice.IsAutogenerated = flag;
        Merge(-1, {receipt});
        EXPECT_EQ(Value(QStringLiteral("SELECT isautogenerated FROM seodocument WHERE type='J'"))
                      .toBool(),
                  flag);
    }
}

// A buyer's receipt advice names the despatch advice it answers: when that is the company's own
// and linked, the receipt advice takes its host document; otherwise it stays unlinked, and a
// link already made is kept.
TEST_F(ChangeMergeTest, ReceiptAdviceTakesTheHostDocumentOfTheDespatchAdviceItAnswers)
{
    struct Case {
        const char *name;
        QString despatchRow;  // the despatch advice's row, none when empty
        QString receiptRow;   // the receipt advice's row before the merge, none when empty
        int direction;        // of the change
        const char *documentId; // the receipt advice's afterwards, "NULL" for none
    };
    // A despatch row of direction -1 linked to host document 41. Several cases reuse it.
    const QString ownLinked = QStringLiteral("('%1', 'W', -1, 41, 'Delivered')").arg(DespatchId);
    const Case cases[] = {
        {"our linked despatch advice", ownLinked, {}, -1, "41"},
        {"our despatch advice not linked",
         QStringLiteral("('%1', 'W', -1, NULL, 'Delivered')").arg(DespatchId), {}, -1, "NULL"},
        {"no row of the despatch advice", {}, {}, -1, "NULL"},
        {"the receipt advice linked already", ownLinked,
         QStringLiteral("('%1', 'J', -1, 77, 'Received')").arg(ReceiptId), -1, "77"},
        {"a receipt advice the company sent, as a customer",
         QStringLiteral("('%1', 'W', 1, 41, 'Received')").arg(DespatchId), {}, 1, "NULL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_db->Clear();
        // An empty string means no row, so each case inserts only the rows it names, the despatch
        // row first.
        for (const QString &row : {c.despatchRow, c.receiptRow}) {
            if (!row.isEmpty())
                s_db->Exec(QStringLiteral("INSERT INTO seodocument (seoid, type, seodirection, "
                                          "documentid, status) VALUES ")
                           + row);
        }
        TBusinessChangePublicModel receipt =
            Change(QStringLiteral("r1"), QStringLiteral("DespatchSupplier.ReceiptAdviceReceived"),
                   Utc(2, 9));
        receipt.Data.DespatchAdvice.Id = DespatchId;
        receipt.Data.DespatchAdvice.Number = QStringLiteral("OTP-2026-118");
        receipt.Data.ReceiptAdvice.Id = ReceiptId;
        receipt.Data.ReceiptAdvice.Number = QStringLiteral("PR-7/26");
        receipt.Data.ReceiptAdvice.Status = QStringLiteral("Received");
        // The receipt advice names the despatch advice by DespatchId. Only the receipt advice's
        // documentid depends on that reference.
        Merge(c.direction, {receipt});
        // IFNULL turns a missing link into the text NULL, so it compares directly with the case's
        // documentId string.
        EXPECT_EQ(Value(QStringLiteral("SELECT IFNULL(documentid, 'NULL') FROM seodocument "
                                       "WHERE type = 'J'"))
                      .toString(),
                  QLatin1String(c.documentId));
        // The null-safe <=> lets one query match both a row linked to 41 and an unlinked one. When
        // no despatch row was inserted the count must be 0, so the receipt advice's reference
        // never creates a despatch row in these cases.
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM seodocument WHERE type = 'W' AND "
                                       "documentid <=> %1")
                            .arg(c.despatchRow.contains(QLatin1String("41")) ? "41" : "NULL"))
                      .toInt(),
                  c.despatchRow.isEmpty() ? 0 : 1)
            << "the despatch advice's own row keeps its link";
    }
}

// An own row with documentid 57 and no service id takes the change's RequestStatus only when its
// stored status is Pending or NULL. A stored Sent stays as it is, and no second row is added in
// any case.
TEST_F(ChangeMergeTest, RequestCreatedDocumentTakesRequestStatusOnlyFromPendingOrEmpty)
{
    struct Case {
        const char *stored; // nullptr: no status stored
        const char *expected;
    };
    const Case cases[] = {{"Sent", "Sent"}, {"Pending", "Accepted"}, {nullptr, "Accepted"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "null");
        s_db->Clear();
        s_db->Exec(QStringLiteral("INSERT INTO seodocument (seoid, type, seodirection, "
                                  "documentid, status) VALUES (NULL, 'W', -1, 57, %1)")
                       .arg(c.stored ? QStringLiteral("'%1'").arg(QLatin1String(c.stored))
                                     : QStringLiteral("NULL")));
        TBusinessChangePublicModel change = Change(QStringLiteral("e1"),
                                                   QStringLiteral("DespatchSupplier."
                                                                  "DespatchAdviceCreated"),
                                                   Utc(1, 9), QStringLiteral("57-WO-W"));
        change.Data.RequestStatus = QStringLiteral("Accepted");
        Merge(-1, {change});
        EXPECT_EQ(Value(QStringLiteral("SELECT status FROM seodocument")).toString(),
                  QLatin1String(c.expected));
        EXPECT_EQ(Count(QStringLiteral("seodocument")), 1);
    }
}

// A failed request's business messages are replaced when their count changes, so three stored
// messages become two. A third merge with the same two messages must leave the rows equal.
TEST_F(ChangeMergeTest, BusinessMessagesAreReplacedWhenTheirNumberDiffers)
{
    // Builds a change carrying count messages whose codes end in their index: TYPE-CODE-00,
    // TYPE-CODE-01 and so on.
    auto withMessages = [](int count) {
        TBusinessChangePublicModel change = Change(QStringLiteral("e1"),
                                                   QStringLiteral("DocumentRequest.Failed"),
                                                   Utc(1, 9), QStringLiteral("57-WO-REQCA"));
        for (int i = 0; i < count; ++i) {
            change.Data.BusinessMessages.append(
                {QStringLiteral("XmlInvalid"), QStringLiteral("TYPE-CODE-0%1").arg(i),
                 QStringLiteral("Error"), QStringLiteral("Poruka %1").arg(i), QStringLiteral("/")});
        }
        return change;
    };
    Merge(-1, {withMessages(3)});
    EXPECT_EQ(Count(QStringLiteral("seobusinessmessage")), 3);
    Merge(-1, {withMessages(2)});
    const QStringList two = Rows(QStringLiteral("seobusinessmessage"),
                                 QStringLiteral("seobusinessmessageid"));
    ASSERT_EQ(two.size(), 2);
    // The rows are sorted by their id, so finding TYPE-CODE-01 in the second row checks that the
    // messages were stored in the change's order.
    EXPECT_TRUE(two[1].contains(QStringLiteral("TYPE-CODE-01"))) << two[1].toStdString();
    Merge(-1, {withMessages(2)});
    EXPECT_EQ(Rows(QStringLiteral("seobusinessmessage"), QStringLiteral("seobusinessmessageid")),
              two)
        << "the same number of messages is not rewritten";
}

// A page of three changes fails only in the middle one. The first and last are stored in full and
// nothing of the middle one is kept. The result holds one failure text, starting with Promena and
// the bad change's id, plus two events and two documents.
TEST_F(ChangeMergeTest, BadChangeIsLeftOutWholeAndTheOthersAreStored)
{
    struct Case {
        const char *name;
        TBusinessChangePublicModel bad;
        const char *reason;
    };
    TBusinessChangePublicModel longAdviceId = Despatch(QStringLiteral("e2"),
                                                       QStringLiteral("Sent"), Utc(1, 10));
    // 37 characters: one more than the service ids above.
    longAdviceId.Data.DespatchAdvice.Id = QString(37, QLatin1Char('x'));
    TBusinessChangePublicModel longEventId = Despatch(QString(37, QLatin1Char('e')),
                                                      QStringLiteral("Sent"), Utc(1, 10));
    // Carries a request status but no despatch or receipt data and no request id, so there is
    // nothing to attach a document to.
    TBusinessChangePublicModel nothingToAttach = Change(
        QStringLiteral("e2"), QStringLiteral("DespatchSupplier.DespatchAdviceSent"), Utc(1, 10));
    nothingToAttach.Data.RequestStatus = QStringLiteral("Sent");
    const Case cases[] = {
        {"advice id longer than the service's", longAdviceId, "duži od 36"},
        {"event id longer than the service's", longEventId, "duži od 36"},
        {"neither advice nor request", nothingToAttach, "ni otpremnicu"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_db->Clear();
        TBusinessChangePublicModel after = Despatch(QStringLiteral("e3"),
                                                    QStringLiteral("Delivered"), Utc(1, 11));
        // The change after the bad one names a different advice, so a stored row for it shows that
        // the merge went on past the failure.
        after.Data.DespatchAdvice.Id = ReceiptId;
        const ChangeMerge::Result result = ChangeMerge(s_db->Connection()).MergePage(
            1, Page({Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9)), c.bad,
                     after}));
        // Merged counts only the two good changes.
        EXPECT_EQ(result.Merged, 2);
        ASSERT_EQ(result.Failures.size(), 1);
        EXPECT_TRUE(result.Failures[0].startsWith(QStringLiteral("Promena %1: ").arg(c.bad.Id)))
            << result.Failures[0].toStdString();
        EXPECT_TRUE(result.Failures[0].contains(QString::fromUtf8(c.reason)))
            << result.Failures[0].toStdString();
        EXPECT_EQ(Count(QStringLiteral("seoevent")), 2) << "nothing of the bad change is kept";
        EXPECT_EQ(Count(QStringLiteral("seodocument")), 2) << "the change after it is stored";
    }
}

// Killing the merge's connection before MergePage runs makes it throw host::SqlError instead of
// reporting a failure, and nothing is stored.
TEST_F(ChangeMergeTest, LostConnectionIsRaisedAndNothingIsTakenForStored)
{
    const QString name = QStringLiteral("merge-lost");
    {
        // A clone under its own name keeps the shared connection open for the KILL and for the
        // count afterwards.
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(s_db->Connection(), name);
        ASSERT_TRUE(connection.open());
        // Prepared with host::SetUpSession, as a merge connection would be, before its server-side
        // id is read.
        host::SetUpSession(connection);
        QSqlQuery id(connection);
        ASSERT_TRUE(id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next());
        // Issued from the shared connection, so the clone's session is gone while its client
        // handle still looks open.
        s_db->Exec(QStringLiteral("KILL CONNECTION ") + id.value(0).toString());
        EXPECT_THROW(ChangeMerge(connection).MergePage(
                         1, Page({Despatch(QStringLiteral("e1"), QStringLiteral("Received"),
                                           Utc(1, 9))})),
                     host::SqlError);
    }
    // removeDatabase runs after the block ends, because Qt requires that no QSqlDatabase or
    // QSqlQuery on that name is still alive.
    QSqlDatabase::removeDatabase(name);
    // Checked on the shared connection, since the killed one cannot run queries.
    EXPECT_EQ(Count(QStringLiteral("seoevent")), 0);
}

// A user links or imports a document while a fetch merges a change of it. The user's
// transaction holds the row when the merge reaches it; the user commits only once the merge
// waits for the row, so the merge cannot but have read it before the link was saved, had it
// not waited. The link, the user and the details stay; the merge's status lands beside them.
TEST_F(ChangeMergeTest, LinkSavedWhileTheMergeRunsIsKept)
{
    // One already numbered despatch advice of direction 1, the only row, for the user thread to
    // lock.
    s_db->Exec(QStringLiteral("INSERT INTO seodocument (seoid, type, seodirection, number, status) "
                              "VALUES (?, 'W', 1, 'OTP-2026-118', 'Sent')"),
               {DespatchId});
    // The promise is fulfilled once the user's transaction holds the row, so the merge below
    // starts only after that.
    std::promise<void> locked;
    std::future<void> lockedFuture = locked.get_future();
    // The thread opens its own clone of the shared connection, because a Qt database connection
    // may only be used from the thread that opened it. A fresh UUID in the name keeps it distinct
    // from any other connection.
    std::thread user([name = s_db->Connection().connectionName(), &locked] {
        const QString own = QStringLiteral("user-") + QUuid::createUuid().toString();
        // Also when a step below fails, so that the merge is not waited for in vain.
        bool told = false;
        // The guard runs on every way out of the lambda, including an ASSERT that returns early.
        // It sets the value only when it was not already set, since a second set_value would
        // throw.
        const auto tell = qScopeGuard([&] {
            if (!told)
                locked.set_value();
        });
        {
            QSqlDatabase connection = QSqlDatabase::cloneDatabase(name, own);
            ASSERT_TRUE(connection.open()) << connection.lastError().text().toStdString();
            QSqlQuery query(connection);
            ASSERT_TRUE(query.exec(QStringLiteral("START TRANSACTION")));
            // This uncommitted UPDATE keeps the lock on the only row until the COMMIT below, and
            // it writes the link, user, partner and address the merge must keep.
            ASSERT_TRUE(query.exec(QStringLiteral(
                "UPDATE seodocument SET documentid = 15, userid = 3, partnername = 'Kupac', "
                "xmldeliveryaddress = 'Futoška 23, Novi Sad' WHERE seodirection = 1")));
            told = true;
            locked.set_value();
            // Until the merge waits for this row (well within the server's lock wait time-out).
            bool waiting = false;
            // 1500 polls with a 20 ms sleep between them give up after at least about 30 seconds.
            for (int i = 0; i < 1500 && !waiting; ++i) {
                // Another connection of this database busy on seodocument: the merge, held up
                // by the row this transaction holds.
                EXPECT_TRUE(query.exec(QStringLiteral(
                    "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                    "WHERE DB = DATABASE() AND ID <> CONNECTION_ID() "
                    "AND (INFO LIKE 'SELECT seodocumentid%FOR UPDATE' "
                    "OR INFO LIKE 'UPDATE seodocument %')")));
                // The merge is recognised by the text of its locking SELECT or its UPDATE, so the
                // test only sees it while those statements start as written in these patterns.
                waiting = query.next() && query.value(0).toInt() > 0;
                // finish releases the result so the next exec on the same query object starts
                // clean.
                query.finish();
                if (!waiting)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            EXPECT_TRUE(waiting) << "the merge waits for the row the user holds";
            EXPECT_TRUE(query.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(own);
    });
    // Returns once the user holds the row, or once the thread has given up early.
    lockedFuture.wait();
    // This merge reaches the locked row and waits. After the user commits, it must set only the
    // status and leave the user's columns as committed.
    Merge(1, {Despatch(QStringLiteral("e1"), QStringLiteral("Delivery confirmed"), Utc(1, 9))});
    user.join();
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', documentid, userid, partnername, "
                                   "xmldeliveryaddress, status) FROM seodocument"))
                  .toString(),
              QStringLiteral("15|3|Kupac|Futoška 23, Novi Sad|Delivery confirmed"));
}

// Long texts come back whole: a 1000-character cancel reason compared as a string, and message
// details and path whose stored byte lengths must be 5000 and 3000.
TEST_F(ChangeMergeTest, LongTextsAreStoredWhole)
{
    TBusinessChangePublicModel change = Despatch(QStringLiteral("e1"),
                                                 QStringLiteral("Cancelled"), Utc(1, 9));
    // Each ž takes two bytes in UTF-8, so this cancel reason needs 2000 bytes.
    change.Data.CancelReason = QString(1000, QChar(u'ž'));
    change.Data.BusinessMessages.append({QStringLiteral("XmlInvalid"), QStringLiteral("SCH-1"),
                                         QStringLiteral("Error"), QString(5000, QLatin1Char('d')),
                                         QString(3000, QLatin1Char('/'))});
    EXPECT_EQ(Merge(1, {change}), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT cancelreason FROM seodocument")).toString(),
              change.Data.CancelReason);
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT(LENGTH(details), '|', LENGTH(path)) FROM "
                                   "seobusinessmessage"))
                  .toString(),
              QStringLiteral("5000|3000"));
}

// The service pages newest first, pages shift while a day is read, and days may be fetched in
// any order: the tables must come out the same every way, and a second merge changes nothing.
TEST_F(ChangeMergeTest, TablesDoNotDependOnTheOrderOfChanges)
{
    struct Case {
        const char *name;
        const char *ownRow; // a row the company wrote before the service numbered it
        int direction;
        QList<TBusinessChangePublicModel> changes;
    };

    // The company's despatch advice: created through its request, then a status of the
    // customer's that names no request.
    TBusinessChangePublicModel sent = Despatch(QStringLiteral("o1"), QStringLiteral("Sent"),
                                               Utc(1, 9), QStringLiteral("57-WO-261201-090000-W"));
    // Typed as the supplier's send, with request id 57-WO-…, so it ties the service id to the own
    // row whose documentid is 57.
    sent.Type = QStringLiteral("DespatchSupplier.DespatchAdviceSent");
    TBusinessChangePublicModel confirmed = Despatch(QStringLiteral("o2"),
                                                    QStringLiteral("Delivery confirmed"),
                                                    Utc(1, 15));
    confirmed.Type = QStringLiteral("DespatchSupplier.DeliveryConfirmed");
    // The confirmation carries no number, so the number must come from sent whichever of the two
    // is merged first.
    confirmed.Data.DespatchAdvice.Number.clear();
    confirmed.Data.DeliveryConfirmationDateUtc = Utc(1, 14, 30);
    // Also carries an application response, so seoapplicationresponse takes part in the snapshot.
    confirmed.Data.ApplicationResponse = {QStringLiteral("ar-1"), QStringLiteral("6"), false};

    // A received despatch advice whose values change from event to event.
    TBusinessChangePublicModel received = Despatch(QStringLiteral("i1"),
                                                   QStringLiteral("Received"), Utc(2, 8));
    received.Data.DespatchAdvice.Number = QStringLiteral("OTP-1");
    received.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("MP-1");
    received.Data.DespatchAdvice.DespatchAddressObjectCode = QStringLiteral("CM-1");
    received.Data.CancelReason = QStringLiteral("prvi razlog");
    // Has no status, so the status must stay Received until cancelled arrives, while its number
    // and delivery code replace the first ones.
    TBusinessChangePublicModel corrected = Despatch(QStringLiteral("i2"), QString(), Utc(2, 10));
    corrected.Data.DespatchAdvice.Number = QStringLiteral("OTP-1a");
    corrected.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("MP-2");
    corrected.Data.TransportationStartDate = edn::FromLocal(QDateTime(QDate(2026, 12, 2),
                                                                      QTime(9, 30)));
    TBusinessChangePublicModel cancelled = Despatch(QStringLiteral("i3"),
                                                    QStringLiteral("Cancelled"), Utc(2, 12));
    // Without a number, cancelled leaves OTP-1a in place while it sets the status and a new cancel
    // reason.
    cancelled.Data.DespatchAdvice.Number.clear();
    cancelled.Data.CancelReason = QStringLiteral("drugi razlog");

    // A receipt advice whose flag is set by one event and cleared by a later one, with a
    // failed request in between.
    TBusinessChangePublicModel receipt = Change(QStringLiteral("r1"),
                                                QStringLiteral("DeliveryCustomer."
                                                               "ReceiptAdviceCreated"),
                                                Utc(3, 9));
    receipt.Data.ReceiptAdvice = {ReceiptId, QStringLiteral("PR-1"), QStringLiteral("Sent"), true,
                                  QString(), QString()};
    // A copy that differs only in id, date, status and flag, so the final Accepted status and
    // cleared flag can come from it alone.
    TBusinessChangePublicModel receiptLater = receipt;
    receiptLater.Id = QStringLiteral("r3");
    receiptLater.Date = Utc(3, 11);
    receiptLater.Data.ReceiptAdvice.Status = QStringLiteral("Accepted");
    receiptLater.Data.ReceiptAdvice.IsAutogenerated = false;
    // Lies between the two receipt changes in time and carries two business messages under its own
    // request id.
    TBusinessChangePublicModel failed = Change(QStringLiteral("r2"),
                                               QStringLiteral("DocumentRequest.Failed"),
                                               Utc(3, 10), QStringLiteral("58-JI-REQRA"));
    failed.Data.BusinessMessages.append({QStringLiteral("XmlInvalid"), QStringLiteral("C-1"),
                                         QStringLiteral("Error"), QStringLiteral("Prva"), {}});
    failed.Data.BusinessMessages.append({QStringLiteral("XmlInvalid"), QStringLiteral("C-2"),
                                         QStringLiteral("Error"), QStringLiteral("Druga"), {}});

    const Case cases[] = {
        {"own document numbered by its request", "57", -1, {sent, confirmed}},
        {"received document changed three times", nullptr, 1, {received, corrected, cancelled}},
        {"receipt advice with a failed request", nullptr, -1, {receipt, failed, receiptLater}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<TBusinessChangePublicModel> newestFirst = c.changes;
        // Reversed to mirror the service's newest-first paging.
        std::reverse(newestFirst.begin(), newestFirst.end());
        const std::pair<const char *, std::function<void()>> orders[] = {
            {"one page, oldest first", [&] { Merge(c.direction, c.changes); }},
            {"one page, newest first", [&] { Merge(c.direction, newestFirst); }},
            {"a page each, oldest first",
             [&] {
                 for (const TBusinessChangePublicModel &change : c.changes)
                     Merge(c.direction, {change});
             }},
            {"a page each, newest first",
             [&] {
                 for (const TBusinessChangePublicModel &change : newestFirst)
                     Merge(c.direction, {change});
             }},
        };
        QStringList expected;
        // The first order's snapshot becomes the expectation that every later order must equal.
        for (const auto &[order, merge] : orders) {
            SCOPED_TRACE(order);
            s_db->Clear();
            // The own row is inserted again after each Clear, with the case's direction and
            // documentid.
            if (c.ownRow)
                s_db->Exec(QStringLiteral("INSERT INTO seodocument (type, seodirection, "
                                          "documentid, status, userid) VALUES ('W', %1, %2, "
                                          "'Pending', 3)")
                               .arg(c.direction)
                               .arg(QLatin1String(c.ownRow)));
            merge();
            const QStringList tables = Snapshot();
            if (expected.isEmpty())
                expected = tables;
            EXPECT_EQ(tables, expected);
            // Merging the whole case again, newest first, must leave the snapshot unchanged.
            Merge(c.direction, newestFirst);
            EXPECT_EQ(Snapshot(), expected) << "a second merge changes nothing";
        }
        // Every case ends with one document row: the own row and the numbered one became one, and
        // the receipt changes all landed on one row.
        EXPECT_EQ(Count(QStringLiteral("seodocument")), 1) << expected.join(QLatin1Char('\n')).toStdString();
    }
    // What the last case must show, so that "the same every way" is also the right way.
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', status, isautogenerated) FROM "
                                   "seodocument"))
                  .toString(),
              QStringLiteral("Accepted|0"));
}

// Changes are merged newest first, and the older change may only fill columns the newer one left
// empty. Status, number, delivery code and cancel reason keep the newer values, and the despatch
// address code comes from the older change.
TEST_F(ChangeMergeTest, NewestValueOfEveryColumnWins)
{
    // Fetched day by day backwards: each older change comes after a newer one.
    TBusinessChangePublicModel newer = Despatch(QStringLiteral("e2"), QStringLiteral("Cancelled"),
                                                Utc(2, 9));
    newer.Data.DespatchAdvice.Number = QStringLiteral("OTP-new");
    newer.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("NEW");
    newer.Data.CancelReason = QStringLiteral("novi razlog");
    TBusinessChangePublicModel older = Despatch(QStringLiteral("e1"), QStringLiteral("Received"),
                                                Utc(1, 9));
    older.Data.DespatchAdvice.Number = QStringLiteral("OTP-old");
    older.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("OLD");
    older.Data.DespatchAdvice.DespatchAddressObjectCode = QStringLiteral("ONLY-OLD");
    older.Data.CancelReason = QStringLiteral("stari razlog");
    Merge(1, {newer});
    Merge(1, {older});
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', status, `number`, "
                                   "deliveryaddressobjectcode, despatchaddressobjectcode, "
                                   "cancelreason) FROM seodocument"))
                  .toString(),
              QStringLiteral("Cancelled|OTP-new|NEW|ONLY-OLD|novi razlog"))
        << "an older change fills in what no newer one said, and nothing else";
}

// A row of the company's own with host document 57, and a separate row made by a status change
// that arrived before the numbering change, are joined into one. The joined row keeps the own
// row's user id and partner and takes the newer status and delivery code.
TEST_F(ChangeMergeTest, OwnRowAndNumberedRowBecomeOne)
{
    // The customer's status came first and made a row of its own; then the change that ties
    // the service's id to the company's row arrives.
    s_db->Exec(QStringLiteral("INSERT INTO seodocument (type, seodirection, documentid, status, "
                              "userid, partnername) VALUES ('W', -1, 57, 'Pending', 3, "
                              "'Kupac d.o.o.')"));
    TBusinessChangePublicModel confirmed = Despatch(QStringLiteral("e2"),
                                                    QStringLiteral("Delivery confirmed"),
                                                    Utc(1, 15));
    confirmed.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("MP-9");
    Merge(-1, {confirmed});
    // Two rows before the numbering change: the own row and the one the status change made.
    ASSERT_EQ(Count(QStringLiteral("seodocument")), 2);
    TBusinessChangePublicModel sent = Despatch(QStringLiteral("e1"), QStringLiteral("Sent"),
                                               Utc(1, 9), QStringLiteral("57-WO-261201-090000-W"));
    // The request id begins with 57, the own row's documentid, and the later status stays because
    // this change is older.
    Merge(-1, {sent});
    // Ordering by 1 sorts on the first column, which is enough with one row left. The changedates
    // value is read from the table and spliced in, so the expectation does not fix its format.
    EXPECT_EQ(Rows(QStringLiteral("seodocument"), QStringLiteral("1")),
              QStringList{DespatchId + QStringLiteral(
                  "|W|-1|OTP-2026-118|57|Delivery confirmed|2026-12-01T15:00:00.000|3|MP-9|NULL|0|"
                  "NULL|NULL|NULL|Kupac d.o.o.|")
                  + Value(QStringLiteral("SELECT changedates FROM seodocument")).toString()
                  + QStringLiteral("|NULL|NULL|NULL")});
}

// Runs four pages in turn on one database and checks, for each page alone, the tally of documents
// added, documents changed and events added.
TEST_F(ChangeMergeTest, TallyCountsWhatEachMergeAddedAndChanged)
{
    // The company's own despatch advice, not yet numbered by the service.
    s_db->Exec(QStringLiteral("INSERT INTO seodocument (type, seodirection, documentid, status) "
                              "VALUES ('W', -1, 57, 'Pending')"));
    const QList<TBusinessChangePublicModel> firstPage{
        Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9)),
        Despatch(QStringLiteral("e2"), QStringLiteral("Delivered"), Utc(1, 12))};
    TBusinessChangePublicModel another = Despatch(QStringLiteral("e4"), QStringLiteral("Received"),
                                                  Utc(2, 10));
    another.Data.DespatchAdvice.Id = ReceiptId;
    const TBusinessChangePublicModel tooLong = Despatch(QString(40, QLatin1Char('x')),
                                                        QStringLiteral("Received"), Utc(2, 11));
    struct Case {
        const char *name;
        QList<TBusinessChangePublicModel> changes;
        qsizetype added;
        qsizetype changed;
        int events;
    };
    // Merged in turn on one database.
    const Case cases[] = {
        {"a new document changed again on the same page is one added", firstPage, 1, 0, 2},
        {"the same page again", firstPage, 0, 0, 0},
        {"a bad change left out, the others counted once",
         {Despatch(QStringLiteral("e3"), QStringLiteral("Cancelled"), Utc(2, 9)), another, tooLong},
         1, 1, 2},
        {"the numbered row joined into the company's own",
         {Despatch(QStringLiteral("e5"), QStringLiteral("Sent"), Utc(1, 8),
                   QStringLiteral("57-WO-261201-080000-W"))},
         0, 1, 1},
    };
    // Worked through: page one adds DespatchId's document once, since e2 changing it on the same
    // page is not counted as a change, plus two events. The repeat adds nothing. Page three adds
    // ReceiptId's document, changes DespatchId's with e3 and drops tooLong. Page four joins the
    // numbered row into the own row as one change.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ChangeMerge::Result result = ChangeMerge(s_db->Connection()).MergePage(-1,
                                                                                     Page(c.changes));
        EXPECT_EQ(result.Tally.DocumentsAdded(), c.added);
        EXPECT_EQ(result.Tally.DocumentsChanged(), c.changed);
        EXPECT_EQ(result.Tally.EventsAdded(), c.events);
    }
    // Two rows remain: DespatchId's, joined into the own row, and ReceiptId's. There are five
    // events, e1 to e5, since tooLong's event is never stored.
    EXPECT_EQ(Count(QStringLiteral("seodocument")), 2);
    EXPECT_EQ(Count(QStringLiteral("seoevent")), 5);
}

// Merging the same three changes twice leaves all four tables exactly as they were, including the
// seoevent time stamps. The delivery confirmation date is stored from its UTC value.
TEST_F(ChangeMergeTest, MergingTheSamePageTwiceChangesNothing)
{
    TBusinessChangePublicModel response = Despatch(QStringLiteral("e2"),
                                                   QStringLiteral("Delivery confirmed"),
                                                   Utc(1, 12), QStringLiteral("57-WO-REQDC"));
    response.Data.ApplicationResponse = {QStringLiteral("ar-1"), QStringLiteral("6"), false};
    response.Data.DeliveryConfirmationDateUtc = Utc(1, 11, 45);
    TBusinessChangePublicModel failed = Change(QStringLiteral("e3"),
                                               QStringLiteral("DocumentRequest.Failed"),
                                               Utc(1, 13), QStringLiteral("57-WO-REQCA"));
    failed.Data.BusinessMessages.append({QStringLiteral("DocumentNumberAlreadyExists"), {},
                                         QStringLiteral("Error"), QStringLiteral("Broj postoji"),
                                         QString()});
    const QList<TBusinessChangePublicModel> changes{
        Despatch(QStringLiteral("e1"), QStringLiteral("Received"), Utc(1, 9)), response, failed};
    const QStringList tables{QStringLiteral("seoevent"), QStringLiteral("seodocument"),
                             QStringLiteral("seoapplicationresponse"),
                             QStringLiteral("seobusinessmessage")};
    // Unlike Snapshot, this also appends seoevent's time stamp column, so a rewrite of an
    // unchanged event would show up as a difference.
    auto snapshot = [&] {
        QStringList all;
        for (const QString &table : tables)
            all << Rows(table, QStringLiteral("1"));
        QSqlQuery stamps(s_db->Connection());
        stamps.exec(QStringLiteral("SELECT seoeventts FROM seoevent ORDER BY seoeventid"));
        while (stamps.next())
            all << stamps.value(0).toString();
        return all;
    };
    Merge(1, changes);
    const QStringList first = snapshot();
    Merge(1, changes);
    EXPECT_EQ(snapshot(), first);
    // The stored confirmation date reads back as day 1 at 11:45, the same wall time as the UTC
    // value given.
    EXPECT_EQ(Value(QStringLiteral("SELECT deliveryconfirmationdateutc FROM seodocument"))
                  .toDateTime()
                  .toString(Qt::ISODate),
              QStringLiteral("2026-12-01T11:45:00"));
}

} // namespace
