// The five status requests end to end, from the detail form against a real seo-sandbox: the
// user's input, the post, the request awaiting its outcome, the fetch that brings the outcome,
// and the history that shows it.
#include "edispatchnote/sandboxprocess.h"
#include "modalcloser.h"
#include "support/screenshot.h"
#include "uifixture.h"

#include <seo/domain/actionid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/sync/changefetcher.h>
#include <seo/ui/seodetailform.h>
#include <seo/ui/seogetfileform.h>
#include <seo/ui/seohistoryframe.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/dbinifile.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using seo::SEODM;
using seo::SqlDataSet;
using seo::TActionId;
using seo::TSEODetailForm;
using Button = host::IUserInteraction::Button;

// The same key is given to the sandbox's configuration, to SEODM and to every ChangeFetcher below,
// so the module and the fetcher present the key the sandbox was started with.
const QString kKey = QStringLiteral("requests-key");
// The sandbox's CompanyId; SetUp writes the host's company code as "RS" followed by this number,
// so the host and the service name the same company.
const QString kCompany = QStringLiteral("100200300");

// A document of the scenario: its service id, model, number, the company's part in it and its
// state at the service.
QJsonObject Document(const char *id, const char *model, const char *number, const char *role,
                     QJsonObject details)
{
    // Builds one entry of the sandbox's "documents" list: the role goes in as a one-element array,
    // and details carries the state the service reports for the document.
    return {{QStringLiteral("Id"), QLatin1String(id)},
            {QStringLiteral("model"), QLatin1String(model)},
            {QStringLiteral("Number"), QLatin1String(number)},
            {QStringLiteral("IssueDate"), QStringLiteral("2026-12-04")},
            {QStringLiteral("roles"), QJsonArray{QLatin1String(role)}},
            {QStringLiteral("details"), details}};
}

// Six documents known both to the sandbox (da-1 to da-6) and to the host database (seodocumentid 1
// to 6, linked to host documents 101 to 106), plus two files for the start of transportation's
// picker.
class StatusRequestsTest : public UiFixture {
protected:
    // Must run at the start of each test, before OpenForm or Fetch, because m_sandbox stays null
    // until then. lateOutcomes goes into the sandbox's configuration; ALateOutcomeIsPendingFirst
    // passes true and expects the outcome only on the second fetch.
    void StartSandbox(bool lateOutcomes)
    {
        const QJsonObject sent{{QStringLiteral("Status"), QStringLiteral("Sent")}};
        const QJsonObject received{{QStringLiteral("Status"), QStringLiteral("Received")}};
        // Carries the same start time that SetUp writes into row 5, so the service and the list
        // agree that document 5 is under way.
        const QJsonObject underWay{
            {QStringLiteral("Status"), QStringLiteral("Received")},
            {QStringLiteral("TransportationStartDate"), QStringLiteral("2026-12-04T07:30:00")}};
        const QJsonObject cancelled{{QStringLiteral("Status"), QStringLiteral("Cancelled")}};
        // The Id of each document here matches the seoid of a row written in SetUp; that match is
        // how a fetched outcome lands on the right row.
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(QJsonObject{
            {QStringLiteral("apiKey"), kKey},
            {QStringLiteral("company"), QJsonObject{{QStringLiteral("CompanyId"), kCompany}}},
            {QStringLiteral("lateOutcomes"), lateOutcomes},
            {QStringLiteral("documents"),
             QJsonArray{
                 Document("da-1", "DespatchAdvices", "OT-1/26", "Supplier", sent),
                 Document("da-2", "DespatchAdvices", "OT-2/26", "Supplier", sent),
                 Document("ra-3", "ReceiptAdvices", "PR-3/26", "Supplier", received),
                 Document("ra-4", "ReceiptAdvices", "PR-4/26", "Supplier", received),
                 Document("da-5", "DespatchAdvices", "OT-5/26", "Customer", underWay),
                 // Cancelled at the service already; the company's list does not know yet.
                 Document("da-6", "DespatchAdvices", "OT-6/26", "Supplier", cancelled),
             }}});
        ASSERT_TRUE(m_sandbox->IsRunning());
        // The service and the key are set only after the sandbox reports that it is running.
        SEODM()->SetService(seo::TServiceEnvironment::Own, m_sandbox->BaseUrl());
        SEODM()->SetApiKey(kKey);
    }

