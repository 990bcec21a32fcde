/*
 * Tests how RoleOf and ModelOf turn a row's direction and document type into the service's role
 * and model: direction -1 gives supplier, 0 gives carrier and 1 gives customer, and it may arrive
 * as a number or as the string "1"; type "W" gives despatch advices and "J" gives receipt advices.
 * A null, out-of-range or non-numeric direction, or an unknown type, throws host::Error.
 */
#include <seo/actions/documentroute.h>
#include <seo/domain/resourcestrings.h>

#include <host/error.h>

#include <gtest/gtest.h>

namespace {

TEST(DocumentRoute, RoleFollowsTheDirectionAndModelTheType)
{
    struct Case {
        QVariant direction;
        const char *type;
        edn::TRole role;
        edn::TModel model;
    };
    const Case cases[] = {
        {-1, "W", edn::roSupplier, edn::moDespatchAdvices},
        {0, "J", edn::roCarrier, edn::moReceiptAdvices},
        {QStringLiteral("1"), "W", edn::roCustomer, edn::moDespatchAdvices},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction.toString().toStdString());
        EXPECT_EQ(seo::RoleOf(c.direction), c.role);
        EXPECT_EQ(seo::ModelOf(QLatin1String(c.type)), c.model);
    }
}

// A row whose direction or type the module does not know asks the service nothing.
TEST(DocumentRoute, AnUnknownDirectionOrTypeIsRefused)
{
    for (const QVariant &direction : {QVariant(), QVariant(5), QVariant(QStringLiteral("x"))}) {
        SCOPED_TRACE(direction.toString().toStdString());
        try {
            seo::RoleOf(direction);
            ADD_FAILURE() << "accepted";
        } catch (const host::Error &error) {
            EXPECT_EQ(error.Text(), seo::res::SEO_DIRECTION_NOT_RECOGNISED);
        }
    }
    // The lowercase "w" case shows that the type must match exactly, letter case included.
    for (const char *type : {"", "R", "w"}) {
        SCOPED_TRACE(type);
        EXPECT_THROW(seo::ModelOf(QLatin1String(type)), host::Error);
    }
}

} // namespace
