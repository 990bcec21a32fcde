/*
 * Checks the rule that decides, for one action and a snapshot of the current row, whether the
 * action is shown, whether it can be used and what reason the user is told when it cannot. Rows
 * come from Row and are altered with Flip or the small lambdas before ActionAvailability sees
 * them; ImportAvailability is asked the same way but without an action id. One test walks named
 * cases, one crosses 72 kinds of row against rules that must hold together, one checks action
 * names and one checks the single import entry.
 */
#include "seo/domain/actionstate.h"
#include "seo/domain/resourcestrings.h"

#include <QSet>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

using seo::TActionId;
using seo::TRowSnapshot;

// A row known to the service (its seoid set) of a type, direction, status and host document.
TRowSnapshot Row(const char *type, std::optional<int> direction, const char *status,
                 qint64 documentId = 0)
{
    // Designated initializers must follow TRowSnapshot's declaration order, so reordering its
    // fields breaks this line. The cases treat a documentId of 0 as no linked host document.
    // HasRow set here separates a real row from TRowSnapshot{}, which the list cases read as an
    // empty list.
    return {.Type = type, .Direction = direction, .Status = status, .HasSeoId = true,
            .DocumentId = documentId, .HasRow = true};
}

// The row with one of its flags set the other way.
TRowSnapshot Flip(TRowSnapshot row, bool TRowSnapshot::*flag)
{
    // The pointer to member lets one helper toggle any bool field. It inverts rather than sets, so
    // its effect depends on the field's default: the "own issue date unknown" case flips
    // IssueDateKnown to get an unknown date, while Started flips HasTransportationStart to get a
    // started one.
    row.*flag = !(row.*flag);
    return row;
}

