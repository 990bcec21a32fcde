// seolistbench: the document list at 100,000 and 1,000,000 documents, beside the database's own
// command-line client running the same statements.
//
// Fills seodocument (four rows in five linked to a host document with partner, partner
// address, warehouse and shipment; the others with their own partner name and object codes),
// first with 100,000 rows and then with 1,000,000, and times at each size:
//   - the module: the list opened and its first screen drawn (1280 by 720, offscreen);
//   - the `mariadb` client: one screen of the same statement (process start included);
//   - the module: every row known (the keys, read in the background, arrived);
//   - the module: a jump to the last row, drawn;
//   - the module: a sort by each column of the grid, drawn, beside the client reading one
//     screen in that order;
// and at the end the process's peak memory (VmHWM). Sizes may be given as arguments.
//
// The server: SEO_BENCH_MARIADB_SOCKET names a running one; otherwise a private server is
// started in a temporary folder and stopped at the end.
#include "benchdatabase.h"
#include "benchrun.h"
#include "peakmemory.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/headlessmodule.h>
#include <seo/store/seodm.h>
#include <seo/ui/seoviewerform.h>

#include <host/error.h>
#include <host/iuserinteraction.h>
#include <host/scripteduserinteraction.h>
#include <host/securityservice.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

const QString Database = QStringLiteral("seo_list_bench");

void Exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        BenchFail(query.lastError().text() + QStringLiteral("\n") + sql);
}

// Partners, addresses, warehouses and users, once.
void FillHostTables(const QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    const QStringList statements{
        QStringLiteral("INSERT INTO `user` (userid, username, firstname, lastname) "
                       "SELECT seq, CONCAT('user', seq), CONCAT('Ime', seq), "
                       "CONCAT('Prezime', seq) FROM seq_1_to_5"),
        QStringLiteral("INSERT INTO partner (partnerid, `name`, partnertype, code, "
                       "debtorcompanynumber, city) "
                       "SELECT seq, CONCAT('Partner ', seq, ' d.o.o.'), "
                       "IF(seq % 2 = 0, 'Kupac', 'Dobavljač'), 100000000 + seq, "
                       "IF(seq % 10 = 0, LPAD(seq, 5, '0'), NULL), 'Beograd' "
                       "FROM seq_1_to_1000"),
        QStringLiteral("INSERT INTO partneraddress (partneraddressid, partnerid, `name`, "
                       "address, city, zip) SELECT seq, (seq - 1) % 1000 + 1, 'Sedište', "
                       "CONCAT('Ulica ', seq, ' br. ', seq % 90 + 1), "
                       "ELT(seq % 4 + 1, 'Beograd', 'Novi Sad', 'Niš', 'Kragujevac'), "
                       "ELT(seq % 4 + 1, '11000', '21000', '18000', '34000') "
                       "FROM seq_1_to_2000"),
        QStringLiteral("INSERT INTO warehouse (warehouseid, code, `name`, active, address, "
                       "city, zip) SELECT seq, CONCAT('MG', seq), CONCAT('Magacin ', seq), 'y', "
                       "CONCAT('Magacinska ', seq), 'Beograd', '11000' FROM seq_1_to_20"),
    };
    for (const QString &sql : statements)
        Exec(query, sql);
}

