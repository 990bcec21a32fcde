#pragma once

// The direction text is read with the direction rule itself (DirectionText).
#include <seo/domain/documentdirection.h>

#include <QString>
#include <QVariant>

// How stored values read in the list and the forms.
namespace seo {

// A UTC date-time from the database in local time as "dd.MM.yyyy HH:mm:ss"; empty for null.
QString UtcToLocalText(const QVariant &utc);

} // namespace seo
