/*
 * Lets the user pick one day or a period on a calendar that ends at the given date, hands it to a
 * ChangeFetcher and shows the run as it goes. Calendar clicks go through SelectDays, which checks
 * the period with FetchPeriodRefusal before keeping it, and ShowSelection then marks the days and
 * the status label. GetChangesActionExecute locks the calendar and fetch button, sets the progress
 * range to the number of days and starts the fetcher. The fetcher's LogLine, DayStarted and
 * Finished signals feed AddLogLine, the progress bar and FetchEnded, which unlocks the form and
 * shows the tally. RunBegins and RunEnds bracket each run, and CancelRun asks the fetcher to stop.
 */
#include "seogetchangesform.h"

#include <seo/sync/changefetcher.h>

#include <seo/domain/fetchperiod.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/error.h>
#include <host/hosttexts.h>
#include <host/iconsole.h>
#include <host/isecurityservice.h>
#include <host/iuserinteraction.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace seo {

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");
const QString CancelText = QStringLiteral("Otkaži");
const QString CloseText = QStringLiteral("Zatvori");

const QString EndedWithErrorsText =
    QStringLiteral("Status: Prevlačenje promena je završeno sa greškama.");
const QString CancellingText =
    QStringLiteral("Status: Prevlačenje se prekida; upisuju se već preuzete promene.");
const QString CancelledText = QStringLiteral("Status: Prevlačenje promena je prekinuto.");

// Chooses the message colour for a log line's kind. Failure breaks out of the switch and gets red,
// and so does any value not listed.
QColor MessageColour(FetchLogLine::Kind kind, const QPalette &palette)
{
    switch (kind) {
    case FetchLogLine::Kind::NoChanges:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case FetchLogLine::Kind::Loaded:
        return QColor(0x00, 0x80, 0x00);
    case FetchLogLine::Kind::CommunicationError:
        return QColor(0x80, 0x00, 0x00);
    case FetchLogLine::Kind::Failure:
        break;
    }
    return QColor(0xff, 0x00, 0x00);
}

} // namespace

// The date given is the latest selectable day, and the selection starts as that single day. The
// fetcher takes the service API key and the connection name from SEODM at construction.
TSEOGetChangesForm::TSEOGetChangesForm(QWidget *owner, QDate date, edn::IEDispatchNote &service,
                                       int rolePauseMs)
    : TLongRunDialog(owner)
    , m_date(date)
    , m_start(date)
    , m_end(date)
    , m_calendar(new QCalendarWidget(this))
    , m_log(new QTableWidget(0, 2, this))
    , m_progress(new QProgressBar(this))
    , m_statusLabel(new QLabel(QStringLiteral("Status:"), this))
    , m_fetchButton(new QPushButton(QStringLiteral("Preuzmi promene"), this))
    , m_cancelButton(new QPushButton(CancelText, this))
    , m_fetcher(new ChangeFetcher(service, SEODM()->ServiceApiKey(),
                                  SEODM()->Connection().connectionName(), rolePauseMs, this))
{
    setWindowTitle(QStringLiteral("SEO promene"));
    // Days after the given date cannot be clicked; MarkDays greys them because the calendar still
    // draws them normally.
    m_calendar->setMaximumDate(m_date);
    m_calendar->setSelectedDate(m_date);
    m_calendar->setGridVisible(false);
    m_calendar->setLocale(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setToolTip(QStringLiteral("Klik bira dan; Shift i klik proširuje izbor do %1 dana.")
                               .arg(MaxFetchDays));
    connect(m_calendar, &QCalendarWidget::clicked, this, &TSEOGetChangesForm::CalendarClicked);
    connect(m_calendar, &QCalendarWidget::activated, this, &TSEOGetChangesForm::CalendarClicked);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this,
            &TSEOGetChangesForm::MarkDays);

    m_log->setHorizontalHeaderLabels(
        {res::STATUS_LOG_LIST_COLUMN_DATE, res::STATUS_LOG_LIST_COLUMN_MESSAGE});
    m_log->setSelectionMode(QAbstractItemView::NoSelection);
    m_log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_log->setFocusPolicy(Qt::NoFocus);
    m_log->setShowGrid(false);
    m_log->setFrameShape(QFrame::NoFrame);
    m_log->horizontalHeader()->setSectionsClickable(false);
    m_log->horizontalHeader()->setHighlightSections(false);
    m_log->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_log->horizontalHeader()->setMinimumSectionSize(75);
    m_log->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_log->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // A line is read whole: a long one (a failure with its reason) wraps within the message
    // column, its row as high as its text, also when the form is resized.
    m_log->setWordWrap(true);
    m_log->setTextElideMode(Qt::ElideNone);
    m_log->verticalHeader()->hide();
    m_log->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *dateGroup = new QGroupBox(QStringLiteral("Datum ili period:"), this);
    (new QVBoxLayout(dateGroup))->addWidget(m_calendar);
    auto *logGroup = new QGroupBox(QStringLiteral("Statusna kartica"), this);
    (new QVBoxLayout(logGroup))->addWidget(m_log);
    auto *groups = new QHBoxLayout;
    groups->addWidget(dateGroup);
    groups->addWidget(logGroup, 1);

    m_progress->setTextVisible(false);
    m_statusLabel->setWordWrap(true);
    QFont bold = m_statusLabel->font();
    bold.setBold(true);
    m_statusLabel->setFont(bold);
    m_fetchButton->setDefault(true);
    m_fetchButton->setMinimumWidth(100);
    m_cancelButton->setMinimumWidth(75);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_statusLabel, 1);
    bottom->addWidget(m_fetchButton);
    bottom->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);
    // Wide enough for the longest status line beside the calendar.
    resize(820, 360);

    connect(m_fetchButton, &QPushButton::clicked, this,
            &TSEOGetChangesForm::GetChangesActionExecute);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_fetcher, &ChangeFetcher::LogLine, this, &TSEOGetChangesForm::AddLogLine);
    // The bar shows whatever value the fetcher emits; its maximum is set to the period's day count
    // when a run starts.
    connect(m_fetcher, &ChangeFetcher::DayStarted, m_progress, &QProgressBar::setValue);
    connect(m_fetcher, &ChangeFetcher::Finished, this, &TSEOGetChangesForm::FetchEnded);
    // Marks the initial single day and writes it into the status label.
    ShowSelection();
}

