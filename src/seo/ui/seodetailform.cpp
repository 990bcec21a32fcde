/*
 * Shows and works one row of the SEO document list, SEODM's SeoDocumentZQ, on three tabs: a
 * general page bound to the row through DataControls, the event history, and the files kept for
 * the document. Each ruled action is enabled and shown by ActionAvailability over a TRowSnapshot
 * of the row, its listed files and its awaited responses. DataControls' Shown signal is the one
 * refresh point: it redraws the comment, the document link, the receipt lines and the actions.
 * User handlers run through Guarded, and service calls run inside RunBlocking under a wait cursor.
 * An action that needs the signed XML downloads it first and resumes through a Pending flag.
 */
#include "seodetailform.h"

#include "blockingcall.h"
#include <seo/store/currentrowsnapshot.h>
#include "datacontrols.h"
#include "receiptlinesmodel.h"
#include "seogetfileform.h"
#include "seohistoryframe.h"
#include "seomodaldetailform.h"
#include "showactionstate.h"
#include "waitcursor.h"

#include <seo/actions/xmldetailsdownload.h>
#include <seo/actions/documentstate.h>
#include <seo/actions/documentxml.h>
#include <seo/actions/resourcedownload.h>
#include <seo/actions/statusrequest.h>
#include <seo/domain/actionstate.h>
#include <seo/domain/openpolicy.h>
#include <seo/domain/receiptreport.h>
#include <seo/domain/requestkind.h>
#include <seo/domain/resourcestrings.h>
#include <seo/import/receivedimport.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/iedispatchnote.h>
#include <host/actionbutton.h>
#include <host/error.h>
#include <host/eventguard.h>
#include <host/hostfunctions.h>
#include <host/hosttexts.h>
#include <host/iconsole.h>
#include <host/idocumentservice.h>
#include <host/iuserinteraction.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <optional>
#include <utility>

namespace seo {

namespace {

using Kind = host::IUserInteraction::Kind;

// Runs a handler as the host's application-level handler would: its error is shown, the form
// stays open and the row keeps its state.
template <typename Handler>
void Guarded(Handler &&handler)
{
    host::DeliverGuarded(
        [&handler] {
            handler();
            return true;
        },
        &UserInteraction());
}

// The host's document service; null, after telling the user, when the host has none.
host::IDocumentService *DocumentService()
{
    // The console may be absent, or may lack the service; either way the user is told here, and
    // callers just return on null.
    const auto console = GlobalConsole();
    auto *documents = console ? console->Find<host::IDocumentService>() : nullptr;
    if (!documents) {
        UserInteraction().Message(Kind::Error,
                                  host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_DOCUMENT_NAME));
    }
    return documents;
}

QLineEdit *ReadOnlyEdit(const QString &name, bool buttonFace, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // A button face takes no focus and paints its base in the button colour, setting these fields
    // apart from the plain read-only ones.
    if (buttonFace) {
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        edit->setPalette(palette);
    }
    return edit;
}

QPushButton *Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TSEODetailForm::TSEODetailForm(QWidget *owner)
    : TCustomDetailForm(owner)
    , m_list(*SEODM()->SeoDocumentZQ)
    , m_controls(new DataControls(m_list, this))
    , m_receiptLines(new ReceiptLinesModel(this))
{
    setObjectName(QStringLiteral("SEODetailForm"));
    // Actions come first, because the general page and the history frame bind their buttons
    // through Action(id), which finds nothing before CreateActions has registered the ids.
    CreateActions();
    GeneralTS = CreateGeneralPage();
    PageControl()->addTab(GeneralTS, QStringLiteral("Opšte"));

    HistoryTS = new QWidget(this);
    HistoryTS->setObjectName(QStringLiteral("HistoryTS"));
    HistoryFrame1 = new TSEOHistoryFrame(*SEODM()->seoeventZQ, HistoryTS);
    auto *historyLayout = new QVBoxLayout(HistoryTS);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->addWidget(HistoryFrame1);
    // The frame's two buttons switch its grid between acceptance history and events through the
    // two checkable actions.
    HistoryFrame1->ToolButton1->setDefaultAction(Action(TActionId::getAcceptanceHistoryAction));
    HistoryFrame1->ToolButton2->setDefaultAction(Action(TActionId::getEventsAction));
    PageControl()->addTab(HistoryTS, QStringLiteral("Kartica promena"));

    FilesTS = new QWidget(this);
    FilesTS->setObjectName(QStringLiteral("FilesTS"));
    FilesLB = new QListWidget(FilesTS);
    FilesLB->setObjectName(QStringLiteral("FilesLB"));
    FilesLB->setToolTip(QStringLiteral("Dvoklik otvara datoteku"));
    auto *filesLayout = new QVBoxLayout(FilesTS);
    filesLayout->addWidget(FilesLB);
    // The path comes from the item's UserRole, as set by OpenFiles; the open runs guarded, so a
    // failure leaves the form as it is.
    connect(FilesLB, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        Guarded([this, item] { OpenLocalFile(item->data(Qt::UserRole).toString()); });
    });
    PageControl()->addTab(FilesTS, QStringLiteral("Datoteke"));

    // The direction combo, and each edit below, shows the named column of the current row.
    m_controls->Bind(DirectionDBCB, QStringLiteral("seodirection"));
    const std::pair<QLineEdit *, const char *> bound[] = {
        {invoiceIDDBE, "seoid"},
        {commentDBE, "cancelreason"},
        {DocumentNumberDBE, "DocumentNumber"},
        {DocumentDateDBE, "documentissuedate"},
        {partnerDBE, "DocPartner"},
        {statusDBE, "status"},
        {StatusDateDBE, "statusdate"},
        {despatchaddressDBE, "despatchaddress"},
        {deliveryaddressDBE, "deliveryaddress"},
        {actualdespatchDBE, "actualdespatchdatetime"},
        {userDBE, "UserName"},
    };
    for (const auto &[edit, field] : bound)
        m_controls->Bind(edit, QLatin1String(field));
    // The event double-clicked becomes the event query's current one.
    connect(HistoryFrame1->DBGrid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) {
                // The event query is moved first, because the handler reads the type and
                // identifier of the query's current row.
                SEODM()->seoeventZQ->MoveTo(index.row());
                Guarded([this] { HistoryFrame1DBGridDblClick(); });
            });
    // Each time the controls show the row, the parts that depend on it but are not bound to a
    // field are redrawn.
    connect(m_controls, &DataControls::Shown, this, [this] {
        commentDBEChange();
        DocumentNumberDBEChange();
        ShowReceiptLines();
        UpdateActions();
    });

    // High enough for a receipt advice's lines below the groups.
    resize(713, 600 + OKButton()->sizeHint().height());
    FormCreate();
    PageControl()->setCurrentWidget(GeneralTS);
    // This first Show fills the fields and rules the actions before history and files are read;
    // OpenFiles and ReadAwaitedRequests rule them again once the list and the awaited responses
    // are known.
    m_controls->Show();
    // Opens the events through their action, so its checked state is set along with it.
    OpenHistory();
    OpenFiles();
    setWindowTitle(QStringLiteral("SEO -")
                   + host::GetDocDescription(m_list.Value(QStringLiteral("type")).toString()));
    // The company details are read once here, and SendRequest passes them with every request.
    SEODM()->GetCompanyInfo(m_companyInfo);
    // Runs last, so that its own Show rules the actions with the row's awaited responses in the
    // snapshot.
    ReadAwaitedRequests();
}

