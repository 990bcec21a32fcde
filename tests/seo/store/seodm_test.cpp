/*
 * Tests the module's SEO document list dataset, SeoDocumentZQ, against a database seeded per test.
 * The tests cover what its computed fields show for linked and unlinked rows, how new rows take
 * the time and the logged-in user, and how Post checks required fields and writes only changed
 * columns. They also cover the flag for documents that lack details. Helpers insert host documents
 * with partner, partner address, warehouse and shipment, and SEO rows with a host documentid or
 * SQL NULL. Most tests call Connect first; two build the console themselves to test a missing user
 * or a missing security service.
 */
#include "seodmfixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/documentdesc.h>
#include <host/error.h>
#include <host/sqlerror.h>
#include <host/hosttexts.h>

#include <QSqlQuery>

#include <functional>

namespace {

using seo::SEODM;
using seo::SqlDataSet;

class SeoDmTest : public SeoDmFixture {
protected:
    // Fetched through SEODM() on every call rather than cached, so it always refers to the current
    // module instance.
    SqlDataSet &List() { return *SEODM()->SeoDocumentZQ; }

    // The dataset itself refuses the row for a required field, before the database sees it.
    static void ExpectRefusedAsRequired(const std::function<void()> &action, const QString &field)
    {
        // Passes only for a host::Error carrying the required-field text. A host::SqlError is
        // caught first, so a refusal from the database counts as a failure instead of matching.
        try {
            action();
            ADD_FAILURE() << "the row was taken";
        } catch (const host::SqlError &error) {
            ADD_FAILURE() << "refused by the database, not by the dataset: "
                          << error.Text().toStdString();
        } catch (const host::Error &error) {
            // The field name is the one the dataset reports: "userid" in one test, "Status" in
            // another.
            EXPECT_EQ(error.Text(), host::res::FIELD_MUST_HAVE_VALUE.arg(field));
        }
    }

    // A host document with its partner, partner address, warehouse and shipment.
    void AddHostDocument(int id, const char *number, const char *partner, const char *street,
                         const char *city, const char *zip)
    {
        // The partner's code is "10" followed by the id, so id 7 gives code 107.
        s_db->Exec(QStringLiteral("INSERT INTO partner (partnerid, `name`, code, "
                                  "debtorcompanynumber) VALUES (%1, '%2', '10%1', '55%1')")
                       .arg(id)
                       .arg(QString::fromUtf8(partner)));
        s_db->Exec(QStringLiteral("INSERT INTO partneraddress (partneraddressid, partnerid, "
                                  "address, city, zip) VALUES (%1, %1, '%2', '%3', '%4')")
                       .arg(id)
                       .arg(QString::fromUtf8(street), QString::fromUtf8(city),
                            QString::fromUtf8(zip)));
        // The warehouse gets the same address as the partner address, so a linked row's despatch
        // and delivery texts match unless a test changes one of them.
        s_db->Exec(QStringLiteral("INSERT INTO warehouse (warehouseid, code, `name`, address, "
                                  "city, zip) VALUES (%1, 'M%1', 'Magacin %1', '%2', '%3', '%4')")
                       .arg(id)
                       .arg(QString::fromUtf8(street), QString::fromUtf8(city),
                            QString::fromUtf8(zip)));
        // Every host document here has type W and host direction -1, and is tied to the partner,
        // warehouse and partner address of the same id.
        s_db->Exec(QStringLiteral("INSERT INTO document (documentid, `number`, documenttype, "
                                  "direction, partnerid, warehouseid, partneraddressid, "
                                  "documentissuedate) VALUES (%1, '%2', 'W', -1, %1, %1, %1, "
                                  "'2026-11-20')")
                       .arg(id)
                       .arg(QString::fromLatin1(number)));
        // The shipment holds both a planned and an actual despatch. The list is expected to show
        // the actual one unless the SEO row has its own transportation start.
        s_db->Exec(QStringLiteral("INSERT INTO documentshipment (documentid, "
                                  "estimateddeliveryend, estimateddespatch, actualdespatch) "
                                  "VALUES (%1, '2026-11-22 16:00:00', '2026-11-21 08:00:00', "
                                  "'2026-11-21 08:30:00')")
                       .arg(id));
    }