// Host documents with shipments and the SEO rows from..to.
void FillDocuments(const QSqlDatabase &connection, int from, int to)
{
    QSqlQuery query(connection);
    const QString range = QStringLiteral("seq_%1_to_%2").arg(from).arg(to);
    const QStringList statements{
        QStringLiteral("INSERT INTO document (documentid, documenttype, direction, `number`, "
                       "documentdate, documentissuedate, partnerid, partneraddressid, "
                       "warehouseid, userid) SELECT seq, IF(seq % 5 = 0, 'J', 'W'), "
                       "IF(seq % 2 = 0, 1, -1), CONCAT('OT-', LPAD(seq, 6, '0'), '/26'), "
                       "DATE_ADD('2024-01-01', INTERVAL seq % 1000 DAY), "
                       "DATE_ADD('2024-01-01', INTERVAL seq % 1000 DAY), (seq - 1) % 1000 + 1, "
                       "(seq - 1) % 2000 + 1, (seq - 1) % 20 + 1, (seq - 1) % 5 + 1 "
                       "FROM %1")
            .arg(range),
        QStringLiteral("INSERT INTO documentshipment (documentid, shipmentname, "
                       "estimateddeliveryend, estimateddespatch, actualdespatch) SELECT seq, "
                       "CONCAT('POS-', seq), "
                       "DATE_ADD('2024-01-02 14:00:00', INTERVAL seq % 1000 DAY), "
                       "DATE_ADD('2024-01-01 08:00:00', INTERVAL seq % 1000 DAY), "
                       "IF(seq % 3 = 0, NULL, DATE_ADD('2024-01-01 08:30:00', "
                       "INTERVAL seq % 1000 DAY)) FROM %1")
            .arg(range),
        // Four rows in five are linked to a host document; the fifth has its own partner
        // name and the service's object codes.
        QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, "
                       "`number`, documentid, status, statusdate, userid, "
                       "deliveryaddressobjectcode, despatchaddressobjectcode, partnername) "
                       "SELECT seq, UUID(), IF(seq % 5 = 0, 'J', 'W'), "
                       "CAST(seq % 3 AS SIGNED) - 1, "
                       "CONCAT('SEO-', LPAD(seq, 7, '0')), IF(seq % 5 = 4, NULL, seq), "
                       "ELT(seq % 10 + 1, 'Pending', 'Sent', 'Received', 'Cancelled', "
                       "'Delivered', 'Delivery confirmed', 'Accepted', 'Seized', 'Rejected', "
                       "'Fulfilled'), DATE_ADD('2024-01-01 07:00:00', INTERVAL seq MINUTE), "
                       "(seq - 1) % 5 + 1, CONCAT('DEL-', seq % 700), CONCAT('DES-', seq % 300), "
                       "IF(seq % 5 = 4, CONCAT('Partner ', seq % 1000, ' d.o.o.'), NULL) "
                       "FROM %1")
            .arg(range),
    };
    for (const QString &sql : statements)
        Exec(query, sql);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The client reads one statement and prints its rows, as a user of it would see them.
double TimeClient(const BenchDatabase &db, const QString &sql)
{
    QProcess client;
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    client.start(QStringLiteral("mariadb"),
                 db.ClientArguments() << db.Name() << QStringLiteral("--batch")
                                         << QStringLiteral("-e") << sql);
    if (!client.waitForFinished(600000) || client.exitCode() != 0)
        BenchFail(QStringLiteral("mariadb: ")
                  + QString::fromLocal8Bit(client.readAllStandardError()));
    return timer.nsecsElapsed() / 1e6;
}

template <typename Run>
double MedianOf3(Run run)
{
    std::vector<double> times;
    for (int round = 0; round < 3; ++round)
        times.push_back(run());
    return Median(times);
}

