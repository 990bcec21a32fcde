#pragma once

#include <QString>

namespace seo {

// text with only the ASCII letters A to Z lower-cased; other letters ("Č", "Š") stay as they
// are, so the codes read from documents compare the same way on every platform and locale.
QString AsciiLowerCase(const QString &text);

} // namespace seo
