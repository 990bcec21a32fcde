/*
 * Builds one readable line from a service message by joining its non-empty parts in a fixed order:
 * the codes, the severity, the details, then the path.
 */
#include "businessmessageline.h"

#include <edispatchnote/businessmessage.h>

#include <QStringList>

namespace seo {

QString BusinessMessageLine(const edn::TBusinessMessage &message)
{
    QStringList head;
    for (const QString &code : {message.Code, message.XmlValidationCode}) {
        if (!code.isEmpty())
            head << code;
    }
    if (!message.Severity.isEmpty())
        head << QStringLiteral("(%1)").arg(message.Severity);
    QString line = head.join(QLatin1Char(' '));
    if (!message.Details.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(": ")) + message.Details;
    if (!message.Path.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" — ")) + message.Path;
    return line;
}

} // namespace seo
