#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace edn {
struct TRequest;
}

namespace seo {

// One line of a receipt advice as the buyer reported it, in texts: the item, the quantities
// received, short and rejected (each with its unit; empty where the line states none), and the
// line's notes and reasons for rejecting, joined. Despatched is what the supplier sent as the
// buyer accounts for it: received, short and rejected together; empty when they are not all in
// one unit, since quantities of different units do not add up.
struct TReceiptLineReport {
    QString Item;
    QString Received;
    QString Short;
    QString Rejected;
    QString Note;
    QString Despatched;
};

// What the buyer reported in a receipt advice: its notes and its lines. The detail form and
// seo-cli show it before the supplier accepts or rejects; the import keeps it.
struct TReceiptReport {
    QStringList Notes;
    QList<TReceiptLineReport> Lines;

    // True when any line reports goods short or rejected.
    bool HasShortfall() const;
};

// What a line reports beyond the quantity received, as one text: "Manjak: 2 H87; Odbijeno: 1
// H87; <notes>"; empty when it reports nothing more.
QString ReportedText(const TReceiptLineReport &line);

TReceiptReport ReceiptReportOf(const edn::TRequest &request);

} // namespace seo
