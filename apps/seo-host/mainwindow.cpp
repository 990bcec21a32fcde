/*
 * A main window hosts one snapin, with its navigator frame on the left and its viewer frame on the
 * right of a splitter. The constructor builds the layout and menus and restores the window
 * geometry and splitter state from QSettings. The caller must call Activate after show to load the
 * viewer and restore the list's column state. closeEvent writes all three back under the
 * MainWindow/ keys. The list's table is found through ListGrid by the object name "DBG"; without
 * it, the column state is neither restored nor saved.
 */
#include "mainwindow.h"

#include "hostoptionsdialog.h"

#include <host/inavigable.h>
#include <host/ioptionspage.h>
#include <host/isnapin.h>
#include <host/iviewer.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>

namespace seohost {

MainWindow::MainWindow(std::shared_ptr<host::ISnapin> snapin, QWidget *parent)
    : QMainWindow(parent)
    , m_snapin(std::move(snapin))
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(m_snapin->GetName(), m_snapin->GetDescription()));
    setWindowIcon(m_snapin->GetImage());

    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("mainSplitter"));
    // addWidget reparents both frames into the splitter, so the window's widget tree now holds the
    // module's frames.
    splitter->addWidget(m_snapin->Navigator()->Frame());
    splitter->addWidget(m_snapin->Viewer()->Frame());
    // On resizing, only the viewer side grows. The 300/900 split holds only until a saved splitter
    // state is restored below.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});
    setCentralWidget(splitter);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Program"));
    QAction *options = file->addAction(QStringLiteral("&Opcije programa..."), this,
                                       &MainWindow::ShowOptions);
    options->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    file->addSeparator();
    QAction *quit = file->addAction(QStringLiteral("&Izlaz"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    QMenu *help = menuBar()->addMenu(QStringLiteral("Po&moć"));
    help->addAction(QStringLiteral("&O programu"), this, &MainWindow::ShowAbout);

    QSettings settings;
    // With no saved geometry, the value is an empty byte array, restoreGeometry fails and the
    // window falls back to 1280×760.
    if (!restoreGeometry(settings.value(QStringLiteral("MainWindow/Geometry")).toByteArray()))
        resize(1280, 760);
    splitter->restoreState(settings.value(QStringLiteral("MainWindow/Splitter")).toByteArray());
}

MainWindow::~MainWindow() = default;

void MainWindow::Activate()
{
    // Load comes before Show, and the navigator is shown last. The column state is restored only
    // after these calls, not in the constructor.
    m_snapin->Viewer()->Load(m_snapin.get());
    m_snapin->Viewer()->Show();
    m_snapin->Navigator()->ShowNavigator();
    // The list's column widths, order and visibility as the user left them.
    if (QTableView *grid = ListGrid()) {
        grid->horizontalHeader()->restoreState(
            QSettings().value(QStringLiteral("MainWindow/ListColumns")).toByteArray());
    }
}

QTableView *MainWindow::ListGrid() const
{
    QWidget *frame = m_snapin->Viewer()->Frame();
    // The viewer may have no frame, and findChild searches the frame's whole subtree. Either miss
    // returns nullptr, so both callers skip the columns.
    return frame ? frame->findChild<QTableView *>(QStringLiteral("DBG")) : nullptr;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
    // The cast relies on the central widget being the splitter set in the constructor.
    settings.setValue(QStringLiteral("MainWindow/Splitter"),
                      static_cast<QSplitter *>(centralWidget())->saveState());
    if (QTableView *grid = ListGrid()) {
        settings.setValue(QStringLiteral("MainWindow/ListColumns"),
                          grid->horizontalHeader()->saveState());
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowOptions()
{
    QList<host::IOptionsPage *> pages;
    // Only a snapin that itself implements IOptionsPage contributes a page; otherwise the dialog
    // gets an empty list.
    if (auto *page = dynamic_cast<host::IOptionsPage *>(m_snapin.get()))
        pages << page;
    HostOptionsDialog dialog(pages, this);
    dialog.exec();
}

void MainWindow::ShowAbout()
{
    QMessageBox::about(this, QStringLiteral("O programu"),
                       QStringLiteral("<b>%1</b><br>%2").arg(m_snapin->GetName(),
                                                             m_snapin->GetDescription()));
}

} // namespace seohost
