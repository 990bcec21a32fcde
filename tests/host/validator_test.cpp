/*
 * Runs table cases through host::TValidator. Each case supplies a row through a lookup function
 * and expects either no throw or a host::Error that names the first empty required field by its
 * caption, or by its field name when the caption is empty.
 */
#include <host/error.h>
#include <host/validator.h>

#include <QMap>

#include <gtest/gtest.h>

namespace {

TEST(ValidatorTest, AnEmptyRequiredFieldRaisesWithItsCaption)
{
    struct Case {
        const char *name;
        QMap<QString, QString> row;
        QString expectedError; // empty: valid
    };
    // userid carries a caption; type's caption is empty, so its message falls back to the raw name
    // "type".
    const host::TValidator validator({{QStringLiteral("userid"), QStringLiteral("Korisnik")},
                                      {QStringLiteral("type"), QString()}});
    // In the empty-row case both fields are missing, and userid, listed first, is the one named.
    const Case cases[] = {
        {"all filled", {{"userid", "1"}, {"type", "W"}}, {}},
        {"empty", {{"userid", ""}, {"type", "W"}}, "Polje „Korisnik“ mora imati vrednost."},
        {"blank", {{"userid", " \t"}, {"type", "W"}}, "Polje „Korisnik“ mora imati vrednost."},
        {"missing", {{"type", "W"}}, "Polje „Korisnik“ mora imati vrednost."},
        {"no caption: the field's name", {{"userid", "1"}, {"type", ""}},
         "Polje „type“ mora imati vrednost."},
        {"first empty field wins", {}, "Polje „Korisnik“ mora imati vrednost."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // QMap::value returns an empty QString for a missing key, so the "missing" case reads as
        // empty.
        const auto valueOf = [&c](const QString &field) { return c.row.value(field); };
        if (c.expectedError.isEmpty()) {
            EXPECT_NO_THROW(validator.Validate(valueOf));
            continue;
        }
        try {
            validator.Validate(valueOf);
            ADD_FAILURE() << "no error raised";
        } catch (const host::Error &error) {
            EXPECT_EQ(error.Text(), c.expectedError);
        }
    }
}

} // namespace
