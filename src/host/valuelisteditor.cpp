/*
 * A two-column grid of keys and values in which each row's value is edited in place, as plain
 * text, as a pick list, or as text with an ellipsis button. The per-row settings in m_rows are
 * appended together with the model's rows, so a key's Row and its model row share an index. The
 * Delegate paints the button on the current row and creates the editor that the row's style asks
 * for. It registers that editor in m_editor, and edit then installs this view's event filter on
 * it. Key presses, whether from the grid or from the open editor, go to KeyDown listeners first,
 * then to the drop-down and blocked-typing checks. closeEditor turns Tab past the last or first
 * row into leaving the grid.
 */
#include "valuelisteditor.h"

#include "error.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace host {

namespace {

// Column 0 shows the key's caption and is never editable. Column 1 holds the value.
constexpr int KeyColumn = 0;
constexpr int ValueColumn = 1;

// F4 with no modifier or Alt+Down. Any other combination, such as Shift+F4, does not count.
bool IsDropDownKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
}

// Three dots in the text colour: the picture of the ellipsis button inside the line editor.
QIcon EllipsisIcon(const QPalette &palette)
{
    // The dots sit at y 10 with x at 3, 7 and 11, low in the 16 by 16 picture, like an ellipsis on
    // its baseline.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Text));
    for (const int x : {3, 7, 11})
        painter.drawEllipse(QRectF(x, 10, 2.2, 2.2));
    return QIcon(pixmap);
}

} // namespace

// Paints the button of pick-list and ellipsis rows and makes the editor each row asks for.
class TValueListEditor::Delegate : public QStyledItemDelegate {
public:
    // Parented to the view. m_owner gives access to the rows and to the private members that a
    // nested class may use.
    explicit Delegate(TValueListEditor *owner)
        : QStyledItemDelegate(owner)
        , m_owner(owner)
    {}

    // The button at the right end of a value cell.
    static QRect ButtonRect(const QRect &cell)
    {
        // The button is square while the cell is at most 22 pixels high, and never wider than 22.
        // For a cell 30 pixels high ending at x 199, it spans x 178 to 199.
        const int width = qMin(cell.height(), 22);
        return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        // Returning null means the key column never gets an editor, in addition to its item flags.
        if (index.column() != ValueColumn)
            return nullptr;
        const Row &row = m_owner->RowAt(index.row());
        QWidget *editor = nullptr;
        if (row.Style == EditStyle::PickList) {
            auto *combo = new QComboBox(parent);
            // With typing blocked the combo is not editable, so only an item of the list can be
            // chosen.
            combo->setEditable(!row.TypingBlocked);
            // NoInsert keeps typed text out of the list, so the row's pick list stays as it was
            // set.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setFrame(false);
            combo->addItems(row.PickList);
            combo->setMaxVisibleItems(m_owner->m_dropDownRows);
            // A value picked from the list is stored at once, as the user expects.
            auto *self = const_cast<Delegate *>(this);
            // activated fires only on the user's choice, not on the setCurrentIndex in
            // setEditorData, so filling the editor does not close it at once.
            connect(combo, &QComboBox::activated, self, [self, combo] {
                emit self->commitData(combo);
                emit self->closeEditor(combo);
            });
            editor = combo;
        } else {
            auto *line = new QLineEdit(parent);
            line->setFrame(false);
            line->setReadOnly(row.TypingBlocked);
            if (row.Style == EditStyle::Ellipsis) {
                QAction *button = line->addAction(EllipsisIcon(line->palette()),
                                                  QLineEdit::TrailingPosition);
                // The row is captured by value for the lambda of the action, which the line editor
                // parents.
                const int rowIndex = index.row();
                TValueListEditor *owner = m_owner;
                connect(button, &QAction::triggered, owner,
                        [owner, rowIndex] { owner->ClickEditButton(rowIndex); });
            }
            editor = line;
        }
        // Every editor made here becomes m_editor, which edit, SetValue, CommitEdit and the event
        // filter depend on.
        m_owner->RegisterEditor(editor);
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString value = index.data(Qt::EditRole).toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // findText gives -1 for a value that is not in the list, which leaves nothing picked.
            // An editable combo still shows that value through setEditText.
            combo->setCurrentIndex(combo->findText(value));
            if (combo->isEditable()) {
                combo->setEditText(value);
                // Typing replaces the value, as it does in a plain value.
                combo->lineEdit()->selectAll();
            }
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(value);
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // Nothing picked from a closed list: the value stays as it was.
            if (!combo->isEditable() && combo->currentIndex() < 0)
                return;
            // An editable combo stores whatever text was typed, whether it is in the list or not.
            model->setData(index, combo->currentText());
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            model->setData(index, line->text());
        }
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Key cells are painted in the window colour, which sets them apart from the editable
        // values.
        if (index.column() == KeyColumn)
            opt.backgroundBrush = opt.palette.window();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // Only the current row's value cell gets a button. currentChanged repaints the viewport,
        // so the button moves with the current row.
        if (index.column() != ValueColumn || index.row() != m_owner->currentIndex().row())
            return;
        const EditStyle editStyle = m_owner->RowAt(index.row()).Style;
        if (editStyle == EditStyle::Simple)
            return;
        QStyleOptionButton button;
        button.initFrom(widget);
        // Inset by a pixel on each side, so the button's frame stays clear of the grid lines.
        button.rect = ButtonRect(opt.rect).adjusted(1, 1, -1, -1);
        button.state |= QStyle::State_Raised;
        if (editStyle == EditStyle::Ellipsis)
            button.text = QStringLiteral("…");
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
        if (editStyle == EditStyle::PickList) {
            QStyleOption arrow;
            arrow.initFrom(widget);
            // The arrow is inset a further 4 pixels inside the button.
            arrow.rect = button.rect.adjusted(4, 4, -4, -4);
            style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
        }
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model,
                     const QStyleOptionViewItem &option, const QModelIndex &index) override
    {
        // The button is drawn on the current row only, so only there does a click press it.
        if (event->type() == QEvent::MouseButtonRelease && index.column() == ValueColumn
            && m_owner->m_pressedOnCurrentRow
            && m_owner->RowAt(index.row()).Style != EditStyle::Simple) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton
                && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
                // DropDownRow opens the list, or emits EditButtonClicked for an ellipsis row.
                // Returning true ends the handling of the release here.
                m_owner->DropDownRow(index.row());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    TValueListEditor *m_owner;
};

