#pragma once

#include <QDate>
#include <QString>

namespace seo {

// The days one fetch of the service's changes takes, the same for the changes form and for
// seo-cli fetch-changes: at most MaxFetchDays days, none after the day of the fetch.

constexpr int MaxFetchDays = 31;

// Why the days from first to last (first not after last) cannot be fetched on the day today;
// empty when they can.
QString FetchPeriodRefusal(QDate first, QDate last, QDate today);

// "1 dan", "21 dan", but "11 dana", "5 dana".
QString DaysText(qint64 days);

} // namespace seo
