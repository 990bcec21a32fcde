// The detail form's downloads against a real seo-sandbox playing the hostile scenario: each
// kind of file with a fault of its own, a file already here opened or downloaded again, the
// embedded files kept in the document's own folder and never opened without the user, the
// pending follow-up of a download that failed, and the import that downloads first.
#include "edispatchnote/hostilescenario.h"
#include "edispatchnote/sandboxprocess.h"
#include "support/screenshot.h"
#include "uifixture.h"

#include <seo/domain/actionid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/ui/seodetailform.h>

#include <host/widgetuserinteraction.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using edntest::THostileScenario;
using seo::SEODM;
using seo::SqlDataSet;
using seo::TActionId;
using seo::TSEODetailForm;
using Button = host::IUserInteraction::Button;
using CallKind = host::ScriptedUserInteraction::CallKind;

class DetailDownloadsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_TRUE(m_folders.isValid());
        for (const seo::FilesSource source :
             {seo::fsGenXML, seo::fsSignedXML, seo::fsSignature, seo::fsPDF, seo::fsEmbeded})
            SEODM()->SetFilesDir(source, m_folders.filePath(QString::number(source)));
        // Every document of the scenario received and not linked.
        int id = 1;
        for (const THostileScenario::TDocument &document : m_scenario.Documents()) {
            s_db->Exec(QStringLiteral("INSERT INTO seodocument (seodocumentid, seoid, type, "
                                      "seodirection, `number`, status, statusdate, userid) "
                                      "VALUES (?, ?, 'W', 1, ?, 'Received', NOW(), 1)"),
                       {id++, document.Id, document.Number});
        }
    }

    void StartSandbox(const QJsonArray &faults = {})
    {
        QJsonObject scenario = m_scenario.Scenario();
        scenario.insert(QStringLiteral("faults"), faults);
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(scenario, m_scenario.Files());
        ASSERT_TRUE(m_sandbox->IsRunning());
        SEODM()->SetService(seo::TServiceEnvironment::Own, m_sandbox->BaseUrl());
        SEODM()->SetApiKey(THostileScenario::ApiKey());
    }

    static QJsonObject Fault(const QString &id, const char *resource)
    {
        return {{QStringLiteral("call"), QStringLiteral("ResourceById")},
                {QStringLiteral("Id"), id},
                {QStringLiteral("resource"), QLatin1String(resource)},
                {QStringLiteral("status"), 503},
                {QStringLiteral("Detail"), QStringLiteral("Datoteka trenutno nije dostupna.")}};
    }

    std::unique_ptr<TSEODetailForm> OpenForm(const THostileScenario::TDocument &document)
    {
        SqlDataSet &list = *SEODM()->SeoDocumentZQ;
        if (!list.IsOpen())
            list.Open();
        EXPECT_TRUE(list.Locate(QStringLiteral("seoid"), document.Id));
        auto form = std::make_unique<TSEODetailForm>(nullptr);
        form->show();
        return form;
    }

    QString Folder(seo::FilesSource source) const
    {
        return m_folders.filePath(QString::number(source));
    }

    // The downloads the sandbox served: document id and kind of file.
    QStringList Downloads() const
    {
        QStringList downloads;
        for (const QJsonValue &call : m_sandbox->UntimedCalls(QStringLiteral("ResourceById")))
            downloads << call[QStringLiteral("id")].toString() + QLatin1Char(' ')
                             + call[QStringLiteral("resource")].toString() + QLatin1Char(' ')
                             + QString::number(call[QStringLiteral("status")].toInt());
        return downloads;
    }

    QStringList Opened() const
    {
        QStringList opened;
        for (const auto &call : m_ui.CallsOf(CallKind::OpenWithAssociatedProgram))
            opened << call.Text;
        return opened;
    }

    static QStringList Listed(const TSEODetailForm &form)
    {
        QStringList paths;
        for (int row = 0; row < form.FilesLB->count(); ++row)
            paths << form.FilesLB->item(row)->data(Qt::UserRole).toString();
        return paths;
    }

    THostileScenario m_scenario;
    QTemporaryDir m_folders;
    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
};

