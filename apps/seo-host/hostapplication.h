#pragma once

#include <QApplication>

namespace host {
class IUserInteraction;
}

namespace seohost {

// The host's application object: an error a command raises ends there, shown to the user,
// instead of ending the program.
class HostApplication : public QApplication {
    Q_OBJECT

public:
    HostApplication(int &argc, char **argv);

    void SetUserInteraction(host::IUserInteraction *ui) { m_ui = ui; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    host::IUserInteraction *m_ui = nullptr;
};

} // namespace seohost
