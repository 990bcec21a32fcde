/*
 * Builds and reads back the identifiers of status requests, and maps response codes to request
 * codes and captions. BuildRequestId and ParseRequestId work as a pair: the document id runs up to
 * the first hyphen and the request code follows the last one. That is how RequestResponseCode
 * recovers a code from 1 to 8.
 */
#include "requestid.h"

#include <seo/domain/companyside.h>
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

int RequestResponseCode(const QString &requestId)
{
    const QString code = ParseRequestId(requestId).Code;
    // Only 1 to 8 are tried, so an identifier ending in "W" or "J" gives 0, just like any unknown
    // ending.
    for (int responseCode = 1; responseCode <= 8; ++responseCode) {
        if (ReqType(responseCode) == code)
            return responseCode;
    }
    return 0;
}

QString RequestKindCaption(int responseCode)
{
    const std::array<const QString *, 8> captions{
        &res::REQUEST_KIND_CANCELLATION_CAPTION,   &res::REQUEST_KIND_SEIZURE_CAPTION,
        &res::REQUEST_KIND_ACCEPTANCE_CAPTION,     &res::REQUEST_KIND_REJECTION_CAPTION,
        &res::REQUEST_KIND_TRANSSHIPMENT_CAPTION,  &res::REQUEST_KIND_DELIVERY_CAPTION,
        &res::REQUEST_KIND_TRANSPORT_START_CAPTION, &res::REQUEST_KIND_VEHICLE_CHANGE_CAPTION};
    if (responseCode < 1 || responseCode > int(captions.size()))
        return {};
    // Code 7 reads index 6, the caption for the start of transport.
    return *captions[size_t(responseCode - 1)];
}

QString BuildRequestId(const QString &documentId, const QString &type, int direction,
                       const QString &code, const QDateTime &moment)
{
    // The int converts to a QVariant here, so an unknown direction gives no side and no letter.
    const TCompanySide *side = CompanySideOf(direction);
    const QString letter = side ? QLatin1String(side->RequestLetter) : QString();
    // Document 42 of type "W" at direction -1 with code "REQCA" gives "42-WO-" followed by the
    // moment and "-REQCA".
    return documentId + QLatin1Char('-') + type.left(1) + letter + QLatin1Char('-')
           + moment.toString(QStringLiteral("yyMMdd-HHmmss")) + QLatin1Char('-') + code;
}

TRequestIdParts ParseRequestId(const QString &requestId)
{
    TRequestIdParts parts;
    const qsizetype dash = requestId.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return parts;
    bool ok = false;
    const qint64 id = requestId.left(dash).toLongLong(&ok);
    if (ok)
        parts.DocumentId = id;
    // lastIndexOf finds the hyphen before the code, past the hyphen inside the moment.
    parts.Code = requestId.mid(requestId.lastIndexOf(QLatin1Char('-')) + 1);
    return parts;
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
