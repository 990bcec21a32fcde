#include "coreapplication.h"

#include "eventguard.h"

namespace host {

CoreApplication::CoreApplication(int &argc, char **argv)
    : QCoreApplication(argc, argv)
{}

bool CoreApplication::notify(QObject *receiver, QEvent *event)
{
    return DeliverGuarded([&] { return QCoreApplication::notify(receiver, event); }, nullptr);
}

} // namespace host
