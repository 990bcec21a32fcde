/*
 * Drives TSEOViewerForm, the window over the SEODM document list SeoDocumentZQ, through its grid,
 * status bar, menus and actions against the fixture's database. Rows are added with AddSeoRow or
 * plain SQL before the list is opened or reopened. The checks read both the data set's current
 * record and the grid's current index, which the form keeps in step. Sorting, refreshing and
 * fetching re-read the list from the database and must leave the same document current. Dialogs
 * that an action or a click opens are closed by a ModalCloser, which records the class name of
 * each, so a test can check what opened and in which order.
 */
#include "modalcloser.h"
#include "support/screenshot.h"
#include "uifixture.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/ui/seoimages.h>
#include <seo/ui/seogetchangesform.h>
#include <seo/ui/seoviewerform.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

namespace {

using host::ScriptedUserInteraction;
using seo::SEODM;
using seo::TSEOViewerForm;
namespace images = seo::images;

// The names of a menu's or tool bar's entries in order: "-" for a separator, the text of a
// sub-menu.
QStringList EntryNames(const QList<QAction *> &actions)
{
    // Plain actions are listed by object name, so the expected lists do not depend on captions; an
    // entry carrying a sub-menu is listed by its text.
    QStringList names;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->text();
        else
            names << action->objectName();
    }
    return names;
}

class SeoViewerFormTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The form is built only after the fixture has set up its database and SEODM, and a new
        // one is made for each test.
        UiFixture::SetUp();
        m_form = std::make_unique<TSEOViewerForm>();
    }
    void TearDown() override
    {
        // The form is released before the fixture tears down what it reads.
        m_form.reset();
        UiFixture::TearDown();
    }

    // Adds an outbound row (-1) and an inbound row (1), opens the list and shows the form at 1200
    // by 400, so the grid lays out rows that clicks can hit.
    void OpenListWithRows()
    {
        AddSeoRow({.Id = 1, .Direction = -1});
        AddSeoRow({.Id = 2, .Direction = 1});
        SEODM()->SeoDocumentZQ->Open();
        m_form->resize(1200, 400);
        m_form->show();
    }

    // The centre of a cell in the grid viewport's coordinates, where the mouse helpers send their
    // clicks.
    QPoint CellCentre(int row, int column) const
    {
        return m_form->DBG()->visualRect(m_form->DBG()->model()->index(row, column)).center();
    }

    std::unique_ptr<TSEOViewerForm> m_form;
};

TEST_F(SeoViewerFormTest, GridShowsTheTenColumnsWithTheirTitlesAndWidths)
{
    struct Case {
        const char *title;
        const char *fits; // a typical value the column shows whole
    };
    // Each column's expected title, after simplified() joins a two-line title, and a value the
    // column must show without cutting. The first two columns show only icons, so both strings are
    // empty.
    const Case cases[] = {
        {"", ""},
        {"", ""},
        {"Broj", "VFG-OT-2026-55123/26"},
        {"Adresa otpreme", "Narodnog fronta 12, Novi Sad"},
        {"Primalac robe", "Mlekara Šabac d.o.o."},
        {"Adresa odredišta", "Batajnički drum 5, Beograd"},
        {"Datum izdavanja dokumenta", "24.11.2026"},
        {"Planirani datum poč. otpreme", "24.11.2026 09:30:00"},
        {"Stvarni datum poč. otpreme", "24.11.2026 09:30:00"},
        {"Status", "Fizički prijem"},
    };
    const QAbstractItemModel &model = *m_form->DBG()->model();
    const QFontMetrics metrics = m_form->DBG()->fontMetrics();
    ASSERT_EQ(model.columnCount(), int(std::size(cases)));
    int total = 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        const Case &c = cases[column];
        SCOPED_TRACE(c.title);
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(title.simplified(), QString::fromUtf8(c.title));
        const int width = m_form->DBG()->columnWidth(column);
        EXPECT_GT(width, metrics.horizontalAdvance(QString::fromUtf8(c.fits)));
        // A title broken over lines only needs each of its lines to fit.
        for (const QString &line : title.split(QLatin1Char('\n')))
            EXPECT_GT(width, metrics.horizontalAdvance(line)) << "the title shows whole";
        total += width;
    }
    // Every column shows beside the search panel on a screen 1,600 pixels wide.
    EXPECT_LT(total, 1600 - 350);
    // The icon columns have no title, so their names come from the tool tip.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Smer"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Tip"));
    EXPECT_EQ(model.headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Planirani datum poč. otpreme"))
        << "a title on two lines reads on one in its tool tip";
}

