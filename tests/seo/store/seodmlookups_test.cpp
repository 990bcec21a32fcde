// The data module's look-ups in the host's tables and the link of an SEO document to a host
// document, on a database of their own. The second connection of the fixture (s_db) plays
// another workstation.
#include "seodmfixture.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/domain/addressrule.h>
#include <seo/store/seodm.h>

#include <host/dbinifile.h>
#include <host/error.h>

#include <QSqlError>
#include <QSqlQuery>

namespace {

using seo::SEODM;
using seo::SqlDataSet;

// Ids beyond 32 bits, as a busy host's tables reach them.
constexpr qint64 kBig = 5'000'000'123;

// Unlike plain SQL text, these helpers pass values as a bound list, so names containing quotes and
// ids beyond 32 bits go in as given.
class SeoDmLookupsTest : public SeoDmFixture {
protected:
    SqlDataSet &List() { return *SEODM()->SeoDocumentZQ; }

    // Returns the first column of the first row, or an invalid QVariant when there is none. A
    // failed exec is recorded as a test failure but not thrown.
    static QVariant Read(const QString &sql)
    {
        QSqlQuery query(s_db->Connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    static void AddPartner(qint64 id, const QString &name)
    {
        s_db->Exec(
            QStringLiteral("INSERT INTO partner (partnerid, `name`) VALUES (?, ?)"),
            {id, name});
    }

    // Writes the same id and values into both warehouse and partneraddress, so either table
    // composes the same text for that id.
    static void AddAddresses(qint64 id, const QVariant &street, const QVariant &city,
                             const QVariant &zip)
    {
        s_db->Exec(
            QStringLiteral("INSERT INTO warehouse (warehouseid, address, city, zip) VALUES (?, ?, "
                           "?, ?)"),
            {id, street, city, zip});
        s_db->Exec(
            QStringLiteral("INSERT INTO partneraddress (partneraddressid, address, city, zip) "
                           "VALUES (?, ?, ?, ?)"),
            {id, street, city, zip});
    }

    // A host document of a type and host direction, with partner, warehouse and partner
    // address of the same id when they exist.
    static void AddHostDocument(qint64 id, const QString &type, int direction,
                                const QString &number, const QVariant &partnerId = {})
    {
        // warehouseid and partneraddressid are the document's own id; partnerid is null unless
        // given.
        s_db->Exec(
            QStringLiteral("INSERT INTO document (documentid, documenttype, direction, `number`, "
                           "documentissuedate, partnerid, warehouseid, partneraddressid) VALUES "
                           "(?, ?, ?, ?, '2026-12-04', ?, ?, ?)"),
            {id, type, direction, number, partnerId, id, id});
    }

    static void AddSeoDocument(qint64 id, const QString &type, int direction,
                               const QVariant &documentId = {})
    {
        // UUID() gives each row a distinct seoid, and every row gets the object codes DES-1 and
        // DEL-1.
        s_db->Exec(
            QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, "
                           "`number`, documentid, status, statusdate, userid, "
                           "despatchaddressobjectcode, deliveryaddressobjectcode) VALUES (?, "
                           "UUID(), ?, ?, ?, ?, 'Sent', '2026-12-04 08:00:00', 1, 'DES-1', "
                           "'DEL-1')"),
            {id, type, direction, QStringLiteral("SEO-%1").arg(id), documentId});
    }

    // Mirrors a host document added by AddHostDocument: its ids, type, direction, number and issue
    // date.
    host::TDocumentDesc Picked(qint64 id, const QString &type, int direction,
                               const QString &number)
    {
        host::TDocumentDesc picked;
        picked.DocumentId = id;
        picked.DocumentTypeCode = type;
        picked.Direction = direction;
        picked.Number = number;
        picked.IssueDate = QDate(2026, 12, 4);
        picked.WarehouseId = id;
        picked.PartnerAddressId = id;
        return picked;
    }

    void OpenAt(qint64 id)
    {
        List().Open();
        ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), id));
    }

    // An unlinked received despatch advice (row 3, on the list) and a host document it may
    // be linked to (kBig), with its partner "O'Brien" and their addresses.
    void OpenUnlinkedBesideAHostDocument()
    {
        Connect();
        AddPartner(kBig, QStringLiteral("O'Brien"));
        // The zip is a single blank, so the composed addresses drop it and show only street and
        // city.
        AddAddresses(kBig, QStringLiteral("Magacinska 1"), QStringLiteral("Beograd"),
                     QStringLiteral(" "));
        AddHostDocument(kBig, QStringLiteral("W"), 1, QStringLiteral("W-2026-00017"), kBig);
        AddSeoDocument(3, QStringLiteral("W"), 1);
        OpenAt(3);
    }

    // What the form shows of the current row's link.
    QStringList Shown()
    {
        // The order is documentid, number, issue date, partner, despatch, delivery, and tests
        // compare slices by that order.
        QStringList shown;
        for (const char *field : {"documentid", "DocumentNumber", "documentissuedate",
                                  "DocPartner", "despatchaddress", "deliveryaddress"})
            shown << List().Text(QLatin1String(field));
        return shown;
    }
};

