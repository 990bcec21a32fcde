// The detail form of a document on the list: its pages and bound controls, its actions as the
// row changes, the link to a host document, closing with unsaved changes, and the status check
// against a real seo-sandbox.
#include "edispatchnote/sandboxprocess.h"
#include "modalcloser.h"
#include "support/screenshot.h"
#include "uifixture.h"

#include <seo/domain/actionid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/ui/receiptlinesmodel.h>
#include <seo/ui/seodetailform.h>
#include <seo/ui/seohistoryframe.h>
#include <seo/ui/seomodaldetailform.h>

#include <host/error.h>
#include <host/hosttexts.h>
#include <host/widgetuserinteraction.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

using seo::SEODM;
using seo::SqlDataSet;
using seo::TActionId;
using seo::TSEODetailForm;
using Button = host::IUserInteraction::Button;

// Fixture for the detail form tests: it seeds rows through the database and row helpers of
// UiFixture, and reaches the list the form works on through SEODM().
class SeoDetailFormTest : public UiFixture {
protected:
    // The form is constructed with no row passed in, so the row it shows is the one this data set
    // stands on when the form is made.
    SqlDataSet &List() { return *SEODM()->SeoDocumentZQ; }

    // A host despatch document of the host's direction 1, which an outbound SEO despatch
    // advice links to, with partner, warehouse and partner address of its id.
    static host::TDocumentDesc AddHostDespatch(qint64 id, const QString &number)
    {
        // The partner, warehouse and partner address all take the document's own id, so one id
        // serves as every foreign key of the document inserted below.
        s_db->Exec(QStringLiteral("INSERT INTO partner (partnerid, `name`) VALUES (?, ?)"),
                   {id, QStringLiteral("Mlekara O'Brien")});
        s_db->Exec(
            QStringLiteral("INSERT INTO warehouse (warehouseid, address, city, zip) VALUES (?, "
                           "'Magacinska 1', 'Beograd', '11000')"),
            {id});
        // The partner address has an empty zip, so a test can check that the delivery address text
        // leaves out the empty part: PagesShowTheRowAndItsLink expects only the street and city.
        s_db->Exec(
            QStringLiteral("INSERT INTO partneraddress (partneraddressid, partnerid, address, "
                           "city, zip) VALUES (?, ?, 'Industrijska 3', 'Subotica', '')"),
            {id, id});
        // Parameters bind in column order: documentid, number, then the same id three times for
        // partnerid, warehouseid and partneraddressid.
        s_db->Exec(
            QStringLiteral("INSERT INTO document (documentid, documenttype, direction, `number`, "
                           "documentissuedate, partnerid, warehouseid, partneraddressid) VALUES "
                           "(?, 'W', 1, ?, '2026-12-04', ?, ?, ?)"),
            {id, number, id, id, id});
        // The description mirrors the inserted row field by field, so a test that hands it to the
        // picker as its answer gives the form a host document the database also holds.
        host::TDocumentDesc picked;
        picked.DocumentId = id;
        picked.DocumentTypeCode = QStringLiteral("W");
        picked.Direction = 1;
        picked.Number = number;
        picked.IssueDate = QDate(2026, 12, 4);
        picked.PartnerId = id;
        picked.WarehouseId = id;
        picked.PartnerAddressId = id;
        return picked;
    }

    // Opens the list on the document of seodocumentid id and its form.
    // The form with the tool tip of one of its buttons drawn below the button, as one picture:
    // a tip is a window of its own, which a grab of the form leaves out, so its text is drawn
    // in the tool tip's colours.
    static void SaveTooltipScreenshot(QWidget &form, QWidget &button, const QString &name)
    {
        // A label drawn with the palette's tool tip roles renders the button's tip text, since the
        // real tip window is not part of a grab of the form.
        QLabel tip(button.toolTip());
        tip.setWordWrap(true);
        tip.setMargin(4);
        tip.setFrameShape(QFrame::Box);
        tip.setAutoFillBackground(true);
        tip.setBackgroundRole(QPalette::ToolTipBase);
        tip.setForegroundRole(QPalette::ToolTipText);
        // Word wrap at a fixed width of 360 makes long reasons break into lines; the resize takes
        // at least heightForWidth(360) because the size hint of a wrapping label need not give the
        // height at that width.
        tip.setFixedWidth(360);
        tip.resize(tip.sizeHint().expandedTo(QSize(360, tip.heightForWidth(360))));
        // The grab is taken first and the tip is painted onto this copy, so the form itself is
        // left untouched.
        QPixmap picture = form.grab();
        {
            // The tip is anchored at the middle of the button's bottom edge, mapped into the
            // form's coordinates.
            const QPoint at = button.mapTo(&form, QPoint(button.width() / 2, button.height()));
            // The painter lives in its own block so that it is destroyed, ending painting on the
            // pixmap, before the picture is handed to the label below.
            QPainter painter(&picture);
            const QPixmap tipPicture = tip.grab();
            // Both qMin calls keep the tip inside the picture: with a form 800 wide, a tip 360
            // wide and an anchor at x 600, the tip is drawn at x 440 instead of running off the
            // right edge; vertically it sits 4 pixels below the button unless that would pass the
            // bottom.
            painter.drawPixmap(qMin(at.x(), picture.width() - tipPicture.width()),
                               qMin(at.y() + 4, picture.height() - tipPicture.height()),
                               tipPicture);
        }
        // SaveScreenshot takes a widget, so the composed picture is shown in a label of exactly
        // its size.
        QLabel shown;
        shown.setPixmap(picture);
        shown.resize(picture.size());
        SaveScreenshot(shown, name);
    }

    // The list is opened only when closed, so a test that closes it first gets a fresh read of the
    // table; the locate is an expectation rather than an assertion, so a missing id is reported
    // and the form is still made. The form has no parent and the returned pointer owns it:
    // resetting or dropping it destroys the form.
    std::unique_ptr<TSEODetailForm> OpenForm(int id)
    {
        if (!List().IsOpen())
            List().Open();
        EXPECT_TRUE(List().Locate(QStringLiteral("seodocumentid"), id));
        auto form = std::make_unique<TSEODetailForm>(nullptr);
        form->show();
        return form;
    }

    // True unless the widget or one of its ancestors up to its window has been hidden; whether the
    // window itself is on screen does not count.
    static bool Shown(const QWidget *widget) { return widget->isVisibleTo(widget->window()); }
};

