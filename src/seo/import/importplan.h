#pragma once

#include "partnerchoice.h"

#include <QList>

namespace seo {

// Everything the user decided before an import writes: the document's partner (its supplier,
// or the customer of a receipt advice the company received) and the carrier of each stage
// (Kind::None for a stage whose shipment method names no carrier).
struct TImportPlan {
    TPartnerChoice Partner;
    QList<TPartnerChoice> Carriers;
};

} // namespace seo