double Elapsed(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The figures of one size.
void Measure(const BenchDatabase &db, seo::TSEODM &dm, seo::TSEOViewerForm &viewer, int size)
{
    seo::SqlDataSet &list = *dm.SeoDocumentZQ;
    QTableView &grid = *viewer.DBG();
    const int screen = grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize() + 1;
    const auto query = dm.ListQuery();
    // The server's caches are warmed by one client run before anything is timed.
    TimeClient(db, query->HeadSql({}, screen));
    const double client = MedianOf3([&] { return TimeClient(db, query->HeadSql({}, screen)); });
    double allRows = 0;
    const double open = MedianOf3([&] {
        list.Close();
        grid.sortByColumn(-1, Qt::DescendingOrder);
        QElapsedTimer timer;
        timer.start();
        list.Open();
        viewer.repaint();
        const double drawn = Elapsed(timer);
        list.WaitForRows();
        QCoreApplication::processEvents();
        allRows = Elapsed(timer);
        return drawn;
    });
    if (list.RecordCount() != size)
        BenchFail(QStringLiteral("the list has %1 rows, not %2").arg(list.RecordCount()).arg(size));
    const double end = MedianOf3([&] {
        list.First();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        list.Last();
        viewer.repaint();
        return Elapsed(timer);
    });

    std::printf("\n%d documents\n", size);
    std::printf("  list opened, first screen drawn:  %8.0f ms (median of 3)\n", open);
    std::printf("  mariadb client, one screen:       %8.0f ms (median of 3; %d rows)\n", client,
                screen);
    std::printf("  ratio first screen / client:      %8.2f (target <= 3)\n", open / client);
    std::printf("  every row known (keys read):      %8.0f ms (last round)\n", allRows);
    std::printf("  jump to the last row, drawn:      %8.0f ms (median of 3)\n", end);
    std::printf("  sort by a column, ascending, once each: until the grid takes input again,\n"
                "  until the new order is drawn; the client reading one screen so sorted:\n");
    const QAbstractItemModel &model = *grid.model();
    for (int column = 0; column < model.columnCount(); ++column) {
        QElapsedTimer timer;
        timer.start();
        grid.sortByColumn(column, Qt::AscendingOrder);
        const double free = Elapsed(timer);
        list.WaitForRows();
        viewer.repaint();
        const double sorted = Elapsed(timer);
        const QString order = list.SortedFields();
        const double clientSorted = TimeClient(db, query->HeadSql(order, screen));
        QString title = model.headerData(column, Qt::Horizontal).toString().simplified();
        if (title.isEmpty())
            title = model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        std::printf("    %-30s %6.0f ms %8.0f ms   client %8.0f ms\n",
                    title.toUtf8().constData(), free, sorted, clientSorted);
    }
    grid.sortByColumn(-1, Qt::DescendingOrder);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Each figure shows as it is measured, into a file too.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    return RunBench([&] {
        std::vector<int> sizes;
        for (const QString &argument : app.arguments().mid(1))
            sizes.push_back(argument.toInt());
        if (sizes.empty())
            sizes = {100000, 1000000};
        std::sort(sizes.begin(), sizes.end());

        const BenchDatabase db(Database);

        host::ConnectionSettings settings;
        settings.Socket = db.Socket();
        settings.Database = db.Name();
        host::ScriptedUserInteraction ui;
        seo::THeadlessModule module(settings, &ui, QStringLiteral("bench"));
        host::SecurityService &security = module.Security();
        FillHostTables(security.Connection());
        if (!security.LogIn(1))
            BenchFail(QStringLiteral("user 1 was not written"));
        seo::TSEODM &dm = module.DataModule();
        // Documents assigned to the company are listed too, so that the list holds every row.
        dm.SetCarrierStatus(true);
        {
            seo::TSEOViewerForm viewer;
            viewer.resize(1280, 720);
            viewer.show();
            QCoreApplication::processEvents();
            int filled = 0;
            for (const int size : sizes) {
                QElapsedTimer fill;
                fill.start();
                dm.SeoDocumentZQ->Close();
                FillDocuments(security.Connection(), filled + 1, size);
                filled = size;
                std::printf("\nseodocument filled to %d rows in %.1f s\n", size,
                            fill.elapsed() / 1000.0);
                Measure(db, dm, viewer, size);
            }
            dm.SeoDocumentZQ->Close();
        }
        seo::FinalizeModule();
        std::printf("\npeak memory (VmHWM):                %8.0f MB (target < 300)\n",
                    static_cast<double>(PeakMemory()) / (1024.0 * 1024.0));
        return 0;
    });
}
