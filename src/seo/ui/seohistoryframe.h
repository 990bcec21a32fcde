#pragma once

#include <QColor>
#include <QFrame>

class QLabel;
class QTableView;
class QToolBar;
class QToolButton;

namespace seo {

class DataSetModel;
class SqlDataSet;

// The history of one document in its detail form: a title, the two views to choose between
// (acceptance of the requests sent, the document's events) and the grid of the event query:
// time, event, the kind of request it is about and the request's identifier. Failed requests
// show red and succeeded ones green, except in the selected row.
class TSEOHistoryFrame : public QFrame {
    Q_OBJECT

public:
    TSEOHistoryFrame(SqlDataSet &events, QWidget *parent);

    // The colour of an event type's text in the grid, by its stored code.
    static QColor TypeColour(const QString &code);

    QLabel *TopPanel;
    QToolBar *ToolBar1;
    QToolButton *ToolButton1;
    QToolButton *ToolButton2;
    QTableView *DBGrid;

private:
    DataSetModel *m_model;
};

} // namespace seo
