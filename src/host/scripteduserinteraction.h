#pragma once

#include "iuserinteraction.h"

#include <QList>

#include <optional>

namespace host {

// The user of tests: answers are queued beforehand, one queue per kind of question, and every
// call is recorded, so that a test can check what the user was asked and told. A question
// without a queued answer gets the default answer and is recorded all the same.
class ScriptedUserInteraction : public IUserInteraction {
public:
    enum class CallKind {
        Message,
        InputQuery,
        OpenFileName,
        BrowseFolder,
        PickDate,
        OpenWithAssociatedProgram,
        SetShutdownBlockReason,
    };

    struct Call {
        CallKind Type = CallKind::Message;
        Kind MessageKind = Kind::Information; // messages only
        QString Caption;   // the dialog's caption or title
        QString Text;      // message text, input prompt, a folder dialog's start folder, path
                           // or URL, shutdown reason
        Buttons ButtonSet; // messages only
        QString Value;     // the text an input query started with
        QDateTime Date;    // the date a date picker started at
    };

    // Message answers; raises std::logic_error at the question when the answer is not one of
    // the buttons offered. Unqueued: Ok when offered, otherwise Cancel, otherwise No.
    void QueueMessageAnswer(Button answer) { m_messageAnswers.append(answer); }
    // Input answers; unqueued: cancelled.
    void QueueInput(const QString &text) { m_inputs.append(text); }
    void QueueInputCancel() { m_inputs.append(std::nullopt); }
    // File and folder answers; empty means cancelled, as does an unqueued question.
    void QueueFileName(const QString &fileName) { m_fileNames.append(fileName); }
    void QueueFolder(const QString &folder) { m_folders.append(folder); }
    // Date answers; unqueued: cancelled.
    void QueueDate(const QDateTime &date) { m_dates.append(date); }
    void QueueDateCancel() { m_dates.append(std::nullopt); }
    // What opening with the associated program reports; true until set otherwise.
    void SetOpenSucceeds(bool succeeds) { m_openSucceeds = succeeds; }

    const QList<Call> &Calls() const { return m_calls; }
    QList<Call> CallsOf(CallKind kind) const;
    // The texts of the messages shown, in order.
    QStringList MessageTexts() const;
    void ClearCalls() { m_calls.clear(); }
    // Answers queued and not asked for yet.
    qsizetype PendingAnswers() const;
    QString ShutdownBlockReason() const { return m_shutdownBlockReason; }

    Button Message(Kind kind, const QString &text, Buttons buttons = Ok) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
    QString OpenFileName(const QString &caption) override;
    QString BrowseFolder(const QString &title, const QString &startFolder) override;
    bool PickDate(QDateTime &value) override;
    bool OpenWithAssociatedProgram(const QString &pathOrUrl) override;
    void SetShutdownBlockReason(const QString &reason) override;

private:
    QList<Call> m_calls;
    QList<Button> m_messageAnswers;
    QList<std::optional<QString>> m_inputs;
    QList<QString> m_fileNames;
    QList<QString> m_folders;
    QList<std::optional<QDateTime>> m_dates;
    bool m_openSucceeds = true;
    QString m_shutdownBlockReason;
};

} // namespace host
