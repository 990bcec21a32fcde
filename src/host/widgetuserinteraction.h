#pragma once

#include "iuserinteraction.h"

#include <QObject>
#include <QUrl>

class QSessionManager;
class QWidget;

namespace host {

// The user interaction of the desktop: message boxes, input, file and folder dialogs, a date
// picker, the desktop's associated programs, and the session's shutdown.
class WidgetUserInteraction : public QObject, public IUserInteraction {
    Q_OBJECT

public:
    explicit WidgetUserInteraction(QObject *parent = nullptr);
    ~WidgetUserInteraction() override;

    Button Message(Kind kind, const QString &text, Buttons buttons = Ok) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
    QString OpenFileName(const QString &caption) override;
    QString BrowseFolder(const QString &title, const QString &startFolder) override;
    bool PickDate(QDateTime &value) override;
    bool OpenWithAssociatedProgram(const QString &pathOrUrl) override;
    void SetShutdownBlockReason(const QString &reason) override;

    QString ShutdownBlockReason() const { return m_shutdownBlockReason; }

    // The URL that OpenWithAssociatedProgram opens for pathOrUrl: a plain path becomes a file
    // URL. Links come from other companies' documents, so only files, web pages and mail
    // addresses are opened; any other scheme gives an empty URL.
    static QUrl UrlToOpen(const QString &pathOrUrl);
    // Where a folder dialog asked to start in folder opens: the folder itself, else the
    // nearest folder above it that exists; the home folder for an empty one.
    static QString ExistingFolderOf(const QString &folder);

private:
    static QWidget *DialogParent();
    void CommitDataRequested(QSessionManager &manager);

    QString m_shutdownBlockReason;
};

} // namespace host
