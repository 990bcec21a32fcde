/*
 * Table-driven checks of two text formatters. DirectionText labels a direction value for a
 * document type. UtcToLocalText shows a stored UTC time in local time as dd.MM.yyyy HH:mm:ss.
 * Inputs they cannot read give empty text.
 */
#include <seo/store/displaytext.h>

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, DirectionReadsByDocumentType)
{
    struct Case {
        QVariant direction;
        const char *type;
        const char *expected;
    };
    // For 1 and -1 the label swaps between types "W" and "J", 0 gives one label for both, and an
    // empty type reads like "W". Direction 2, a null value and non-numeric text all give "".
    const Case cases[] = {
        {-1, "W", "Izlazni"},   {-1, "J", "Ulazni"},    {1, "W", "Ulazni"},
        {1, "J", "Izlazni"},    {0, "W", "Dodeljeni"},  {0, "J", "Dodeljeni"},
        {-1, "", "Izlazni"},    {2, "W", ""},           {QVariant(), "W", ""},
        {QStringLiteral("x"), "W", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction.toString().toStdString() + " " + c.type);
        EXPECT_EQ(seo::DirectionText(c.direction, QString::fromLatin1(c.type)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(DisplayText, UtcIsShownInLocalTime)
{
    // The tests run in Central European time: one hour ahead in winter, two in summer.
    struct Case {
        QVariant stored;
        const char *expected;
    };
    // The July case crosses midnight: 23:30:05 UTC plus two summer hours is 01:30:05 on 1 August.
    // A null QVariant and a null QDateTime both give "".
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 1), QTime(9, 15, 0)), "01.12.2026 10:15:00"},
        {QDateTime(QDate(2026, 7, 31), QTime(23, 30, 5)), "01.08.2026 01:30:05"},
        {QVariant(), ""},
        {QVariant(QMetaType(QMetaType::QDateTime)), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(seo::UtcToLocalText(c.stored), QString::fromLatin1(c.expected));
    }
}

} // namespace
