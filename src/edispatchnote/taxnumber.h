#pragma once

#include <QString>

namespace edn {

// A tax number as the service's endpoints and the host's partners compare it: trimmed, without
// the country prefix "RS" the documents put before it, in any case and with or without a blank
// ("RS108213413", "rs 108213413"). "RS" alone leaves nothing: no tax number.
QString BareTaxNumber(const QString &taxNumber);

} // namespace edn
