/*
 * Normalises a written plate by dropping blanks, hyphens and en dashes, upper-casing it, and
 * splitting it after two characters. For example, "bg 1" gives area "BG" and number "1".
 */
#include "licenseplate.h"

namespace seo {

std::optional<TLicensePlate> SplitLicensePlate(const QString &plate)
{
    QString compact;
    for (const QChar c : plate) {
        if (!c.isSpace() && c != QLatin1Char('-') && c != QChar(0x2013))
            compact += c;
    }
    compact = compact.toUpper();
    if (compact.size() < 3)
        return std::nullopt;
    return TLicensePlate{compact.left(2), compact.mid(2)};
}

} // namespace seo
