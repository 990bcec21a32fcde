#include "requestid.h"

#include <seo/domain/resourcestrings.h>

#include <host/error.h>

#include <array>

namespace seo {

QString ReqType(int responseCode)
{
    static const std::array<const char *, 10> codes{
        "W", "REQCA", "REQSE", "REQRA", "REQRR", "REQTH", "REQDC", "REQTS", "REQCV", "J"};
    if (responseCode < 0 || responseCode >= int(codes.size()))
        return {};
    return QLatin1String(codes[size_t(responseCode)]);
}

QString BuildRequestId(const QString &documentId, const QString &type, int direction,
                       const QString &code, const QDateTime &moment)
{
    QString letter;
    switch (direction) {
    case -1:
        letter = QStringLiteral("O");
        break;
    case 0:
        letter = QStringLiteral("T");
        break;
    case 1:
        letter = QStringLiteral("I");
        break;
    default:
        break;
    }
    return documentId + QLatin1Char('-') + type.left(1) + letter + QLatin1Char('-')
           + moment.toString(QStringLiteral("yyMMdd-HHmmss")) + QLatin1Char('-') + code;
}

QDate ISODateToDate(const QString &text)
{
    // Qt's ISO reading takes no locale; the length check refuses what it would read besides
    // a plain date (a date with a time).
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        throw host::Error(res::SEO_NOT_A_VALID_DATE_FMT.arg(text));
    return date;
}

} // namespace seo
