/*
 * Tests host::DocumentService on a real database with two fixtures. DocumentNumberTest shares one
 * TestDatabase per suite and clears it before each test. It seeds two despatch advices numbered
 * without any stored sequence. It then checks how NextDocumentNumber continues, splits and
 * restarts series, and that concurrent connections never share a number. DocumentLookupTest builds
 * a fresh TestDatabase per test and checks FindDocument by id, including ids beyond 32 bits. It
 * also checks PickDocument, answering the picker from a timer callback that runs once the dialog's
 * modal loop starts.
 */
#include "support/testdatabase.h"

#include <host/documentservice.h>
#include <host/setupsession.h>
#include <host/sqlpickerdialog.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DocumentNumberTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }
    void SetUp() override
    {
        // Both tables are cleared, so each test sees only the two seeded documents and no stored
        // sequence state.
        s_db->Exec(QStringLiteral("DELETE FROM documentnumber"));
        s_db->Exec(QStringLiteral("DELETE FROM document"));
        // Two despatch advices of 2026 were numbered before the sequence was kept.
        s_db->Exec(QStringLiteral("INSERT INTO document (documenttype, number, "
                                  "documentissuedate) VALUES ('W', 'W-2026-00001', "
                                  "'2026-03-01'), ('W', 'W-2026-00002', '2026-04-01')"));
    }

    static std::unique_ptr<TestDatabase> s_db;
};

std::unique_ptr<TestDatabase> DocumentNumberTest::s_db;

TEST_F(DocumentNumberTest, EachSequenceGoesOnFromWhatIsThere)
{
    host::DocumentService service(s_db->Connection(), nullptr);
    struct Case {
        const char *type;
        const char *returnFlag;
        QDate date;
        int unit;
        const char *expected;
    };
    // The cases run in order against shared state, and each depends on those before it. The first
    // continues from the seeded 00002 to 00003. A return (flag "y") opens its own WP series at
    // 00001, and a new year restarts at 00001. Unit 3 gets a W-3 series of its own. Unit 0 in 2026
    // then continues at 00005, because the earlier cases took 00003 and 00004. Type R starts its
    // own series.
    const Case cases[] = {
        {"W", "n", QDate(2026, 12, 1), 0, "W-2026-00003"},
        {"W", "n", QDate(2026, 12, 2), 0, "W-2026-00004"},
        {"W", "y", QDate(2026, 12, 2), 0, "WP-2026-00001"},
        {"W", "n", QDate(2027, 1, 2), 0, "W-2027-00001"},
        {"W", "n", QDate(2026, 12, 3), 3, "W-3-2026-00001"},
        {"W", "n", QDate(2026, 12, 3), 0, "W-2026-00005"},
        {"R", "n", QDate(2026, 12, 3), 0, "R-2026-00001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(service.NextDocumentNumber(QLatin1String(c.type), QLatin1String(c.returnFlag),
                                             c.date, c.unit),
                  QLatin1String(c.expected));
    }
}

// Workstations taking numbers at the same moment, each on its own connection.
TEST_F(DocumentNumberTest, TwoWorkstationsNeverGetTheSameNumber)
{
    // With 40 per thread after the seeded 00002, the highest expected number is 2 + 80 = 82.
    constexpr int PerWorkstation = 40;
    // Each thread writes only its own list, and the lists are read only after both wait() calls
    // return, so no lock is needed.
    QStringList numbers[2];
    std::unique_ptr<QThread> workstations[2];
    // Each thread clones this connection, because a QSqlDatabase connection may be used only from
    // the thread that created it.
    const QString original = s_db->Connection().connectionName();
    for (int w = 0; w < 2; ++w) {
        workstations[w].reset(QThread::create([&numbers, &original, w] {
            // A unique name per thread keeps the two clones from replacing each other among Qt's
            // named connections.
            const QString name = QUuid::createUuid().toString();
            {
                // The inner scope ends every handle to the connection, the service's included,
                // before removeDatabase runs below.
                QSqlDatabase connection = QSqlDatabase::cloneDatabase(original, name);
                ASSERT_TRUE(connection.open());
                // Session settings belong to each server connection, so the clone gets them
                // through SetUpSession just as the host's own connection does.
                host::SetUpSession(connection);
                host::DocumentService service(connection, nullptr);
                for (int i = 0; i < PerWorkstation; ++i)
                    numbers[w] << service.NextDocumentNumber(QStringLiteral("W"),
                                                             QStringLiteral("n"),
                                                             QDate(2026, 12, 1), 0);
            }
            // Called only after the scope closes; removing a connection that is still in use makes
            // Qt warn.
            QSqlDatabase::removeDatabase(name);
        }));
    }
    for (auto &workstation : workstations)
        workstation->start();
    for (auto &workstation : workstations)
        workstation->wait();
    const QStringList all = numbers[0] + numbers[1];
    ASSERT_EQ(all.size(), 2 * PerWorkstation);
    // Duplicates collapse in the set, so a size below 80 means two threads got the same number.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 2 * PerWorkstation);
    // The last of 80 consecutive numbers after 00002 is 00082; its presence is the check that no
    // number was skipped.
    EXPECT_TRUE(all.contains(QStringLiteral("W-2026-00082"))) << "no number skipped";
}

// A fresh database per test, unlike the shared suite above, because these tests insert partners
// and documents without clearing them first.
class DocumentLookupTest : public ::testing::Test {
protected:
    TestDatabase m_db;
};

