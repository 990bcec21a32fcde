#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace seo {

// What the availability rules read of the current document row and of the form that shows it,
// taken when the rules run and never kept.
struct TRowSnapshot {
    // `type`: "W" despatch advice, "J" receipt advice.
    QString Type;
    // `seodirection`; none when null.
    std::optional<int> Direction;
    // `status`, the service's code ("Sent", "Received", ...).
    QString Status;
    // `seoid` is neither null nor empty.
    bool HasSeoId = false;
    // `documentid`, the linked host document; a null reads 0.
    qint64 DocumentId = 0;
    // The document's own issue date, which a request's reference repeats, is known: read from
    // its XML, or that of a linked host document of its own type.
    bool IssueDateKnown = true;
    // `transportationstartdate` is not null.
    bool HasTransportationStart = false;
    // The document query is editing or inserting the row rather than browsing.
    bool Editing = false;
    // The detail form's list of the document's local files holds at least one.
    bool HasLocalFiles = false;
    // There is a current row: the list is open and not empty.
    bool HasRow = false;
    // The list holds received documents whose details are still to be read from their XML.
    bool InboundWithoutDetails = false;
    // The response codes of the requests about the document that await their outcome.
    QSet<int> AwaitedRequests = {};

    bool operator==(const TRowSnapshot &) const = default;
};

} // namespace seo
