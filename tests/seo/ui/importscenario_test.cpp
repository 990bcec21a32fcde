// The import end to end against a real seo-sandbox and MariaDB: each document of the import
// scenario and each public sample is downloaded as the detail form downloads it, read, and
// imported into the host with the user's answers given in turn; the host's rows are then read
// back column by column. Partners, products, vehicles and employees are named by their keys in
// the rows read, so that the tables below say which one was matched.
#include "edispatchnote/importscenario.h"
#include "edispatchnote/sandboxprocess.h"
#include "uifixture.h"

#include <seo/actions/resourcedownload.h>
#include <seo/domain/resourcestrings.h>
#include <seo/import/receivedimport.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/dbinifile.h>
#include <host/error.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using edntest::TImportScenario;
using seo::SEODM;
using Rows = QList<QStringList>;

// A row of the host as the tables below write it: every column as text, NULL as "NULL";
// decimals as the driver reads them, as numbers ("2.5", "20").
Rows Read(const QSqlDatabase &connection, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(connection);
    EXPECT_TRUE(query.prepare(sql)) << sql.toStdString();
    for (const QVariant &value : values)
        query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << sql.toStdString();
    Rows rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        rows << row;
    }
    return rows;
}

// A moment the document writes with an offset, as the host keeps it: in local time.
QString Local(const QDate &date, const QTime &time, int offsetSeconds)
{
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The question whether to add a party, under the line that names it with its role.
QString Added(const QString &role, const QString &name, const QString &taxNumber)
{
    return seo::res::SEO_IMPORT_PARTY_FMT.arg(role, name, taxNumber) + QStringLiteral("\r\n")
           + seo::res::SEO_DOC_IMPORT_ADD_PARTNER_PROMPT.arg(name, taxNumber);
}

const QString kDocumentSql = QStringLiteral(
    "SELECT documenttype, direction, `number`, documentissuedate, documentdate = CURDATE(), "
    "valutedate = CURDATE(), (SELECT code FROM partner p WHERE p.partnerid = d.partnerid), "
    "warehouseid, documentcurrency, inputcurrency, status, statement, userid, docreturn, "
    "shipmentmethodtype, thirdpartygoodsid, orderreference, originatordocumentreference, "
    "contractdocumentreference, documentts IS NOT NULL FROM document d WHERE documentid = ?");
const QString kShipmentSql = QStringLiteral(
    "SELECT shipmentname, grossweightunitname, grossweightvalue, grossvolumeunitname, "
    "grossvolumevalue, transporthandlingunit, deliveryinstructions, "
    "DATE_FORMAT(estimateddeliveryend, '%Y-%m-%d %H:%i:%s'), "
    "DATE_FORMAT(estimateddespatch, '%Y-%m-%d %H:%i:%s'), "
    "DATE_FORMAT(actualdespatch, '%Y-%m-%d %H:%i:%s'), documentshipmentts IS NOT NULL "
    "FROM documentshipment WHERE documentid = ?");
const QString kStagesSql = QStringLiteral(
    "SELECT shipmentstagename, loadingportdescription, unloadingportdescription, "
    "IFNULL((SELECT code FROM partner p WHERE p.partnerid = s.carrierid), s.carrierid), "
    "driveremail, driverfirstname, driverfamilyname, driverphone, identitydocumentreference, "
    "identitydocumenttype, licenseplateid, vehicleid, employeeid, "
    "documentshipmentstagets IS NOT NULL "
    "FROM documentshipmentstage s JOIN documentshipment h USING (documentshipmentid) "
    "WHERE h.documentid = ? ORDER BY documentshipmentstageid");
// The four amount types and the six amounts, which every line gets alike, as two columns.
const QString kItemsSql = QStringLiteral(
    "SELECT sort, productname, quantity, productid, taxid, taxvalue, note, "
    "CONCAT(costtype, rebatetype, marginetype, specialrebatetype), "
    "margin = 0 AND specialrebate = 0 AND price = 0 AND cost = 0 AND rebate = 0 "
    "AND itemvalue = 0, documentitemts IS NOT NULL "
    "FROM documentitem WHERE documentid = ? ORDER BY documentitemid");
const QString kPartnersSql = QStringLiteral(
    "SELECT code, name, shortname, address, additionaladdress, addressline, city, zip, "
    "countrysubentity, countryname, countrycode, phone, `number`, debtorcompanynumber, email, "
    "contactperson FROM partner ORDER BY partnerid");

class ImportScenarioTest : public UiFixture {
protected:
    static void SetUpTestSuite()
    {
        UiFixture::SetUpTestSuite();
        s_scenario = new TImportScenario;
        s_sandbox = new edntest::TSandboxProcess(s_scenario->Scenario(), s_scenario->Files());
    }

    static void TearDownTestSuite()
    {
        delete s_sandbox;
        s_sandbox = nullptr;
        delete s_scenario;
        s_scenario = nullptr;
        UiFixture::TearDownTestSuite();
    }

    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_TRUE(s_sandbox->IsRunning());
        ASSERT_TRUE(m_folder.isValid());
        host::TDBIniFile settings(s_db->Connection());
        settings.WriteString(QStringLiteral("CompanyInfo"), QStringLiteral("Code"),
                             TImportScenario::CompanyCode());
        settings.WriteString(QStringLiteral("CompanyInfo"), QStringLiteral("DebitorCompanyNumber"),
                             TImportScenario::CompanyPublicFundsUserNumber());
        // The host's own data: partners the documents name (a carrier whose tax number was
        // stored with "RS" and blanks around and after it; a supplier whose registration number is out of date,
        // after another partner of the same tax number and another public-funds number; a
        // customer), products by barcode and by a supplier's codes, vehicles whose plates are
        // stored in other spellings (and one that differs only in Č), employees, warehouses;
        // the first vehicle and the driver of the public samples.
        for (const QString &sql : {
                 QStringLiteral("INSERT INTO currency (code, status) VALUES ('EUR', 'active'), "
                                "('RSD', 'primary')"),
                 QStringLiteral("INSERT INTO tax (taxid, name, `value`) VALUES (1, 'Opšta', 20), "
                                "(2, 'Posebna', 10)"),
                 QStringLiteral(
                     "INSERT INTO partner (partnerid, name, code, `number`, debtorcompanynumber) "
                     "VALUES (19, 'Dom zdravlja Novi Beograd', '104000004', '49999999', '10999'), "
                     "(20, 'Prevoz Sever d.o.o.', ' RS 103000003 ', '30000003', NULL), "
                     "(21, 'Dom zdravlja Zemun', '104000004', '11111111', '10004'), "
                     "(23, 'Kupac Jug d.o.o.', '105000005', '50000005', NULL)"),
                 QStringLiteral("INSERT INTO product (productid, code, barcode, taxid) VALUES "
                                "(1, 'P1', '8601234567890', 1), (2, 'P2', '8601234567891', 2), "
                                "(3, 'P3', NULL, 1), (4, 'P4', NULL, NULL)"),
                 QStringLiteral("INSERT INTO partnerproduct (partnerid, productid, code, barcode) "
                                "VALUES (21, 3, 'S-100', NULL), (21, 4, NULL, '8600000000301'), "
                                "(20, 2, 'S-100', NULL)"),
                 QStringLiteral("INSERT INTO vehicle (vehicleid, registrationarea, "
                                "registrationnumber) VALUES (1, 'CA', '123AB'), "
                                "(2, 'bg', '123-ab'), (3, 'ČA', '123 AB'), (4, 'BG', '1237AB')"),
                 QStringLiteral("INSERT INTO employee (employeeid, regcode, regtype) VALUES "
                                "(1, '123456789', 'lična karta'), "
                                "(2, '123456789', 'vozačka dozvola'), "
                                "(3, '987654321', 'vozačka dozvola'), "
                                "(4, '16099007111234', 'vozačka dozvola')"),
                 QStringLiteral("INSERT INTO warehouse (warehouseid, code, globallocationnumber) "
                                "VALUES (1, 'MAG-01', NULL), (2, 'MAG-02', '8600000000017')"),
             })
            s_db->Exec(sql);
    }

    struct TRun {
        std::optional<seo::TImportedDocument> Imported;
        QStringList Asked;
        QStringList Told;
        QString Error;
    };

    // Lists the document as the company's row n (the number and type the feed gives it unless
    // given), downloads and reads its XML as the detail form does, and imports it with the
    // answers given in turn (none left over: a question beyond them fails the test).
    TRun Import(int n, const TImportScenario::TDocument &document, QList<bool> answers,
                const QString &number = {}, const QString &type = {})
    {
        const QString rowType = type.isEmpty() ? document.Type() : type;
        s_db->Exec(QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, "
                                  "seodirection, `number`, status, userid) "
                                  "VALUES (?, ?, ?, ?, ?, 'Received', 1)"),
                   {n, document.Id, rowType, document.SeoDirection,
                    number.isEmpty() ? document.Number : number});
        seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
        // Read again, as after a fetch, so that the new row is listed.
        list.Close();
        list.Open();
        list.WaitForRows();
        EXPECT_TRUE(list.Locate(QStringLiteral("seodocumentid"), n));

        edn::TServiceSettings settings;
        settings.BaseUrl = s_sandbox->BaseUrl();
        edn::TEDispatchNoteClient client(settings);
        TRun run;
        seo::TImportQuestions questions;
        questions.Ask = [&run, &answers](const QString &question) {
            run.Asked << question;
            if (answers.isEmpty())
                throw host::Error(QStringLiteral("unexpected question: ") + question);
            return answers.takeFirst();
        };
        questions.Tell = [&run](const QString &text) { run.Told << text; };
        try {
            // The document's own type and number, as its feed listed it, pick the model to
            // ask for and take the file; the import checks it against the row.
            const seo::TDocumentRef ref{n, document.Id, document.Type(), document.SeoDirection,
                                        document.Number};
            edn::TEnvelope envelope;
            envelope.Body.Request = seo::DownloadResource(client, TImportScenario::ApiKey(), ref,
                                                          edn::reXML, m_folder.path())
                                        .Document;
            run.Imported = seo::ImportReceivedDocument(
                *SEODM(), seo::ImportRowOf(*SEODM()->SeoDocumentZQ), envelope, questions);
        } catch (const host::Error &error) {
            run.Error = error.Text();
        }
        EXPECT_TRUE(answers.isEmpty()) << "answers left over";
        return run;
    }

    Rows ReadRows(const QString &sql, qint64 documentId) const
    {
        return Read(s_db->Connection(), sql, {documentId});
    }

    // The document's link: its row's documentid.
    QString Link(int n) const
    {
        return Read(s_db->Connection(),
                    QStringLiteral("SELECT IFNULL(documentid, 'NULL') FROM seodocument "
                                   "WHERE seodocumentid = ?"),
                    {n})
            .value(0)
            .value(0);
    }

    int Count(const QString &table) const
    {
        return Read(s_db->Connection(), QStringLiteral("SELECT COUNT(*) FROM ") + table)
            .value(0)
            .value(0)
            .toInt();
    }

    static Rows KnownPartners()
    {
        return {
            {"104000004", "Dom zdravlja Novi Beograd", "NULL", "NULL", "NULL", "NULL", "NULL",
             "NULL", "NULL", "NULL", "NULL", "NULL", "49999999", "10999", "NULL", "NULL"},
            {" RS 103000003 ", "Prevoz Sever d.o.o.", "NULL", "NULL", "NULL", "NULL", "NULL",
             "NULL", "NULL", "NULL", "NULL", "NULL", "30000003", "NULL", "NULL", "NULL"},
            {"104000004", "Dom zdravlja Zemun", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
             "NULL", "NULL", "NULL", "NULL", "11111111", "10004", "NULL", "NULL"},
            {"105000005", "Kupac Jug d.o.o.", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
             "NULL", "NULL", "NULL", "NULL", "50000005", "NULL", "NULL", "NULL"},
        };
    }

    static TImportScenario *s_scenario;
    static edntest::TSandboxProcess *s_sandbox;
    QTemporaryDir m_folder;
};