TSEODetailForm::~TSEODetailForm() = default;

QWidget *TSEODetailForm::CreateGeneralPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("GeneralTS"));

    DirectionDBCB = new QComboBox(page);
    DirectionDBCB->setObjectName(QStringLiteral("DirectionDBCB"));
    DirectionDBCB->addItems({res::SEO_OUTBOUND, res::SEO_INBOUND, res::SEO_THIRD_PARTY});
    // The direction is only shown; it cannot be changed on this form.
    DirectionDBCB->setEnabled(false);
    invoiceIDDBE = ReadOnlyEdit(QStringLiteral("invoiceIDDBE"), true, page);
    commentLBL = new QLabel(QStringLiteral("Komentar"), page);
    commentLBL->setObjectName(QStringLiteral("commentLBL"));
    commentDBE = new QLineEdit(page);
    commentDBE->setObjectName(QStringLiteral("commentDBE"));
    commentLBL->setBuddy(commentDBE);
    // Both stay hidden until commentDBEChange finds a cancel reason on the row.
    commentDBE->hide();
    commentLBL->hide();

    DocumentConnectionGB = new QGroupBox(QStringLiteral("Veza sa dokumentom"), page);
    DocumentConnectionGB->setObjectName(QStringLiteral("DocumentConnectionGB"));
    DocumentNumberDBE = ReadOnlyEdit(QStringLiteral("DocumentNumberDBE"), true, page);
    DocumentNumberDBE->setToolTip(QStringLiteral("Dvoklik otvara povezani dokument"));
    // The form's eventFilter takes this edit's double click and opens the linked document.
    DocumentNumberDBE->installEventFilter(this);
    ConnectDocumentButton = Button(QStringLiteral("ConnectDocumentButton"), QStringLiteral("..."),
                                   page);
    DisconnectDocumentSpeedButton =
        Button(QStringLiteral("DisconnectDocumentSpeedButton"), QStringLiteral("✕"), page);
    // Both small buttons are kept narrow, four pixels wider than they are tall.
    for (QPushButton *button : {ConnectDocumentButton, DisconnectDocumentSpeedButton})
        button->setFixedWidth(button->sizeHint().height() + 4);
    DocumentDateDBE = ReadOnlyEdit(QStringLiteral("DocumentDateDBE"), false, page);
    partnerDBE = ReadOnlyEdit(QStringLiteral("partnerDBE"), false, page);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(DocumentNumberDBE, 1);
    numberRow->addWidget(ConnectDocumentButton);
    numberRow->addWidget(DisconnectDocumentSpeedButton);
    auto *link = new QFormLayout(DocumentConnectionGB);
    link->addRow(QStringLiteral("Dokument"), numberRow);
    link->addRow(QStringLiteral("Datum dokumenta"), DocumentDateDBE);
    link->addRow(QStringLiteral("Partner"), partnerDBE);

    CurrentStateGB = new QGroupBox(QStringLiteral("Trenutni status"), page);
    CurrentStateGB->setObjectName(QStringLiteral("CurrentStateGB"));
    statusDBE = ReadOnlyEdit(QStringLiteral("statusDBE"), false, page);
    statusDBE->setFocusPolicy(Qt::NoFocus);
    StatusDateDBE = ReadOnlyEdit(QStringLiteral("StatusDateDBE"), false, page);
    StatusDateDBE->setFocusPolicy(Qt::NoFocus);
    CheckStatusButton = Button(QStringLiteral("CheckStatusButton"),
                               QStringLiteral("Proveri trenutni status"), page);
    auto *state = new QFormLayout(CurrentStateGB);
    state->addRow(QStringLiteral("Status"), statusDBE);
    state->addRow(QStringLiteral("Status promenjen"), StatusDateDBE);
    state->addRow(QString(), CheckStatusButton);

    GroupBox1 = new QGroupBox(QStringLiteral("Otprema"), page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    despatchaddressDBE = ReadOnlyEdit(QStringLiteral("despatchaddressDBE"), false, page);
    deliveryaddressDBE = ReadOnlyEdit(QStringLiteral("deliveryaddressDBE"), false, page);
    actualdespatchDBE = ReadOnlyEdit(QStringLiteral("actualdespatchDBE"), false, page);
    auto *travel = new QFormLayout(GroupBox1);
    travel->addRow(QStringLiteral("Adresa otpreme"), despatchaddressDBE);
    travel->addRow(QStringLiteral("Adresa odredišta"), deliveryaddressDBE);
    travel->addRow(QStringLiteral("Stvarni datum poč. otpreme"), actualdespatchDBE);

    userDBE = ReadOnlyEdit(QStringLiteral("userDBE"), true, page);

    TransportationStartBtn = Button(QStringLiteral("TransportationStartBtn"),
                                    QStringLiteral("Početak vožnje"), page);
    AcceptReceiptButton = Button(QStringLiteral("AcceptReceiptButton"), QStringLiteral("Prihvati"),
                                 page);
    deliveryConfirmationBtn = Button(QStringLiteral("deliveryConfirmationBtn"),
                                     QStringLiteral("Fizički prijem"), page);
    CancelDespatchButton = Button(QStringLiteral("CancelDespatchButton"),
                                  QStringLiteral("Storniraj"), page);
    RejectReceiptButton = Button(QStringLiteral("RejectReceiptButton"), QStringLiteral("Odbij"),
                                 page);
    DownloadXMLButton = Button(QStringLiteral("DownloadXMLButton"), QStringLiteral("Preuzmi XML"),
                               page);
    AdditionalBitBtn = Button(QStringLiteral("AdditionalBitBtn"), QStringLiteral("Do&datno  ▸"),
                              page);
    Button1 = Button(QStringLiteral("Button1"), QStringLiteral("PDF prikaz XML-a"), page);
    Button1->hide();
    PrintButton = Button(QStringLiteral("PrintButton"), QStringLiteral("Š&tampaj"), this);
    PrintButton->hide();
    connect(AdditionalBitBtn, &QPushButton::clicked, this, &TSEODetailForm::AdditionalBitBtnClick);

    const std::pair<QPushButton *, TActionId> faces[] = {
        {ConnectDocumentButton, TActionId::getDocumentAction},
        {DisconnectDocumentSpeedButton, TActionId::ClearDocumentAction},
        {CheckStatusButton, TActionId::getInvoiceAction},
        {TransportationStartBtn, TActionId::TransportationStartAction},
        {AcceptReceiptButton, TActionId::AcceptReceiptAction},
        {deliveryConfirmationBtn, TActionId::DeliveryConfirmationAction},
        {CancelDespatchButton, TActionId::CancelDespatchAction},
        {RejectReceiptButton, TActionId::RejectReceiptAction},
        {DownloadXMLButton, TActionId::DownloadXMLAction},
    };
    // Each button is bound to its action, so ruling the actions in UpdateActions also rules the
    // buttons.
    for (const auto &[button, id] : faces)
        host::BindButtonToAction(button, Action(id));

    // The request buttons share two places; the rules never show two of one place at once.
    auto *firstPlace = new QHBoxLayout;
    firstPlace->setSpacing(0);
    for (QPushButton *button : {TransportationStartBtn, AcceptReceiptButton,
                                deliveryConfirmationBtn})
        firstPlace->addWidget(button);
    auto *secondPlace = new QHBoxLayout;
    secondPlace->setSpacing(0);
    for (QPushButton *button : {CancelDespatchButton, RejectReceiptButton})
        secondPlace->addWidget(button);
    auto *requests = new QGridLayout;
    requests->addLayout(firstPlace, 0, 0);
    requests->addLayout(secondPlace, 0, 1);
    requests->addWidget(DownloadXMLButton, 1, 0);
    requests->addWidget(AdditionalBitBtn, 1, 1);
    requests->addWidget(Button1, 2, 0, 1, 2);
    // Each place keeps at least 130 pixels, whichever of its buttons is shown.
    requests->setColumnMinimumWidth(0, 130);
    requests->setColumnMinimumWidth(1, 130);

    auto *top = new QFormLayout;
    auto *directionRow = new QHBoxLayout;
    directionRow->addWidget(DirectionDBCB);
    directionRow->addSpacing(16);
    auto *idLabel = new QLabel(res::SEO_TRANSACTIONINVOICEID, page);
    directionRow->addWidget(idLabel);
    directionRow->addWidget(invoiceIDDBE, 1);
    top->addRow(QStringLiteral("Smer"), directionRow);
    top->addRow(commentLBL, commentDBE);

    auto *groups = new QGridLayout;
    groups->addWidget(DocumentConnectionGB, 0, 0);
    groups->addWidget(CurrentStateGB, 0, 1);
    groups->addWidget(GroupBox1, 1, 0, 1, 2);
    // The link group gets three parts of the spare width for every two the state group gets.
    groups->setColumnStretch(0, 3);
    groups->setColumnStretch(1, 2);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(requests);
    bottom->addStretch(1);
    auto *user = new QFormLayout;
    user->addRow(QStringLiteral("Korisnik"), userDBE);
    userDBE->setMinimumWidth(200);
    bottom->addLayout(user);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(groups);
    // Stretch 1 gives the receipt lines group whatever height the rest of the page leaves.
    layout->addWidget(CreateReceiptLinesGroup(page), 1);
    layout->addLayout(bottom);
    return page;
}

