/*
 * Tests host::PartnerService::PickPartner against a shared test database that holds two partners.
 * A timer callback answers the picker by typing a filter and pressing a button of the wanted role.
 * The checks cover a partner found by name or by tax number coming back with all its numbers,
 * cancelling returning false, and a database error reaching the caller as host::Error. The error
 * test renames the partner table away, and TearDown renames it back.
 */
#include "support/testdatabase.h"

#include <host/error.h>
#include <host/partnerservice.h>
#include <host/partnerdesc.h>
#include <host/sqlpickerdialog.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class PartnerServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }
    void SetUp() override
    {
        // Skips the test when no database server is reachable, and SetUp then returns before
        // touching the tables.
        TestDatabase::SkipWithoutServer();
        if (IsSkipped())
            return;
        s_db->Exec(QStringLiteral("DELETE FROM partner"));
        // Partner 2 has no debtor company number, so only partner 1 shows that field being read.
        s_db->Exec(QStringLiteral(
            "INSERT INTO partner (partnerid, `name`, code, `number`, debtorcompanynumber) VALUES "
            "(1, 'Mlekara Šabac d.o.o.', '100200300', '07654321', '12345'), "
            "(2, 'Pekara Kruna d.o.o.', '100200301', '07654322', NULL)"));
    }
    void TearDown() override
    {
        // IF EXISTS makes this undo the rename done by ADatabaseErrorReachesTheCaller and do
        // nothing after the other tests.
        if (!IsSkipped())
            s_db->Exec(QStringLiteral("RENAME TABLE IF EXISTS partner_away TO partner"));
    }

    // Answers the picker once it shows: types a filter and presses a button.
    static void WhenPickerShows(const QString &typed, QDialogButtonBox::ButtonRole role)
    {
        // Queued before the picker opens; with a zero delay it runs from inside the dialog's modal
        // loop, when the picker is the active modal widget.
        QTimer::singleShot(0, [typed, role] {
            auto *picker = qobject_cast<host::SqlPickerDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            picker->findChild<QLineEdit *>()->setText(typed);
            // Clicking a button of the given role ends the dialog with that role's result.
            for (QAbstractButton *button : picker->findChild<QDialogButtonBox *>()->buttons()) {
                if (picker->findChild<QDialogButtonBox *>()->buttonRole(button) == role)
                    button->click();
            }
        });
    }

    static std::unique_ptr<TestDatabase> s_db;
};

std::unique_ptr<TestDatabase> PartnerServiceTest::s_db;

TEST_F(PartnerServiceTest, PicksThePartnerFoundWithItsNumbers)
{
    host::PartnerService service(s_db->Connection(), nullptr);
    host::TPartnerDesc partner;
    // "Mle" matches only the first partner by name.
    WhenPickerShows(QStringLiteral("Mle"), QDialogButtonBox::AcceptRole);
    ASSERT_TRUE(service.PickPartner(partner));
    EXPECT_EQ(partner.PartnerId, 1);
    EXPECT_EQ(partner.Name, QStringLiteral("Mlekara Šabac d.o.o."));
    EXPECT_EQ(partner.Code, QStringLiteral("100200300"));
    EXPECT_EQ(partner.CompanyNumber, QStringLiteral("07654321"));
    EXPECT_EQ(partner.DebtorCompanyNumber, QStringLiteral("12345"));

    // The second partner is found by its code, its tax number.
    WhenPickerShows(QStringLiteral("100200301"), QDialogButtonBox::AcceptRole);
    ASSERT_TRUE(service.PickPartner(partner)) << "found by its tax number too";
    EXPECT_EQ(partner.Name, QStringLiteral("Pekara Kruna d.o.o."));

    // With the reject role the call returns false, whatever filter was typed.
    WhenPickerShows(QString(), QDialogButtonBox::RejectRole);
    EXPECT_FALSE(service.PickPartner(partner));
}

TEST_F(PartnerServiceTest, ADatabaseErrorReachesTheCaller)
{
    // No picker answer is queued, so the test relies on the failing query throwing before any
    // dialog would wait for input.
    s_db->Exec(QStringLiteral("RENAME TABLE partner TO partner_away"));
    host::PartnerService service(s_db->Connection(), nullptr);
    host::TPartnerDesc partner;
    EXPECT_THROW(service.PickPartner(partner), host::Error);
}

} // namespace