    void AddSeoDocument(int id, const char *documentId, int direction, const char *type = "W")
    {
        // documentId goes into the SQL as raw text, so callers pass "NULL" for no link or a
        // number. The seoid's last group is the id padded to 12 digits; the row is stored as
        // "Received", numbered SEO-<id>, with object codes DEL-<id> and DES-<id>.
        s_db->Exec(QStringLiteral(
                       "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, "
                       "`number`, documentid, status, statusdate, userid, "
                       "deliveryaddressobjectcode, despatchaddressobjectcode) VALUES (%1, "
                       "'00000000-0000-0000-0000-%2', '%3', %4, 'SEO-%1', %5, 'Received', "
                       "'2026-12-01 09:15:00', 1, 'DEL-%1', 'DES-%1')")
                       .arg(id)
                       .arg(id, 12, 10, QLatin1Char('0'))
                       .arg(QLatin1String(type))
                       .arg(direction)
                       .arg(QLatin1String(documentId)));
    }

    // Opens the list and moves to the row of seodocumentid id.
    void OpenAt(int id)
    {
        // ASSERT inside a helper returns only from the helper, so the calling test goes on after a
        // failed Locate.
        List().Open();
        ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), id));
    }
};

TEST_F(SeoDmTest, ListShowsOwnNumberAndObjectCodesUnlessLinked)
{
    Connect();
    AddHostDocument(7, "OT-2026-7", "Mlekara Subotica d.o.o.", "Industrijska 3", "Subotica",
                    "24000");
    AddSeoDocument(1, "NULL", 1);
    AddSeoDocument(2, "0", 1);
    AddSeoDocument(3, "7", -1);

    struct Case {
        int id;
        const char *number;
        const char *partner; // nullptr: no partner (null)
        const char *delivery;
        const char *despatch;
    };
    // Rows with documentid NULL or 0 both count as unlinked: they show their own number and object
    // codes, with a null partner. Row 3, linked to host document 7, shows the host number and
    // partner and the composed "street, city, zip" for both addresses.
    const Case cases[] = {
        {1, "SEO-1", nullptr, "DEL-1", "DES-1"},
        {2, "SEO-2", nullptr, "DEL-2", "DES-2"},
        {3, "OT-2026-7", "Mlekara Subotica d.o.o.",
         "Industrijska 3, Subotica, 24000", "Industrijska 3, Subotica, 24000"},
    };
    List().Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), c.id));
        EXPECT_EQ(List().Value(QStringLiteral("DocumentNumber")).toString(),
                  QLatin1String(c.number));
        const QVariant partner = List().Value(QStringLiteral("DocPartner"));
        EXPECT_EQ(partner.isNull(), c.partner == nullptr);
        EXPECT_EQ(partner.toString(), QString::fromUtf8(c.partner));
        EXPECT_EQ(List().Value(QStringLiteral("deliveryaddress")).toString(),
                  QLatin1String(c.delivery));
        EXPECT_EQ(List().Value(QStringLiteral("despatchaddress")).toString(),
                  QLatin1String(c.despatch));
        // UserName comes from userid 1, the user the fixture inserts.
        EXPECT_EQ(List().Text(QStringLiteral("UserName")), QStringLiteral("Ana Jovanović"));
    }
    ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), 3));
    // Dates are expected as dd.MM.yyyy, and date-times the same way with seconds.
    EXPECT_EQ(List().Text(QStringLiteral("documentissuedate")), QStringLiteral("20.11.2026"));
    // The code "10" plus id 7 from AddHostDocument.
    EXPECT_EQ(List().Text(QStringLiteral("customerCode")), QStringLiteral("107"));
    EXPECT_EQ(List().Text(QStringLiteral("estimateddespatchdatetime")),
              QStringLiteral("21.11.2026 08:00:00"));
}