TEST_F(SeoViewerFormTest, ColumnChooserNamesEveryColumn)
{
    // An empty point still builds the menu as a child named ColumnsMenu. It is hidden right after
    // so it does not stay on screen.
    m_form->ShowColumnsMenu(QPoint());
    auto *menu = m_form->findChild<QMenu *>(QStringLiteral("ColumnsMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles << action->text();
    menu->hide();
    // The icon columns are listed by the names their tool tips give.
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"Smer", "Tip", "Broj"}));
}

TEST_F(SeoViewerFormTest, HeaderClickSortsInTheDatabaseAndKeepsTheCurrentDocument)
{
    AddHostDocument(7, QStringLiteral("OT-7"), QStringLiteral("Beta d.o.o."),
                    QStringLiteral("2026-11-20"));
    AddHostDocument(8, QStringLiteral("OT-8"), QStringLiteral("Alfa d.o.o."),
                    QStringLiteral("2026-11-24"));
    // Rows 1 and 2 take their partner and issue date from host documents 7 and 8. Row 3 has
    // neither, so it sorts first ascending and last descending.
    AddSeoRow({.Id = 1, .Number = QStringLiteral("B-2"), .DocumentId = 7,
               .Status = QStringLiteral("Sent")});
    AddSeoRow({.Id = 2, .Number = QStringLiteral("A-9"), .DocumentId = 8,
               .Status = QStringLiteral("Delivered")});
    AddSeoRow({.Id = 3, .Number = QStringLiteral("C-1"), .Status = QStringLiteral("Accepted")});
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    m_form->resize(1200, 400);
    m_form->show();
    EXPECT_EQ(ListIds(), (QList<int>{3, 2, 1})) << "newest first";
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));

    struct Case {
        int column;
        Qt::SortOrder order;
        QList<int> ids;
    };
    // By raw status values the ascending order would be Accepted, Delivered, Sent, that is 3, 2,
    // 1. The expected 2, 1, 3 holds only if the shown captions are sorted.
    const Case cases[] = {
        {TSEOViewerForm::NumberColumn, Qt::AscendingOrder, {2, 1, 3}},
        {TSEOViewerForm::NumberColumn, Qt::DescendingOrder, {3, 1, 2}},
        {TSEOViewerForm::PartnerColumn, Qt::AscendingOrder, {3, 2, 1}},
        {TSEOViewerForm::IssueDateColumn, Qt::DescendingOrder, {2, 1, 3}},
        // By the caption shown: "Isporučeno", "Poslato", "Prihvaćeno".
        {TSEOViewerForm::StatusColumn, Qt::AscendingOrder, {2, 1, 3}},
    };
    QHeaderView &header = *m_form->DBG()->horizontalHeader();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // Setting the indicator is what a header click does; the form then re-reads the list in
        // that order.
        header.setSortIndicator(c.column, c.order);
        EXPECT_EQ(ListIds(), c.ids);
        // Document 1 stays current through every sort, and the grid's current row follows its new
        // position.
        EXPECT_EQ(list.Value(QStringLiteral("seodocumentid")).toInt(), 1);
        EXPECT_EQ(m_form->DBG()->currentIndex().row(), list.RecNo());
    }
}

