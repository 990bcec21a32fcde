#pragma once

#include <QDateTime>
#include <QString>

// Date-times in the records are days since 1899-12-30 with the time of day as the fraction;
// 0 means "not given". These helpers are the only place that converts them, so that UTC and
// local values never get mixed up.
namespace edn {

// The wall-clock time of value in UTC as days; 0 for an invalid value.
double FromUtc(const QDateTime &value);
// The wall-clock time of value in the local time zone as days; 0 for an invalid value.
double FromLocal(const QDateTime &value);
// A record value holding UTC wall-clock time; invalid for 0.
QDateTime ToUtc(double value);
// A record value holding local wall-clock time; invalid for 0.
QDateTime ToLocal(double value);

// A date alone (no time of day) and a time of day alone (no date).
double FromDate(QDate date);
double FromTime(QTime time);
QDate DatePart(double value);
QTime TimePart(double value);

// Reads the date-times the service and the documents write, tolerantly: "yyyy-MM-dd", with or
// without a time ("T" or a blank between), seconds, fractions of any length, "Z" and/or a
// numeric offset (a "Z" followed by an offset, seen from the service, takes the offset). A value
// without offset is taken in specWithoutOffset (Qt::UTC or Qt::LocalTime). Empty or unreadable
// text gives an invalid QDateTime, and so does the year 1 that some services write for
// "no date".
QDateTime ParseDateTime(const QString &text, Qt::TimeSpec specWithoutOffset);

// An xsd:time ("15:30:04", "15:30:04.5", "15:30:04+01:00", "10:30:47.0Z"); hasOffset tells
// whether the text carried an offset (then offsetSeconds holds it). Unreadable text gives an
// invalid time.
struct TParsedTime {
    QTime Time;
    bool HasOffset = false;
    int OffsetSeconds = 0;
};
TParsedTime ParseTime(const QString &text);

// Date-times for people and logs: ISO 8601 with the local offset ("2025-02-13T18:36:46+01:00"),
// a date alone when the value has no time, a time alone when it has no date; empty for 0.
QString FormatLocalIso(double localValue);

} // namespace edn
