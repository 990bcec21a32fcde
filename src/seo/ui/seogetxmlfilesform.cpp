/*
 * Runs a bulk download of document XML in a fixed-size dialog and shows its progress. The first
 * run starts from showEvent through a zero-delay timer. GetXMLFilesActionExecute resets the log,
 * summary and bar, shows a wait cursor, disables the document list's controls and starts
 * BulkXMLDownload. The run's Started signal sets the bar's range, each Document signal adds a
 * green or red line, and Finished lands in RunEnded. RunEnded enables the list again, reopens it,
 * shows the summary and turns Otkaži into Zatvori. If the form is destroyed mid-run, the
 * destructor re-enables the list instead.
 */
#include "seogetxmlfilesform.h"

#include "seoimages.h"

#include <seo/actions/bulkxmldownload.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/error.h>
#include <host/iuserinteraction.h>

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace seo {

namespace {

// Line colours: green for a document that went through, red for one that failed.
const QColor Green(0x00, 0x80, 0x00);
const QColor Red(0xff, 0x00, 0x00);
// The cancel button's captions: Otkaži while a run goes on, Zatvori after it ends.
const QString CancelText = QStringLiteral("Otkaži");
const QString CloseText = QStringLiteral("Zatvori");

} // namespace

// The download gets the data module, the service, its key, the signed-XML folder and the pause. It
// is a child of the form, so it goes with the form unless the destructor deletes it first.
TSEOGetXMLFilesForm::TSEOGetXMLFilesForm(QWidget *owner, edn::IEDispatchNote &service,
                                         int pauseMs)
    : TLongRunDialog(owner)
    , m_log(new QTreeWidget(this))
    , m_progress(new QProgressBar(this))
    , m_summary(new QLabel(this))
    , m_getButton(new QPushButton(QStringLiteral("Preuzmi XML datoteke"), this))
    , m_cancelButton(new QPushButton(CancelText, this))
    , m_run(new BulkXMLDownload(*SEODM(), service, SEODM()->ServiceApiKey(),
                                SEODM()->GetFilesDir(fsSignedXML), pauseMs, this))
{
    setWindowTitle(QStringLiteral("XML datoteke"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *picture = new QLabel(this);
    picture->setPixmap(images::LargeImage(images::XmlFiles, 128));
    picture->setAlignment(Qt::AlignCenter);
    auto *pictureGroup = new QGroupBox(this);
    pictureGroup->setFixedWidth(186);
    (new QVBoxLayout(pictureGroup))->addWidget(picture);

    m_log->setColumnCount(1);
    m_log->setHeaderLabels({res::STATUS_LOG_LIST_COLUMN_MESSAGE});
    m_log->setRootIsDecorated(false);
    m_log->setSelectionMode(QAbstractItemView::NoSelection);
    m_log->setFrameShape(QFrame::NoFrame);
    m_log->header()->setSectionsClickable(false);
    // Lines are read whole: the column is as wide as its longest line, scrolled sideways.
    m_log->header()->setStretchLastSection(false);
    m_log->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    QPalette grey = m_log->palette();
    grey.setColor(QPalette::Base, QColor(0xe3, 0xe3, 0xe3));
    m_log->setPalette(grey);
    auto *logGroup = new QGroupBox(QStringLiteral("Statusna kartica"), this);
    (new QVBoxLayout(logGroup))->addWidget(m_log);

    // The groups on an orange frame; the style names the frame alone, not what it holds.
    auto *groups = new QFrame(this);
    groups->setObjectName(QStringLiteral("GroupsPanel"));
    groups->setStyleSheet(QStringLiteral("QFrame#GroupsPanel { border: 2px solid #e77d22; }"));
    auto *groupsLayout = new QHBoxLayout(groups);
    groupsLayout->addWidget(pictureGroup);
    groupsLayout->addWidget(logGroup, 1);

    m_progress->setTextVisible(false);
    m_progress->setValue(0);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_getButton->setDefault(true);
    // The get button stays hidden; runs start from showEvent or from a direct call.
    m_getButton->setVisible(false);
    m_cancelButton->setMinimumWidth(75);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_getButton);
    buttons->addWidget(m_cancelButton);
    auto *bottom = new QVBoxLayout;
    bottom->addWidget(line);
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(groups, 1);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);
    setFixedSize(616, 313);

    connect(m_getButton, &QPushButton::clicked, this,
            &TSEOGetXMLFilesForm::GetXMLFilesActionExecute);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_run, &BulkXMLDownload::Started, this, &TSEOGetXMLFilesForm::RunStarted);
    connect(m_run, &BulkXMLDownload::Document, this, &TSEOGetXMLFilesForm::DocumentDone);
    connect(m_run, &BulkXMLDownload::Finished, this, &TSEOGetXMLFilesForm::RunEnded);
}

