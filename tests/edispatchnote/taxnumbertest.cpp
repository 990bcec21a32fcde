#include "edispatchnote/taxnumber.h"

#include <gtest/gtest.h>

namespace {

// The reader, the writer, the import and the company's own settings all compare tax numbers
// this way, so a partner written "rs 108213413" is the one a document names "RS108213413".
TEST(TaxNumber, TheCountryPrefixGoesInAnyCase)
{
    const std::pair<const char *, const char *> cases[] = {
        {"RS108213413", "108213413"},
        {" rs 108213413 ", "108213413"},
        {"Rs108213413", "108213413"},
        {"108213413", "108213413"},
        {"RS", ""},
        {"  ", ""},
    };
    for (const auto &[given, bare] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(edn::BareTaxNumber(QString::fromLatin1(given)), QString::fromLatin1(bare));
    }
}

} // namespace
