#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Closes every modal dialog that opens while it lives, with the result Rejected, and
// records the class name of each, so that a test sees which dialog an action opened.
class ModalCloser : public QObject {
public:
    ModalCloser();

    const QStringList &Opened() const { return m_opened; }

private:
    void CloseModal();

    QTimer m_timer;
    QStringList m_opened;
};
