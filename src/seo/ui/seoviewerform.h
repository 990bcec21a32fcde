#pragma once

#include <seo/domain/actionid.h>

#include <host/customviewerform.h>

#include <QList>

#include <utility>

class QLabel;
class QToolButton;

namespace seo {

class DataSetModel;

// The document list: every SEO document with direction and type icons, number, addresses,
// partner, dates and status, and the tool bar and context menu that open a document, pull
// changes, download XML files and edit the options.
class TSEOViewerForm : public host::TCustomViewerForm {
    Q_OBJECT

public:
    // The grid's columns, left to right.
    enum Column {
        DirectionColumn,
        TypeColumn,
        NumberColumn,
        DespatchAddressColumn,
        PartnerColumn,
        DeliveryAddressColumn,
        IssueDateColumn,
        EstimatedDespatchColumn,
        ActualDespatchColumn,
        StatusColumn,
        ColumnCount,
    };

    explicit TSEOViewerForm(QWidget *parent = nullptr);
    ~TSEOViewerForm() override;

    // The picture drawn in a cell of the direction or type column; -1 for none.
    int CellImage(int row, int column) const;

    QAction *CustomAdd = nullptr;
    QAction *OutboundAdd = nullptr;
    QAction *InboundAdd = nullptr;
    QAction *CustomEdit = nullptr;
    QAction *CustomDelete = nullptr;
    QAction *GetChangesAction = nullptr;
    QAction *GetXMLsAction = nullptr;
    QAction *TaxExemptionsAction = nullptr;
    QAction *SubscribeAction = nullptr;
    QAction *SEOOptions = nullptr;
    // F5: the list read again, the current row kept.
    QAction *RefreshAction = nullptr;
    // The tax exemptions button of the tool bar, with its own short caption.
    QAction *TaxExemptionsTB = nullptr;
    QMenu *AddPopupMenu = nullptr;
    QToolButton *AddTB = nullptr;

protected:
    void DBGDblClick(const QPoint &pos) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class IconDelegate;

    // Adds an action named after its id whose availability UpdateActions sets.
    QAction *AddRuledAction(TActionId id, const QString &text, const QKeySequence &shortcut,
                            int imageIndex);
    void CreateActions();
    void CreateToolBar();
    void CreatePopupMenu();
    void SetColumnWidths();
    // Keeps the grid's current row and the dataset's current row together.
    void ConnectCurrentRow();
    void ShowDataSetRow();
    // Shows and enables each action as ActionAvailability says for the current row.
    void UpdateActions();

    void ConnectStatusBar();
    // The number of rows listed and the search they are listed under.
    void UpdateStatusBar();
    void Refresh();

    void CustomAddExecute();
    void CustomEditExecute();
    void GetChangesActionExecute();
    void GetXMLsActionExecute();
    void SEOOptionsExecute();

    DataSetModel *m_model;
    QLabel *m_rowCount = nullptr;
    QLabel *m_filter = nullptr;
    // A reading's failure not shown yet.
    QString m_loadError;
    QList<std::pair<QAction *, TActionId>> m_ruledActions;
    bool m_followingDataSet = false;
};

} // namespace seo
