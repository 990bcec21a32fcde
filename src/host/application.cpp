/*
 * Sets the Serbian locale, installs the translator member, and delivers every event through
 * DeliverGuarded with the user interaction, which may be null.
 */
#include "application.h"

#include "eventguard.h"
#include "serbianlocale.h"

namespace host {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    UseSerbianLocale();
    installTranslator(&m_translator);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, m_ui);
}

} // namespace host
