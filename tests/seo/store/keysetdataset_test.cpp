/*
 * Tests the document list when it holds more rows than its first read. Open returns HeadRows rows,
 * then the other rows' keys come in the background and RowsAppended reports them once. Any row is
 * readable by position after that. Sorting runs the same way and keeps the current row. Locate and
 * Last block until the keys are in. Every test fills seodocument in SetUp, pumps events through
 * WaitForKeys and reads ids by position with IdAt.
 */
#include "seodmfixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/documentlistquery.h>
#include <seo/store/seodm.h>

#include <host/error.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using seo::SEODM;
using seo::SqlDataSet;

// The document list over more rows than it reads at once: the first rows come with the
// opening, the keys of the others after it, in the background, and every other row a window
// at a time.
class KeysetDataSetTest : public SeoDmFixture {
protected:
    // More rows than the first reading and than a few windows, and not a round number.
    static constexpr int Rows = 3 * SqlDataSet::HeadRows + 57;

    void SetUp() override
    {
        SeoDmFixture::SetUp();
        Connect();
        SEODM()->SetCarrierStatus(true);
        QSqlQuery query(s_db->Connection());
        // The seq_1_to_N table gives ids 1..Rows. `number` counts down from them, N- and Rows
        // minus the id padded to four digits, so id Rows has N-0000 and id 3 has N-(Rows-3).
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, `number`, "
            "status, statusdate, userid) SELECT seq, UUID(), 'W', -1, "
            "CONCAT('N-', LPAD(%1 - seq, 4, '0')), 'Sent', '2026-12-01', 1 FROM seq_1_to_%1")
                                   .arg(Rows)))
            << query.lastError().text().toStdString();
    }

    void TearDown() override
    {
        // The list is closed first so that no background read still uses the table when it is
        // renamed back.
        SEODM()->SeoDocumentZQ->Close();
        // This only undoes the rename in KeysThatCannotBeReadAreReported. In the other tests
        // seodocument_away does not exist, and the unchecked statement just fails.
        QSqlQuery(s_db->Connection())
            .exec(QStringLiteral("RENAME TABLE seodocument_away TO seodocument"));
        SeoDmFixture::TearDown();
    }

    static SqlDataSet &List() { return *SEODM()->SeoDocumentZQ; }

    // Lets the background reading of keys come in.
    static void WaitForKeys()
    {
        QElapsedTimer timer;
        timer.start();
        // Keys arrive through events, so the loop pumps them in slices of up to 50 ms. After 30 s
        // it stops, and the following assertions fail instead of hanging.
        while (!List().AllRowsKnown() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    static qint64 IdAt(int row)
    {
        return List().ValueAt(row, List().FieldIndex(QStringLiteral("seodocumentid"))).toLongLong();
    }
};

TEST_F(KeysetDataSetTest, OpensWithTheFirstRowsAndLearnsOfTheOthersAfterwards)
{
    QSignalSpy appended(&List(), &SqlDataSet::RowsAppended);
    List().Open();
    // Right after Open only the first HeadRows rows are counted, before any key comes in.
    EXPECT_EQ(List().RecordCount(), SqlDataSet::HeadRows);
    EXPECT_FALSE(List().AllRowsKnown());
    WaitForKeys();
    ASSERT_EQ(List().RecordCount(), Rows);
    ASSERT_EQ(appended.size(), 1);
    // One signal covers every later row, from index HeadRows to Rows - 1 inclusive.
    EXPECT_EQ(appended[0], (QList<QVariant>{SqlDataSet::HeadRows, Rows - 1}));
    // Newest first, every row read where it is asked for, the last ones too.
    for (const int row : {0, SqlDataSet::HeadRows - 1, SqlDataSet::HeadRows, Rows / 2, Rows - 1}) {
        SCOPED_TRACE(row);
        // The default order is newest first: position r holds id Rows - r and number N-r, whether
        // r is in the first read or in a later window.
        EXPECT_EQ(IdAt(row), Rows - row);
        EXPECT_EQ(List().TextAt(row, List().FieldIndex(QStringLiteral("number"))),
                  QStringLiteral("N-%1").arg(row, 4, 10, QLatin1Char('0')));
    }
}

TEST_F(KeysetDataSetTest, LocateAndLastWaitForTheKeys)
{
    List().Open();
    ASSERT_FALSE(List().AllRowsKnown());
    // The keys are still unknown here, so Locate has to wait for them. Id 3 is at position Rows -
    // 3 in descending order.
    ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), 3));
    EXPECT_EQ(List().RecNo(), Rows - 3);
    EXPECT_EQ(List().Value(QStringLiteral("number")).toString(),
              QStringLiteral("N-%1").arg(Rows - 3, 4, 10, QLatin1Char('0')));
    EXPECT_FALSE(List().Locate(QStringLiteral("seodocumentid"), Rows + 1));
    List().Last();
    // Last also waits, so it lands on the oldest row, id 1, and not on row HeadRows - 1.
    EXPECT_EQ(IdAt(List().RecNo()), 1);
}