    void SetUp() override
    {
        UiFixture::SetUp();
        // Writes the host company's code so that it carries kCompany.
        host::TDBIniFile(s_db->Connection())
            .WriteString(QStringLiteral("CompanyInfo"), QStringLiteral("Code"),
                         QStringLiteral("RS") + kCompany);
        // Every host document below belongs to partner 9.
        s_db->Exec(QStringLiteral("INSERT INTO partner (partnerid, `name`, code) VALUES "
                                  "(9, 'Kupac d.o.o.', '200300400')"));
        // Each SEO document linked to a host document of its own, issued the same day.
        const std::tuple<int, const char *, const char *, int, const char *, const char *> rows[] = {
            {1, "da-1", "W", -1, "OT-1/26", "Sent"},
            {2, "da-2", "W", -1, "OT-2/26", "Sent"},
            {3, "ra-3", "J", -1, "PR-3/26", "Received"},
            {4, "ra-4", "J", -1, "PR-4/26", "Received"},
            {5, "da-5", "W", 1, "OT-5/26", "Received"},
            {6, "da-6", "W", -1, "OT-6/26", "Sent"},
        };
        // Host document ids are 100 + id, and the host direction is the negated SEO direction. For
        // example, row 5 (seodirection 1) gets host direction -1, and the other rows (-1) get 1.
        // Host numbers run from D-101 to D-106.
        for (const auto &[id, seoId, type, direction, number, status] : rows) {
            s_db->Exec(QStringLiteral("INSERT INTO document (documentid, documenttype, direction, "
                                      "`number`, documentissuedate, partnerid) VALUES "
                                      "(?, ?, ?, ?, '2026-12-04', 9)"),
                       {100 + id, QLatin1String(type), -direction,
                        QStringLiteral("D-%1").arg(100 + id)});
            // The statuses are the list's view of each document. Row 6 says Sent while the sandbox
            // already has it Cancelled, which is what the refused-request test relies on.
            s_db->Exec(QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, "
                                      "seodirection, `number`, documentid, status, statusdate, "
                                      "userid) VALUES (?, ?, ?, ?, ?, ?, ?, NOW(), 1)"),
                       {id, QLatin1String(seoId), QLatin1String(type), direction,
                        QLatin1String(number), 100 + id, QLatin1String(status)});
        }
        // Row 5 gets the transportation start that the sandbox's underWay details also carry.
        s_db->Exec(QStringLiteral("UPDATE seodocument SET transportationstartdate = "
                                  "'2026-12-04 07:30:00' WHERE seodocumentid = 5"));
        // The two files are written into the temporary directory with a minimal body that starts
        // with a PDF header. Their paths are kept in m_paths for the picker.
        ASSERT_TRUE(m_files.isValid());
        for (const char *name : {"CMR-2026-1141.pdf", "izjava-vozaca.pdf"}) {
            QFile file(m_files.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n% potpisana otpremnica\n");
            m_paths << file.fileName();
        }
    }

    // The form is given no id, so the Locate before it is built is what decides which document it
    // shows. The list is opened only if it is closed, because Fetch closes it to force a reread.
    std::unique_ptr<TSEODetailForm> OpenForm(int id)
    {
        SqlDataSet &list = *SEODM()->SeoDocumentZQ;
        if (!list.IsOpen())
            list.Open();
        EXPECT_TRUE(list.Locate(QStringLiteral("seodocumentid"), id));
        auto form = std::make_unique<TSEODetailForm>(nullptr);
        form->show();
        return form;
    }

