// The one place where record date-times meet QDateTime: tolerant parsing of what the service
// sends, and the round trips through days since 1899-12-30.
#include "edispatchnote/datetimes.h"

#include <gtest/gtest.h>

using namespace edn;

namespace {

// One input text, how a time without its own offset is to be read, and the expected instant; an
// invalid expectation means the text must be refused.
struct ParseCase {
    const char *text;
    Qt::TimeSpec withoutOffset;
    QDateTime expectedUtc;
};

// An instant in UTC, with seconds and milliseconds defaulting to zero.
QDateTime Utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

TEST(DateTimes, ParsesWhatTheServiceSends)
{
    // Offsets without a colon are read too: 10:15 at -01:30 is 11:45 UTC. Seven fraction digits
    // come down to 123 ms. With Z followed by +01:00, the trailing offset is applied, giving 9:15.
    // The LocalTime cases hold only on a machine whose zone is one hour ahead of UTC in December
    // and two in July.
    const ParseCase cases[] = {
        {"2026-12-01T09:15:00Z", Qt::LocalTime, Utc(2026, 12, 1, 9, 15)},
        {"2026-12-01T10:15:00+01:00", Qt::UTC, Utc(2026, 12, 1, 9, 15)},
        {"2026-12-01T10:15:00-0130", Qt::UTC, Utc(2026, 12, 1, 11, 45)},
        {"2026-12-01T10:15:00.1234567+01:00", Qt::UTC, Utc(2026, 12, 1, 9, 15, 0, 123)},
        {"2026-12-01T10:15:00.5", Qt::UTC, Utc(2026, 12, 1, 10, 15, 0, 500)},
        {"2026-12-01T10:15:00", Qt::LocalTime, Utc(2026, 12, 1, 9, 15)},
        {"2026-07-01T10:15:00", Qt::LocalTime, Utc(2026, 7, 1, 8, 15)},
        {"2026-12-01T10:15:00", Qt::UTC, Utc(2026, 12, 1, 10, 15)},
        {"2026-12-01 10:15", Qt::UTC, Utc(2026, 12, 1, 10, 15)},
        {"2026-12-01T10:15:00Z+01:00", Qt::UTC, Utc(2026, 12, 1, 9, 15)},
        {"2026-12-01", Qt::UTC, Utc(2026, 12, 1, 0, 0)},
        {" 2026-12-01T10:15:00Z ", Qt::UTC, Utc(2026, 12, 1, 10, 15)},
        {"", Qt::UTC, QDateTime()},
        {"yesterday", Qt::UTC, QDateTime()},
        {"2026-02-30T10:00:00", Qt::UTC, QDateTime()},
        {"2026-12-01T25:00:00", Qt::UTC, QDateTime()},
        {"0001-01-01T00:00:00", Qt::UTC, QDateTime()},
    };
    for (const ParseCase &parseCase : cases) {
        SCOPED_TRACE(parseCase.text);
        const QDateTime parsed =
            ParseDateTime(QString::fromLatin1(parseCase.text), parseCase.withoutOffset);
        EXPECT_EQ(parsed.isValid(), parseCase.expectedUtc.isValid());
        if (parsed.isValid()) {
            EXPECT_EQ(parsed.toUTC(), parseCase.expectedUtc);
        }
        // A refused text comes out as 0 and an accepted one as nonzero, so 0 doubles as no date.
        EXPECT_EQ(FromUtc(parsed) == 0, !parseCase.expectedUtc.isValid());
    }
}

TEST(DateTimes, CountsDaysSince1899)
{
    // Noon on the day after the epoch is day 1 plus half a day, 1.5.
    EXPECT_DOUBLE_EQ(FromUtc(Utc(1899, 12, 31, 12, 0)), 1.5);
    EXPECT_DOUBLE_EQ(FromDate(QDate(2025, 3, 1)), 45717);
    EXPECT_DOUBLE_EQ(FromTime(QTime(18, 0)), 0.75);
    // Before the epoch the fraction still counts forward from midnight.
    EXPECT_DOUBLE_EQ(FromUtc(Utc(1899, 12, 29, 6, 0)), -1.25);
    // The integer part -1 names the day before the epoch and the fraction's magnitude, 0.25, its
    // 6:00; a plain linear count would have given -0.75.
    EXPECT_EQ(ToUtc(-1.25), Utc(1899, 12, 29, 6, 0));
    EXPECT_FALSE(ToUtc(0).isValid()) << "0 means no date";
    EXPECT_EQ(FromUtc(QDateTime()), 0);
}

TEST(DateTimes, RoundTripsToTheMillisecond)
{
    // The last millisecond of a day, a whole hour and the first millisecond of a leap day, where a
    // rounding error in the day fraction would move the result.
    const QDateTime values[] = {Utc(2026, 12, 1, 23, 59, 59, 999), Utc(2025, 3, 1, 8, 0),
                                Utc(2000, 2, 29, 0, 0, 0, 1)};
    for (const QDateTime &value : values) {
        SCOPED_TRACE(value.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(ToUtc(FromUtc(value)), value);
        // FromLocal stores wall-clock time in the machine's zone; reading it back must land on the
        // same instant.
        EXPECT_EQ(ToLocal(FromLocal(value)).toUTC(), value);
    }
}

TEST(DateTimes, KeepsUtcAndLocalApart)
{
    const QDateTime winter = Utc(2026, 12, 1, 9, 15);
    // The same instant stored two ways: as UTC its time part is 9:15, as local wall-clock time in
    // a zone one hour ahead in winter it is 10:15.
    EXPECT_EQ(TimePart(FromUtc(winter)), QTime(9, 15));
    EXPECT_EQ(TimePart(FromLocal(winter)), QTime(10, 15));
    // ToLocal reads the stored value as local time again, so the original instant comes back.
    EXPECT_EQ(ToLocal(FromLocal(winter)), winter);
}

TEST(DateTimes, ReadsDocumentTimes)
{
    // ParseTime keeps the offset apart instead of applying it: 15:30:04 stays as written and
    // +01:00 becomes 3600 seconds.
    const TParsedTime withOffset = ParseTime(QStringLiteral("15:30:04+01:00"));
    EXPECT_EQ(withOffset.Time, QTime(15, 30, 4));
    EXPECT_TRUE(withOffset.HasOffset);
    EXPECT_EQ(withOffset.OffsetSeconds, 3600);
    // Z counts as an offset of zero, which is not the same as having none.
    const TParsedTime zulu = ParseTime(QStringLiteral("10:30:47.0Z"));
    EXPECT_TRUE(zulu.HasOffset);
    EXPECT_EQ(zulu.OffsetSeconds, 0);
    EXPECT_FALSE(ParseTime(QStringLiteral("12:00:00")).HasOffset);
    // Unreadable text gives an invalid time rather than an error.
    EXPECT_FALSE(ParseTime(QStringLiteral("noon")).Time.isValid());
}

TEST(DateTimes, FormatsForPeople)
{
    // 0, the value for no date, formats as empty.
    EXPECT_EQ(FormatLocalIso(0), QString());
    EXPECT_EQ(FormatLocalIso(FromDate(QDate(2025, 2, 13))), QStringLiteral("2025-02-13"));
    // A value below one day has no date part and prints as a time only.
    EXPECT_EQ(FormatLocalIso(FromTime(QTime(15, 30, 4))), QStringLiteral("15:30:04"));
    // Date plus time prints as local ISO with the zone's offset, +01:00 in February and +02:00 in
    // July, under the same local zone as the parsing cases.
    EXPECT_EQ(FormatLocalIso(FromDate(QDate(2025, 2, 13)) + FromTime(QTime(18, 36, 46))),
              QStringLiteral("2025-02-13T18:36:46+01:00"));
    EXPECT_EQ(FormatLocalIso(FromDate(QDate(2025, 7, 1)) + FromTime(QTime(8, 0))),
              QStringLiteral("2025-07-01T08:00:00+02:00"));
}

} // namespace
