/*
 * Like Application without a translator: the locale is set once, and each event goes through
 * DeliverGuarded with no user interaction.
 */
#include "coreapplication.h"

#include "eventguard.h"
#include "serbianlocale.h"

namespace host {

CoreApplication::CoreApplication(int &argc, char **argv)
    : QCoreApplication(argc, argv)
{
    UseSerbianLocale();
}

bool CoreApplication::notify(QObject *receiver, QEvent *event)
{
    return DeliverGuarded([&] { return QCoreApplication::notify(receiver, event); }, nullptr);
}

} // namespace host
