#include "seo/domain/requestid.h"

#include <host/error.h>

#include <gtest/gtest.h>

namespace {

TEST(RequestId, IsTheHostDocumentTheKindTheMomentAndTheCode)
{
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
    const QString id = seo::BuildRequestId(QStringLiteral("57"), QStringLiteral("W"), -1,
                                           QStringLiteral("REQCA"), moment);
    EXPECT_EQ(id.count(QLatin1Char('-')), 4);
    EXPECT_EQ(id.section(QLatin1Char('-'), 0, 0), QStringLiteral("57"));
}

TEST(RequestId, CodesStandByResponseCode)
{
    const std::pair<int, const char *> codes[] = {
        {0, "W"},     {1, "REQCA"}, {3, "REQRA"}, {4, "REQRR"}, {6, "REQDC"},
        {7, "REQTS"}, {9, "J"},     {10, ""},     {-1, ""},
    };
    for (const auto &[code, text] : codes)
        EXPECT_EQ(seo::ReqType(code), QLatin1String(text)) << code;
}

TEST(RequestId, AnIssueDateIsReadOnlyAsIsoText)
{
    EXPECT_EQ(seo::ISODateToDate(QStringLiteral("2026-12-04")), QDate(2026, 12, 4));
    EXPECT_EQ(seo::ISODateToDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    for (const char *text : {"", "04.12.2026", "2026-13-01", "2025-02-29", "2026-2-4",
                             "2026-12-04T10:00:00", "2026-12-04 ", "abc"}) {
        try {
            seo::ISODateToDate(QLatin1String(text));
            ADD_FAILURE() << "read " << text;
        } catch (const host::Error &error) {
            EXPECT_TRUE(error.Text().contains(QLatin1String(text))) << error.Text().toStdString();
        }
    }
}

} // namespace
