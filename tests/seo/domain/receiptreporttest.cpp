/*
 * Checks ReceiptReportOf, which turns each transaction line of a request into report texts for
 * item, despatched, received, short, rejected and note. Each case builds a one-line request
 * through Line and compares all six texts at once.
 */
#include "seo/domain/receiptreport.h"

#include <edispatchnote/envelope.h>

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char *name;
    edn::TTransactionLine line;
    // Item, despatched, received, short, rejected, note, as the report gives them.
    const char *expected[6];
};

// The item is always "Lonac inox 5 l", and notes and reasons default to empty, so each case only
// states its quantities.
edn::TTransactionLine Line(edn::TItemQuantity received, edn::TItemQuantity shortQuantity,
                           edn::TItemQuantity rejected, QStringList notes = {},
                           QStringList reasons = {})
{
    edn::TTransactionLine line;
    line.Item.Name = QStringLiteral("Lonac inox 5 l");
    line.DeliveredQuantity = received;
    line.ShortQuantity = shortQuantity;
    line.RejectedQuantity = rejected;
    line.Notes = notes;
    line.RejectReasons = reasons;
    return line;
}

// A line's quantities as texts with their units; what was despatched only where received, short
// and rejected share a unit.
TEST(ReceiptReport, ALineReportsItsQuantitiesAndWhatWasDespatched)
{
    const QString h87 = QStringLiteral("H87");
    const QString kgm = QStringLiteral("KGM");
    edn::TTransactionLine described = Line({h87, 3}, {}, {});
    // Clearing the name leaves the descriptions, which the report joins with a space into the item
    // text.
    described.Item.Name.clear();
    described.Item.Descriptions = {QStringLiteral("Euro paleta"), QStringLiteral("1200x800")};
    // Despatched is received plus short plus rejected when their units agree: 10.5 + 0.25 + 1.25 =
    // 12 KGM. A quantity with no unit goes with any unit, so 0 received and 40 H87 rejected give
    // 40 H87. A zero rejected quantity shows as empty, but received 0 shows "0". Notes come before
    // reasons, joined by "; ".
    const LineCase cases[] = {
        {"received whole", Line({h87, 60}, {}, {h87, 0}),
         {"Lonac inox 5 l", "60 H87", "60 H87", "", "", ""}},
        {"rejected with its reason", Line({h87, 38}, {}, {h87, 2}, {}, {"Ulubljeni"}),
         {"Lonac inox 5 l", "40 H87", "38 H87", "", "2 H87", "Ulubljeni"}},
        {"short and rejected, notes before reasons",
         Line({kgm, 10.5}, {kgm, 0.25}, {kgm, 1.25}, {"vlažno"}, {"oštećeno", "kasni"}),
         {"Lonac inox 5 l", "12 KGM", "10.5 KGM", "0.25 KGM", "1.25 KGM",
          "vlažno; oštećeno; kasni"}},
        {"rejected in another unit", Line({h87, 38}, {}, {kgm, 2}),
         {"Lonac inox 5 l", "", "38 H87", "", "2 KGM", ""}},
        {"short in another unit", Line({h87, 38}, {kgm, 2}, {h87, 1}),
         {"Lonac inox 5 l", "", "38 H87", "2 KGM", "1 H87", ""}},
        {"nothing received, no unit stated for it", Line({{}, 0}, {}, {h87, 40}),
         {"Lonac inox 5 l", "40 H87", "0", "", "40 H87", ""}},
        {"no units at all", Line({{}, 5}, {{}, 1}, {}), {"Lonac inox 5 l", "6", "5", "1", "", ""}},
        {"an item without name is named by its descriptions", described,
         {"Euro paleta 1200x800", "3 H87", "3 H87", "", "", ""}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        edn::TRequest request;
        request.Lines = {c.line};
        const seo::TReceiptReport report = seo::ReceiptReportOf(request);
        // ASSERT ends the case before first() when the report does not hold exactly one line.
        ASSERT_EQ(report.Lines.size(), 1);
        const seo::TReceiptLineReport &line = report.Lines.first();
        // Comparing the six texts as lists shows every field in one failure message.
        EXPECT_EQ((QStringList{line.Item, line.Despatched, line.Received, line.Short,
                               line.Rejected, line.Note}),
                  (QStringList{QString::fromUtf8(c.expected[0]), QString::fromUtf8(c.expected[1]),
                               QString::fromUtf8(c.expected[2]), QString::fromUtf8(c.expected[3]),
                               QString::fromUtf8(c.expected[4]), QString::fromUtf8(c.expected[5])}));
    }
}

} // namespace
