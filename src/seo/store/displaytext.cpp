/*
 * Turns stored date and time values into the text users read, and parses the dates users type.
 * UtcToLocalText treats a database value that has no zone as UTC before it converts it to local
 * time. DateText accepts typed Qt values or text in the database's format. ReadTypedDate tries the
 * day-first form first and then the database form.
 */
#include "displaytext.h"

#include <host/hostfunctions.h>

#include <QDateTime>

namespace seo {

QString UtcToLocalText(const QVariant &utc)
{
    if (utc.isNull())
        return {};
    const QDateTime stored = utc.toDateTime();
    // A value that does not convert to a valid date-time gives empty text, like a null one.
    if (!stored.isValid())
        return {};
    // The driver hands DATETIME values over without a zone; these columns hold UTC.
    const QDateTime asUtc(stored.date(), stored.time(), Qt::UTC);
    return host::UTCToLocalDateTime(asUtc).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString DateText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    const QString text = value.toString().trimmed();
    if (const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd")); date.isValid())
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    // Only the first 19 characters are parsed, so "2026-11-24 09:30:00.123" still reads as
    // "24.11.2026 09:30:00"; text that fits neither form comes back trimmed but unchanged.
    const QDateTime dateTime =
        QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : text;
}

QDate ReadTypedDate(const QString &text)
{
    QString typed = text.trimmed();
    if (typed.endsWith(QLatin1Char('.')))
        typed.chop(1);
    // With single-letter day and month, both "4.1.2026" and "24.11.2026" parse.
    const QDate date = QDate::fromString(typed, QStringLiteral("d.M.yyyy"));
    if (date.isValid())
        return date;
    return QDate::fromString(typed, QStringLiteral("yyyy-MM-dd"));
}

} // namespace seo