TImportScenario *ImportScenarioTest::s_scenario = nullptr;
edntest::TSandboxProcess *ImportScenarioTest::s_sandbox = nullptr;

TEST_F(ImportScenarioTest, ADespatchAdviceByCarrierAddsItsPartnersAndMatchesEachStageAndLine)
{
    const TRun run = Import(1, s_scenario->ByCarrier(), {true, true});
    ASSERT_TRUE(run.Imported) << run.Error.toStdString();
    // The new supplier, then the new carrier of the first stage; the known carrier and the
    // company are not asked for.
    EXPECT_EQ(run.Asked, QStringList({Added(seo::res::SEO_IMPORT_ROLE_SUPPLIER, QStringLiteral("Apoteka Centar"),
                                            QStringLiteral("101000001")),
                                      Added(seo::res::SEO_IMPORT_ROLE_CARRIER, QStringLiteral("Brzi Kamion"),
                                            QStringLiteral("102000002"))}));
    EXPECT_EQ(run.Told, QStringList());
    const qint64 id = run.Imported->DocumentId;
    EXPECT_EQ(run.Imported->Number, QStringLiteral("W-1 - OT-101/26"));
    EXPECT_EQ(run.Imported->PartnerName, QStringLiteral("Zdravstvena ustanova Apoteka Centar"));
    EXPECT_EQ(run.Imported->IssueDate, QDate(2026, 11, 30));
    EXPECT_FALSE(run.Imported->PartnerUpdated);
    EXPECT_EQ(Link(1), QString::number(id));

    EXPECT_EQ(ReadRows(kDocumentSql, id),
              Rows({{"W", "-1", "W-1 - OT-101/26", "2026-11-30", "1", "1", "101000001", "1",
                     "RSD", "RSD", "n", "n", "1", "0", "t", "ROBA-7", "NAR-2026-15", "NAL-12",
                     "UG-2026/3", "1"}}));
    EXPECT_EQ(ReadRows(kShipmentSql, id),
              Rows({{"POS-101", "KGM", "2100", "MTQ", "3.5", "4", "Pozvoniti na ulazu",
                     "2026-12-03 15:30:04", Local({2026, 11, 30}, {23, 30}, 0),
                     Local({2026, 12, 1}, {10, 36, 46}, 3600), "1"}}));
    // Plates as written; vehicle 2 for both spellings of BG, 3 for ČA (not 1, CA); the
    // company's own stage has no carrier; a passport no employee holds finds none.
    EXPECT_EQ(ReadRows(kStagesSql, id),
              Rows({{"1", "Novi Sad: magacin", "Inđija: pretovar", "102000002",
                     "petar@kamion.example", "Petar", "Petrović", "064 111 222", "123456789",
                     "Lična karta", "BG 123-AB", "2", "1", "1"},
                    {"2", "Inđija: pretovar", "Zemun", " RS 103000003 ", "NULL", "Marko",
                     "Marković", "NULL", "987654321", "Vozačka dozvola", "bg123ab", "2", "3",
                     "1"},
                    {"3", "Zemun", "Beograd: centralni magacin", "0", "NULL", "Ivan", "Ivić",
                     "NULL", "P-555", "Pasoš", "ČA-123-AB", "3", "NULL", "1"}}));
    // By barcode; without barcode, the supplier's code is the new supplier's, listed for no
    // product (the same code of another partner does not count); an unknown barcode.
    EXPECT_EQ(ReadRows(kItemsSql, id),
              Rows({{"1", "Termos boca", "100", "1", "1", "20",
                     "Metalna bočica zapremina 0,5 l", "PPPP", "1", "1"},
                    {"2", "Gaza sterilna", "2.5", "NULL", "NULL", "NULL", "NULL", "PPPP", "1",
                     "1"},
                    {"3", "Flaster", "7", "NULL", "NULL", "NULL", "NULL", "PPPP", "1",
                     "1"}}));
    Rows partners = KnownPartners();
    partners << QStringList{"101000001", "Zdravstvena ustanova Apoteka Centar", "Apoteka Centar",
                            "Njegoševa 12", "Dvorišni ulaz", "Drugi sprat", "Novi Sad", "21000",
                            "Južnobački okrug", "Srbija", "RS", "021 555 100", "10000001",
                            "10001", "nabavka@apoteka.example", "Jovan Jovanović"}
             << QStringList{"102000002", "Brzi Kamion d.o.o.", "Brzi Kamion", "NULL", "NULL",
                            "NULL", "Pančevo", "26000", "NULL", "Srbija", "RS", "NULL",
                            "20000002", "NULL", "NULL", "NULL"};
    EXPECT_EQ(Read(s_db->Connection(), kPartnersSql), partners);
}