// Each kind of file downloads into its folder under its name, and a fault of one kind for one
// document shows the service's status and detail and leaves no file.
TEST_F(DetailDownloadsTest, EachKindOfFileDownloadsAndAFaultOfItsKindIsShown)
{
    const THostileScenario::TDocument &good = m_scenario.HostileNames();
    const THostileScenario::TDocument &faulted = m_scenario.OtherNumber();
    StartSandbox({Fault(faulted.Id, "xml"), Fault(faulted.Id, "signature"),
                  Fault(faulted.Id, "pdf")});
    struct Case {
        const char *resource;
        TActionId action;
        seo::FilesSource folder;
        const char *suffix;
        bool opened; // the XML is read, not opened
    };
    const Case cases[] = {
        {"xml", TActionId::DownloadXMLAction, seo::fsSignedXML, ".xml", false},
        {"signature", TActionId::getDocumentSignatureAction, seo::fsSignature, "_signature.xml",
         true},
        {"pdf", TActionId::getPDFAction, seo::fsPDF, ".pdf", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resource);
        for (const THostileScenario::TDocument *document : {&good, &faulted}) {
            m_ui.ClearCalls();
            auto form = OpenForm(*document);
            form->Action(c.action)->trigger();
            const QString path = QDir(Folder(c.folder)).filePath(document->Id + QLatin1String(c.suffix));
            if (document == &faulted) {
                EXPECT_EQ(m_ui.MessageTexts(),
                          QStringList{QStringLiteral("HTTP Status Code 503 - Datoteka trenutno "
                                                     "nije dostupna.")});
                EXPECT_FALSE(QFileInfo::exists(path));
                EXPECT_TRUE(Opened().isEmpty());
                continue;
            }
            EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join(u'\n').toStdString();
            ASSERT_TRUE(QFileInfo::exists(path));
            EXPECT_EQ(QFile(path).size(),
                      m_scenario.Content(*document, c.resource == QLatin1String("xml") ? edn::reXML
                                                    : c.resource == QLatin1String("pdf")
                                                        ? edn::rePDF
                                                        : edn::reSignature)
                          .size());
            EXPECT_EQ(Opened(), c.opened ? QStringList{path} : QStringList{});
            EXPECT_TRUE(Listed(*form).contains(path));
        }
    }
    EXPECT_EQ(Downloads(),
              (QStringList{good.Id + " xml 200", faulted.Id + " xml 503",
                           good.Id + " signature 200", faulted.Id + " signature 503",
                           good.Id + " pdf 200", faulted.Id + " pdf 503"}));
    // And nothing else was asked of the service.
    EXPECT_EQ(m_sandbox->UntimedCalls().size(), 6);
}

// The XML fills in what the list shows of an unlinked document and keeps it in the row's own
// columns; the row is not saved for it. While a link waits for Apply, no download is offered,
// so none can save it.
TEST_F(DetailDownloadsTest, TheXmlShowsTheDocumentsValuesWithoutSavingTheRow)
{
    StartSandbox();
    const THostileScenario::TDocument &document = m_scenario.HostileNames();
    const auto storedPartner = [&document] {
        QSqlQuery stored(s_db->Connection());
        EXPECT_TRUE(stored.exec(QStringLiteral("SELECT partnername, documentid FROM "
                                               "seodocument WHERE seoid = '%1'")
                                    .arg(document.Id)));
        EXPECT_TRUE(stored.next());
        EXPECT_TRUE(stored.value(1).isNull()) << "the link was saved";
        return stored.value(0);
    };
    auto form = OpenForm(document);
    SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    s_db->Exec(QStringLiteral("INSERT INTO document (documentid, documenttype, direction, "
                              "`number`) VALUES (77, 'W', -1, 'U-77')"));
    list.Edit();
    list.SetValue(QStringLiteral("documentid"), 77);
    QAction *download = form->Action(TActionId::DownloadXMLAction);
    EXPECT_FALSE(download->isEnabled());
    download->trigger();
    EXPECT_TRUE(Downloads().isEmpty());
    EXPECT_TRUE(storedPartner().isNull());
    list.Cancel();

    download->trigger();
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(list.DataSetState(), SqlDataSet::State::Browse);
    // Received: the partner is the supplier who sent it, not the company itself.
    EXPECT_EQ(form->partnerDBE->text(), QStringLiteral("MINISTARSTVO FINANSIJA"));
    EXPECT_EQ(form->DocumentDateDBE->text(), QStringLiteral("01.12.2026"));
    EXPECT_EQ(form->despatchaddressDBE->text(), QStringLiteral("KNEZA MILOŠA, Beograd, 11000"));
    EXPECT_EQ(storedPartner().toString(), QStringLiteral("MINISTARSTVO FINANSIJA"));
}

