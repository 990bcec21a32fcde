/*
 * Looks up the company's side by the stored numeric direction in a fixed three-row table. The
 * pointer it returns points into static storage, so it stays valid for the whole run.
 */
#include "companyside.h"

#include <array>

namespace seo {

const TCompanySide *CompanySideOf(const QVariant &seodirection)
{
    static constexpr std::array<TCompanySide, 3> sides{{
        {-1, edn::roSupplier, "DespatchSupplier", "O"},
        {0, edn::roCarrier, "Carrier", "T"},
        {1, edn::roCustomer, "DeliveryCustomer", "I"},
    }};
    bool isNumber = false;
    const int direction = seodirection.toInt(&isNumber);
    // Checked separately so that a null value never reaches the lookup, where it could be taken as
    // direction 0, the carrier.
    if (seodirection.isNull() || !isNumber)
        return nullptr;
    for (const TCompanySide &side : sides) {
        if (side.Direction == direction)
            return &side;
    }
    return nullptr;
}

} // namespace seo