TEST_F(ImportScenarioTest, ADespatchAdvicePickedUpInPersonUpdatesItsSupplierAndMatchesByItsCodes)
{
    const TRun run = Import(2, s_scenario->PickedUp(), {true});
    ASSERT_TRUE(run.Imported) << run.Error.toStdString();
    EXPECT_EQ(run.Asked,
              QStringList({QStringLiteral("Dobavljač: Dom zdravlja Zemun, PIB 104000004\r\n")
                           + seo::res::SEO_DOC_IMPORT_UPDATE_PARTNER_PROMPT.arg(
                  seo::res::PARTNER_NUMBER, QStringLiteral("11111111"),
                  QStringLiteral("40000004"))}));
    const qint64 id = run.Imported->DocumentId;
    EXPECT_EQ(run.Imported->Number, QStringLiteral("W-1 - OT-102/26"));
    EXPECT_EQ(run.Imported->PartnerName, QStringLiteral("Dom zdravlja Zemun, ustanova"));
    EXPECT_TRUE(run.Imported->PartnerUpdated);
    EXPECT_EQ(Link(2), QString::number(id));

    // A return, to warehouse 2 by its global location number.
    EXPECT_EQ(ReadRows(kDocumentSql, id),
              Rows({{"W", "-1", "W-1 - OT-102/26", "2026-12-02", "1", "1", "104000004", "2",
                     "RSD", "RSD", "n", "n", "1", "1", "l", "NULL", "NULL", "NULL", "NULL",
                     "1"}}));
    // Neither the delivery's end nor the actual despatch is given: NULL, not a day of 1899.
    EXPECT_EQ(ReadRows(kShipmentSql, id),
              Rows({{"POS-102", "NULL", "0", "NULL", "0", "0", "NULL", "NULL",
                     "2026-12-02 00:00:00", "NULL", "1"}}));
    // Picked up in person: the driver's names and identity document only.
    EXPECT_EQ(ReadRows(kStagesSql, id),
              Rows({{"1", "Zemun", "Beograd", "NULL", "NULL", "Milan", "Milić", "NULL",
                     "987654321", "Vozačka dozvola", "NULL", "NULL", "NULL", "1"}}));
    // The supplier's code, the supplier's barcode (of a product without barcode and tax), the
    // product's barcode.
    EXPECT_EQ(ReadRows(kItemsSql, id),
              Rows({{"1", "Rukavice", "10", "3", "1", "20", "NULL", "PPPP", "1", "1"},
                    {"2", "Maske", "5", "4", "NULL", "NULL", "NULL", "PPPP", "1", "1"},
                    {"3", "Sapun", "1", "2", "2", "10", "NULL", "PPPP", "1", "1"}}));
    Rows partners = KnownPartners();
    partners[2][12] = QStringLiteral("40000004");
    EXPECT_EQ(Read(s_db->Connection(), kPartnersSql), partners);
}