TValueListEditor::TValueListEditor(QWidget *parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(0, 2, this))
    , m_delegate(new Delegate(this))
{
    m_model->setHorizontalHeaderLabels({QStringLiteral("Ključ"), QStringLiteral("Vrednost")});
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing start an edit straight away, after keyPressEvent has filtered the
    // key.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows with 10 pixels beyond the font height, so that an editor fits its cell.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    // The key column is as wide as its longest caption, and the value column takes the rest.
    horizontalHeader()->setSectionResizeMode(KeyColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // Header clicks do nothing, so a click cannot select a whole column.
    horizontalHeader()->setSectionsClickable(false);
}

TValueListEditor::~TValueListEditor() = default;

void TValueListEditor::AddKey(const QString &key, const QString &value)
{
    // Keys are unique. RowOf returns the first match, so a second row with the same key could
    // never be reached.
    if (HasKey(key))
        throw Error(QStringLiteral("Ključ „%1“ već postoji.").arg(key));
    auto *caption = new QStandardItem(key);
    // The caption cell can be selected but never edited.
    caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *valueItem = new QStandardItem(value);
    valueItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    // m_rows grows together with the model, so that each row index means the same key in both.
    Row row;
    row.Key = key;
    m_rows.append(row);
    m_model->appendRow({caption, valueItem});
}

bool TValueListEditor::HasKey(const QString &key) const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [&key](const Row &row) { return row.Key == key; });
}

QStringList TValueListEditor::Keys() const
{
    QStringList keys;
    for (const Row &row : m_rows)
        keys << row.Key;
    return keys;
}

// Like every lookup by key, this raises host::Error through RowOf when the key is unknown.
QString TValueListEditor::Caption(const QString &key) const
{
    return m_model->item(RowOf(key), KeyColumn)->text();
}

void TValueListEditor::SetCaption(const QString &key, const QString &caption)
{
    m_model->item(RowOf(key), KeyColumn)->setText(caption);
}

QString TValueListEditor::Value(const QString &key) const
{
    return m_model->item(RowOf(key), ValueColumn)->text();
}

void TValueListEditor::SetValue(const QString &key, const QString &value)
{
    const int row = RowOf(key);
    m_model->item(row, ValueColumn)->setText(value);
    // An editor open on the row shows the new value, so closing it keeps that value.
    if (m_editor && currentIndex().row() == row)
        m_delegate->setEditorData(m_editor, ValueIndex(row));
}

