/*
 * Shows the SEO document list in a grid over the data module's SeoDocumentZQ data set, and offers
 * the toolbar and popup actions that act on it. The grid's current row and the data set's current
 * record follow each other through ConnectCurrentRow, and m_followingDataSet breaks the loop
 * between them. Each ruled action is registered in m_ruledActions, and UpdateActions sets its
 * state from a snapshot of the current row whenever the row, the row's contents or the whole model
 * change. The status bar shows the row count, the loading state and the filter, and load errors
 * wait until the grid has finished drawing.
 */
#include "seoviewerform.h"

#include <seo/store/currentrowsnapshot.h>
#include "datasetmodel.h"
#include "seodetailform.h"
#include "seogetxmlfilesform.h"
#include "seoimages.h"
#include "seooptionsform.h"
#include "showactionstate.h"
#include "waitcursor.h"

#include <seo/domain/actionstate.h>
#include <seo/domain/documentdirection.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include "seogetchangesform.h"
#include <seo/sync/subscription.h>

#include <edispatchnote/iedispatchnote.h>

#include <host/hostfunctions.h>
#include <host/iuserinteraction.h>

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace seo {

namespace {

const QString FieldSeoDirection = QStringLiteral("seodirection");
const QString FieldType = QStringLiteral("type");

} // namespace

// Draws the direction and type pictures, centred in their cells, and names them in a tool tip.
class TSEOViewerForm::IconDelegate : public QStyledItemDelegate {
public:
    explicit IconDelegate(TSEOViewerForm *form)
        : QStyledItemDelegate(form)
        , m_form(form)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The base class draws the background and selection first, so the picture sits on top of
        // them.
        QStyledItemDelegate::paint(painter, option, index);
        const int image = m_form->CellImage(index.row(), index.column());
        if (image < 0)
            return;
        const QRect cell = option.rect;
        // The 16-pixel picture is centred; the vertical offset is kept at zero or above. For
        // example, a cell 30 wide and 20 high puts it at left+7, top+2.
        const QPoint at(cell.left() + (cell.width() - 16) / 2,
                        cell.top() + qMax(0, (cell.height() - 16) / 2));
        m_form->ImageList().at(image).paint(painter, QRect(at, QSize(16, 16)));
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view,
                   const QStyleOptionViewItem &option, const QModelIndex &index) override
    {
        // Only tool tips are handled here; other help events go to the base class.
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const SqlDataSet *list = m_form->m_model->DataSet();
        QString text;
        if (list && list->IsOpen()) {
            const QString type =
                list->ValueAt(index.row(), list->FieldIndex(FieldType)).toString();
            text = index.column() == DirectionColumn
                ? DirectionText(list->ValueAt(index.row(), list->FieldIndex(FieldSeoDirection)),
                                type)
                : host::GetDocDescription(type.left(1));
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), text, view);
        // True even when the text is empty, so the grid shows no tool tip of its own for these
        // cells.
        return true;
    }

private:
    TSEOViewerForm *m_form;
};

TSEOViewerForm::TSEOViewerForm(QWidget *parent)
    : TCustomViewerForm(parent)
    , m_model(new DataSetModel(*SEODM()->SeoDocumentZQ,
                               {{{}, {}, res::SEO_DIRECTION, QStringLiteral("seodirection")},
                                {{}, {}, res::SEO_TYPE, QStringLiteral("type")},
                                {QStringLiteral("number"), {}, {}, {}},
                                {QStringLiteral("despatchaddress"), {}, {}, {}},
                                {QStringLiteral("DocPartner"), {}, {}, {}},
                                {QStringLiteral("deliveryaddress"), {}, {}, {}},
                                {QStringLiteral("documentissuedate"), {}, {}, {}},
                                {QStringLiteral("estimateddespatchdatetime"), {}, {}, {}},
                                {QStringLiteral("actualdespatchdatetime"), {}, {}, {}},
                                {QStringLiteral("status"), {}, {}, {}}},
                               this))
{
    setObjectName(QStringLiteral("SEOViewerForm"));
    ImageList() = images::SeoImageList();
    ColumnsVisibility()->setIcon(ImageList().at(images::Columns));

    DBG()->setModel(m_model);
    auto *icons = new IconDelegate(this);
    DBG()->setItemDelegateForColumn(DirectionColumn, icons);
    DBG()->setItemDelegateForColumn(TypeColumn, icons);
    DBG()->installEventFilter(this);
    SetColumnWidths();
    // The database sorts; the list opens in its own order, which no column shows.
    DBG()->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    DBG()->horizontalHeader()->setSortIndicatorShown(true);
    DBG()->setSortingEnabled(true);
    ConnectCurrentRow();
    ConnectStatusBar();

    CreateActions();
    SetButtonWidth(94);
    CreateToolBar();
    CreatePopupMenu();
    // Sets the first state of every ruled action before any row signal arrives.
    UpdateActions();
}

