#pragma once

#include <seo/sync/fetchlogline.h>

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace edn {
class IEDispatchNote;
}

namespace seo {

class ChangeFetcher;

// "SEO promene": pulls the service's changes for a day or a range of up to 31 days and shows
// one coloured status line per page merged, wrapped so that a failure's reason is read whole.
class TSEOGetChangesForm : public QDialog {
    Q_OBJECT

public:
    TSEOGetChangesForm(QWidget *owner, QDate date, edn::IEDispatchNote &service,
                       int rolePauseMs = 500);
    ~TSEOGetChangesForm() override;

    // The days selected, first and last.
    QDate SelectionStart() const { return m_start; }
    QDate SelectionEnd() const { return m_end; }
    // Selects the days from first to last, in either order. Raises host::Error, the selection
    // kept, when they span more than 31 days or reach past the form's date.
    void SelectDays(QDate first, QDate last);

    // Starts the fetch of the selected days and returns at once; the form follows it through
    // its event loop.
    void GetChangesActionExecute();
    bool IsFetching() const;
    int RunningWorkers() const;
    QTableWidget *StatusLog() const { return m_log; }
    QLabel *StatusLabel() const { return m_statusLabel; }
    QCalendarWidget *Calendar() const { return m_calendar; }
    QPushButton *CancelButton() const { return m_cancelButton; }

    // Esc and "Otkaži" ("Zatvori" after a fetch): while a fetch runs, stop it after the
    // request on its way and close when its workers are done; otherwise close.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void AddLogLine(const FetchLogLine &line);
    void FetchEnded(bool withErrors, bool cancelled);
    // While a fetch runs the form stays, and the desktop session is asked not to end.
    void RefuseClose();
    // A click selects a day, a click with Shift extends the selection to the day; a selection
    // that cannot be taken is refused with a message, and the calendar shows the one kept.
    void CalendarClicked(QDate date);
    // The selection in the calendar and the status label.
    void ShowSelection();
    // Marks the selected days, and greys those after the form's date, on the month shown.
    void MarkDays();

    const QDate m_date;
    QDate m_start;
    QDate m_end;
    QCalendarWidget *m_calendar;
    QTableWidget *m_log;
    QProgressBar *m_progress;
    QLabel *m_statusLabel;
    QPushButton *m_fetchButton;
    QPushButton *m_cancelButton;
    ChangeFetcher *m_fetcher;
    bool m_shutdownBlocked = false;
    bool m_closeWhenDone = false;
};

} // namespace seo