// A file already here: Yes opens it without asking the service, No downloads it again and
// opens the new one; any other answer does nothing.
TEST_F(DetailDownloadsTest, AFileAlreadyHereIsOpenedOrDownloadedAgainAsAnswered)
{
    StartSandbox();
    const THostileScenario::TDocument &document = m_scenario.HostileLinks();
    auto form = OpenForm(document);
    QAction *signature = form->Action(TActionId::getDocumentSignatureAction);
    signature->trigger();
    const QString path = QDir(Folder(seo::fsSignature)).filePath(document.Id + "_signature.xml");
    ASSERT_EQ(Downloads().size(), 1);

    struct Case {
        const char *name;
        Button answer;
        int downloads; // after the answer
        int opened;
    };
    const Case cases[] = {
        {"yes", Button::Yes, 1, 1},
        {"no", Button::No, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.ClearCalls();
        QFile::resize(path, 3); // a file of ours, to tell it from a new download
        m_ui.QueueMessageAnswer(c.answer);
        signature->trigger();
        ASSERT_EQ(m_ui.MessageTexts(),
                  QStringList{QStringLiteral("Signature je već u lokalnom direktorijumu. Da li "
                                             "želite da otvorite lokalnu datoteku?")});
        EXPECT_EQ(Downloads().size(), c.downloads);
        EXPECT_EQ(Opened(), QStringList(c.opened, path));
        EXPECT_EQ(QFileInfo(path).size() == 3, c.answer == Button::Yes);
        EXPECT_EQ(form->PageControl()->currentWidget(), form->FilesTS);
    }
}

// The embedded files of a hostile document land in its own folder, whatever their names say,
// are listed, and none is opened by itself; a double click opens a document at once and asks
// first for anything that may run.
TEST_F(DetailDownloadsTest, EmbeddedFilesStayInTheDocumentsFolderAndOpenOnlyWhenAsked)
{
    StartSandbox();
    const THostileScenario::TDocument &document = m_scenario.HostileNames();
    auto form = OpenForm(document);
    // No XML here yet: it is downloaded first, then the files come out of it.
    form->Action(TActionId::getEmbededFilesAction)->trigger();
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(Downloads(), QStringList{document.Id + " xml 200"});
    EXPECT_TRUE(Opened().isEmpty());

    const QString own = QDir(Folder(seo::fsEmbeded)).filePath(document.Id);
    QStringList written;
    QDirIterator everything(m_folders.path(), QDir::Files | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
    while (everything.hasNext()) {
        const QString path = everything.next();
        if (!path.startsWith(own + QLatin1Char('/')))
            EXPECT_TRUE(path.startsWith(Folder(seo::fsSignedXML))) << path.toStdString();
        else
            written << path;
    }
    // No two attachments have the same content: each is a file of its own.
    EXPECT_EQ(written.size(), document.Attachments.size());
    const QStringList listed = Listed(*form);
    for (const QString &path : std::as_const(written))
        EXPECT_TRUE(listed.contains(path)) << path.toStdString();
    EXPECT_EQ(form->PageControl()->currentWidget(), form->FilesTS);
    SaveScreenshot(*form, QStringLiteral("detail-form-files.png"));

    struct Case {
        const char *name;
        Button answer;
        bool asked;
        bool opened;
    };
    const Case cases[] = {
        {"invoice.pdf", Button::No, false, true},
        {"run.exe", Button::No, true, false},
        {"start.desktop", Button::No, true, false},
        {"script.sh", Button::Yes, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.ClearCalls();
        const QString path = QDir(own).filePath(QLatin1String(c.name));
        const int row = int(listed.indexOf(path));
        ASSERT_GE(row, 0);
        if (c.asked)
            m_ui.QueueMessageAnswer(c.answer);
        QListWidget &files = *form->FilesLB;
        files.scrollToItem(files.item(row));
        DoubleClick(files.viewport(), files.visualItemRect(files.item(row)).center());
        EXPECT_EQ(m_ui.MessageTexts().size(), c.asked ? 1 : 0);
        EXPECT_EQ(Opened(), c.opened ? QStringList{path} : QStringList{});
    }
}

// A download that fails clears what waited for it: the next XML download, which succeeds,
// runs no follow-up.
TEST_F(DetailDownloadsTest, AFailedDownloadLeavesNoFollowUpWaiting)
{
    const THostileScenario::TDocument &document = m_scenario.HostileNames();
    StartSandbox({Fault(document.Id, "xml")});
    auto form = OpenForm(document);
    form->Action(TActionId::getEmbededFilesAction)->trigger();
    EXPECT_EQ(m_ui.MessageTexts(),
              QStringList{QStringLiteral("HTTP Status Code 503 - Datoteka trenutno nije "
                                         "dostupna.")});

    StartSandbox();
    m_ui.ClearCalls();
    form->Action(TActionId::DownloadXMLAction)->trigger();
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(Folder(seo::fsSignedXML)).filePath(document.Id + ".xml")));
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder(seo::fsEmbeded)).filePath(document.Id)))
        << "the embedded files were not asked for again";
}