TSEOGetXMLFilesForm::~TSEOGetXMLFilesForm()
{
    // A form that goes during a run (its owner closing) leaves the list usable.
    if (m_run->IsRunning()) {
        // Signals are blocked first, so nothing the run emits while being deleted reaches RunEnded
        // or the log of a form being torn down. RunEnded will then not run, so the list's
        // controls, disabled at the run's start, are enabled here.
        m_run->blockSignals(true);
        delete m_run;
        SEODM()->SeoDocumentZQ->EnableControls();
    }
}

bool TSEOGetXMLFilesForm::IsRunning() const
{
    return m_run->IsRunning();
}

void TSEOGetXMLFilesForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows, such as after the form was hidden, start no new run. The zero-delay timer below
    // runs the action only once the event loop regains control.
    if (m_shown)
        return;
    m_shown = true;
    // Once the form is on the screen, so that the run's first lines are seen.
    QTimer::singleShot(0, this, &TSEOGetXMLFilesForm::GetXMLFilesActionExecute);
}

void TSEOGetXMLFilesForm::GetXMLFilesActionExecute()
{
    if (IsRunning() || CloseRequested())
        return;
    ++m_runs;
    m_log->clear();
    m_summary->clear();
    m_cancelButton->setText(CancelText);
    // A range of 0..1 at value 0 shows an empty bar rather than a busy one, until Started gives
    // the document count.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    // The wait cursor lasts until RunEnded resets it.
    m_hourglass.emplace();
    m_getButton->setEnabled(false);
    RunBegins();
    // Disabled for the run; enabled again in RunEnded or in the destructor.
    SEODM()->SeoDocumentZQ->DisableControls();
    m_run->Start();
}

// A range of 0..0 would show a busy bar. With no documents the range is 0..1, and RunEnded's value
// of 1 fills it.
void TSEOGetXMLFilesForm::RunStarted(int documents)
{
    // An empty run shows a full bar at its end, not a busy one.
    m_progress->setRange(0, std::max(documents, 1));
}

void TSEOGetXMLFilesForm::DocumentDone(int index, const TXMLFileStatus &status)
{
    // Index counts from zero: with 3 documents the third reports index 2 and sets the bar to 3 of
    // 3.
    m_progress->setValue(index + 1);
    AddLogLine(status.LogText(), status.Ok());
}

void TSEOGetXMLFilesForm::RunEnded()
{
    SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.EnableControls();
    // The stored details show, on the row the user was on; reading the list again also tells
    // whether documents without details are left.
    try {
        // A failed reopen is shown as a message instead of thrown, so the rest of the form is
        // still restored.
        list.Reopen();
    } catch (const host::Error &error) {
        UserInteraction().Message(host::IUserInteraction::Kind::Error, error.Text());
    }
    // The bar is filled even when the run was cancelled before its last document.
    m_progress->setValue(m_progress->maximum());
    m_summary->setText(m_run->Summary());
    m_cancelButton->setText(CloseText);
    m_hourglass.reset();
    m_getButton->setEnabled(true);
    RunEnds();
}

void TSEOGetXMLFilesForm::AddLogLine(const QString &text, bool ok)
{
    auto *item = new QTreeWidgetItem(m_log, {text});
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setForeground(0, ok ? Green : Red);
    // The tooltip repeats the line, and scrolling keeps the newest line in view.
    item->setToolTip(0, text);
    m_log->scrollToItem(item);
}

void TSEOGetXMLFilesForm::CancelRun()
{
    // Disabled so that a second click cannot cancel again while the run winds down.
    m_cancelButton->setEnabled(false);
    m_run->Cancel();
}

} // namespace seo