TSEOGetChangesForm::~TSEOGetChangesForm() = default;

int TSEOGetChangesForm::RunningWorkers() const
{
    return m_fetcher->RunningWorkers();
}

bool TSEOGetChangesForm::IsRunning() const
{
    return m_fetcher->IsRunning();
}

void TSEOGetChangesForm::SelectDays(QDate first, QDate last)
{
    // Accepts the two ends in either order. An empty refusal means the period is accepted;
    // otherwise it is thrown and the kept selection stays unchanged.
    if (first > last)
        std::swap(first, last);
    const QString refusal = FetchPeriodRefusal(first, last, m_date);
    if (!refusal.isEmpty())
        throw host::Error(refusal);
    m_start = first;
    m_end = last;
    ShowSelection();
}

void TSEOGetChangesForm::CalendarClicked(QDate date)
{
    try {
        // Shift-click extends the kept selection toward the clicked day: with days 3 to 5 kept,
        // Shift on day 1 gives 1 to 5, but Shift on day 4 gives 3 to 4, so a click inside the
        // period shortens it from the end.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
            SelectDays(date < m_start ? date : m_start, date < m_start ? m_end : date);
        else
            SelectDays(date, date);
    } catch (const host::Error &refused) {
        // The calendar has already moved to the day clicked; back to the selection kept.
        m_calendar->setSelectedDate(m_end);
        // The refusal is only shown as a warning, so a rejected click never leaves the handler as
        // an exception.
        UserInteraction().Message(host::IUserInteraction::Kind::Warning, refused.Text());
    }
}

void TSEOGetChangesForm::ShowSelection()
{
    MarkDays();
    // A single day shows just its date; a period shows both ends and its length, where two days
    // apart gives daysTo 2, so the length is 3 days.
    m_statusLabel->setText(m_start == m_end
                               ? QStringLiteral("Status: %1").arg(m_start.toString(DateFormat))
                               : QStringLiteral("Status: %1 – %2 (%3)")
                                     .arg(m_start.toString(DateFormat), m_end.toString(DateFormat),
                                          DaysText(m_start.daysTo(m_end) + 1)));
}

