/*
 * Converts the two advice type codes to and from their document text. ToString always writes "Int"
 * or "Ext", while FromString accepts any case and padding, so "  INT " gives atcInt.
 */
#include "seo/domain/advicetypecodeutils.h"

#include "host/error.h"
#include "seo/domain/asciilowercase.h"

namespace seo {

QString TAdviceTypeCodeUtils::ToString(edn::TAdviceTypeCode code)
{
    switch (code) {
    case edn::atcInt:
        return QStringLiteral("Int");
    case edn::atcExt:
        return QStringLiteral("Ext");
    }
    return {};
}

edn::TAdviceTypeCode TAdviceTypeCodeUtils::FromString(const QString &text)
{
    // Lower-casing only ASCII letters keeps the match independent of the locale.
    const QString key = AsciiLowerCase(text.trimmed());
    if (key == QLatin1String("int"))
        return edn::atcInt;
    if (key == QLatin1String("ext"))
        return edn::atcExt;
    throw host::Error(QStringLiteral("Unknown TAdviceTypeCode value: %1").arg(text));
}

} // namespace seo