QGroupBox *TSEODetailForm::CreateReceiptLinesGroup(QWidget *page)
{
    ReceiptLinesGB = new QGroupBox(QStringLiteral("Stavke prijemnice"), page);
    ReceiptLinesGB->setObjectName(QStringLiteral("ReceiptLinesGB"));
    // What the buyer wrote is shown as written, never read as markup.
    ReceiptNotesLBL = new QLabel(page);
    ReceiptNotesLBL->setObjectName(QStringLiteral("ReceiptNotesLBL"));
    ReceiptNotesLBL->setTextFormat(Qt::PlainText);
    ReceiptNotesLBL->setWordWrap(true);
    ReceiptNotesLBL->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ReceiptLinesTV = new QTableView(page);
    ReceiptLinesTV->setObjectName(QStringLiteral("ReceiptLinesTV"));
    ReceiptLinesTV->setModel(m_receiptLines);
    // The lines cannot be edited and are selected by whole rows.
    ReceiptLinesTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReceiptLinesTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A long item or note wraps, its row as high as its text.
    ReceiptLinesTV->setWordWrap(true);
    ReceiptLinesTV->verticalHeader()->hide();
    // With word wrap on, resizing to contents lets a row grow to the height of its longest wrapped
    // cell.
    ReceiptLinesTV->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView *columns = ReceiptLinesTV->horizontalHeader();
    // The headers take no clicks: the model sorts nothing, and there is no column worth
    // highlighting.
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    // The quantities are read whole; the item and the note share what they leave.
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(ReceiptLinesModel::ItemColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(ReceiptLinesModel::NoteColumn, QHeaderView::Stretch);
    // The table takes the height the other groups leave, three lines at least, rather than
    // pressing them below their own height.
    ReceiptLinesTV->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Header height, plus three rows, plus the frame above and below. With a 24-pixel header,
    // 30-pixel rows and a 1-pixel frame, that is 24 + 90 + 2 = 116 pixels.
    ReceiptLinesTV->setMinimumHeight(columns->sizeHint().height()
                                     + 3 * ReceiptLinesTV->verticalHeader()->defaultSectionSize()
                                     + 2 * ReceiptLinesTV->frameWidth());
    ReceiptLinesHintLBL = new QLabel(page);
    ReceiptLinesHintLBL->setObjectName(QStringLiteral("ReceiptLinesHintLBL"));
    ReceiptLinesHintLBL->setTextFormat(Qt::PlainText);
    ReceiptLinesHintLBL->setWordWrap(true);
    ReceiptLinesHintLBL->setAlignment(Qt::AlignCenter);
    // The hint is drawn centred, in the placeholder colour, where the table would be.
    ReceiptLinesHintLBL->setForegroundRole(QPalette::PlaceholderText);
    auto *layout = new QVBoxLayout(ReceiptLinesGB);
    layout->addWidget(ReceiptNotesLBL);
    // Table and hint both stretch, and ShowReceiptLines shows just one of the two.
    layout->addWidget(ReceiptLinesTV, 1);
    layout->addWidget(ReceiptLinesHintLBL, 1);
    return ReceiptLinesGB;
}

QAction *TSEODetailForm::AddRuledAction(TActionId id, const QString &text)
{
    // The form owns each action, names it after its id and registers it in m_ruledActions, so
    // UpdateActions rules it with the others.
    auto *action = new QAction(text, this);
    action->setObjectName(ActionName(id));
    m_ruledActions.append({action, id});
    return action;
}

QAction *TSEODetailForm::Action(TActionId id) const
{
    // A linear search; an id that was never registered gives nullptr.
    for (const auto &[action, ruled] : m_ruledActions) {
        if (ruled == id)
            return action;
    }
    return nullptr;
}

void TSEODetailForm::CreateActions()
{
    // The base form's apply action joins the ruled list, so its availability follows the same
    // rules.
    m_ruledActions.append({CustomApply, TActionId::CustomApply});
    const std::pair<TActionId, const char *> actions[] = {
        {TActionId::CancelDespatchAction, "Storniraj"},
        {TActionId::TransportationStartAction, "Početak vožnje"},
        {TActionId::AcceptReceiptAction, "Prihvati"},
        {TActionId::RejectReceiptAction, "Odbij"},
        {TActionId::DeliveryConfirmationAction, "Fizički prijem"},
        {TActionId::getDocumentAction, "Poveži sa dokumentom"},
        {TActionId::ClearDocumentAction, "Raskini vezu sa dokumentom"},
        {TActionId::getInvoiceAction, "Proveri trenutni status"},
        {TActionId::DownloadXMLAction, "Preuzmi XML"},
        // Nothing is done for it.
        {TActionId::getXMLEmbeddedPDFReprAction, "PDF prikaz XML-a"},
        {TActionId::ImportDespatchAdviceAction, "Import received inbound Despatch advice"},
        {TActionId::ImportReceiptAdviceAction, "Import received inbound Receipt advice"},
        {TActionId::getEventsAction, "Događaji"},
        {TActionId::getAcceptanceHistoryAction, "Prihvatanje"},
        {TActionId::getEmbededFilesAction, "Ugrađene datoteke u XML-u"},
        {TActionId::getDocumentSignatureAction, "Preuzmi potpis"},
        {TActionId::getExternalReferenceLinksAction, "Spoljne referentne veze"},
        {TActionId::getPDFAction, "Download PDF"},
    };
    // The texts are UTF-8 literals, several of them with non-ASCII letters.
    for (const auto &[id, text] : actions)
        AddRuledAction(id, QString::fromUtf8(text));

    // The two history views are checkable, and their handlers keep one of them checked and the
    // other not.
    Action(TActionId::getEventsAction)->setCheckable(true);
    Action(TActionId::getAcceptanceHistoryAction)->setCheckable(true);
    connect(Action(TActionId::getInvoiceAction), &QAction::triggered, this,
            [this] { Guarded([this] { getInvoiceActionExecute(); }); });
    connect(Action(TActionId::getDocumentAction), &QAction::triggered, this,
            [this] { Guarded([this] { getDocumentActionExecute(); }); });
    connect(Action(TActionId::ClearDocumentAction), &QAction::triggered, this,
            [this] { Guarded([this] { ClearDocumentActionExecute(); }); });
    connect(Action(TActionId::DownloadXMLAction), &QAction::triggered, this,
            [this] { Guarded([this] { DownloadXMLActionExecute(); }); });
    connect(Action(TActionId::getDocumentSignatureAction), &QAction::triggered, this,
            [this] { Guarded([this] { GetResourceAndShow(edn::reSignature); }); });
    connect(Action(TActionId::getPDFAction), &QAction::triggered, this,
            [this] { Guarded([this] { GetResourceAndShow(edn::rePDF); }); });
    // Both import actions run the same handler.
    for (const TActionId import :
         {TActionId::ImportDespatchAdviceAction, TActionId::ImportReceiptAdviceAction}) {
        connect(Action(import), &QAction::triggered, this,
                [this] { Guarded([this] { ImportDespatchAdviceActionExecute(); }); });
    }
    connect(Action(TActionId::getEmbededFilesAction), &QAction::triggered, this,
            [this] { Guarded([this] { getEmbededFilesActionExecute(); }); });
    connect(Action(TActionId::getExternalReferenceLinksAction), &QAction::triggered, this,
            [this] { Guarded([this] { getExternalReferenceLinksActionExecute(); }); });
    connect(Action(TActionId::getEventsAction), &QAction::triggered, this,
            [this] { Guarded([this] { getEventsActionExecute(); }); });
    connect(Action(TActionId::getAcceptanceHistoryAction), &QAction::triggered, this,
            [this] { Guarded([this] { getAcceptanceHistoryActionExecute(); }); });
    // Every request kind's action is wired to SendRequest with that kind, so the request buttons
    // need no handler of their own.
    for (const TRequestKind &kind : RequestKinds()) {
        connect(Action(kind.Action), &QAction::triggered, this,
                [this, &kind] { Guarded([this, &kind] { SendRequest(kind); }); });
    }

    // The menu that AdditionalBitBtn drops below itself.
    ActionsPM = new QMenu(this);
    ActionsPM->setObjectName(QStringLiteral("ActionsPM"));
    ActionsPM->addAction(Action(TActionId::getEmbededFilesAction));
    ActionsPM->addAction(Action(TActionId::getExternalReferenceLinksAction));
    ActionsPM->addSeparator();
    ActionsPM->addAction(Action(TActionId::getPDFAction));
    ActionsPM->addAction(Action(TActionId::getDocumentSignatureAction));
    ActionsPM->addSeparator()->setObjectName(QStringLiteral("ImportReceivedDocumentSeparator"));
    ActionsPM->addAction(Action(TActionId::ImportDespatchAdviceAction));
    ActionsPM->addAction(Action(TActionId::ImportReceiptAdviceAction));
}

TRowSnapshot TSEODetailForm::Snapshot() const
{
    // The dataset gives the row's own state; the form adds what only it knows, namely whether
    // files are listed and which responses are awaited.
    TRowSnapshot row = CurrentRowSnapshot(m_list);
    row.HasLocalFiles = FilesLB->count() > 0;
    row.AwaitedRequests = m_awaitedRequests;
    return row;
}

void TSEODetailForm::UpdateActions()
{
    const TRowSnapshot row = Snapshot();
    // Every ruled action is shown or hidden and enabled from the same snapshot, so all of them
    // judge one state.
    for (const auto &[action, id] : std::as_const(m_ruledActions)) {
        ShowActionState(*action, ActionAvailability(id, row));
    }
}

void TSEODetailForm::commentDBEChange()
{
    // Shown only for an open list on a row whose cancel reason is not null. The label asks
    // isVisibleTo, which answers correctly even while the form itself is still hidden, as in the
    // constructor.
    const bool shown = m_list.IsOpen() && m_list.RecNo() >= 0
                       && !m_list.Value(QStringLiteral("cancelreason")).isNull();
    commentDBE->setVisible(shown);
    commentLBL->setVisible(commentDBE->isVisibleTo(this));
}

void TSEODetailForm::DocumentNumberDBEChange()
{
    // A document id of 0, or no row at all, counts as unlinked. The number is then drawn italic in
    // the highlight colour; a linked one is upright, in the window text colour.
    const bool linked = m_list.IsOpen() && m_list.RecNo() >= 0
                        && m_list.Value(QStringLiteral("documentid")).toLongLong() != 0;
    QFont font = DocumentNumberDBE->font();
    font.setItalic(!linked);
    DocumentNumberDBE->setFont(font);
    QPalette palette = DocumentNumberDBE->palette();
    palette.setColor(QPalette::Text, linked ? this->palette().color(QPalette::WindowText)
                                            : this->palette().color(QPalette::Highlight));
    DocumentNumberDBE->setPalette(palette);
}

void TSEODetailForm::AdditionalBitBtnClick()
{
    // Pops up at the button's lower left corner.
    ActionsPM->popup(AdditionalBitBtn->mapToGlobal(QPoint(0, AdditionalBitBtn->height())));
}

void TSEODetailForm::ShowReceiptLines()
{
    // Receipt lines exist only for rows of type "J", read from that row's signed XML.
    const bool hasRow = m_list.IsOpen() && m_list.RecNo() >= 0;
    const QString type = hasRow ? m_list.Value(QStringLiteral("type")).toString() : QString();
    const QString path =
        type == QLatin1String("J")
            ? LocalResourcePath(SEODM()->GetFilesDir(fsSignedXML),
                                m_list.Value(QStringLiteral("seoid")).toString(), edn::reXML)
            : QString();
    const QFileInfo file(path);
    const bool here = !path.isEmpty() && file.isFile();
    // The key joins type, path, modification time and size. For example, every row of type "W"
    // gives "W|||", so moving among such rows, or showing the same row again, reads nothing. A new
    // download of the XML changes its time or size, and the lines are read anew.
    const QString source =
        QStringList{type, path,
                    here ? file.lastModified().toString(Qt::ISODateWithMs) : QString(),
                    here ? QString::number(file.size()) : QString()}
            .join(QLatin1Char('|'));
    if (source == m_receiptLinesSource)
        return;
    m_receiptLinesSource = source;

    TReceiptReport report;
    // Other types get the receipt-only hint, and a missing XML gets the hint to download it.
    QString hint = type != QLatin1String("J") ? res::SEO_RECEIPT_LINES_RECEIPT_ONLY
                   : !here                    ? res::SEO_RECEIPT_LINES_NEED_XML
                                              : QString();
    if (hint.isEmpty()) {
        // An XML that cannot be read says why in place of the lines, not in a message on
        // every row shown.
        try {
            // Reached only with no hint, that is, for a "J" row whose XML is on disk.
            const auto service = MakeService(SEODM()->ServiceSettings());
            const WaitCursor wait;
            report = ReceiptReportOf(ReadDocumentXml(*service, path));
        } catch (const host::Error &error) {
            hint = error.Text();
        }
    }
    // Set even when empty, so the previous row's lines never stay behind under a hint.
    m_receiptLines->SetLines(report.Lines);
    QStringList notes;
    // Blank notes are dropped and the rest trimmed, one per line under the label.
    for (const QString &note : std::as_const(report.Notes)) {
        if (!note.trimmed().isEmpty())
            notes << note.trimmed();
    }
    ReceiptNotesLBL->setText(QStringLiteral("Napomena kupca: ") + notes.join(QLatin1Char('\n')));
    ReceiptNotesLBL->setVisible(!notes.isEmpty());
    // The table and the hint are never shown together.
    ReceiptLinesTV->setVisible(hint.isEmpty());
    ReceiptLinesHintLBL->setText(hint);
    ReceiptLinesHintLBL->setVisible(!hint.isEmpty());
}

void TSEODetailForm::OpenFiles()
{
    FilesLB->clear();
    const QString seoId = m_list.Value(QStringLiteral("seoid")).toString();
    QStringList files;
    // The generated XML is found by identifier and direction in its own folder; the signed XML,
    // signature, PDF and embedded files are appended after it.
    SEODM()->GetFilesEx(seoId, m_list.Value(QStringLiteral("seodirection")).toInt(),
                        SEODM()->GetFilesDir(fsGenXML), files);
    SEODM()->GetFiles(seoId, {fsSignedXML, fsSignature, fsPDF, fsEmbeded}, files);
    // The name first, which tells the files apart; the folder after it, the whole path in the
    // tooltip.
    for (const QString &path : std::as_const(files)) {
        const QFileInfo file(path);
        auto *item = new QListWidgetItem(
            QStringLiteral("%1 — %2").arg(file.fileName(), QDir::toNativeSeparators(file.path())),
            FilesLB);
        item->setToolTip(QDir::toNativeSeparators(path));
        // The full path in UserRole is what a double click opens and what ExtractEmbeddedFiles
        // selects by.
        item->setData(Qt::UserRole, path);
    }
    // The snapshot's HasLocalFiles follows the list's count, so the actions are ruled again.
    UpdateActions();
}

void TSEODetailForm::OpenLocalFile(const QString &path)
{
    // A path no longer on disk is ignored without a word.
    if (!QFileInfo(path).isFile())
        return;
    using Button = host::IUserInteraction::Button;
    // A file that is not a document opens only after the user answers Yes.
    if (!IsDocumentFile(path)
        && UserInteraction().Message(Kind::Confirmation,
                                     res::SEO_OPEN_NOT_DOCUMENT_FMT.arg(QFileInfo(path).fileName()),
                                     Button::Yes | Button::No)
               != Button::Yes)
        return;
    // When no program opens the file, the user is warned, with its path.
    if (!UserInteraction().OpenWithAssociatedProgram(path))
        UserInteraction().Message(Kind::Warning,
                                  res::SEO_NO_PROGRAM_OPENS_FMT.arg(QDir::toNativeSeparators(path)));
}

void TSEODetailForm::ShellOpen(const QString &path)
{
    // The list is read again first, so a file just downloaded is among the items on the tab
    // brought forward.
    OpenFiles();
    PageControl()->setCurrentWidget(FilesTS);
    OpenLocalFile(path);
}

QString TSEODetailForm::SignedXmlPath() const
{
    const QString path = LocalResourcePath(SEODM()->GetFilesDir(fsSignedXML),
                                           m_list.Value(QStringLiteral("seoid")).toString(),
                                           edn::reXML);
    // An empty path means the row has no SEO identifier to name the file by.
    if (path.isEmpty())
        throw host::Error(res::SEO_DOCUMENT_HAS_NO_SEOID);
    return path;
}

void TSEODetailForm::DownloadXMLActionExecute()
{
    // Whatever the download's end, no action waits for a later one.
    const bool embeddedFiles = std::exchange(PendingEmbeddedFiles, false);
    const bool import = std::exchange(PendingImport, false);
    const bool externalLinks = std::exchange(PendingExternalLinks, false);

    const TDocumentRef document = CurrentDocumentRef(m_list);
    TDownloadedXml downloaded;
    {
        // The host's activity is paused only for the download. The pause, the service and the wait
        // cursor all end before the row is touched.
        const host::HostActivityPause pause(*SEODM());
        const auto service = MakeService(SEODM()->ServiceSettings());
        const QString apiKey = SEODM()->ServiceApiKey();
        const QString folder = SEODM()->GetFilesDir(fsSignedXML);
        const WaitCursor wait;
        RunBlocking([&] {
            downloaded = DownloadXmlWithDetails(*service, apiKey, document, folder);
        });
    }
    const QString &path = downloaded.Resource.Path;
    // What the XML says is kept in the row's own columns, by key, and shown while the row is
    // unlinked; the row itself is not saved (no download is offered while it is edited).
    SEODM()->StoreDocumentDetails(document.SeoDocumentId, downloaded.Details);
    m_list.RefreshRow();
    // At most one follow-up runs: the first whose flag was set, in the order embedded files,
    // import, links. An import asked for without its XML reaches this point with the import flag
    // set and triggers the action for the row's type, which now finds the XML.
    if (embeddedFiles) {
        ExtractEmbeddedFiles(path);
    } else if (import) {
        // Type "W" goes to the despatch import and any other type to the receipt import; both run
        // the same handler, guarded.
        Action(m_list.Value(QStringLiteral("type")).toString() == QLatin1String("W")
                   ? TActionId::ImportDespatchAdviceAction
                   : TActionId::ImportReceiptAdviceAction)
            ->trigger();
    } else if (externalLinks) {
        ShowExternalLinks(path);
    }
    // Lists the downloaded XML and any files the follow-up wrote.
    OpenFiles();
}

void TSEODetailForm::GetResourceAndShow(edn::TResourceType kind)
{
    // A resource download is not the XML that a pending action waits for, so no flag may survive
    // it.
    PendingEmbeddedFiles = PendingImport = PendingExternalLinks = false;
    const QString caption = kind == edn::reXML         ? res::SEO_RESOURCE_XML_CAP
                            : kind == edn::reSignature ? res::SEO_RESOURCE_SIGNATURE_CAP
                            : kind == edn::rePDF       ? res::SEO_RESOURCE_PDF_CAP
                                                       : QString();
    const QString folder = SEODM()->GetFilesDir(ResourceFolder(kind));
    const TDocumentRef document = CurrentDocumentRef(m_list);
    // The local path is built from the kind's folder, the SEO identifier and the kind.
    const QString local = LocalResourcePath(folder, document.SeoId, kind);
    if (local.isEmpty())
        throw host::Error(res::SEO_DOCUMENT_HAS_NO_SEOID);
    if (QFileInfo(local).isFile()) {
        using Button = host::IUserInteraction::Button;
        // On Yes, a file already here is opened; on No, it is downloaded again; any other answer
        // ends the action.
        switch (UserInteraction().Message(Kind::Confirmation, res::FILE_FOUND_FMT.arg(caption),
                                          Button::Yes | Button::No)) {
        case Button::Yes:
            ShellOpen(local);
            return;
        case Button::No:
            break;
        default:
            return;
        }
    }
    QString path;
    {
        const host::HostActivityPause pause(*SEODM());
        const auto service = MakeService(SEODM()->ServiceSettings());
        const QString apiKey = SEODM()->ServiceApiKey();
        const WaitCursor wait;
        RunBlocking([&] {
            path = DownloadResource(*service, apiKey, document, kind, folder).Path;
        });
    }
    // The fresh file is listed, its tab shown, and the file opened.
    ShellOpen(path);
}

QString TSEODetailForm::SignedXmlOrDownload(bool &pending)
{
    const QString xml = SignedXmlPath();
    if (QFileInfo(xml).isFile())
        return xml;
    // The flag is set before the download, because DownloadXMLActionExecute takes and clears it
    // and then runs the pending step itself; the caller gets an empty path and does nothing more.
    pending = true;
    DownloadXMLActionExecute();
    return {};
}

void TSEODetailForm::ImportDespatchAdviceActionExecute()
{
    // The buttons follow the rule; a shortcut may still call.
    if (!ImportAvailability(CurrentRowSnapshot(m_list)).Enabled)
        return;
    using Button = host::IUserInteraction::Button;
    host::IUserInteraction &ui = UserInteraction();
    const QString xml = SignedXmlPath();
    // Without the signed XML, the user may have it downloaded; the import then comes back through
    // the import action once the download is done.
    if (!QFileInfo(xml).isFile()) {
        if (ui.Message(Kind::Confirmation, res::NO_XML_EVIDENCE_FOUND_MSG, Button::Yes | Button::No)
            != Button::Yes)
            return;
        PendingImport = true;
        DownloadXMLActionExecute();
        return;
    }
    edn::TEnvelope envelope;
    // An XML that cannot be read is reported as information, and nothing is imported.
    try {
        const auto service = MakeService(SEODM()->ServiceSettings());
        const WaitCursor wait;
        RunBlocking([&] { envelope.Body.Request = ReadDocumentXml(*service, xml); });
    } catch (const host::Error &error) {
        ui.Message(Kind::Information, error.Text());
        return;
    }
    // The import's questions are put as Yes/No confirmations, and its other texts are shown as
    // information.
    const TImportQuestions questions{
        [&ui](const QString &question) {
            return ui.Message(Kind::Confirmation, question, Button::Yes | Button::No)
                   == Button::Yes;
        },
        [&ui](const QString &text) { ui.Message(Kind::Information, text); }};
    const std::optional<TImportedDocument> imported =
        ImportReceivedDocument(*SEODM(), ImportRowOf(m_list), envelope, questions);
    // With no result, nothing more is reread or said here.
    if (!imported)
        return;
    // The list shows the link as saved.
    if (m_list.DataSetState() == SqlDataSet::State::Browse)
        m_list.RefreshRow();
    // Said once everything is saved.
    if (imported->PartnerUpdated)
        ui.Message(Kind::Information, res::SEO_DOC_IMPORT_PARTNER_DETAILS_UPDATED);
    // Named as the host knows it now: its own number and the document's.
    ui.Message(Kind::Information, res::SEO_DOC_IMPORT_SUCCESS_FMT.arg(imported->Number));
    // Rereads the awaited responses; this also shows the row again and rules the actions anew.
    ReadAwaitedRequests();
}

void TSEODetailForm::getEmbededFilesActionExecute()
{
    // An empty path means the XML was missing, and the download just run has already gone on to
    // extract the files.
    const QString xml = SignedXmlOrDownload(PendingEmbeddedFiles);
    if (!xml.isEmpty())
        ExtractEmbeddedFiles(xml);
}

void TSEODetailForm::ExtractEmbeddedFiles(const QString &xmlPath)
{
    const QString folder =
        SEODM()->EmbeddedFilesDir(m_list.Value(QStringLiteral("seoid")).toString());
    if (folder.isEmpty())
        throw host::Error(res::SEO_DOCUMENT_HAS_NO_SEOID);
    QStringList files;
    {
        const auto service = MakeService(SEODM()->ServiceSettings());
        const WaitCursor wait;
        RunBlocking([&] { files = EmbeddedFilePaths(ReadDocumentXml(*service, xmlPath, folder)); });
    }
    // The list is read again first, so the extracted files are items before they are selected.
    OpenFiles();
    if (files.isEmpty()) {
        UserInteraction().Message(Kind::Information, res::SEO_NO_EMBEDDED_FILES);
        return;
    }
    // Listed, never opened by themselves: a double click opens one, asking first for a file
    // that is not a document.
    PageControl()->setCurrentWidget(FilesTS);
    for (int row = 0; row < FilesLB->count(); ++row) {
        QListWidgetItem *item = FilesLB->item(row);
        // Items are selected by matching the full path kept in each item's UserRole.
        item->setSelected(files.contains(item->data(Qt::UserRole).toString()));
    }
}

void TSEODetailForm::getExternalReferenceLinksActionExecute()
{
    // As with embedded files, an empty path means the download just run has already shown the
    // links.
    const QString xml = SignedXmlOrDownload(PendingExternalLinks);
    if (!xml.isEmpty())
        ShowExternalLinks(xml);
}

void TSEODetailForm::ShowExternalLinks(const QString &xmlPath)
{
    QStringList links;
    {
        const auto service = MakeService(SEODM()->ServiceSettings());
        const WaitCursor wait;
        RunBlocking([&] { links = ExternalLinks(ReadDocumentXml(*service, xmlPath)); });
    }
    // The list is read again, since a download may have just preceded this.
    OpenFiles();
    if (links.isEmpty()) {
        UserInteraction().Message(Kind::Information, res::SEO_NO_EXTERNAL_LINKS);
        return;
    }
    // The links are shown in a modal list, 530 by 200.
    TSEOModalDetailForm form(this, res::SEO_MODALDETAIL_EXTERNAL_LINKS_CAP, 530, 200, links, true);
    form.exec();
}

void TSEODetailForm::ReloadForm()
{
    // The id is taken before closing, and the same row is found by it after reopening. A row gone
    // from the list is an error rather than a silent jump to another row.
    const QVariant id = m_list.Value(QStringLiteral("seodocumentid"));
    m_list.Close();
    m_list.Open();
    if (!m_list.Locate(QStringLiteral("seodocumentid"), id))
        throw host::Error(res::SEO_DOC_NO_LONGER_LISTED);
    ReadAwaitedRequests();
}

void TSEODetailForm::ReadAwaitedRequests()
{
    // The codes are read by the linked document id, and the Show after them rules the actions with
    // them.
    m_awaitedRequests =
        SEODM()->AwaitedResponseCodes(m_list.Value(QStringLiteral("documentid")).toLongLong());
    m_controls->Show();
}

void TSEODetailForm::SetUser(bool post)
{
    SEODM()->SetUser(post);
}

void TSEODetailForm::OpenHistory()
{
    // Goes through the action, so the guarded handler runs and the checks are set.
    Action(TActionId::getEventsAction)->trigger();
}

bool TSEODetailForm::FormCloseQuery()
{
    // With nothing unsaved, the form may close at once.
    if (m_list.DataSetState() == SqlDataSet::State::Browse
        || m_list.DataSetState() == SqlDataSet::State::Inactive)
        return true;
    using Button = host::IUserInteraction::Button;
    switch (UserInteraction().Message(Kind::Confirmation, host::res::CMN_SAVE_CHANGES,
                                      Button::Yes | Button::No | Button::Cancel)) {
    case Button::Yes:
        // Yes posts, and the form closes only if the list is back in Browse.
        CustomApplyExecute();
        // A post that failed was shown; the form stays open on the unsaved row.
        return m_list.DataSetState() == SqlDataSet::State::Browse;
    case Button::No:
        // No drops the changes and closes.
        m_list.Cancel();
        return true;
    // Cancel, or dismissing the question, keeps the form open.
    default:
        return false;
    }
}

void TSEODetailForm::FormClose()
{
    // The event query is reset before the base class closes the form.
    SEODM()->ResetEvents();
    TCustomDetailForm::FormClose();
}

void TSEODetailForm::CustomApplyExecute()
{
    Guarded([this] {
        // Only an edited or inserted row is posted; a row being browsed has nothing to apply.
        if (m_list.DataSetState() != SqlDataSet::State::Edit
            && m_list.DataSetState() != SqlDataSet::State::Insert)
            return;
        m_list.Post();
        // What the list computes from the link (number, partner, addresses, the partner's
        // identifiers the requests name) as saved.
        m_list.RefreshRow();
        ReadAwaitedRequests();
    });
}

void TSEODetailForm::CustomOKExecute()
{
    CustomApplyExecute();
    // A failed post leaves the list in Edit or Insert, so the form stays open on that row.
    if (m_list.DataSetState() == SqlDataSet::State::Browse)
        accept();
}

void TSEODetailForm::CustomCancelExecute()
{
    // The changes are dropped before the dialog is rejected.
    m_list.Cancel();
    reject();
}

bool TSEODetailForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DocumentNumberDBE && event->type() == QEvent::MouseButtonDblClick) {
        Guarded([this] { DocumentNumberDBEDblClick(); });
        // The double click is consumed, so the edit does not also select a word.
        return true;
    }
    return TCustomDetailForm::eventFilter(watched, event);
}

