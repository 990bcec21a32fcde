#pragma once

#include <QList>
#include <QString>

namespace edn {

// A message the service attaches to an event or to a refused call (a validation failure, for
// instance).
struct TBusinessMessage {
    QString Code;
    QString XmlValidationCode;
    QString Severity;
    QString Details;
    QString Path;
};

using TBusinessMessages = QList<TBusinessMessage>;

} // namespace edn
