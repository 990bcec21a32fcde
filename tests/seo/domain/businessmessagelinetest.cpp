/*
 * Checks that BusinessMessageLine joins a service message's code, validation code, severity, text
 * and path into one line.
 */
#include "seo/domain/businessmessageline.h"

#include <edispatchnote/businessmessage.h>

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char *name;
    edn::TBusinessMessage message;
    const char *line;
};

// What the service leaves empty leaves no stray separator behind; its text is kept as written.
TEST(BusinessMessageLine, NamesTheCodesSeverityTextAndPath)
{
    // Codes come first, then severity in parentheses, the text after a colon and the path after a
    // dash. A part that is empty drops out with its separator: code and severity with no text give
    // "XmlInvalid (Warning) — /x".
    const LineCase cases[] = {
        {"every part",
         {"XmlInvalid", "TYPE-CODE-02", "Error", "Tip otpremnice nije ispravan.",
          "/DespatchAdvice/cbc:ID"},
         "XmlInvalid TYPE-CODE-02 (Error): Tip otpremnice nije ispravan. — "
         "/DespatchAdvice/cbc:ID"},
        {"no validation code, no path",
         {"DocumentAlreadyCancelled", "", "Error", "Dokument je već storniran.", ""},
         "DocumentAlreadyCancelled (Error): Dokument je već storniran."},
        {"validation code alone",
         {"", "TYPE-CODE-02", "", "Tip nije Int ni Ext.", "/x"},
         "TYPE-CODE-02: Tip nije Int ni Ext. — /x"},
        {"text alone", {"", "", "", "Zahtev nije prihvaćen.", ""}, "Zahtev nije prihvaćen."},
        {"no text", {"XmlInvalid", "", "Warning", "", "/x"}, "XmlInvalid (Warning) — /x"},
        {"markup and places stay text",
         {"XmlInvalid", "", "Error", "Vrednost \"<b>%1</b>\" nije dozvoljena", ""},
         "XmlInvalid (Error): Vrednost \"<b>%1</b>\" nije dozvoljena"},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The markup and the %1 in one case must come back unchanged.
        EXPECT_EQ(seo::BusinessMessageLine(c.message), QString::fromUtf8(c.line));
    }
}

} // namespace
