/*
 * Table-driven checks of free functions in host. They cover appending a WHERE condition to a
 * SELECT and mapping document type captions to one-letter codes and back. They also cover mapping
 * product type captions to codes, turning file paths into file URIs and back, and reading a
 * zone-less database timestamp as UTC. Each table runs its rows under SCOPED_TRACE, so a failure
 * names its case.
 */
#include <host/hostfunctions.h>
#include <host/hosttexts.h>

#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Ends in a blank; the fourth case trims it to show that a missing blank is added before WHERE.
const QString Select = QStringLiteral("SELECT sd.* FROM seodocument AS sd ");

TEST(HostFunctionsTest, ChangeSQLCondition)
{
    struct Case {
        const char *name;
        QString select;
        QString condition;
        QString expected;
    };
    // An empty or whitespace-only condition leaves the statement unchanged. Otherwise WHERE and
    // the condition follow, with exactly one blank between the statement and WHERE.
    const Case cases[] = {
        {"empty condition", Select, QString(), Select},
        {"blank condition", Select, QStringLiteral("  \t "), Select},
        {"condition", Select, QStringLiteral("sd.number LIKE '12%'"),
         Select + QStringLiteral("WHERE sd.number LIKE '12%'")},
        {"select without trailing blank", Select.trimmed(), QStringLiteral("sd.type = 'W'"),
         Select.trimmed() + QStringLiteral(" WHERE sd.type = 'W'")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host::ChangeSQLCondition(c.select, c.condition), c.expected);
    }
}

TEST(HostFunctionsTest, DocumentTypeCaptionsAndCodesRoundTrip)
{
    struct Case {
        QString caption;
        QString code;
    };
    // Captions come from host::res, so the check follows the texts the program shows, and both
    // directions of the mapping must agree.
    const Case cases[] = {
        {host::res::DOC_DESPATCH_ADVICE_CAPTION, QStringLiteral("W")},
        {host::res::DOC_RECEIPT_ADVICE_CAPTION, QStringLiteral("J")},
        {host::res::DOC_INVOICE_CAPTION, QStringLiteral("R")},
        {host::res::DOC_CREDIT_NOTE_CAPTION, QStringLiteral("Z")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(host::GetDocName(c.caption), c.code);
        EXPECT_EQ(host::GetDocDescription(c.code), c.caption);
    }
}

TEST(HostFunctionsTest, UnknownDocumentTypesGiveEmptyTexts)
{
    // Captions must match exactly: lowercase, a trailing blank, or a code passed as a caption each
    // yield an empty string rather than a near match.
    for (const QString &caption : {QString(), QStringLiteral("otpremnica"),
                                   QStringLiteral("Otpremnica "), QStringLiteral("W")}) {
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(host::GetDocName(caption), QString());
    }
    // Codes are case sensitive and single letters, so "w" and "WJ" are unknown, as is "X".
    for (const QString &code : {QString(), QStringLiteral("w"), QStringLiteral("X"),
                                QStringLiteral("WJ")}) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(host::GetDocDescription(code), QString());
    }
}

TEST(HostFunctionsTest, ProductTypeCaptionsAndCodesRoundTrip)
{
    const QStringList captions = host::ProdTypeCaptions();
    // There are eight product types; each caption must map to a non-empty code that maps back to
    // the same caption.
    ASSERT_EQ(captions.size(), 8);
    QStringList codes;
    for (const QString &caption : captions) {
        SCOPED_TRACE(caption.toStdString());
        const QString code = host::GetProdTypeName(caption);
        EXPECT_FALSE(code.isEmpty());
        EXPECT_EQ(host::GetProdTypeCaption(code), caption);
        codes << code;
    }
    // If two captions shared a code, removing duplicates would make the list shorter than the
    // captions.
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), captions.size());
    EXPECT_EQ(host::GetProdTypeName(QStringLiteral("Nepoznato")), QString());
    EXPECT_EQ(host::GetProdTypeCaption(QStringLiteral("?")), QString());
}

// A path becomes a well-formed file URI and comes back unchanged.
TEST(HostFunctionsTest, FilePathsAndUrisRoundTrip)
{
    // Blanks, non-ASCII letters and the reserved characters % # & ; = must each be encoded for the
    // URI to be strictly valid and to decode back to the same path.
    const QString paths[] = {
        QStringLiteral("/tmp/seo/prilog.pdf"),
        QStringLiteral("/tmp/SEO dokumenti/otpremnica 1.pdf"),
        QStringLiteral("/tmp/ćevapi/Šabac – Čačak ž.xml"),
        QStringLiteral("/tmp/100% #1/a&b;c=d.pdf"),
    };
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString uri = host::FilePathToUri(path);
        EXPECT_TRUE(uri.startsWith(QStringLiteral("file:///")));
        EXPECT_TRUE(QUrl(uri, QUrl::StrictMode).isValid()) << uri.toStdString();
        EXPECT_FALSE(uri.contains(QLatin1Char(' '))) << uri.toStdString();
        EXPECT_EQ(host::UriToFilePath(uri), path);
    }
    // A hand-written URI decodes too, including a multi-byte percent-encoded letter.
    EXPECT_EQ(host::UriToFilePath(QStringLiteral("file:///tmp/SEO%20dokumenti/%C4%8D.pdf")),
              QStringLiteral("/tmp/SEO dokumenti/č.pdf"));
}

TEST(HostFunctionsTest, UTCToLocalDateTime)
{
    // An invalid input stays invalid instead of becoming some local time.
    EXPECT_FALSE(host::UTCToLocalDateTime(QDateTime()).isValid());

    // A value read from the database carries no zone: its clock reading is UTC.
    const QDateTime stored(QDate(2024, 3, 5), QTime(13, 45, 10));
    // The clock reading is taken as UTC even though the value was built with local time spec;
    // converting the result back to UTC gives the same instant.
    const QDateTime local = host::UTCToLocalDateTime(stored);
    EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(local.toUTC(), QDateTime(QDate(2024, 3, 5), QTime(13, 45, 10), Qt::UTC));
}

} // namespace
