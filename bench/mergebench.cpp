// mergebench: how long the merge of one page of 1000 changes takes, against a bulk load of the
// same rows into the same tables (one multi-row INSERT per table, one transaction), in one run.
//
// The page is a realistic mix: new despatch advices, status changes of documents stored by an
// earlier page, outcomes of the company's requests, failed requests with business messages and
// application responses. Each round starts from the same stored state (the earlier page merged,
// not timed); the best of 5 rounds is printed for both.
#include "benchdatabase.h"
#include "benchrun.h"

#include <seo/sync/changemerge.h>

#include <edispatchnote/datetimes.h>
#include <host/connectionsettings.h>
#include <host/securityservice.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <algorithm>
#include <cstdio>

namespace {

using edn::TBusinessChangePublicModel;
using edn::TBusinessChangePublicModelFilterResponse;

// Every round merges and bulk-loads again, and the best of the rounds is printed for each.
constexpr int Rounds = 5;
// The tables the merge writes to. ClearTables empties these, ReadTables copies them and BulkLoad
// refills them in this order, so the bulk load touches exactly what the merge did.
const QStringList Tables{QStringLiteral("seoevent"), QStringLiteral("seodocument"),
                         QStringLiteral("seoapplicationresponse"),
                         QStringLiteral("seobusinessmessage")};

// A random UUID without braces, so change ids and advice ids never repeat between or within pages.
QString NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A fixed UTC instant plus the given minutes, converted by edn::FromUtc: At(2000) lies 2000
// minutes, 33 h 20 min, after At(0).
double At(int minute)
{
    return edn::FromUtc(QDateTime(QDate(2026, 12, 1), QTime(6, 0), Qt::UTC).addSecs(60 * minute));
}

// Numbers and dates follow n, and the address codes cycle so that objects repeat: n = 12 gives
// 'OTP-12/26', 'MP-NS-5' and 'CM2'.
TBusinessChangePublicModel Received(const QString &adviceId, int n, const QString &status)
{
    TBusinessChangePublicModel change;
    change.Id = NewId();
    change.Type = QStringLiteral("DeliveryCustomer.DespatchAdviceReceived");
    change.Date = At(n);
    change.Data.DespatchAdvice.Id = adviceId;
    change.Data.DespatchAdvice.Number = QStringLiteral("OTP-%1/26").arg(n);
    change.Data.DespatchAdvice.Status = status;
    change.Data.DespatchAdvice.DeliveryAddressObjectCode = QStringLiteral("MP-NS-%1").arg(n % 7);
    change.Data.DespatchAdvice.DespatchAddressObjectCode = QStringLiteral("CM%1").arg(n % 5);
    return change;
}

// The earlier page: 500 documents the page under test changes.
TBusinessChangePublicModelFilterResponse EarlierPage(QStringList &adviceIds)
{
    // adviceIds[n] is the advice of item n; PageUnderTest indexes ids 0 to 499, so this page must
    // keep at least 500.
    TBusinessChangePublicModelFilterResponse page;
    for (int n = 0; n < 500; ++n) {
        adviceIds << NewId();
        page.Items << Received(adviceIds.last(), n, QStringLiteral("Received"));
    }
    page.TotalCount = int(page.Items.size());
    return page;
}

TBusinessChangePublicModelFilterResponse PageUnderTest(const QStringList &adviceIds)
{
    TBusinessChangePublicModelFilterResponse page;
    // The offsets 1000, 2000, 3000 and 4000 keep the dates and numbers of the four kinds of change
    // apart.
    for (int n = 0; n < 400; ++n)  // new documents
        page.Items << Received(NewId(), 1000 + n, QStringLiteral("Received"));
    // Stored advices 0 to 299 become 'Delivered', each with a confirmation date and an application
    // response with code "6".
    for (int n = 0; n < 300; ++n) { // status changes of stored documents
        TBusinessChangePublicModel change = Received(adviceIds[n], 2000 + n,
                                                     QStringLiteral("Delivered"));
        change.Type = QStringLiteral("DeliveryCustomer.DeliveryConfirmed");
        change.Data.DeliveryConfirmationDateUtc = At(2000 + n);
        change.Data.ApplicationResponse = {NewId(), QStringLiteral("6"), false};
        page.Items << change;
    }
    for (int n = 0; n < 200; ++n) { // outcomes of the company's requests
        TBusinessChangePublicModel change;
        change.Id = NewId();
        change.Type = QStringLiteral("DocumentRequest.Succeeded");
        change.Date = At(3000 + n);
        // The request number is 100+n, followed by n % 60 padded to two digits: n = 5 gives
        // "105-WI-261201-091505-REQDC".
        change.RequestId = QStringLiteral("%1-WI-261201-0915%2-REQDC").arg(100 + n).arg(n % 60, 2,
                                                                                      10, QLatin1Char('0'));
        // Advices 300 to 499, so together with the status changes each of the 500 stored documents
        // is changed exactly once.
        change.Data.DespatchAdvice.Id = adviceIds[300 + n];
        page.Items << change;
    }
    // These changes name no advice; each carries two business messages.
    for (int n = 0; n < 100; ++n) { // failed requests with business messages
        TBusinessChangePublicModel change;
        change.Id = NewId();
        change.Type = QStringLiteral("DocumentRequest.Failed");
        change.Date = At(4000 + n);
        change.RequestId = QStringLiteral("%1-WO-261201-101500-REQCA").arg(500 + n);
        change.Data.BusinessMessages
            << edn::TBusinessMessage{QStringLiteral("XmlInvalid"), QStringLiteral("TYPE-CODE-02"),
                                     QStringLiteral("Error"),
                                     QStringLiteral("Vrednost nije dozvoljena."),
                                     QStringLiteral("/DespatchAdvice/cbc:ID")}
            << edn::TBusinessMessage{QStringLiteral("DocumentNumberAlreadyExists"), QString(),
                                     QStringLiteral("Error"),
                                     QStringLiteral("Broj dokumenta već postoji."), QString()};
        page.Items << change;
    }
    // 400 + 300 + 200 + 100 = 1000 changes.
    page.TotalCount = int(page.Items.size());
    return page;
}

// Takes the caller's query so that ClearTables reuses one object for all its statements; a failure
// reports the server's error, then the statement.
void Exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        BenchFail(query.lastError().text() + QStringLiteral("\n") + sql);
}

