/*
 * Sets Qt's default locale to Serbian in Latin script for Serbia.
 */
#include "serbianlocale.h"

#include <QLocale>

namespace host {

void UseSerbianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
}

} // namespace host
