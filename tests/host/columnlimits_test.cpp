// The check of a value against its column, on a table of the test's own: texts counted as the
// server counts them (characters of a VARCHAR, bytes of a TEXT), a DECIMAL rounded to its scale
// first, integers by their type and sign. Each case is written too, on the strict session, so
// that the check refuses exactly what the server would.
#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <host/columnlimits.h>
#include <host/error.h>

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test in the suite shares one TestDatabase and one probe table. The table has no keys, so
// the rows inserted by each case pile up without conflicting.
class ColumnLimitsTest : public DatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<TestDatabase>();
        // Each column is one kind of limit. VARCHAR(5) counts characters and TINYTEXT counts bytes
        // up to 255. DECIMAL(6,2) leaves four digits before the point, so the range is -9999.99 to
        // 9999.99. TINYINT UNSIGNED covers 0 to 255, and INT is a signed 32-bit integer.
        s_db->Exec(QStringLiteral("CREATE TABLE probe (name VARCHAR(5) NULL, note TINYTEXT NULL, "
                                  "amount DECIMAL(6,2) NULL, count TINYINT UNSIGNED NULL, "
                                  "big INT NULL)"));
    }
    static void TearDownTestSuite() { s_db.reset(); }

    // The check's refusal, or empty.
    static QString Refusal(const char *column, const QVariant &value)
    {
        // Check reports a refusal only by throwing host::Error. A normal return means the value
        // fits, and any other exception escapes and fails the test.
        try {
            host::ColumnLimits::Check(s_db->Connection(), QStringLiteral("probe"),
                                      QLatin1String(column), value);
        } catch (const host::Error &error) {
            return error.Text();
        }
        return {};
    }

    // Whether the server stores the value.
    static bool Stored(const char *column, const QVariant &value)
    {
        // The value is bound as a parameter, not written into the SQL text. Only the column name
        // is spliced in. exec returns false when the server refuses the row.
        QSqlQuery query(s_db->Connection());
        query.prepare(
            QStringLiteral("INSERT INTO probe (%1) VALUES (?)").arg(QLatin1String(column)));
        query.addBindValue(value);
        return query.exec();
    }

    static std::unique_ptr<TestDatabase> s_db;
};

std::unique_ptr<TestDatabase> ColumnLimitsTest::s_db;

struct LimitCase {
    const char *name;
    const char *column;
    QVariant value;
    // The expected text is kept as UTF-8 and compared after fromUtf8.
    const char *refusal; // empty: the value fits
};

TEST_F(ColumnLimitsTest, RefusesWhatTheServerWouldAndNamesTheFieldAndTheLimit)
{
    // Worked examples: 'ž' takes two UTF-8 bytes, so 127 of them are 254 bytes and fit, while 128
    // are 256 and exceed 255. Each emoji is two UTF-16 units but one character, so five of them
    // fit VARCHAR(5). 9999.994 rounds to 9999.99 and fits, but 9999.996 rounds to 10000.00 and is
    // refused, and the message quotes the value as given. The integer 123456 is checked as six
    // characters of text.
    const LimitCase cases[] = {
        {"five letters of two bytes each", "name", QStringLiteral("ćšžđč"), ""},
        {"five letters outside the BMP, ten UTF-16 units",  "name",
         QStringLiteral("😀😀😀😀😀"), ""},
        {"six letters", "name", QStringLiteral("ćšžđčx"),
         "Vrednost polja „probe.name“ ima 6 znakova, a dozvoljeno je najviše 5."},
        {"a number written into a text column", "name", 123456,
         "Vrednost polja „probe.name“ ima 6 znakova, a dozvoljeno je najviše 5."},
        {"254 bytes of text", "note", QString(127, QChar(u'ž')), ""},
        {"256 bytes of text", "note", QString(128, QChar(u'ž')),
         "Vrednost polja „probe.note“ ima 256 bajtova, a dozvoljeno je najviše 255."},
        {"the highest amount", "amount", 9999.99, ""},
        {"an amount rounded down to the highest", "amount", 9999.994, ""},
        {"an amount rounded up beyond it", "amount", 9999.996,
         "Vrednost polja „probe.amount“ (9999.996) je van dozvoljenog opsega (najviše 9999.99)."},
        {"an amount far beyond it", "amount", 1e20,
         "Vrednost polja „probe.amount“ (1e+20) je van dozvoljenog opsega (najviše 9999.99)."},
        {"an amount below the lowest", "amount", -10000,
         "Vrednost polja „probe.amount“ (-10000) je van dozvoljenog opsega (najmanje -9999.99)."},
        {"an amount as text", "amount", QStringLiteral("12345.5"),
         "Vrednost polja „probe.amount“ (12345.5) je van dozvoljenog opsega (najviše 9999.99)."},
        {"the highest unsigned tiny integer", "count", 255, ""},
        {"one more", "count", 256,
         "Vrednost polja „probe.count“ (256) je van dozvoljenog opsega (najviše 255)."},
        {"below an unsigned one", "count", -1,
         "Vrednost polja „probe.count“ (-1) je van dozvoljenog opsega (najmanje 0)."},
        {"the lowest integer", "big", qint64(-2147483648LL), ""},
        {"beyond the highest integer", "big", qint64(3000000000LL),
         "Vrednost polja „probe.big“ (3000000000) je van dozvoljenog opsega (najviše 2147483647)."},
    };
    // Each case is judged twice, first by the check and then by the server. The check does not
    // write, so the insert that follows is the server's own verdict.
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = Refusal(c.column, c.value);
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
        // The server must store the value exactly when the check is silent.
        EXPECT_EQ(Stored(c.column, c.value), refusal.isEmpty()) << "the server judges otherwise";
    }
}

// A NULL, and a column the table does not have, pass the check untouched. Even 1000 characters in
// a missing column bring no refusal.
TEST_F(ColumnLimitsTest, LeavesNullsAndUnknownColumnsToTheDatabase)
{
    EXPECT_EQ(Refusal("name", QVariant()), QString());
    EXPECT_EQ(Refusal("missing", QString(1000, QLatin1Char('x'))), QString());
}

} // namespace