TEST_F(SeoViewerFormTest, StatusBarCountsTheRowsAndNamesTheFilter)
{
    OpenListWithRows();
    const auto label = [this](const char *name) {
        return m_form->findChild<QLabel *>(QLatin1String(name))->text();
    };
    EXPECT_EQ(label("RowCountLabel"), QStringLiteral("Dokumenata: 2"));
    EXPECT_EQ(label("FilterLabel"), QStringLiteral("Filter: nema (bez dodeljenih dokumenata)"));
    // After SetCarrierStatus(true) the filter label drops its bracketed part and shows only the
    // caption given to SetListFilter. Closing and opening again runs the list under the new
    // condition, which keeps only row 2.
    SEODM()->SetCarrierStatus(true);
    SEODM()->SetListFilter({{QStringLiteral("sd.seodirection = 1"), {}}},
                           QStringLiteral("Smer: Ulazni"));
    SEODM()->SeoDocumentZQ->Close();
    SEODM()->SeoDocumentZQ->Open();
    EXPECT_EQ(label("RowCountLabel"), QStringLiteral("Dokumenata: 1"));
    EXPECT_EQ(label("FilterLabel"), QStringLiteral("Filter: Smer: Ulazni"));
}

TEST_F(SeoViewerFormTest, F5ReadsTheListAgainAndKeepsTheCurrentDocument)
{
    OpenListWithRows();
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));
    // Row 3 is added behind the open list, so only a new read shows it.
    AddSeoRow({.Id = 3, .Direction = -1});
    EXPECT_EQ(m_form->RefreshAction->shortcut(), QKeySequence(Qt::Key_F5));
    m_form->RefreshAction->trigger();
    // F5 reads again: row 3 now leads the newest-first order, and document 1 stays current.
    EXPECT_EQ(ListIds(), (QList<int>{3, 2, 1}));
    EXPECT_EQ(list.Value(QStringLiteral("seodocumentid")).toInt(), 1);
}

TEST_F(SeoViewerFormTest, RowsThatCannotBeReadAreToldOnceAfterTheDrawing)
{
    QSqlQuery query(s_db->Connection());
    // A thousand rows are added in one statement from a sequence table; the test expects row 999
    // to be still unread at the end.
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, `number`, status, "
        "statusdate, userid) SELECT seq, UUID(), 'W', -1, CONCAT('N-', seq), 'Sent', "
        "'2026-12-01', 1 FROM seq_1_to_1000")))
        << query.lastError().text().toStdString();
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    list.WaitForRows();
    m_form->resize(1200, 400);
    m_form->show();
    // With the table renamed, every further read of rows fails.
    ASSERT_TRUE(query.exec(QStringLiteral("RENAME TABLE seodocument TO seodocument_away")));
    // Scrolling and grabbing the viewport make the grid draw rows at the end and in the middle,
    // which asks the list for rows it has not read.
    m_form->DBG()->scrollToBottom();
    m_form->DBG()->viewport()->grab();
    m_form->DBG()->scrollTo(m_form->DBG()->model()->index(500, 2));
    m_form->DBG()->viewport()->grab();
    // No message may be shown from within drawing; the failure is reported only once events are
    // processed.
    EXPECT_TRUE(m_ui.Calls().isEmpty()) << "nothing is asked while the grid draws";
    QCoreApplication::processEvents();
    // The table is renamed back before the assertions below, since a failing ASSERT returns at
    // once and would leave the table missing for later tests.
    ASSERT_TRUE(query.exec(QStringLiteral("RENAME TABLE seodocument_away TO seodocument")));
    const auto messages = m_ui.CallsOf(ScriptedUserInteraction::CallKind::Message);
    // Two draws touched unread rows, yet only one message is shown.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].Text.contains(QStringLiteral("seodocument")));
    EXPECT_TRUE(list.ValueAt(999, 0).isNull()) << "the rows not read stay blank";
}