    // Today's changes, as "SEO promene" reads them.
    void Fetch()
    {
        // A client of its own against the sandbox, running the same change fetch the module runs,
        // for today only.
        edn::TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        edn::TEDispatchNoteClient client(settings);
        // The fetcher writes through the logged-in user's connection, by its connection name.
        seo::ChangeFetcher fetcher(client, kKey, m_security->Connection().connectionName(), 0);
        EXPECT_TRUE(fetcher.Run(QDate::currentDate(), QDate::currentDate()));
        // Closing the list makes the next OpenForm reopen it and so read the statuses the fetch
        // stored.
        SEODM()->SeoDocumentZQ->Close();
    }

    // The acceptance history of the form's document: each event's type code, newest first.
    static QStringList History(TSEODetailForm &form)
    {
        // Triggering the action is what fills seoeventZQ with the form document's events; the loop
        // then reads them in the dataset's order.
        form.Action(TActionId::getAcceptanceHistoryAction)->trigger();
        const SqlDataSet &events = *SEODM()->seoeventZQ;
        QStringList types;
        for (int row = 0; row < events.RecordCount(); ++row)
            types << events.ValueAt(row, events.FieldIndex(QStringLiteral("type"))).toString();
        return types;
    }

    // Answers the start of transportation's file picker with the two files.
    void PickTwoFilesWhenAsked()
    {
        // click() on the start of transportation's button blocks inside the picker's modal loop,
        // so the answer has to come from a timer firing within that loop. It polls every 10 ms
        // until a picker is the active modal widget. The timer belongs to m_pollOwner, so it lives
        // as long as the fixture does.
        auto *poll = new QTimer(this->m_pollOwner.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            auto *picker = qobject_cast<seo::TSEOGetFileForm *>(QApplication::activeModalWidget());
            if (picker == nullptr)
                return;
            // The timer is stopped on the first picker it finds, so only one picker is answered
            // per call.
            poll->stop();
            EXPECT_EQ(picker->windowTitle(), QStringLiteral("Početak vožnje"));
            // The files are handed over as if they had been dropped on the picker, and then the
            // picker is accepted.
            picker->HandleDropFiles(m_paths);
            SaveScreenshot(*picker, QStringLiteral("request-file-picker.png"));
            picker->accept();
        });
        poll->start();
    }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
    QTemporaryDir m_files;
    QStringList m_paths;
    // The parent of every poll timer, released together with the fixture.
    std::unique_ptr<QObject> m_pollOwner = std::make_unique<QObject>();
};

