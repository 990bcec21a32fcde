/*
 * Tests the request-identifier helpers. BuildRequestId joins the host document id, the type letter
 * with a direction letter, the date as yyMMdd, the time as HHmmss and a code into five
 * dash-separated parts. RequestResponseCode reads a request's kind back from the last part, and
 * ParseRequestId recovers the document id and the code from a built or stored identifier.
 * ISODateToDate accepts only strict yyyy-MM-dd text and throws host::Error naming the rejected
 * text.
 */
#include "seo/domain/requestid.h"

#include <host/error.h>

#include <gtest/gtest.h>

namespace {

TEST(RequestId, IsTheHostDocumentTheKindTheMomentAndTheCode)
{
    // A fixed moment keeps the date and time parts deterministic: 5 December 2025 at 10:15:30
    // gives the parts 251205 and 101530.
    const QDateTime moment(QDate(2025, 12, 5), QTime(10, 15, 30));
    struct Case {
        const char *documentId;
        const char *type;
        int direction;
        const char *code;
        const char *expected;
    };
    const Case cases[] = {
        {"57", "W", -1, "REQCA", "57-WO-251205-101530-REQCA"},
        {"57", "W", 1, "REQDC", "57-WI-251205-101530-REQDC"},
        {"5000000123", "J", -1, "REQRA", "5000000123-JO-251205-101530-REQRA"},
        {"8", "J", 0, "REQRR", "8-JT-251205-101530-REQRR"},
        // A direction the module does not know has no letter.
        {"8", "W", 5, "REQTS", "8-W-251205-101530-REQTS"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(seo::BuildRequestId(QLatin1String(c.documentId), QLatin1String(c.type),
                                      c.direction, QLatin1String(c.code), moment),
                  QLatin1String(c.expected));
    }
    // The layout itself is checked: exactly four dashes, so five parts, with the document id
    // first.
    const QString id = seo::BuildRequestId(QStringLiteral("57"), QStringLiteral("W"), -1,
                                           QStringLiteral("REQCA"), moment);
    EXPECT_EQ(id.count(QLatin1Char('-')), 4);
    EXPECT_EQ(id.section(QLatin1Char('-'), 0, 0), QStringLiteral("57"));
}

TEST(RequestId, CodesStandByResponseCode)
{
    // Codes 0 and 9 give the document letters W and J rather than a request code. Codes outside
    // the table, such as 10 and -1, give an empty text.
    const std::pair<int, const char *> codes[] = {
        {0, "W"},     {1, "REQCA"}, {3, "REQRA"}, {4, "REQRR"}, {6, "REQDC"},
        {7, "REQTS"}, {9, "J"},     {10, ""},     {-1, ""},
    };
    for (const auto &[code, text] : codes)
        EXPECT_EQ(seo::ReqType(code), QLatin1String(text)) << code;
}

// The history names a request by the code its identifier ends with; an identifier that ends
// otherwise (a document's own code, a code in another case, a code inside the id) has no kind.
TEST(RequestId, TheKindOfARequestIsReadFromTheEndOfItsIdentifier)
{
    struct Case {
        const char *requestId;
        int responseCode;
        const char *caption;
    };
    // Only the five request codes, matched exactly and in upper case in the last part, give a
    // kind. A document letter, a lower-case code, a code in an earlier part or an empty identifier
    // all give 0 and an empty caption.
    const Case cases[] = {
        {"7-WO-261204-101500-REQTS", 7, "Početak vožnje"},
        {"43-JO-261204-101500-REQRA", 3, "Prihvatanje prijemnice"},
        {"43-JO-261204-101500-REQRR", 4, "Odbijanje prijemnice"},
        {"7-WO-261204-101500-REQCA", 1, "Storniranje otpremnice"},
        {"9-WI-261204-101500-REQDC", 6, "Fizički prijem"},
        {"7-WO-261204-101500-W", 0, ""},
        {"7-WO-261204-101500-reqts", 0, ""},
        {"7-REQTS-261204-101500-X", 0, ""},
        {"", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.requestId);
        EXPECT_EQ(seo::RequestResponseCode(QLatin1String(c.requestId)), c.responseCode);
        EXPECT_EQ(seo::RequestKindCaption(c.responseCode), QString::fromUtf8(c.caption));
    }
    // Code 9 has a text in ReqType (J) but no request caption.
    EXPECT_EQ(seo::RequestKindCaption(9), QString());
}

// What the merge reads back from a request's identifier: the host document it is about and
// what kind of request or document it made; a built identifier reads back as it was built.
TEST(RequestId, ReadsBackTheHostDocumentAndTheCode)
{
    struct Case {
        QString requestId;
        std::optional<qint64> documentId;
        const char *code;
    };
    const QDateTime moment(QDate(2026, 12, 4), QTime(10, 15));
    // The first case round-trips a built identifier, and its ten-digit id needs the 64-bit
    // DocumentId. A non-numeric first part loses the id but keeps the code. An identifier without
    // dashes gives neither, even when it is numeric.
    const Case cases[] = {
        {seo::BuildRequestId(QStringLiteral("5000000123"), QStringLiteral("W"), -1,
                             QStringLiteral("REQTS"), moment),
         5'000'000'123, "REQTS"},
        {QStringLiteral("57-WO-261201-091500-W"), 57, "W"},
        {QStringLiteral("X7-WO-261201-091500-REQCA"), std::nullopt, "REQCA"},
        {QStringLiteral("57"), std::nullopt, ""},
        {QString(), std::nullopt, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.requestId.toStdString());
        const seo::TRequestIdParts parts = seo::ParseRequestId(c.requestId);
        EXPECT_EQ(parts.DocumentId, c.documentId);
        EXPECT_EQ(parts.Code, QLatin1String(c.code));
    }
}

TEST(RequestId, AnIssueDateIsReadOnlyAsIsoText)
{
    // A leap day parses. Each rejected text must throw host::Error whose text contains the input:
    // wrong field order, month 13, 29 February in a non-leap year, missing zero padding, a time
    // suffix, a trailing blank and letters.
    EXPECT_EQ(seo::ISODateToDate(QStringLiteral("2026-12-04")), QDate(2026, 12, 4));
    EXPECT_EQ(seo::ISODateToDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    for (const char *text : {"", "04.12.2026", "2026-13-01", "2025-02-29", "2026-2-4",
                             "2026-12-04T10:00:00", "2026-12-04 ", "abc"}) {
        try {
            seo::ISODateToDate(QLatin1String(text));
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "read " << text;
        } catch (const host::Error &error) {
            EXPECT_TRUE(error.Text().contains(QLatin1String(text))) << error.Text().toStdString();
        }
    }
}

} // namespace