void TSEODetailForm::getInvoiceActionExecute()
{
    const host::HostActivityPause pause(*SEODM());
    const auto service = MakeService(SEODM()->ServiceSettings());
    const QString apiKey = SEODM()->ServiceApiKey();
    // The row's values are read before the blocking call, which works on these copies rather than
    // on the list.
    const QVariant direction = m_list.Value(QStringLiteral("seodirection"));
    const QString type = m_list.Value(QStringLiteral("type")).toString();
    const QString seoId = m_list.Value(QStringLiteral("seoid")).toString();
    QStringList lines;
    {
        const WaitCursor wait;
        RunBlocking([&] {
            lines = DocumentStateLines(*service, apiKey, direction, type, seoId);
        });
    }
    // The state lines are shown in a modal list, 330 by 345.
    TSEOModalDetailForm form(this, res::SEO_MODALDETAIL_ACTUEL_STATISTIC_CAP, 330, 345, lines,
                             false);
    form.exec();
}

void TSEODetailForm::getDocumentActionExecute()
{
    host::IDocumentService *documents = DocumentService();
    if (!documents)
        return;
    // Only host documents of the row's type, the host counting directions the other way round.
    host::TDocumentDesc picked;
    // Cancelling the picker links nothing.
    if (!documents->PickDocument(picked, m_list.Value(QStringLiteral("type")).toString(),
                                 -m_list.Value(QStringLiteral("seodirection")).toInt()))
        return;
    // A non-empty refusal is shown as a warning, and the row stays unlinked.
    const QString refusal = SEODM()->LinkRefusal(picked);
    if (!refusal.isEmpty()) {
        UserInteraction().Message(Kind::Warning, refusal);
        return;
    }
    SEODM()->LinkDocument(picked);
}

