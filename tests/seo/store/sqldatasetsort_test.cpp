/*
 * Checks SqlDataSet's client-side sort on a fixed six-row query. SetSortedFields reorders an open
 * dataset in place, and a sort set beforehand applies when the dataset opens. A failed sort or
 * open leaves the dataset either as it was or closed. The fixture sets the connection and SQL
 * once, and every test then closes, resets and reopens that same dataset, so each case must start
 * from its own Close and reset.
 */
#include "seodmfixture.h"

#include <seo/store/sqldataset.h>

#include <host/error.h>

#include <functional>

namespace {

using seo::SqlDataSet;

class SqlDataSetSortTest : public SeoDmFixture {
protected:
    void SetUp() override
    {
        SeoDmFixture::SetUp();
        m_dataSet.SetConnection(s_db->Connection());
        // Issue dates as texts, host document ids as numbers (9 before 11 only as numbers).
        m_dataSet.SetSql(QStringLiteral(
            "SELECT 1 AS id, '2024-03-01' AS issued, CAST(10 AS SIGNED) AS documentid "
            "UNION ALL SELECT 2, NULL, NULL UNION ALL SELECT 3, '2024-03-05', 9 "
            "UNION ALL SELECT 4, '2024-03-05', 11 UNION ALL SELECT 5, '2024-03-05', NULL "
            "UNION ALL SELECT 6, NULL, 2"));
    }

    // Reads column 0, the id, of each record in the dataset's current order; this is the list
    // every sort case compares against.
    QList<int> Ids() const
    {
        QList<int> ids;
        for (int row = 0; row < m_dataSet.RecordCount(); ++row)
            ids << m_dataSet.ValueAt(row, 0).toInt();
        return ids;
    }

    SqlDataSet m_dataSet;
};

TEST_F(SqlDataSetSortTest, SortsByFieldsWithNullsFirstAndNumbersAsNumbers)
{
    struct Case {
        const char *sortedFields;
        QList<int> ids;
    };
    // Traced from the rows: for "documentid" the two NULLs come first and keep query order (2
    // before 5), then 2, 9, 10 and 11 give 6, 3, 1, 4. Under DESC the NULLs go last, so "issued
    // DESC" puts row 5 after 4 and 3. Field names and ASC/DESC match regardless of case, and no
    // space is needed after the comma. An empty sort gives the query's own order.
    const Case cases[] = {
        {"issued DESC, documentid DESC", {4, 3, 5, 1, 6, 2}},
        {"documentid", {2, 5, 6, 3, 1, 4}},
        {"ISSUED asc,documentid desc", {6, 2, 1, 4, 3, 5}},
        {"", {1, 2, 3, 4, 5, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sortedFields);
        m_dataSet.Close();
        // Clearing the sort before Open means the first check sorts a dataset that is already
        // open.
        m_dataSet.SetSortedFields(QString());
        m_dataSet.Open();
        m_dataSet.SetSortedFields(QLatin1String(c.sortedFields));
        EXPECT_EQ(Ids(), c.ids);
        // Set before opening, the order is the same.
        m_dataSet.Close();
        m_dataSet.Open();
        EXPECT_EQ(Ids(), c.ids);
    }
}

TEST_F(SqlDataSetSortTest, SortingKeepsTheCurrentRowAndRefusesUnknownFields)
{
    m_dataSet.Open();
    // Makes id 3 current. The sort must then fire Reordered exactly once and keep the same record
    // current, not the same position.
    ASSERT_TRUE(m_dataSet.Locate(QStringLiteral("id"), 3));
    int reordered = 0;
    QObject::connect(&m_dataSet, &SqlDataSet::Reordered, [&reordered] { ++reordered; });
    m_dataSet.SetSortedFields(QStringLiteral("id DESC"));
    EXPECT_EQ(reordered, 1);
    EXPECT_EQ(m_dataSet.Value(QStringLiteral("id")).toInt(), 3);
    EXPECT_EQ(m_dataSet.RecNo(), 3);
    // An unknown field raises host::Error instead of being ignored.
    EXPECT_THROW(m_dataSet.SetSortedFields(QStringLiteral("nosuchfield DESC")), host::Error);
}

TEST_F(SqlDataSetSortTest, AFailureLeavesTheDataSetAsItWasOrClosed)
{
    struct Case {
        const char *name;
        std::function<void(SqlDataSet &)> fail;
        bool openAfter; // the dataset's state right after the failure
    };
    // Only the first case fails while the dataset is open, and it expects the earlier "id DESC"
    // sort and its order to survive. The other three fail inside Open, which must leave the
    // dataset closed.
    const Case cases[] = {
        {"unknown field sorted while open",
         [](SqlDataSet &d) {
             d.Open();
             d.SetSortedFields(QStringLiteral("id DESC"));
             d.SetSortedFields(QStringLiteral("nosuchfield"));
         },
         true},
        {"unknown field sorted while closed, then opened",
         [](SqlDataSet &d) {
             d.SetSortedFields(QStringLiteral("nosuchfield"));
             d.Open();
         },
         false},
        {"statement the server refuses",
         [](SqlDataSet &d) {
             d.SetSql(QStringLiteral("SELECT nosuchcolumn FROM seodocument"));
             d.Open();
         },
         false},
        {"hook after opening fails",
         [](SqlDataSet &d) {
             d.AfterOpen = [](SqlDataSet &) { throw host::Error(QStringLiteral("hook")); };
             d.Open();
         },
         false},
    };
    const QString sql = m_dataSet.Sql();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case may have changed the SQL, the sort or the hook, so all three are put back
        // before it runs.
        m_dataSet.Close();
        m_dataSet.SetSql(sql);
        m_dataSet.SetSortedFields(QString());
        m_dataSet.AfterOpen = nullptr;
        int afterOpen = 0;
        EXPECT_THROW(c.fail(m_dataSet), host::Error);
        EXPECT_EQ(m_dataSet.IsOpen(), c.openAfter);
        if (c.openAfter) {
            EXPECT_EQ(m_dataSet.SortedFields(), QStringLiteral("id DESC")) << "the sort stays";
            EXPECT_EQ(Ids(), (QList<int>{6, 5, 4, 3, 2, 1}));
        }
        // Whatever failed, the dataset opens again, and its hook runs.
        m_dataSet.Close();
        m_dataSet.SetSql(sql);
        m_dataSet.AfterOpen = [&afterOpen](SqlDataSet &) { ++afterOpen; };
        EXPECT_NO_THROW(m_dataSet.Open());
        EXPECT_TRUE(m_dataSet.IsOpen());
        EXPECT_EQ(afterOpen, 1);
        EXPECT_EQ(m_dataSet.RecordCount(), 6);
    }
}

} // namespace
