/*
 * Turns the stored seodirection and document type into a reading relative to the company, its list
 * text, and an SQL condition that selects exactly the same rows. The list, the navigator search
 * and the route direction therefore all agree. DirectionFromText reverses DirectionText by trying
 * the three readings other than None.
 */
#include "documentdirection.h"

#include "resourcestrings.h"

namespace seo {

TDocumentDirection ReadDirection(const QVariant &seodirection, const QString &type)
{
    if (seodirection.isNull())
        return TDocumentDirection::None;
    bool ok = false;
    const int direction = seodirection.toInt(&ok);
    if (!ok)
        return TDocumentDirection::None;
    // Only an exact "J" swaps the sides: direction -1 is outbound for "W" but inbound for "J".
    const bool receipt = type == QLatin1String("J");
    switch (direction) {
    case -1:
        return receipt ? TDocumentDirection::Inbound : TDocumentDirection::Outbound;
    case 0:
        return TDocumentDirection::Assigned;
    case 1:
        return receipt ? TDocumentDirection::Outbound : TDocumentDirection::Inbound;
    default:
        return TDocumentDirection::None;
    }
}

QString DirectionText(TDocumentDirection direction)
{
    switch (direction) {
    case TDocumentDirection::Outbound:
        return res::SEO_OUTBOUND;
    case TDocumentDirection::Inbound:
        return res::SEO_INBOUND;
    case TDocumentDirection::Assigned:
        return res::SEO_THIRD_PARTY;
    case TDocumentDirection::None:
        break;
    }
    return {};
}

QString DirectionText(const QVariant &seodirection, const QString &type)
{
    return DirectionText(ReadDirection(seodirection, type));
}

TDocumentDirection DirectionFromText(const QString &text)
{
    // Any text other than the three captions, an empty one included, falls through to None.
    for (const TDocumentDirection direction :
         {TDocumentDirection::Outbound, TDocumentDirection::Inbound,
          TDocumentDirection::Assigned}) {
        if (text == DirectionText(direction))
            return direction;
    }
    return TDocumentDirection::None;
}

QString DirectionCondition(TDocumentDirection direction)
{
    // As in ReadDirection: the type compares exactly (BINARY, the server's collation ignores
    // case), and a null type is not "J" (the IF takes its else branch).
    switch (direction) {
    case TDocumentDirection::Outbound:
        return QStringLiteral(
            "IF(BINARY sd.type = 'J', sd.seodirection = 1, sd.seodirection = -1)");
    case TDocumentDirection::Inbound:
        return QStringLiteral(
            "IF(BINARY sd.type = 'J', sd.seodirection = -1, sd.seodirection = 1)");
    case TDocumentDirection::Assigned:
        // Direction 0 means assigned whatever the type, so this condition does not look at
        // sd.type.
        return QStringLiteral("sd.seodirection = 0");
    case TDocumentDirection::None:
        break;
    }
    return {};
}

bool GoodsComeToCompany(const QVariant &seodirection)
{
    bool ok = false;
    // Only a value that converts to exactly 1 counts; -1, 0, null and non-numeric values all give
    // false.
    return seodirection.toInt(&ok) == 1 && ok;
}

QString GoodsComeToCompanyCondition()
{
    return QStringLiteral("sd.seodirection = 1");
}

} // namespace seo
