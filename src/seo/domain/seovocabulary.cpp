/*
 * Looks up the service's status and event-type codes in two fixed code-to-caption tables, and maps
 * a status caption back to its code. Each table is a function-local static array of TMapDesc
 * pairs, built on the first call. The code-to-caption lookups go through findDescription, a linear
 * search where the first match wins. GetSeoName searches the same status table in the other
 * direction. FillSeoCaptions reads the status table in order, so the pick list and the lookups
 * share one source.
 */
#include "seo/domain/seovocabulary.h"

#include "seo/domain/resourcestrings.h"

#include <algorithm>

namespace seo {

namespace {

// Serves either table because the array size is a template parameter. The comparison is exact
// QString equality, so "sent" does not find "Sent". With no match an empty QString comes back,
// which a caller cannot tell apart from a known code whose caption is empty.
template<std::size_t N>
QString findDescription(const std::array<TMapDesc, N> &map, const QString &code)
{
    const auto it = std::find_if(map.begin(), map.end(),
                                 [&code](const TMapDesc &entry) { return entry.Name == code; });
    return it == map.end() ? QString() : it->Description;
}

} // namespace

// The maps are built on first use rather than at load time, so that they never read a caption
// constant of another translation unit before it is initialised.
const std::array<TMapDesc, 10> &SeoVocabulary::CSeoMap()
{
    // Initialised once, on the first call, and thread-safely under the C++ rules for static
    // locals. Every later call returns a reference to the same array, so a caller may keep that
    // reference.
    static const std::array<TMapDesc, 10> map{{
        {QStringLiteral("Pending"), res::STATUS_PENDING_CAPTION},
        {QStringLiteral("Sent"), res::STATUS_SENT_CAPTION},
        {QStringLiteral("Received"), res::STATUS_RECEIVED_CAPTION},
        {QStringLiteral("Cancelled"), res::STATUS_CANCELLED_CAPTION},
        {QStringLiteral("Delivered"), res::STATUS_DELIVERED_CAPTION},
        {QStringLiteral("Delivery confirmed"), res::STATUS_DELIVERY_CONFIRMED_CAPTION},
        {QStringLiteral("Accepted"), res::STATUS_ACCEPTED_CAPTION},
        {QStringLiteral("Seized"), res::STATUS_SEIZED_CAPTION},
        {QStringLiteral("Rejected"), res::STATUS_REJECTED_CAPTION},
        {QStringLiteral("Fulfilled"), res::STATUS_FULFILLED_CAPTION},
    }};
    return map;
}

const std::array<TMapDesc, 35> &SeoVocabulary::CSeoETMap()
{
    // The element count in the type must match the header's declaration. Lookups only need exact
    // matches, so the order here matters only for which entry would win if a code were listed
    // twice.
    static const std::array<TMapDesc, 35> map{{
        {QStringLiteral("DocumentRequest.Pending"), res::STATUS_DR_PENDING_CAPTION},
        {QStringLiteral("DocumentRequest.Failed"), res::STATUS_DR_FAILED_CAPTION},
        {QStringLiteral("DocumentRequest.Succeeded"), res::STATUS_DR_SUCCEDED_CAPTION},
        {QStringLiteral("DespatchSupplier.DespatchAdviceCreated"),
         res::STATUS_DS_DA_CREATED_CAPTION},
        {QStringLiteral("DespatchSupplier.DespatchAdviceSent"), res::STATUS_DS_DA_SENT_CAPTION},
        {QStringLiteral("DespatchSupplier.DespatchAdviceCancelled"),
         res::STATUS_DS_DA_CANCELLED_CAPTION},
        {QStringLiteral("DespatchSupplier.Transshipment"), res::STATUS_DS_TRANSSHIPMENT_CAPTION},
        {QStringLiteral("DespatchSupplier.TransportationStarted"),
         res::STATUS_DS_TRANSPORTATION_STARTED_CAPTION},
        {QStringLiteral("DespatchSupplier.DeliveryConfirmed"),
         res::STATUS_DS_DELIVERY_CONFIRMED_CAPTION},
        {QStringLiteral("DespatchSupplier.DespatchAdviceFulfilled"),
         res::STATUS_DS_DA_FULFILLED_CAPTION},
        {QStringLiteral("DespatchSupplier.ReceiptAdviceCreated"),
         res::STATUS_DS_RA_CREATED_CAPTION},
        {QStringLiteral("DespatchSupplier.ReceiptAdviceReceived"),
         res::STATUS_DS_RA_RECEIVED_CAPTION},
        {QStringLiteral("DespatchSupplier.ReceiptAdviceAccepted"),
         res::STATUS_DS_RA_ACCEPTED_CAPTION},
        {QStringLiteral("DespatchSupplier.ReceiptAdviceRejected"),
         res::STATUS_DS_RA_REJECTED_CAPTION},
        {QStringLiteral("DespatchSupplier.ReceiptAdviceCancelled"),
         res::STATUS_DS_RA_CANCELLED_CAPTION},
        {QStringLiteral("DeliveryCustomer.DespatchAdviceCreated"),
         res::STATUS_DC_DA_CREATED_CAPTION},
        {QStringLiteral("DeliveryCustomer.DespatchAdviceReceived"),
         res::STATUS_DC_DA_RECEIVED_CAPTION},
        {QStringLiteral("DeliveryCustomer.DespatchAdviceCancelled"),
         res::STATUS_DC_DA_CANCELLED_CAPTION},
        {QStringLiteral("DeliveryCustomer.Transshipment"), res::STATUS_DC_TRANSSHIPMENT_CAPTION},
        {QStringLiteral("DeliveryCustomer.TransportationStarted"),
         res::STATUS_DC_TRANSPORTATION_STARTED_CAPTION},
        {QStringLiteral("DeliveryCustomer.DeliveryConfirmed"),
         res::STATUS_DC_DELIVERY_CONFIRMED_CAPTION},
        {QStringLiteral("DeliveryCustomer.DespatchAdviceFulfilled"),
         res::STATUS_DC_DA_FULFILLED_CAPTION},
        {QStringLiteral("DeliveryCustomer.ReceiptAdviceCreated"),
         res::STATUS_DC_RA_CREATED_CAPTION},
        {QStringLiteral("DeliveryCustomer.ReceiptAdviceSent"), res::STATUS_DC_RA_SENT_CAPTION},
        {QStringLiteral("DeliveryCustomer.ReceiptAdviceAccepted"),
         res::STATUS_DC_RA_ACCEPTED_CAPTION},
        {QStringLiteral("DeliveryCustomer.ReceiptAdviceRejected"),
         res::STATUS_DC_RA_REJECTED_CAPTION},
        {QStringLiteral("DeliveryCustomer.ReceiptAdviceCancelled"),
         res::STATUS_DC_RA_CANCELLED_CAPTION},
        {QStringLiteral("Carrier.DespatchAdviceCreated"), res::STATUS_C_DA_CREATED_CAPTION},
        {QStringLiteral("Carrier.DespatchAdviceCancelled"), res::STATUS_C_DA_CANCELED_CAPTION},
        {QStringLiteral("Carrier.ShipmentCreated"), res::STATUS_C_SHIPMENT_CREATED_CAPTION},
        {QStringLiteral("Carrier.ShipmentCreatedOnTransshipment"),
         res::STATUS_C_SHIPMENT_CREATED_ON_TRANSSHIPMENT_CAPTION},
        {QStringLiteral("Carrier.ShipmentRemovedOnTransshipment"),
         res::STATUS_C_SHIPMENT_REMOVED_ON_TRANSSHIPMENT_CAPTION},
        {QStringLiteral("Carrier.ShipmentUpdatedOnTransshipment"),
         res::STATUS_C_SHIPMENT_UPDATE_ON_TRANSSHIPMENT_CAPTION},
        {QStringLiteral("Carrier.TransportationStarted"),
         res::STATUS_C_TRANSPORTATION_STARTED_CAPTION},
        {QStringLiteral("Carrier.DeliveryConfirmed"), res::STATUS_C_DELIVERY_CONFIRMED_CAPTION},
    }};
    return map;
}

// For example, "Received" returns the caption stored with it, but " Received" with a leading space
// returns empty, since nothing is trimmed.
QString SeoVocabulary::GetSeoDescription(const QString &code)
{
    return findDescription(CSeoMap(), code);
}

QString SeoVocabulary::GetSeoName(const QString &caption)
{
    const auto &map = CSeoMap();
    // If two codes shared a caption, the one earlier in the table would always be returned. So
    // caption to code to caption always round-trips, while code to caption to code does so only
    // when the captions are distinct.
    const auto it = std::find_if(map.begin(), map.end(), [&caption](const TMapDesc &entry) {
        return entry.Description == caption;
    });
    return it == map.end() ? QString() : it->Name;
}

// Searches only the event-type table, so a status code such as "Sent" returns empty here.
QString SeoVocabulary::GetSeoETDescription(const QString &code)
{
    return findDescription(CSeoETMap(), code);
}

void SeoVocabulary::FillSeoCaptions(QStringList &list)
{
    // Nothing is cleared or deduplicated, so calling this twice on one list leaves each caption in
    // it twice.
    for (const TMapDesc &entry : CSeoMap())
        list.append(entry.Description);
}

} // namespace seo
