#pragma once

#include <edispatchnote/enums.h>

#include <QString>
#include <QVariant>

namespace seo {

// The role in which the company asks the service about a document of the direction: -1
// supplier, 0 carrier, 1 customer. Raises host::Error for any other direction.
edn::TRole RoleOf(const QVariant &seodirection);
// The model of a document of the type: "W" despatch advices, "J" receipt advices. Raises
// host::Error for any other type.
edn::TModel ModelOf(const QString &type);

} // namespace seo
