// The import of a received document into the host's tables, on a database of its own: written
// whole or not at all, the questions asked before anything is written, a row linked meanwhile
// by another workstation, and the look-ups that tie the document to the host's rows.
#include "seodmfixture.h"

#include <seo/domain/licenseplate.h>
#include <seo/domain/resourcestrings.h>
#include <seo/import/importlookups.h>
#include <seo/import/receivedimport.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/datetimes.h>
#include <host/dbinifile.h>
#include <host/documentservice.h>
#include <host/error.h>
#include <host/hostconsole.h>

#include <QSqlError>
#include <QSqlQuery>

namespace {

using seo::SEODM;

// Builds a party with a trading name and a registration name of that name plus " d.o.o.". It takes
// the given tax, registration and public-funds numbers and gets a fixed seat address, Glavna 1,
// Beograd 11000. The route test expects that seat when the shipment names no partner address.
edn::TParty Party(const char *name, const char *companyId, const char *registrationNumber = "",
                  const char *publicFunds = "")
{
    edn::TParty party;
    party.Name = QString::fromUtf8(name);
    party.RegistrationName = party.Name + QStringLiteral(" d.o.o.");
    party.CompanyId = QString::fromUtf8(companyId);
    party.RegistrationNumber = QString::fromUtf8(registrationNumber);
    party.PublicFundsUserNumber = QString::fromUtf8(publicFunds);
    party.PostalAddress.StreetName = QStringLiteral("Glavna 1");
    party.PostalAddress.CityName = QStringLiteral("Beograd");
    party.PostalAddress.PostalZone = 11000;
    return party;
}

class DocumentImportTest : public SeoDmFixture {
protected:
    // Prepares one importable case. User 1 is logged in, and a document service on the security
    // connection is registered in a console made global. The company's own tax number is in the
    // settings, alongside a received despatch-advice row 1 numbered OTP-1/26, a primary currency,
    // and a known supplier stored with blanks and the RS prefix. The envelope matches that row and
    // has one carrier stage with a lower-case plate and three lines with quantities 1 to 3.
    void SetUp() override
    {
        SeoDmFixture::SetUp();
        auto console = MakeConsole();
        // The console holds a raw pointer to this service, so TearDown drops the global console
        // before freeing the service.
        m_documents = std::make_unique<host::DocumentService>(m_security->Connection(), nullptr);
        console->Register(host::IDocumentService::IID, m_documents.get());
        seo::SetGlobalConsole(console);
        ASSERT_TRUE(m_security->LogIn(1));
        // The data module works on the connection the user logged in on.
        SEODM()->SetZConnection(m_security->Connection());
        // The company's own tax number. A party carrying it, with or without RS and blanks, is
        // treated as the company and never becomes a partner.
        host::TDBIniFile(s_db->Connection())
            .WriteString(QStringLiteral("CompanyInfo"), QStringLiteral("Code"),
                         QStringLiteral("RS100200300"));
        s_db->Exec(QStringLiteral(
            "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, `number`, "
            "status, userid) VALUES (1, 'da-1', 'W', 1, 'OTP-1/26', 'Received', 1)"));
        s_db->Exec(QStringLiteral("INSERT INTO currency (code, status) VALUES ('RSD', 'primary')"));
        // The supplier is known, stored with blanks and the "RS" prefix.
        s_db->Exec(QStringLiteral("INSERT INTO partner (partnerid, name, code, number) VALUES "
                                  "(5, 'Dobavljač d.o.o.', ' RS200300400 ', '11111111')"));
        // The list is opened and positioned on row 1, because Import reads the document from the
        // list's current row.
        SEODM()->SeoDocumentZQ->Open();
        ASSERT_TRUE(SEODM()->SeoDocumentZQ->Locate(QStringLiteral("seodocumentid"), 1));

        edn::TRequest &request = m_envelope.Body.Request;
        request.RequestType = edn::rtDespatchAdvice;
        request.Id = QStringLiteral("OTP-1/26");
        request.IssueDate = edn::FromDate(QDate(2026, 12, 4));
        request.SupplierPartyPresent = true;
        request.SupplierParty = Party("Dobavljač", "200300400", "11111111");
        // The customer's tax number has RS and a blank, and must still be recognised as the
        // company.
        request.CustomerParty = Party("Naša firma", "RS 100200300");
        request.ShipmentMethodType = edn::smtCarrier;
        edn::TShipmentStage stage;
        stage.Id = 1;
        stage.CarrierParty = Party("Prevoznik", "300400500");
        // The plate is stored as given but matched regardless of case, blanks and dashes; the
        // first test seeds the matching vehicle.
        stage.TransportMeans.LicensePlateId = QStringLiteral("bg 123-ab");
        request.Shipment.ShipmentStages << stage;
        // Three lines give three documentitem rows. Later tests edit Lines[0] to Lines[2] in
        // place.
        for (int line = 1; line <= 3; ++line) {
            edn::TTransactionLine item;
            item.Id = line;
            item.Item.Name = QStringLiteral("Roba %1").arg(line);
            item.DeliveredQuantity.Value = line;
            request.Lines << item;
        }
    }

