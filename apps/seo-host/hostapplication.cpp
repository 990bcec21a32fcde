/*
 * Wraps QApplication::notify so that a host::Error or std::exception thrown while an event is
 * handled gets reported. The text goes through the user-interaction object when one is set,
 * otherwise to standard error. The event then counts as unhandled.
 */
#include "hostapplication.h"

#include <host/error.h>
#include <host/iuserinteraction.h>

#include <cstdio>

namespace seohost {

HostApplication::HostApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool HostApplication::notify(QObject *receiver, QEvent *event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const host::Error &error) {
        text = error.Text();
    } catch (const std::exception &error) {
        // what() is decoded as local 8-bit text.
        text = QString::fromLocal8Bit(error.what());
    }
    if (m_ui)
        m_ui->Message(host::IUserInteraction::Kind::Error, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
    return false;
}

} // namespace seohost