TEST_F(SeoViewerFormTest, ContextMenuOpensOnRowsOnly)
{
    OpenListWithRows();
    QTableView &grid = *m_form->DBG();
    const QPoint onRow = CellCentre(0, TSEOViewerForm::NumberColumn);
    // A point five pixels above the viewport's bottom lies below the two rows, as the assertion
    // confirms.
    const QPoint below(onRow.x(), grid.viewport()->height() - 5);
    ASSERT_FALSE(grid.indexAt(below).isValid());
    // The signal is emitted directly, as a right click would emit it, so the form's answer can be
    // read without a real click.
    Q_EMIT grid.customContextMenuRequested(below);
    EXPECT_FALSE(m_form->PopupMenu()->isVisible());
    Q_EMIT grid.customContextMenuRequested(onRow);
    EXPECT_TRUE(m_form->PopupMenu()->isVisible());
    // Hidden again so the open menu does not outlive the test.
    m_form->PopupMenu()->hide();
}

TEST_F(SeoViewerFormTest, RowsShowTheirTextsAndStatusCaption)
{
    AddHostDocument(7, QStringLiteral("OT-7"), QStringLiteral("Mlekara Šabac d.o.o."),
                    QStringLiteral("2026-11-20"));
    AddSeoRow({.Id = 1, .Direction = -1, .Number = QStringLiteral("SEO-OT-7"), .DocumentId = 7,
               .Status = QStringLiteral("Delivery confirmed")});
    SEODM()->SeoDocumentZQ->Open();
    const QAbstractItemModel &model = *m_form->DBG()->model();
    ASSERT_EQ(model.rowCount(), 1);
    const auto text = [&model](int column) { return model.index(0, column).data().toString(); };
    // The direction column draws an icon and gives no text.
    EXPECT_EQ(text(TSEOViewerForm::DirectionColumn), QString());
    EXPECT_EQ(text(TSEOViewerForm::NumberColumn), QStringLiteral("SEO-OT-7"));
    EXPECT_EQ(text(TSEOViewerForm::PartnerColumn), QStringLiteral("Mlekara Šabac d.o.o."));
    // The issue date 2026-11-20 shows as 20.11.2026, and the partner comes from the host document.
    EXPECT_EQ(text(TSEOViewerForm::IssueDateColumn), QStringLiteral("20.11.2026"));
    // The raw status Delivery confirmed shows by its caption.
    EXPECT_EQ(text(TSEOViewerForm::StatusColumn), QStringLiteral("Fizički prijem"));
}

TEST_F(SeoViewerFormTest, XmlFilesActionFollowsReceivedDocumentsWithoutDetails)
{
    AddSeoRow({.Id = 1, .Direction = -1});
    AddSeoRow({.Id = 2, .Direction = 1});
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));
    // Row 2 is inbound and has no details yet, which is enough to enable the action while row 1 is
    // current.
    EXPECT_TRUE(m_form->GetXMLsAction->isEnabled()) << "whatever the current row";

    // Details stored for the received document: read again, the list has none left.
    SEODM()->StoreDocumentDetails(2, {QStringLiteral("Dobavljač d.o.o."), QDate(2026, 12, 1),
                                      QStringLiteral("Industrijska 1, Novi Sad, 21000"),
                                      QStringLiteral("Bulevar 73, Beograd, 11000")});
    // The action follows what a fresh read finds, so the list is reopened after storing details.
    list.Reopen();
    EXPECT_FALSE(m_form->GetXMLsAction->isEnabled());
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 2));
    const QAbstractItemModel &model = *m_form->DBG()->model();
    const auto text = [&model, &list](int column) {
        return model.index(list.RecNo(), column).data().toString();
    };
    // The stored partner, date and both addresses now fill row 2's columns.
    EXPECT_EQ(text(TSEOViewerForm::PartnerColumn), QStringLiteral("Dobavljač d.o.o."));
    EXPECT_EQ(text(TSEOViewerForm::IssueDateColumn), QStringLiteral("01.12.2026"));
    EXPECT_EQ(text(TSEOViewerForm::DespatchAddressColumn),
              QStringLiteral("Industrijska 1, Novi Sad, 21000"));
    EXPECT_EQ(text(TSEOViewerForm::DeliveryAddressColumn),
              QStringLiteral("Bulevar 73, Beograd, 11000"));
}

