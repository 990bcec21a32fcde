#include "uifixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/seosql.h>
#include <seo/ui/seosearchsql.h>

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using seo::SEODM;
using seo::SeoSearchSql;

class SeoSearchSqlTest : public UiFixture {
protected:
    SeoSearchSql Search() const { return SeoSearchSql(*SEODM()->Connection().driver()); }
};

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
        {"datefrom", "2024-03-05", "(d.documentissuedate >= '2024-03-05')"},
        {"dateto", "2024-03-31", "(d.documentissuedate <= '2024-03-31')"},
        {"dateto", "2024' OR '1'='1", "(d.documentissuedate <= '2024'' OR ''1''=''1')"},
        {"despatchcode", "CM'01", "sd.despatchaddressobjectcode = 'CM''01'"},
        {"partner", R"(O'Brien \' OR 1=1 -- )",
         R"(((p.name LIKE 'O''Brien \\\\'' OR 1=1 -- %') OR ((p.name is null) AND )"
         R"(sd.partnername LIKE 'O''Brien \\\\'' OR 1=1 -- %')))"},
        {"partner", "Mlekara 100%", "((p.name LIKE 'Mlekara 100%%') OR ((p.name is null) AND "
                                    "sd.partnername LIKE 'Mlekara 100%%'))"},
        {"deliverycode", R"(a\b)", R"(sd.deliveryaddressobjectcode = 'a\\b')"},
        {"transactioninvoiceid", "x'); DROP TABLE seodocument; --",
         "sd.seoid = 'x''); DROP TABLE seodocument; --'"},
        {"number", "", ""},
        {"partner", "", ""},
        {"unknown", "value", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const QString condition =
            Search().KeyCondition(QLatin1String(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(condition, QString::fromUtf8(c.condition));
        // The statement with the condition is accepted by the server.
        QSqlQuery query(SEODM()->Connection());
        EXPECT_TRUE(query.exec(SEODM()->ActivityChangeSQLCondition(condition)))
            << query.lastError().text().toStdString();
    }
}

TEST_F(SeoSearchSqlTest, DirectionSearchFindsTheRowsTheListNamesSo)
{
    // Every type the column can hold, with every direction.
    const QVariant types[] = {"W", "J", "R", "Z", "", "j", QVariant()};
    const QVariant directions[] = {-1, 0, 1, 2, QVariant()};
    int id = 0;
    for (const QVariant &type : types) {
        for (const QVariant &direction : directions) {
            AddSeoRow({.Id = ++id, .Direction = direction});
            QSqlQuery query(s_db->Connection());
            query.prepare(
                QStringLiteral("UPDATE seodocument SET type = ? WHERE seodocumentid = ?"));
            query.addBindValue(type.isNull() ? QVariant(QMetaType::fromType<QString>()) : type);
            query.addBindValue(id);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
    }
    // What the list shows in its direction column.
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    ASSERT_EQ(list.RecordCount(), id);
    QHash<QString, QSet<int>> shown;
    for (int row = 0; row < list.RecordCount(); ++row) {
        list.MoveTo(row);
        shown[list.Text(QStringLiteral("seodirection"))].insert(
            list.Value(QStringLiteral("seodocumentid")).toInt());
    }
    for (const char *caption : {"Izlazni", "Ulazni", "Dodeljeni"}) {
        SCOPED_TRACE(caption);
        const QString condition =
            Search().KeyCondition(QStringLiteral("seodirection"), QString::fromUtf8(caption));
        QSqlQuery query(SEODM()->Connection());
        ASSERT_TRUE(query.exec(SEODM()->ActivityChangeSQLCondition(condition)))
            << query.lastError().text().toStdString();
        QSet<int> found;
        while (query.next())
            found.insert(query.value(QStringLiteral("seodocumentid")).toInt());
        EXPECT_EQ(found, shown.value(QString::fromUtf8(caption)));
    }
}

TEST_F(SeoSearchSqlTest, ConditionsFollowTheKeyOrderJoinedWithAnd)
{
    const QHash<QString, QString> values{
        {QStringLiteral("status"), QStringLiteral("Poslato")},
        {QStringLiteral("number"), QStringLiteral("OT")},
        {QStringLiteral("seodirection"), QStringLiteral("Dodeljeni")},
        {QStringLiteral("partner"), QString()},
    };
    EXPECT_EQ(Search().Condition(values),
              QStringLiteral("sd.seodirection = 0 AND sd.number LIKE 'OT%' AND "
                             "sd.status = 'Sent'"));
    EXPECT_EQ(Search().Condition({}), QString());
}

TEST_F(SeoSearchSqlTest, CarrierStatusOffLeavesAssignedDocumentsOut)
{
    struct Case {
        const char *name;
        bool carrierStatus;
        QHash<QString, QString> values;
        QString sql;
    };
    const QString query = seo::sql::SEO_DOCUMENT_CONDITION;
    const QString having = QStringLiteral(" HAVING sd.seodirection<>0");
    const QHash<QString, QString> number{{QStringLiteral("number"), QStringLiteral("12")}};
    const QString where = QStringLiteral("WHERE sd.number LIKE '12%'");
    const Case cases[] = {
        {"no values, switch off", false, {}, query + having},
        {"no values, switch on", true, {}, query},
        {"a number, switch off", false, number, query + where + having},
        {"a number, switch on", true, number, query + where},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SEODM()->SetCarrierStatus(c.carrierStatus);
        EXPECT_EQ(Search().ParseSQL(c.values, *SEODM()), c.sql);
    }
}

} // namespace