// Each case pins Visible and Enabled. Reason is compared only when the case gives one, so cases
// without it say nothing about the text; the cross test below is what ties an empty Reason to
// Enabled.
TEST(ActionState, EachActionFollowsItsRow)
{
    // A recorded transportation start disables a second start and is what a received despatch
    // advice needs before delivery can be confirmed; cancelling stays possible after it.
    const auto Started = [](const TRowSnapshot &row) {
        return Flip(row, &TRowSnapshot::HasTransportationStart);
    };
    // Local XML files are what ImportReceiptAdviceAction needs; without them it reports
    // SEO_REASON_IMPORT_NEEDS_XML, while ImportAvailability in the last test does not ask for
    // them.
    const auto WithLocalFiles = [](const TRowSnapshot &row) {
        return Flip(row, &TRowSnapshot::HasLocalFiles);
    };
    // Editing stands for unsaved edits in the form: it enables CustomApply and holds back the
    // requests, downloads and imports until the edits are saved.
    const auto Editing = [](const TRowSnapshot &row) { return Flip(row, &TRowSnapshot::Editing); };
    // Takes the row by value, so each case gets its own AwaitedRequests set. By the case names, 1
    // is an awaited cancellation, 7 a start, 3 an acceptance, 4 a rejection and 6 a confirmation.
    // A pending acceptance also blocks a rejection and the other way round, while a pending start
    // does not block a cancellation.
    const auto Awaiting = [](TRowSnapshot row, int responseCode) {
        row.AwaitedRequests.insert(responseCode);
        return row;
    };
    // With the seoid cleared the row is only local, so downloads and the status check cannot ask
    // the service about it.
    const auto WithoutSeoId = [](const TRowSnapshot &row) {
        return Flip(row, &TRowSnapshot::HasSeoId);
    };
    // visible and enabled are the flags ActionAvailability must return for action on row.
    struct Case {
        const char *name;
        TActionId action;
        TRowSnapshot row;
        bool visible;
        bool enabled;
        // What the user is told when the action is shown but cannot be used; checked when set.
        QString reason = {};
    };
    namespace res = seo::res;
    // For a despatch advice (W), direction -1 is the company's own sent document and 1 one it
    // received. For a receipt advice (J), -1 is the one the company gets as supplier and 1 the
    // customer side. Direction 0 is the carrier's document for both types. Statuses are matched
    // exactly, as "sent" in lower case disables cancelling. Where several conditions fail, the
    // status is reported before the link and the link before unsaved edits.
    const Case cases[] = {
        // The company's own despatch advice, sent and linked to its host document.
        {"cancel, sent", TActionId::CancelDespatchAction, Row("W", -1, "Sent", 7), true, true},
        {"cancel, started", TActionId::CancelDespatchAction, Started(Row("W", -1, "Sent", 7)),
         true, true},
        {"cancel, unlinked", TActionId::CancelDespatchAction, Row("W", -1, "Sent"), true, false,
         res::SEO_REQUEST_NEEDS_LINK},
        {"cancel, received", TActionId::CancelDespatchAction, Row("W", -1, "Received", 7), true,
         false, res::SEO_REASON_STATUS_FMT.arg(res::STATUS_SENT_CAPTION,
                                               res::STATUS_RECEIVED_CAPTION)},
        // Linking would not help: the status is named first.
        {"cancel, received and unlinked", TActionId::CancelDespatchAction,
         Row("W", -1, "Received"), true, false,
         res::SEO_REASON_STATUS_FMT.arg(res::STATUS_SENT_CAPTION, res::STATUS_RECEIVED_CAPTION)},
        {"cancel, status in lower case", TActionId::CancelDespatchAction,
         Row("W", -1, "sent", 7), true, false},
        {"cancel, inbound", TActionId::CancelDespatchAction, Row("W", 1, "Sent", 7), false, true},
        {"start, sent", TActionId::TransportationStartAction, Row("W", -1, "Sent", 7), true,
         true},
        {"start, started", TActionId::TransportationStartAction,
         Started(Row("W", -1, "Sent", 7)), true, false, res::SEO_REASON_TRANSPORT_STARTED},
        {"start, unlinked", TActionId::TransportationStartAction, Row("W", -1, "Sent"), true,
         false},
        {"start, receipt advice", TActionId::TransportationStartAction, Row("J", -1, "Sent", 7),
         false, true},
        // A receipt advice the customer sent to the company as supplier; its outcome is found
        // by the host document it is linked to.
        {"accept, received", TActionId::AcceptReceiptAction, Row("J", -1, "Received", 7), true,
         true},
        {"reject, received", TActionId::RejectReceiptAction, Row("J", -1, "Received", 7), true,
         true},
        {"accept, unlinked", TActionId::AcceptReceiptAction, Row("J", -1, "Received"), true,
         false, res::SEO_REQUEST_NEEDS_LINK},
        {"reject, unlinked", TActionId::RejectReceiptAction, Row("J", -1, "Received"), true,
         false, res::SEO_REQUEST_NEEDS_LINK},
        // Linked to the host document of the despatch advice it answers, before its XML was
        // read: the answer's reference would carry that document's date.
        {"accept, own issue date unknown", TActionId::AcceptReceiptAction,
         Flip(Row("J", -1, "Received", 7), &TRowSnapshot::IssueDateKnown), true, false,
         res::SEO_REASON_RECEIPT_ISSUE_DATE_UNKNOWN},
        {"accept, sent", TActionId::AcceptReceiptAction, Row("J", -1, "Sent", 7), true, false},
        {"reject, customer side", TActionId::RejectReceiptAction, Row("J", 1, "Received"), false,
         true},
        {"accept, assigned", TActionId::AcceptReceiptAction, Row("J", 0, "Received"), false,
         true},
        // A despatch advice the company received.
        {"confirm, received and started", TActionId::DeliveryConfirmationAction,
         Started(Row("W", 1, "Received", 7)), true, true},
        {"confirm, unlinked", TActionId::DeliveryConfirmationAction,
         Started(Row("W", 1, "Received")), true, false, res::SEO_REQUEST_NEEDS_LINK},
        {"confirm, not started", TActionId::DeliveryConfirmationAction,
         Row("W", 1, "Received", 7), true, false, res::SEO_REASON_TRANSPORT_NOT_STARTED},
        {"confirm, sent", TActionId::DeliveryConfirmationAction, Started(Row("W", 1, "Sent")),
         true, false},
        {"confirm, assigned", TActionId::DeliveryConfirmationAction,
         Started(Row("W", 0, "Received")), false, true},
        {"confirm, no direction", TActionId::DeliveryConfirmationAction,
         Started(Row("W", std::nullopt, "Received")), false, true},
        {"confirm, invoice", TActionId::DeliveryConfirmationAction,
         Started(Row("R", 1, "Received")), false, true},
        // Linking and unlinking a host document.
        {"link, unlinked", TActionId::getDocumentAction, Row("W", -1, "Sent"), true, true},
        {"link, linked", TActionId::getDocumentAction, Row("W", -1, "Sent", 7), true, false,
         res::SEO_DOC_ALREADY_HAS_LINK},
        // Host documents are inbound or outbound, never the carrier's.
        {"link, carrier's despatch advice", TActionId::getDocumentAction, Row("W", 0, "Sent"),
         true, false, res::SEO_REASON_CARRIER_NO_LINK},
        {"link, carrier's receipt advice", TActionId::getDocumentAction,
         Row("J", 0, "Received"), true, false, res::SEO_REASON_CARRIER_NO_LINK},
        {"unlink, inbound despatch advice", TActionId::ClearDocumentAction,
         Row("W", 1, "Received", 7), true, true},
        {"unlink, receipt advice of the supplier side", TActionId::ClearDocumentAction,
         Row("J", -1, "Received", 7), true, true},
        {"unlink, outbound despatch advice", TActionId::ClearDocumentAction,
         Row("W", -1, "Sent", 7), true, false, res::SEO_DOC_UNLINK_NOT_ALLOWED},
        {"unlink, receipt advice of the customer side", TActionId::ClearDocumentAction,
         Row("J", 1, "Sent", 7), true, false},
        {"unlink, unlinked", TActionId::ClearDocumentAction, Row("W", 1, "Received"), true,
         false, res::SEO_REASON_NOT_LINKED},
        {"apply, browsing", TActionId::CustomApply, Row("W", 1, "Received"), true, false},
        {"apply, editing", TActionId::CustomApply, Editing(Row("W", 1, "Received")), true, true},
        // A picked host document not yet applied: no request acts on it.
        {"cancel, sent, editing", TActionId::CancelDespatchAction,
         Editing(Row("W", -1, "Sent", 7)), true, false, res::SEO_REASON_SAVE_FIRST},
        // What the row lacks is named before its edits.
        {"cancel, unlinked, editing", TActionId::CancelDespatchAction,
         Editing(Row("W", -1, "Sent")), true, false, res::SEO_REQUEST_NEEDS_LINK},
        {"status check, editing", TActionId::getInvoiceAction, Editing(Row("W", 1, "Received")),
         true, false},
        {"link, editing", TActionId::getDocumentAction, Editing(Row("W", -1, "Sent")), true,
         true},
        // A request of a kind waits for the outcome of the last one; other kinds do not.
        {"cancel, a cancellation awaited", TActionId::CancelDespatchAction,
         Awaiting(Row("W", -1, "Sent", 7), 1), true, false, res::SEO_REASON_REQUEST_AWAITED},
        {"cancel, a start awaited", TActionId::CancelDespatchAction,
         Awaiting(Row("W", -1, "Sent", 7), 7), true, true},
        {"start, a start awaited", TActionId::TransportationStartAction,
         Awaiting(Row("W", -1, "Sent", 7), 7), true, false},
        {"reject, an acceptance awaited", TActionId::RejectReceiptAction,
         Awaiting(Row("J", -1, "Received", 7), 3), true, false},
        {"accept, a rejection awaited", TActionId::AcceptReceiptAction,
         Awaiting(Row("J", -1, "Received", 7), 4), true, false},
        {"confirm, a confirmation awaited", TActionId::DeliveryConfirmationAction,
         Awaiting(Started(Row("W", 1, "Received", 7)), 6), true, false},
        // Downloads.
        {"xml", TActionId::DownloadXMLAction, Row("W", 1, "Received"), true, true},
        {"xml, no seoid", TActionId::DownloadXMLAction, WithoutSeoId(Row("W", 1, "Pending")),
         true, false, res::SEO_DOCUMENT_HAS_NO_SEOID},
        // A carrier gets a despatch advice's details, XML and PDF, nothing of a receipt
        // advice and no signature: the service answers 403.
        {"xml, carrier's despatch advice", TActionId::DownloadXMLAction, Row("W", 0, "Sent"),
         true, true},
        {"pdf, carrier's despatch advice", TActionId::getPDFAction, Row("W", 0, "Sent"), true,
         true},
        {"status check, carrier's despatch advice", TActionId::getInvoiceAction,
         Row("W", 0, "Sent"), true, true},
        {"signature, carrier's despatch advice", TActionId::getDocumentSignatureAction,
         Row("W", 0, "Sent"), true, false, res::SEO_REASON_CARRIER_SIGNATURE},
        {"signature, received despatch advice", TActionId::getDocumentSignatureAction,
         Row("W", 1, "Received"), true, true},
        {"xml, carrier's receipt advice", TActionId::DownloadXMLAction, Row("J", 0, "Received"),
         true, false, res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"pdf, carrier's receipt advice", TActionId::getPDFAction, Row("J", 0, "Received"), true,
         false, res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"status check, carrier's receipt advice", TActionId::getInvoiceAction,
         Row("J", 0, "Received"), true, false, res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"embedded files, carrier's receipt advice", TActionId::getEmbededFilesAction,
         Row("J", 0, "Received"), true, false, res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"external links, carrier's receipt advice", TActionId::getExternalReferenceLinksAction,
         Row("J", 0, "Received"), true, false, res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"xml, receipt advice of the supplier side", TActionId::DownloadXMLAction,
         Row("J", -1, "Received"), true, true},
        {"xml, no status", TActionId::DownloadXMLAction, Row("W", 1, ""), false, true},
        {"status check, no seoid", TActionId::getInvoiceAction,
         WithoutSeoId(Row("W", -1, "Pending")), true, false},
        {"pdf of the xml, no status", TActionId::getXMLEmbeddedPDFReprAction, Row("J", 1, ""),
         false, true},
        // Imports.
        {"import despatch advice", TActionId::ImportDespatchAdviceAction,
         Row("W", 1, "Received"), true, true},
        {"import despatch advice, linked", TActionId::ImportDespatchAdviceAction,
         Row("W", 1, "Received", 7), true, false, res::SEO_REASON_ALREADY_IMPORTED},
        {"import despatch advice, rejected", TActionId::ImportDespatchAdviceAction,
         Row("W", 1, "Rejected"), true, false},
        {"import despatch advice, cancelled", TActionId::ImportDespatchAdviceAction,
         Row("W", 1, "Cancelled"), true, false},
        {"import despatch advice, outbound", TActionId::ImportDespatchAdviceAction,
         Row("W", -1, "Sent"), false, true},
        {"import receipt advice", TActionId::ImportReceiptAdviceAction,
         WithLocalFiles(Row("J", -1, "Received")), true, true},
        {"import receipt advice, no files", TActionId::ImportReceiptAdviceAction,
         Row("J", -1, "Received"), true, false, res::SEO_REASON_IMPORT_NEEDS_XML},
        {"import receipt advice, cancelled", TActionId::ImportReceiptAdviceAction,
         WithLocalFiles(Row("J", -1, "Cancelled")), true, false, res::SEO_REASON_IMPORT_STATUS},
        {"import receipt advice, despatch advice", TActionId::ImportReceiptAdviceAction,
         WithLocalFiles(Row("W", 1, "Received")), false, true},
        // Actions without a rule, whatever the row.
        {"pdf", TActionId::getPDFAction, TRowSnapshot{}, true, true},
        {"events", TActionId::getEventsAction, Row("J", 0, ""), true, true},
        // The list.
        {"edit", TActionId::CustomEdit, Row("W", 1, "Received"), true, true},
        {"edit, empty list", TActionId::CustomEdit, TRowSnapshot{}, true, false,
         res::SEO_REASON_LIST_EMPTY},
        {"changes", TActionId::GetChangesAction, TRowSnapshot{}, true, true},
        {"add", TActionId::CustomAdd, Row("W", 1, "Received"), false, false},
        {"delete", TActionId::CustomDelete, Row("W", 1, "Received"), false, false},
        {"subscribe", TActionId::SubscribeAction, TRowSnapshot{}, false, false},
        // The bulk download follows the list's received documents without details, whatever
        // the current row.
        {"xml files", TActionId::GetXMLsAction, Row("W", 1, "Received"), true, false,
         res::SEO_REASON_NO_DOCUMENTS_WITHOUT_DETAILS},
        {"xml files, documents without details", TActionId::GetXMLsAction,
         Flip(Row("J", -1, "Sent"), &TRowSnapshot::InboundWithoutDetails), true, true},
        // Kept among the host's tax rates; the entry says so instead of doing nothing.
        {"tax exemptions", TActionId::TaxExemptionsAction, TRowSnapshot{}, true, false,
         res::SEO_REASON_TAX_EXEMPTIONS},
        {"tax exemptions button", TActionId::TaxExemptionsTB, TRowSnapshot{}, false, false},
    };
    // SCOPED_TRACE puts the case's name on any failure inside the loop, so one bad case can be
    // found among the many sharing this body.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const seo::TActionState state = seo::ActionAvailability(c.action, c.row);
        EXPECT_EQ(state.Visible, c.visible);
        EXPECT_EQ(state.Enabled, c.enabled);
        // An empty expected reason means unchecked here, not that the state's Reason must be
        // empty.
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(state.Reason, c.reason);
        }
    }
}