TEST_F(SeoDetailFormTest, PagesShowTheRowAndItsLink)
{
    // The link id is above the range of a 32-bit int, so the whole path from the row to the host
    // document has to carry it as a 64-bit value.
    AddHostDespatch(5'000'000'123, QStringLiteral("W-2026-00017"));
    // Row 1 is outbound (direction -1) and linked to the host document; row 2 is inbound
    // (direction 1), unlinked and has an empty delivery code.
    AddSeoRow({.Id = 1, .Direction = -1, .Number = QStringLiteral("OT-41/26"),
               .DocumentId = qint64(5'000'000'123), .DespatchCode = QStringLiteral("MP-1")});
    AddSeoRow({.Id = 2, .Direction = 1, .Number = QStringLiteral("OT-7/26"),
               .DespatchCode = QStringLiteral("MP-BG-01"), .DeliveryCode = QStringLiteral("")});
    auto form = OpenForm(1);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("SEO -Otpremnica"));
    QStringList tabs;
    for (int i = 0; i < form->PageControl()->count(); ++i)
        tabs << form->PageControl()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Opšte"), QStringLiteral("Kartica promena"),
                                 QStringLiteral("Datoteke")}));
    // The form opens on its general page, whatever page was current before.
    EXPECT_EQ(form->PageControl()->currentWidget(), form->GeneralTS);
    EXPECT_EQ(form->DirectionDBCB->currentText(), QStringLiteral("Izlazni"));
    // The direction is shown but cannot be changed in the form.
    EXPECT_FALSE(form->DirectionDBCB->isEnabled());
    EXPECT_EQ(form->invoiceIDDBE->text(), QStringLiteral("00000000-0000-0000-0000-000000000001"));
    // A linked row shows the host document's number upright in place of the service's number.
    EXPECT_EQ(form->DocumentNumberDBE->text(), QStringLiteral("W-2026-00017"));
    EXPECT_FALSE(form->DocumentNumberDBE->font().italic());
    EXPECT_EQ(form->DocumentDateDBE->text(), QStringLiteral("04.12.2026"));
    EXPECT_EQ(form->partnerDBE->text(), QStringLiteral("Mlekara O'Brien"));
    EXPECT_EQ(form->statusDBE->text(), QStringLiteral("Poslato"));
    // An outbound document travels from the company's warehouse to the partner.
    EXPECT_EQ(form->despatchaddressDBE->text(), QStringLiteral("Magacinska 1, Beograd, 11000"));
    // With the zip empty the delivery address ends after the city, with no trailing separator.
    EXPECT_EQ(form->deliveryaddressDBE->text(), QStringLiteral("Industrijska 3, Subotica"));
    EXPECT_EQ(form->userDBE->text(), QStringLiteral("Ana Jovanović"));
    // Row 1 was added with no cancel reason, so neither the comment field nor its caption is
    // shown.
    EXPECT_FALSE(Shown(form->commentDBE));
    EXPECT_FALSE(Shown(form->commentLBL));
    // The first form is destroyed before the second is opened on the same list.
    form.reset();

    form = OpenForm(2);
    EXPECT_EQ(form->DirectionDBCB->currentText(), QStringLiteral("Ulazni"));
    // Unlinked: the service's own number, in italics, and its object codes.
    EXPECT_EQ(form->DocumentNumberDBE->text(), QStringLiteral("OT-7/26"));
    EXPECT_TRUE(form->DocumentNumberDBE->font().italic());
    // Unlinked, the despatch address falls back to the row's despatch code, the empty delivery
    // code gives an empty delivery address, and there is no host partner to name.
    EXPECT_EQ(form->despatchaddressDBE->text(), QStringLiteral("MP-BG-01"));
    EXPECT_EQ(form->deliveryaddressDBE->text(), QString());
    EXPECT_EQ(form->partnerDBE->text(), QString());
}

TEST_F(SeoDetailFormTest, TheCommentShowsWhenTheServiceGaveOneEvenEmpty)
{
    AddSeoRow({.Id = 1});
    AddSeoRow({.Id = 2});
    // Row 2 gets an empty reason, not NULL; row 1 keeps NULL, so the pair checks that only a
    // missing reason hides the comment.
    s_db->Exec(QStringLiteral("UPDATE seodocument SET cancelreason = '' WHERE seodocumentid = 2"));
    // Each pair is a row id and whether its comment field and caption are expected on screen.
    for (const auto &[id, shown] : {std::pair{1, false}, std::pair{2, true}}) {
        SCOPED_TRACE(id);
        auto form = OpenForm(id);
        EXPECT_EQ(Shown(form->commentDBE), shown);
        EXPECT_EQ(Shown(form->commentLBL), shown);
    }
}

