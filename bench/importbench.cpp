// importbench: how long the import of a received despatch advice of 1,000 lines takes, its
// parse timed apart. The document is the one the reading benchmarks generate; the host knows
// its supplier and a product for each line's barcode, so every line is matched. Each round
// imports the document for a row of its own into the same database; the best of 5 rounds is
// printed, with the commits each import made.
#include "benchdatabase.h"
#include "benchrun.h"
#include "benchdocument.h"

#include <seo/actions/documentxml.h>
#include <seo/import/receivedimport.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/headlessmodule.h>
#include <seo/store/seodm.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/error.h>
#include <host/scripteduserinteraction.h>
#include <host/securityservice.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The same count sets the product rows, the lines generated into the document, the check on the
// lines read and the check on the matched items, so changing it keeps all four in step.
constexpr int Lines = 1000;
// Each round inserts the seodocument row whose id is the round number, so rounds start at 1 and
// every round imports into a row of its own.
constexpr int Rounds = 5;

// Runs a statement whose result is not read; on failure it ends the benchmark through BenchFail
// with the statement and the server's error text, which unwinds to RunBench.
void Exec(const QSqlDatabase &connection, const QString &sql)
{
    QSqlQuery query(connection);
    if (!query.exec(sql))
        BenchFail(sql + QStringLiteral(": ") + query.lastError().text());
}

// The host's side: the user, the currency, the supplier and a product per line.
void FillHostTables(const QSqlDatabase &connection)
{
    // User 1 must exist before security.LogIn(1) in main, and every seodocument row inserted later
    // names userid 1.
    Exec(connection, QStringLiteral("INSERT INTO `user` (userid, username, firstname, lastname) "
                                    "VALUES (1, 'ana', 'Ana', 'Jovanović')"));
    Exec(connection, QStringLiteral("INSERT INTO currency (code, status) VALUES ('RSD', 'primary')"));
    Exec(connection, QStringLiteral("INSERT INTO tax (taxid, name, `value`) VALUES (1, 'Opšta', 20)"));
    Exec(connection, QStringLiteral("INSERT INTO partner (partnerid, name, code, `number`) VALUES "
                                    "(1, 'Javor Promet d.o.o.', '104328974', '21598734')"));
    // Products are numbered as the lines are, 1 to Lines: n = 1 gives productid 1, code 'P1' and
    // barcode '8603001510001'. All rows go into one INSERT.
    QStringList products;
    for (int n = 1; n <= Lines; ++n)
        products << QStringLiteral("(%1, 'P%1', '86030015%2', 1)").arg(n).arg(10000 + n);
    Exec(connection, QStringLiteral("INSERT INTO product (productid, code, barcode, taxid) VALUES ")
                         + products.join(QLatin1Char(',')));
}

