#include <host/application.h>
#include <host/error.h>
#include <host/scripteduserinteraction.h>

#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using host::ScriptedUserInteraction;

// A slot that raises, as a grid's current-row slot does when a pending edit cannot be posted:
// the error is shown and the program goes on with its next event.
TEST(EventGuardTest, AnErrorRaisedInASlotIsShownAndTheProgramGoesOn)
{
    auto *app = qobject_cast<host::Application *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr) << "every test program runs on the guarded application";
    ScriptedUserInteraction ui;
    app->SetUserInteraction(&ui);
    struct Case {
        const char *name;
        std::function<void()> slot;
        const char *shown;
    };
    const Case cases[] = {
        {"the module's error", [] { throw host::Error(QStringLiteral("Zapis nije sačuvan.")); },
         "Zapis nije sačuvan."},
        {"any other exception", [] { throw std::runtime_error("out of range"); }, "out of range"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool after = false;
        QTimer::singleShot(0, app, c.slot);
        QTimer::singleShot(0, app, [&after] { after = true; });
        while (!after)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto messages = ui.CallsOf(ScriptedUserInteraction::CallKind::Message);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().MessageKind, host::IUserInteraction::Kind::Error);
        EXPECT_EQ(messages.last().Text, QString::fromUtf8(c.shown));
    }
    app->SetUserInteraction(nullptr);
}

} // namespace