TEST_F(KeysetDataSetTest, TheDatabaseSortsInTheBackgroundAndTheCurrentRowStays)
{
    List().Open();
    WaitForKeys();
    ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), 42));
    QSignalSpy reordered(&List(), &SqlDataSet::Reordered);
    // Ascending number is the same order as descending id, so the rows stay in place, and the
    // checks below test what stays current.
    List().SetSortedFields(QStringLiteral("number ASC"));
    // A long list shows its old order until the new one has been read.
    EXPECT_TRUE(List().Reordering());
    EXPECT_EQ(IdAt(0), Rows);
    ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), 43));
    WaitForKeys();
    EXPECT_FALSE(List().Reordering());
    EXPECT_EQ(reordered.size(), 1);
    // Numbers count down as ids count up.
    EXPECT_EQ(IdAt(0), Rows);
    EXPECT_EQ(IdAt(Rows - 1), 1);
    EXPECT_EQ(List().RecordCount(), Rows);
    // Row 43, current while the sort ran, stays current, not row 42, which was current when the
    // sort was asked for.
    EXPECT_EQ(IdAt(List().RecNo()), 43) << "the row current when the order came";
    // An unknown field throws host::Error and keeps the previous sort.
    EXPECT_THROW(List().SetSortedFields(QStringLiteral("nosuchfield")), host::Error);
    EXPECT_EQ(List().SortedFields(), QStringLiteral("number ASC")) << "a bad sort changes nothing";
}

TEST_F(KeysetDataSetTest, KeysThatCannotBeReadAreReportedAndTheFirstRowsStay)
{
    QSignalSpy failed(&List(), &SqlDataSet::LoadFailed);
    List().Open();
    // The table goes away between the first rows and the others' keys.
    QSqlQuery query(s_db->Connection());
    // Renaming the table makes the background key read fail after the first rows have been read.
    ASSERT_TRUE(query.exec(QStringLiteral("RENAME TABLE seodocument TO seodocument_away")));
    WaitForKeys();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains(QStringLiteral("seodocument")));
    // The failure is reported through LoadFailed, and the count stays at the HeadRows rows already
    // read.
    EXPECT_EQ(List().RecordCount(), SqlDataSet::HeadRows);
    EXPECT_EQ(IdAt(0), Rows);
}

TEST_F(KeysetDataSetTest, RowsGoneSinceTheKeysWereReadShowBlank)
{
    List().Open();
    WaitForKeys();
    QSqlQuery query(s_db->Connection());
    ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM seodocument WHERE seodocumentid <= 10")));
    // Positions come from the keys read before the delete: the last one (id 1) reads null, and
    // position Rows - 11 still holds id 11.
    EXPECT_TRUE(List().ValueAt(Rows - 1, 0).isNull());
    EXPECT_EQ(IdAt(Rows - 11), 11);
}

TEST_F(KeysetDataSetTest, ASortWhileTheKeysAreReadTakesTheirPlace)
{
    List().Open();
    ASSERT_FALSE(List().AllRowsKnown());
    List().SetSortedFields(QStringLiteral("number DESC"));
    // Only the last of two sorts asked for while keys load decides the final order.
    List().SetSortedFields(QStringLiteral("number ASC"));
    WaitForKeys();
    ASSERT_EQ(List().RecordCount(), Rows);
    EXPECT_EQ(IdAt(0), Rows);
    EXPECT_EQ(IdAt(Rows - 1), 1);
}

TEST_F(KeysetDataSetTest, AnInsertedRowIsPostedAndKeptAfterTheOthers)
{
    List().Open();
    WaitForKeys();
    List().Append();
    List().SetValue(QStringLiteral("type"), QStringLiteral("W"));
    List().SetValue(QStringLiteral("seodirection"), 1);
    List().SetValue(QStringLiteral("status"), QStringLiteral("Sent"));
    List().SetValue(QStringLiteral("statusdate"), QDateTime::currentDateTimeUtc());
    List().Post();
    EXPECT_EQ(List().RecordCount(), Rows + 1);
    EXPECT_EQ(List().RecNo(), Rows);
    // The posted row takes the next id, Rows + 1, and stays at the end, not sorted among the
    // others.
    EXPECT_EQ(IdAt(Rows), Rows + 1);
    List().Append();
    List().Cancel();
    // Cancelling an Append drops the unposted row, so the count stays at Rows + 1.
    EXPECT_EQ(List().RecordCount(), Rows + 1);
}

} // namespace
