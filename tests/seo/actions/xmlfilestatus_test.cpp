// The bulk XML download's line for a document: named by its number, as the list shows it, with
// the reason of a failure on the same line.
#include <seo/actions/xmlfilestatus.h>

#include <gtest/gtest.h>

namespace {

TEST(XMLFileStatusTest, TheLineNamesTheDocumentByItsNumber)
{
    // read says whether Details is set, error becomes Error, and line is the text LogText must
    // give.
    struct Case {
        const char *name;
        const char *number;
        bool read;
        const char *error;
        const char *line;
    };
    const Case cases[] = {
        {"read", "OT-12/26", true, "", "XML datoteka dokumenta OT-12/26 je uspešno preuzeta."},
        {"refused", "OT-12/26", false, "HTTP Status Code 503 - Kvar",
         "OT-12/26: HTTP Status Code 503 - Kvar"},
        {"a reason of two lines", "OT-12/26", false,
         "Došlo je do greške pri raščlanjivanju XML datoteke.\r\nred 1, kolona 40",
         "OT-12/26: Došlo je do greške pri raščlanjivanju XML datoteke. red 1, kolona 40"},
        {"read, but not stored", "OT-12/26", true, "Vrednost je preduga.",
         "OT-12/26: Vrednost je preduga."},
        {"without number", "", true, "",
         "XML datoteka dokumenta 7f6e1c2a-0000-4000-8000-000000000012 je uspešno preuzeta."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seo::TXMLFileStatus status;
        // The fifth field holds the number the line names; when it is empty, the expected line
        // names the document by the second field instead, as the last case shows.
        status.Document = {12, QStringLiteral("7f6e1c2a-0000-4000-8000-000000000012"),
                           QStringLiteral("W"), 1, QString::fromUtf8(c.number)};
        // Details stays unset for failed reads; the "read, but not stored" case shows a non-empty
        // Error still decides the line when Details is set.
        if (c.read)
            status.Details = seo::TDocumentDetails{};
        status.Error = QString::fromUtf8(c.error);
        // In the two-line case, the CRLF between the reason's lines is expected as a single space.
        EXPECT_EQ(status.LogText(), QString::fromUtf8(c.line));
    }
}

} // namespace