    void TearDown() override
    {
        seo::SetGlobalConsole(nullptr);
        m_documents.reset();
        SeoDmFixture::TearDown();
    }

    // Answers every question as given, noting the questions and what the user is told.
    seo::TImportQuestions Answering(bool yes)
    {
        // Every question is recorded and answered with the same yes or no, and each text told to
        // the user is recorded separately in m_told.
        return {[this, yes](const QString &question) {
                    m_asked << question;
                    return yes;
                },
                [this](const QString &text) { m_told << text; }};
    }

    // Imports the envelope as the document of the list's current row.
    std::optional<seo::TImportedDocument> Import(const seo::TImportQuestions &questions) const
    {
        // ImportRowOf reads the current row's fields, so the list must stay on row 1. An empty
        // optional means the user declined a question.
        return seo::ImportReceivedDocument(*SEODM(), seo::ImportRowOf(*SEODM()->SeoDocumentZQ),
                                           m_envelope, questions);
    }

    // Imports an envelope the import is to refuse; the refusal's text, empty when it imported.
    QString RefusalOf(const edn::TEnvelope &envelope)
    {
        // Always answers yes, so the refusal itself is the only way the import can stop.
        try {
            seo::ImportReceivedDocument(*SEODM(), seo::ImportRowOf(*SEODM()->SeoDocumentZQ),
                                        envelope, Answering(true));
        } catch (const host::Error &error) {
            return error.Text();
        }
        // Reached only when the import returned without throwing. The empty text then also fails
        // the caller's comparison.
        ADD_FAILURE() << "imported";
        return {};
    }

    // Gives -1 when the query yields no row, which no real count can be, so a failing query never
    // passes as an empty table.
    static int Count(const char *table)
    {
        QSqlQuery query(s_db->Connection());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
        return query.next() ? query.value(0).toInt() : -1;
    }

