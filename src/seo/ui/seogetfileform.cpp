/*
 * Collects local file paths for a request in a dialog. Files come from the pick action, which the
 * panel's button also triggers, or from drops on the panel or on the list's viewport; this dialog
 * filters both for drag, drop and wheel events. Every file goes through AddFile, which appends to
 * m_filePaths and to ListBox1 together, so row i of the list names path i. Removal and clearing
 * act on both at once, and UpdateActions runs after each change to enable remove and clear.
 */
#include "seogetfileform.h"

#include <seo/module/moduleobjects.h>

#include <edispatchnote/attachmentrule.h>
#include <host/iuserinteraction.h>

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace seo {

namespace {

// Returns the local paths among the dropped URLs. A missing MIME payload, or one without URLs,
// gives an empty list, and remote URLs are skipped, so a drag of only web links is not accepted.
QStringList LocalFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

TSEOGetFileForm::TSEOGetFileForm(QWidget *owner)
    : QDialog(owner)
    , Panel1(new QFrame(this))
    , Button1(new QPushButton(Panel1))
    , ListBox1(new QListWidget(this))
    , FileListPM(new QMenu(this))
    , pickFileAction(new QAction(QStringLiteral("Izaberite fajl"), this))
    , removeItemAction(new QAction(QStringLiteral("Izbaci"), this))
    , clearItemAction(new QAction(QStringLiteral("Očisti"), this))
    , OKButton(new QPushButton(QStringLiteral("&U redu"), this))
    , CancelButton(new QPushButton(QStringLiteral("&Otkaži"), this))
{
    setObjectName(QStringLiteral("SEOGetFileForm"));
    setWindowTitle(QStringLiteral("Izbor datoteka"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    FileListPM->setObjectName(QStringLiteral("FileListPM"));
    pickFileAction->setObjectName(QStringLiteral("pickFileAction"));
    removeItemAction->setObjectName(QStringLiteral("removeItemAction"));
    clearItemAction->setObjectName(QStringLiteral("clearItemAction"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // The drop target: a white, lowered panel.
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    Panel1->setMinimumHeight(64);
    Panel1->setAcceptDrops(true);
    Panel1->installEventFilter(this);
    auto *prompt = new QLabel(QStringLiteral("Prevucite ovde ili"), Panel1);
    prompt->setAlignment(Qt::AlignCenter);
    Button1->setText(pickFileAction->text());
    // A click only triggers pickFileAction, so the button and the context action run the same
    // handler and share the caption set above.
    connect(Button1, &QPushButton::clicked, pickFileAction, &QAction::trigger);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addStretch();
    panelLayout->addWidget(prompt);
    panelLayout->addWidget(Button1, 0, Qt::AlignHCenter);
    panelLayout->addStretch();

    // Files dropped on the list are taken too.
    ListBox1->setAcceptDrops(true);
    // Drag, drop and wheel events reach the list's viewport, not the list itself, so the filter is
    // installed there; eventFilter compares against the same viewport.
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    FileListPM->addAction(removeItemAction);
    FileListPM->addAction(clearItemAction);
    // Actions are refreshed just before the menu opens, so remove and clear match the selection
    // and row count at that moment.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        UpdateActions();
        FileListPM->popup(ListBox1->viewport()->mapToGlobal(pos));
    });
    // Delete removes the selected file only while the list has focus; the action must also be
    // added to the list for a widget-context shortcut to fire there.
    removeItemAction->setShortcut(QKeySequence::Delete);
    removeItemAction->setShortcutContext(Qt::WidgetShortcut);
    ListBox1->addAction(removeItemAction);

    connect(pickFileAction, &QAction::triggered, this, &TSEOGetFileForm::pickFileActionExecute);
    connect(removeItemAction, &QAction::triggered, this,
            &TSEOGetFileForm::removeItemActionExecute);
    connect(clearItemAction, &QAction::triggered, this, &TSEOGetFileForm::clearItemActionExecute);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TSEOGetFileForm::UpdateActions);

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttons);
    resize(264, 230);
    m_filePaths.clear();
    // Starts with remove and clear disabled, as the list is empty.
    UpdateActions();
}

// Compares file names only, exactly and with case. So C:/a/x.pdf followed by D:/b/x.pdf keeps just
// the first, and the second is dropped without a message.
bool TSEOGetFileForm::isAlrearyInList(const QListWidget &list, const QString &name)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == name)
            return true;
    }
    return false;
}

void TSEOGetFileForm::AddFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // A duplicate name is skipped before the attachment rule is asked, so no warning is shown for
    // it; a path with no file name part is ignored too.
    if (name.isEmpty() || isAlrearyInList(*ListBox1, name))
        return;
    // Told now rather than when the request is sent.
    const QString refusal = edn::TAttachmentRule::Refusal(path);
    if (!refusal.isEmpty()) {
        UserInteraction().Message(host::IUserInteraction::Kind::Warning, refusal);
        return;
    }
    // The path and the row are appended at the same end, keeping the row index equal to the index
    // in m_filePaths.
    m_filePaths.append(path);
    auto *item = new QListWidgetItem(name, ListBox1);
    item->setToolTip(path);
    UpdateActions();
}

void TSEOGetFileForm::HandleDropFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        AddFile(path);
}

void TSEOGetFileForm::pickFileActionExecute()
{
    const QString path = UserInteraction().OpenFileName(pickFileAction->text());
    if (!path.isEmpty())
        AddFile(path);
}

void TSEOGetFileForm::removeItemActionExecute()
{
    const int row = ListBox1->currentRow();
    // The current row can be unselected, for example after a Ctrl-click; then nothing is removed.
    if (row < 0 || !ListBox1->item(row)->isSelected())
        return;
    delete ListBox1->takeItem(row);
    // The same index is removed from m_filePaths, so later rows still match their paths.
    m_filePaths.removeAt(row);
    UpdateActions();
}

void TSEOGetFileForm::clearItemActionExecute()
{
    ListBox1->clear();
    m_filePaths.clear();
    UpdateActions();
}

void TSEOGetFileForm::UpdateActions()
{
    removeItemAction->setEnabled(!ListBox1->selectedItems().isEmpty());
    clearItemAction->setEnabled(ListBox1->count() > 0);
}

bool TSEOGetFileForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the panel and the list's viewport are drop targets; events for any other watched object
    // go to the base filter.
    const bool dropTarget = watched == Panel1 || watched == ListBox1->viewport();
    if (dropTarget && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types. A drag
        // with no local file is passed on, not accepted here.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!LocalFiles(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (dropTarget && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = LocalFiles(drop->mimeData());
        if (!paths.isEmpty()) {
            // Each dropped file goes through the same checks as a picked one.
            HandleDropFiles(paths);
            drop->acceptProposedAction();
            return true;
        }
    } else if (watched == ListBox1->viewport() && event->type() == QEvent::Wheel) {
        // The wheel moves the selection line by line, as the arrow keys do.
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // A positive vertical delta becomes Up and any other becomes Down; returning true keeps
        // the wheel from scrolling the list.
        QKeyEvent key(QEvent::KeyPress, wheel->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(ListBox1, &key);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace seo