// Reads the session's Com_commit counter, whose value is the second column of the SHOW STATUS row;
// main subtracts the count before an import from the count after it to get the commits that import
// made.
qint64 Commits(const QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Com_commit'")) || !query.next())
        BenchFail(QStringLiteral("the server does not count commits"));
    return query.value(1).toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunBench([&] {
        // The database server is stopped by this object's destructor when the lambda returns or a
        // failure unwinds through it.
        const BenchDatabase database(QStringLiteral("seo_import_bench"));
        host::ConnectionSettings settings;
        settings.Socket = database.Socket();
        settings.Database = database.Name();
        host::ScriptedUserInteraction ui;
        seo::THeadlessModule module(settings, &ui, QStringLiteral("bench"));
        host::SecurityService &security = module.Security();
        const QSqlDatabase connection = security.Connection();
        // The host tables are filled before logging in, because LogIn(1) fails if user 1 has not
        // been written.
        FillHostTables(connection);
        if (!security.LogIn(1))
            BenchFail(QStringLiteral("user 1 was not written"));
        seo::TSEODM &dm = module.DataModule();

        QTemporaryDir folder;
        if (!folder.isValid())
            BenchFail(QStringLiteral("no temporary folder"));
        // The document is built and written once; every round reads the same file.
        QByteArray xml = benchdocument::Header() + benchdocument::PartiesAndShipment();
        for (int n = 1; n <= Lines; ++n)
            xml += benchdocument::Line(n);
        xml += benchdocument::End();
        const QString path = folder.filePath(QStringLiteral("document.xml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            BenchFail(QStringLiteral("cannot write ") + path);
        file.close();

        edn::TEDispatchNoteClient client{edn::TServiceSettings{}};
        seo::TImportQuestions questions;
        int asked = 0;
        // Every question is answered yes and counted; the count is never reset, so the printed
        // figure covers all rounds.
        questions.Ask = [&asked](const QString &) {
            ++asked;
            return true;
        };
        questions.Tell = [](const QString &) {};

        qint64 bestParse = -1;
        qint64 bestImport = -1;
        qint64 commits = 0;
        for (int round = 1; round <= Rounds; ++round) {
            // A new received row per round ('W', direction 1, status 'Received'), so each import
            // starts from a row that nothing has been imported into.
            Exec(connection,
                 QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, "
                                "seodirection, `number`, status, userid) VALUES "
                                "(%1, 'bench-%1', 'W', 1, 'OT-BENCH/26', 'Received', 1)")
                     .arg(round));
            // The list is reopened so that it includes the row just inserted, and it waits for its
            // rows before Locate. Locate makes that row current, and ImportRowOf reads the current
            // row.
            seo::SqlDataSet &list = *dm.SeoDocumentZQ;
            list.Close();
            list.Open();
            list.WaitForRows();
            if (!list.Locate(QStringLiteral("seodocumentid"), round))
                BenchFail(QStringLiteral("the row is not listed"));

            // The parse is timed on its own; the import timing below starts only after the commit
            // count is read.
            QElapsedTimer timer;
            timer.start();
            edn::TEnvelope envelope;
            envelope.Body.Request = seo::ReadDocumentXml(client, path);
            const qint64 parseMs = timer.elapsed();
            // A read that lost or added lines would make the import timing incomparable, so the
            // run stops here.
            if (envelope.Body.Request.Lines.size() != Lines)
                BenchFail(QStringLiteral("the document read has %1 lines")
                              .arg(envelope.Body.Request.Lines.size()));

            const qint64 commitsBefore = Commits(connection);
            timer.restart();
            std::optional<seo::TImportedDocument> imported;
            try {
                // A host::Error is turned into BenchFail so that it unwinds to RunBench like any
                // other failure.
                imported = seo::ImportReceivedDocument(dm, seo::ImportRowOf(*dm.SeoDocumentZQ),
                                                       envelope, questions);
            } catch (const host::Error &error) {
                BenchFail(error.Text());
            }
            const qint64 importMs = timer.elapsed();
            // Overwritten each round, so the figure printed is the last round's, not a best.
            commits = Commits(connection) - commitsBefore;
            // An empty result means the import was cancelled.
            if (!imported)
                BenchFail(QStringLiteral("the import was cancelled"));
            // COUNT(productid) skips NULLs, so it equals Lines only when every item of the
            // imported document was given a product.
            QSqlQuery matched(connection);
            matched.exec(QStringLiteral("SELECT COUNT(productid) FROM documentitem "
                                        "WHERE documentid = %1")
                             .arg(imported->DocumentId));
            if (!matched.next() || matched.value(0).toInt() != Lines)
                BenchFail(QStringLiteral("not every line was matched with its product"));
            // -1 marks no round yet: the first round's time is taken as it is, and later rounds
            // keep the smaller.
            bestParse = bestParse < 0 ? parseMs : std::min(bestParse, parseMs);
            bestImport = bestImport < 0 ? importMs : std::min(bestImport, importMs);
        }
        seo::FinalizeModule();

        std::printf("document: %d lines, %.2f MB (best of %d rounds)\n", Lines,
                    double(xml.size()) / 1e6, Rounds);
        std::printf("parse (ReadDocumentXml):             %6lld ms\n",
                    static_cast<long long>(bestParse));
        std::printf("import (ImportReceivedDocument):     %6lld ms (target: under 1000)\n",
                    static_cast<long long>(bestImport));
        std::printf("commits per import:                  %6lld (target: 1)\n",
                    static_cast<long long>(commits));
        std::printf("questions asked:                     %6d\n", asked);
        return 0;
    });
}