QStringList TValueListEditor::PickList(const QString &key) const
{
    return m_rows.at(RowOf(key)).PickList;
}

void TValueListEditor::SetPickList(const QString &key, const QStringList &items)
{
    // A new pick list reaches a combo only when its next editor is made. A combo that is already
    // open keeps its items.
    m_rows[RowOf(key)].PickList = items;
}

TValueListEditor::EditStyle TValueListEditor::KeyEditStyle(const QString &key) const
{
    return m_rows.at(RowOf(key)).Style;
}

void TValueListEditor::SetEditStyle(const QString &key, EditStyle style)
{
    m_rows[RowOf(key)].Style = style;
    // Repaints so that the current row's button matches the new style.
    viewport()->update();
}

bool TValueListEditor::TypingBlocked(const QString &key) const
{
    return m_rows.at(RowOf(key)).TypingBlocked;
}

void TValueListEditor::SetTypingBlocked(const QString &key, bool blocked)
{
    // Key presses are checked against this at once. An open editor keeps its read-only or editable
    // state until the next editor is made.
    m_rows[RowOf(key)].TypingBlocked = blocked;
}

void TValueListEditor::SetDropDownRows(int rows)
{
    // At least one row, so 0 or a negative count still shows an item. It takes effect when the
    // next combo is made.
    m_dropDownRows = qMax(1, rows);
}

QString TValueListEditor::CurrentKey() const
{
    const QModelIndex current = currentIndex();
    // Empty when no cell is current.
    return current.isValid() ? m_rows.at(current.row()).Key : QString();
}

void TValueListEditor::SetCurrentKey(const QString &key)
{
    setCurrentIndex(ValueIndex(RowOf(key)));
}

void TValueListEditor::Clear()
{
    // The open editor is closed without storing its text, so it cannot write that text back over
    // the emptied values.
    RevertEdit();
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, ValueColumn)->setText(QString());
}

void TValueListEditor::CommitEdit()
{
    // Held in a local, because closeEditor clears m_editor.
    if (QWidget *editor = m_editor) {
        // commitData stores the editor's text through the delegate's setModelData.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TValueListEditor::DropDown()
{
    const int row = currentIndex().row();
    if (row >= 0)
        DropDownRow(row);
}

void TValueListEditor::keyPressEvent(QKeyEvent *event)
{
    // While an editor is open, its keys were announced by the event filter already.
    const bool editing = state() == QAbstractItemView::EditingState;
    // KeyDown listeners get the key first, and one that accepts it stops all further handling.
    if (!editing && AnnounceKey(event))
        return;
    const int row = currentIndex().row();
    if (!editing && row >= 0) {
        if (IsDropDownKey(event)) {
            DropDownRow(row);
            return;
        }
        // On a blocked row, printable keys and Backspace are swallowed here, which stops
        // AnyKeyPressed from opening an edit.
        if (IsBlockedTyping(row, event))
            return;
        // Delete empties a value, also one that typing cannot change.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            m_model->item(row, ValueColumn)->setText(QString());
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TValueListEditor::mousePressEvent(QMouseEvent *event)
{
    const int row = indexAt(event->position().toPoint()).row();
    // Recorded before the base class makes the clicked row current. The release can then tell
    // whether the button was visible when the press happened.
    m_pressedOnCurrentRow = row >= 0 && row == currentIndex().row();
    QTableView::mousePressEvent(event);
}

// Type-to-search is disabled, because typing starts an edit of the value instead.
void TValueListEditor::keyboardSearch(const QString &) {}

void TValueListEditor::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    if (m_model->rowCount() == 0)
        return;
    int row = currentIndex().row();
    // Entering with Shift+Tab lands on the last row, and any other way of entering lands on the
    // first.
    if (row < 0)
        row = event->reason() == Qt::BacktabFocusReason ? m_model->rowCount() - 1 : 0;
    // Moves only when the row is not selected or the key column is current, so a row already in
    // place is left alone.
    if (!selectionModel()->isRowSelected(row, QModelIndex())
        || currentIndex().column() != ValueColumn)
        setCurrentIndex(ValueIndex(row));
}

bool TValueListEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the open editor are handled here.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (AnnounceKey(key))
            return true;
        const int row = currentIndex().row();
        if (row >= 0) {
            // In an ellipsis row, F4 or Alt+Down presses the button instead of reaching the line
            // editor.
            if (RowAt(row).Style == EditStyle::Ellipsis && IsDropDownKey(key)) {
                ClickEditButton(row);
                return true;
            }
            if (IsBlockedTyping(row, key))
                return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool TValueListEditor::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool editing = QTableView::edit(index, trigger, event);
    // Installed after the delegate's filter, so that this one sees the editor's keys first:
    // a key handled through KeyDown (Enter running a search) never reaches the delegate.
    if (m_editor)
        m_editor->installEventFilter(this);
    return editing;
}

QModelIndex TValueListEditor::moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (cursorAction == MoveNext || cursorAction == MovePrevious) {
        // Tab walks through the values; past either end it leaves the grid.
        const int row = !current.isValid() ? 0
                                           : current.row() + (cursorAction == MoveNext ? 1 : -1);
        return row >= 0 && row < m_model->rowCount() ? ValueIndex(row) : QModelIndex();
    }
    const QModelIndex index = QTableView::moveCursor(cursorAction, modifiers);
    // Other moves keep the row the base class chose, but always land on the value column.
    return index.isValid() ? ValueIndex(index.row()) : index;
}

void TValueListEditor::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The key column is only read: the value of the row is always the current cell.
    if (current.isValid() && current.column() == KeyColumn)
        setCurrentIndex(ValueIndex(current.row()));
    viewport()->update();
}

void TValueListEditor::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Editors other than m_editor pass through unchanged.
    if (!editor || editor != m_editor) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Cleared before the base class runs, so that nothing it triggers sees a closed editor as
    // still open.
    m_editor = nullptr;
    const int row = currentIndex().row();
    // With 3 rows, EditNextItem from row 2 or EditPreviousItem from row 0 becomes NoHint, so the
    // base class opens no other editor. Focus then passes to the neighbouring widget.
    const bool leaveForward =
        hint == QAbstractItemDelegate::EditNextItem && row == m_model->rowCount() - 1;
    const bool leaveBackward = hint == QAbstractItemDelegate::EditPreviousItem && row == 0;
    QTableView::closeEditor(editor, leaveForward || leaveBackward
                                        ? QAbstractItemDelegate::NoHint : hint);
    if (leaveForward)
        focusNextChild();
    else if (leaveBackward)
        focusPreviousChild();
}