TEST_F(ImportScenarioTest, AReceiptAdviceReceivedAsSupplierTakesItsCustomer)
{
    const TRun run = Import(3, s_scenario->ReceiptAdvice(), {});
    ASSERT_TRUE(run.Imported) << run.Error.toStdString();
    EXPECT_EQ(run.Asked, QStringList());
    const qint64 id = run.Imported->DocumentId;
    EXPECT_EQ(run.Imported->Number, QStringLiteral("J-1 - PR-103/26"));
    EXPECT_EQ(run.Imported->PartnerName, QStringLiteral("Kupac Jug d.o.o."));
    EXPECT_EQ(Link(3), QString::number(id));

    // The host's direction is the row's turned round; no warehouse has the code NIS-2.
    EXPECT_EQ(ReadRows(kDocumentSql, id),
              Rows({{"J", "1", "J-1 - PR-103/26", "2026-12-04", "1", "1", "105000005", "NULL",
                     "RSD", "RSD", "n", "n", "1", "0", "p", "NULL", "NULL", "NULL", "NULL",
                     "1"}}));
    EXPECT_EQ(ReadRows(kShipmentSql, id),
              Rows({{"POS-55", "NULL", "0", "NULL", "0", "0", "NULL", "NULL", "NULL",
                     Local({2026, 12, 3}, {7, 0}, 3600), "1"}}));
    EXPECT_EQ(ReadRows(kStagesSql, id),
              Rows({{"1", "NULL", "NULL", "105000005", "NULL", "Stefan", "Stefanović", "NULL",
                     "NULL", "NULL", "NI 404-XY", "NULL", "NULL", "1"}}));
    EXPECT_EQ(ReadRows(kItemsSql, id),
              Rows({{"1", "Termos boca", "98", "1", "1", "20", "NULL", "PPPP", "1",
                     "1"}}));
    EXPECT_EQ(Read(s_db->Connection(), kPartnersSql), KnownPartners());
}