// Every document the form can show, type × direction × status × linked × editing, against the
// rules that hold across them: the request buttons of one place never show together, the
// link and unlink follow the link, and nothing that talks to the service or imports can be
// used while the row has unsaved edits.
TEST(ActionState, AcrossEveryKindOfDocumentTheRulesHoldTogether)
{
    // Start, accept and confirm share one place. In the named cases, start shows on the company's
    // own despatch advice, accept on the receipt advice the company gets as supplier and confirm
    // on a received despatch advice, so type and direction keep them apart.
    const TActionId firstPlace[] = {TActionId::TransportationStartAction,
                                    TActionId::AcceptReceiptAction,
                                    TActionId::DeliveryConfirmationAction};
    // Cancel and reject share the second place. In the named cases, cancel shows on the company's
    // own despatch advice and reject on the supplier side's receipt advice.
    const TActionId secondPlace[] = {TActionId::CancelDespatchAction,
                                     TActionId::RejectReceiptAction};
    // getDocumentAction and ClearDocumentAction are left out because linking stays enabled while
    // editing, as the "link, editing" case shows.
    const TActionId savedOnly[] = {
        TActionId::CancelDespatchAction,       TActionId::TransportationStartAction,
        TActionId::AcceptReceiptAction,        TActionId::RejectReceiptAction,
        TActionId::DeliveryConfirmationAction, TActionId::getInvoiceAction,
        TActionId::DownloadXMLAction,          TActionId::getXMLEmbeddedPDFReprAction,
        TActionId::ImportDespatchAdviceAction, TActionId::ImportReceiptAdviceAction,
        TActionId::getEmbededFilesAction,      TActionId::getDocumentSignatureAction,
        TActionId::getExternalReferenceLinksAction, TActionId::getPDFAction};
    // Each call builds a fresh state from the row, so the checks below can ask about any action in
    // any order.
    const auto visible = [](TActionId action, const TRowSnapshot &row) {
        return seo::ActionAvailability(action, row).Visible;
    };
    const auto enabled = [](TActionId action, const TRowSnapshot &row) {
        return seo::ActionAvailability(action, row).Enabled;
    };
    // Two types, three directions, three statuses, two link values and two editing values give 2 ×
    // 3 × 3 × 2 × 2 = 72 rows.
    for (const char *type : {"W", "J"}) {
        for (const int direction : {-1, 0, 1}) {
            for (const char *status : {"Sent", "Received", "Cancelled"}) {
                // The linked id, four billion, lies above the 32-bit signed range, so the link
                // checks also run with an id that does not fit an int.
                for (const qint64 documentId : {qint64(0), qint64(4'000'000'000)}) {
                    for (const bool editing : {false, true}) {
                        TRowSnapshot row = Row(type, direction, status, documentId);
                        // Start and local files are set on every row so that confirming and
                        // importing a receipt advice are not held back by them, leaving type,
                        // direction, status, link and editing to decide.
                        row.HasTransportationStart = true;
                        row.HasLocalFiles = true;
                        row.Editing = editing;
                        SCOPED_TRACE(QStringLiteral("%1 %2 %3 linked %4 editing %5")
                                         .arg(QLatin1String(type)).arg(direction)
                                         .arg(QLatin1String(status)).arg(documentId)
                                         .arg(editing).toStdString());
                        // Both places are copied into vectors because the two arrays differ in
                        // length and a braced list needs one element type.
                        for (const auto &place : {std::vector<TActionId>(std::begin(firstPlace),
                                                                         std::end(firstPlace)),
                                                  std::vector<TActionId>(std::begin(secondPlace),
                                                                         std::end(secondPlace))})
                            EXPECT_LE(std::count_if(place.begin(), place.end(),
                                                    [&](TActionId a) { return visible(a, row); }),
                                      1);
                        // Only the company's own despatch advice, the receipt advice it is
                        // asked to accept and the despatch advice it received have requests.
                        const bool requests = (type == QLatin1String("W") && direction != 0)
                                              || (type == QLatin1String("J") && direction == -1);
                        for (const TActionId a : {TActionId::CancelDespatchAction,
                                                  TActionId::TransportationStartAction,
                                                  TActionId::AcceptReceiptAction,
                                                  TActionId::RejectReceiptAction,
                                                  TActionId::DeliveryConfirmationAction}) {
                            // Rows without requests must hide all five request actions; for the
                            // other rows, which one shows is left to the named cases.
                            if (!requests) {
                                EXPECT_FALSE(visible(a, row)) << seo::ActionName(a).toStdString();
                            }
                        }
                        // Linking is enabled exactly when nothing is linked and the row is not the
                        // carrier's, whatever the type, status or editing: W 1 Sent unlinked
                        // allows it, W 0 Sent unlinked does not.
                        EXPECT_EQ(enabled(TActionId::getDocumentAction, row),
                                  documentId == 0 && direction != 0);
                        // Only unlinked rows are checked here; whether a linked row may be
                        // unlinked depends on type and direction, which the named cases cover.
                        if (documentId == 0) {
                            EXPECT_FALSE(enabled(TActionId::ClearDocumentAction, row));
                        }
                        // Apply follows Editing alone on all 72 rows.
                        EXPECT_EQ(enabled(TActionId::CustomApply, row), editing);
                        if (editing) {
                            for (const TActionId a : savedOnly)
                                EXPECT_FALSE(enabled(a, row)) << seo::ActionName(a).toStdString();
                        }
                        // A button that is shown but cannot be used says why; one that can
                        // be used says nothing against it.
                        for (int id = 0; id <= int(TActionId::getPDFAction); ++id) {
                            const seo::TActionState state =
                                seo::ActionAvailability(TActionId(id), row);
                            if (state.Visible) {
                                // For a visible action, Enabled and an empty Reason must agree
                                // both ways; hidden actions are not checked.
                                EXPECT_EQ(state.Enabled, state.Reason.isEmpty())
                                    << seo::ActionName(TActionId(id)).toStdString();
                            }
                        }
                    }
                }
            }
        }
    }
}

// The ids cover the same 0 to getPDFAction range as the cross test.
TEST(ActionState, EveryActionHasANameOfItsOwn)
{
    QSet<QString> names;
    const int count = int(TActionId::getPDFAction) + 1;
    for (int id = 0; id < count; ++id) {
        const QString name = seo::ActionName(TActionId(id));
        EXPECT_FALSE(name.isEmpty()) << id;
        names.insert(name);
    }
    // The set holds each name once, so its size equals count only if no two actions share a name.
    EXPECT_EQ(names.size(), count);
    // The name is the enumerator's own spelling, shown here for one action.
    EXPECT_EQ(seo::ActionName(TActionId::CancelDespatchAction),
              QStringLiteral("CancelDespatchAction"));
}

// seo-cli and the detail form's import ask one rule, whatever the document's type; the XML is
// fetched first where it is missing, so a receipt advice without it can still be imported.
TEST(ActionState, ImportFollowsTheActionOfTheDocumentsType)
{
    // Unlike the first test, reason is always compared here, so a case without one requires an
    // empty Reason.
    struct Case {
        const char *name;
        TRowSnapshot row;
        bool visible;
        bool enabled;
        QString reason = {};
    };
    // A receipt advice without local files is enabled here, although ImportReceiptAdviceAction
    // alone disables it. A linked host document means already imported for either type, and a
    // cancelled despatch advice gets SEO_REASON_IMPORT_STATUS.
    const Case cases[] = {
        {"received despatch advice", Row("W", 1, "Received"), true, true},
        {"receipt advice, its XML not here", Row("J", -1, "Received"), true, true},
        {"receipt advice, imported", Row("J", -1, "Received", 7), true, false,
         seo::res::SEO_REASON_ALREADY_IMPORTED},
        {"despatch advice, cancelled", Row("W", 1, "Cancelled"), true, false,
         seo::res::SEO_REASON_IMPORT_STATUS},
        {"own despatch advice", Row("W", -1, "Sent"), false, true},
        {"carried receipt advice", Row("J", 0, "Received"), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the row is passed; which import applies is left to its type and direction.
        const seo::TActionState state = seo::ImportAvailability(c.row);
        EXPECT_EQ(state.Visible, c.visible);
        EXPECT_EQ(state.Enabled, c.enabled);
        EXPECT_EQ(state.Reason, c.reason);
    }
}

} // namespace