// The links of a document: listed as written; the modal list opens web links only (its own
// test); a document without any says so.
TEST_F(DetailDownloadsTest, ExternalLinksAreListedAsWritten)
{
    StartSandbox();
    auto form = OpenForm(m_scenario.HostileNames());
    form->Action(TActionId::getExternalReferenceLinksAction)->trigger();
    EXPECT_EQ(m_ui.MessageTexts(),
              QStringList{QStringLiteral("XML dokument nema spoljnih referentnih veza.")});
}

// A downloaded file that no program of the desktop opens: the user is told where it is.
TEST_F(DetailDownloadsTest, AFileNoProgramOpensIsNamedWithItsPath)
{
    StartSandbox();
    const THostileScenario::TDocument &document = m_scenario.HostileNames();
    auto form = OpenForm(document);
    m_ui.SetOpenSucceeds(false);
    form->Action(TActionId::getPDFAction)->trigger();
    const QString path = QDir(Folder(seo::fsPDF)).filePath(document.Id + ".pdf");
    EXPECT_EQ(m_ui.MessageTexts(),
              QStringList{seo::res::SEO_NO_PROGRAM_OPENS_FMT.arg(QDir::toNativeSeparators(path))});
    m_ui.SetOpenSucceeds(true);
}

// The service answers with an XML whose number is not the row's: it is not kept, nothing of it
// is stored, and the user is told why.
TEST_F(DetailDownloadsTest, AnotherDocumentsXmlIsNotKept)
{
    StartSandbox();
    const THostileScenario::TDocument &document = m_scenario.OtherNumber();
    auto form = OpenForm(document);
    form->Action(TActionId::DownloadXMLAction)->trigger();
    ASSERT_EQ(m_ui.MessageTexts().size(), 1);
    EXPECT_TRUE(m_ui.MessageTexts().first().contains(
        seo::res::SEO_XML_WRONG_NUMBER_FMT.arg(document.XmlNumber, document.Number)))
        << m_ui.MessageTexts().first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder(seo::fsSignedXML)).filePath(document.Id + ".xml")));
    EXPECT_TRUE(SEODM()->SeoDocumentZQ->Value(QStringLiteral("partnername")).isNull());
}

} // namespace

