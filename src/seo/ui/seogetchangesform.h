#pragma once

#include <seo/sync/fetchlogline.h>

#include "longrundialog.h"

#include <QDate>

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
class TSEOGetChangesForm : public TLongRunDialog {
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
    bool IsRunning() const override;
    int RunningWorkers() const;
    QTableWidget *StatusLog() const { return m_log; }
    QLabel *StatusLabel() const { return m_statusLabel; }
    QCalendarWidget *Calendar() const { return m_calendar; }
    QPushButton *CancelButton() const { return m_cancelButton; }

protected:
    // Esc and "Otkaži" ("Zatvori" after a fetch): no request after the one on its way; the
    // workers store what was already read, and the form closes when they are done.
    void CancelRun() override;

private:
    void AddLogLine(const FetchLogLine &line);
    void FetchEnded(bool withErrors, bool cancelled);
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
};

} // namespace seo