    // Gives an empty QVariant when there is no row, so a missing row and a NULL column both read
    // as null.
    static QVariant Read(const QString &sql)
    {
        QSqlQuery query(s_db->Connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    std::unique_ptr<host::DocumentService> m_documents;
    edn::TEnvelope m_envelope;
    QStringList m_asked;
    QStringList m_told;
};

TEST_F(DocumentImportTest, TheDocumentIsWrittenWholeAndTheRowLinked)
{
    // Vehicle 3 stores the plate split into area and number. The stage's lower-case, dashed plate
    // must find it.
    s_db->Exec(QStringLiteral("INSERT INTO vehicle (vehicleid, registrationarea, "
                              "registrationnumber) VALUES (3, 'BG', '123AB')"));
    const auto imported = Import(Answering(true));
    ASSERT_TRUE(imported);
    // The carrier was unknown: the only question.
    EXPECT_EQ(m_asked, QStringList{QStringLiteral(
                           "Prevoznik: Prevoznik, PIB 300400500\r\n"
                           "Partner nije u bazi podataka.\r\nDa li želite da dodate Prevoznik sa "
                           "PIB-om 300400500 u bazu podataka?")});
    // The host number is W, the current year, a five-digit counter starting at 00001, " - " and
    // the number from the XML: W-<year>-00001 - OTP-1/26.
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(imported->Number, QStringLiteral("W-%1-00001 - OTP-1/26").arg(year));
    // A received despatch advice (seodirection 1) becomes a host document with direction -1. It
    // carries the known supplier 5, the issue date, the primary currency, the generated number and
    // the logged-in user.
    EXPECT_EQ(Read(QStringLiteral("SELECT CONCAT_WS('|', documenttype, direction, partnerid, "
                                  "documentissuedate, documentcurrency, number, userid) "
                                  "FROM document")),
              QStringLiteral("W|-1|5|2026-12-04|RSD|%1|1").arg(imported->Number));
    // The new carrier stored trimmed, without the prefix; the stage names it and the vehicle.
    EXPECT_EQ(Read(QStringLiteral("SELECT CONCAT_WS('|', p.code, p.name, s.licenseplateid, "
                                  "s.vehicleid) FROM documentshipmentstage AS s JOIN partner AS p "
                                  "ON p.partnerid = s.carrierid")),
              QStringLiteral("300400500|Prevoznik d.o.o.|bg 123-ab|3"));
    // Dates the document leaves out stay empty.
    EXPECT_TRUE(Read(QStringLiteral("SELECT actualdespatch FROM documentshipment")).isNull());
    // One item per envelope line, and the seodocument row now points at the new host document.
    EXPECT_EQ(Count("documentitem"), 3);
    EXPECT_EQ(Read(QStringLiteral("SELECT documentid FROM seodocument")).toLongLong(),
              imported->DocumentId);
    // The list shows the link once it reads the row again.
    SEODM()->SeoDocumentZQ->RefreshRow();
    EXPECT_EQ(SEODM()->SeoDocumentZQ->Value(QStringLiteral("documentid")).toLongLong(),
              imported->DocumentId);
}

// A failure at any write leaves no host row and the row unlinked; the numbering is not used
// up either.
TEST_F(DocumentImportTest, AFailureAtAnyWriteLeavesNothing)
{
    // Each table the import writes to gets, in turn, a trigger that fails the write. The partner
    // table fails when the unknown carrier is added, and seodocument fails on the linking UPDATE
    // rather than on an insert.
    const char *const tables[] = {"partner", "partneraddress", "document", "documentshipment",
                                  "documentshipmentstage", "documentitem", "seodocument"};
    for (const char *table : tables) {
        SCOPED_TRACE(table);
        const QString event = QLatin1String(table) == QLatin1String("seodocument")
                                  ? QStringLiteral("UPDATE")
                                  : QStringLiteral("INSERT");
        // A BEFORE trigger raising SQLSTATE 45000 makes that one statement fail with the given
        // message. The import must pass that message on in its error.
        s_db->Exec(QStringLiteral("CREATE TRIGGER import_fault BEFORE %1 ON %2 FOR EACH ROW "
                                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kvar diska'")
                       .arg(event, QLatin1String(table)));
        try {
            Import(Answering(true));
            ADD_FAILURE() << "the import went through";
        } catch (const host::Error &error) {
            // The host error carries the database message after a fixed prefix.
            EXPECT_TRUE(error.Text().startsWith(
                QStringLiteral("Error happened with message generated: ")))
                << error.Text().toStdString();
            EXPECT_TRUE(error.Text().contains(QStringLiteral("kvar diska")));
        }
        // The trigger is dropped before counting, so the next round can create it again under the
        // same name.
        s_db->Exec(QStringLiteral("DROP TRIGGER import_fault"));
        // documentnumber is counted as well: the failed import must not use up a number, so the
        // numbering rolls back with everything else.
        for (const char *written :
             {"partneraddress", "document", "documentshipment", "documentshipmentstage",
              "documentitem", "documentnumber"})
            EXPECT_EQ(Count(written), 0) << written;
        // Only the supplier from SetUp remains; the carrier added during the failed import is
        // gone.
        EXPECT_EQ(Count("partner"), 1);
        EXPECT_TRUE(Read(QStringLiteral("SELECT documentid FROM seodocument")).isNull());
    }
    // And once the fault is gone, it imports.
    EXPECT_TRUE(Import(Answering(true)));
    EXPECT_EQ(Count("document"), 1);
}

// The route is kept: the company's end names the warehouse by its object code, the partner's
// end one of the partner's addresses, found by object code, else by street and city, and added
// when there is none such; the list then shows the route the XML gave.
TEST_F(DocumentImportTest, TheRouteIsKeptAsTheWarehouseAndThePartnersAddress)
{
    // Two warehouses found by their object code. MP02NS is the company's end when goods arrive,
    // and MG-BG is the despatch end in the receipt-advice case.
    s_db->Exec(QStringLiteral("INSERT INTO warehouse (warehouseid, code, `name`, address, city, "
                              "zip) VALUES (4, 'MP02NS', 'Maloprodaja', 'Futoška 23', "
                              "'Novi Sad', '21000'), (6, 'MG-BG', 'Centralni', "
                              "'Batajnički drum 14', 'Beograd', '11080')"));
    // Partner 8 is the customer in the receipt-advice case.
    s_db->Exec(QStringLiteral("INSERT INTO partner (partnerid, name, code) VALUES "
                              "(8, 'Kupac d.o.o.', '400500600')"));
    // Supplier 5 has address 11 with object code POGON-1 and address 12 with no code. Address 12's
    // street and city differ from the XML only in blanks and case, so the street-and-city match
    // must ignore both.
    s_db->Exec(QStringLiteral("INSERT INTO partneraddress (partneraddressid, partnerid, `name`, "
                              "code, address, city, zip) VALUES "
                              "(11, 5, 'Pogon', 'POGON-1', 'Industrijska 9', 'Šabac', '15000'), "
                              "(12, 5, 'Majur', NULL, ' majurski put 4 ', 'MAJUR', '15353')"));
    // pogon gives the object code but a different street, so it can only be found by code.
    edn::TPostalAddress pogon;
    pogon.Id = QStringLiteral("POGON-1");
    pogon.StreetName = QStringLiteral("Nešto drugo 1");
    pogon.CityName = QStringLiteral("Šabac");
    edn::TPostalAddress majur;
    majur.StreetName = QStringLiteral("Majurski put 4");
    majur.CityName = QStringLiteral("Majur");
    majur.PostalZone = 15353;
    edn::TPostalAddress newPlace;
    newPlace.Id = QStringLiteral("NOVO-7");
    newPlace.StreetName = QStringLiteral("Nova 7");
    newPlace.CityName = QStringLiteral("Loznica");
    newPlace.PostalZone = 15300;
    edn::TPostalAddress shop;
    shop.Id = QStringLiteral("MP02NS");
    shop.StreetName = QStringLiteral("Futoška 23");
    shop.CityName = QStringLiteral("Novi Sad");
    // store gives only an object code; the warehouse row supplies the address the list shows.
    edn::TPostalAddress store;
    store.Id = QStringLiteral("MG-BG");
    struct Case {
        const char *name;
        bool receipt;               // a receipt advice the customer sent to the company
        edn::TPostalAddress despatch;
        edn::TPostalAddress delivery;
        qint64 warehouse;
        const char *partnerAddress; // code|address|city|zip of the document's partner address
        const char *despatchShown;
        const char *deliveryShown;
    };
    // In the first four cases the supplier despatches to the company: the despatch end is the
    // partner's address and the delivery end warehouse 4. In the receipt advice the roles swap, so
    // MG-BG selects warehouse 6 and newPlace becomes partner 8's address. With no despatch address
    // the partner's seat is used and stored without an object code.
    const Case cases[] = {
        {"by object code", false, pogon, shop, 4, "POGON-1|Industrijska 9|Šabac|15000",
         "Industrijska 9, Šabac, 15000", "Futoška 23, Novi Sad, 21000"},
        {"by street and city", false, majur, shop, 4, " majurski put 4 |MAJUR|15353",
         "majurski put 4, MAJUR, 15353", "Futoška 23, Novi Sad, 21000"},
        {"added", false, newPlace, shop, 4, "NOVO-7|Nova 7|Loznica|15300",
         "Nova 7, Loznica, 15300", "Futoška 23, Novi Sad, 21000"},
        {"the partner's seat where the shipment names no address", false, {}, shop, 4,
         "Glavna 1|Beograd|11000", "Glavna 1, Beograd, 11000", "Futoška 23, Novi Sad, 21000"},
        {"a receipt advice of goods the company sent", true, store, newPlace, 6,
         "NOVO-7|Nova 7|Loznica|15300", "Batajnički drum 14, Beograd, 11080",
         "Nova 7, Loznica, 15300"},
    };
    edn::TRequest &request = m_envelope.Body.Request;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round unlinks row 1 and sets its type and direction: W with 1 for the despatch
        // advice, J with -1 for the receipt advice.
        s_db->Exec(QStringLiteral("UPDATE seodocument SET documentid = NULL, type = ?, "
                                  "seodirection = ?"),
                   {c.receipt ? QStringLiteral("J") : QStringLiteral("W"), c.receipt ? -1 : 1});
        // Removes the addresses a previous round added, so the 'added' case and the receipt case
        // each create NOVO-7 afresh.
        s_db->Exec(QStringLiteral("DELETE FROM partneraddress WHERE partneraddressid > 12"));
        // The receipt case runs last, so changing the shared envelope's type and parties in place
        // leaves the earlier cases unaffected.
        if (c.receipt) {
            request.RequestType = edn::rtReceiptAdvice;
            request.SupplierParty = Party("Naša firma", "RS 100200300");
            request.CustomerParty = Party("Kupac", "400500600");
        }
        request.Shipment.Delivery.Despatch.DespatchAddress = c.despatch;
        request.Shipment.Delivery.DeliveryAddress = c.delivery;
        seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
        // Reopening re-reads row 1 after the UPDATE, so the import sees it unlinked and with the
        // new type.
        list.Close();
        list.Open();
        ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));
        const auto imported = Import(Answering(true));
        ASSERT_TRUE(imported);
        // CONCAT_WS skips NULLs, so the seat address, stored without an object code, reads as
        // three parts.
        EXPECT_EQ(Read(QStringLiteral("SELECT CONCAT_WS('|', pa.code, pa.address, pa.city, pa.zip) "
                                      "FROM document AS d JOIN partneraddress AS pa ON "
                                      "pa.partneraddressid = d.partneraddressid AND "
                                      "pa.partnerid = d.partnerid WHERE d.documentid = %1")
                           .arg(imported->DocumentId))
                      .toString(),
                  QString::fromUtf8(c.partnerAddress));
        EXPECT_EQ(Read(QStringLiteral("SELECT warehouseid FROM document WHERE documentid = %1")
                           .arg(imported->DocumentId))
                      .toLongLong(),
                  c.warehouse);
        // Reopened again, so the list's route columns show the addresses the import just linked.
        list.Close();
        list.Open();
        ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));
        EXPECT_EQ(list.Text(QStringLiteral("despatchaddress")), QString::fromUtf8(c.despatchShown));
        EXPECT_EQ(list.Text(QStringLiteral("deliveryaddress")), QString::fromUtf8(c.deliveryShown));
    }
}

