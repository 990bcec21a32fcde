#pragma once

#include "longrundialog.h"
#include "waitcursor.h"

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace edn {
class IEDispatchNote;
}

namespace seo {

class BulkXMLDownload;
struct TXMLFileStatus;

// "XML datoteke": downloads the XML of every received document of the list that has no
// details yet, one after the other, with a coloured status line per document named by its
// number, and stores the partner, issue date and addresses read from it; at the end it says how
// many were read and how many failed. The run starts once, right after the form
// is first shown, not each time it becomes active again; the form's action, the hidden button
// "Preuzmi XML datoteke", is disabled while a run goes on.
class TSEOGetXMLFilesForm : public TLongRunDialog {
    Q_OBJECT

public:
    // pauseMs: the pause between two documents.
    TSEOGetXMLFilesForm(QWidget *owner, edn::IEDispatchNote &service, int pauseMs = 500);
    ~TSEOGetXMLFilesForm() override;

    // Starts a run and returns at once; the form follows it through its event loop. Ignored
    // while one goes on.
    void GetXMLFilesActionExecute();
    bool IsRunning() const override;
    // How many runs have been started.
    int Runs() const { return m_runs; }

    QTreeWidget *StatusLog() const { return m_log; }
    QProgressBar *Progress() const { return m_progress; }
    QPushButton *GetXMLFilesButton() const { return m_getButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }
    // Empty until a run ends, then what it did.
    QLabel *SummaryLabel() const { return m_summary; }

protected:
    void showEvent(QShowEvent *event) override;
    // Esc and "Otkaži" ("Zatvori" once a run has ended): the document on its way is stored,
    // and the form closes then.
    void CancelRun() override;

private:
    void RunStarted(int documents);
    void DocumentDone(int index, const TXMLFileStatus &status);
    void RunEnded();
    void AddLogLine(const QString &text, bool ok);

    QTreeWidget *m_log;
    QProgressBar *m_progress;
    QLabel *m_summary;
    QPushButton *m_getButton;
    QPushButton *m_cancelButton;
    BulkXMLDownload *m_run;
    std::optional<WaitCursor> m_hourglass;
    bool m_shown = false;
    int m_runs = 0;
};

} // namespace seo
