#include "seo/domain/identitydocumentutils.h"

#include "host/error.h"
#include "seo/domain/asciilowercase.h"

namespace seo {

QString TIdentityDocumentUtils::ToString(edn::TIdentityDocumentType type)
{
    switch (type) {
    case edn::idtDrivinLicense:
        return QStringLiteral("Vozačka dozvola");
    case edn::idtIdentityCard:
        return QStringLiteral("Lična karta");
    case edn::idtPassport:
        return QStringLiteral("Pasoš");
    }
    return {};
}

edn::TIdentityDocumentType TIdentityDocumentUtils::FromString(const QString &text)
{
    const QString key = AsciiLowerCase(text.trimmed());
    if (key == QStringLiteral("vozačka dozvola"))
        return edn::idtDrivinLicense;
    if (key == QStringLiteral("lična karta"))
        return edn::idtIdentityCard;
    if (key == QStringLiteral("pasoš"))
        return edn::idtPassport;
    throw host::Error(QStringLiteral("Unknown TIdentityDocumentType value: %1").arg(text));
}

} // namespace seo