// Each request goes out, waits for its outcome (its button greyed), and after the fetch the
// history shows it succeeded and the document has moved on.
TEST_F(StatusRequestsTest, EachRequestGoesOutAndItsOutcomeComesBack)
{
    // false: each outcome comes back on the first fetch.
    StartSandbox(false);
    // row is the seodocumentid. button is a pointer to a member, so one loop can find the right
    // button on each freshly opened form.
    struct Case {
        const char *name;
        int row;
        QPushButton *TSEODetailForm::*button;
        QList<Button> answers; // to the questions asked first
        QString comment;       // typed into the cancellation's query
        const char *status;    // the document's status after the fetch
        QString kind;          // how the history names the request
    };
    // Rows 1 and 2 are despatch advices sent as supplier, 3 and 4 are receipt advices, and 5 is a
    // despatch advice under way with the company as customer. The start of transportation leaves
    // the status at Sent.
    const Case cases[] = {
        {"cancellation", 1, &TSEODetailForm::CancelDespatchButton, {Button::Yes},
         QStringLiteral("Pogrešna količina"), "Cancelled",
         seo::res::REQUEST_KIND_CANCELLATION_CAPTION},
        {"start of transportation", 2, &TSEODetailForm::TransportationStartBtn, {}, {}, "Sent",
         seo::res::REQUEST_KIND_TRANSPORT_START_CAPTION},
        {"acceptance", 3, &TSEODetailForm::AcceptReceiptButton, {}, {}, "Accepted",
         seo::res::REQUEST_KIND_ACCEPTANCE_CAPTION},
        {"rejection", 4, &TSEODetailForm::RejectReceiptButton, {Button::Yes}, {}, "Rejected",
         seo::res::REQUEST_KIND_REJECTION_CAPTION},
        {"delivery confirmation", 5, &TSEODetailForm::deliveryConfirmationBtn, {}, {},
         "Delivery confirmed", seo::res::REQUEST_KIND_DELIVERY_CAPTION},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing makes MessageTexts().last() belong to this case alone.
        m_ui.ClearCalls();
        // Answers and the comment are queued before the click, because the dialogs are answered
        // from these queues while click() runs.
        for (const Button answer : c.answers)
            m_ui.QueueMessageAnswer(answer);
        if (!c.comment.isEmpty())
            m_ui.QueueInput(c.comment);
        if (c.row == 2)
            PickTwoFilesWhenAsked();
        auto form = OpenForm(c.row);
        // Applies the member pointer to this case's form.
        QPushButton *button = (*form).*c.button;
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        button->click();
        EXPECT_EQ(m_ui.MessageTexts().last(), seo::res::REQUEST_SUCCESSFULLY_SENT);
        EXPECT_FALSE(button->isEnabled()) << "it waits for the outcome";
        EXPECT_EQ(button->toolTip(), seo::res::SEO_REASON_REQUEST_AWAITED);
        // Right after sending, the history holds exactly one line, the pending request.
        EXPECT_EQ(History(*form), QStringList{QStringLiteral("DocumentRequest.Pending")});
        // Read from the current record of the events that History just loaded.
        const QString requestId = SEODM()->seoeventZQ->Value(QStringLiteral("requestId")).toString();
        // The request's XML, kept under its identifier, is on the files page at once.
        QStringList files;
        for (int item = 0; item < form->FilesLB->count(); ++item)
            files << form->FilesLB->item(item)->text();
        // Exactly one entry on the files page contains the request's id.
        EXPECT_EQ(files.filter(requestId).size(), 1) << files.join(u'\n').toStdString();
        // The user shown is the one with userid 1, the user the fixture logs in.
        EXPECT_EQ(form->userDBE->text(), QStringLiteral("Ana Jovanović"));
        form->close();

        // Fetch closes the list, so the form is opened anew to read the stored outcome.
        Fetch();
        form = OpenForm(c.row);
        EXPECT_EQ(SEODM()->SeoDocumentZQ->Value(QStringLiteral("status")).toString(),
                  QLatin1String(c.status));
        // One line for the request: its outcome in place of its wait, with its kind and id.
        EXPECT_EQ(History(*form), QStringList{QStringLiteral("DocumentRequest.Succeeded")});
        // Column 2 of the history grid names the request's kind and column 3 holds its id; the id
        // column must be visible.
        const QAbstractItemModel &grid = *form->HistoryFrame1->DBGrid->model();
        EXPECT_EQ(grid.index(0, 2).data().toString(), c.kind);
        EXPECT_EQ(grid.index(0, 3).data().toString(), requestId);
        EXPECT_FALSE(form->HistoryFrame1->DBGrid->isColumnHidden(3));
        if (c.row == 2) {
            // Only the start of transportation fills the actual despatch time, in both the form
            // and the list.
            EXPECT_FALSE(form->actualdespatchDBE->text().isEmpty())
                << "the confirmed start shows in the form";
            EXPECT_FALSE(SEODM()->SeoDocumentZQ->Text(QStringLiteral("actualdespatchdatetime"))
                             .isEmpty())
                << "and in the list";
        }
        if (c.row == 2) {
            form->PageControl()->setCurrentWidget(form->HistoryTS);
            SaveScreenshot(*form, QStringLiteral("request-history.png"));
        }
        // After a succeeded outcome the button stays disabled, on the newly opened form as well.
        EXPECT_FALSE(((*form).*c.button)->isEnabled()) << "nothing is sent twice";
        form->close();
    }
    // The posted documents, as the service got them.
    const QJsonArray calls = m_sandbox->Calls(QStringLiteral("PostRequest"));
    // One post for each of the five cases.
    EXPECT_EQ(calls.size(), 5);
}