TEST_F(ImportScenarioTest, ANewPartnerDeclinedStopsTheImportBeforeAnythingIsWritten)
{
    // The supplier is declined: the carriers are not asked for.
    const TRun supplier = Import(1, s_scenario->ByCarrier(), {false});
    EXPECT_FALSE(supplier.Imported) << supplier.Error.toStdString();
    EXPECT_EQ(supplier.Asked.size(), 1);
    EXPECT_EQ(supplier.Told, QStringList({seo::res::SEO_DOC_IMPORT_CANCELED}));
    // The supplier is accepted, the carrier of the first stage declined.
    s_db->Exec(QStringLiteral("DELETE FROM seodocument"));
    const TRun carrier = Import(1, s_scenario->ByCarrier(), {true, false});
    EXPECT_FALSE(carrier.Imported) << carrier.Error.toStdString();
    EXPECT_EQ(carrier.Asked.size(), 2);
    EXPECT_EQ(carrier.Told, QStringList({seo::res::SEO_DOC_IMPORT_CANCELED}));

    EXPECT_EQ(Link(1), QStringLiteral("NULL"));
    for (const char *table : {"document", "documentshipment", "documentshipmentstage",
                              "documentitem"})
        EXPECT_EQ(Count(QLatin1String(table)), 0) << table;
    EXPECT_EQ(Read(s_db->Connection(), kPartnersSql), KnownPartners());
}

