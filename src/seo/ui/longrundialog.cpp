#include "longrundialog.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>

#include <host/error.h>
#include <host/iuserinteraction.h>

#include <QCloseEvent>

#include <utility>

namespace seo {

TLongRunDialog::~TLongRunDialog()
{
    // A dialog that goes during a run (its owner closing) lets the session end again.
    try {
        AllowShutdown();
    } catch (const host::Error &) {
        // No host to tell: nothing was blocked through it.
    }
}

void TLongRunDialog::reject()
{
    if (IsRunning()) {
        if (!m_closeWhenDone) {
            m_closeWhenDone = true;
            CancelRun();
        }
        return;
    }
    QDialog::reject();
}

void TLongRunDialog::RunBegins()
{
    if (!m_shutdownBlocked) {
        UserInteraction().SetShutdownBlockReason(res::THREAD_SAFE_WAIT_MESSAGE);
        m_shutdownBlocked = true;
    }
}

void TLongRunDialog::RunEnds()
{
    AllowShutdown();
    if (std::exchange(m_closeWhenDone, false))
        QDialog::reject();
}

void TLongRunDialog::closeEvent(QCloseEvent *event)
{
    if (IsRunning()) {
        reject();
        event->ignore();
        return;
    }
    // The dialog's own handling ends in reject().
    QDialog::closeEvent(event);
}

void TLongRunDialog::AllowShutdown()
{
    if (std::exchange(m_shutdownBlocked, false))
        UserInteraction().SetShutdownBlockReason(QString());
}

} // namespace seo