TSEOViewerForm::~TSEOViewerForm() = default;

QAction *TSEOViewerForm::AddRuledAction(TActionId id, const QString &text,
                                        const QKeySequence &shortcut, int imageIndex)
{
    // Ruled actions are those whose state UpdateActions sets; RefreshAction is added without this,
    // so UpdateActions never changes it.
    QAction *action = AddAction(ActionName(id), text, shortcut, imageIndex);
    m_ruledActions.append({action, id});
    return action;
}

void TSEOViewerForm::CreateActions()
{
    using images::Index;
    CustomAdd = AddRuledAction(TActionId::CustomAdd, QStringLiteral("Dodaj"),
                               QKeySequence(QStringLiteral("Ctrl+Ins")), Index::Add);
    OutboundAdd = AddRuledAction(TActionId::OutboundAdd, res::SEO_OUTBOUND, {}, Index::Outbound);
    InboundAdd = AddRuledAction(TActionId::InboundAdd, res::SEO_INBOUND, {}, Index::Inbound);
    CustomEdit = AddRuledAction(TActionId::CustomEdit, QStringLiteral("Uredi"),
                                QKeySequence(QStringLiteral("Ctrl+Return")), Index::Edit);
    // Ctrl with the Enter key of the number pad as well.
    CustomEdit->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Return")),
                              QKeySequence(QStringLiteral("Ctrl+Enter"))});
    CustomDelete = AddRuledAction(TActionId::CustomDelete, QStringLiteral("Izbriši"),
                                  QKeySequence(QStringLiteral("Ctrl+Del")), Index::Delete);
    GetChangesAction = AddRuledAction(TActionId::GetChangesAction, QStringLiteral("SEO promene"),
                                      QKeySequence(QStringLiteral("Ctrl+D")), Index::Changes);
    GetXMLsAction = AddRuledAction(TActionId::GetXMLsAction, QStringLiteral("XML datoteke"),
                                   QKeySequence(QStringLiteral("Ctrl+X")), Index::XmlFiles);
    TaxExemptionsAction = AddRuledAction(TActionId::TaxExemptionsAction,
                                         QStringLiteral("Poreska oslobođenja"),
                                         QKeySequence(QStringLiteral("Ctrl+N")),
                                         Index::TaxExemptions);
    SubscribeAction = AddRuledAction(TActionId::SubscribeAction, QStringLiteral("Pretplati se"),
                                     QKeySequence(QStringLiteral("Ctrl+M")), Index::Subscribe);
    SEOOptions = AddRuledAction(TActionId::SEOOptions, QStringLiteral("Opcije"),
                                QKeySequence(QStringLiteral("Ctrl+O")), Index::Options);
    RefreshAction = AddAction(QStringLiteral("RefreshAction"), QStringLiteral("Osveži"),
                              QKeySequence(Qt::Key_F5), Index::Changes);
    // Replaces the image-list icon given to AddAction with the style's standard reload icon.
    RefreshAction->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(RefreshAction, &QAction::triggered, this, &TSEOViewerForm::Refresh);

    connect(CustomAdd, &QAction::triggered, this, &TSEOViewerForm::CustomAddExecute);
    connect(CustomEdit, &QAction::triggered, this, &TSEOViewerForm::CustomEditExecute);
    connect(GetChangesAction, &QAction::triggered, this,
            &TSEOViewerForm::GetChangesActionExecute);
    connect(SubscribeAction, &QAction::triggered, this, [] {
        // The service is built from the settings at the moment of each click, so option changes
        // made since the last click take effect.
        const auto service = MakeService(SEODM()->ServiceSettings());
        SubscribeActionExecute(*service, *SEODM(), UserInteraction());
    });
    connect(GetXMLsAction, &QAction::triggered, this, &TSEOViewerForm::GetXMLsActionExecute);
    connect(SEOOptions, &QAction::triggered, this, &TSEOViewerForm::SEOOptionsExecute);

    AddPopupMenu = new QMenu(this);
    AddPopupMenu->setObjectName(QStringLiteral("AddPopupMenu"));
    AddPopupMenu->addAction(OutboundAdd);
    AddPopupMenu->addAction(InboundAdd);
}

