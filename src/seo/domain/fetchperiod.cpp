/*
 * Checks a fetch period against today and the day limit. Its refusals are Serbian texts whose day
 * counts use DaysText's grammatical form.
 */
#include "fetchperiod.h"

namespace seo {

QString FetchPeriodRefusal(QDate first, QDate last, QDate today)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (last > today)
        return QStringLiteral("Ne može se izabrati dan posle %1.").arg(today.toString(format));
    // Both ends count. January 1 to January 31 is 30 + 1 = 31 days, which is still allowed;
    // January 1 to February 1 is 32 days and is refused.
    const qint64 days = first.daysTo(last) + 1;
    if (days > MaxFetchDays)
        return QStringLiteral("Period od %1 do %2 ima %3, a može da obuhvati najviše %4.")
            .arg(first.toString(format), last.toString(format), DaysText(days),
                 DaysText(MaxFetchDays));
    return {};
}

QString DaysText(qint64 days)
{
    return (days % 10 == 1 && days % 100 != 11 ? QStringLiteral("%1 dan")
                                                : QStringLiteral("%1 dana"))
        .arg(days);
}

} // namespace seo