// The form's buttons follow the availability rules as the row changes: a picked host document
// not yet applied enables Apply but no request, which would act on what is not saved.
TEST_F(SeoDetailFormTest, ActionsFollowTheRowAsItIsLinkedAndSaved)
{
    // The picker's answer is the host despatch just inserted, so clicking the link button picks it
    // without any dialog.
    m_documents.Answer = AddHostDespatch(5'000'000'123, QStringLiteral("W-2026-00017"));
    AddSeoRow({.Id = 1, .Direction = -1, .Status = QStringLiteral("Sent")});
    auto form = OpenForm(1);
    // The state reads as one string: each shown button by object name, with a trailing "-" when
    // disabled; hidden buttons are left out, which is why the receipt buttons do not appear for
    // this outbound despatch advice.
    const auto state = [&form] {
        QStringList shown;
        for (QPushButton *button :
             {form->CancelDespatchButton, form->TransportationStartBtn, form->AcceptReceiptButton,
              form->RejectReceiptButton, form->deliveryConfirmationBtn,
              form->ConnectDocumentButton, form->DisconnectDocumentSpeedButton,
              form->CheckStatusButton, form->ApplyButton()}) {
            if (Shown(button))
                shown << button->objectName()
                             + (button->isEnabled() ? QString() : QStringLiteral("-"));
        }
        return shown.join(u' ');
    };
    // Before linking: the cancel and transport requests are disabled, linking is possible,
    // unlinking is not, the status check is open and Apply is off since nothing has changed.
    EXPECT_EQ(state(), QStringLiteral("CancelDespatchButton- TransportationStartBtn- "
                                      "ConnectDocumentButton DisconnectDocumentSpeedButton- "
                                      "CheckStatusButton ApplyButton-"));

    // One click asks the picker once, offering host documents of type W and direction 1, and puts
    // the list into Edit with the picked document's number and partner already shown.
    form->ConnectDocumentButton->click();
    EXPECT_EQ(m_documents.Picks, 1);
    EXPECT_EQ(m_documents.Offered, std::make_pair(QStringLiteral("W"), 1))
        << "only outgoing despatch advices of the host are offered for one the company sent";
    EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Edit);
    EXPECT_EQ(form->DocumentNumberDBE->text(), QStringLiteral("W-2026-00017"));
    EXPECT_FALSE(form->DocumentNumberDBE->font().italic());
    EXPECT_EQ(form->partnerDBE->text(), QStringLiteral("Mlekara O'Brien"));
    // While the pick is unsaved every action but Apply is disabled, including another link and the
    // status check.
    EXPECT_EQ(state(), QStringLiteral("CancelDespatchButton- TransportationStartBtn- "
                                      "ConnectDocumentButton- DisconnectDocumentSpeedButton- "
                                      "CheckStatusButton- ApplyButton"));

    // Applying posts the record: the list returns to Browse and, now linked and saved, the cancel
    // and transport requests become available while linking again is not.
    form->ApplyButton()->click();
    EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Browse);
    EXPECT_EQ(state(), QStringLiteral("CancelDespatchButton TransportationStartBtn "
                                      "ConnectDocumentButton- DisconnectDocumentSpeedButton- "
                                      "CheckStatusButton ApplyButton-"));
    // Saved as read again: the link only; the service's number stays for its requests.
    EXPECT_EQ(form->despatchaddressDBE->text(), QStringLiteral("Magacinska 1, Beograd, 11000"));
    // The database is read directly so the check does not rest on what the data set holds in
    // memory.
    QSqlQuery stored(s_db->Connection());
    ASSERT_TRUE(stored.exec(QStringLiteral("SELECT documentid, `number` FROM seodocument")));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toLongLong(), 5'000'000'123);
    // The row's own number is unchanged by the link; only documentid was written.
    EXPECT_EQ(stored.value(1).toString(), QStringLiteral("SEO-1"));
}

