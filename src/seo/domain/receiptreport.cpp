/*
 * Turns the lines of a parsed receipt advice into display texts. Each quantity is shown with its
 * unit, short and rejected quantities are kept only when non-zero, and a despatched total is added
 * when the units agree. HasShortfall and ReportedText read only these texts, so an empty Short or
 * Rejected means nothing was reported.
 */
#include "receiptreport.h"

#include <edispatchnote/envelope.h>

namespace seo {

namespace {

QString Quantity(const edn::TItemQuantity &quantity, bool stated)
{
    if (!stated)
        return {};
    // Uses 'g' with up to 15 significant digits, so 2.5 prints as "2.5" and 3 as "3", without
    // trailing zeros.
    const QString value = QString::number(quantity.Value, 'g', 15);
    return quantity.UnitCode.isEmpty() ? value : value + QLatin1Char(' ') + quantity.UnitCode;
}

// Received, short and rejected added up, in their unit; empty when a quantity stated is in
// another unit than the others. A line that received nothing may state no unit for it.
QString Despatched(const edn::TTransactionLine &line)
{
    edn::TItemQuantity total = line.DeliveredQuantity;
    for (const edn::TItemQuantity *part : {&line.ShortQuantity, &line.RejectedQuantity}) {
        if (part->Value == 0)
            continue;
        // A total that is still zero and has no unit takes the part's unit: received 0 with no
        // unit plus short 2 H87 gives "2 H87".
        if (total.Value == 0 && total.UnitCode.isEmpty())
            total.UnitCode = part->UnitCode;
        else if (part->UnitCode != total.UnitCode)
            return {};
        total.Value += part->Value;
    }
    return Quantity(total, true);
}

} // namespace

bool TReceiptReport::HasShortfall() const
{
    for (const TReceiptLineReport &line : Lines) {
        if (!line.Short.isEmpty() || !line.Rejected.isEmpty())
            return true;
    }
    return false;
}

QString ReportedText(const TReceiptLineReport &line)
{
    QStringList parts;
    if (!line.Short.isEmpty())
        parts << QStringLiteral("Manjak: ") + line.Short;
    if (!line.Rejected.isEmpty())
        parts << QStringLiteral("Odbijeno: ") + line.Rejected;
    if (!line.Note.isEmpty())
        parts << line.Note;
    return parts.join(QStringLiteral("; "));
}

TReceiptReport ReceiptReportOf(const edn::TRequest &request)
{
    TReceiptReport report;
    report.Notes = request.Notes;
    for (const edn::TTransactionLine &line : request.Lines) {
        QStringList notes = line.Notes;
        // The rejection reasons follow the line's notes in the same joined text.
        notes += line.RejectReasons;
        // A quantity of 0 reports nothing short or rejected.
        report.Lines.append({line.Item.Name.isEmpty() ? line.Item.Descriptions.join(QLatin1Char(' '))
                                                      : line.Item.Name,
                             Quantity(line.DeliveredQuantity, true),
                             Quantity(line.ShortQuantity, line.ShortQuantity.Value != 0),
                             Quantity(line.RejectedQuantity, line.RejectedQuantity.Value != 0),
                             notes.join(QStringLiteral("; ")), Despatched(line)});
    }
    return report;
}

} // namespace seo