TEST_F(SeoViewerFormTest, ActionsHaveTheirCaptionsShortcutsAndStates)
{
    struct Case {
        QAction *action;
        const char *name;
        const char *caption;
        const char *shortcut;
        bool enabled;
        bool visible;
    };
    // The add and delete actions, subscribe and the tax exemptions tool button are hidden; their
    // captions, shortcuts and icons are still checked.
    const Case cases[] = {
        {m_form->CustomAdd, "CustomAdd", "Dodaj", "Ctrl+Ins", false, false},
        {m_form->OutboundAdd, "OutboundAdd", "Izlazni", "", true, true},
        {m_form->InboundAdd, "InboundAdd", "Ulazni", "", true, true},
        // Disabled: the list is empty.
        {m_form->CustomEdit, "CustomEdit", "Uredi", "Ctrl+Return", false, true},
        {m_form->CustomDelete, "CustomDelete", "Izbriši", "Ctrl+Del", false, false},
        {m_form->GetChangesAction, "GetChangesAction", "SEO promene", "Ctrl+D", true, true},
        // Disabled: the list holds no received document without details.
        {m_form->GetXMLsAction, "GetXMLsAction", "XML datoteke", "Ctrl+X", false, true},
        // Disabled: the exemptions are the host's tax rates.
        {m_form->TaxExemptionsAction, "TaxExemptionsAction", "Poreska oslobođenja", "Ctrl+N",
         false, true},
        {m_form->SubscribeAction, "SubscribeAction", "Pretplati se", "Ctrl+M", false, false},
        {m_form->SEOOptions, "SEOOptions", "Opcije", "Ctrl+O", true, true},
        {m_form->TaxExemptionsTB, "TaxExemptionsTB", "Razl. poreskog osl.", "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.action, nullptr);
        EXPECT_EQ(c.action->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        // An empty shortcut text gives an empty QKeySequence, so actions without a shortcut expect
        // none.
        EXPECT_EQ(c.action->shortcut(), QKeySequence(QLatin1String(c.shortcut)));
        EXPECT_EQ(c.action->isEnabled(), c.enabled);
        EXPECT_EQ(c.action->isVisible(), c.visible);
        EXPECT_FALSE(c.action->icon().isNull());
    }
    // Edit also takes Ctrl+Enter, the keypad key, besides Ctrl+Return.
    EXPECT_TRUE(
        m_form->CustomEdit->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Enter"))));
}

// A shown action that cannot work says why, on its tool button and, as the pointer rests on
// it, in the status bar; once it can work, its tip is its caption again.
TEST_F(SeoViewerFormTest, AnActionThatCannotWorkSaysWhy)
{
    m_form->resize(1200, 400);
    m_form->show();
    // Gives the tool button showing an action, or null when the tool bar does not carry it, as
    // with TaxExemptionsAction, whose tool bar entry is TaxExemptionsTB.
    const auto button = [this](QAction *action) {
        return qobject_cast<QToolButton *>(m_form->ActionTB()->widgetForAction(action));
    };
    struct Case {
        const char *name;
        QAction *action;
        QString reason;
    };
    const Case cases[] = {
        {"edit, empty list", m_form->CustomEdit, seo::res::SEO_REASON_LIST_EMPTY},
        {"xml files", m_form->GetXMLsAction, seo::res::SEO_REASON_NO_DOCUMENTS_WITHOUT_DETAILS},
        {"tax exemptions", m_form->TaxExemptionsAction, seo::res::SEO_REASON_TAX_EXEMPTIONS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.action->isEnabled());
        EXPECT_EQ(c.action->toolTip(), c.reason);
        EXPECT_EQ(c.action->statusTip(), c.reason);
        // Only an action with a button on the tool bar gets the button checks.
        if (QToolButton *face = button(c.action)) {
            EXPECT_EQ(face->toolTip(), c.reason);
            // A QStatusTipEvent with the button's status tip is what Qt sends when the pointer
            // enters it, and the form's status bar must show the reason.
            QStatusTipEvent tip(face->statusTip());
            QApplication::sendEvent(face, &tip);
            EXPECT_EQ(m_form->StatusBar()->currentMessage(), c.reason);
        }
    }
    SaveScreenshot(*m_form, QStringLiteral("list-disabled-edit-reason.png"));
    // Opening the list with no rows still leaves edit disabled. The list is closed again so that
    // the next Open reads the row added below.
    SEODM()->SeoDocumentZQ->Open();
    EXPECT_FALSE(m_form->CustomEdit->isEnabled()) << "open, and still empty";
    SEODM()->SeoDocumentZQ->Close();

    AddSeoRow({.Id = 1, .Direction = -1});
    SEODM()->SeoDocumentZQ->Open();
    EXPECT_TRUE(m_form->CustomEdit->isEnabled());
    // Enabled again, the tool tip falls back to the caption and the status tip is cleared.
    EXPECT_EQ(m_form->CustomEdit->toolTip(), QStringLiteral("Uredi"));
    EXPECT_EQ(m_form->CustomEdit->statusTip(), QString());
}

TEST_F(SeoViewerFormTest, ToolBarAndContextMenuHoldTheActionsInOrder)
{
    EXPECT_EQ(EntryNames(m_form->ActionTB()->actions()),
              (QStringList{"CustomAdd", "CustomEdit", "CustomDelete", "-", "GetChangesAction",
                           "GetXMLsAction", "TaxExemptionsTB", "SubscribeAction", "-",
                           "SEOOptions"}));
    // Tool buttons are 94 pixels wide, and AddTB is the button the tool bar made for CustomAdd.
    EXPECT_EQ(m_form->ButtonWidth(), 94);
    EXPECT_EQ(m_form->AddTB, m_form->ActionTB()->widgetForAction(m_form->CustomAdd));
    // The popup carries TaxExemptionsAction where the tool bar carries TaxExemptionsTB. Only the
    // popup has RefreshAction and ColumnsVisibility.
    EXPECT_EQ(EntryNames(m_form->PopupMenu()->actions()),
              (QStringList{"Dodaj", "CustomEdit", "CustomDelete", "-", "GetChangesAction",
                           "RefreshAction", "GetXMLsAction", "TaxExemptionsAction",
                           "SubscribeAction", "-",
                           "SEOOptions", "-", "ColumnsVisibility"}));
    // The popup's first entry is a sub-menu captioned Dodaj that holds the outbound and inbound
    // add actions, the same two that AddPopupMenu holds.
    const QAction *add = m_form->PopupMenu()->actions().first();
    EXPECT_EQ(EntryNames(add->menu()->actions()), (QStringList{"OutboundAdd", "InboundAdd"}));
    EXPECT_FALSE(add->isVisible()) << "the add entry follows its hidden action";
    EXPECT_EQ(EntryNames(m_form->AddPopupMenu->actions()),
              (QStringList{"OutboundAdd", "InboundAdd"}));
}

TEST_F(SeoViewerFormTest, DirectionAndTypeIconsFollowTheRow)
{
    struct Case {
        const char *type;
        QVariant direction;
        int directionImage;
        int typeImage;
    };
    // Type W takes the despatch icon and J the receipt icon, and for J the two direction icons
    // swap. Direction 0 is assigned for any type, and NULL or 2 gives no direction icon. An
    // unknown or empty type gives no type icon yet keeps the direction icon W would get.
    const Case cases[] = {
        {"W", -1, images::Outbound, images::DespatchAdvice},
        {"W", 1, images::Inbound, images::DespatchAdvice},
        {"W", 0, images::Assigned, images::DespatchAdvice},
        {"J", -1, images::Inbound, images::ReceiptAdvice},
        {"J", 1, images::Outbound, images::ReceiptAdvice},
        {"J", 0, images::Assigned, images::ReceiptAdvice},
        {"W", QVariant(), -1, images::DespatchAdvice},
        {"W", 2, -1, images::DespatchAdvice},
        {"X", -1, images::Outbound, -1},
        {"X", 0, images::Assigned, -1},
        {"", 0, images::Assigned, -1},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        AddSeoRow({.Id = i + 1, .Type = QLatin1String(cases[i].type),
                   .Direction = cases[i].direction});
    }
    // Assigned rows are listed too, and sorting by id puts the row for case i at row i, as the
    // assertion on each row checks.
    SEODM()->SetCarrierStatus(true);
    SEODM()->SeoDocumentZQ->SetSortedFields(QStringLiteral("seodocumentid"));
    SEODM()->SeoDocumentZQ->Open();
    // At 1200 by 600 all eleven rows fit, so one grab of the viewport holds every cell.
    m_form->resize(1200, 600);
    m_form->show();
    const QImage grid = m_form->DBG()->viewport()->grab().toImage();
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.type),
                                                 c.direction.toString()).toStdString());
        ASSERT_EQ(SEODM()->SeoDocumentZQ->ValueAt(row, 0).toInt(), row + 1);
        const int images[] = {c.directionImage, c.typeImage};
        for (const int column : {0, 1}) {
            // CellImage gives the index of the image the cell draws, or -1 for none.
            EXPECT_EQ(m_form->CellImage(row, column), images[column]);
            // The picture is drawn in the middle of its cell, or nothing is.
            const QTableView &view = *m_form->DBG();
            const QRect cell = view.visualRect(view.model()->index(row, column));
            // The pixel just inside the top-left corner gives the cell's background. The scan
            // keeps two pixels off each side so that grid lines are not counted.
            const QRgb background = grid.pixel(cell.left() + 1, cell.top() + 1);
            int drawn = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left() + 2; x <= cell.right() - 2; ++x)
                    drawn += grid.pixel(x, y) != background ? 1 : 0;
            }
            // More than 20 pixels off the background means an icon was drawn; none at all means
            // the cell stayed empty.
            if (images[column] < 0)
                EXPECT_EQ(drawn, 0);
            else
                EXPECT_GT(drawn, 20);
        }
    }
}

