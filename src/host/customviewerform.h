#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class QAction;
class QKeySequence;
class QMenu;
class QStatusBar;
class QTableView;
class QToolBar;

namespace host {

// Base of a module's list view: a tool bar over a read-only grid, the form's actions with
// their shortcuts, the pictures they and the grid draw, the grid's context menu, and a
// command to show or hide the grid's columns.
class TCustomViewerForm : public QWidget {
    Q_OBJECT

public:
    explicit TCustomViewerForm(QWidget *parent = nullptr);
    ~TCustomViewerForm() override;

    QToolBar *ActionTB() const { return m_actionTB; }
    QTableView *DBG() const { return m_dbg; }
    QMenu *PopupMenu() const { return m_popupMenu; }
    // Below the grid: what the list shows (how many rows, under which filter).
    QStatusBar *StatusBar() const { return m_statusBar; }
    // Shows a menu of the grid's columns, each checked while visible.
    QAction *ColumnsVisibility() const { return m_columnsVisibility; }
    // The form's own actions, in the order they were added.
    const QList<QAction *> &ActionList() const { return m_actionList; }
    // Pictures of 16 by 16 pixels by index, for the actions and for drawing in grid cells.
    QList<QIcon> &ImageList() { return m_imageList; }
    const QList<QIcon> &ImageList() const { return m_imageList; }

    // Every tool button is at least this wide.
    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonWidth(int width);

    // The menu that ColumnsVisibility shows at globalPos.
    void ShowColumnsMenu(const QPoint &globalPos);

protected:
    // Adds an action to the form: its shortcut works while the form or any of its children has
    // the focus. imageIndex picks its picture from ImageList; -1 for none.
    QAction *AddAction(const QString &name, const QString &text,
                       const QKeySequence &shortcut, int imageIndex = -1);

    // A double click in the grid at pos, in the grid viewport's coordinates; the base does
    // nothing. Derived forms open the row under the mouse, if there is one.
    virtual void DBGDblClick(const QPoint &pos);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The status tip of what the pointer is over (a tool button, a menu entry) shows in the
    // form's status bar, as a main window shows it in its own.
    bool event(QEvent *event) override;

private:
    void ApplyButtonWidth(QWidget *button) const;

    QToolBar *m_actionTB;
    QTableView *m_dbg;
    QMenu *m_popupMenu;
    QMenu *m_columnsMenu;
    QAction *m_columnsVisibility;
    QStatusBar *m_statusBar;
    QList<QAction *> m_actionList;
    QList<QIcon> m_imageList;
    int m_buttonWidth = 0;
};

} // namespace host
