#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

class QAction;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace host {

// Base of a module's detail dialogs: pages above the buttons "U redu", "Primeni" and
// "Otkaži", each the button of an action (CustomOK, CustomApply, CustomCancel) whose
// visible and enabled state it shows. Derived forms may hide the pages, and any of the buttons
// by hiding its action. Every way of
// closing (the buttons, Enter, Escape, the window's close button) asks FormCloseQuery first.
class TCustomDetailForm : public QDialog {
    Q_OBJECT

public:
    explicit TCustomDetailForm(QWidget *parent = nullptr);
    ~TCustomDetailForm() override;

    QTabWidget *PageControl() const { return m_pageControl; }
    QPushButton *OKButton() const { return m_okButton; }
    QPushButton *ApplyButton() const { return m_applyButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }
    // The area above the buttons; it holds the page control, and derived forms may add
    // widgets of their own beside it.
    QVBoxLayout *ClientLayout() const { return m_clientLayout; }

    QAction *const CustomOK;
    QAction *const CustomApply;
    QAction *const CustomCancel;

    // The button that Escape presses; CancelButton unless set otherwise.
    void SetEscapeButton(QAbstractButton *button) { m_escapeButton = button; }

    void done(int result) override;

protected:
    // Derived forms call this once at the end of their constructor; the base shows the first
    // page.
    virtual void FormCreate();
    // Shows the form's data anew; the base does nothing.
    virtual void ReloadForm();
    // Asked before the dialog closes, whichever way; false keeps it open. The base agrees.
    virtual bool FormCloseQuery();
    // Runs each time the dialog closes, whichever way; the base does nothing.
    virtual void FormClose();

    // The base accepts the dialog.
    virtual void CustomOKExecute();
    // The base does nothing.
    virtual void CustomApplyExecute();
    // The base rejects the dialog.
    virtual void CustomCancelExecute();

    void keyPressEvent(QKeyEvent *event) override;

private:
    QTabWidget *m_pageControl;
    QPushButton *m_okButton;
    QPushButton *m_applyButton;
    QPushButton *m_cancelButton;
    QVBoxLayout *m_clientLayout;
    QPointer<QAbstractButton> m_escapeButton;
};

} // namespace host
