/*
 * Checks the letter each shipment method maps to, and whether that method's shipment stages name a
 * carrier. Seller, carrier and recipient do; personal pickup and personal delivery do not.
 */
#include "seo/domain/shipmentmethodtypehelper.h"

#include <gtest/gtest.h>

namespace {

using seo::TShipmentMethodTypeHelper;

struct MethodCase {
    edn::TShipmentMethodType method;
    char letter;
    bool carrier;
};

TEST(ShipmentMethodTypeHelper, EachMethodHasItsLetterAndSaysWhetherStagesNameACarrier)
{
    const MethodCase cases[] = {
        {edn::smtSeller, 's', true},
        {edn::smtCarrier, 't', true},
        {edn::smtRecipient, 'p', true},
        {edn::smtPersonalPickup, 'l', false},
        {edn::smtPersonalDelivery, 'd', false},
    };
    for (const MethodCase &c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(TShipmentMethodTypeHelper::ToChar(c.method), QLatin1Char(c.letter));
        EXPECT_EQ(TShipmentMethodTypeHelper::NamesCarrier(c.method), c.carrier);
    }
}

// Ordinals arrive from across the library boundary; 5 to 7 are still values of the type.
TEST(ShipmentMethodTypeHelper, OrdinalsOutsideEnumeration)
{
    for (const int ordinal : {5, 6, 7}) {
        SCOPED_TRACE(ordinal);
        const auto method = static_cast<edn::TShipmentMethodType>(ordinal);
        // An ordinal that names no enumerator gives character code 13 as its letter and never
        // names a carrier.
        EXPECT_EQ(TShipmentMethodTypeHelper::ToChar(method), QChar(13));
        EXPECT_FALSE(TShipmentMethodTypeHelper::NamesCarrier(method));
    }
}

} // namespace