// One rule for the list, the look-up and the addresses composed from documents: a blank street
// does not hide the city, and blanks and control characters around a part do not count.
TEST_F(SeoDmLookupsTest, AnAddressReadsTheSameEverywhere)
{
    Connect();
    struct Case {
        QVariant street, city, zip;
        QString expected;
    };
    const QVariant null;
    // Each part is trimmed of blanks and control characters, empty or null parts are skipped, and
    // the rest are joined with ", ". Three nulls give an empty string.
    const Case cases[] = {
        {QStringLiteral("Bulevar oslobođenja 12"), QStringLiteral("Novi Sad"),
         QStringLiteral("21000"), QStringLiteral("Bulevar oslobođenja 12, Novi Sad, 21000")},
        {QStringLiteral("  "), QStringLiteral("Novi Sad"), QStringLiteral(" "),
         QStringLiteral("Novi Sad")},
        {QStringLiteral("Bulevar 1"), QString(), QStringLiteral("21000"),
         QStringLiteral("Bulevar 1, 21000")},
        {QStringLiteral("\tKralja Petra 4\r\n"), null, QStringLiteral(" 11000\x01"),
         QStringLiteral("Kralja Petra 4, 11000")},
        {QStringLiteral("O'Brien \\ ulica"), QStringLiteral("Niš"), null,
         QStringLiteral("O'Brien \\ ulica, Niš")},
        {null, null, null, QString()},
    };
    // Ids start after kBig, so each case gets fresh rows with ids beyond 32 bits.
    qint64 id = kBig;
    for (const Case &c : cases) {
        ++id;
        SCOPED_TRACE(c.expected.toStdString());
        AddAddresses(id, c.street, c.city, c.zip);
        AddHostDocument(id, QStringLiteral("W"), 1, QStringLiteral("D-%1").arg(id));
        // Each SEO row is sent (-1) and linked to its own host document, so the list composes both
        // addresses from that id's warehouse and partner address.
        AddSeoDocument(id, QStringLiteral("W"), -1, id);
        // A null QVariant's toString gives an empty string, so ComposeAddress sees null and empty
        // parts alike.
        EXPECT_EQ(seo::ComposeAddress({c.street.toString(), c.city.toString(), c.zip.toString()}),
                  c.expected);
        EXPECT_EQ(SEODM()->GetAndComposeAddress(id, QStringLiteral("warehouse")), c.expected);
        EXPECT_EQ(SEODM()->GetAndComposeAddress(id, QStringLiteral("partneraddress")),
                  c.expected);
    }
    List().Open();
    id = kBig;
    for (const Case &c : cases) {
        ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), ++id));
        EXPECT_EQ(List().Text(QStringLiteral("despatchaddress")), c.expected);
        EXPECT_EQ(List().Text(QStringLiteral("deliveryaddress")), c.expected);
    }
}

TEST_F(SeoDmLookupsTest, LookUpsAnswerForWhatExistsAndEmptyOtherwise)
{
    Connect();
    AddPartner(kBig, QStringLiteral("O'Brien & sinovi"));
    AddHostDocument(kBig, QStringLiteral("W"), 1, QStringLiteral("W-1"), kBig);
    AddHostDocument(kBig + 1, QStringLiteral("W"), 1, QStringLiteral("W-2"));
    AddAddresses(kBig, QStringLiteral("Ulica 1"), QStringLiteral("Grad"), QStringLiteral("1"));

    EXPECT_EQ(SEODM()->GetPartnerName(kBig), QStringLiteral("O'Brien & sinovi"));
    // A document without a partner, an unknown id and 0 all give an empty name rather than
    // throwing.
    EXPECT_EQ(SEODM()->GetPartnerName(kBig + 1), QString()); // no partner
    EXPECT_EQ(SEODM()->GetPartnerName(kBig + 99), QString()); // no document
    EXPECT_EQ(SEODM()->GetPartnerName(0), QString());
    // An unknown id gives an empty address as well.
    EXPECT_EQ(SEODM()->GetAndComposeAddress(kBig + 99, QStringLiteral("warehouse")), QString());

    // Only the two tables of addresses are asked, whatever name a caller passes.
    for (const QString &table : {QStringLiteral("partner"), QStringLiteral("user"),
                                 QStringLiteral("warehouse WHERE 1=1 OR warehouse")}) {
        SCOPED_TRACE(table.toStdString());
        // Any other name, even one with a clause appended after a valid table, throws host::Error.
        EXPECT_THROW(SEODM()->GetAndComposeAddress(kBig, table), host::Error);
    }
}

