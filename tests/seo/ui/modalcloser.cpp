#include "modalcloser.h"

#include <QApplication>
#include <QDialog>

ModalCloser::ModalCloser()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::CloseModal);
    m_timer.start();
}

void ModalCloser::CloseModal()
{
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        m_opened << QString::fromLatin1(dialog->metaObject()->className());
        // Closed as a finished dialog, so that no form's own closing rules are involved.
        dialog->done(QDialog::Rejected);
    }
}