// A button that cannot work is disabled and its tool tip says why and what to do; once it can
// work, its tip is its caption again.
TEST_F(SeoDetailFormTest, AButtonThatCannotWorkSaysWhy)
{
    namespace res = seo::res;
    // The documents assigned to the company as carrier are listed with the switch on.
    SEODM()->SetCarrierStatus(true);
    // Rows 1 and 2 are unlinked received documents of each direction, rows 3 and 4 have direction
    // 0, the carrier's documents, and rows 5 and 6 are linked receipt advices.
    AddSeoRow({.Id = 1, .Type = QStringLiteral("J"), .Direction = -1,
               .Status = QStringLiteral("Received")});
    AddSeoRow({.Id = 2, .Type = QStringLiteral("W"), .Direction = 1,
               .Status = QStringLiteral("Received")});
    AddSeoRow({.Id = 3, .Type = QStringLiteral("W"), .Direction = 0});
    AddSeoRow({.Id = 4, .Type = QStringLiteral("J"), .Direction = 0,
               .Status = QStringLiteral("Received")});
    AddHostDespatch(5'000'000'123, QStringLiteral("P-2026-00017"));
    AddSeoRow({.Id = 5, .Type = QStringLiteral("J"), .Direction = -1,
               .DocumentId = qint64(5'000'000'123), .Status = QStringLiteral("Received")});
    // Row 6 answers the same despatch advice and is linked to its host document, but its own
    // XML has not been read: row 5's has.
    AddSeoRow({.Id = 6, .Type = QStringLiteral("J"), .Direction = -1,
               .DocumentId = qint64(5'000'000'123), .Status = QStringLiteral("Received")});
    // Only row 5 gets an XML issue date, which is what separates it from row 6 in the reject case.
    s_db->Exec(QStringLiteral("UPDATE seodocument SET xmlissuedate = '2026-12-01' WHERE "
                              "seodocumentid = 5"));
    // Each case names a row, picks one button of a fresh form through a pointer to member, and
    // gives the expected enabled state and tool tip.
    struct Case {
        const char *name;
        int row;
        QPushButton *TSEODetailForm::*button;
        bool enabled;
        QString toolTip;
    };
    const Case cases[] = {
        {"accept, unlinked", 1, &TSEODetailForm::AcceptReceiptButton, false,
         res::SEO_REQUEST_NEEDS_LINK},
        {"reject, unlinked", 1, &TSEODetailForm::RejectReceiptButton, false,
         res::SEO_REQUEST_NEEDS_LINK},
        {"delivery, unlinked", 2, &TSEODetailForm::deliveryConfirmationBtn, false,
         res::SEO_REQUEST_NEEDS_LINK},
        {"link, carrier's despatch advice", 3, &TSEODetailForm::ConnectDocumentButton, false,
         res::SEO_REASON_CARRIER_NO_LINK},
        {"xml, carrier's receipt advice", 4, &TSEODetailForm::DownloadXMLButton, false,
         res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"status, carrier's receipt advice", 4, &TSEODetailForm::CheckStatusButton, false,
         res::SEO_REASON_CARRIER_RECEIPT_ADVICE},
        {"xml, carrier's despatch advice", 3, &TSEODetailForm::DownloadXMLButton, true,
         QStringLiteral("Preuzmi XML")},
        {"accept, linked", 5, &TSEODetailForm::AcceptReceiptButton, true,
         QStringLiteral("Prihvati")},
        {"reject, its own issue date unknown", 6, &TSEODetailForm::RejectReceiptButton, false,
         res::SEO_REASON_RECEIPT_ISSUE_DATE_UNKNOWN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto form = OpenForm(c.row);
        // Applies the member pointer to the new form to reach the button under test.
        QPushButton *button = (*form).*c.button;
        ASSERT_TRUE(Shown(button));
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(button->toolTip(), c.toolTip);
        // The status tip repeats the reason only while the button is disabled; an enabled button
        // has an empty status tip.
        EXPECT_EQ(button->statusTip(), c.enabled ? QString() : c.toolTip);
        // The screenshot is taken for the first case only, the unlinked accept.
        if (c.row == 1 && c.button == &TSEODetailForm::AcceptReceiptButton)
            SaveTooltipScreenshot(*form, *button, QStringLiteral("detail-form-disabled-reason.png"));
        // Each form is closed before the next case opens another on the same list.
        form->close();
    }
}

TEST_F(SeoDetailFormTest, ALinkThatIsRefusedWarnsAndChangesNothing)
{
    // Host document 7 is given to row 3 below, so it counts as linked elsewhere; host document 8
    // is free.
    const host::TDocumentDesc linkedElsewhere = AddHostDespatch(7, QStringLiteral("W-2026-00007"));
    const host::TDocumentDesc free = AddHostDespatch(8, QStringLiteral("W-2026-00008"));
    // Row 3 is added first and holds host document 7 before rows 1 and 2 try to link.
    AddSeoRow({.Id = 3, .Direction = -1, .DocumentId = 7});
    AddSeoRow({.Id = 1, .Direction = -1});
    // Row 2 is a receipt advice, type J, so linking it to a despatch of type W is refused as the
    // wrong type.
    AddSeoRow({.Id = 2, .Type = QStringLiteral("J"), .Direction = -1});
    // The expected warning is three lines joined by CRLF, the middle one naming the row that holds
    // the link by its number.
    const QString linked = QStringList{seo::res::SEO_DOC_ALLREADY_LINKED_WARNING,
                                       seo::res::SEO_DOC_LINK_INFO_FMT.arg(QStringLiteral("SEO-3")),
                                       seo::res::SEO_DOC_CHECK_EVIDENCE}
                               .join(QStringLiteral("\r\n"));
    struct Case {
        int id;
        host::TDocumentDesc picked;
        QString warning;
    };
    const Case cases[] = {
        {1, linkedElsewhere, linked},
        {2, free, seo::res::SEO_DOK_LINKING_WRONG_TYPE_WARNING},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The picker's answer is set and old messages are cleared before the form opens, so the
        // check below sees only this click's messages.
        m_documents.Answer = c.picked;
        m_ui.ClearCalls();
        auto form = OpenForm(c.id);
        form->ConnectDocumentButton->click();
        // Each refusal shows exactly one message, leaves the list in Browse and keeps the unlinked
        // number in italics.
        EXPECT_EQ(m_ui.MessageTexts(), QStringList{c.warning});
        EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Browse);
        EXPECT_TRUE(form->DocumentNumberDBE->font().italic());
    }

    // A cancelled pick ends the linking silently.
    m_documents.Answer.reset();
    // With the answer reset the picker returns nothing, and the link ends with no message and no
    // edit.
    m_ui.ClearCalls();
    auto form = OpenForm(1);
    form->ConnectDocumentButton->click();
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    EXPECT_EQ(List().DataSetState(), SqlDataSet::State::Browse);
}

TEST_F(SeoDetailFormTest, WithoutTheHostsDocumentServiceTheUserIsTold)
{
    AddSeoRow({.Id = 1, .Direction = -1});
    AddSeoRow({.Id = 2, .Direction = 1, .DocumentId = 9});
    // The console made here lacks the host's documents service, and both ways of reaching the host
    // document end in the same no-module message.
    seo::SetGlobalConsole(MakeConsole());
    for (const int id : {1, 2}) {
        auto form = OpenForm(id);
        m_ui.ClearCalls();
        // Row 1 is unlinked, so it is reached by the link button; row 2 is linked to document 9,
        // so it is reached by double clicking its number.
        if (id == 1)
            form->ConnectDocumentButton->click();
        else
            DoubleClick(form->DocumentNumberDBE, QPoint(5, 5));
        EXPECT_EQ(m_ui.MessageTexts(), QStringList{host::res::CMN_NO_MODULE.arg(
                                           host::res::CMN_MOD_DOCUMENT_NAME)});
    }
}

TEST_F(SeoDetailFormTest, DoubleClickOnTheNumberOpensTheLinkedDocumentOnly)
{
    AddSeoRow({.Id = 1, .Direction = 1, .DocumentId = qint64(5'000'000'123)});
    AddSeoRow({.Id = 2, .Direction = 1});
    // Row 1 is linked and row 2 is not, so only one document id is asked to open.
    for (const int id : {1, 2}) {
        auto form = OpenForm(id);
        DoubleClick(form->DocumentNumberDBE, QPoint(5, 5));
    }
    EXPECT_EQ(m_documents.Opened, QList<qint64>{5'000'000'123});
}

TEST_F(SeoDetailFormTest, UnlinkingShowsTheServicesNumberAgain)
{
    AddHostDespatch(7, QStringLiteral("W-2026-00007"));
    // All host documents are set to direction -1 before the inbound row 1 is linked to document 7.
    s_db->Exec(QStringLiteral("UPDATE document SET direction = -1"));
    AddSeoRow({.Id = 1, .Direction = 1, .Number = QStringLiteral("OT-7/26"), .DocumentId = 7,
               .DespatchCode = QStringLiteral("MP-BG-01")});
    auto form = OpenForm(1);
    EXPECT_EQ(form->DocumentNumberDBE->text(), QStringLiteral("W-2026-00007"));
    // Unlinking restores the service's own number in italics and the despatch code in the despatch
    // address.
    form->DisconnectDocumentSpeedButton->click();
    EXPECT_EQ(form->DocumentNumberDBE->text(), QStringLiteral("OT-7/26"));
    EXPECT_TRUE(form->DocumentNumberDBE->font().italic());
    EXPECT_EQ(form->despatchaddressDBE->text(), QStringLiteral("MP-BG-01"));
    // OK saves the unlinked record and closes the form.
    form->OKButton()->click();
    EXPECT_FALSE(form->isVisible());
    // The row is located again by id and read from the list, so the check covers what was posted,
    // not only what the form showed.
    ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), 1));
    EXPECT_EQ(List().Text(QStringLiteral("DocumentNumber")), QStringLiteral("OT-7/26"));
    EXPECT_TRUE(List().Value(QStringLiteral("documentid")).isNull());
}

TEST_F(SeoDetailFormTest, ClosingWithUnsavedChangesAsks)
{
    struct Case {
        const char *name;
        Button answer;
        bool staysOpen;
        // Cancel keeps the change unsaved, so it stores nothing, just as No does.
        qint64 stored; // the documentid saved, 0 for none
    };
    const Case cases[] = {
        {"cancel keeps the form and the change", Button::Cancel, true, 0},
        {"no drops the change", Button::No, false, 0},
        {"yes saves it", Button::Yes, false, 7},
    };
    m_documents.Answer = AddHostDespatch(7, QStringLiteral("W-2026-00007"));
    AddSeoRow({.Id = 1, .Direction = -1});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The link is cleared and the list closed before each case, so OpenForm reads a row with
        // no documentid even after the yes case saved one.
        s_db->Exec(QStringLiteral("UPDATE seodocument SET documentid = NULL"));
        List().Close();
        auto form = OpenForm(1);
        // Linking puts the list into Edit, which is the unsaved change that closing must ask
        // about.
        form->ConnectDocumentButton->click();
        m_ui.ClearCalls();
        // The queued answer is the one the save-changes message receives when the form tries to
        // close.
        m_ui.QueueMessageAnswer(c.answer);
        form->close();
        EXPECT_EQ(m_ui.MessageTexts(), QStringList{host::res::CMN_SAVE_CHANGES});
        EXPECT_EQ(form->isVisible(), c.staysOpen);
        EXPECT_EQ(List().DataSetState(),
                  c.staysOpen ? SqlDataSet::State::Edit : SqlDataSet::State::Browse);
        QSqlQuery stored(s_db->Connection());
        // IFNULL turns a NULL link into 0, matching the 0 that stands for none in the cases.
        ASSERT_TRUE(stored.exec(QStringLiteral("SELECT IFNULL(documentid, 0) FROM seodocument")));
        ASSERT_TRUE(stored.next());
        EXPECT_EQ(stored.value(0).toLongLong(), c.stored);
        // A kept form is closed through Cancel, so the next case starts from a closed form and a
        // list in Browse.
        if (c.staysOpen)
            form->CancelButton()->click();
        EXPECT_FALSE(form->isVisible());
    }
}

// Reading the list again keeps the form on its document, wherever the list now puts it.
TEST_F(SeoDetailFormTest, ReloadStaysOnTheSameDocument)
{
    // Three rows give the list a current record to return to after the reload.
    for (int id = 1; id <= 3; ++id)
        AddSeoRow({.Id = id});
    auto form = OpenForm(2);
    ASSERT_NE(List().RecNo(), 0);
    // A new row and a changed status are written behind the data set's back, so only a real
    // re-read can show them.
    AddSeoRow({.Id = 4});
    s_db->Exec(
        QStringLiteral("UPDATE seodocument SET status = 'Received' WHERE seodocumentid = 2"));
    // After re-reading, the list stands on id 2 again and the form shows the new status.
    form->ReloadForm();
    EXPECT_EQ(List().Value(QStringLiteral("seodocumentid")).toInt(), 2);
    EXPECT_EQ(form->statusDBE->text(), QStringLiteral("Primljeno"));

    // Once its row is gone the reload has no document to return to and throws host::Error.
    s_db->Exec(QStringLiteral("DELETE FROM seodocument WHERE seodocumentid = 2"));
    EXPECT_THROW(form->ReloadForm(), host::Error);
}

TEST_F(SeoDetailFormTest, HistoryShowsTheDocumentsEventsAndFailuresInRed)
{
    // Row 1 is linked to host document 7 and carries the service id used by the despatch events;
    // row 2 is unlinked.
    AddSeoRow({.Id = 1, .Direction = -1, .DocumentId = 7});
    const QString seoId = QStringLiteral("00000000-0000-0000-0000-000000000001");
    AddSeoRow({.Id = 2, .Direction = -1});
    // Each event is an id, a type, the despatch advice it concerns (if any), a time and the
    // request id; request ids start with the host document's id before the dash.
    const std::tuple<const char *, const char *, QVariant, const char *, const char *> events[] = {
        {"e1", "DespatchSupplier.DespatchAdviceSent", seoId, "2026-12-01 08:00:00", "7-1"},
        {"e2", "DeliveryCustomer.DespatchAdviceReceived", seoId, "2026-12-01 09:00:00", "7-1"},
        {"e3", "DocumentRequest.Failed", QVariant(), "2026-12-02 10:00:00", "7-1"},
        {"e4", "DocumentRequest.Succeeded", QVariant(), "2026-12-02 11:00:00", "7-1"},
        // A request about host document 71, and one of an unlinked document.
        {"e5", "DocumentRequest.Failed", QVariant(), "2026-12-02 12:00:00", "71-1"},
        {"e6", "DocumentRequest.Failed", QVariant(), "2026-12-02 12:00:00", "-1"},
    };
    // Values bind in the column order seoeventid, type, requestId, date, despatchadviceid.
    for (const auto &[id, type, advice, date, request] : events) {
        s_db->Exec(
            QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, `date`, "
                           "despatchadviceid) VALUES (?, ?, ?, ?, ?)"),
            {QLatin1String(id), QLatin1String(type), QLatin1String(request), QLatin1String(date),
             advice});
    }
    {
        // An unlinked document has no requests to show, not every unlinked one's.
        auto unlinked = OpenForm(2);
        // Switching the history view on the unlinked form leaves the event query closed, instead
        // of matching the unlinked request "-1".
        unlinked->HistoryFrame1->ToolButton1->click();
        EXPECT_FALSE(SEODM()->seoeventZQ->IsOpen());
    }
    // Opening the form shows its events: of e1 and e2, which concern this row's despatch advice,
    // only e1 is listed, the one of the supplier role.
    auto form = OpenForm(1);
    const SqlDataSet &history = *SEODM()->seoeventZQ;
    // Only the company's own events of the document: those of its role as supplier.
    ASSERT_EQ(history.RecordCount(), 1);
    EXPECT_EQ(history.Value(QStringLiteral("seoeventid")).toString(), QStringLiteral("e1"));
    EXPECT_TRUE(form->Action(TActionId::getEventsAction)->isChecked());

    // The tool button switches the history to the document's requests: e3 and e4 of request ids
    // "7-1". e5's "71-1" also starts with 7 yet is left out, so the match is on the whole id
    // before the dash; e4 comes first, as the later of the two.
    form->HistoryFrame1->ToolButton1->click();
    EXPECT_TRUE(form->Action(TActionId::getAcceptanceHistoryAction)->isChecked());
    EXPECT_FALSE(form->Action(TActionId::getEventsAction)->isChecked());
    ASSERT_EQ(history.RecordCount(), 2);
    EXPECT_EQ(history.ValueAt(0, history.FieldIndex(QStringLiteral("seoeventid"))).toString(),
              QStringLiteral("e4"));

    form->PageControl()->setCurrentWidget(form->HistoryTS);
    // A fixed size keeps the grid's cells and the screenshot the same on every run.
    form->resize(713, 460);
    QTableView &grid = *form->HistoryFrame1->DBGrid;
    // Counts the pixels in column 1 of a row whose colour is clearly red: red above 150, green and
    // blue below 80.
    const auto redPixels = [&grid](int row) {
        const QImage picture = grid.viewport()->grab().toImage();
        const QRect cell = grid.visualRect(grid.model()->index(row, 1));
        int red = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                red += colour.red() > 150 && colour.green() < 80 && colour.blue() < 80 ? 1 : 0;
            }
        }
        return red;
    };
    // With row 0 selected, row 1, the failed request, is drawn unselected and must show red text.
    grid.selectRow(0);
    EXPECT_GT(redPixels(1), 10) << "a failed request reads red";
    // Selecting row 1 makes it draw in the selection's colours, so no red pixels are left in its
    // cell.
    grid.selectRow(1);
    EXPECT_EQ(redPixels(1), 0) << "selected, it reads in the selection's colours";
    SaveScreenshot(*form, QStringLiteral("detail-form-history.png"));

    // Closing the form closes the event query and leaves its SQL as the plain select with no
    // filter of this document.
    form->close();
    EXPECT_FALSE(SEODM()->seoeventZQ->IsOpen());
    EXPECT_EQ(SEODM()->seoeventZQ->Sql(), QStringLiteral("SELECT * FROM seoevent AS se"));
}

// The service's business messages of a failed request open on a double click, as plain text:
// what the service wrote is never read as markup.
TEST_F(SeoDetailFormTest, AFailedRequestsMessagesOpenAsPlainText)
{
    // Both events carry a request id that starts with 7, the host document row 1 is linked to, so
    // both are listed in the request history.
    AddSeoRow({.Id = 1, .Direction = -1, .DocumentId = 7});
    for (const auto &[id, type, date] :
         {std::tuple{"f1", "DocumentRequest.Failed", "2026-12-02 10:00:00"},
          std::tuple{"s1", "DocumentRequest.Succeeded", "2026-12-02 11:00:00"}}) {
        s_db->Exec(QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, `date`) "
                                  "VALUES (?, ?, '7-WO-261202-100000-REQCA', ?)"),
                   {QLatin1String(id), QLatin1String(type), QLatin1String(date)});
    }
    // The failed event gets two messages; the first one's details are bound as a parameter and
    // contain tags that must come out as literal text, and the second has no validation code and
    // no path.
    s_db->Exec(QStringLiteral("INSERT INTO seobusinessmessage (seoeventid, code, severity, "
                              "xmlValidationCode, details, path) VALUES "
                              "('f1', 'XmlInvalid', 'Error', 'TYPE-CODE-02', ?, "
                              "'/DespatchAdvice/cbc:DespatchAdviceTypeCode'), "
                              "('f1', 'DocumentNumberAlreadyExists', 'Error', NULL, "
                              "'Broj OT-1/26 je već iskorišćen.', NULL)"),
               {QStringLiteral("Vrednost \"<b>5</b>\" nije dozvoljena")});
    auto form = OpenForm(1);
    form->HistoryFrame1->ToolButton1->click();
    form->PageControl()->setCurrentWidget(form->HistoryTS);
    QTableView &grid = *form->HistoryFrame1->DBGrid;
    // Double clicks the centre of column 1 of a row in the grid's viewport.
    const auto doubleClick = [&grid](int row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 1));
        DoubleClick(grid.viewport(), cell.center());
    };

    QString shown;
    // The double click opens a modal dialog and blocks in its loop, so this zero timer runs inside
    // that loop, reads the dialog and rejects it so the click can return.
    QTimer::singleShot(0, [&shown] {
        // An assertion failing here returns only from the lambda; the dialog then stays open.
        auto *dialog = qobject_cast<seo::TSEOModalDetailForm *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Statistika grešaka"));
        EXPECT_EQ(dialog->size(), QSize(630, 345));
        shown = dialog->StatisticsMemo->toPlainText();
        SaveScreenshot(*dialog, QStringLiteral("detail-form-business-messages.png"));
        dialog->reject();
    });
    // Each message is a numbered line of code, validation code when present, severity in
    // parentheses, details and, when present, a dash and the path; the tags stay as typed.
    doubleClick(1); // newest first: the success, then the failure
    // One line a message, in the service's order.
    EXPECT_EQ(shown, QStringLiteral("1. XmlInvalid TYPE-CODE-02 (Error): Vrednost \"<b>5</b>\" "
                                    "nije dozvoljena — /DespatchAdvice/cbc:DespatchAdviceTypeCode\n"
                                    "2. DocumentNumberAlreadyExists (Error): Broj OT-1/26 je već "
                                    "iskorišćen."));

    // The closer records any modal dialog that opens, so the success row's double click can be
    // shown to open none.
    const ModalCloser closer;
    doubleClick(0);
    EXPECT_TRUE(closer.Opened().isEmpty()) << "a success has no messages to open";
}

class SeoDetailFormStatusTest : public SeoDetailFormTest {
protected:
    void SetUp() override
    {
        SeoDetailFormTest::SetUp();
        // Both sandbox documents share these details, so either one reports the status Sent.
        const QJsonObject details{{QStringLiteral("Status"), QStringLiteral("Sent")},
                                  {QStringLiteral("CreatedDateUtc"),
                                   QStringLiteral("2026-11-24T08:10:05")}};
        // Builds one sandbox document of the given id, model and single role.
        const auto document = [&details](const char *id, const char *model, const char *role) {
            return QJsonObject{{QStringLiteral("Id"), QLatin1String(id)},
                               {QStringLiteral("model"), QLatin1String(model)},
                               {QStringLiteral("roles"), QJsonArray{QLatin1String(role)}},
                               {QStringLiteral("details"), details}};
        };
        // The sandbox holds the row 1 despatch advice in the supplier role and a receipt advice in
        // the carrier role, under the key set below.
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(QJsonObject{
            {QStringLiteral("apiKey"), QStringLiteral("form-key")},
            {QStringLiteral("documents"),
             QJsonArray{document("00000000-0000-0000-0000-000000000001", "DespatchAdvices",
                                 "Supplier"),
                        document("00000000-0000-0000-0000-000000000002", "ReceiptAdvices",
                                 "Carrier")}}});
        // An assertion in SetUp stops the test before it runs against a sandbox that did not
        // start.
        ASSERT_TRUE(m_sandbox->IsRunning());
        // The data module is pointed at the sandbox with the same key it was started with.
        SEODM()->SetService(seo::TServiceEnvironment::Own, m_sandbox->BaseUrl());
        SEODM()->SetApiKey(QStringLiteral("form-key"));
    }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
};

TEST_F(SeoDetailFormStatusTest, TheStateAtTheServiceShowsInADialogOrTheRefusalInAMessage)
{
    // Row 1 is the outbound despatch advice the sandbox holds; row 2 is a receipt advice of
    // direction 0, which the company only carries.
    AddSeoRow({.Id = 1, .Direction = -1});
    AddSeoRow({.Id = 2, .Type = QStringLiteral("J"), .Direction = 0});
    // Documents assigned to the company as carrier are listed.
    SEODM()->SetCarrierStatus(true);
    {
        auto form = OpenForm(1);
        QStringList shown;
        // The dialog opens once the service has answered, on a thread of its own.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog =
                qobject_cast<seo::TSEOModalDetailForm *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            poll.stop();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Aktuelna statistika SEO dokumenata"));
            shown = dialog->StatisticsMemo->toPlainText().split(u'\n');
            SaveScreenshot(*dialog, QStringLiteral("detail-form-status-check.png"));
            dialog->reject();
        });
        poll.start();
        // The expectations that follow read what the poll stored while the dialog was open, so
        // they need the dialog to have been shown and rejected by the time the click returns.
        form->CheckStatusButton->click();
        // On failure the message texts are printed, so a refusal shown in a message is visible in
        // the test output.
        ASSERT_EQ(shown.size(), 9) << m_ui.MessageTexts().join(u'|').toStdString();
        EXPECT_EQ(shown[2], QStringLiteral("Status:Sent"));
        // The last details request sent the supplier role, the role the company holds for this
        // despatch advice.
        EXPECT_EQ(m_sandbox->Calls(QStringLiteral("DetailsById")).last()[u"role"].toString(),
                  QStringLiteral("Supplier"));
    }
    // A receipt advice the company only carries: the service would refuse it (403), so the
    // check is not offered, and its button says why.
    auto form = OpenForm(2);
    m_ui.ClearCalls();
    // The number of details requests is taken before the click, so the check below can show the
    // click sent none.
    const qsizetype asked = m_sandbox->Calls(QStringLiteral("DetailsById")).size();
    EXPECT_FALSE(form->CheckStatusButton->isEnabled());
    EXPECT_EQ(form->CheckStatusButton->toolTip(), seo::res::SEO_REASON_CARRIER_RECEIPT_ADVICE);
    // Clicking a disabled QPushButton does nothing, so no request, message or dialog follows and
    // the form stays open.
    form->CheckStatusButton->click();
    EXPECT_EQ(m_sandbox->Calls(QStringLiteral("DetailsById")).size(), asked);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// The demo's receipt advice TM-PR-0902, in which the buyer rejected two pots of our OT-0042/26,
