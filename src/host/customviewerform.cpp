/*
 * Builds a list view: a fixed tool bar, a read-only grid selecting one row at a time, and a status
 * bar, stacked without margins with the grid taking the spare height. AddAction attaches actions
 * to the form for their shortcuts and lists them; a context menu and a checkable column menu act
 * on the grid. Event filters turn left double clicks in the grid into DBGDblClick and widen each
 * new tool button to ButtonWidth.
 */
#include "customviewerform.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

namespace host {

TCustomViewerForm::TCustomViewerForm(QWidget *parent)
    : QWidget(parent)
    , m_actionTB(new QToolBar(this))
    , m_dbg(new QTableView(this))
    , m_popupMenu(new QMenu(this))
    , m_columnsMenu(new QMenu(this))
    , m_columnsVisibility(new QAction(QStringLiteral("Vidljivost kolona..."), this))
    , m_statusBar(new QStatusBar(this))
{
    m_actionTB->setObjectName(QStringLiteral("ActionTB"));
    m_actionTB->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_actionTB->setIconSize(QSize(16, 16));
    m_actionTB->setMovable(false);
    m_actionTB->setFloatable(false);
    // Tool buttons are made by the tool bar as actions arrive; each is sized once polished.
    m_actionTB->installEventFilter(this);

    m_dbg->setObjectName(QStringLiteral("DBG"));
    m_dbg->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dbg->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dbg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dbg->setAlternatingRowColors(true);
    m_dbg->setSortingEnabled(false);
    m_dbg->setWordWrap(false);
    m_dbg->verticalHeader()->hide();
    m_dbg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep one height, the font height plus 6 and at least 20 pixels: a 16-pixel font gives
    // 22, a 12-pixel font gives 20.
    m_dbg->verticalHeader()->setDefaultSectionSize(qMax(20, fontMetrics().height() + 6));
    m_dbg->horizontalHeader()->setStretchLastSection(false);
    m_dbg->horizontalHeader()->setHighlightSections(false);
    m_dbg->setContextMenuPolicy(Qt::CustomContextMenu);
    m_dbg->viewport()->installEventFilter(this);
    // The menu acts on a row: it opens on rows only, not on the empty space below them.
    connect(m_dbg, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (!m_popupMenu->isEmpty() && m_dbg->indexAt(pos).isValid())
            m_popupMenu->popup(m_dbg->viewport()->mapToGlobal(pos));
    });

    m_popupMenu->setObjectName(QStringLiteral("PopupMenu"));
    m_columnsMenu->setObjectName(QStringLiteral("ColumnsMenu"));
    m_columnsVisibility->setObjectName(QStringLiteral("ColumnsVisibility"));
    connect(m_columnsVisibility, &QAction::triggered, this,
            [this] { ShowColumnsMenu(QCursor::pos()); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_actionTB);
    layout->addWidget(m_dbg, 1);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);
}

TCustomViewerForm::~TCustomViewerForm() = default;

bool TCustomViewerForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // The tip is shown in the form's own bar and the event consumed; an empty tip blanks the
        // message.
        m_statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

void TCustomViewerForm::SetButtonWidth(int width)
{
    m_buttonWidth = width;
    // Buttons already on the tool bar are widened here, later ones when they are polished; a width
    // of 0 or less changes none of them.
    for (QToolButton *button : m_actionTB->findChildren<QToolButton *>())
        ApplyButtonWidth(button);
}

void TCustomViewerForm::ShowColumnsMenu(const QPoint &globalPos)
{
    // Entries of an earlier opening are dropped first; with no model the menu is left empty and
    // does not open.
    m_columnsMenu->clear();
    const QAbstractItemModel *model = m_dbg->model();
    if (!model)
        return;
    const int columns = model->columnCount();
    int visible = 0;
    // Visible columns are counted before the entries are made: with three columns of which only
    // the second is visible, that entry is checked and disabled.
    for (int column = 0; column < columns; ++column)
        visible += m_dbg->isColumnHidden(column) ? 0 : 1;
    for (int column = 0; column < columns; ++column) {
        QString title = model->headerData(column, Qt::Horizontal).toString().simplified();
        // A column of pictures has no title, but its tool tip names it.
        if (title.trimmed().isEmpty())
            title = model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        if (title.trimmed().isEmpty())
            title = QStringLiteral("Kolona %1").arg(column + 1);
        QAction *item = m_columnsMenu->addAction(title);
        item->setCheckable(true);
        item->setChecked(!m_dbg->isColumnHidden(column));
        // The grid keeps at least one column.
        item->setEnabled(!(item->isChecked() && visible == 1));
        // Each entry shows or hides only its own column; the visible count is taken afresh at the
        // next opening.
        connect(item, &QAction::toggled, m_dbg,
                [this, column](bool checked) { m_dbg->setColumnHidden(column, !checked); });
    }
    m_columnsMenu->popup(globalPos);
}

QAction *TCustomViewerForm::AddAction(const QString &name, const QString &text,
                                      const QKeySequence &shortcut, int imageIndex)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // WidgetWithChildrenShortcut limits the shortcut to the form and its children, so two forms
    // may use the same keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (!shortcut.isEmpty()) {
        // The tool tip adds the shortcut, in the platform's spelling, to the icon text, such as
        // "Otvori (Ctrl+O)".
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            action->iconText(), shortcut.toString(QKeySequence::NativeText)));
    }
    // An index outside ImageList, such as the default -1, leaves the action without an icon.
    if (imageIndex >= 0 && imageIndex < m_imageList.size())
        action->setIcon(m_imageList.at(imageIndex));
    // Attaching the action to the form is what makes its shortcut work; it is not put on the tool
    // bar or any menu here.
    addAction(action);
    m_actionList.append(action);
    return action;
}

void TCustomViewerForm::DBGDblClick(const QPoint &) {}

bool TCustomViewerForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dbg->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the left button reaches DBGDblClick, and the event is not consumed here, so the
        // grid still receives it.
        if (mouse->button() == Qt::LeftButton)
            DBGDblClick(mouse->position().toPoint());
    } else if (watched == m_actionTB && event->type() == QEvent::ChildPolished) {
        // Children that are not tool buttons, such as separators, cast to null and are passed
        // over.
        ApplyButtonWidth(qobject_cast<QToolButton *>(
            static_cast<QChildEvent *>(event)->child()));
    }
    return QWidget::eventFilter(watched, event);
}

void TCustomViewerForm::ApplyButtonWidth(QWidget *button) const
{
    // The tool bar's own extension button keeps its size.
    if (button && m_buttonWidth > 0
        && button->objectName() != QLatin1String("qt_toolbar_ext_button"))
        button->setMinimumWidth(m_buttonWidth);
}

} // namespace host