TEST_F(ImportScenarioTest, ThePublicSamplesImportAsTheirFeedListsThem)
{
    // Every question answered Yes; the parties added by one sample are known to the next. The
    // supplier of a despatch advice, the customer of a receipt advice; carriers for the
    // seller's and the recipient's transport.
    struct Case {
        const char *sample;
        QStringList document; // type, direction, number, issue date, partner, method
        int asked; // questions, each answered Yes
        int stages;
        int items;
    };
    const Case cases[] = {
        // The supplier and the carrier, asked about once for both stages it carries.
        {"eotpremnica-001", {"W", "-1", "W-1 - MIN2025005TAM", "2025-02-13", "108213413", "p"}, 2,
         2, 6},
        {"eotpremnica-002", {"W", "-1", "W-1 - MIN2025008TAM", "2025-02-13", "108213413", "p"}, 0,
         1, 6},
        {"eotpremnica-004", {"W", "-1", "W-1 - ТАМ2025012TAM", "2025-02-13", "107775252", "s"}, 0,
         1, 1},
        {"eprijemnica-001", {"J", "1", "J-1 - MIN2025030PRIJ", "2025-02-13", "107775252", "p"}, 0,
         2, 6},
        {"eprijemnica-002", {"J", "1", "J-1 - MIN2025033PRIJ", "2025-02-13", "107775252", "p"}, 0,
         2, 6},
    };
    const QList<TImportScenario::TDocument> samples = s_scenario->Samples();
    int n = 100;
    QMap<QString, qint64> imported;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        const auto sample = std::find_if(
            samples.begin(), samples.end(),
            [&c](const TImportScenario::TDocument &d) { return d.Id == QLatin1String(c.sample); });
        ASSERT_NE(sample, samples.end());
        const TRun run = Import(++n, *sample, QList<bool>(c.asked, true));
        ASSERT_TRUE(run.Imported) << run.Error.toStdString();
        const Rows document = ReadRows(kDocumentSql, run.Imported->DocumentId);
        ASSERT_EQ(document.size(), 1);
        EXPECT_EQ(QStringList({document[0][0], document[0][1], document[0][2], document[0][3],
                               document[0][6], document[0][14]}),
                  c.document);
        EXPECT_EQ(ReadRows(kStagesSql, run.Imported->DocumentId).size(), c.stages);
        EXPECT_EQ(ReadRows(kItemsSql, run.Imported->DocumentId).size(), c.items);
        EXPECT_EQ(Link(n), QString::number(run.Imported->DocumentId));
        imported.insert(QLatin1String(c.sample), run.Imported->DocumentId);
    }
    // The first sample's two stages, carried by the customer: the first vehicle and the driver
    // are the host's; the blanks after the places' descriptions are not kept.
    EXPECT_EQ(ReadRows(kStagesSql, imported.value(QStringLiteral("eotpremnica-001"))),
              Rows({{"1", "Pancevo: Centralni magacin", "Stara Pazova: distributivni centar",
                     "107775252", "nikola.nikolic@gmail.com", "Nikola", "Nikolic", "011222333",
                     "16099007111234", "Vozačka dozvola", "BG 1237 AB", "4", "4", "1"},
                    {"2", "Stara Pazova: distributivni centar", "Inđija", "107775252",
                     "petar.petrovic@gmail.com", "Petar", "Petrovic", "011222333",
                     "16099007111234", "Vozačka dozvola", "BG 4433 AB", "NULL", "4", "1"}}));
    // The ministry, a public-funds user, and the company of Pančevo, added once each.
    Rows partners = KnownPartners();
    partners << QStringList{"108213413", "MINISTARSTVO FINANSIJA", "MINISTARSTVO FINANSIJA",
                            "KNEZA MILOŠA", "Bočni ulaz", "20", "Beograd", "11000", "Stari Grad",
                            "NULL", "RS", "011-12 345", "17862146", "10520", "petar@yopmail.com",
                            "Petar Petrović"}
             << QStringList{"107775252", "DOO TAMIŠ 1926 PANČEVO", "DOO TAMIŠ 1926 PANČEVO",
                            "OBALA TAMIŠA бб", "Bočni ulaz", "10", "Pančevo", "26000", "Pančevo",
                            "NULL", "RS", "010-98 765", "20869500", "NULL", "marko@yopmail.com",
                            "Marko Marković"};
    EXPECT_EQ(Read(s_db->Connection(), kPartnersSql), partners);
}