void TSEOViewerForm::CreateToolBar()
{
    QToolBar *bar = ActionTB();
    bar->addAction(CustomAdd);
    // The tool button that shows CustomAdd; CustomAddExecute opens the Add menu just below it.
    AddTB = qobject_cast<QToolButton *>(bar->widgetForAction(CustomAdd));
    AddTB->setObjectName(QStringLiteral("AddTB"));
    bar->addAction(CustomEdit);
    bar->addAction(CustomDelete);
    bar->addSeparator();
    bar->addAction(GetChangesAction);
    bar->addAction(GetXMLsAction);
    // The tax exemptions have a tool button of their own, with a short caption.
    TaxExemptionsTB = new QAction(ImageList().at(images::TaxExemptions),
                                  QStringLiteral("Razl. poreskog osl."), this);
    TaxExemptionsTB->setObjectName(ActionName(TActionId::TaxExemptionsTB));
    // Registered as a ruled action of its own, so its state is set from its own id and not taken
    // from TaxExemptionsAction.
    m_ruledActions.append({TaxExemptionsTB, TActionId::TaxExemptionsTB});
    // A click is passed on to TaxExemptionsAction, so both run the same handlers.
    connect(TaxExemptionsTB, &QAction::triggered, TaxExemptionsAction, &QAction::trigger);
    bar->addAction(TaxExemptionsTB);
    bar->addAction(SubscribeAction);
    bar->addSeparator();
    bar->addAction(SEOOptions);
}

void TSEOViewerForm::CreatePopupMenu()
{
    QMenu *menu = PopupMenu();
    QMenu *add = menu->addMenu(ImageList().at(images::Add), CustomAdd->text());
    add->setObjectName(QStringLiteral("AddMenu"));
    add->addAction(OutboundAdd);
    add->addAction(InboundAdd);
    // The entry shows and works as its action does.
    const auto followAdd = [add, this] {
        add->menuAction()->setVisible(CustomAdd->isVisible());
        add->menuAction()->setEnabled(CustomAdd->isEnabled());
    };
    followAdd();
    // QAction::changed fires on changes of visibility or enablement, so the submenu entry keeps
    // following CustomAdd after each UpdateActions.
    connect(CustomAdd, &QAction::changed, add, followAdd);
    menu->addAction(CustomEdit);
    menu->addAction(CustomDelete);
    menu->addSeparator();
    menu->addAction(GetChangesAction);
    menu->addAction(RefreshAction);
    menu->addAction(GetXMLsAction);
    menu->addAction(TaxExemptionsAction);
    menu->addAction(SubscribeAction);
    menu->addSeparator();
    menu->addAction(SEOOptions);
    menu->addSeparator();
    menu->addAction(ColumnsVisibility());
}

void TSEOViewerForm::SetColumnWidths()
{
    QHeaderView *header = DBG()->horizontalHeader();
    // Every column fits a typical value and its title (a long one on two lines) whole, so
    // that beside the search panel on a screen 1,600 pixels wide every column shows. The
    // status takes what is left.
    const char *const typical[ColumnCount] = {
        nullptr,
        nullptr,
        "VFG-OT-2026-55123/26",
        "Narodnog fronta 12, Novi Sad",
        "Mlekara Šabac d.o.o.",
        "Narodnog fronta 12, Novi Sad",
        "24.11.2026",
        "24.11.2026 09:30:00",
        "24.11.2026 09:30:00",
        "Fizički prijem",
    };
    const QFontMetrics values = DBG()->fontMetrics();
    const QFontMetrics titles = header->fontMetrics();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < ColumnCount; ++column) {
        if (!typical[column]) {
            // The two picture columns have no typical text and get a fixed 30 pixels.
            DBG()->setColumnWidth(column, 30);
            continue;
        }
        int width = values.horizontalAdvance(QString::fromUtf8(typical[column])) + 16;
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        for (const QString &line : title.split(QLatin1Char('\n')))
            width = qMax(width, titles.horizontalAdvance(line) + margin + 8);
        DBG()->setColumnWidth(column, width);
    }
    // The last column, the status, takes whatever width is left.
    header->setStretchLastSection(true);
}