// What the document reports beyond the quantity received is kept where the host has room for
// it: the document's notes in its note, a line's shortfall, rejection and notes in the item's
// note after its descriptions.
TEST_F(DocumentImportTest, NotesAndWhatWasRejectedAreKept)
{
    edn::TRequest &request = m_envelope.Body.Request;
    // The blank second note leaves nothing behind: the document's note is the first note alone.
    request.Notes = {QStringLiteral("Dve saksije oštećene"), QStringLiteral(" ")};
    request.Lines[0].Item.Descriptions = {QStringLiteral("Saksija")};
    request.Lines[0].RejectedQuantity = {QStringLiteral("H87"), 2};
    request.Lines[0].Notes = {QStringLiteral("oštećeno")};
    request.Lines[1].ShortQuantity = {QStringLiteral("H87"), 1};
    const auto imported = Import(Answering(true));
    ASSERT_TRUE(imported);
    EXPECT_EQ(Read(QStringLiteral("SELECT note FROM document")).toString(),
              QStringLiteral("Dve saksije oštećene"));
    EXPECT_EQ(Read(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(note, '-') ORDER BY sort "
                                  "SEPARATOR '|') FROM documentitem"))
                  .toString(),
              QStringLiteral("Saksija; Odbijeno: 2 H87; oštećeno|Manjak: 1 H87|-"));
}

