#pragma once

#include <seo/domain/actionid.h>
#include <seo/domain/rowsnapshot.h>
#include <seo/domain/companyinfodesc.h>

#include <edispatchnote/enums.h>

#include <host/customdetailform.h>

#include <QList>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTableView;
class QWidget;

namespace seo {

class DataControls;
class ReceiptLinesModel;
class SqlDataSet;
struct TRequestKind;
class TSEOHistoryFrame;

// The detail window of the document on which the list stands: its link to a host document,
// its state, its addresses, what the buyer reported on the lines of a receipt advice and its
// user on the first page, its history and its local files on the others, and the actions on
// it, each shown and enabled by ActionAvailability as the row changes. Changes to the row (a
// link, a comment) are saved by OK or Apply; closing with unsaved changes asks.
class TSEODetailForm : public host::TCustomDetailForm {
    Q_OBJECT

public:
    explicit TSEODetailForm(QWidget *owner);
    ~TSEODetailForm() override;

    // Reads the list again and stays on the same document; raises host::Error when it is no
    // longer listed.
    void ReloadForm() override;
    // Stamps the logged-in user on the document; post: save the row at once.
    void SetUser(bool post);
    // The first page of the history: the document's events.
    void OpenHistory();
    // What the availability rules read now.
    TRowSnapshot Snapshot() const;
    QAction *Action(TActionId id) const;

    QWidget *GeneralTS;
    QWidget *HistoryTS;
    QWidget *FilesTS;
    QComboBox *DirectionDBCB;
    QLineEdit *invoiceIDDBE;
    QLabel *commentLBL;
    QLineEdit *commentDBE;
    QGroupBox *DocumentConnectionGB;
    QLineEdit *DocumentNumberDBE;
    QPushButton *ConnectDocumentButton;
    QPushButton *DisconnectDocumentSpeedButton;
    QLineEdit *DocumentDateDBE;
    QLineEdit *partnerDBE;
    QGroupBox *CurrentStateGB;
    QLineEdit *statusDBE;
    QLineEdit *StatusDateDBE;
    QPushButton *CheckStatusButton;
    QGroupBox *GroupBox1;
    QLineEdit *despatchaddressDBE;
    QLineEdit *deliveryaddressDBE;
    // The start of transportation: the service's once confirmed, else the host document's.
    QLineEdit *actualdespatchDBE;
    QLineEdit *userDBE;
    // The lines of a receipt advice whose XML is here, the buyer's notes above them; otherwise
    // a hint says why there are none.
    QGroupBox *ReceiptLinesGB;
    QLabel *ReceiptNotesLBL;
    QTableView *ReceiptLinesTV;
    QLabel *ReceiptLinesHintLBL;
    QPushButton *TransportationStartBtn;
    QPushButton *AcceptReceiptButton;
    QPushButton *deliveryConfirmationBtn;
    QPushButton *CancelDespatchButton;
    QPushButton *RejectReceiptButton;
    QPushButton *DownloadXMLButton;
    QPushButton *AdditionalBitBtn;
    QPushButton *Button1;
    QPushButton *PrintButton;
    QMenu *ActionsPM;
    TSEOHistoryFrame *HistoryFrame1;
    QListWidget *FilesLB;

protected:
    bool FormCloseQuery() override;
    void FormClose() override;
    void CustomOKExecute() override;
    void CustomApplyExecute() override;
    void CustomCancelExecute() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateGeneralPage();
    QGroupBox *CreateReceiptLinesGroup(QWidget *page);
    void CreateActions();
    QAction *AddRuledAction(TActionId id, const QString &text);
    // Sets every action's visible and enabled state from the row.
    void UpdateActions();
    // The comment and the number's look follow the row.
    void commentDBEChange();
    void DocumentNumberDBEChange();
    void AdditionalBitBtnClick();
    // Shows what the buyer reported in a receipt advice, read from its signed XML, or the hint.
    void ShowReceiptLines();
    // Fills the file list: the document's request XML, signed XML, signature, PDF and embedded
    // files found locally.
    void OpenFiles();
    // Opens a local file with its associated program; a file that is not a document (it may
    // run) only after the user agrees.
    void OpenLocalFile(const QString &path);
    // The file list shown, the file opened.
    void ShellOpen(const QString &path);

    void DownloadXMLActionExecute();
    // Downloads a resource (signature or PDF) and opens it; one already here is opened, or
    // downloaded again, as the user answers.
    void GetResourceAndShow(edn::TResourceType kind);
    // Imports the received document as a host document, downloading its XML first when the
    // user agrees; both import actions run it.
    void ImportDespatchAdviceActionExecute();
    void getEmbededFilesActionExecute();
    void getExternalReferenceLinksActionExecute();
    // The signed XML's local path; raises host::Error for a document without usable
    // identifier.
    QString SignedXmlPath() const;
    // The signed XML when it is here; otherwise pending is set and the XML downloaded, whose
    // end runs the pending action with it, and the result is empty.
    QString SignedXmlOrDownload(bool &pending);
    // What the actions after a download do with the downloaded XML.
    void ExtractEmbeddedFiles(const QString &xmlPath);
    void ShowExternalLinks(const QString &xmlPath);

    void getInvoiceActionExecute();
    void getDocumentActionExecute();
    void ClearDocumentActionExecute();
    void DocumentNumberDBEDblClick();
    void getEventsActionExecute();
    void getAcceptanceHistoryActionExecute();
    void HistoryFrame1DBGridDblClick();
    // A status request: what the user gives first, the post, the outcome.
    void SendRequest(const TRequestKind &kind);
    // Reads which requests about the document await their outcome.
    void ReadAwaitedRequests();

    SqlDataSet &m_list;
    DataControls *m_controls;
    QList<std::pair<QAction *, TActionId>> m_ruledActions;
    TCompanyInfoDesc m_companyInfo;
    ReceiptLinesModel *m_receiptLines;
    // What the lines shown come from: the row's type, its XML's path, time and size. The row is
    // shown anew on every edit; the XML is read again only when this changes.
    QString m_receiptLinesSource;
    QSet<int> m_awaitedRequests;
    // An action that needs the signed XML asked for its download and runs again after it.
    bool PendingImport = false;
    bool PendingEmbeddedFiles = false;
    bool PendingExternalLinks = false;
};

} // namespace seo
