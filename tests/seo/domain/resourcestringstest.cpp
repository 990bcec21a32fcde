/*
 * Checks that every run-time-formatted resource text uses exactly the placeholders %1 to %n, each
 * once and in ascending order. A regular expression collects every placeholder in the order it
 * appears, and the result is compared with the list 1..n.
 */
#include "seo/domain/resourcestrings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace res = seo::res;

struct FormatCase {
    const char *name;
    // A reference to the resource text itself, bound directly to the res:: object named in each
    // case.
    const QString &text;
    int places;
};

// Texts that are filled at run time must number their places from %1 upwards, once each, so
// that one multi-argument arg() call fills them in the order the callers pass the values.
TEST(ResourceStrings, FormatTextsNumberTheirPlaces)
{
    const FormatCase cases[] = {
        {"HTTP_STATUS_CODE", res::HTTP_STATUS_CODE, 1},
        {"SEO_ERROR_OCCURRED_FMT", res::SEO_ERROR_OCCURRED_FMT, 1},
        {"SEO_SUCCESSFULL_SUBSCRIPTION_MSG_FMT", res::SEO_SUCCESSFULL_SUBSCRIPTION_MSG_FMT, 2},
        {"SEO_NO_NEW_EVENTS_MSG_FMT", res::SEO_NO_NEW_EVENTS_MSG_FMT, 1},
        {"SEO_EVENTS_LOADED_MSG_FMT", res::SEO_EVENTS_LOADED_MSG_FMT, 1},
        {"SEO_XML_FILE_DOWNLOAD_SUCCESS_MSG_FMT", res::SEO_XML_FILE_DOWNLOAD_SUCCESS_MSG_FMT, 1},
        {"SEO_XML_FILES_SUMMARY_FMT", res::SEO_XML_FILES_SUMMARY_FMT, 2},
        {"FILE_FOUND_FMT", res::FILE_FOUND_FMT, 1},
        {"SEO_DOC_IMPORT_SUCCESS_FMT", res::SEO_DOC_IMPORT_SUCCESS_FMT, 1},
        {"SEO_DOC_IMPORT_ADD_PARTNER_PROMPT", res::SEO_DOC_IMPORT_ADD_PARTNER_PROMPT, 2},
        {"SEO_DOC_IMPORT_UPDATE_PARTNER_PROMPT", res::SEO_DOC_IMPORT_UPDATE_PARTNER_PROMPT, 3},
        {"SEO_IMPORT_PARTNER_WITHOUT_TAX_NUMBER_FMT",
         res::SEO_IMPORT_PARTNER_WITHOUT_TAX_NUMBER_FMT, 2},
        {"SEO_DOC_LINK_INFO_FMT", res::SEO_DOC_LINK_INFO_FMT, 1},
    };
    // The pattern also catches letter placeholders such as %a, so a text using one fails instead
    // of going unseen. A text with %2 before %1 fails too, because the found list keeps textual
    // order.
    const QRegularExpression place(QStringLiteral("%(\\d+|[a-z])"));
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList found;
        for (const QRegularExpressionMatch &m : place.globalMatch(c.text))
            found.append(m.captured(1));
        QStringList expected;
        for (int i = 1; i <= c.places; ++i)
            expected.append(QString::number(i));
        EXPECT_EQ(found, expected);
    }
}

} // namespace