// Declining a partner to add, the supplier's or a carrier's, stops the import before anything
// is written.
TEST_F(DocumentImportTest, ADeclinedPartnerWritesNothing)
{
    // With no partners at all, both the supplier and the carrier are unknown, so up to two add
    // questions can be asked.
    s_db->Exec(QStringLiteral("DELETE FROM partner"));
    // Round 1 declines the first question; round 2 accepts the first and declines the second.
    // ++asked < questions first turns false at question number questions.
    for (const int questions : {1, 2}) {
        SCOPED_TRACE(questions);
        m_asked.clear();
        m_told.clear();
        int asked = 0;
        const seo::TImportQuestions declineAt{
            [&](const QString &question) {
                m_asked << question;
                return ++asked < questions;
            },
            [this](const QString &text) { m_told << text; }};
        // A decline returns an empty optional instead of throwing. No further question is asked,
        // the user is told once that the import was cancelled, and even a partner already accepted
        // is not written.
        EXPECT_FALSE(Import(declineAt));
        EXPECT_EQ(m_asked.size(), questions);
        EXPECT_EQ(m_told, QStringList{QStringLiteral("Korisnik je otkazao radnju uvoza dokumenta.")});
        for (const char *table : {"partner", "document", "documentnumber"})
            EXPECT_EQ(Count(table), 0) << table;
    }
}

// Another workstation imported (or linked) the document between the questions and the write:
// this import writes nothing and says so.
TEST_F(DocumentImportTest, ARowLinkedMeanwhileIsNotImportedAgain)
{
    // Row 1 is linked in the database while the open list still shows it unlinked, as if another
    // workstation had linked it after the list was read.
    s_db->Exec(QStringLiteral("UPDATE seodocument SET documentid = 999"));
    try {
        Import(Answering(true));
        ADD_FAILURE() << "imported twice";
    } catch (const host::Error &error) {
        // The error names the host document the row is now linked to.
        EXPECT_TRUE(error.Text().contains(QStringLiteral("u međuvremenu povezan sa dokumentom 999")))
            << error.Text().toStdString();
    }
    EXPECT_EQ(Count("document"), 0);
    EXPECT_EQ(Count("partner"), 1);
}

