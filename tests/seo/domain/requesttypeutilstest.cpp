#include "host/error.h"
#include "seo/domain/requesttypeutils.h"

#include <gtest/gtest.h>

namespace {

using seo::TRequestTypeUtils;

struct DocTypeCase {
    edn::TRequestType requestType;
    const char *docType;
};

constexpr DocTypeCase kDocTypes[] = {
    {edn::rtDespatchAdvice, "W"},
    {edn::rtReceiptAdvice, "J"},
    {edn::rtInvoice, "R"},
    {edn::rtCreditNote, "Z"},
};

TEST(RequestTypeUtils, DocumentTypesConvertBothWays)
{
    for (const DocTypeCase &c : kDocTypes) {
        SCOPED_TRACE(c.docType);
        EXPECT_EQ(TRequestTypeUtils::ToDocType(c.requestType), QString::fromLatin1(c.docType));
        EXPECT_EQ(TRequestTypeUtils::FromDocType(QString::fromLatin1(c.docType)), c.requestType);
    }
}

TEST(RequestTypeUtils, ApplicationResponseHasNoDocumentType)
{
    EXPECT_TRUE(TRequestTypeUtils::ToDocType(edn::rtApplicationResponse).isEmpty());
}

// Ordinals arrive from across the library boundary; 5 to 7 are still values of the type.
TEST(RequestTypeUtils, OrdinalOutsideEnumerationHasNoDocumentType)
{
    for (const int ordinal : {5, 7}) {
        SCOPED_TRACE(ordinal);
        const auto requestType = static_cast<edn::TRequestType>(ordinal);
        EXPECT_TRUE(TRequestTypeUtils::ToDocType(requestType).isEmpty());
    }
}

TEST(RequestTypeUtils, OtherTextsRaiseAndNameTheText)
{
    // Lower case, padding and longer texts are not document types: the stored letter is exact.
    const QString texts[] = {
        QStringLiteral("w"), QStringLiteral(""), QStringLiteral(" W"), QStringLiteral("WJ"),
        QStringLiteral("A"), QStringLiteral("Ž"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        try {
            TRequestTypeUtils::FromDocType(text);
            ADD_FAILURE() << "no error raised";
        } catch (const host::Error &e) {
            EXPECT_EQ(e.Text(), QStringLiteral("Unknown TRequestType value: ") + text);
        }
    }
}

} // namespace
