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

TEST(RequestTypeUtils, DocumentTypesHaveTheirLetters)
{
    for (const DocTypeCase &c : kDocTypes) {
        SCOPED_TRACE(c.docType);
        EXPECT_EQ(TRequestTypeUtils::ToDocType(c.requestType), QString::fromLatin1(c.docType));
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

} // namespace
