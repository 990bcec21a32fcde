/*
 * Tests SeoVocabulary's two tables: statuses, with code-to-caption and caption-to-code look-ups,
 * and event types, whose codes have the form Category.Event and map to captions. Every look-up is
 * an exact match, so a different case, padding or a key from the other table gives an empty
 * string. The round-trip and uniqueness tests walk whole tables through CSeoMap and CSeoETMap.
 * FillSeoCaptions is checked to append the status captions in table order without clearing the
 * list.
 */
#include "seo/domain/seovocabulary.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using seo::SeoVocabulary;
using seo::TMapDesc;

struct LookupCase {
    const char *name;
    QString input;
    QString expected;
};

TEST(SeoVocabulary, StatusDescription)
{
    // The first and last entries guard against a scan that skips an end of the table. An
    // event-type code is not a status code, even when its event part names a status.
    const LookupCase cases[] = {
        {"known code", QStringLiteral("Delivery confirmed"), QStringLiteral("Fizički prijem")},
        {"first entry", QStringLiteral("Pending"), QStringLiteral("Na čekanju")},
        {"last entry", QStringLiteral("Fulfilled"), QStringLiteral("Usaglašeno")},
        {"lower case", QStringLiteral("pending"), QString()},
        {"padded", QStringLiteral(" Sent"), QString()},
        {"event type", QStringLiteral("DocumentRequest.Pending"), QString()},
        {"empty", QString(), QString()},
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SeoVocabulary::GetSeoDescription(c.input), c.expected);
    }
}

TEST(SeoVocabulary, StatusName)
{
    // GetSeoName is the reverse look-up and accepts only a stored caption, as written. An event
    // caption belongs to the other table.
    const LookupCase cases[] = {
        {"known caption", QStringLiteral("Fizički prijem"), QStringLiteral("Delivery confirmed")},
        {"other case", QStringLiteral("fizički prijem"), QString()},
        {"code instead of caption", QStringLiteral("Sent"), QString()},
        {"event caption", QStringLiteral("Otpremnica kreirana"), QString()},
        {"empty", QString(), QString()},
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SeoVocabulary::GetSeoName(c.input), c.expected);
    }
}

// The status column shows the caption and stores the code of the caption typed or picked, so
// every status must come back unchanged through its caption.
TEST(SeoVocabulary, EveryStatusRoundTripsThroughItsCaption)
{
    // Fails if two statuses share a caption, because the reverse look-up could then return the
    // other status's code.
    for (const TMapDesc &entry : SeoVocabulary::CSeoMap()) {
        SCOPED_TRACE(entry.Name.toStdString());
        EXPECT_FALSE(entry.Description.isEmpty());
        EXPECT_EQ(SeoVocabulary::GetSeoName(SeoVocabulary::GetSeoDescription(entry.Name)),
                  entry.Name);
    }
}

TEST(SeoVocabulary, EventTypeDescription)
{
    // One known event from each of the four categories. An event missing from the table, a bare
    // event without its category, a lower-case code or a status code all give empty.
    const LookupCase cases[] = {
        {"request outcome", QStringLiteral("DocumentRequest.Succeeded"),
         QStringLiteral("Zahtev je uspešan")},
        {"supplier", QStringLiteral("DespatchSupplier.ReceiptAdviceReceived"),
         QStringLiteral("Prijemnica primljena")},
        {"customer", QStringLiteral("DeliveryCustomer.DeliveryConfirmed"),
         QStringLiteral("Fizički prijem")},
        {"carrier", QStringLiteral("Carrier.ShipmentUpdatedOnTransshipment"),
         QStringLiteral("Pošiljka ažurirana prilikom pretovara")},
        {"new service event", QStringLiteral("Carrier.ShipmentLost"), QString()},
        {"event without category", QStringLiteral("DeliveryConfirmed"), QString()},
        {"lower case", QStringLiteral("carrier.deliveryconfirmed"), QString()},
        {"status code", QStringLiteral("Delivered"), QString()},
        {"empty", QString(), QString()},
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SeoVocabulary::GetSeoETDescription(c.input), c.expected);
    }
}

// A code listed twice would hide its second caption; a code outside the four categories would
// never come from the service.
TEST(SeoVocabulary, EventTypesAreUniqueAndCategorised)
{
    const QStringList categories = {
        QStringLiteral("DocumentRequest"), QStringLiteral("DespatchSupplier"),
        QStringLiteral("DeliveryCustomer"), QStringLiteral("Carrier"),
    };
    // Remembers the codes already seen, so a repeated event code fails at its second occurrence.
    QSet<QString> seen;
    for (const TMapDesc &entry : SeoVocabulary::CSeoETMap()) {
        SCOPED_TRACE(entry.Name.toStdString());
        EXPECT_FALSE(seen.contains(entry.Name));
        seen.insert(entry.Name);
        const QStringList parts = entry.Name.split(QLatin1Char('.'));
        // ASSERT ends the whole test at the first code without exactly one dot, since parts.at(0)
        // would otherwise check the wrong text.
        ASSERT_EQ(parts.size(), 2);
        EXPECT_TRUE(categories.contains(parts.at(0)));
        EXPECT_FALSE(entry.Description.isEmpty());
        // Each entry must come back with its own caption, which an earlier duplicate would shadow.
        EXPECT_EQ(SeoVocabulary::GetSeoETDescription(entry.Name), entry.Description);
    }
}

TEST(SeoVocabulary, FillSeoCaptionsAppendsInMapOrder)
{
    QStringList list = {QStringLiteral("first"), QStringLiteral("second")};
    SeoVocabulary::FillSeoCaptions(list);

    // The two existing items plus ten captions, so the status table has ten entries, with Fizički
    // prijem as the sixth (index 7 - 2).
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(list.at(0), QStringLiteral("first"));
    EXPECT_EQ(list.at(1), QStringLiteral("second"));
    EXPECT_EQ(list.at(2), QStringLiteral("Na čekanju"));
    EXPECT_EQ(list.at(7), QStringLiteral("Fizički prijem"));
    EXPECT_EQ(list.at(11), QStringLiteral("Usaglašeno"));
    // The offset of 2 maps each appended caption to the table entry at i - 2.
    for (int i = 2; i < list.size(); ++i)
        EXPECT_EQ(list.at(i), SeoVocabulary::CSeoMap().at(i - 2).Description);
}

TEST(SeoVocabulary, FillSeoCaptionsTwiceKeepsBothRounds)
{
    QStringList list;
    SeoVocabulary::FillSeoCaptions(list);
    SeoVocabulary::FillSeoCaptions(list);
    // A second call appends another ten instead of replacing them, and the two rounds are
    // identical.
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.mid(0, 10), list.mid(10, 10));
}

} // namespace