TEST_F(SeoViewerFormTest, DoubleClickOnARowOpensTheDetailForm)
{
    OpenListWithRows();
    // The closer closes the modal detail form the double click opens and records its class name.
    const ModalCloser closer;
    DoubleClick(m_form->DBG()->viewport(), CellCentre(1, TSEOViewerForm::NumberColumn));
    EXPECT_EQ(closer.Opened(), QStringList{QStringLiteral("seo::TSEODetailForm")});
    EXPECT_EQ(SEODM()->SeoDocumentZQ->RecNo(), 1) << "the row clicked is the current one";
}

TEST_F(SeoViewerFormTest, DoubleClickOpensNothingOffTheRows)
{
    struct Case {
        const char *name;
        int rows;
        bool open;
        bool onTitles;
    };
    // Each case clicks where no row is: a column title, the empty area under two rows, a list with
    // no rows and a list not opened.
    const Case cases[] = {
        {"on the column titles", 2, true, true},
        {"below the last row", 2, true, false},
        {"on an empty list", 0, true, false},
        {"on a closed list", 2, false, false},
    };
    m_form->resize(1200, 400);
    m_form->show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a closed list with its rows replaced, so one case's rows do not
        // carry into the next.
        SEODM()->SeoDocumentZQ->Close();
        s_db->Exec(QStringLiteral("DELETE FROM seodocument"));
        for (int id = 1; id <= c.rows; ++id)
            AddSeoRow({.Id = id});
        if (c.open)
            SEODM()->SeoDocumentZQ->Open();
        const ModalCloser closer;
        QHeaderView *header = m_form->DBG()->horizontalHeader();
        if (c.onTitles)
            DoubleClick(header->viewport(), QPoint(header->sectionPosition(2) + 10, 5));
        else
            DoubleClick(m_form->DBG()->viewport(), QPoint(300, 350));
        EXPECT_TRUE(closer.Opened().isEmpty());
    }
}

