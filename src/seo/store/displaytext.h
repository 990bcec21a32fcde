#pragma once

// The direction text is read with the direction rule itself (DirectionText).
#include <seo/domain/documentdirection.h>

#include <QDate>
#include <QString>
#include <QVariant>

// How stored values read in the list and the forms.
namespace seo {

// A UTC date-time from the database in local time as "dd.MM.yyyy HH:mm:ss"; empty for null.
QString UtcToLocalText(const QVariant &utc);
// A date, or a date and time, as users read them: "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss". The
// list's statement gives them as the database writes them ("2026-11-24",
// "2026-11-24 09:30:00"); empty for null or empty, a text that is not a date as it is.
QString DateText(const QVariant &value);
// A date as users type it: "24.11.2026", "24.11.2026." or "4.1.2026", and the database's
// "2026-11-24". An invalid date for anything else.
QDate ReadTypedDate(const QString &text);

} // namespace seo