void TSEODetailForm::ClearDocumentActionExecute()
{
    SEODM()->UnlinkDocument();
}

void TSEODetailForm::DocumentNumberDBEDblClick()
{
    const qint64 documentId = m_list.Value(QStringLiteral("documentid")).toLongLong();
    // An id of 0 or below means no document is linked, so nothing opens.
    if (documentId <= 0)
        return;
    host::IDocumentService *documents = DocumentService();
    if (!documents)
        return;
    documents->OpenDocument(documentId);
}

void TSEODetailForm::SendRequest(const TRequestKind &kind)
{
    using Button = host::IUserInteraction::Button;
    using Asks = TRequestKind::Asks;
    host::IUserInteraction &ui = UserInteraction();
    QString comment;
    QStringList files;
    // What is asked depends on the kind: a confirmation plus a cancel comment, a rejection
    // confirmation, or files picked for the start of transport. Any No or cancel ends here, before
    // anything is sent.
    switch (kind.Input) {
    case Asks::ConfirmationAndComment:
        if (ui.Message(Kind::Confirmation, res::SEO_CANCEL_CONFIRMATION, Button::Yes | Button::No)
                != Button::Yes
            || !ui.InputQuery(res::DESPATCH_ADVICE_CANCELATION_COMMENT_CAP,
                              res::DESPATCH_ADVICE_CANCELATION_COMMENT_PROMPT, comment))
            return;
        break;
    case Asks::Confirmation:
        if (ui.Message(Kind::Confirmation, res::SEO_REJECT_CONFIRMATION, Button::Yes | Button::No)
            != Button::Yes)
            return;
        break;
    case Asks::Files: {
        TSEOGetFileForm picker(this);
        picker.setWindowTitle(res::TRANSPORTATION_START);
        if (picker.exec() != QDialog::Accepted)
            return;
        files = picker.FilePaths();
        break;
    }
    case Asks::Nothing:
        break;
    }

    // Built from the answers before the host's activity is paused for sending.
    const StatusRequest request(*SEODM(), kind.ResponseCode, m_companyInfo, comment, files);
    StatusRequest::PostOutcome outcome;
    {
        const host::HostActivityPause pause(*SEODM());
        const auto service = MakeService(SEODM()->ServiceSettings());
        const QString apiKey = SEODM()->ServiceApiKey();
        const WaitCursor wait;
        RunBlocking([&] { outcome = request.Post(*service, apiKey); });
    }
    // The service has the request, or may have it: that is said first, whatever fails after
    // it here, and the request waits for its outcome rather than going out twice.
    request.Record(*SEODM());
    ReadAwaitedRequests();
    // The request's XML, kept under its identifier, is listed at once.
    OpenFiles();
    // An uncertain outcome is a warning carrying its text; otherwise the user is told the request
    // was sent.
    if (outcome.Unknown)
        ui.Message(Kind::Warning, outcome.Text);
    else
        ui.Message(Kind::Information, res::REQUEST_SUCCESSFULLY_SENT);
    // Stamping the user on the row is separate from sending. If it fails, the row's edit is
    // dropped, and the user is told the request went out all the same.
    try {
        SetUser(true);
    } catch (const host::Error &error) {
        m_list.Cancel();
        ui.Message(Kind::Error, res::SEO_REQUEST_SENT_USER_NOT_STAMPED_FMT.arg(error.Text()));
    }
    // An acceptance history already on show is read again, so it includes this request.
    if (Action(TActionId::getAcceptanceHistoryAction)->isChecked())
        getAcceptanceHistoryActionExecute();
}