// A request the service refuses comes back failed, with its business messages in the history.
TEST_F(StatusRequestsTest, ARefusedRequestShowsFailedWithTheServicesReason)
{
    // Row 6 is Sent in the list but already Cancelled at the service. The post itself is accepted,
    // and the refusal arrives only with the fetch.
    StartSandbox(false);
    m_ui.QueueMessageAnswer(Button::Yes);
    // An empty comment answers the cancellation's query.
    m_ui.QueueInput(QString());
    auto form = OpenForm(6);
    form->CancelDespatchButton->click();
    EXPECT_EQ(m_ui.MessageTexts().last(), seo::res::REQUEST_SUCCESSFULLY_SENT);
    form->close();
    Fetch();
    form = OpenForm(6);
    EXPECT_EQ(History(*form).first(), QStringLiteral("DocumentRequest.Failed"));
    const SqlDataSet &events = *SEODM()->seoeventZQ;
    QStringList lines;
    // Gathers the business messages of the newest event, the current record after History.
    SEODM()->ComposeBusinessMessages(events.Value(QStringLiteral("seoeventid")).toString(), lines);
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("DocumentAlreadyCancelled")))
        << lines.join(u'\n').toStdString();
    // Failed: the user may try again once the list knows the document's state.
    EXPECT_TRUE(SEODM()->AwaitedResponseCodes(106).isEmpty());
}

// Asked and answered No, or a comment query cancelled: nothing goes out.
TEST_F(StatusRequestsTest, ACancellationNotConfirmedSendsNothing)
{
    StartSandbox(false);
    // The first click is refused at the question. The second is answered Yes and then has its
    // comment query cancelled. Neither posts, and the button stays usable.
    auto form = OpenForm(1);
    m_ui.QueueMessageAnswer(Button::No);
    form->CancelDespatchButton->click();
    m_ui.QueueMessageAnswer(Button::Yes);
    m_ui.QueueInputCancel();
    form->CancelDespatchButton->click();
    EXPECT_TRUE(m_sandbox->Calls(QStringLiteral("PostRequest")).isEmpty());
    EXPECT_TRUE(form->CancelDespatchButton->isEnabled());
}

// The service answers late: Pending on one fetch, Succeeded on the next.
TEST_F(StatusRequestsTest, ALateOutcomeIsPendingFirst)
{
    // true: the sandbox holds back each outcome, so the first fetch finds the request still
    // pending.
    StartSandbox(true);
    auto form = OpenForm(3);
    form->AcceptReceiptButton->click();
    form->close();
    Fetch();
    form = OpenForm(3);
    // After the first fetch the status is unchanged and the button stays disabled while the
    // outcome is awaited.
    EXPECT_EQ(SEODM()->SeoDocumentZQ->Value(QStringLiteral("status")).toString(),
              QStringLiteral("Received"));
    EXPECT_FALSE(form->AcceptReceiptButton->isEnabled()) << "still awaited";
    form->close();
    Fetch();
    form = OpenForm(3);
    // The second fetch brings the outcome and moves the document on.
    EXPECT_EQ(SEODM()->SeoDocumentZQ->Value(QStringLiteral("status")).toString(),
              QStringLiteral("Accepted"));
    EXPECT_TRUE(History(*form).contains(QStringLiteral("DocumentRequest.Succeeded")));
}

} // namespace

