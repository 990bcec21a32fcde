/*
 * Checks host::ScriptedUserInteraction, an IUserInteraction that answers from queued answers
 * instead of dialogs and records every call. Answers are queued per kind of question and used in
 * order within that kind, whatever order the questions come in. A question with nothing queued
 * gets a default answer. A queued message answer that is not among the offered buttons throws
 * std::logic_error. Calls, CallsOf and MessageTexts show what was asked.
 */
#include <host/scripteduserinteraction.h>

#include <gtest/gtest.h>

#include <stdexcept>

using host::IUserInteraction;
using host::ScriptedUserInteraction;
using CallKind = ScriptedUserInteraction::CallKind;

namespace {

TEST(ScriptedUserInteractionTest, QueuedAnswersComeInOrderPerKindOfQuestion)
{
    ScriptedUserInteraction ui;
    // Answers of several kinds are queued, and PendingAnswers counts all eight together.
    ui.QueueMessageAnswer(IUserInteraction::No);
    ui.QueueMessageAnswer(IUserInteraction::Yes);
    ui.QueueInput(QStringLiteral("Novi Sad"));
    ui.QueueInputCancel();
    ui.QueueFileName(QStringLiteral("/tmp/a.pdf"));
    ui.QueueFolder(QStringLiteral("/tmp/xml"));
    ui.QueueDate(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    ui.QueueDateCancel();
    EXPECT_EQ(ui.PendingAnswers(), 8);

    const auto yesNo = IUserInteraction::Yes | IUserInteraction::No;
    // The questions come interleaved, yet each kind takes its own next answer: messages get No and
    // then Yes, and inputs get the text and then a cancel.
    EXPECT_EQ(ui.Message(IUserInteraction::Kind::Confirmation, QStringLiteral("1?"), yesNo),
              IUserInteraction::No);
    QString city = QStringLiteral("Beograd");
    EXPECT_TRUE(ui.InputQuery(QStringLiteral("Mesto"), QStringLiteral("Naziv:"), city));
    EXPECT_EQ(city, QStringLiteral("Novi Sad"));
    EXPECT_EQ(ui.Message(IUserInteraction::Kind::Confirmation, QStringLiteral("2?"), yesNo),
              IUserInteraction::Yes);
    // A cancelled input leaves the value as it was, here the text set by the earlier answer.
    EXPECT_FALSE(ui.InputQuery(QStringLiteral("Mesto"), QStringLiteral("Naziv:"), city));
    EXPECT_EQ(city, QStringLiteral("Novi Sad"));
    EXPECT_EQ(ui.OpenFileName(QStringLiteral("Fajl")), QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(ui.BrowseFolder(QStringLiteral("Direktorijum"), QStringLiteral("/tmp")),
              QStringLiteral("/tmp/xml"));
    QDateTime date(QDate(2024, 1, 1), QTime(9, 0));
    EXPECT_TRUE(ui.PickDate(date));
    EXPECT_EQ(date, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // A cancelled date likewise leaves the date unchanged.
    EXPECT_FALSE(ui.PickDate(date));
    EXPECT_EQ(date, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // Every queued answer has been used.
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

// Without a queued answer a message gets Ok when offered, otherwise the answer that changes
// nothing; other questions are cancelled.
TEST(ScriptedUserInteractionTest, UnqueuedQuestionsGetTheDefaultAnswer)
{
    using B = IUserInteraction;
    struct Case {
        const char *name;
        IUserInteraction::Buttons buttons;
        IUserInteraction::Button expected;
    };
    // With no answer queued, the message returns Ok when Ok is offered or no buttons are given. It
    // returns No for Yes/No, and Cancel for Yes/No/Cancel.
    const Case cases[] = {
        {"Ok", B::Ok, B::Ok},
        {"none given", {}, B::Ok},
        {"Ok/Cancel", B::Ok | B::Cancel, B::Ok},
        {"Yes/No", B::Yes | B::No, B::No},
        {"Yes/No/Cancel", B::Yes | B::No | B::Cancel, B::Cancel},
    };
    ScriptedUserInteraction ui;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui.Message(IUserInteraction::Kind::Warning, QStringLiteral("?"), c.buttons),
                  c.expected);
    }
    QString value = QStringLiteral("ostaje");
    // Unqueued input, file, folder and date questions all cancel: false or an empty string, with
    // the passed value unchanged.
    EXPECT_FALSE(ui.InputQuery(QStringLiteral("c"), QStringLiteral("p"), value));
    EXPECT_EQ(value, QStringLiteral("ostaje"));
    EXPECT_EQ(ui.OpenFileName(QStringLiteral("c")), QString());
    EXPECT_EQ(ui.BrowseFolder(QStringLiteral("t"), QStringLiteral("/tmp")), QString());
    QDateTime date(QDate(2024, 1, 1), QTime(9, 0));
    EXPECT_FALSE(ui.PickDate(date));
    EXPECT_EQ(date, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    // Five message cases plus four other questions; each call is recorded even when it is answered
    // by default.
    EXPECT_EQ(ui.Calls().size(), std::size(cases) + 4);
}

TEST(ScriptedUserInteractionTest, AnAnswerThatWasNotOfferedIsAScriptError)
{
    ScriptedUserInteraction ui;
    ui.QueueMessageAnswer(IUserInteraction::Yes);
    // A Message call without buttons offers Ok only, as calls[0] of the next test shows, so the
    // queued Yes does not fit.
    EXPECT_THROW(ui.Message(IUserInteraction::Kind::Information, QStringLiteral("Gotovo.")),
                 std::logic_error);
}

TEST(ScriptedUserInteractionTest, EveryCallIsRecorded)
{
    ScriptedUserInteraction ui;
    // Makes OpenWithAssociatedProgram report failure; the call is still recorded.
    ui.SetOpenSucceeds(false);
    ui.Message(IUserInteraction::Kind::Error, QStringLiteral("Došlo je do greške!"));
    QString value = QStringLiteral("početna");
    ui.InputQuery(QStringLiteral("Razlog"), QStringLiteral("Unesite razlog:"), value);
    ui.OpenFileName(QStringLiteral("Izaberite fajl"));
    ui.BrowseFolder(QStringLiteral("Direktorijum datoteka"), QStringLiteral("/srv/seo/pdf"));
    QDateTime date(QDate(2024, 3, 5), QTime(8, 0));
    ui.PickDate(date);
    EXPECT_FALSE(ui.OpenWithAssociatedProgram(QStringLiteral("/tmp/a.pdf")));
    ui.SetShutdownBlockReason(QStringLiteral("Čeka se da se procesne niti prekinu."));
    ui.SetShutdownBlockReason(QString());

    const QList<ScriptedUserInteraction::Call> &calls = ui.Calls();
    // Eight calls: one for each of the five questions, one open, and two shutdown reasons.
    ASSERT_EQ(calls.size(), 8);
    EXPECT_EQ(calls[0].Type, CallKind::Message);
    EXPECT_EQ(calls[0].MessageKind, IUserInteraction::Kind::Error);
    EXPECT_EQ(calls[0].Text, QStringLiteral("Došlo je do greške!"));
    // A Message call without a button set records Ok as the offered set.
    EXPECT_EQ(calls[0].ButtonSet, IUserInteraction::Buttons(IUserInteraction::Ok));
    EXPECT_EQ(calls[1].Type, CallKind::InputQuery);
    EXPECT_EQ(calls[1].Caption, QStringLiteral("Razlog"));
    EXPECT_EQ(calls[1].Text, QStringLiteral("Unesite razlog:"));
    // Value records the input as it was before any answer.
    EXPECT_EQ(calls[1].Value, QStringLiteral("početna"));
    EXPECT_EQ(calls[2].Type, CallKind::OpenFileName);
    EXPECT_EQ(calls[2].Caption, QStringLiteral("Izaberite fajl"));
    EXPECT_EQ(calls[3].Type, CallKind::BrowseFolder);
    EXPECT_EQ(calls[3].Caption, QStringLiteral("Direktorijum datoteka"));
    EXPECT_EQ(calls[3].Text, QStringLiteral("/srv/seo/pdf"));
    EXPECT_EQ(calls[4].Type, CallKind::PickDate);
    EXPECT_EQ(calls[4].Date, QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    EXPECT_EQ(calls[5].Type, CallKind::OpenWithAssociatedProgram);
    EXPECT_EQ(calls[5].Text, QStringLiteral("/tmp/a.pdf"));
    // calls[6] and calls[7] are the shutdown reasons; ShutdownBlockReason returns the last one,
    // which is empty.
    EXPECT_EQ(calls[6].Text, QStringLiteral("Čeka se da se procesne niti prekinu."));
    EXPECT_EQ(ui.CallsOf(CallKind::SetShutdownBlockReason).size(), 2);
    EXPECT_EQ(ui.ShutdownBlockReason(), QString());
    // MessageTexts lists only Message calls, not the texts of the other calls.
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("Došlo je do greške!")});
}

} // namespace
