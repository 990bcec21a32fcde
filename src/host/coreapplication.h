#pragma once

#include <QCoreApplication>

namespace host {

// The application object of a program without windows: Serbian formats, and an error a slot
// raises ends at the event guard, written to standard error, instead of ending the program.
class CoreApplication : public QCoreApplication {
    Q_OBJECT

public:
    CoreApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace host
