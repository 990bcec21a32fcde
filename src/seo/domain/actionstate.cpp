#include "actionstate.h"

#include "requestkind.h"
#include "resourcestrings.h"
#include "seovocabulary.h"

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

// Shown, and enabled unless a reason is given.
TActionState Shown(const QString &reason = {})
{
    return {true, reason.isEmpty(), reason};
}

TActionState ShownIf(bool visible, const QString &reason = {})
{
    if (!visible)
        return {false, true, {}};
    return Shown(reason);
}

// The caption of a status code, or the code itself when it has none.
QString StatusCaption(const QString &code)
{
    const QString caption = SeoVocabulary::GetSeoDescription(code);
    return caption.isEmpty() ? code : caption;
}

// Why a request may not be sent now: the status it needs first (linking would not help), then
// the link by which the outcome is found, then what the request kind itself needs, then the
// outcome of the last request of its kind. A request waits for that outcome: sent twice, it
// would be refused or done twice. An acceptance and a rejection are one kind.
QString RequestReason(const TRowSnapshot &row, const char *status, TActionId action,
                      const QString &kindReason = {})
{
    if (!StatusIs(row, status))
        return res::SEO_REASON_STATUS_FMT.arg(StatusCaption(QLatin1String(status)),
                                              StatusCaption(row.Status));
    if (row.DocumentId <= 0)
        return res::SEO_REQUEST_NEEDS_LINK;
    if (!kindReason.isEmpty())
        return kindReason;
    for (const int responseCode : RequestKindByAction(action)->WaitsFor) {
        if (row.AwaitedRequests.contains(responseCode))
            return res::SEO_REASON_REQUEST_AWAITED;
    }
    return {};
}

// Why a document may not be imported: it is imported once, and not after the service refused
// or cancelled it.
QString ImportReason(const TRowSnapshot &row)
{
    if (row.DocumentId != 0)
        return res::SEO_REASON_ALREADY_IMPORTED;
    if (StatusIs(row, "Rejected") || StatusIs(row, "Cancelled"))
        return res::SEO_REASON_IMPORT_STATUS;
    return {};
}

// A carrier gets from the service only despatch advices' details, XML and PDF: a receipt advice
// it only carries, and any signature, are refused (403).
QString CarrierReason(const TRowSnapshot &row, bool signature)
{
    if (row.Direction != 0)
        return {};
    if (row.Type == QLatin1String("J"))
        return res::SEO_REASON_CARRIER_RECEIPT_ADVICE;
    if (signature)
        return res::SEO_REASON_CARRIER_SIGNATURE;
    return {};
}

// The downloads and what reads the downloaded XML ask the service by the document's
// identifier, in the company's role.
QString DownloadReason(const TRowSnapshot &row, bool signature = false)
{
    if (!row.HasSeoId)
        return res::SEO_DOCUMENT_HAS_NO_SEOID;
    return CarrierReason(row, signature);
}

// A request, download or import works on the document as saved: while the row has unsaved
// edits (a picked host document not yet applied) it would act on what is not there yet, or
// save the edits unasked.
TActionState UnlessEditing(const TRowSnapshot &row, TActionState state)
{
    if (state.Enabled && row.Editing)
        return {state.Visible, false, state.Visible ? res::SEO_REASON_SAVE_FIRST : QString()};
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
        return {false, false, {}};
    // The exemptions are tax rates of the host, kept where the host keeps its rates; the
    // import finds them there by itself. The entry stays where users look for it, and says so.
    case TActionId::TaxExemptionsAction:
        return Shown(res::SEO_REASON_TAX_EXEMPTIONS);
    case TActionId::CustomEdit:
        return Shown(row.HasRow ? QString() : res::SEO_REASON_LIST_EMPTY);
    case TActionId::GetXMLsAction:
        return Shown(row.InboundWithoutDetails ? QString()
                                               : res::SEO_REASON_NO_DOCUMENTS_WITHOUT_DETAILS);
    // Requests about the company's own despatch advice, the receipt advice it is asked to
    // accept and the despatch advice it received; each is found again by its host document.
    case TActionId::CancelDespatchAction:
        return ShownIf(Is(row, "W", -1), RequestReason(row, "Sent", action));
    case TActionId::TransportationStartAction:
        return ShownIf(Is(row, "W", -1),
                       RequestReason(row, "Sent", action,
                                     row.HasTransportationStart
                                         ? res::SEO_REASON_TRANSPORT_STARTED
                                         : QString()));
    case TActionId::AcceptReceiptAction:
    case TActionId::RejectReceiptAction:
        return ShownIf(Is(row, "J", -1),
                       RequestReason(row, "Received", action,
                                     row.IssueDateKnown
                                         ? QString()
                                         : res::SEO_REASON_RECEIPT_ISSUE_DATE_UNKNOWN));
    case TActionId::DeliveryConfirmationAction:
        return ShownIf(Is(row, "W", 1),
                       RequestReason(row, "Received", action,
                                     row.HasTransportationStart
                                         ? QString()
                                         : res::SEO_REASON_TRANSPORT_NOT_STARTED));
    // Host documents are inbound or outbound; a document the company only carries has none of
    // its direction.
    case TActionId::getDocumentAction:
        if (row.DocumentId > 0)
            return Shown(res::SEO_DOC_ALREADY_HAS_LINK);
        return Shown(row.Direction == 0 ? res::SEO_REASON_CARRIER_NO_LINK : QString());
    case TActionId::ClearDocumentAction:
        if (row.DocumentId <= 0)
            return Shown(res::SEO_REASON_NOT_LINKED);
        return Shown(Is(row, "W", 1) || Is(row, "J", -1) ? QString()
                                                          : res::SEO_DOC_UNLINK_NOT_ALLOWED);
    case TActionId::CustomApply:
        return Shown(row.Editing ? QString() : res::SEO_REASON_NOTHING_TO_APPLY);
    case TActionId::getInvoiceAction:
    case TActionId::DownloadXMLAction:
    case TActionId::getXMLEmbeddedPDFReprAction:
        return ShownIf(!row.Status.isEmpty(), DownloadReason(row));
    case TActionId::getEmbededFilesAction:
    case TActionId::getExternalReferenceLinksAction:
    case TActionId::getPDFAction:
        return Shown(CarrierReason(row, false));
    case TActionId::getDocumentSignatureAction:
        return Shown(CarrierReason(row, true));
    case TActionId::ImportDespatchAdviceAction:
        return ShownIf(Is(row, "W", 1), ImportReason(row));
    // A receipt advice is imported from its downloaded files.
    case TActionId::ImportReceiptAdviceAction: {
        const QString reason = ImportReason(row);
        return ShownIf(Is(row, "J", -1),
                       !reason.isEmpty() || row.HasLocalFiles ? reason
                                                              : res::SEO_REASON_IMPORT_NEEDS_XML);
    }
    case TActionId::OutboundAdd:
    case TActionId::InboundAdd:
    case TActionId::GetChangesAction:
    case TActionId::SEOOptions:
    case TActionId::getEventsAction:
    case TActionId::getAcceptanceHistoryAction:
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

TActionState ImportAvailability(TRowSnapshot row)
{
    row.HasLocalFiles = true;
    return ActionAvailability(row.Type == QLatin1String("J")
                                  ? TActionId::ImportReceiptAdviceAction
                                  : TActionId::ImportDespatchAdviceAction,
                              row);
}

} // namespace seo
