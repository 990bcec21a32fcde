/*
 * Drives a host::TCustomViewerForm subclass through real widget events in a shown, active window.
 * It checks four things: a double click in the grid reaches DBGDblClick with a viewport position
 * while one on the header does not; an action's shortcut fires while the grid has focus; toolbar
 * buttons take the width set with SetButtonWidth, even for actions added later; and the columns
 * menu shows and hides columns while keeping one visible. RecordingViewerForm's constructor sets
 * up the model and the action, and SetUp shows the form before each test.
 */
#include <host/customviewerform.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A list form with three columns and two rows, one action, and a record of double clicks.
class RecordingViewerForm : public host::TCustomViewerForm {
public:
    RecordingViewerForm()
    {
        // The first header is left empty so the columns menu check can see the caption the form
        // gives an unnamed column, "Kolona 1".
        m_model.setHorizontalHeaderLabels({QString(), QStringLiteral("Broj"),
                                           QStringLiteral("Status")});
        m_model.appendRow({new QStandardItem, new QStandardItem(QStringLiteral("1")),
                           new QStandardItem(QStringLiteral("Sent"))});
        m_model.appendRow({new QStandardItem, new QStandardItem(QStringLiteral("2")),
                           new QStandardItem(QStringLiteral("Accepted"))});
        DBG()->setModel(&m_model);
        // 94 is the minimum width that ToolButtonsTakeTheButtonWidth checks each tool button
        // against.
        SetButtonWidth(94);
        // Ctrl+D is the key the shortcut test presses, and ActionList() is expected to hold
        // exactly this one action.
        m_changes = AddAction(QStringLiteral("GetChangesAction"), QStringLiteral("SEO promene"),
                              QKeySequence(Qt::CTRL | Qt::Key_D));
        // Putting the action on ActionTB gives it a tool button whose width the width test
        // measures.
        ActionTB()->addAction(m_changes);
    }

    QStandardItemModel m_model;
    QAction *m_changes = nullptr;
    QList<QPoint> m_doubleClicks;

protected:
    // Only records the position, so a test can count the calls and map the point back to a row.
    void DBGDblClick(const QPoint &pos) override { m_doubleClicks << pos; }
};

class CustomViewerFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form.resize(500, 300);
        m_form.show();
        m_form.activateWindow();
        // The synthetic key and mouse events below need an active window; if activation never
        // comes, the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    }

    // Found by object name on every call rather than cached, so the menu shown again by
    // ShowColumnsMenu is found too.
    QMenu *ColumnsMenu() const { return m_form.findChild<QMenu *>(QStringLiteral("ColumnsMenu")); }

    RecordingViewerForm m_form;
};

TEST_F(CustomViewerFormTest, DoubleClickInTheGridReportsTheViewportPosition)
{
    // The centre of the cell in row 1 gives a viewport point that indexAt maps back to row 1.
    const QPoint onSecondRow = m_form.DBG()->visualRect(m_form.m_model.index(1, 1)).center();
    QTest::mouseDClick(m_form.DBG()->viewport(), Qt::LeftButton, {}, onSecondRow);
    // A double click on the header viewport must not be reported, so exactly one position is
    // expected below.
    QTest::mouseDClick(m_form.DBG()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(60, 5));

    ASSERT_EQ(m_form.m_doubleClicks.size(), 1);
    EXPECT_EQ(m_form.m_doubleClicks.first(), onSecondRow);
    EXPECT_EQ(m_form.DBG()->indexAt(m_form.m_doubleClicks.first()).row(), 1);
}

TEST_F(CustomViewerFormTest, ShortcutsWorkWhileTheGridHasTheFocus)
{
    int triggered = 0;
    QObject::connect(m_form.m_changes, &QAction::triggered, [&triggered] { ++triggered; });
    m_form.DBG()->setFocus();

    // The key is sent to the grid rather than the form, so the shortcut fires only if its context
    // reaches the focused child.
    QTest::keyClick(m_form.DBG(), Qt::Key_D, Qt::ControlModifier);

    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(m_form.ActionList(), QList<QAction *>{m_form.m_changes});
}

TEST_F(CustomViewerFormTest, ToolButtonsTakeTheButtonWidth)
{
    QAction *later = new QAction(QStringLiteral("Opcije"), &m_form);
    m_form.ActionTB()->addAction(later);
    // Lets the toolbar create and lay out the button for the late action before widgetForAction is
    // asked for it.
    QApplication::processEvents();
    for (QAction *action : {m_form.m_changes, later}) {
        SCOPED_TRACE(action->text().toStdString());
        QWidget *button = m_form.ActionTB()->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        // At least, not equal: the layout may make a button wider than the set width.
        EXPECT_GE(button->width(), 94);
    }
}

TEST_F(CustomViewerFormTest, ColumnsMenuShowsAndHidesColumns)
{
    // Triggering ColumnsVisibility opens the menu, with one checkable item per column in column
    // order.
    m_form.ColumnsVisibility()->trigger();
    ASSERT_NE(ColumnsMenu(), nullptr);
    const QList<QAction *> items = ColumnsMenu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Kolona 1"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Broj"));

    // Hides column 2 and then column 0, which leaves Broj as the only visible column.
    items[2]->trigger();
    EXPECT_TRUE(m_form.DBG()->isColumnHidden(2));
    items[0]->trigger();
    ColumnsMenu()->close();

    // One column left: it cannot be hidden; a hidden one comes back.
    m_form.ShowColumnsMenu(QPoint(10, 10));
    // The menu built again reflects the current state: the item of the last visible column is
    // disabled and the item of the hidden column is unchecked.
    const QList<QAction *> again = ColumnsMenu()->actions();
    EXPECT_FALSE(again[1]->isEnabled());
    EXPECT_FALSE(again[2]->isChecked());
    // Triggering the unchecked item shows its column again.
    again[2]->trigger();
    EXPECT_FALSE(m_form.DBG()->isColumnHidden(2));
    ColumnsMenu()->close();
}

} // namespace