int TValueListEditor::RowOf(const QString &key) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).Key == key)
            return row;
    }
    throw Error(QStringLiteral("Ključ „%1“ ne postoji.").arg(key));
}

QModelIndex TValueListEditor::ValueIndex(int row) const
{
    return m_model->index(row, ValueColumn);
}

// A listener claims a key by accepting it. The event is marked ignored before KeyDown, and if it
// is still ignored afterwards, it is accepted again for the normal handling.
bool TValueListEditor::AnnounceKey(QKeyEvent *event)
{
    event->ignore();
    emit KeyDown(event);
    if (event->isAccepted())
        return true;
    event->accept();
    return false;
}

bool TValueListEditor::IsBlockedTyping(int row, const QKeyEvent *event) const
{
    if (!RowAt(row).TypingBlocked)
        return false;
    const QString text = event->text();
    // Backspace and any key whose text starts with a printable character count as typing. Arrows,
    // Tab, Enter and Delete do not.
    return event->key() == Qt::Key_Backspace || (!text.isEmpty() && text.at(0).isPrint());
}

void TValueListEditor::ClickEditButton(int row)
{
    // The open edit is stored first, so that listeners read the current value.
    CommitEdit();
    emit EditButtonClicked(RowAt(row).Key);
}

void TValueListEditor::DropDownRow(int row)
{
    const Row &rowData = RowAt(row);
    // An ellipsis row has no list, so dropping it down presses its button.
    if (rowData.Style == EditStyle::Ellipsis) {
        ClickEditButton(row);
        return;
    }
    const QModelIndex index = ValueIndex(row);
    if (currentIndex() != index)
        setCurrentIndex(index);
    // Opens an editor only when none is open, then shows the combo's list. A plain row just gets
    // its line editor.
    if (!m_editor)
        edit(index);
    if (auto *combo = qobject_cast<QComboBox *>(m_editor.data()))
        combo->showPopup();
}

void TValueListEditor::RegisterEditor(QWidget *editor)
{
    m_editor = editor;
}

void TValueListEditor::RevertEdit()
{
    // Closes the editor without committing, and RevertModelCache asks the model to revert as well.
    if (QWidget *editor = m_editor)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

} // namespace host
