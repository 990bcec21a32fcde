/*
 * Shows the history of events as a read-only table under a white title bar that holds two
 * checkable tool buttons. DataSetModel maps the events data set to four columns: date, type, the
 * request kind derived from requestId, and requestId itself. A delegate colours the type cells by
 * reading the stored type code straight from the data set at the view's row number. The view's
 * rows must therefore stay in the data set's order.
 */
#include "seohistoryframe.h"

#include "datasetmodel.h"

#include <seo/domain/requestid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/store/sqldataset.h>

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace seo {

namespace {

// Column order matches the model's field list; the widths and the delegate use these indexes.
enum Column { DateColumn, TypeColumn, KindColumn, RequestColumn };

// Colours a type cell by its stored code; the selection's colours win over it.
class HistoryFrame1DBGridDrawColumnCell : public QStyledItemDelegate {
public:
    HistoryFrame1DBGridDrawColumnCell(SqlDataSet &events, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_events(events)
    {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != TypeColumn)
            return;
        // Reads the raw stored code by field index, not the displayed text, at the same row number
        // as the view.
        const QString code = m_events.ValueAt(index.row(), m_events.FieldIndex(
                                                               QStringLiteral("type")))
                                 .toString();
        option->palette.setColor(QPalette::Text, TSEOHistoryFrame::TypeColour(code));
    }

private:
    SqlDataSet &m_events;
};

} // namespace

// The leading spaces of the title indent it from the panel's left edge; the model's fields follow
// the Column order.
TSEOHistoryFrame::TSEOHistoryFrame(SqlDataSet &events, QWidget *parent)
    : QFrame(parent)
    , TopPanel(new QLabel(QStringLiteral("    ") + res::SEO_HISTORY_TITLE, this))
    , ToolBar1(new QToolBar(this))
    , ToolButton1(new QToolButton(this))
    , ToolButton2(new QToolButton(this))
    , DBGrid(new QTableView(this))
    , m_model(new DataSetModel(events,
                               {{QStringLiteral("date"), {}, {}, {}},
                                {QStringLiteral("type"), {}, {}, {}},
                                // The kind of request, by the code its identifier ends with.
                                {QStringLiteral("requestId"), res::SEO_HISTORY_REQUEST_KIND, {},
                                 {},
                                 [](const QString &requestId) {
                                     // The kind column reads the same requestId field as the last
                                     // column and shows a caption for the code taken from it.
                                     return RequestKindCaption(RequestResponseCode(requestId));
                                 }},
                                {QStringLiteral("requestId"), res::SEO_HISTORY_REQUEST_ID, {}, {}}},
                               this))
{
    setObjectName(QStringLiteral("HistoryFrame1"));
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    DBGrid->setObjectName(QStringLiteral("DBGrid"));

    TopPanel->setFixedHeight(36);
    TopPanel->setAutoFillBackground(true);
    QPalette titlePalette = TopPanel->palette();
    titlePalette.setColor(QPalette::Window, Qt::white);
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    TopPanel->setPalette(titlePalette);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    TopPanel->setFont(titleFont);

    auto *top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    top->addWidget(ToolBar1);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QToolButton *button : {ToolButton1, ToolButton2}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumSize(65, 30);
        ToolBar1->addWidget(button);
    }

    DBGrid->setModel(m_model);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setShowGrid(true);
    // Rows are the font's height plus 6 pixels, so the row height follows the font.
    DBGrid->verticalHeader()->setDefaultSectionSize(DBGrid->fontMetrics().height() + 6);
    DBGrid->setColumnWidth(DateColumn, 140);
    DBGrid->setColumnWidth(TypeColumn, 150);
    DBGrid->setColumnWidth(KindColumn, 160);
    // The request id column takes the width left after the three fixed ones.
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    // The delegate keeps a reference to events, so the data set must outlive the grid.
    DBGrid->setItemDelegate(new HistoryFrame1DBGridDrawColumnCell(events, DBGrid));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopPanel);
    layout->addWidget(DBGrid, 1);
}

// Only these two exact codes are coloured; any other code, empty included, is black.
QColor TSEOHistoryFrame::TypeColour(const QString &code)
{
    if (code == QLatin1String("DocumentRequest.Failed"))
        return QColor(255, 0, 0);
    if (code == QLatin1String("DocumentRequest.Succeeded"))
        return QColor(0, 128, 0);
    return QColor(0, 0, 0);
}

} // namespace seo
