/*
 * Exercises RowStore, a table of QVariant rows whose column count is fixed by Reset. One test
 * checks that a single appended row returns each value with its type, null-ness and time spec
 * intact. The other traces a row through replacing, removing, reordering, a width check and
 * clearing.
 */
#include <seo/store/rowstore.h>

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using seo::RowStore;

// Each value comes back with its type, its null-ness and its value.
TEST(RowStoreTest, ValuesComeBackAsStored)
{
    // The values cover a 64-bit integer too large for an int, typed nulls, an empty string,
    // non-ASCII text, local and UTC date-times, invalid dates, a byte array starting with a zero
    // byte, a string list and an invalid QVariant.
    const QList<QVariant> values{
        QVariant(qlonglong(9007199254740993LL)),
        QVariant(-1),
        QVariant(QMetaType::fromType<int>()),
        QVariant(QMetaType::fromType<QString>()),
        QVariant(QString()),
        QVariant(QStringLiteral("Šifra obj. odredišta – €")),
        QVariant(QDateTime(QDate(2026, 3, 29), QTime(2, 30, 15, 123))),
        QVariant(QDateTime(QDate(2026, 12, 1), QTime(9, 15), Qt::UTC)),
        QVariant(QDateTime()),
        QVariant(QDate(2024, 3, 5)),
        QVariant(QDate()),
        QVariant(QTime(23, 59, 59, 999)),
        QVariant(2.5),
        QVariant(true),
        QVariant(uint(4000000000U)),
        QVariant(QByteArray("\0\x01xml", 5)),
        QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")}),
        QVariant(),
    };
    RowStore store;
    // Reset fixes the width of every later row to the number of values, one column each.
    store.Reset(int(values.size()));
    store.Append(values);
    ASSERT_EQ(store.RowCount(), 1);
    for (int column = 0; column < values.size(); ++column) {
        SCOPED_TRACE(column);
        const QVariant stored = store.Value(0, column);
        EXPECT_EQ(stored.metaType(), values[column].metaType());
        EXPECT_EQ(stored.isNull(), values[column].isNull());
        EXPECT_EQ(store.IsNull(0, column), values[column].isNull());
        EXPECT_EQ(stored, values[column]);
        // QDateTime equality compares instants, so a UTC value turned into local time would still
        // compare equal. The time spec is therefore checked on its own.
        if (values[column].metaType() == QMetaType::fromType<QDateTime>()) {
            EXPECT_EQ(stored.toDateTime().timeSpec(), values[column].toDateTime().timeSpec());
        }
    }
}

// Rows start as 0..3. Replace(1) makes row 1 hold 10, and Remove(2) leaves 0, 10, 3.
// Reorder({2,0,1}) then puts old index 2 first, giving 3, 0, 10.
TEST(RowStoreTest, RowsAreReplacedRemovedAndReordered)
{
    RowStore store;
    store.Reset(2);
    for (int i = 0; i < 4; ++i)
        store.Append({QVariant(i), QVariant(QStringLiteral("row %1").arg(i))});
    store.Replace(1, {QVariant(10), QVariant(QStringLiteral("a longer text than before"))});
    store.Remove(2);
    store.Reorder({2, 0, 1});
    ASSERT_EQ(store.RowCount(), 3);
    EXPECT_EQ(store.Row(0), (QList<QVariant>{3, QStringLiteral("row 3")}));
    EXPECT_EQ(store.Row(1), (QList<QVariant>{0, QStringLiteral("row 0")}));
    EXPECT_EQ(store.Row(2), (QList<QVariant>{10, QStringLiteral("a longer text than before")}));
    // A one-column row in a two-column store must throw rather than be stored.
    EXPECT_THROW(store.Append({QVariant(1)}), std::exception) << "a row of the wrong width";
    // Clear drops the rows but keeps the column count set by Reset.
    store.Clear();
    EXPECT_EQ(store.RowCount(), 0);
    EXPECT_EQ(store.ColumnCount(), 2);
}

} // namespace