void TSEOGetChangesForm::MarkDays()
{
    // A null date clears every day's format, so marks from an earlier selection or page do not
    // linger.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    // The calendar ignores clicks after its latest date, but draws those days as any other.
    QTextCharFormat unavailable;
    unavailable.setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    // A month's page shows up to two weeks of the months beside it.
    const QDate month(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    const QDate pageEnd = month.addMonths(1).addDays(14);
    // Greys the days after the latest selectable day that fall on the page shown. The loop starts
    // at whichever is later, the day after that date or two weeks before the month, and is empty
    // when that date lies past the page.
    for (QDate day = std::max(m_date.addDays(1), month.addDays(-14)); day <= pageEnd;
         day = day.addDays(1))
        m_calendar->setDateTextFormat(day, unavailable);
    QTextCharFormat selected;
    selected.setBackground(palette().color(QPalette::Highlight).lighter(170));
    // The selection is painted last, so its background wins over any format set just above.
    for (QDate day = m_start; day <= m_end; day = day.addDays(1))
        m_calendar->setDateTextFormat(day, selected);
}

void TSEOGetChangesForm::GetChangesActionExecute()
{
    // A click while a fetch runs is ignored rather than starting a second run.
    if (IsRunning())
        return;
    const auto console = GlobalConsole();
    // A missing security module is only reported as an error; the fetch still goes ahead.
    if (auto *security = console ? console->Find<host::ISecurityService>() : nullptr)
        security->Prepare();
    else
        UserInteraction().Message(host::IUserInteraction::Kind::Error,
                                  host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_SECURITY_NAME));

    m_statusLabel->setText(res::SEO_GET_CHAGES_START_TXT);
    m_log->setRowCount(0);
    m_progress->setMinimum(0);
    m_progress->setValue(0);
    // The wait cursor and the disabled data-set controls are undone in FetchEnded, so every Start
    // must be followed by Finished to restore them.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    SEODM()->SeoDocumentZQ->DisableControls();
    // One step per day, inclusive: a single-day selection gives a maximum of 1.
    m_progress->setMaximum(int(m_start.daysTo(m_end)) + 1);
    m_calendar->setEnabled(false);
    m_fetchButton->setEnabled(false);
    // FetchEnded renames this button to close, so each run sets it back.
    m_cancelButton->setText(CancelText);
    RunBegins();
    m_fetcher->Start(m_start, m_end);
}

void TSEOGetChangesForm::FetchEnded(bool withErrors, bool cancelled)
{
    QGuiApplication::restoreOverrideCursor();
    SEODM()->SeoDocumentZQ->EnableControls();
    m_calendar->setEnabled(true);
    m_fetchButton->setEnabled(true);
    // The bar is filled at the end even when the run was cancelled or failed part way.
    m_progress->setValue(m_progress->maximum());
    // What was stored, also when not everything was, on a line of its own.
    m_statusLabel->setText((cancelled    ? CancelledText
                            : withErrors ? EndedWithErrorsText
                                         : res::SEO_GET_CHAGES_END_TXT)
                           + QLatin1Char('\n') + m_fetcher->Tally().Summary());
    m_cancelButton->setText(CloseText);
    RunEnds();
}

void TSEOGetChangesForm::AddLogLine(const FetchLogLine &line)
{
    // Each line is appended as a new last row, with a bold date and a message coloured by its
    // kind.
    const int row = m_log->rowCount();
    m_log->insertRow(row);
    auto *date = new QTableWidgetItem(line.Date);
    QFont bold = date->font();
    bold.setBold(true);
    date->setFont(bold);
    date->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_log->setItem(row, 0, date);
    auto *message = new QTableWidgetItem(line.Message);
    message->setForeground(MessageColour(line.LineKind, palette()));
    message->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_log->setItem(row, 1, message);
    // Scrolls so that the newest line stays in view while the run adds more.
    m_log->scrollToItem(message);
}

// Only changes the status text and asks the fetcher to stop; the form is unlocked later by
// FetchEnded, when the fetcher reports Finished.
void TSEOGetChangesForm::CancelRun()
{
    m_statusLabel->setText(CancellingText);
    m_fetcher->Cancel();
}

} // namespace seo
