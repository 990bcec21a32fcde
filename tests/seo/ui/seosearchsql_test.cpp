/*
 * Checks how SeoSearchSql turns a search key and its typed value into a ListCondition: the SQL
 * text plus the table aliases it reads, for the document list statement. Each single-key case
 * compares the exact text and then runs DocumentListQuery with that condition on the fixture's
 * server, so a condition that reads well but breaks the statement still fails. Date values that
 * cannot be read must throw host::Error instead of producing text. Direction and partner
 * conditions are checked against real rows, and Conditions is checked for its fixed key order and
 * its alias lists.
 */
#include "uifixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/documentlistquery.h>
#include <seo/ui/seosearchsql.h>

#include <host/error.h>

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using seo::SEODM;
using seo::SeoSearchSql;

class SeoSearchSqlTest : public UiFixture {
protected:
    // Each call builds a new SeoSearchSql over the driver of the connection the list uses, so
    // quoting in the expected texts follows that server's driver.
    SeoSearchSql Search() const { return SeoSearchSql(*SEODM()->Connection().driver()); }
};

// The table holds captions that map to fixed conditions, captions in the wrong case or with extra
// text that give none, and values whose quotes and backslashes must arrive doubled. An empty
// expected text means the key gives no condition.
TEST_F(SeoSearchSqlTest, EachKeyMakesItsConditionWithValuesQuotedByTheDriver)
{
    struct Case {
        const char *key;
        const char *value;
        const char *condition;
    };
    // The driver doubles single quotes and backslashes; a prefix search keeps a backslash
    // literal by doubling it first, so that it is four in the statement.
    const Case cases[] = {
        {"seodirection", "Izlazni",
         "IF(BINARY sd.type = 'J', sd.seodirection = 1, sd.seodirection = -1)"},
        {"seodirection", "Ulazni",
         "IF(BINARY sd.type = 'J', sd.seodirection = -1, sd.seodirection = 1)"},
        {"seodirection", "Dodeljeni", "sd.seodirection = 0"},
        {"seodirection", "izlazni", ""},
        {"seodirection", "Izlazni' OR 1=1", ""},
        {"documenttype", "Otpremnica", "sd.type = 'W'"},
        {"documenttype", "Prijemnica", "sd.type = 'J'"},
        {"documenttype", "Faktura'", "sd.type = ''"},
        {"number", "12", "sd.number LIKE '12%'"},
        {"number", "50%", "sd.number LIKE '50%%'"},
        {"number", R"(OT\1)", R"(sd.number LIKE 'OT\\\\1%')"},
        {"status", "Primljeno", "sd.status = 'Received'"},
        {"status", "Fizički prijem", "sd.status = 'Delivery confirmed'"},
        {"datefrom", "25.11.2026", "(d.documentissuedate >= '2026-11-25')"},
        {"datefrom", " 5.3.2024. ", "(d.documentissuedate >= '2024-03-05')"},
        {"dateto", "2024-03-31", "(d.documentissuedate <= '2024-03-31')"},
        {"despatchcode", "CM'01", "sd.despatchaddressobjectcode = 'CM''01'"},
        {"partner", R"(O'Brien \')",
         R"(((p.name LIKE '%O''Brien%' AND p.name LIKE '%\\\\''%') OR ((p.name is null) AND )"
         R"(sd.partnername LIKE '%O''Brien%' AND sd.partnername LIKE '%\\\\''%')))"},
        // Every word is looked for anywhere in the name; legal forms are left out.
        {"partner", "Mlekara  Šabac d.o.o.",
         "((p.name LIKE '%Mlekara%' AND p.name LIKE '%Šabac%') OR ((p.name is null) AND "
         "sd.partnername LIKE '%Mlekara%' AND sd.partnername LIKE '%Šabac%'))"},
        {"partner", "DOO", "((p.name LIKE '%DOO%') OR ((p.name is null) AND "
                           "sd.partnername LIKE '%DOO%'))"},
        {"deliverycode", R"(a\b)", R"(sd.deliveryaddressobjectcode = 'a\\b')"},
        {"transactioninvoiceid", "x'); DROP TABLE seodocument; --",
         "sd.seoid = 'x''); DROP TABLE seodocument; --'"},
        {"number", "", ""},
        {"partner", "", ""},
        {"unknown", "value", ""},
    };
    for (const Case &c : cases) {
        // The key and value are traced so that a failing row of the table names itself.
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const seo::ListCondition condition =
            Search().KeyCondition(QLatin1String(c.key), QString::fromUtf8(c.value));
        // For number the typed text is a prefix: 50% keeps its own percent sign and gets one more,
        // giving '50%%'. For datefrom, ' 5.3.2024. ' is trimmed, its trailing dot is dropped and
        // day and month are padded, giving '2024-03-05'.
        EXPECT_EQ(condition.Sql, QString::fromUtf8(c.condition));
        // The list's statement with the condition is accepted by the server.
        QSqlQuery query(SEODM()->Connection());
        // Even a key that gives an empty condition must leave a statement the server runs.
        EXPECT_TRUE(query.exec(seo::DocumentListQuery({condition}, true).Sql()))
            << query.lastError().text().toStdString();
    }
}