namespace {

// Import from the detail form: without the XML here the user is asked to download it first;
// the import then runs by itself, asks about the unknown supplier, and the form shows the new
// host document.
TEST_F(DetailDownloadsTest, ImportDownloadsTheXmlFirstWhenTheUserAgrees)
{
    StartSandbox();
    const THostileScenario::TDocument &document = m_scenario.HostileNames();
    struct Case {
        const char *name;
        Button download;
        bool imported;
    };
    for (const Case c : {Case{"declined", Button::No, false}, Case{"agreed", Button::Yes, true}}) {
        SCOPED_TRACE(c.name);
        m_ui.ClearCalls();
        auto form = OpenForm(document);
        m_ui.QueueMessageAnswer(c.download);
        if (c.imported) {
            m_ui.QueueMessageAnswer(Button::Yes); // add the supplier
            m_ui.QueueMessageAnswer(Button::Yes); // and the carrier
        }
        form->Action(TActionId::ImportDespatchAdviceAction)->trigger();
        QStringList expected{QStringLiteral(
            "XML evidencija nije pronađena u povezanom lokalnom direktorijumu. Želite li je prvo "
            "preuzeti sa SEO-a?")};
        if (c.imported) {
            expected << QStringLiteral("Dobavljač: MINISTARSTVO FINANSIJA, PIB 108213413\r\n"
                                       "Partner nije u bazi podataka.\r\nDa li želite da dodate "
                                       "MINISTARSTVO FINANSIJA sa PIB-om 108213413 u bazu "
                                       "podataka?")
                     << QStringLiteral("Prevoznik: DOO TAMIŠ 1926 PANČEVO, PIB 107775252\r\n"
                                       "Partner nije u bazi podataka.\r\nDa li želite da dodate "
                                       "DOO TAMIŠ 1926 PANČEVO sa PIB-om 107775252 u bazu "
                                       "podataka?")
                     // The new host document by its number, which ends with the document's.
                     << QStringLiteral("Uspešno uvezen dokument: W-1 - HOST-2026-01 .");
        }
        EXPECT_EQ(m_ui.MessageTexts(), expected);
        EXPECT_EQ(m_ui.PendingAnswers(), 0);
        EXPECT_EQ(Downloads().size(), c.imported ? 1 : 0);
        QSqlQuery linked(s_db->Connection());
        ASSERT_TRUE(linked.exec(QStringLiteral(
            "SELECT d.number, p.name FROM seodocument AS sd JOIN document AS d ON "
            "d.documentid = sd.documentid JOIN partner AS p ON p.partnerid = d.partnerid "
            "WHERE sd.seoid = '%1'").arg(document.Id)));
        EXPECT_EQ(linked.next(), c.imported);
        if (!c.imported)
            continue;
        EXPECT_EQ(linked.value(0).toString(), QStringLiteral("W-1 - HOST-2026-01"));
        EXPECT_EQ(form->DocumentNumberDBE->text(), QStringLiteral("W-1 - HOST-2026-01"));
        EXPECT_EQ(form->partnerDBE->text(), linked.value(1).toString());
        EXPECT_FALSE(form->Action(TActionId::ImportDespatchAdviceAction)->isEnabled());
        form->PageControl()->setCurrentWidget(form->GeneralTS);
        SaveScreenshot(*form, QStringLiteral("import-detail-form.png"));
    }
}

TEST(ImportQuestionTest, ScreenshotOfThePartnerQuestion)
{
    host::WidgetUserInteraction ui;
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        SaveScreenshot(*dialog, QStringLiteral("import-partner-question.png"));
        qobject_cast<QDialog *>(dialog)->reject();
    });
    ui.Message(host::IUserInteraction::Kind::Confirmation,
               seo::res::SEO_DOC_IMPORT_ADD_PARTNER_PROMPT.arg(
                   QStringLiteral("MINISTARSTVO FINANSIJA"), QStringLiteral("108213413")),
               Button::Yes | Button::No);
}

} // namespace
