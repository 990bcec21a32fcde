/*
 * Checks that TAdviceTypeCodeUtils maps the two advice type codes to "Int" and "Ext" and back.
 * Parsing ignores outer whitespace and letter case, and any other text raises host::Error naming
 * the text as given.
 */
#include "host/error.h"
#include "seo/domain/advicetypecodeutils.h"

#include <gtest/gtest.h>

namespace {

using seo::TAdviceTypeCodeUtils;

TEST(AdviceTypeCodeUtils, CodesRoundTrip)
{
    // ToString followed by FromString must give back each code.
    for (const edn::TAdviceTypeCode code : {edn::atcInt, edn::atcExt}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(TAdviceTypeCodeUtils::FromString(TAdviceTypeCodeUtils::ToString(code)), code);
    }
    EXPECT_EQ(TAdviceTypeCodeUtils::ToString(edn::atcInt), QStringLiteral("Int"));
    EXPECT_EQ(TAdviceTypeCodeUtils::ToString(edn::atcExt), QStringLiteral("Ext"));
}

struct ParseCase {
    const char *name;
    QString text;
    edn::TAdviceTypeCode expected;
};

TEST(AdviceTypeCodeUtils, FromStringIgnoresPaddingAndCase)
{
    const ParseCase cases[] = {
        {"exact", QStringLiteral("Int"), edn::atcInt},
        {"upper case with spaces", QStringLiteral(" INT "), edn::atcInt},
        {"lower case", QStringLiteral("ext"), edn::atcExt},
        {"mixed case", QStringLiteral("eXt"), edn::atcExt},
        {"tab and line break", QStringLiteral("\tExt\r\n"), edn::atcExt},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TAdviceTypeCodeUtils::FromString(c.text), c.expected);
    }
}

TEST(AdviceTypeCodeUtils, OtherTextsRaiseAndNameTheUntrimmedText)
{
    // Empty, blank, longer and inner-spaced texts and one with trailing punctuation all fail: only
    // outer whitespace is trimmed.
    const QString texts[] = {
        QStringLiteral(""), QStringLiteral("  "), QStringLiteral(" internal "),
        QStringLiteral("in t"), QStringLiteral("Ext."),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        try {
            TAdviceTypeCodeUtils::FromString(text);
            // Reached only if FromString returned normally, which counts as a failure.
            ADD_FAILURE() << "no error raised";
        } catch (const host::Error &e) {
            // The message carries the untrimmed text, so " internal " keeps its spaces.
            EXPECT_EQ(e.Text(), QStringLiteral("Unknown TAdviceTypeCode value: ") + text);
        }
    }
}

} // namespace