TEST_F(ImportScenarioTest, ASupplierCarryingItsOwnGoodsIsAskedAboutOnce)
{
    const QList<TImportScenario::TDocument> samples = s_scenario->Samples();
    const auto sample = std::find_if(samples.begin(), samples.end(),
                                     [](const TImportScenario::TDocument &d) {
                                         return d.Id == QLatin1String("eotpremnica-004");
                                     });
    ASSERT_NE(sample, samples.end());
    const TRun run = Import(1, *sample, {true});
    ASSERT_TRUE(run.Imported) << run.Error.toStdString();
    EXPECT_EQ(run.Asked, QStringList({Added(seo::res::SEO_IMPORT_ROLE_SUPPLIER,
                                            QStringLiteral("DOO TAMIŠ 1926 PANČEVO"),
                                            QStringLiteral("107775252"))}));
    const QString partner = Read(s_db->Connection(),
                                 QStringLiteral("SELECT partnerid FROM partner WHERE code = ?"),
                                 {QStringLiteral("107775252")})
                                .value(0)
                                .value(0);
    EXPECT_EQ(Read(s_db->Connection(),
                   QStringLiteral("SELECT d.partnerid, s.carrierid FROM document d "
                                  "JOIN documentshipment h USING (documentid) "
                                  "JOIN documentshipmentstage s USING (documentshipmentid)")),
              Rows({{partner, partner}}));
    EXPECT_EQ(Count(QStringLiteral("partner")), KnownPartners().size() + 1);
}