TEST_F(SeoSearchSqlTest, ADateThatCannotBeReadIsRefusedWithItsFieldNamed)
{
    struct Case {
        const char *key;
        const char *value;
        const char *field;
    };
    // Each value fails as a date in its own way: letters with a quote, a day February does not
    // have, a trailing SQL expression, and a two-digit year.
    const Case cases[] = {
        {"datefrom", R"(abc'\%)", "Od datuma"},
        {"datefrom", "31.02.2026", "Od datuma"},
        {"dateto", "2024' OR '1'='1", "Do datuma"},
        {"dateto", "24.11.26", "Do datuma"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        try {
            // KeyCondition must throw; reaching ADD_FAILURE means the value was turned into a
            // condition.
            Search().KeyCondition(QLatin1String(c.key), QString::fromUtf8(c.value));
            ADD_FAILURE() << "accepted";
        } catch (const host::Error &error) {
            // The message repeats the typed value, names the field by its caption and shows the
            // expected dd.mm.gggg form, so the user can find and correct the entry.
            EXPECT_TRUE(error.Text().contains(QString::fromUtf8(c.value)));
            EXPECT_TRUE(error.Text().contains(QString::fromUtf8(c.field)));
            EXPECT_TRUE(error.Text().contains(QStringLiteral("dd.mm.gggg")));
        }
    }
}

TEST_F(SeoSearchSqlTest, DirectionSearchFindsTheRowsTheListNamesSo)
{
    // Every type the column can hold, with every direction.
    const QVariant types[] = {"W", "J", "R", "Z", "", "j", QVariant()};
    // Seven types, including empty, lower-case and NULL, times five directions give 35 rows with
    // ids 1 to 35.
    const QVariant directions[] = {-1, 0, 1, 2, QVariant()};
    int id = 0;
    for (const QVariant &type : types) {
        for (const QVariant &direction : directions) {
            // Each row is added with its direction and then given its type by an UPDATE, which
            // lets a NULL type be written too.
            AddSeoRow({.Id = ++id, .Direction = direction});
            QSqlQuery query(s_db->Connection());
            query.prepare(
                QStringLiteral("UPDATE seodocument SET type = ? WHERE seodocumentid = ?"));
            // A null QVariant is replaced by one typed as QString, so the driver binds a NULL
            // string.
            query.addBindValue(type.isNull() ? QVariant(QMetaType::fromType<QString>()) : type);
            query.addBindValue(id);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
    }
    // What the list shows in its direction column, assigned documents too.
    SEODM()->SetCarrierStatus(true);
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    // All 35 rows must be in the list; otherwise the comparison below could pass while missing
    // some.
    ASSERT_EQ(list.RecordCount(), id);
    // Ids grouped by the text the list shows in its direction column. Rows showing none of the
    // three captions fall under keys the loop below never looks up.
    QHash<QString, QSet<int>> shown;
    for (int row = 0; row < list.RecordCount(); ++row) {
        list.MoveTo(row);
        shown[list.Text(QStringLiteral("seodirection"))].insert(
            list.Value(QStringLiteral("seodocumentid")).toInt());
    }
    for (const char *caption : {"Izlazni", "Ulazni", "Dodeljeni"}) {
        SCOPED_TRACE(caption);
        const seo::ListCondition condition =
            Search().KeyCondition(QStringLiteral("seodirection"), QString::fromUtf8(caption));
        QSqlQuery query(SEODM()->Connection());
        ASSERT_TRUE(query.exec(seo::DocumentListQuery({condition}, true).Sql()))
            << query.lastError().text().toStdString();
        QSet<int> found;
        while (query.next())
            found.insert(query.value(QStringLiteral("seodocumentid")).toInt());
        // Each caption must find exactly the ids shown under it; a caption the list never showed
        // compares with an empty set.
        EXPECT_EQ(found, shown.value(QString::fromUtf8(caption)));
    }
}

// A partner picked from the host finds its documents by its tax number, and the documents not
// linked yet by the words of its name, though their XML writes it shorter.
TEST_F(SeoSearchSqlTest, APickedPartnerFindsItsDocumentsByTaxNumberAndWords)
{
    AddHostDocument(1, QStringLiteral("W-1"), QStringLiteral("Mlekara Šabac d.o.o."),
                    QStringLiteral("2026-12-01"));
    AddHostDocument(4, QStringLiteral("W-4"), QStringLiteral("Mlekara Šabac d.o.o. (stara)"),
                    QStringLiteral("2026-12-01"));
    // Each host partner's code becomes 10020030 followed by its partnerid. The picked case passes
    // the code the test expects for the partner of host document 1.
    s_db->Exec(QStringLiteral("UPDATE partner SET code = CONCAT('10020030', partnerid)"));
    // Rows 1 and 4 are linked to host documents whose partner names both hold Mlekara and Šabac.
    // Rows 2 and 3 are unlinked and carry only a shorter partner name.
    AddSeoRow({.Id = 1, .Direction = -1, .DocumentId = 1});
    AddSeoRow({.Id = 2, .PartnerName = QStringLiteral("Mlekara Šabac")});
    AddSeoRow({.Id = 3, .PartnerName = QStringLiteral("Mlekara Subotica")});
    AddSeoRow({.Id = 4, .Direction = -1, .DocumentId = 4});
    struct Case {
        const char *name;
        QString text;
        QString taxNumber;
        QSet<int> found;
    };
    // Picked: row 1 matches by its partner's code and row 2 by words, while row 4 is left out
    // because its partner's code differs. Typed: the legal form is dropped and both words match
    // rows 1, 2 and 4, in lower case too. Another town: only row 3.
    const Case cases[] = {
        {"picked", QStringLiteral("Mlekara Šabac d.o.o."), QStringLiteral("100200301"), {1, 2}},
        {"typed", QStringLiteral("Mlekara Šabac d.o.o."), {}, {1, 2, 4}},
        {"typed in part", QStringLiteral("šabac"), {}, {1, 2, 4}},
        {"another town", QStringLiteral("Mlekara Subotica"), {}, {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSqlQuery query(SEODM()->Connection());
        ASSERT_TRUE(query.exec(
            seo::DocumentListQuery({Search().PartnerCondition(c.text, c.taxNumber)}, true).Sql()))
            << query.lastError().text().toStdString();
        QSet<int> found;
        while (query.next())
            found.insert(query.value(QStringLiteral("seodocumentid")).toInt());
        EXPECT_EQ(found, c.found);
    }
}

TEST_F(SeoSearchSqlTest, ConditionsFollowTheKeyOrderWithTheTablesTheyRead)
{
    // The values come in a hash, whose order is not fixed, and the empty number value must be
    // dropped.
    const QHash<QString, QString> values{
        {QStringLiteral("partner"), QStringLiteral("Mle")},
        {QStringLiteral("status"), QStringLiteral("Poslato")},
        {QStringLiteral("datefrom"), QStringLiteral("01.11.2026")},
        {QStringLiteral("seodirection"), QStringLiteral("Dodeljeni")},
        {QStringLiteral("number"), QString()},
    };
    // Conditions come out as direction, status, datefrom, partner whatever the hash order. The
    // date condition reads alias d, and the partner condition reads d and p.
    const QList<seo::ListCondition> expected{
        {QStringLiteral("sd.seodirection = 0"), {}},
        {QStringLiteral("sd.status = 'Sent'"), {}},
        {QStringLiteral("(d.documentissuedate >= '2026-11-01')"), {QStringLiteral("d")}},
        {QStringLiteral("((p.name LIKE '%Mle%') OR ((p.name is null) AND sd.partnername LIKE "
                        "'%Mle%'))"),
         {QStringLiteral("d"), QStringLiteral("p")}},
    };
    EXPECT_EQ(Search().Conditions(values), expected);
    // No values give no conditions.
    EXPECT_TRUE(Search().Conditions({}).isEmpty());
}

} // namespace