// The goods of a linked document go from the warehouse to the partner when the company
// supplies them, and the other way when it receives them, whoever issued the document: a
// receipt advice reads as its despatch advice does. The list and a link made in the form agree.
TEST_F(SeoDmTest, ALinkedDocumentsRouteFollowsTheGoods)
{
    Connect();
    AddHostDocument(7, "OT-2026-7", "Kupac d.o.o.", "Cara Dušana 40", "Čačak", "32000");
    // A separate warehouse address makes despatch and delivery differ, so a swapped route would
    // show.
    s_db->Exec(QStringLiteral("UPDATE warehouse SET address = 'Batajnički drum 14', "
                              "city = 'Beograd', zip = '11080' WHERE warehouseid = 7"));
    const QString warehouse = QStringLiteral("Batajnički drum 14, Beograd, 11080");
    const QString partner = QStringLiteral("Cara Dušana 40, Čačak, 32000");
    struct Case {
        int id;
        const char *type;
        int direction;
        bool toCompany;
    };
    // Direction 1 sends the goods to the company, so the partner is despatch and the warehouse
    // delivery. Directions -1 and 0 run the other way, for both types.
    const Case cases[] = {
        {1, "W", -1, false}, // a despatch advice sent
        {2, "W", 1, true},   // a despatch advice received
        {3, "J", -1, false}, // the customer's receipt advice of goods the company sent
        {4, "J", 1, true},   // the company's receipt advice of goods it received
        {5, "W", 0, false},  // carried
    };
    for (const Case &c : cases)
        AddSeoDocument(c.id, "7", c.direction, c.type);
    // Row 6 is unlinked. Each case rewrites its direction and type, then links it in the form to
    // compare with what the list composed.
    AddSeoDocument(6, "NULL", 1, "J");
    SEODM()->SetCarrierStatus(true);
    // Only the three ids are filled, so the route must come from the row's own type and direction.
    host::TDocumentDesc picked;
    picked.DocumentId = 7;
    picked.WarehouseId = 7;
    picked.PartnerAddressId = 7;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString despatch = c.toCompany ? partner : warehouse;
        const QString delivery = c.toCompany ? warehouse : partner;
        // Closing and reopening makes the list read the rows again after the previous case's
        // changes.
        List().Close();
        OpenAt(c.id);
        EXPECT_EQ(List().Text(QStringLiteral("despatchaddress")), despatch);
        EXPECT_EQ(List().Text(QStringLiteral("deliveryaddress")), delivery);
        // The same row unlinked and linked again in the form, before it is saved.
        s_db->Exec(QStringLiteral("UPDATE seodocument SET documentid = NULL, seodirection = %1, "
                                  "type = '%2' WHERE seodocumentid = 6")
                       .arg(c.direction)
                       .arg(QLatin1String(c.type)));
        List().Close();
        OpenAt(6);
        SEODM()->LinkDocument(picked);
        EXPECT_EQ(List().Text(QStringLiteral("despatchaddress")), despatch);
        EXPECT_EQ(List().Text(QStringLiteral("deliveryaddress")), delivery);
        // Cancel drops the link made in the form and leaves the edit state before the next Close.
        List().Cancel();
    }
}

// The actual start of despatch is the start of transportation the service confirmed, linked or
// not; before it, the one the host document's shipment holds.
TEST_F(SeoDmTest, ListShowsTheConfirmedStartOfTransportation)
{
    Connect();
    AddHostDocument(7, "OT-2026-7", "Mlekara Subotica d.o.o.", "Industrijska 3", "Subotica",
                    "24000");
    AddHostDocument(8, "OT-2026-8", "Pekara Niš d.o.o.", "Vožda Karađorđa 1", "Niš", "18000");
    AddSeoDocument(1, "7", -1);
    AddSeoDocument(2, "8", -1);
    AddSeoDocument(3, "NULL", -1);
    AddSeoDocument(4, "NULL", -1);
    // Rows 2 (linked) and 3 (unlinked) get a transportation start; rows 1 and 4 keep it NULL.
    s_db->Exec(QStringLiteral("UPDATE seodocument SET transportationstartdate = "
                              "'2026-12-04 10:15:00' WHERE seodocumentid IN (2, 3)"));
    struct Case {
        int id;
        const char *shown;
    };
    // Row 4 has neither a start nor a linked shipment, so the expected text is empty.
    const Case cases[] = {
        {1, "21.11.2026 08:30:00"}, // planned in the host document, not started yet
        {2, "04.12.2026 10:15:00"}, // started: the service's start wins over the host's
        {3, "04.12.2026 10:15:00"}, // started, not linked
        {4, ""},
    };
    OpenAt(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), c.id));
        EXPECT_EQ(List().Text(QStringLiteral("actualdespatchdatetime")),
                  QLatin1String(c.shown));
    }
}

