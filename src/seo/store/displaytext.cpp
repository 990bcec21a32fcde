#include "displaytext.h"

#include <host/hostfunctions.h>

#include <QDateTime>

namespace seo {

QString UtcToLocalText(const QVariant &utc)
{
    if (utc.isNull())
        return {};
    const QDateTime stored = utc.toDateTime();
    if (!stored.isValid())
        return {};
    // The driver hands DATETIME values over without a zone; these columns hold UTC.
    const QDateTime asUtc(stored.date(), stored.time(), Qt::UTC);
    return host::UTCToLocalDateTime(asUtc).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace seo
