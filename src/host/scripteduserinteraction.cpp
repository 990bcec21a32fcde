/*
 * Stands in for the user in tests. Each question is first recorded as a Call, then answered from
 * the head of its own queue, so a question that raises still shows in Calls.
 */
#include "scripteduserinteraction.h"

#include <stdexcept>

namespace host {

namespace {

// An empty queue gives an empty optional, which each question reads as "nothing queued" and
// answers with its default.
template <class T>
std::optional<T> TakeFirst(QList<T> &queue)
{
    if (queue.isEmpty())
        return std::nullopt;
    return queue.takeFirst();
}

} // namespace

QList<ScriptedUserInteraction::Call> ScriptedUserInteraction::CallsOf(CallKind kind) const
{
    QList<Call> calls;
    for (const Call &call : m_calls) {
        if (call.Type == kind)
            calls << call;
    }
    return calls;
}

QStringList ScriptedUserInteraction::MessageTexts() const
{
    QStringList texts;
    for (const Call &call : CallsOf(CallKind::Message))
        texts << call.Text;
    return texts;
}

qsizetype ScriptedUserInteraction::PendingAnswers() const
{
    // Sums the five answer queues; the open result and the shutdown reason are settings, not
    // queued answers.
    return m_messageAnswers.size() + m_inputs.size() + m_fileNames.size() + m_folders.size()
        + m_dates.size();
}

IUserInteraction::Button ScriptedUserInteraction::Message(Kind kind, const QString &text,
                                                          Buttons buttons)
{
    // An empty button set is treated as Ok alone, so both the answer check and the default pick
    // have a button to go by.
    if (!buttons)
        buttons = Ok;
    Call call;
    call.Type = CallKind::Message;
    call.MessageKind = kind;
    call.Text = text;
    call.ButtonSet = buttons;
    m_calls << call;
    if (const std::optional<Button> answer = TakeFirst(m_messageAnswers)) {
        if (!buttons.testFlag(*answer)) {
            throw std::logic_error("scripted answer " + std::to_string(int(*answer))
                                   + " is not among the buttons of the message: "
                                   + text.toStdString());
        }
        return *answer;
    }
    // The unqueued default is Ok, then Cancel, then No. Yes comes back only when none of these is
    // offered, so Yes | No gives No and a set of Yes alone gives Yes.
    for (const Button button : {Ok, Cancel, No}) {
        if (buttons.testFlag(button))
            return button;
    }
    return Yes;
}

bool ScriptedUserInteraction::InputQuery(const QString &caption, const QString &prompt,
                                         QString &value)
{
    Call call;
    call.Type = CallKind::InputQuery;
    call.Caption = caption;
    call.Text = prompt;
    call.Value = value;
    m_calls << call;
    // There are two layers here. An empty outer optional means nothing was queued, and an empty
    // inner one means a queued cancel; either way value keeps what it came with.
    const std::optional<std::optional<QString>> answer = TakeFirst(m_inputs);
    if (!answer || !*answer)
        return false;
    value = **answer;
    return true;
}

QString ScriptedUserInteraction::OpenFileName(const QString &caption)
{
    Call call;
    call.Type = CallKind::OpenFileName;
    call.Caption = caption;
    m_calls << call;
    // An empty queue and a queued empty name both come back empty, which callers read as
    // cancelled.
    return TakeFirst(m_fileNames).value_or(QString());
}

QString ScriptedUserInteraction::BrowseFolder(const QString &title, const QString &startFolder)
{
    Call call;
    call.Type = CallKind::BrowseFolder;
    call.Caption = title;
    call.Text = startFolder;
    m_calls << call;
    return TakeFirst(m_folders).value_or(QString());
}

bool ScriptedUserInteraction::PickDate(QDateTime &value)
{
    Call call;
    call.Type = CallKind::PickDate;
    call.Date = value;
    m_calls << call;
    const std::optional<std::optional<QDateTime>> answer = TakeFirst(m_dates);
    if (!answer || !*answer)
        return false;
    value = **answer;
    return true;
}

bool ScriptedUserInteraction::OpenWithAssociatedProgram(const QString &pathOrUrl)
{
    Call call;
    call.Type = CallKind::OpenWithAssociatedProgram;
    call.Text = pathOrUrl;
    m_calls << call;
    return m_openSucceeds;
}

void ScriptedUserInteraction::SetShutdownBlockReason(const QString &reason)
{
    Call call;
    call.Type = CallKind::SetShutdownBlockReason;
    call.Text = reason;
    m_calls << call;
    m_shutdownBlockReason = reason;
}

} // namespace host