namespace {

// The demo's buyer Tehnomarket answers the company's OT-0042/26 with receipt advice TM-PR-0902:
// the fetch links it to OT-0042/26's host document, and once its XML gives its own issue date
// it is rejected without anyone linking it by hand.
class DemoReceiptAdviceTest : public UiFixture {};

// Loads the demo rows into this fixture's database, starts the demo scenario's sandbox and fetches
// the scenario's day. The receipt advice must come out linked to the host document of the despatch
// advice it answers.
TEST_F(DemoReceiptAdviceTest, AReceiptAdviceForOurDespatchAdviceIsRejectedWithoutAManualLink)
{
    LoadDemoData();
    edntest::TSandboxProcess sandbox{QStringLiteral(SEO_DEMO_SCENARIO)};
    ASSERT_TRUE(sandbox.IsRunning());
    const QString key = QStringLiteral("sandbox-key");
    SEODM()->SetService(seo::TServiceEnvironment::Own, sandbox.BaseUrl());
    SEODM()->SetApiKey(key);
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    // The downloaded XML needs directories to go into, so both are set under a temporary
    // directory.
    SEODM()->SetFilesDir(seo::fsSignedXML, files.filePath(QStringLiteral("xml")));
    SEODM()->SetFilesDir(seo::fsGenXML, files.filePath(QStringLiteral("generated")));
    edn::TServiceSettings settings;
    settings.BaseUrl = sandbox.BaseUrl();
    edn::TEDispatchNoteClient client(settings);
    const auto fetch = [&](const QDate &day) {
        seo::ChangeFetcher fetcher(client, key, m_security->Connection().connectionName(), 0);
        EXPECT_TRUE(fetcher.Run(day, day));
        SEODM()->SeoDocumentZQ->Close();
    };
    // A fixed day of the demo scenario, on which the receipt advice is fetched.
    fetch(QDate(2026, 12, 1));

    SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    // Locating makes this row the current one, so the form built next shows it.
    ASSERT_TRUE(list.Locate(QStringLiteral("number"), QStringLiteral("TM-PR-0902")));
    EXPECT_EQ(list.Text(QStringLiteral("DocumentNumber")), QStringLiteral("OT-0042/26"))
        << "linked to the host document of the despatch advice it answers";
    auto form = std::make_unique<TSEODetailForm>(nullptr);
    form->show();
    // Rejection stays disabled until the receipt advice's own issue date is known, and the tooltip
    // gives that reason.
    EXPECT_FALSE(form->RejectReceiptButton->isEnabled());
    EXPECT_EQ(form->RejectReceiptButton->toolTip(),
              seo::res::SEO_REASON_RECEIPT_ISSUE_DATE_UNKNOWN);

    // Downloading the XML supplies the issue date, which enables rejection.
    form->Action(TActionId::DownloadXMLAction)->trigger();
    ASSERT_TRUE(form->RejectReceiptButton->isEnabled()) << form->RejectReceiptButton->toolTip().toStdString();
    m_ui.ClearCalls();
    m_ui.QueueMessageAnswer(Button::Yes);
    form->RejectReceiptButton->click();
    EXPECT_EQ(m_ui.MessageTexts().last(), seo::res::REQUEST_SUCCESSFULLY_SENT);
    form->close();
    const QJsonArray posted = sandbox.Calls(QStringLiteral("PostRequest"));
    ASSERT_EQ(posted.size(), 1);

    // Today's fetch brings the rejection's outcome. The list is closed by the fetch and reopened
    // here to see it.
    fetch(QDate::currentDate());
    list.Open();
    ASSERT_TRUE(list.Locate(QStringLiteral("number"), QStringLiteral("TM-PR-0902")));
    EXPECT_EQ(list.Value(QStringLiteral("status")).toString(), QStringLiteral("Rejected"));
}

} // namespace
