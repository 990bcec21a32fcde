/*
 * Checks that CurrentRowSnapshot turns the document list's current row into a TRowSnapshot. A
 * closed list gives an empty snapshot. Null columns come back as absent values or false flags. An
 * edit in progress shows in the snapshot until Cancel brings back the stored row. Two rows are
 * made with AddSeoRow and one direct UPDATE, and each is made current with Locate before it is
 * read.
 */
#include "uifixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/currentrowsnapshot.h>

#include <QSqlError>
#include <QSqlQuery>

namespace {

using seo::SEODM;
using seo::TRowSnapshot;

using CurrentRowSnapshotTest = UiFixture;

TEST_F(CurrentRowSnapshotTest, ReadsTheCurrentRowWithItsNullsAndPendingEdits)
{
    AddSeoRow({.Id = 1, .Type = QStringLiteral("J"), .Direction = -1,
               .Status = QStringLiteral("Received")});
    // Row 2 has a null direction, and the UPDATE below clears its seoid, so its snapshot expects
    // HasSeoId false, HasTransportationStart true and Direction std::nullopt.
    AddSeoRow({.Id = 2, .Direction = QVariant(), .DocumentId = 7});
    QSqlQuery query(s_db->Connection());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "UPDATE seodocument SET seoid = NULL, transportationstartdate = '2026-12-01 10:00:00' "
        "WHERE seodocumentid = 2")))
        << query.lastError().text().toStdString();
    // A row without direction is listed only with the carrier switch on.
    SEODM()->SetCarrierStatus(true);
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    // Before Open there is no current row, so even HasRow stays false.
    EXPECT_EQ(seo::CurrentRowSnapshot(list), TRowSnapshot{}) << "closed";
    list.Open();

    const TRowSnapshot receipt{.Type = QStringLiteral("J"), .Direction = -1,
                               .Status = QStringLiteral("Received"), .HasSeoId = true,
                               .HasRow = true};
    // Row 2 was added without Type or Status, so "W" and "Sent" are the values the row has when
    // they are not given.
    const TRowSnapshot linked{.Type = QStringLiteral("W"), .Direction = std::nullopt,
                              .Status = QStringLiteral("Sent"), .DocumentId = 7,
                              .HasTransportationStart = true, .HasRow = true};
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));
    EXPECT_EQ(seo::CurrentRowSnapshot(list), receipt);
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 2));
    EXPECT_EQ(seo::CurrentRowSnapshot(list), linked);

    list.Edit();
    list.SetValue(QStringLiteral("status"), QStringLiteral("Cancelled"));
    TRowSnapshot edited = linked;
    edited.Status = QStringLiteral("Cancelled");
    edited.Editing = true;
    // The snapshot reads the pending value and sets Editing, before anything is posted.
    EXPECT_EQ(seo::CurrentRowSnapshot(list), edited);
    list.Cancel();
    EXPECT_EQ(seo::CurrentRowSnapshot(list), linked);
}

} // namespace
