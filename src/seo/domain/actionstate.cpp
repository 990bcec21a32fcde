#include "actionstate.h"

namespace seo {

namespace {

bool Is(const TRowSnapshot &row, const char *type, int direction)
{
    return row.Type == QLatin1String(type) && row.Direction == direction;
}

bool StatusIs(const TRowSnapshot &row, const char *status)
{
    return row.Status == QLatin1String(status);
}

// A document is imported once, and not after the service refused or cancelled it.
bool Importable(const TRowSnapshot &row)
{
    return row.DocumentId == 0 && !StatusIs(row, "Rejected") && !StatusIs(row, "Cancelled");
}

// A request, download or import works on the document as saved: while the row has unsaved
// edits (a picked host document not yet applied) it would act on what is not there yet, or
// save the edits unasked.
TActionState UnlessEditing(const TRowSnapshot &row, TActionState state)
{
    state.Enabled = state.Enabled && !row.Editing;
    return state;
}

TActionState Rule(TActionId action, const TRowSnapshot &row)
{
    switch (action) {
    // The list offers no adding, deleting or subscribing; the tax exemptions keep their menu
    // entry but not their tool button.
    case TActionId::CustomAdd:
    case TActionId::CustomDelete:
    case TActionId::SubscribeAction:
    case TActionId::TaxExemptionsTB:
        return {false, false};
    case TActionId::GetXMLsAction:
        return {true, row.InboundWithoutDetails};
    // Requests about the company's own despatch advice need the host document it came from.
    // A request waits for the outcome of the last one of its kind: sent twice, it would be
    // refused or done twice. An acceptance and a rejection are one kind.
    case TActionId::CancelDespatchAction:
        return {Is(row, "W", -1), row.DocumentId != 0 && StatusIs(row, "Sent")
                                      && !row.AwaitedRequests.contains(1)};
    case TActionId::TransportationStartAction:
        return {Is(row, "W", -1), row.DocumentId != 0 && StatusIs(row, "Sent")
                                      && !row.HasTransportationStart
                                      && !row.AwaitedRequests.contains(7)};
    case TActionId::AcceptReceiptAction:
    case TActionId::RejectReceiptAction:
        return {Is(row, "J", -1), StatusIs(row, "Received") && !row.AwaitedRequests.contains(3)
                                      && !row.AwaitedRequests.contains(4)};
    case TActionId::DeliveryConfirmationAction:
        return {Is(row, "W", 1), StatusIs(row, "Received") && row.HasTransportationStart
                                     && !row.AwaitedRequests.contains(6)};
    case TActionId::getDocumentAction:
        return {true, row.DocumentId <= 0};
    case TActionId::ClearDocumentAction:
        return {true, row.DocumentId > 0 && (Is(row, "W", 1) || Is(row, "J", -1))};
    case TActionId::CustomApply:
        return {true, row.Editing};
    // The downloads ask the service by the document's identifier.
    case TActionId::getInvoiceAction:
    case TActionId::DownloadXMLAction:
    case TActionId::getXMLEmbeddedPDFReprAction:
        return {!row.Status.isEmpty(), row.HasSeoId};
    case TActionId::ImportDespatchAdviceAction:
        return {Is(row, "W", 1), Importable(row)};
    // A receipt advice is imported from its downloaded files.
    case TActionId::ImportReceiptAdviceAction:
        return {Is(row, "J", -1), row.HasLocalFiles && Importable(row)};
    case TActionId::OutboundAdd:
    case TActionId::InboundAdd:
    case TActionId::CustomEdit:
    case TActionId::GetChangesAction:
    case TActionId::TaxExemptionsAction:
    case TActionId::SEOOptions:
    case TActionId::getEventsAction:
    case TActionId::getAcceptanceHistoryAction:
    case TActionId::getEmbededFilesAction:
    case TActionId::getDocumentSignatureAction:
    case TActionId::getExternalReferenceLinksAction:
    case TActionId::getPDFAction:
        break;
    }
    return {};
}

} // namespace

TActionState ActionAvailability(TActionId action, const TRowSnapshot &row)
{
    switch (action) {
    case TActionId::CancelDespatchAction:
    case TActionId::TransportationStartAction:
    case TActionId::AcceptReceiptAction:
    case TActionId::RejectReceiptAction:
    case TActionId::DeliveryConfirmationAction:
    case TActionId::getInvoiceAction:
    case TActionId::DownloadXMLAction:
    case TActionId::getXMLEmbeddedPDFReprAction:
    case TActionId::ImportDespatchAdviceAction:
    case TActionId::ImportReceiptAdviceAction:
    case TActionId::getEmbededFilesAction:
    case TActionId::getDocumentSignatureAction:
    case TActionId::getExternalReferenceLinksAction:
    case TActionId::getPDFAction:
        return UnlessEditing(row, Rule(action, row));
    default:
        return Rule(action, row);
    }
}

} // namespace seo