void ClearTables(const QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    for (const QString &table : Tables)
        Exec(query, QStringLiteral("DELETE FROM ") + table);
}

// One table's copy: the column names already backquoted for the INSERT, and each row's values in
// the same order as the columns.
struct TableRows {
    QString Table;
    QStringList Columns;
    QList<QList<QVariant>> Rows;
};

// Column names and values are taken by position from the same record, so each row lines up with
// Columns.
QList<TableRows> ReadTables(const QSqlDatabase &connection)
{
    QList<TableRows> all;
    for (const QString &table : Tables) {
        QSqlQuery query(connection);
        Exec(query, QStringLiteral("SELECT * FROM ") + table);
        TableRows rows{table, {}, {}};
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            rows.Columns << QStringLiteral("`%1`").arg(record.fieldName(i));
        while (query.next()) {
            QList<QVariant> row;
            for (int i = 0; i < record.count(); ++i)
                row << query.value(i);
            rows.Rows << row;
        }
        all << rows;
    }
    return all;
}

// One multi-row INSERT per table, in one transaction.
void BulkLoad(const QSqlDatabase &connection, const QList<TableRows> &tables)
{
    // A copy of the handle, so that the transaction can be opened on the connection passed in; the
    // single commit lets the bulk load be timed as one transaction.
    QSqlDatabase db = connection;
    db.transaction();
    for (const TableRows &table : tables) {
        // A table the merge left empty is skipped, since an INSERT with no value tuples is not
        // valid SQL.
        if (table.Rows.isEmpty())
            continue;
        // One placeholder tuple per row: 3 columns give "(?,?,?)", and 2 rows give
        // "(?,?,?),(?,?,?)"; the values are then bound positionally, row after row.
        const QString marks = QStringLiteral("(") + QStringList(QList<QString>(
                                                        table.Columns.size(), QStringLiteral("?")))
                                                        .join(QLatin1Char(','))
                              + QStringLiteral(")");
        QStringList rows(QList<QString>(table.Rows.size(), marks));
        QSqlQuery query(connection);
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                          .arg(table.Table, table.Columns.join(QLatin1Char(',')),
                               rows.join(QLatin1Char(','))));
        for (const QList<QVariant> &row : table.Rows) {
            for (const QVariant &value : row)
                query.addBindValue(value);
        }
        if (!query.exec())
            BenchFail(query.lastError().text());
    }
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return RunBench([&] {
        const BenchDatabase database(QStringLiteral("seo_merge_bench"));
        host::ConnectionSettings settings;
        settings.Socket = database.Socket();
        settings.Database = database.Name();
        host::SecurityService security(settings, QStringLiteral("bench"));
        security.Prepare();
        const QSqlDatabase connection = security.Connection();

        QStringList adviceIds;
        // Both pages are built once, so every round merges the same changes with the same ids;
        // clearing the tables is what lets them be merged again.
        const TBusinessChangePublicModelFilterResponse earlier = EarlierPage(adviceIds);
        const TBusinessChangePublicModelFilterResponse page = PageUnderTest(adviceIds);

        qint64 bestMerge = -1;
        qint64 bestBulk = -1;
        for (int round = 0; round < Rounds; ++round) {
            // Each round clears the tables and merges the earlier page without timing it, so the
            // timed merge always starts from the same stored state.
            ClearTables(connection);
            seo::ChangeMerge(connection).MergePage(1, earlier);
            QElapsedTimer timer;
            timer.start();
            const seo::ChangeMerge::Result merged = seo::ChangeMerge(connection).MergePage(1, page);
            const qint64 mergeMs = timer.elapsed();
            // Every change must be merged; otherwise the first failure is shown, or an empty text
            // when the merge listed none.
            if (merged.Merged != page.Items.size())
                BenchFail(QStringLiteral("only %1 changes merged: %2")
                              .arg(merged.Merged)
                              .arg(merged.Failures.value(0)));

            // The rows the merge produced are read back, the tables emptied, and the same rows
            // loaded in bulk, so both timings write identical data.
            const QList<TableRows> rows = ReadTables(connection);
            ClearTables(connection);
            timer.restart();
            BulkLoad(connection, rows);
            const qint64 bulkMs = timer.elapsed();
            bestMerge = bestMerge < 0 ? mergeMs : std::min(bestMerge, mergeMs);
            bestBulk = bestBulk < 0 ? bulkMs : std::min(bestBulk, bulkMs);
        }
        std::printf("changes in the page:                 %lld (best of %d rounds)\n",
                    static_cast<long long>(page.Items.size()), Rounds);
        std::printf("merge of the page:                   %6lld ms (target: under 500)\n",
                    static_cast<long long>(bestMerge));
        std::printf("bulk load of the same rows:          %6lld ms\n",
                    static_cast<long long>(bestBulk));
        // The divisor is at least 1, so a bulk load under one millisecond does not divide by zero.
        std::printf("ratio merge / bulk load:             %6.1f (target: at most 5)\n",
                    double(bestMerge) / double(std::max<qint64>(bestBulk, 1)));
        return 0;
    });
}
