/*
 * Pairs one override-cursor push in the constructor with one pop in the destructor.
 */
#include "waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace seo {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace seo
