#pragma once

#include "serbiantranslator.h"

#include <QApplication>

namespace host {

class IUserInteraction;

// The application object of a program with windows: it speaks Serbian (the locale, and the
// texts of Qt's own dialogs), and an error a command raises ends at the event guard, shown to
// the user, instead of ending the program.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    // Where errors are shown; standard error without one.
    void SetUserInteraction(IUserInteraction *ui) { m_ui = ui; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    IUserInteraction *m_ui = nullptr;
    SerbianTranslator m_translator;
};

} // namespace host
