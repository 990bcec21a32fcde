#pragma once

#include "edispatchnote/envelope.h"

#include <QJsonObject>

namespace edn {

// A request record as JSON with the record's field names, for people and tools: date-times
// as ISO 8601 in local time (null when not given), enumerations by member name.
QJsonObject RequestToJson(const TRequest &request);

} // namespace edn