// The file must be the row's document.
TEST_F(DocumentImportTest, AFileOfAnotherDocumentIsRefused)
{
    struct Case {
        const char *name;
        std::function<void(edn::TRequest &)> change;
        const char *message;
    };
    // A file of another request type, or with another number than the row's, is refused before any
    // question is asked.
    const Case cases[] = {
        {"receipt advice", [](edn::TRequest &r) { r.RequestType = edn::rtReceiptAdvice; },
         "XML datoteka ne sadrži otpremnicu, pa ne pripada ovom dokumentu."},
        {"other number", [](edn::TRequest &r) { r.Id = QStringLiteral("OTP-2/26"); },
         "XML datoteka sadrži dokument broj „OTP-2/26“, a ovaj dokument je broj „OTP-1/26“, pa "
         "ne pripada ovom dokumentu."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a copy, leaving m_envelope unchanged for the next case.
        edn::TEnvelope envelope = m_envelope;
        c.change(envelope.Body.Request);
        EXPECT_EQ(RefusalOf(envelope), QString::fromUtf8(c.message));
        EXPECT_TRUE(m_asked.isEmpty());
        EXPECT_EQ(Count("document"), 0);
    }
}

// A value of the document longer or larger than its column is refused before anything is
// written, with the field, the value's length or the value, and the limit: never cut or capped
// (the server the tests run on is lenient by default, the module's session strict).
TEST_F(DocumentImportTest, AValueThatDoesNotFitIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char *name;
        std::function<void(edn::TRequest &)> change;
        const char *message;
    };
    // 10 000 characters that take two bytes each in UTF-8. The refusal reports 10000, so the limit
    // is checked in characters.
    const QString longName(10'000, QChar(u'ž'));
    // The first case gives a tax number partner 5 does not have, so the long name belongs to a
    // partner that would be added. The other cases reach the item and shipment columns. Numeric
    // refusals show the value in exponent form together with the column's largest value.
    const Case cases[] = {
        {"the name of a new supplier",
         [&longName](edn::TRequest &r) {
             r.SupplierParty.CompanyId = QStringLiteral("900800700");
             r.SupplierParty.RegistrationName = longName;
         },
         "Vrednost polja „partner.name“ ima 10000 znakova, a dozvoljeno je najviše 255."},
        {"the name of an item", [&longName](edn::TRequest &r) { r.Lines[1].Item.Name = longName; },
         "Vrednost polja „documentitem.productname“ ima 10000 znakova, a dozvoljeno je najviše "
         "255."},
        {"a quantity", [](edn::TRequest &r) { r.Lines[2].DeliveredQuantity.Value = 1e20; },
         "Vrednost polja „documentitem.quantity“ (1e+20) je van dozvoljenog opsega (najviše "
         "99999999999999.9999)."},
        {"the gross weight", [](edn::TRequest &r) { r.Shipment.GrossWeight.Value = 1e18; },
         "Vrednost polja „documentshipment.grossweightvalue“ (1e+18) je van dozvoljenog opsega "
         "(najviše 999999999999999.999)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edn::TEnvelope envelope = m_envelope;
        c.change(envelope.Body.Request);
        const QString refusal = RefusalOf(envelope);
        // Checked with endsWith, because the refusal may start with a prefix of its own.
        EXPECT_TRUE(refusal.endsWith(QString::fromUtf8(c.message))) << refusal.toStdString();
        // The refused new supplier is not added either.
        EXPECT_EQ(Count("partner"), 1) << "the known supplier only";
        for (const char *table : {"document", "documentshipment", "documentshipmentstage",
                                  "documentitem", "documentnumber"})
            EXPECT_EQ(Count(table), 0) << table;
        EXPECT_TRUE(Read(QStringLiteral("SELECT documentid FROM seodocument")).isNull());
    }
}

// The partner is found and added by its tax number: a document that does not give the
// supplier's is refused, before any question.
TEST_F(DocumentImportTest, ASupplierWithoutTaxNumberIsRefusedBeforeAnyQuestion)
{
    // Empty text, blanks and a bare RS all leave no tax number once the prefix and blanks are
    // removed.
    for (const char *companyId : {"", "  ", "RS"}) {
        SCOPED_TRACE(companyId);
        edn::TEnvelope envelope = m_envelope;
        envelope.Body.Request.SupplierParty.CompanyId = QString::fromUtf8(companyId);
        // The refusal names the XML path the supplier's tax number is read from.
        EXPECT_EQ(RefusalOf(envelope),
                  QStringLiteral("XML datoteka ne navodi PIB dobavljača "
                                 "(cac:DespatchSupplierParty/cac:Party/cac:PartyTaxScheme/"
                                 "cbc:CompanyID), pa se dokument ne uvozi."));
        EXPECT_TRUE(m_asked.isEmpty());
        EXPECT_EQ(Count("partner"), 1);
        EXPECT_EQ(Count("document"), 0);
    }
}

// The company itself is never a partner; a known partner's differing registration number is
// offered (quoted once) and stored trimmed; a blank one never clears the stored one.
TEST_F(DocumentImportTest, PartnersAreMatchedWithoutPrefixAndBlanks)
{
    edn::TRequest &request = m_envelope.Body.Request;
    // The carrier is the company itself, written with RS and blanks, and the supplier's
    // registration number is given with blanks around it.
    request.Shipment.ShipmentStages[0].CarrierParty = Party("Naša firma", " RS100200300 ");
    request.SupplierParty.RegistrationNumber = QStringLiteral(" 22222222 ");
    const auto imported = Import(Answering(true));
    ASSERT_TRUE(imported);
    // PartnerUpdated reports that the stored partner was changed after a yes.
    EXPECT_TRUE(imported->PartnerUpdated);
    // The only question offers the trimmed number; the company as carrier prompts no question.
    EXPECT_EQ(m_asked, QStringList{QStringLiteral(
                           "Dobavljač: Dobavljač, PIB 200300400\r\n"
                           "Informacije o 'Matični broj' u dokumentu koji uvozite razlikuju se od "
                           "onih koje ste sačuvali.\n\rDa li želite da zamenite vrednost 11111111 "
                           "iz vaše evidencije sa 22222222 koju daje dokument?")});
    EXPECT_EQ(Read(QStringLiteral("SELECT number FROM partner WHERE partnerid = 5")).toString(),
              QStringLiteral("22222222"));
    EXPECT_EQ(Count("partner"), 1);
    // carrierid reads as 0: the stage links no partner for the company.
    EXPECT_EQ(Read(QStringLiteral("SELECT carrierid FROM documentshipmentstage")).toLongLong(), 0);
}

// Seeds each look-up table with blank keys, duplicate keys and variant spellings, so each finder's
// handling of blanks, ties and normalisation shows.
class ImportLookupsTest : public SeoDmFixture {
protected:
    void SetUp() override
    {
        SeoDmFixture::SetUp();
        // Ids are inserted out of order (product 4 before 3, warehouse 3 before 2, partner 3
        // before 2), so a match taken by lowest id differs from one taken in insertion order.
        for (const char *sql : {
                 "INSERT INTO tax (taxid, name, description, `value`) VALUES (1, 'A', 'Opšta', 20), "
                 "(2, 'Đ', 'Posebna', 20), (3, '0', 'Nije predmet', 0), (4, '1 Oslob', "
                 "'Oslobođeno', 0), (5, 'B', 'Niža', 10)",
                 "INSERT INTO product (productid, barcode, taxid) VALUES (1, '', 1), (2, NULL, 1), "
                 "(4, '860001', 5), (3, '860001', 1)",
                 "INSERT INTO partnerproduct (partnerproductid, partnerid, productid, code, "
                 "barcode) VALUES (1, 7, 1, '', ''), (2, 7, 4, 'ŠIF-9', NULL)",
                 "INSERT INTO warehouse (warehouseid, code, globallocationnumber) VALUES "
                 "(1, '', ''), (3, 'MP-1', NULL), (2, NULL, 'MP-1')",
                 "INSERT INTO employee (employeeid, regcode, regtype) VALUES "
                 "(1, '', 'vozačka dozvola'), (2, '0099', 'vozačka dozvola')",
                 "INSERT INTO partner (partnerid, code, debtorcompanynumber) VALUES "
                 "(1, '', ''), (3, '200300400', '12345'), (2, 'RS200300400', NULL)",
                 "INSERT INTO vehicle (vehicleid, registrationarea, registrationnumber) VALUES "
                 "(1, 'BG', '123AB'), (2, 'ČA', '123-AB'), (3, 'ca', '123ab'), (4, '', '')",
             })
            s_db->Exec(QString::fromUtf8(sql));
    }
};

TEST_F(ImportLookupsTest, BlankKeysFindNothingAndTheLowestIdIsTaken)
{
    const seo::ImportLookups lookups(s_db->Connection());
    // Maps an empty optional to 0, which is none of the seeded ids.
    const auto id = [](const auto &found) { return found ? qint64(*found) : qint64(0); };
    EXPECT_EQ(id(lookups.FindWarehouse(QString())), 0);
    EXPECT_EQ(id(lookups.FindWarehouse(QStringLiteral("  "))), 0);
    // MP-1 is warehouse 3's code and warehouse 2's location number. Both columns are searched and
    // the lowest id, 2, is taken.
    EXPECT_EQ(id(lookups.FindWarehouse(QStringLiteral("MP-1"))), 2);
    // Employee 1's blank registration code must not match an empty one. The document kind matches
    // regardless of case.
    EXPECT_EQ(id(lookups.FindEmployee(QString(), QStringLiteral("Vozačka dozvola"))), 0);
    EXPECT_EQ(id(lookups.FindEmployee(QStringLiteral("0099"), QStringLiteral("Vozačka dozvola"))),
              2);
    const auto partner = [&lookups](const char *code, const char *publicFunds) {
        const auto found = lookups.FindPartner(QString::fromUtf8(code), QString::fromUtf8(publicFunds));
        return found ? found->PartnerId : 0;
    };
    // A tax number that is empty once RS is stripped finds nothing. " rs200300400" matches
    // partners 2 and 3 regardless of case, prefix and blanks, and the lowest id, 2, is taken. A
    // given public-funds number must equal the partner's debtorcompanynumber, or nothing is found
    // even when the tax number matches.
    EXPECT_EQ(partner("", ""), 0);
    EXPECT_EQ(partner("RS", ""), 0);
    EXPECT_EQ(partner(" rs200300400", ""), 2);
    EXPECT_EQ(partner("200300400", "12345"), 3);
    EXPECT_EQ(partner("200300400", "99999"), 0);

    struct ProductCase {
        const char *name;
        qint64 partner;
        const char *code;
        const char *barcode;
        qint64 product;
        QVariant taxRate;
    };
    // Blank keys never match product 1's or the partner product's empty values. A barcode tie goes
    // to the lowest id, 3, with its tax rate 20. A partner's own code needs the partner and finds
    // product 4 at rate 10.
    const ProductCase products[] = {
        {"no keys", 7, "", "", 0, {}},
        {"blank keys", 7, " ", " ", 0, {}},
        {"barcode, lowest id", 0, "", "860001", 3, 20.0},
        {"partner's code", 7, "ŠIF-9", "", 4, 10.0},
        {"partner's code without partner", 0, "ŠIF-9", "", 0, {}},
    };
    for (const ProductCase &c : products) {
        SCOPED_TRACE(c.name);
        const auto found = lookups.FindProduct(c.partner, QString::fromUtf8(c.code),
                                               QString::fromUtf8(c.barcode));
        EXPECT_EQ(found ? found->ProductId : 0, c.product);
        if (found) {
            // The tax rate comes from the product's tax row and is compared as a number.
            EXPECT_EQ(found->TaxRate.toDouble(), c.taxRate.toDouble());
        }
    }
}

TEST_F(ImportLookupsTest, PlatesAreFoundHoweverTheyAreWritten)
{
    const seo::ImportLookups lookups(s_db->Connection());
    // Plates match regardless of case, blanks and dashes, against the stored area and number. Č
    // stays distinct from C, so ČA finds 2 and CA finds 3. A plate without a number part finds
    // nothing, even though vehicle 4 is blank.
    const std::pair<const char *, qint64> plates[] = {
        {"BG 123-AB", 1}, {"bg123ab", 1}, {"BG123AB", 1}, {" bg-123-ab ", 1},
        {"ČA-123-AB", 2}, {"ča 123 ab", 2},
        // C is not Č.
        {"CA-123-AB", 3},
        {"", 0}, {"BG", 0}, {" - ", 0},
    };
    for (const auto &[plate, vehicle] : plates) {
        const auto found = lookups.FindVehicle(QString::fromUtf8(plate));
        EXPECT_EQ(found ? *found : 0, vehicle) << plate;
    }
    // Splitting upper-cases the plate and drops the dashes; here the leading letters become the
    // area and the rest becomes the number.
    EXPECT_EQ(seo::SplitLicensePlate(QStringLiteral("ča-12-šž")),
              (seo::TLicensePlate{QStringLiteral("ČA"), QStringLiteral("12ŠŽ")}));
}

} // namespace