// A document read by its id describes it as the picker does; ids go beyond 32 bits.
TEST_F(DocumentLookupTest, ReadsTheDocumentOfAnIdAndOnlyThat)
{
    // Ids from 5000000001 up do not fit a 32-bit int, so any narrowing on the way through the
    // service would change them.
    m_db.Exec(QStringLiteral(
        "INSERT INTO partner (partnerid, `name`) VALUES (5000000001, 'Kupac')"));
    m_db.Exec(QStringLiteral(
        "INSERT INTO document (documentid, documenttype, direction, `number`, documentissuedate, "
        "partnerid, partneraddressid, warehouseid) VALUES "
        "(5000000123, 'W', -1, 'W-2026-00017', '2026-12-04', 5000000001, 5000000002, "
        "5000000003), (5000000124, 'J', 0, NULL, NULL, NULL, NULL, NULL)"));
    host::DocumentService service(m_db.Connection(), nullptr);
    struct Case {
        qint64 id;
        bool found;
        host::TDocumentDesc expected;
    };
    // The second document has NULL in every optional column, yet it must be found, with an empty
    // number and date and zero ids. The third id has no row, so FindDocument returns false and the
    // description stays default.
    const Case cases[] = {
        {5000000123, true,
         {5000000123, QStringLiteral("W"), -1, QStringLiteral("W-2026-00017"), QDate(2026, 12, 4),
          5000000001, 5000000002, 5000000003}},
        {5000000124, true, {5000000124, QStringLiteral("J"), 0, {}, {}, 0, 0, 0}},
        {5000000125, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh description per case, so fields left over from an earlier case cannot make a
        // miss look like a match.
        host::TDocumentDesc document;
        EXPECT_EQ(service.FindDocument(c.id, document), c.found);
        EXPECT_EQ(document.DocumentId, c.expected.DocumentId);
        EXPECT_EQ(document.DocumentTypeCode, c.expected.DocumentTypeCode);
        EXPECT_EQ(document.Direction, c.expected.Direction);
        EXPECT_EQ(document.Number, c.expected.Number);
        EXPECT_EQ(document.IssueDate, c.expected.IssueDate);
        EXPECT_EQ(document.PartnerId, c.expected.PartnerId);
        EXPECT_EQ(document.PartnerAddressId, c.expected.PartnerAddressId);
        EXPECT_EQ(document.WarehouseId, c.expected.WarehouseId);
    }
}

// The picker offers the documents of the type and direction asked for, under readable headers
// with dates as the user writes them, and hands back the whole description of the one picked.
TEST_F(DocumentLookupTest, ThePickerOffersOneTypeAndDirectionReadably)
{
    m_db.Exec(QStringLiteral(
        "INSERT INTO partner (partnerid, `name`) VALUES (1, 'Kupac d.o.o.')"));
    // Only document 11 is type W with direction 1; document 12 differs in direction, and 13 and 14
    // differ in type.
    m_db.Exec(QStringLiteral(
        "INSERT INTO document (documentid, documenttype, direction, `number`, documentissuedate, "
        "partnerid, partneraddressid, warehouseid) VALUES "
        "(11, 'W', 1, 'W-2026-00011', '2026-12-03', 1, 2, 3), "
        "(12, 'W', -1, 'W-2026-00012', '2026-12-03', 1, 2, 3), "
        "(13, 'J', 1, 'J-2026-00013', '2026-12-03', 1, 2, 3), "
        "(14, 'F', 1, 'F-2026-00014', '2026-12-03', 1, 2, 3)"));
    host::DocumentService service(m_db.Connection(), nullptr);
    struct Shown {
        QString title;
        QStringList headers;
        QList<QStringList> rows;
    } shown;
    // Queued before PickDocument runs; with a zero delay it fires from the dialog's modal loop,
    // while the picker is the active modal widget.
    QTimer::singleShot(0, [&shown] {
        auto *picker = qobject_cast<host::SqlPickerDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        shown.title = picker->windowTitle();
        const QTableView *table = picker->findChild<QTableView *>();
        const QAbstractItemModel *model = table->model();
        // Only visible columns are collected, so columns the picker hides are left out of what the
        // user is said to see.
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!table->isColumnHidden(column))
                shown.headers << model->headerData(column, Qt::Horizontal).toString();
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                if (!table->isColumnHidden(column))
                    cells << model->index(row, column).data().toString();
            }
            shown.rows << cells;
        }
        // Accepting ends the modal loop, so PickDocument can return and fill picked.
        picker->accept();
    });
    host::TDocumentDesc picked;
    ASSERT_TRUE(service.PickDocument(picked, QStringLiteral("W"), 1));
    EXPECT_EQ(shown.title, QStringLiteral("Izbor dokumenta: Otpremnica, izlazna"));
    EXPECT_EQ(shown.headers, (QStringList{QStringLiteral("Broj"), QStringLiteral("Datum"),
                                          QStringLiteral("Partner")}));
    // The date shows as day.month.year, so 2026-12-03 appears as 03.12.2026.
    EXPECT_EQ(shown.rows, (QList<QStringList>{{QStringLiteral("W-2026-00011"),
                                               QStringLiteral("03.12.2026"),
                                               QStringLiteral("Kupac d.o.o.")}}));
    EXPECT_EQ(picked.DocumentId, 11);
    EXPECT_EQ(picked.DocumentTypeCode, QStringLiteral("W"));
    EXPECT_EQ(picked.Direction, 1);
    EXPECT_EQ(picked.IssueDate, QDate(2026, 12, 3));
    EXPECT_EQ(picked.WarehouseId, 3);
}

} // namespace