TEST_F(SeoDmLookupsTest, OnlyADocumentOfTheSameTypeAndMatchingDirectionLinks)
{
    struct Case {
        const char *seoType;
        int seoDirection;
        const char *hostType;
        int hostDirection;
        bool links;
    };
    // A sent (-1) SEO row links only to a received (1) host document of the same type, and a
    // received row only to a sent one. Direction 0 and differing types refuse in every case here.
    const Case cases[] = {
        {"W", -1, "W", 1, true},   {"W", -1, "J", 1, false}, {"W", -1, "W", -1, false},
        {"W", 1, "W", -1, true},   {"J", -1, "J", 1, true},  {"J", 1, "J", -1, true},
        {"W", 0, "W", 0, false},   {"W", 0, "W", 1, false},  {"W", 1, "R", -1, false},
    };
    for (const Case &c : cases) {
        // A static check on the two types and directions alone, with no dataset or database.
        EXPECT_EQ(seo::TSEODM::canMakeLink(QLatin1String(c.seoType), c.seoDirection,
                                           QLatin1String(c.hostType), c.hostDirection),
                  c.links)
            << c.seoType << c.seoDirection << " " << c.hostType << c.hostDirection;
    }
}

TEST_F(SeoDmLookupsTest, CompanyCodeIsTheBareTaxNumber)
{
    Connect();
    // Fields pre-filled with "x" show that GetCompanyInfo overwrites them with empty strings when
    // nothing is stored.
    seo::TCompanyInfoDesc info{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
    SEODM()->GetCompanyInfo(info);
    EXPECT_EQ(info.Name, QString());
    EXPECT_EQ(info.Code, QString());
    EXPECT_EQ(info.DebitorCompanyNumber, QString());

    host::TDBIniFile store(s_db->Connection());
    const QString section = QStringLiteral("CompanyInfo");
    store.WriteString(section, QStringLiteral("Name"), QStringLiteral("Prevoz O'Brien d.o.o."));
    store.WriteString(section, QStringLiteral("DebitorCompanyNumber"), QStringLiteral(" 12345 "));
    // Surrounding blanks and a leading RS in either case are expected to be stripped, leaving the
    // digits.
    for (const QString &code : {QStringLiteral(" RS101134702 "), QStringLiteral("rs101134702"),
                                QStringLiteral("101134702")}) {
        store.WriteString(section, QStringLiteral("Code"), code);
        SEODM()->GetCompanyInfo(info);
        EXPECT_EQ(info.Code, QStringLiteral("101134702")) << code.toStdString();
    }
    EXPECT_EQ(info.Name, QStringLiteral("Prevoz O'Brien d.o.o."));
    // DebitorCompanyNumber is trimmed of its blanks as well.
    EXPECT_EQ(info.DebitorCompanyNumber, QStringLiteral("12345"));
}

TEST_F(SeoDmLookupsTest, LinkIsRefusedWithTheMessageOfTheFirstCheckThatFails)
{
    Connect();
    AddHostDocument(kBig, QStringLiteral("W"), 1, QStringLiteral("W-1"));
    AddHostDocument(kBig + 1, QStringLiteral("W"), 1, QStringLiteral("W-2"));
    AddHostDocument(kBig + 2, QStringLiteral("J"), 1, QStringLiteral("J-1"));
    // SEO row kBig+7 already links host document kBig, so the expected message names its number:
    // 5000000123 plus 7 gives SEO-5000000130.
    AddSeoDocument(kBig + 7, QStringLiteral("W"), -1, kBig);
    // Row 1 is sent (-1), so only a received host document of type W can be linked to it.
    AddSeoDocument(1, QStringLiteral("W"), -1);
    OpenAt(1);

    // The three message parts are joined with CRLF.
    const QString linked =
        seo::res::SEO_DOC_ALLREADY_LINKED_WARNING + QStringLiteral("\r\n")
        + QStringLiteral("SEO zapis sa kojim je povezan ima broj: SEO-5000000130.")
        + QStringLiteral("\r\n") + seo::res::SEO_DOC_CHECK_EVIDENCE;
    struct Case {
        host::TDocumentDesc picked;
        QString refusal;
    };
    const Case cases[] = {
        {Picked(kBig, QStringLiteral("W"), 1, QStringLiteral("W-1")), linked},
        // Linked elsewhere and of the wrong direction: the first check speaks.
        {Picked(kBig, QStringLiteral("W"), -1, QStringLiteral("W-1")), linked},
        {Picked(kBig + 2, QStringLiteral("J"), 1, QStringLiteral("J-1")),
         seo::res::SEO_DOK_LINKING_WRONG_TYPE_WARNING},
        {Picked(kBig + 1, QStringLiteral("W"), -1, QStringLiteral("W-2")),
         seo::res::SEO_DOK_LINKING_WRONG_TYPE_WARNING},
        {Picked(kBig + 1, QStringLiteral("W"), 1, QStringLiteral("W-2")), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picked.DocumentId);
        EXPECT_EQ(SEODM()->LinkRefusal(c.picked), c.refusal);
        // LinkRefusal only checks; it never puts the row into an edit.
        EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Browse);
    }
}

