/*
 * Converts between QDateTime, QDate and QTime and a double that counts days from 1899-12-30, with
 * the time of day as the fraction, and parses and prints ISO-style texts. Compose and Split are
 * the two halves every conversion goes through, so a value written by one public function reads
 * back through any other. A value of 0 stands for no date: invalid inputs give 0, and 0 gives an
 * invalid QDateTime or an empty text.
 */
#include "edispatchnote/datetimes.h"

#include <QRegularExpression>

#include <cmath>

namespace edn {

namespace {

constexpr qint64 kMsecsPerDay = 86'400'000;

QDate Epoch()
{
    return QDate(1899, 12, 30);
}

// Negative values keep the time of day as a positive fraction (-1.25 is 1899-12-29 06:00),
// as the format has always done.
double Compose(QDate date, QTime time)
{
    if (!date.isValid())
        return 0;
    const double days = static_cast<double>(Epoch().daysTo(date));
    const double fraction = time.isValid()
        ? static_cast<double>(time.msecsSinceStartOfDay()) / kMsecsPerDay
        : 0.0;
    return days < 0 ? days - fraction : days + fraction;
}

// The fraction is rounded to whole milliseconds, which can reach a full day; that day is carried
// into the date. For example, 1.9999999999 rounds to 86,400,000 ms and becomes day 2 at 00:00, and
// -1.9999999999 becomes day -2.
void Split(double value, QDate *date, QTime *time)
{
    const double whole = std::trunc(value);
    qint64 msecs = std::llround(std::fabs(value - whole) * kMsecsPerDay);
    qint64 days = static_cast<qint64>(whole);
    if (msecs >= kMsecsPerDay) {
        msecs -= kMsecsPerDay;
        days += value < 0 ? -1 : 1;
    }
    *date = Epoch().addDays(days);
    *time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs));
}

// Extra digits are cut off, not rounded, and short ones are padded: "5" gives 500 and "1234567"
// gives 123.
int FractionToMsecs(QStringView digits)
{
    if (digits.isEmpty())
        return 0;
    // Fractions may come with up to seven digits; milliseconds are all a record keeps.
    QString padded = digits.left(3).toString();
    while (padded.size() < 3)
        padded += QLatin1Char('0');
    return padded.toInt();
}

// For example, "-", "01", "30" give -5400.
int OffsetSeconds(QStringView sign, QStringView hours, QStringView minutes)
{
    const int seconds = hours.toInt() * 3600 + minutes.toInt() * 60;
    return sign == u"-" ? -seconds : seconds;
}

} // namespace

double FromUtc(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    const QDateTime utc = value.toUTC();
    return Compose(utc.date(), utc.time());
}

double FromLocal(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    const QDateTime local = value.toLocalTime();
    return Compose(local.date(), local.time());
}

namespace {

// 0 returns an invalid QDateTime, the counterpart of FromUtc and FromLocal turning an invalid one
// into 0.
QDateTime ToDateTime(double value, Qt::TimeSpec spec)
{
    if (value == 0)
        return {};
    QDate date;
    QTime time;
    Split(value, &date, &time);
    return QDateTime(date, time, spec);
}

} // namespace

QDateTime ToUtc(double value)
{
    return ToDateTime(value, Qt::UTC);
}

QDateTime ToLocal(double value)
{
    return ToDateTime(value, Qt::LocalTime);
}

double FromDate(QDate date)
{
    return Compose(date, QTime(0, 0));
}

// The whole-day part stays 0, the epoch day itself, which FormatLocalIso prints as a time alone.
double FromTime(QTime time)
{
    return time.isValid() ? static_cast<double>(time.msecsSinceStartOfDay()) / kMsecsPerDay : 0;
}

QDate DatePart(double value)
{
    QDate date;
    QTime time;
    Split(value, &date, &time);
    return date;
}

QTime TimePart(double value)
{
    QDate date;
    QTime time;
    Split(value, &date, &time);
    return time;
}

// A date with no time gets midnight, because toInt of an absent capture is 0. Year 1 is refused
// along with invalid dates.
QDateTime ParseDateTime(const QString &text, Qt::TimeSpec specWithoutOffset)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)"
        R"(\s*(Z)?\s*(?:([+-])(\d{2}):?(\d{2}))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    if (!date.isValid() || date.year() == 1)
        return {};
    const QTime time(match.capturedView(4).toInt(), match.capturedView(5).toInt(),
                     match.capturedView(6).toInt(), FractionToMsecs(match.capturedView(7)));
    if (!time.isValid())
        return {};
    // When both Z and an explicit offset are written, the offset decides.
    if (match.hasCaptured(9)) {
        const int offset = OffsetSeconds(match.capturedView(9), match.capturedView(10),
                                         match.capturedView(11));
        return QDateTime(date, time, Qt::OffsetFromUTC, offset);
    }
    if (match.hasCaptured(8))
        return QDateTime(date, time, Qt::UTC);
    return QDateTime(date, time, specWithoutOffset);
}

TParsedTime ParseTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)"
        R"(\s*(Z)?\s*(?:([+-])(\d{2}):?(\d{2}))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    TParsedTime result;
    if (!match.hasMatch())
        return result;
    // Unlike ParseDateTime, the time is not checked here: "25:00" matches and leaves an invalid
    // Time.
    result.Time = QTime(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                        match.capturedView(3).toInt(), FractionToMsecs(match.capturedView(4)));
    if (match.hasCaptured(6)) {
        result.HasOffset = true;
        result.OffsetSeconds = OffsetSeconds(match.capturedView(6), match.capturedView(7),
                                             match.capturedView(8));
    } else if (match.hasCaptured(5)) {
        result.HasOffset = true;
    }
    return result;
}

// The text is chosen by the kind of value. A value on the epoch day gives a time only, a value at
// midnight gives a date only, and anything else gives a full date and time with its local offset.
// Milliseconds are printed only when they are not zero.
QString FormatLocalIso(double localValue)
{
    if (localValue == 0)
        return {};
    QDate date;
    QTime time;
    Split(localValue, &date, &time);
    const QString timeFormat = time.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz")
                                                : QStringLiteral("HH:mm:ss");
    if (date == Epoch())
        return time.toString(timeFormat);
    if (time.msecsSinceStartOfDay() == 0)
        return date.toString(Qt::ISODate);
    const QDateTime local(date, time, Qt::LocalTime);
    // The offset is the local zone's at that moment, so summer and winter values can differ. For
    // example, -16200 seconds gives 270 minutes, printed as "-04:30".
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddT") + timeFormat)
        + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0'))
              .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace edn