void TSEODetailForm::HistoryFrame1DBGridDblClick()
{
    const SqlDataSet &events = *SEODM()->seoeventZQ;
    // Only a failed document request has business messages; a double click on any other event does
    // nothing.
    if (!events.IsOpen() || events.IsEmpty()
        || events.Value(QStringLiteral("type")).toString()
               != QLatin1String("DocumentRequest.Failed"))
        return;
    QStringList lines;
    SEODM()->ComposeBusinessMessages(events.Value(QStringLiteral("seoeventid")).toString(), lines);
    // The messages are shown in a modal list, 630 by 345.
    TSEOModalDetailForm form(this, res::SEO_MODALDETAIL_ERROR_STATISTIC_CAP, 630, 345, lines,
                             false);
    form.exec();
}

void TSEODetailForm::getEventsActionExecute()
{
    // Opening the events checks their action and unchecks the acceptance history, so the checks
    // follow the view shown.
    SEODM()->OpenDocumentEvents();
    Action(TActionId::getEventsAction)->setChecked(true);
    Action(TActionId::getAcceptanceHistoryAction)->setChecked(false);
}

void TSEODetailForm::getAcceptanceHistoryActionExecute()
{
    SEODM()->OpenAcceptanceHistory();
    Action(TActionId::getAcceptanceHistoryAction)->setChecked(true);
    Action(TActionId::getEventsAction)->setChecked(false);
}

} // namespace seo
