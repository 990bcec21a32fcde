#pragma once

#include <QString>
#include <QVariant>

// How stored values read in the list and the forms.
namespace seo {

// "Ulazni", "Izlazni" or "Dodeljeni" for a direction and document type; a receipt advice
// reads the other way round from a despatch advice. Empty for a null or unknown direction.
QString DirectionText(const QVariant &seodirection, const QString &type);
// A UTC date-time from the database in local time as "dd.MM.yyyy HH:mm:ss"; empty for null.
QString UtcToLocalText(const QVariant &utc);

} // namespace seo
