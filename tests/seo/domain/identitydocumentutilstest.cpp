/*
 * Checks the Serbian names TIdentityDocumentUtils gives the three identity document types, and
 * that an ordinal outside them yields empty text.
 */
#include "seo/domain/identitydocumentutils.h"

#include <gtest/gtest.h>

namespace {

using seo::TIdentityDocumentUtils;

struct NameCase {
    edn::TIdentityDocumentType type;
    QString name;
};

TEST(IdentityDocumentUtils, TypesHaveTheirSerbianNames)
{
    const NameCase cases[] = {
        {edn::idtDrivinLicense, QStringLiteral("Vozačka dozvola")},
        {edn::idtIdentityCard, QStringLiteral("Lična karta")},
        {edn::idtPassport, QStringLiteral("Pasoš")},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(TIdentityDocumentUtils::ToString(c.type), c.name);
    }
}

TEST(IdentityDocumentUtils, OrdinalOutsideEnumerationGivesEmptyText)
{
    // No exception is expected: an unknown ordinal just gives an empty name.
    EXPECT_TRUE(
        TIdentityDocumentUtils::ToString(static_cast<edn::TIdentityDocumentType>(3)).isEmpty());
}

} // namespace
