#pragma once

#include <QDialog>

namespace seo {

// A dialog that follows a long run (a fetch of changes, a bulk download) through its event
// loop. While the run goes on the desktop session is asked not to end, and Esc, "Otkaži" or
// closing the window stop the run after the step on its way and close the dialog once the
// run has ended: what was read is stored, nothing is cut off.
class TLongRunDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;
    ~TLongRunDialog() override;

    virtual bool IsRunning() const = 0;

    // During a run: stop it, and close when it has ended; otherwise close.
    void reject() override;

protected:
    // The dialog's run has started, or has ended (stopped or not).
    void RunBegins();
    void RunEnds();
    // Asks the run to stop after the step on its way; RunEnds follows once it has.
    virtual void CancelRun() = 0;
    // The user asked to close while the run went on.
    bool CloseRequested() const { return m_closeWhenDone; }

    void closeEvent(QCloseEvent *event) override;

private:
    void AllowShutdown();

    bool m_shutdownBlocked = false;
    bool m_closeWhenDone = false;
};

} // namespace seo