void TSEOViewerForm::ConnectCurrentRow()
{
    SqlDataSet *list = SEODM()->SeoDocumentZQ;
    connect(DBG()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, list](const QModelIndex &current) {
                // The flag is set while ShowDataSetRow moves the grid, so a move that starts in
                // the data set does not call MoveTo again.
                if (!m_followingDataSet && current.isValid() && list->IsOpen())
                    list->MoveTo(current.row());
            });
    connect(list, &SqlDataSet::CurrentChanged, this, &TSEOViewerForm::ShowDataSetRow);
    // After a reset the grid has no current index, so the data set's current record is shown
    // again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TSEOViewerForm::ShowDataSetRow);
    // The actions follow the row: the one current, and the same row changed.
    connect(list, &SqlDataSet::CurrentChanged, this, &TSEOViewerForm::UpdateActions);
    connect(list, &SqlDataSet::RowChanged, this, &TSEOViewerForm::UpdateActions);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TSEOViewerForm::UpdateActions);
}

void TSEOViewerForm::ConnectStatusBar()
{
    m_rowCount = new QLabel(this);
    m_rowCount->setObjectName(QStringLiteral("RowCountLabel"));
    m_filter = new QLabel(this);
    m_filter->setObjectName(QStringLiteral("FilterLabel"));
    StatusBar()->addWidget(m_rowCount);
    StatusBar()->addWidget(m_filter, 1);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TSEOViewerForm::UpdateStatusBar);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TSEOViewerForm::UpdateStatusBar);
    // After the model has begun the sort the header asked for.
    connect(DBG()->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &TSEOViewerForm::UpdateStatusBar);
    // Rows are read while the grid draws: the message waits until the drawing is done, and
    // a window of rows failing after another says so once.
    connect(SEODM()->SeoDocumentZQ, &SqlDataSet::LoadFailed, this, [this](const QString &text) {
        // Only the first failure while no message is waiting sets up the timer; later failures
        // just replace the text, so a single message shows the latest error.
        if (m_loadError.isEmpty()) {
            QTimer::singleShot(0, this, [this] {
                UserInteraction().Message(host::IUserInteraction::Kind::Error,
                                          std::exchange(m_loadError, QString()));
            });
        }
        m_loadError = text;
    });
    UpdateStatusBar();
}

void TSEOViewerForm::UpdateStatusBar()
{
    const SqlDataSet *list = m_model->DataSet();
    if (!list || !list->IsOpen()) {
        m_rowCount->clear();
        m_filter->clear();
        return;
    }
    const QString count = QLocale().toString(list->RecordCount());
    // Sorting is reported before partial loading. A trailing "+" means that more rows may follow.
    if (list->Reordering())
        m_rowCount->setText(QStringLiteral("Dokumenata: %1 (sortira se...)").arg(count));
    else if (!list->AllRowsKnown())
        m_rowCount->setText(QStringLiteral("Dokumenata: %1+ (učitava se...)").arg(count));
    else
        m_rowCount->setText(QStringLiteral("Dokumenata: %1").arg(count));
    const QString filter = SEODM()->ListFilterText();
    QString text = filter.isEmpty() ? QStringLiteral("Filter: nema") : QStringLiteral("Filter: ") + filter;
    // The note tells that, with the carrier status off, documents assigned to the company are not
    // listed.
    if (!SEODM()->CarrierStatus())
        text += QStringLiteral(" (bez dodeljenih dokumenata)");
    m_filter->setText(text);
}

