#pragma once

#include <QPointer>
#include <QStringList>
#include <QTableView>

class QKeyEvent;
class QMouseEvent;
class QStandardItemModel;

namespace host {

// A two-column grid of named keys and their values, as the search panels and option pages
// use it: each row shows a caption and holds a value that is typed, picked from a list, or
// filled by a handler behind an ellipsis button.
class TValueListEditor : public QTableView {
    Q_OBJECT

public:
    enum class EditStyle { Simple, PickList, Ellipsis };

    explicit TValueListEditor(QWidget *parent = nullptr);
    ~TValueListEditor() override;

    using QTableView::edit;
    // Typed letters edit values; they never jump to another row.
    void keyboardSearch(const QString &search) override;

    // Adds a row for key, captioned with the key itself until SetCaption; raises host::Error
    // when the key is already there.
    void AddKey(const QString &key, const QString &value = QString());
    bool HasKey(const QString &key) const;
    QStringList Keys() const;

    // The accessors below raise host::Error for a key that has no row.
    QString Caption(const QString &key) const;
    void SetCaption(const QString &key, const QString &caption);
    QString Value(const QString &key) const;
    void SetValue(const QString &key, const QString &value);
    QStringList PickList(const QString &key) const;
    void SetPickList(const QString &key, const QStringList &items);
    EditStyle KeyEditStyle(const QString &key) const;
    void SetEditStyle(const QString &key, EditStyle style);
    // A blocked key takes no typed characters: its value comes from the pick list or the
    // ellipsis handler only.
    bool TypingBlocked(const QString &key) const;
    void SetTypingBlocked(const QString &key, bool blocked);

    // How many rows an opened pick list shows before it scrolls.
    int DropDownRows() const { return m_dropDownRows; }
    void SetDropDownRows(int rows);

    // The key of the current row; empty when there is none.
    QString CurrentKey() const;
    void SetCurrentKey(const QString &key);

    // Empties every value; keys, captions and pick lists stay.
    void Clear();
    // Stores the value being typed, if any, and closes its editor.
    void CommitEdit();
    // Opens the current row's pick list, or runs its ellipsis handler.
    void DropDown();

signals:
    // The ellipsis button of key was pressed (by mouse, F4 or Alt+Down); any value being
    // typed is stored first, so the handler may set the key's value.
    void EditButtonClicked(const QString &key);
    // Every key pressed in the grid or in its editor, before the grid handles it. A receiver
    // that handles the key accepts the event; the event arrives ignored.
    void KeyDown(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;
    friend class Delegate;

    struct Row {
        QString Key;
        QStringList PickList;
        EditStyle Style = EditStyle::Simple;
        bool TypingBlocked = false;
    };

    int RowOf(const QString &key) const;
    const Row &RowAt(int row) const { return m_rows.at(row); }
    QModelIndex ValueIndex(int row) const;
    // Announces a key through KeyDown; true when a receiver handled it.
    bool AnnounceKey(QKeyEvent *event);
    bool IsBlockedTyping(int row, const QKeyEvent *event) const;
    void ClickEditButton(int row);
    void DropDownRow(int row);
    void RegisterEditor(QWidget *editor);
    void RevertEdit();

    QStandardItemModel *m_model;
    Delegate *m_delegate;
    QList<Row> m_rows;
    QPointer<QWidget> m_editor;
    int m_dropDownRows = 8;
    bool m_pressedOnCurrentRow = false;
};

} // namespace host
