#include "host/error.h"
#include "seo/domain/identitydocumentutils.h"

#include <gtest/gtest.h>

namespace {

using seo::TIdentityDocumentUtils;

struct NameCase {
    edn::TIdentityDocumentType type;
    QString name;
};

TEST(IdentityDocumentUtils, TypesConvertBothWays)
{
    const NameCase cases[] = {
        {edn::idtDrivinLicense, QStringLiteral("Vozačka dozvola")},
        {edn::idtIdentityCard, QStringLiteral("Lična karta")},
        {edn::idtPassport, QStringLiteral("Pasoš")},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(TIdentityDocumentUtils::ToString(c.type), c.name);
        EXPECT_EQ(TIdentityDocumentUtils::FromString(c.name), c.type);
    }
}

TEST(IdentityDocumentUtils, OrdinalOutsideEnumerationGivesEmptyText)
{
    EXPECT_TRUE(
        TIdentityDocumentUtils::ToString(static_cast<edn::TIdentityDocumentType>(3)).isEmpty());
}

TEST(IdentityDocumentUtils, FromStringLowersAsciiLettersOnly)
{
    const NameCase matching[] = {
        {edn::idtIdentityCard, QStringLiteral("  LIčNA KARTA ")},
        {edn::idtPassport, QStringLiteral("PASOš")},
        {edn::idtDrivinLicense, QStringLiteral("vozačka DOZVOLA\t")},
    };
    for (const NameCase &c : matching) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(TIdentityDocumentUtils::FromString(c.name), c.type);
    }
}

TEST(IdentityDocumentUtils, OtherTextsRaiseAndNameTheUntrimmedText)
{
    const QString texts[] = {
        // A capital non-ASCII letter keeps its case and so does not match.
        QStringLiteral("LIČNA KARTA"),
        QStringLiteral("PASOŠ"),
        QStringLiteral("VOZAČKA DOZVOLA"),
        // The names without their diacritics are other texts.
        QStringLiteral("Licna karta"),
        QStringLiteral("Pasos"),
        QStringLiteral(""),
        QStringLiteral(" vozačka  dozvola "),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        try {
            TIdentityDocumentUtils::FromString(text);
            ADD_FAILURE() << "no error raised";
        } catch (const host::Error &e) {
            EXPECT_EQ(e.Text(), QStringLiteral("Unknown TIdentityDocumentType value: ") + text);
        }
    }
}

} // namespace
