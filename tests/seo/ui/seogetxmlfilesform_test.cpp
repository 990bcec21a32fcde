// The "XML datoteke" form against a real seo-sandbox: it runs once after it is first shown,
// logs each document in colour, blocks the desktop session's end only while it runs, and a
// close request during the run stops it after the document on its way.
#include "edispatchnote/bulkscenario.h"
#include "edispatchnote/sandboxprocess.h"
#include "support/screenshot.h"
#include "uifixture.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/ui/seogetxmlfilesform.h>

#include <edispatchnote/edispatchnoteclient.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>
#include <QTreeWidget>

namespace {

using edntest::BulkScenario;
using seo::SEODM;
using seo::SqlDataSet;
using seo::TSEOGetXMLFilesForm;
using CallKind = host::ScriptedUserInteraction::CallKind;

constexpr int kDocuments = 4;
constexpr int kRefused = 3;

class SeoGetXMLFilesFormTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        const BulkScenario scenario(kDocuments);
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(
            scenario.Scenario({BulkScenario::XmlFault(kRefused, 503,
                                                      QStringLiteral("XML trenutno nije "
                                                                     "dostupan."))}),
            scenario.Files());
        ASSERT_TRUE(m_sandbox->IsRunning());
        ASSERT_TRUE(m_folder.isValid());
        SEODM()->SetApiKey(BulkScenario::ApiKey());
        SEODM()->SetFilesDir(seo::fsSignedXML, m_folder.path());
        s_db->Exec(BulkScenario::InsertSql(1, kDocuments));
        edn::TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        m_client = std::make_unique<edn::TEDispatchNoteClient>(settings);
        SqlDataSet &list = *SEODM()->SeoDocumentZQ;
        list.Open();
        ASSERT_TRUE(list.Locate(QStringLiteral("seodocumentid"), 2));
    }

    static void WaitUntil(const std::function<bool()> &done)
    {
        ASSERT_TRUE(QTest::qWaitFor(done, 60000));
    }

    int StoredDetails() const
    {
        QSqlQuery query(s_db->Connection());
        EXPECT_TRUE(query.exec(QStringLiteral(
            "SELECT COUNT(*) FROM seodocument WHERE partnername IS NOT NULL")));
        return query.next() ? query.value(0).toInt() : -1;
    }

    QStringList ShutdownReasons() const
    {
        QStringList reasons;
        for (const auto &call : m_ui.CallsOf(CallKind::SetShutdownBlockReason))
            reasons << call.Text;
        return reasons;
    }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
    std::unique_ptr<edn::TEDispatchNoteClient> m_client;
    QTemporaryDir m_folder;
};

TEST_F(SeoGetXMLFilesFormTest, RunsOnceAfterItIsFirstShown)
{
    TSEOGetXMLFilesForm form(nullptr, *m_client, 0);
    EXPECT_EQ(form.Runs(), 0) << "nothing before the form is shown";
    form.show();
    WaitUntil([&form] { return form.Runs() == 1 && !form.IsRunning(); });

    struct Line {
        QString text;
        QColor colour;
    };
    const QColor green(0x00, 0x80, 0x00);
    const QColor red(0xff, 0x00, 0x00);
    // Each document named by its number, as the list shows it.
    const Line expected[] = {
        {QStringLiteral("XML datoteka dokumenta OT-4/26 je uspešno preuzeta."), green},
        {QStringLiteral("OT-3/26: HTTP Status Code 503 - XML trenutno nije dostupan."), red},
        {QStringLiteral("XML datoteka dokumenta OT-2/26 je uspešno preuzeta."), green},
        {QStringLiteral("XML datoteka dokumenta OT-1/26 je uspešno preuzeta."), green},
    };
    QTreeWidget &log = *form.StatusLog();
    ASSERT_EQ(log.topLevelItemCount(), int(std::size(expected)));
    for (int i = 0; i < log.topLevelItemCount(); ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem &item = *log.topLevelItem(i);
        EXPECT_EQ(item.text(0), expected[i].text);
        EXPECT_EQ(item.foreground(0).color(), expected[i].colour);
        EXPECT_TRUE(item.font(0).bold());
    }
    EXPECT_EQ(log.headerItem()->text(0), QStringLiteral("Statusna poruka"));
    EXPECT_EQ(form.Progress()->value(), form.Progress()->maximum());
    EXPECT_EQ(form.SummaryLabel()->text(), QStringLiteral("Preuzeto: 3, grešaka: 1"));
    EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Zatvori"));
    EXPECT_EQ(ShutdownReasons(), (QStringList{seo::res::THREAD_SAFE_WAIT_MESSAGE, QString()}));
    // The list read again, on the row it was on, its controls on.
    const SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    EXPECT_EQ(list.Value(QStringLiteral("seodocumentid")).toInt(), 2);
    EXPECT_EQ(list.Value(QStringLiteral("DocPartner")).toString(), BulkScenario::Partner(2));
    EXPECT_FALSE(list.ControlsDisabled());
    EXPECT_TRUE(SEODM()->InboundWithoutDetailsExist()) << "document 3 is still to be read";
    SaveScreenshot(form, QStringLiteral("bulk-xml-files.png"));

    // Activated again (back from another window), the form does not run again.
    form.hide();
    form.show();
    QApplication::setActiveWindow(&form);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    // What a new activation would have queued is served here.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Runs(), 1);
    EXPECT_EQ(m_sandbox->UntimedCalls().size(), kDocuments);

    // The form's action runs it again, for the document still without details.
    ASSERT_TRUE(form.GetXMLFilesButton()->isDefault());
    EXPECT_FALSE(form.GetXMLFilesButton()->isVisible());
    form.GetXMLFilesButton()->click();
    // A run that goes on can be cancelled again; what the last one did is gone.
    EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Otkaži"));
    EXPECT_TRUE(form.SummaryLabel()->text().isEmpty());
    WaitUntil([&form] { return form.Runs() == 2 && !form.IsRunning(); });
    EXPECT_EQ(log.topLevelItemCount(), 1);
    EXPECT_EQ(form.SummaryLabel()->text(), QStringLiteral("Preuzeto: 0, grešaka: 1"));
    EXPECT_EQ(m_sandbox->UntimedCalls().size(), kDocuments + 1);
}

TEST_F(SeoGetXMLFilesFormTest, CloseDuringTheRunStopsAfterTheDocumentOnItsWay)
{
    TSEOGetXMLFilesForm form(nullptr, *m_client, 0);
    form.show();
    // The run starts before the event loop has served the worker of its first document.
    form.GetXMLFilesActionExecute();
    ASSERT_TRUE(form.IsRunning());
    EXPECT_EQ(m_ui.ShutdownBlockReason(), seo::res::THREAD_SAFE_WAIT_MESSAGE);
    form.close();
    EXPECT_TRUE(form.isVisible()) << "the form waits for the document on its way";
    EXPECT_FALSE(form.CancelButton()->isEnabled());

    WaitUntil([&form] { return !form.isVisible(); });
    EXPECT_FALSE(form.IsRunning());
    EXPECT_EQ(form.Runs(), 1);
    EXPECT_EQ(form.StatusLog()->topLevelItemCount(), 1);
    EXPECT_EQ(m_sandbox->UntimedCalls().size(), 1);
    EXPECT_EQ(StoredDetails(), 1);
    EXPECT_EQ(m_ui.ShutdownBlockReason(), QString());
    EXPECT_FALSE(SEODM()->SeoDocumentZQ->ControlsDisabled());
}

} // namespace
