#include "host/error.h"
#include "seo/domain/shipmentmethodtypehelper.h"

#include <gtest/gtest.h>

namespace {

using seo::TShipmentMethodTypeHelper;

struct MethodCase {
    edn::TShipmentMethodType method;
    char letter;
    int number;
};

constexpr MethodCase kMethods[] = {
    {edn::smtSeller, 's', 1},
    {edn::smtCarrier, 't', 2},
    {edn::smtRecipient, 'p', 3},
    {edn::smtPersonalPickup, 'l', 4},
    {edn::smtPersonalDelivery, 'd', 5},
};

TEST(ShipmentMethodTypeHelper, MethodsConvertBothWays)
{
    for (const MethodCase &c : kMethods) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(TShipmentMethodTypeHelper::ToChar(c.method), QLatin1Char(c.letter));
        EXPECT_EQ(TShipmentMethodTypeHelper::FromChar(QLatin1Char(c.letter)), c.method);
        EXPECT_EQ(TShipmentMethodTypeHelper::ToInteger(c.method), c.number);
        EXPECT_EQ(TShipmentMethodTypeHelper::FromInteger(c.number), c.method);
    }
}

TEST(ShipmentMethodTypeHelper, IntegersAreInverseOnOneToFive)
{
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TShipmentMethodTypeHelper::ToInteger(TShipmentMethodTypeHelper::FromInteger(n)),
                  n);
    }
}

// Ordinals arrive from across the library boundary; 5 to 7 are still values of the type.
TEST(ShipmentMethodTypeHelper, OrdinalsOutsideEnumeration)
{
    for (const int ordinal : {5, 6, 7}) {
        SCOPED_TRACE(ordinal);
        const auto method = static_cast<edn::TShipmentMethodType>(ordinal);
        EXPECT_EQ(TShipmentMethodTypeHelper::ToChar(method), QChar(13));
        EXPECT_EQ(TShipmentMethodTypeHelper::ToInteger(method), 0);
    }
}

TEST(ShipmentMethodTypeHelper, OtherCharactersRaiseAndNameTheCharacter)
{
    const QChar chars[] = {
        QLatin1Char('S'), QLatin1Char('T'), QLatin1Char('a'), QLatin1Char(' '),
        QChar(13), QChar(0x0161) /* š */,
    };
    for (const QChar c : chars) {
        SCOPED_TRACE(int(c.unicode()));
        try {
            TShipmentMethodTypeHelper::FromChar(c);
            ADD_FAILURE() << "no error raised";
        } catch (const host::Error &e) {
            EXPECT_EQ(e.Text(), QStringLiteral("Unknown TShipmentMethodType value: ") + c);
        }
    }
}

TEST(ShipmentMethodTypeHelper, OtherNumbersRaiseAndNameTheNumber)
{
    for (const int n : {0, 6, -1, 115}) {
        SCOPED_TRACE(n);
        try {
            TShipmentMethodTypeHelper::FromInteger(n);
            ADD_FAILURE() << "no error raised";
        } catch (const host::Error &e) {
            EXPECT_EQ(e.Text(), QStringLiteral("Unknown TShipmentMethodType value: %1").arg(n));
        }
    }
}

} // namespace