TEST_F(SeoViewerFormTest, EnterInTheGridOpensTheCurrentDocument)
{
    OpenListWithRows();
    const ModalCloser closer;
    // Return is sent straight to the grid, with no click, and opens whichever document is current.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_form->DBG(), &enter);
    EXPECT_EQ(closer.Opened(), QStringList{QStringLiteral("seo::TSEODetailForm")});
}

TEST_F(SeoViewerFormTest, GridAndDataSetShareTheCurrentRow)
{
    OpenListWithRows();
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    // Rows show newest first, so row 0 holds id 2 and row 1 holds id 1.
    m_form->DBG()->setCurrentIndex(m_form->DBG()->model()->index(1, 3));
    EXPECT_EQ(list.RecNo(), 1);
    // First makes id 2 current, and the grid follows.
    list.First();
    EXPECT_EQ(m_form->DBG()->currentIndex().row(), 0);
    // Sorting by id ascending moves id 2 to row 1, so both the data set and the grid point at row
    // 1.
    list.SetSortedFields(QStringLiteral("seodocumentid ASC"));
    EXPECT_EQ(list.RecNo(), 1) << "sorting keeps the current document current";
    EXPECT_EQ(m_form->DBG()->currentIndex().row(), 1);
}

TEST_F(SeoViewerFormTest, ListFindsItsDocumentAgainAfterAFetch)
{
    OpenListWithRows();
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    // Sorted descending, row 0 is id 2 and row 1 is id 1, the current document.
    list.SetSortedFields(QStringLiteral("seodocumentid DESC"));
    ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 1));
    ASSERT_EQ(list.RecNo(), 1);
    // While "SEO promene" is open, a fetch stores a document that sorts before the current one.
    QTimer::singleShot(0, m_form.get(), [this] {
        auto *form = qobject_cast<seo::TSEOGetChangesForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        AddSeoRow({.Id = 3, .Direction = 1});
        form->reject();
    });
    m_form->GetChangesAction->trigger();
    // Closing the dialog re-reads the list: id 3 sorts first, so document 1 moves to row 2, and
    // both the data set and the grid follow it.
    EXPECT_EQ(list.RecordCount(), 3) << "the list shows the fetched document";
    EXPECT_EQ(list.Value(QStringLiteral("seodocumentid")).toInt(), 1)
        << "and the document the user was on is still the current one";
    EXPECT_EQ(list.RecNo(), 2);
    EXPECT_EQ(m_form->DBG()->currentIndex().row(), 2);
}

TEST_F(SeoViewerFormTest, ActionsOpenTheirDialogs)
{
    // A received document without details enables "XML datoteke"; without a key its run is
    // refused before anything reaches a service.
    AddSeoRow({.Id = 1, .Direction = 1});
    SEODM()->SeoDocumentZQ->Open();
    SEODM()->SetApiKey(QString());
    // The closer closes each dialog as it opens, so the three triggers run in turn and their
    // dialogs are recorded in that order.
    const ModalCloser closer;
    m_form->SEOOptions->trigger();
    m_form->GetChangesAction->trigger();
    m_form->GetXMLsAction->trigger();
    EXPECT_EQ(closer.Opened(), (QStringList{QStringLiteral("seo::TSEOOptionsForm"),
                                            QStringLiteral("seo::TSEOGetChangesForm"),
                                            QStringLiteral("seo::TSEOGetXMLFilesForm")}));
}

} // namespace
