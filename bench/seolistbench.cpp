// seolistbench: how fast the document list opens on 100,000 documents, against the database's
// own command-line client running the same statement, and how much memory the program takes.
//
// Fills seodocument with 100,000 rows (four in five linked to a host document with partner,
// partner address, warehouse and shipment; the others with their own partner name and object
// codes), then, in one run, times
//   - the module: opening the list query and drawing the first screen of the grid;
//   - the module: a search with no values (the list reopened, sorted newest first);
//   - the `mariadb` client: the same list statement, every row read and printed to /dev/null;
// and prints the times, their ratio and the process's peak memory (VmHWM).
//
// The server: SEO_BENCH_MARIADB_SOCKET names a running one; otherwise a private server is
// started in a temporary folder and stopped at the end.
#include "benchdatabase.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/seosql.h>
#include <seo/ui/seonavigatorform.h>
#include <seo/ui/seoviewerform.h>

#include <host/error.h>
#include <host/hostconsole.h>
#include <host/iuserinteraction.h>
#include <host/scripteduserinteraction.h>
#include <host/securityservice.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

constexpr int Documents = 100000;
const QString Database = QStringLiteral("seo_list_bench");

void Exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        BenchFail(query.lastError().text() + QStringLiteral("\n") + sql);
}

// Partners, addresses, warehouses, users, host documents with shipments and the SEO rows.
void Fill(const QSqlDatabase &connection)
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
        QStringLiteral("INSERT INTO document (documentid, documenttype, direction, `number`, "
                       "documentdate, documentissuedate, partnerid, partneraddressid, "
                       "warehouseid, userid) SELECT seq, IF(seq % 5 = 0, 'J', 'W'), "
                       "IF(seq % 2 = 0, 1, -1), CONCAT('OT-', LPAD(seq, 6, '0'), '/26'), "
                       "DATE_ADD('2024-01-01', INTERVAL seq % 1000 DAY), "
                       "DATE_ADD('2024-01-01', INTERVAL seq % 1000 DAY), (seq - 1) % 1000 + 1, "
                       "(seq - 1) % 2000 + 1, (seq - 1) % 20 + 1, (seq - 1) % 5 + 1 "
                       "FROM seq_1_to_%1")
            .arg(Documents),
        QStringLiteral("INSERT INTO documentshipment (documentid, shipmentname, "
                       "estimateddeliveryend, estimateddespatch, actualdespatch) SELECT seq, "
                       "CONCAT('POS-', seq), "
                       "DATE_ADD('2024-01-02 14:00:00', INTERVAL seq % 1000 DAY), "
                       "DATE_ADD('2024-01-01 08:00:00', INTERVAL seq % 1000 DAY), "
                       "IF(seq % 3 = 0, NULL, DATE_ADD('2024-01-01 08:30:00', "
                       "INTERVAL seq % 1000 DAY)) FROM seq_1_to_%1")
            .arg(Documents),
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
                       "FROM seq_1_to_%1")
            .arg(Documents),
    };
    for (const QString &sql : statements)
        Exec(query, sql);
}

// The peak resident memory of this process, in megabytes.
double PeakMemoryMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The client reads every row of the statement and prints it, as a user of it would see it.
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
        BenchFail(QStringLiteral("mariadb: ") + QString::fromLocal8Bit(client.readAllStandardError()));
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    const BenchDatabase db(Database);

    host::ConnectionSettings settings;
    settings.Socket = db.Socket();
    settings.Database = db.Name();
    host::SecurityService security(settings, QStringLiteral("bench"));
    security.Prepare();
    QElapsedTimer fillTimer;
    fillTimer.start();
    Fill(security.Connection());
    const double fillSeconds = fillTimer.elapsed() / 1000.0;
    if (!security.LogIn(1))
        BenchFail(QStringLiteral("user 1 was not written"));

    seo::InitializeModule();
    auto console = std::make_shared<host::HostConsole>();
    host::ScriptedUserInteraction ui;
    console->Register(host::ISecurityService::IID, &security);
    console->Register(host::IUserInteraction::IID, &ui);
    seo::SetGlobalConsole(console);
    seo::TSEODM &dm = *seo::SEODM();
    dm.SetZConnection(security.Connection());
    // Documents assigned to the company are shown too, so that the search reads every row.
    dm.SetCarrierStatus(true);

    double listMs = 0;
    double findMs = 0;
    int rows = 0;
    {
        seo::TSEOViewerForm viewer;
        seo::TSEONavigatorForm navigator;
        navigator.SetSearchProps();
        viewer.resize(1280, 720);
        viewer.show();
        QCoreApplication::processEvents();

        // The server's caches are warmed by one client run before anything is timed.
        TimeClient(db, seo::sql::SEO_DOCUMENT_LIST);

        const auto openAndDraw = [&viewer, &dm] {
            QElapsedTimer timer;
            timer.start();
            dm.SeoDocumentZQ->Open();
            viewer.repaint();
            return timer.nsecsElapsed() / 1e6;
        };
        std::vector<double> opens;
        std::vector<double> finds;
        for (int round = 0; round < 3; ++round) {
            dm.SeoDocumentZQ->Close();
            opens.push_back(openAndDraw());
            QElapsedTimer timer;
            timer.start();
            navigator.FindButtonClick();
            viewer.repaint();
            finds.push_back(timer.nsecsElapsed() / 1e6);
            dm.SeoDocumentZQ->Close();
            dm.SeoDocumentZQ->SetSortedFields(QString());
            dm.SeoDocumentZQ->SetSql(seo::sql::SEO_DOCUMENT_LIST);
        }
        listMs = Median(opens);
        findMs = Median(finds);
        dm.SeoDocumentZQ->Open();
        rows = dm.SeoDocumentZQ->RecordCount();
        viewer.repaint();
    }
    std::vector<double> clients;
    for (int round = 0; round < 3; ++round)
        clients.push_back(TimeClient(db, seo::sql::SEO_DOCUMENT_LIST));
    const double clientMs = Median(clients);
    seo::FinalizeModule();

    std::printf("seodocument rows:                      %d (filled in %.1f s)\n", rows,
                fillSeconds);
    std::printf("list opened, first screen drawn:       %8.0f ms (median of 3)\n", listMs);
    std::printf("search without values, sorted, drawn:  %8.0f ms (median of 3)\n", findMs);
    std::printf("mariadb client, same statement:        %8.0f ms (median of 3)\n", clientMs);
    std::printf("ratio list / client:                   %8.2f (target <= 2)\n",
                listMs / clientMs);
    std::printf("peak memory (VmHWM):                   %8.0f MB (target < 300)\n",
                PeakMemoryMB());
    return 0;
}
