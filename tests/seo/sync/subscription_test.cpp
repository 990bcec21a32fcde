/*
 * Tests the subscription to e-dispatch-note notifications against a sandbox service whose scenario
 * holds an API key and a subscription period. SetUp starts the sandbox, connects to the database
 * and gives the store the same API key. Each test runs SubscribeActionExecute. It then checks the
 * key stored in the database's SEO section, the messages shown to the user, and whether host
 * activity is allowed again afterwards.
 */
#include "../store/seodmfixture.h"
#include "edispatchnote/refusingservice.h"
#include "edispatchnote/sandboxprocess.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/sync/subscription.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/dbinifile.h>
#include <host/error.h>

#include <optional>

namespace {

class SubscriptionTest : public SeoDmFixture {
protected:
    void SetUp() override
    {
        SeoDmFixture::SetUp();
        // The apiKey here must equal the key set on the store below, so a subscribe call succeeds
        // unless a test changes the store's key.
        const QJsonObject scenario{
            {QStringLiteral("apiKey"), QStringLiteral("sandbox-key")},
            {QStringLiteral("subscription"),
             QJsonObject{{QStringLiteral("SubscriptionKey"), QStringLiteral("sub-2025")},
                         {QStringLiteral("ValidFrom"), QStringLiteral("2025-03-01T08:00:00")},
                         {QStringLiteral("ValidTo"), QStringLiteral("2026-03-01T08:00:00")}}}};
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(scenario);
        // A fatal failure here stops SetUp, and gtest then skips the test body, so no test runs
        // without a live sandbox.
        ASSERT_TRUE(m_sandbox->IsRunning());
        Connect();
        seo::SEODM()->SetApiKey(QStringLiteral("sandbox-key"));
    }

    // Each call builds a fresh client whose settings carry only the sandbox's base URL.
    edn::TEDispatchNoteClient Client() const
    {
        edn::TServiceSettings settings;
        settings.BaseUrl = m_sandbox->BaseUrl();
        return edn::TEDispatchNoteClient(settings);
    }

    // Defaults to an empty string, so isEmpty() means no key was stored.
    QString StoredKey() const
    {
        return host::TDBIniFile(s_db->Connection())
            .ReadString(QStringLiteral("SEO"), QStringLiteral("SubscriptionKey"), QString());
    }

    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
};

TEST_F(SubscriptionTest, StoresTheKeyAndTellsThePeriod)
{
    // Writing "older" first shows that an existing key is overwritten, not only written when
    // absent.
    host::TDBIniFile(s_db->Connection())
        .WriteString(QStringLiteral("SEO"), QStringLiteral("SubscriptionKey"),
                     QStringLiteral("older"));
    auto client = Client();
    seo::SubscribeActionExecute(client, *seo::SEODM(), m_ui);
    EXPECT_EQ(StoredKey(), QStringLiteral("sub-2025"));
    // The service gives the period in UTC; the user reads it in local (Central European) time.
    EXPECT_EQ(m_ui.MessageTexts(),
              QStringList{QStringLiteral("Uspešno ste se pretplatili na obaveštenja e-Otpremnice "
                                         "od 01.03.2025 09:00:00 do 01.03.2026 09:00:00.")});
    EXPECT_TRUE(seo::SEODM()->HostActivityAllowed());
}

TEST_F(SubscriptionTest, AnswerOtherThanSuccessIsIgnored)
{
    // A key the sandbox does not expect, so it answers with something other than success.
    seo::SEODM()->SetApiKey(QStringLiteral("wrong-key"));
    auto client = Client();
    seo::SubscribeActionExecute(client, *seo::SEODM(), m_ui);
    EXPECT_TRUE(StoredKey().isEmpty());
    EXPECT_TRUE(m_ui.Calls().isEmpty());
}

TEST_F(SubscriptionTest, RefusedCallRaisesTheErrorTextWithTheDetail)
{
    auto client = Client();
    // The client is built first and the sandbox is stopped after, so the call itself is refused.
    m_sandbox->Stop();
    try {
        seo::SubscribeActionExecute(client, *seo::SEODM(), m_ui);
        FAIL() << "no error";
    } catch (const host::Error &error) {
        EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Došlo je do greške!\r\nDetalj: ")))
            << error.Text().toStdString();
        // A longer text means some detail follows the fixed prefix.
        EXPECT_GT(error.Text().size(), QStringLiteral("Došlo je do greške!\r\nDetalj: ").size());
    }
    EXPECT_TRUE(seo::SEODM()->HostActivityAllowed()) << "restored after the failure";
    EXPECT_TRUE(StoredKey().isEmpty());
}

// The service as far as this test needs it: a subscription that answers at once and notes
// whether the host could still act while the call ran.
class PausedHostProbe : public edntest::RefusingService {
public:
    bool Subscribe(const QString &, int &statusCode,
                   edn::TCompanyWebhookSubscriptionApiViewModel &subscription,
                   edn::TProblemDetails &) override
    {
        // Read while the call is still running, which is the moment the test asks about.
        HostAllowedDuringCall = seo::SEODM()->HostActivityAllowed();
        statusCode = 200;
        subscription.SubscriptionKey = QStringLiteral("probe");
        return true;
    }

    // Stays empty if Subscribe is never called, so the test can tell "not called" apart from
    // "allowed".
    std::optional<bool> HostAllowedDuringCall;
};

TEST_F(SubscriptionTest, HostWaitsWhileTheServiceIsAsked)
{
    PausedHostProbe probe;
    seo::SubscribeActionExecute(probe, *seo::SEODM(), m_ui);
    ASSERT_TRUE(probe.HostAllowedDuringCall.has_value());
    EXPECT_FALSE(*probe.HostAllowedDuringCall) << "the host's activity is paused during the call";
    EXPECT_TRUE(seo::SEODM()->HostActivityAllowed()) << "and allowed again after it";
}

} // namespace