TEST_F(ImportScenarioTest, ADocumentThatIsNotTheRowsIsRefusedWithNothingWritten)
{
    struct Case {
        const char *what;
        const char *sample;
        QString number; // the row's, when not the sample's own
        QString type;   // the row's, when not the sample's own
        QString error;
    };
    const Case cases[] = {
        {"a receipt advice behind a despatch advice's row", "eprijemnica-001", {},
         QStringLiteral("W"),
         seo::res::SEO_XML_WRONG_KIND_FMT.arg(seo::res::SEO_IMPORT_DESPATCH_ADVICE)},
        // Its number begins with Cyrillic letters that look Latin.
        {"a number written in other letters", "eotpremnica-004", QStringLiteral("TAM2025012TAM"),
         {},
         seo::res::SEO_XML_WRONG_NUMBER_FMT.arg(QStringLiteral("ТАМ2025012TAM"),
                                                   QStringLiteral("TAM2025012TAM"))},
    };
    const QList<TImportScenario::TDocument> samples = s_scenario->Samples();
    int n = 200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto sample = std::find_if(
            samples.begin(), samples.end(),
            [&c](const TImportScenario::TDocument &d) { return d.Id == QLatin1String(c.sample); });
        ASSERT_NE(sample, samples.end());
        const TRun run = Import(++n, *sample, {}, c.number, c.type);
        EXPECT_FALSE(run.Imported);
        EXPECT_EQ(run.Error, c.error);
        EXPECT_EQ(run.Asked, QStringList());
        EXPECT_EQ(Link(n), QStringLiteral("NULL"));
    }
    for (const char *table : {"document", "documentshipment", "documentshipmentstage",
                              "documentitem"})
        EXPECT_EQ(Count(QLatin1String(table)), 0) << table;
    EXPECT_EQ(Read(s_db->Connection(), kPartnersSql), KnownPartners());
}

} // namespace
