#pragma once

#include <QString>
#include <QStringList>

namespace seo {

// The one rule by which an address is put together from its parts, in C++ and in SQL alike,
// so that an address reads the same in the list, in the detail form and after a reload: each
// part without leading and trailing blanks and control characters, empty parts left out, the
// rest joined by ", ".
QString ComposeAddress(const QStringList &parts);

// The rule as an SQL expression over the address, city and zip columns of a table alias; never
// null.
QString ComposedAddressSql(const QString &alias);

} // namespace seo
