/*
 * Checks that ReadDirection turns a stored direction value and a document type into a reading. It
 * also checks that DirectionText and DirectionFromText map readings to their Serbian texts and
 * back, and that DirectionCondition gives no condition for None.
 */
#include "seo/domain/documentdirection.h"

#include <gtest/gtest.h>

namespace {

using seo::TDocumentDirection;

// Short names keep each case's row of readings on one line.
constexpr TDocumentDirection Out = TDocumentDirection::Outbound;
constexpr TDocumentDirection In = TDocumentDirection::Inbound;
constexpr TDocumentDirection Asg = TDocumentDirection::Assigned;
constexpr TDocumentDirection None = TDocumentDirection::None;

TEST(DocumentDirection, ReadsTheDirectionForEachType)
{
    // Despatch advice, receipt advice, invoice, credit note, empty, null, a lower-case letter.
    const QString types[] = {"W", "J", "R", "Z", "", QString(), "j"};
    struct Case {
        const char *name;
        QVariant direction;
        // One expected reading per entry of types, in the same order.
        TDocumentDirection readings[std::size(types)];
    };
    // Only a receipt advice reads the other way round; every other type as a despatch advice.
    const Case cases[] = {
        {"supplier side", -1, {Out, In, Out, Out, Out, Out, Out}},
        {"assigned", 0, {Asg, Asg, Asg, Asg, Asg, Asg, Asg}},
        {"customer side", 1, {In, Out, In, In, In, In, In}},
        {"number as text", QStringLiteral("-1"), {Out, In, Out, Out, Out, Out, Out}},
        {"other number", 2, {None, None, None, None, None, None, None}},
        {"null", QVariant(), {None, None, None, None, None, None, None}},
        {"null number", QVariant(QMetaType::fromType<int>()),
         {None, None, None, None, None, None, None}},
        {"not a number", QStringLiteral("x"), {None, None, None, None, None, None, None}},
    };
    for (const Case &c : cases) {
        for (std::size_t t = 0; t < std::size(types); ++t) {
            SCOPED_TRACE(std::string(c.name) + ", type \"" + types[t].toStdString() + "\"");
            EXPECT_EQ(seo::ReadDirection(c.direction, types[t]), c.readings[t]);
        }
    }
}

TEST(DocumentDirection, TextsNameTheReadings)
{
    struct Case {
        TDocumentDirection direction;
        const char *text;
    };
    const Case cases[] = {{Out, "Izlazni"}, {In, "Ulazni"}, {Asg, "Dodeljeni"}, {None, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(seo::DirectionText(c.direction), QString::fromUtf8(c.text));
        // Each text parses back to its reading, and the empty text to None.
        EXPECT_EQ(seo::DirectionFromText(QString::fromUtf8(c.text)), c.direction);
    }
    // Parsing is exact: another letter case, a trailing space or extra text all give None.
    for (const char *text : {"izlazni", "Ulazni ", "Izlazni' OR 1=1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(seo::DirectionFromText(QString::fromUtf8(text)), None);
    }
    // A search for no reading is no condition, not one that finds nothing.
    EXPECT_EQ(seo::DirectionCondition(None), QString());
}

} // namespace