// "XML datoteke" is offered while a document whose XML the company may download shows no
// details: one it received, or a despatch advice it carries; the service keeps a carried
// receipt advice's XML from a carrier, and the company's own documents have host details.
TEST_F(SeoDmTest, XmlFilesAreOfferedForReceivedAndCarriedDocumentsWithoutDetails)
{
    Connect();
    SEODM()->SetCarrierStatus(true);
    struct Case {
        const char *type;
        int direction;
        bool offered;
    };
    // Direction 1 means received, 0 carried and -1 sent. Received W and carried W expect the
    // offer; carried J and sent W do not.
    const Case cases[] = {
        {"W", 1, true}, {"W", 0, true}, {"J", 0, false}, {"W", -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.direction));
        // Each case empties the table, so only its own row decides the flag.
        s_db->Exec(QStringLiteral("DELETE FROM seodocument"));
        AddSeoDocument(1, "NULL", c.direction, c.type);
        // Closing and opening again is what the test relies on to recompute the flag.
        List().Close();
        List().Open();
        EXPECT_EQ(SEODM()->InboundWithoutDetailsExist(), c.offered);
    }
}

TEST_F(SeoDmTest, ListShowsDirectionStatusAndLocalStatusDate)
{
    Connect();
    // The expected status date is one hour after the value AddSeoDocument stores, as the stored
    // time turned into local time.
    AddSeoDocument(1, "NULL", -1, "J");
    OpenAt(1);
    EXPECT_EQ(List().Text(QStringLiteral("seodirection")), QStringLiteral("Ulazni"));
    EXPECT_EQ(List().Text(QStringLiteral("status")), QStringLiteral("Primljeno"));
    EXPECT_EQ(List().Text(QStringLiteral("statusdate")), QStringLiteral("01.12.2026 10:15:00"));
}

TEST_F(SeoDmTest, NewRowTakesTimeAndLoggedInUser)
{
    Connect();
    List().Open();
    // Taken one second back, so the check still holds if the new row's time has only whole-second
    // precision.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    List().Append();
    EXPECT_GE(List().Value(QStringLiteral("seodocumentts")).toDateTime(), before);
    EXPECT_EQ(List().Value(QStringLiteral("userid")).toLongLong(), 1);
    EXPECT_EQ(List().Text(QStringLiteral("UserName")), QStringLiteral("Ana Jovanović"));

    List().SetValue(QStringLiteral("type"), QStringLiteral("W"));
    List().SetValue(QStringLiteral("seodirection"), -1);
    // SetText takes the shown caption, while the database receives the internal value "Pending",
    // checked below.
    List().SetText(QStringLiteral("status"), QStringLiteral("Na čekanju"));
    List().SetValue(QStringLiteral("statusdate"), QDateTime(QDate(2026, 12, 2), QTime(8, 0)));
    List().Post();

    QSqlQuery stored(s_db->Connection());
    stored.exec(QStringLiteral("SELECT seodocumentid, status, userid FROM seodocument"));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(1).toString(), QStringLiteral("Pending"));
    EXPECT_EQ(stored.value(2).toLongLong(), 1);
    // After Post, the dataset holds the id the database assigned to the new row.
    EXPECT_EQ(List().Value(QStringLiteral("seodocumentid")).toLongLong(),
              stored.value(0).toLongLong());
}