// and that despatch advice, against the sandbox playing the demo scenario.
class SeoDetailFormReceiptLinesTest : public SeoDetailFormTest {
protected:
    void SetUp() override
    {
        SeoDetailFormTest::SetUp();
        // The sandbox is started with the demo scenario given at build time; without it the test
        // cannot run.
        ASSERT_TRUE(m_sandbox.IsRunning());
        ASSERT_TRUE(m_xmlFolder.isValid());
        // Signed XML files are written to a temporary folder, which QTemporaryDir removes when the
        // fixture is destroyed.
        SEODM()->SetFilesDir(seo::fsSignedXML, m_xmlFolder.path());
        SEODM()->SetService(seo::TServiceEnvironment::Own, m_sandbox.BaseUrl());
        SEODM()->SetApiKey(QStringLiteral("sandbox-key"));
        // The two rows are inserted with the service ids the demo scenario answers for: the
        // receipt advice as row 1, the despatch advice as row 2.
        s_db->Exec(QStringLiteral(
            "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, `number`, "
            "status, statusdate, userid) VALUES "
            "(1, '52b7feb3-8612-5734-b146-81e0bbc6714c', 'J', -1, 'TM-PR-0902', 'Received', "
            "'2026-12-01 14:38:00', 1), "
            "(2, '9e69f3ab-a30f-4875-81df-7567fa01f160', 'W', -1, 'OT-0042/26', "
            "'Delivery confirmed', '2026-11-27 14:05:11', 1)"));
    }