// The link writes documentid and nothing else of the service's data; what the row shows of the
// host document is the same before the post and after the row is read again.
TEST_F(SeoDmLookupsTest, LinkAndUnlinkKeepTheServicesNumberAndCodes)
{
    OpenUnlinkedBesideAHostDocument();
    const QStringList unlinked = Shown();
    // mid(1) skips documentid. Unlinked, the row shows its number SEO-3, no date or partner, and
    // the object codes for both addresses.
    EXPECT_EQ(unlinked.mid(1), (QStringList{QStringLiteral("SEO-3"), QString(), QString(),
                                            QStringLiteral("DES-1"), QStringLiteral("DEL-1")}));

    const host::TDocumentDesc picked =
        Picked(kBig, QStringLiteral("W"), -1, QStringLiteral("W-2026-00017"));
    ASSERT_EQ(SEODM()->LinkRefusal(picked), QString());
    SEODM()->LinkDocument(picked);
    // LinkDocument puts the row in Edit, and nothing is written until Post.
    EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Edit);
    const QStringList linked = Shown();
    // An inbound document travels from the partner to the company's warehouse.
    EXPECT_EQ(linked, (QStringList{QStringLiteral("5000000123"), QStringLiteral("W-2026-00017"),
                                   QStringLiteral("04.12.2026"), QStringLiteral("O'Brien"),
                                   QStringLiteral("Magacinska 1, Beograd"),
                                   QStringLiteral("Magacinska 1, Beograd")}));
    List().Post();
    // RefreshRow reads the row from the database again, so the shown values cannot come only from
    // the in-memory link.
    List().RefreshRow();
    EXPECT_EQ(Shown(), linked);
    // CONCAT_WS reads four columns at once: only documentid changed, while number and object codes
    // stay as the service set them.
    EXPECT_EQ(Read(QStringLiteral("SELECT CONCAT_WS('|', documentid, `number`, "
                                  "despatchaddressobjectcode, deliveryaddressobjectcode) "
                                  "FROM seodocument WHERE seodocumentid = 3")),
              QStringLiteral("5000000123|SEO-3|DES-1|DEL-1"));

    // Unlink also waits for Post, yet the row shows its own values again at once.
    SEODM()->UnlinkDocument();
    EXPECT_EQ(Shown(), unlinked);
    List().Post();
    List().RefreshRow();
    EXPECT_EQ(Shown(), unlinked);
    EXPECT_TRUE(Read(QStringLiteral("SELECT documentid FROM seodocument "
                                    "WHERE seodocumentid = 3")).isNull());
}

