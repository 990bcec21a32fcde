/*
 * Maps each shipment method to its one-letter code and its carrier flag through one five-entry
 * table, which both public methods search with the same linear scan.
 */
#include "seo/domain/shipmentmethodtypehelper.h"

#include <array>

namespace seo {

namespace {

struct ShipmentMethodCode {
    edn::TShipmentMethodType method;
    char letter;
    bool carrier;
};

constexpr std::array<ShipmentMethodCode, 5> kCodes{{
    {edn::smtSeller, 's', true},
    {edn::smtCarrier, 't', true},
    {edn::smtRecipient, 'p', true},
    {edn::smtPersonalPickup, 'l', false},
    {edn::smtPersonalDelivery, 'd', false},
}};

const ShipmentMethodCode *Find(edn::TShipmentMethodType method)
{
    for (const ShipmentMethodCode &code : kCodes) {
        if (code.method == method)
            return &code;
    }
    // A method missing from the table gives nullptr, which ToChar turns into character code 13 and
    // NamesCarrier turns into false.
    return nullptr;
}

} // namespace

QChar TShipmentMethodTypeHelper::ToChar(edn::TShipmentMethodType method)
{
    const ShipmentMethodCode *code = Find(method);
    return code ? QChar(QLatin1Char(code->letter)) : QChar(13);
}

bool TShipmentMethodTypeHelper::NamesCarrier(edn::TShipmentMethodType method)
{
    const ShipmentMethodCode *code = Find(method);
    return code && code->carrier;
}

} // namespace seo
