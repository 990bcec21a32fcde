#pragma once

#include <QMainWindow>

#include <memory>

class QTableView;

namespace host {
class ISnapin;
}

namespace seohost {

// The host's main window: the module's navigator beside its list, a menu with the options
// dialog; size, layout and the list's columns remembered between runs.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(std::shared_ptr<host::ISnapin> snapin, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loads the module's viewer and shows viewer and navigator; errors reach the caller.
    void Activate();
    // The grid of the module's list, if its viewer has one.
    QTableView *ListGrid() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowOptions();
    void ShowAbout();

    std::shared_ptr<host::ISnapin> m_snapin;
};

} // namespace seohost
