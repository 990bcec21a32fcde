#pragma once

#include <QWidget>

class QKeyEvent;
class QPushButton;

namespace host {

class TValueListEditor;

// Base of a module's search panel: the keys to search by with their values, and the buttons
// that run the search and clear the values.
class TCustomNavigatorForm : public QWidget {
    Q_OBJECT

public:
    explicit TCustomNavigatorForm(QWidget *parent = nullptr);
    ~TCustomNavigatorForm() override;

    TValueListEditor *SearchVLE() const { return m_searchVLE; }
    QPushButton *FindButton() const { return m_findButton; }
    QPushButton *ClearButton() const { return m_clearButton; }

    // Derived forms add their keys with captions, pick lists and edit styles, then call this.
    virtual void SetSearchProps();
    // Runs the search. The base stores the value being typed, so derived forms read every
    // value as the user sees it.
    virtual void FindButtonClick();
    // Clears every value; derived forms may search again without them.
    virtual void ClearButtonClick();

protected:
    // Every key pressed in the search editor; the base runs the search on Enter.
    virtual void SearchVLEKeyDown(QKeyEvent *event);
    // The ellipsis button of key was pressed; the base does nothing.
    virtual void SearchVLEEditButtonClick(const QString &key);

private:
    TValueListEditor *m_searchVLE;
    QPushButton *m_findButton;
    QPushButton *m_clearButton;
};

} // namespace host