    // The table as shown: its captions, then a row per line.
    static QList<QStringList> Table(const QTableView &view)
    {
        // Row 0 of the result holds the column captions; each later row holds the display text of
        // every cell, empty for cells with no value.
        const QAbstractItemModel &model = *view.model();
        QList<QStringList> table(1);
        for (int column = 0; column < model.columnCount(); ++column)
            table[0] << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            table << cells;
        }
        return table;
    }

    edntest::TSandboxProcess m_sandbox{QStringLiteral(SEO_DEMO_SCENARIO)};
    QTemporaryDir m_xmlFolder;
};

// Until its XML is here a receipt advice shows why it has no lines; once "Preuzmi XML" has
// brought it, the buyer's note and each line with what was despatched, received, short and
// rejected. A despatch advice has no such lines, and the lines follow the list's row.
TEST_F(SeoDetailFormReceiptLinesTest, AReceiptAdviceShowsItsLinesOnceItsXmlIsHere)
{
    // Before its XML is downloaded the receipt advice shows the hint in place of the lines table.
    auto form = OpenForm(1);
    QTableView &lines = *form->ReceiptLinesTV;
    QLabel &hint = *form->ReceiptLinesHintLBL;
    EXPECT_FALSE(lines.isVisible());
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), seo::res::SEO_RECEIPT_LINES_NEED_XML);

    // Triggering the download action fetches the XML with no message; afterwards the lines, the
    // buyer's note and no hint are shown.
    form->Action(TActionId::DownloadXMLAction)->trigger();
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(lines.isVisible());
    EXPECT_FALSE(hint.isVisible());
    EXPECT_TRUE(form->ReceiptNotesLBL->isVisible());
    EXPECT_EQ(form->ReceiptNotesLBL->text(),
              QStringLiteral("Napomena kupca: Dva lonca oštećena u transportu."));
    const QList<QStringList> expected{
        {"Stavka", "Otpremljeno", "Primljeno", "Manjak", "Odbijeno", "Napomena"},
        {"Šerpa emajlirana 3 l", "60 H87", "60 H87", "", "", ""},
        {"Lonac inox 5 l", "40 H87", "38 H87", "", "2 H87",
         "Ulubljeni pri istovaru, dno napuklo."},
        {"Euro paleta 1200x800 mm", "3 H87", "3 H87", "", "", ""},
    };
    EXPECT_EQ(Table(lines), expected);
    // At the form's size every caption and quantity is read whole on its line, an item or a
    // note that is longer than its column wraps within its row, and every line is in view.
    QCoreApplication::processEvents();
    const QHeaderView &columns = *lines.horizontalHeader();
    const QAbstractItemView &view = lines;
    for (int column = 0; column < seo::ReceiptLinesModel::ColumnCount; ++column) {
        SCOPED_TRACE(column);
        // Every column is at least as wide as its caption needs.
        EXPECT_GE(columns.sectionSize(column), columns.sectionSizeHint(column));
        // Only the item and note columns may be narrower than their text, since they wrap within
        // the row.
        if (column != seo::ReceiptLinesModel::ItemColumn
            && column != seo::ReceiptLinesModel::NoteColumn) {
            EXPECT_GE(columns.sectionSize(column), view.sizeHintForColumn(column));
        }
    }
    // A scroll bar maximum of 0 means the columns fit the view's width.
    EXPECT_EQ(lines.horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_GE(lines.rowHeight(row), view.sizeHintForRow(row)) << row;
    // The bottom of the third line lies within the viewport, so every line is visible without
    // scrolling.
    EXPECT_GE(lines.viewport()->height(), lines.rowViewportPosition(2) + lines.rowHeight(2));
    SaveScreenshot(*form, QStringLiteral("receipt-advice-lines.png"));

    struct Step {
        const char *name;
        int row;
        QString hint; // empty: the lines show
    };
    // Each step moves the list to another row, and the form's lines follow: the despatch advice
    // shows the receipt-only hint and no rows, and back on the receipt advice the three lines
    // return with no new download.
    const Step steps[] = {
        {"the despatch advice", 2, seo::res::SEO_RECEIPT_LINES_RECEIPT_ONLY},
        {"back on the receipt advice", 1, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(List().Locate(QStringLiteral("seodocumentid"), step.row));
        EXPECT_EQ(lines.isVisible(), step.hint.isEmpty());
        EXPECT_EQ(hint.isVisible(), !step.hint.isEmpty());
        EXPECT_EQ(hint.text(), step.hint);
        EXPECT_EQ(form->ReceiptNotesLBL->isVisible(), step.hint.isEmpty());
        EXPECT_EQ(lines.model()->rowCount(), step.hint.isEmpty() ? 3 : 0);
    }
}

TEST_F(SeoDetailFormTest, ScreenshotsOfThePagesAndTheLinkWarning)
{
    AddHostDespatch(5'000'000'123, QStringLiteral("W-2026-00017"));
    AddSeoRow({.Id = 1, .Direction = -1, .Number = QStringLiteral("OT-0041/26"),
               .DocumentId = qint64(5'000'000'123), .Status = QStringLiteral("Sent")});
    // Every row gets a cancel reason, so the comment field appears in the general page screenshot.
    s_db->Exec(
        QStringLiteral("UPDATE seodocument SET cancelreason = 'Pogrešna količina na stavci 2'"));
    auto form = OpenForm(1);
    SaveScreenshot(*form, QStringLiteral("detail-form-general.png"));
    form->PageControl()->setCurrentWidget(form->FilesTS);
    SaveScreenshot(*form, QStringLiteral("detail-form-files.png"));

    // The host's real widget interaction is used, so the warning is a genuine QMessageBox.
    host::WidgetUserInteraction ui;
    // The zero timer runs inside the box's modal loop, saves its picture and accepts it so that
    // Message returns.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        SaveScreenshot(*box, QStringLiteral("detail-form-link-warning.png"));
        box->accept();
    });
    // The warning is composed as in the refused link, three lines joined by CRLF, with another
    // document's number as its link.
    ui.Message(host::IUserInteraction::Kind::Warning,
               QStringList{seo::res::SEO_DOC_ALLREADY_LINKED_WARNING,
                           seo::res::SEO_DOC_LINK_INFO_FMT.arg(QStringLiteral("OT-0043/26")),
                           seo::res::SEO_DOC_CHECK_EVIDENCE}
                   .join(QStringLiteral("\r\n")));
}

// The comment a cancellation asks for, as the host's own dialog asks it.
TEST_F(SeoDetailFormTest, ScreenshotOfTheCancellationComment)
{
    // The host's real input dialog is used, so the screenshot shows it as users see it.
    host::WidgetUserInteraction ui;
    // The zero timer runs inside the dialog's loop: it types the comment into the dialog's line
    // edit, fixes its width at 420, saves the picture and accepts the dialog.
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto *edit = dialog->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("Pogrešna količina na stavci 2, otprema se ponavlja"));
        dialog->resize(420, dialog->sizeHint().height());
        SaveScreenshot(*dialog, QStringLiteral("request-cancellation-comment.png"));
        qobject_cast<QDialog *>(dialog)->accept();
    });
    QString comment;
    // An accepted dialog makes InputQuery return true and leaves the typed text in comment.
    ASSERT_TRUE(ui.InputQuery(seo::res::DESPATCH_ADVICE_CANCELATION_COMMENT_CAP,
                              seo::res::DESPATCH_ADVICE_CANCELATION_COMMENT_PROMPT, comment));
    EXPECT_EQ(comment, QStringLiteral("Pogrešna količina na stavci 2, otprema se ponavlja"));
}

} // namespace
