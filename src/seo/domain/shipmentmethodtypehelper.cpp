#include "seo/domain/shipmentmethodtypehelper.h"

#include "host/error.h"

#include <QString>

#include <array>

namespace seo {

namespace {

struct ShipmentMethodCode {
    edn::TShipmentMethodType method;
    char letter;
    int number;
};

constexpr std::array<ShipmentMethodCode, 5> kCodes{{
    {edn::smtSeller, 's', 1},
    {edn::smtCarrier, 't', 2},
    {edn::smtRecipient, 'p', 3},
    {edn::smtPersonalPickup, 'l', 4},
    {edn::smtPersonalDelivery, 'd', 5},
}};

const ShipmentMethodCode *find(edn::TShipmentMethodType method)
{
    for (const ShipmentMethodCode &code : kCodes) {
        if (code.method == method)
            return &code;
    }
    return nullptr;
}

} // namespace

edn::TShipmentMethodType TShipmentMethodTypeHelper::FromChar(QChar c)
{
    for (const ShipmentMethodCode &code : kCodes) {
        if (c == QLatin1Char(code.letter))
            return code.method;
    }
    throw host::Error(QStringLiteral("Unknown TShipmentMethodType value: %1").arg(c));
}

QChar TShipmentMethodTypeHelper::ToChar(edn::TShipmentMethodType method)
{
    const ShipmentMethodCode *code = find(method);
    return code ? QChar(QLatin1Char(code->letter)) : QChar(13);
}

edn::TShipmentMethodType TShipmentMethodTypeHelper::FromInteger(int n)
{
    for (const ShipmentMethodCode &code : kCodes) {
        if (n == code.number)
            return code.method;
    }
    throw host::Error(QStringLiteral("Unknown TShipmentMethodType value: %1").arg(n));
}

int TShipmentMethodTypeHelper::ToInteger(edn::TShipmentMethodType method)
{
    const ShipmentMethodCode *code = find(method);
    return code ? code->number : 0;
}

} // namespace seo