void TSEOViewerForm::UpdateActions()
{
    TRowSnapshot row = CurrentRowSnapshot(*SEODM()->SeoDocumentZQ);
    // The snapshot holds the current row only; whether any inbound document lacks details is a
    // fact about the whole list, so it is added separately.
    row.InboundWithoutDetails = SEODM()->InboundWithoutDetailsExist();
    for (const auto &[action, id] : m_ruledActions) {
        ShowActionState(*action, ActionAvailability(id, row));
    }
}

void TSEOViewerForm::ShowDataSetRow()
{
    const SqlDataSet *list = m_model->DataSet();
    // A negative RecNo means no current record, and the grid is left as it is.
    if (!list || !list->IsOpen() || list->RecNo() < 0)
        return;
    const QModelIndex current = DBG()->currentIndex();
    // The grid keeps its column when the row changes; without a current index it lands on the
    // number column.
    const int column = current.isValid() ? current.column() : NumberColumn;
    m_followingDataSet = true;
    // The data set's record number is used directly as the model row.
    DBG()->setCurrentIndex(m_model->index(list->RecNo(), column));
    m_followingDataSet = false;
}

int TSEOViewerForm::CellImage(int row, int column) const
{
    const SqlDataSet *list = m_model->DataSet();
    // Returns -1, which the delegate paints as no picture, for other columns or a closed data set.
    if (!list || !list->IsOpen() || (column != DirectionColumn && column != TypeColumn))
        return -1;
    const QString type = list->ValueAt(row, list->FieldIndex(FieldType)).toString();
    if (column == TypeColumn)
        return images::TypeImage(type);
    return images::DirectionImage(list->ValueAt(row, list->FieldIndex(FieldSeoDirection)),
                                  type);
}

void TSEOViewerForm::DBGDblClick(const QPoint &pos)
{
    // The base class handles the double click first; only then is it decided whether a document
    // opens.
    TCustomViewerForm::DBGDblClick(pos);
    // Only a row opens: not the column titles, not the empty space below the last row.
    const QModelIndex index = DBG()->indexAt(pos);
    const SqlDataSet *list = SEODM()->SeoDocumentZQ;
    if (!index.isValid() || !list->IsOpen() || list->IsEmpty())
        return;
    CustomEdit->trigger();
}

bool TSEOViewerForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the grid opens the current document, as a double click does.
    if (watched == DBG() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            const SqlDataSet *list = SEODM()->SeoDocumentZQ;
            if (list->IsOpen() && !list->IsEmpty())
                CustomEdit->trigger();
            // The key is consumed even on an empty list, so the grid itself does not act on Enter.
            return true;
        }
    }
    return TCustomViewerForm::eventFilter(watched, event);
}

void TSEOViewerForm::CustomAddExecute()
{
    AddPopupMenu->popup(AddTB->mapToGlobal(QPoint(0, AddTB->height())));
}

void TSEOViewerForm::CustomEditExecute()
{
    const SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    // With no open list or no current record there is nothing to edit, and no form opens.
    if (!list.IsOpen() || list.RecNo() < 0)
        return;
    TSEODetailForm form(this);
    form.exec();
}

void TSEOViewerForm::GetChangesActionExecute()
{
    const auto service = MakeService(SEODM()->ServiceSettings());
    // The form is opened for today's date and a service built from the current settings.
    TSEOGetChangesForm form(this, QDate::currentDate(), *service);
    form.exec();
    // The fetched documents show at once.
    Refresh();
}

void TSEOViewerForm::GetXMLsActionExecute()
{
    const auto service = MakeService(SEODM()->ServiceSettings());
    TSEOGetXMLFilesForm form(this, *service);
    // The form reads the list again when its run ends.
    form.exec();
}

void TSEOViewerForm::SEOOptionsExecute()
{
    TSEOOptionsForm form(this);
    // The carrier switch decides which documents are listed.
    if (form.exec() == QDialog::Accepted)
        Refresh();
}

void TSEOViewerForm::Refresh()
{
    // The row the user was on stays current, wherever it is now.
    const WaitCursor hourglass;
    // The hourglass stays from the WaitCursor's creation until Refresh returns, that is, for the
    // whole reopen.
    SEODM()->SeoDocumentZQ->Reopen();
}

} // namespace seo