// Details read from a document's XML are written by key and shown while the document is not
// linked: storing them leaves a link waiting to be applied unsaved, and an unlink shows them
// again at once.
TEST_F(SeoDmLookupsTest, StoredDetailsShowWhileUnlinkedAndLeaveAnEditAlone)
{
    OpenUnlinkedBesideAHostDocument();
    const host::TDocumentDesc picked =
        Picked(kBig, QStringLiteral("W"), -1, QStringLiteral("W-2026-00017"));
    SEODM()->LinkDocument(picked);

    // The four details show as partner, issue date and despatch address. The empty fourth leaves
    // delivery showing the object code.
    SEODM()->StoreDocumentDetails(3, {QStringLiteral("Dobavljač d.o.o."), QDate(2026, 11, 30),
                                      QStringLiteral("Industrijska 1, Novi Sad, 21000"),
                                      QString()});
    // Storing writes by key without touching the pending edit: the row stays in Edit, and
    // documentid is still NULL in the database.
    EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Edit);
    EXPECT_TRUE(Read(QStringLiteral("SELECT documentid FROM seodocument "
                                    "WHERE seodocumentid = 3")).isNull());
    // Cancel drops the link that was never posted, and RefreshRow then shows the stored details.
    List().Cancel();
    List().RefreshRow();
    // An address the XML did not give shows the service's object code.
    const QStringList read{QString(), QStringLiteral("SEO-3"), QStringLiteral("30.11.2026"),
                           QStringLiteral("Dobavljač d.o.o."),
                           QStringLiteral("Industrijska 1, Novi Sad, 21000"),
                           QStringLiteral("DEL-1")};
    EXPECT_EQ(Shown(), read);

    SEODM()->LinkDocument(picked);
    List().Post();
    List().RefreshRow();
    // Once linked, the host document's date and partner replace the stored details in view.
    EXPECT_EQ(Shown().mid(2, 2), (QStringList{QStringLiteral("04.12.2026"),
                                              QStringLiteral("O'Brien")}));
    SEODM()->UnlinkDocument();
    // Unlinking shows the stored details again before any post.
    EXPECT_EQ(Shown(), read);
    List().Post();
    List().RefreshRow();
    EXPECT_EQ(Shown(), read);
}

// Another workstation links the same host document, or this document, between the pick and
// the post: the post refuses, names the other row and leaves the edit to cancel.
TEST_F(SeoDmLookupsTest, ALinkMadeElsewhereMeanwhileIsNotOverwritten)
{
    Connect();
    AddHostDocument(kBig, QStringLiteral("W"), 1, QStringLiteral("W-1"));
    AddHostDocument(kBig + 1, QStringLiteral("W"), 1, QStringLiteral("W-2"));
    AddSeoDocument(1, QStringLiteral("W"), -1);
    AddSeoDocument(2, QStringLiteral("W"), -1);

    struct Case {
        const char *name;
        QString elsewhere; // what the other workstation writes meanwhile
        QString message;
        qint64 stored;     // this document's documentid afterwards, 0 for none
    };
    // In the first case another row takes the host document; the message names SEO-2, and this row
    // stays unlinked. In the second, this row is linked elsewhere to 5000000124 (kBig+1), which
    // survives. In the third, the host document is deleted before the post.
    const Case cases[] = {
        {"the host document", QStringLiteral("UPDATE seodocument SET documentid = 5000000123 "
                                             "WHERE seodocumentid = 2"),
         QStringList{seo::res::SEO_DOC_ALLREADY_LINKED_WARNING,
                     seo::res::SEO_DOC_LINK_INFO_FMT.arg(QStringLiteral("SEO-2")), seo::res::SEO_DOC_CHECK_EVIDENCE}
             .join(QStringLiteral("\r\n")),
         0},
        {"this document", QStringLiteral("UPDATE seodocument SET documentid = 5000000124 "
                                         "WHERE seodocumentid = 1"),
         seo::res::SEO_DOC_LINK_CHANGED_MEANWHILE, kBig + 1},
        {"the host document is deleted", QStringLiteral("DELETE FROM document "
                                                        "WHERE documentid = 5000000123"),
         seo::res::SEO_DOC_LINKED_DOCUMENT_GONE, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with all links cleared.
        s_db->Exec(QStringLiteral("UPDATE seodocument SET documentid = NULL"));
        OpenAt(1);
        const host::TDocumentDesc picked =
            Picked(kBig, QStringLiteral("W"), 1, QStringLiteral("W-1"));
        ASSERT_EQ(SEODM()->LinkRefusal(picked), QString());
        SEODM()->LinkDocument(picked);
        s_db->Exec(c.elsewhere);
        try {
            List().Post();
            ADD_FAILURE() << "the post overwrote the other link";
        } catch (const host::Error &error) {
            EXPECT_EQ(error.Text(), c.message);
        }
        // The refused post leaves the row in Edit, so the user can still cancel it.
        EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Edit);
        List().Cancel();
        List().Close();
        // IFNULL turns "no link" into 0, to compare with the case's expected value.
        EXPECT_EQ(Read(QStringLiteral("SELECT IFNULL(documentid, 0) FROM seodocument "
                                      "WHERE seodocumentid = 1")).toLongLong(),
                  c.stored);
    }
}

} // namespace
