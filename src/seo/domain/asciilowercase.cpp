/*
 * Lower-cases only A to Z, moving each by the fixed ASCII distance, and leaves every other
 * character as it is.
 */
#include "seo/domain/asciilowercase.h"

namespace seo {

QString AsciiLowerCase(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}

} // namespace seo
