/*
 * Holds the five status request kinds in one static list. A kind can be found by its command word,
 * its action or its response code; each lookup scans the list and returns a pointer to the entry,
 * or nullptr when none matches.
 */
#include "requestkind.h"

namespace seo {

const QList<TRequestKind> &RequestKinds()
{
    using Asks = TRequestKind::Asks;
    // Acceptance (3) and rejection (4) each wait for both codes, so an awaited answer of either
    // kind holds back the other.
    static const QList<TRequestKind> kinds{
        {1, TActionId::CancelDespatchAction, "cancel", Asks::ConfirmationAndComment, {1}},
        {3, TActionId::AcceptReceiptAction, "accept", Asks::Nothing, {3, 4}},
        {4, TActionId::RejectReceiptAction, "reject", Asks::Confirmation, {3, 4}},
        {6, TActionId::DeliveryConfirmationAction, "confirm", Asks::Nothing, {6}},
        {7, TActionId::TransportationStartAction, "start", Asks::Files, {7}},
    };
    return kinds;
}

const TRequestKind *RequestKindByWord(const QString &word)
{
    for (const TRequestKind &kind : RequestKinds()) {
        if (word == QLatin1String(kind.Word))
            return &kind;
    }
    return nullptr;
}

const TRequestKind *RequestKindByAction(TActionId action)
{
    for (const TRequestKind &kind : RequestKinds()) {
        if (kind.Action == action)
            return &kind;
    }
    return nullptr;
}

const TRequestKind *RequestKindByCode(int responseCode)
{
    for (const TRequestKind &kind : RequestKinds()) {
        if (kind.ResponseCode == responseCode)
            return &kind;
    }
    return nullptr;
}

} // namespace seo
