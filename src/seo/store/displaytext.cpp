#include "displaytext.h"

#include <seo/domain/resourcestrings.h>
#include <host/hostfunctions.h>

#include <QDateTime>

namespace seo {

QString DirectionText(const QVariant &seodirection, const QString &type)
{
    if (seodirection.isNull())
        return {};
    bool ok = false;
    const int direction = seodirection.toInt(&ok);
    if (!ok)
        return {};
    const bool receipt = type == QLatin1String("J");
    switch (direction) {
    case -1:
        return receipt ? res::SEO_INBOUND : res::SEO_OUTBOUND;
    case 0:
        return res::SEO_THIRD_PARTY;
    case 1:
        return receipt ? res::SEO_OUTBOUND : res::SEO_INBOUND;
    default:
        return {};
    }
}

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