TEST_F(SeoDmTest, NewRowWithoutUserCannotBePosted)
{
    // The console has the security service, but nobody logs in, so the new row gets no user id.
    seo::SetGlobalConsole(MakeConsole());
    SEODM()->SetZConnection(m_security->Connection());
    m_security->Prepare();
    List().Open();
    List().Append();
    EXPECT_TRUE(List().Value(QStringLiteral("userid")).isNull());
    List().SetValue(QStringLiteral("type"), QStringLiteral("W"));
    List().SetValue(QStringLiteral("seodirection"), 1);
    List().SetValue(QStringLiteral("status"), QStringLiteral("Sent"));
    List().SetValue(QStringLiteral("statusdate"), QDateTime::currentDateTimeUtc());
    // The refusal must come from the dataset's required check on userid, not from a database
    // constraint.
    ExpectRefusedAsRequired([this] { List().Post(); }, QStringLiteral("userid"));
}

TEST_F(SeoDmTest, NewRowWithoutSecurityServiceIsAborted)
{
    // A console without the security service: Append is expected to throw the no-module error
    // naming the security module.
    seo::SetGlobalConsole(MakeConsole(false));
    SEODM()->SetZConnection(m_security->Connection());
    m_security->Prepare();
    List().Open();
    try {
        List().Append();
        FAIL() << "the insertion went on";
    } catch (const host::Error &error) {
        EXPECT_EQ(error.Text(), host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_SECURITY_NAME));
    }
    // The aborted insert leaves no row behind and puts the dataset back in Browse.
    EXPECT_EQ(List().RecordCount(), 0);
    EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Browse);
}

TEST_F(SeoDmTest, StatusTypedAsUnknownCaptionEmptiesRequiredStatus)
{
    Connect();
    AddSeoDocument(1, "NULL", 1);
    OpenAt(1);
    List().Edit();
    // A known caption maps to its stored value.
    List().SetText(QStringLiteral("status"), QStringLiteral("Fizički prijem"));
    EXPECT_EQ(List().Value(QStringLiteral("status")).toString(),
              QStringLiteral("Delivery confirmed"));
    // An unknown caption leaves status empty, so Post fails the required check with the field
    // named "Status".
    List().SetText(QStringLiteral("status"), QStringLiteral("Stiglo"));
    ExpectRefusedAsRequired([this] { List().Post(); }, QStringLiteral("Status"));
}

TEST_F(SeoDmTest, PostWritesOnlyChangedColumns)
{
    Connect();
    AddSeoDocument(1, "NULL", 1);
    OpenAt(1);
    // Another workstation changes the number meanwhile; our post of the status keeps it.
    s_db->Exec(QStringLiteral("UPDATE seodocument SET `number` = 'CHANGED' WHERE seodocumentid = 1"));
    // The dataset's copy of the number is still the one read at Open, and only status changes
    // before Post.
    List().Edit();
    List().SetValue(QStringLiteral("status"), QStringLiteral("Accepted"));
    List().Post();
    QSqlQuery stored(s_db->Connection());
    stored.exec(QStringLiteral("SELECT `number`, status FROM seodocument WHERE seodocumentid = 1"));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toString(), QStringLiteral("CHANGED"));
    EXPECT_EQ(stored.value(1).toString(), QStringLiteral("Accepted"));
}

TEST_F(SeoDmTest, FlagsInboundDocumentsWithoutDetailsAfterOpenAndPost)
{
    Connect();
    AddHostDocument(7, "OT-7", "Partner", "Ulica 1", "Beograd", "11000");
    // With carrier status off at its default, only row 3 raises the flag: row 1 is received but
    // linked, and row 2 is sent.
    AddSeoDocument(1, "7", 1);
    AddSeoDocument(2, "NULL", -1);
    AddSeoDocument(3, "NULL", 1);
    OpenAt(2);
    EXPECT_TRUE(SEODM()->InboundWithoutDetailsExist());
    // Computing the flag must not move the current row.
    EXPECT_EQ(List().Value(QStringLiteral("seodocumentid")).toInt(), 2) << "current row kept";

    ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), 3));
    List().Edit();
    List().SetValue(QStringLiteral("seodirection"), 0);
    // Changing row 3 to carried (0) and posting recomputes the flag, which then drops.
    List().Post();
    EXPECT_FALSE(SEODM()->InboundWithoutDetailsExist());
}

} // namespace
