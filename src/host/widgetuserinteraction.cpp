/*
 * Implements the host's user interaction with Qt widgets: message boxes, text input, file and
 * folder dialogs, a calendar date picker, opening paths and links in the desktop's programs, and
 * holding back the session's shutdown. Every dialog is modal and is parented by DialogParent to
 * whatever window is active at the moment of the call. Message maps the interface's button flags
 * to captioned QMessageBox buttons and maps the clicked one back, falling back to the answer that
 * changes nothing. SetShutdownBlockReason only stores a text; CommitDataRequested reads it when
 * the session manager asks, and while it is set, ending the session is refused.
 */
#include "widgetuserinteraction.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSessionManager>
#include <QVBoxLayout>

#include <map>

namespace host {

namespace {

// A kind outside the four cases gets no icon rather than a wrong one.
QMessageBox::Icon IconOf(IUserInteraction::Kind kind)
{
    switch (kind) {
    case IUserInteraction::Kind::Information: return QMessageBox::Information;
    case IUserInteraction::Kind::Warning: return QMessageBox::Warning;
    case IUserInteraction::Kind::Error: return QMessageBox::Critical;
    case IUserInteraction::Kind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A kind outside the four cases gets an empty window title.
QString TitleOf(IUserInteraction::Kind kind)
{
    switch (kind) {
    case IUserInteraction::Kind::Information: return QStringLiteral("Informacija");
    case IUserInteraction::Kind::Warning: return QStringLiteral("Upozorenje");
    case IUserInteraction::Kind::Error: return QStringLiteral("Greška");
    case IUserInteraction::Kind::Confirmation: return QStringLiteral("Potvrda");
    }
    return {};
}

// Pairs an interface button with the caption shown on it and the role Qt uses to place it in the
// box.
struct ButtonText {
    IUserInteraction::Button Button;
    QString Text;
    QMessageBox::ButtonRole Role;
};

// The buttons in the order they stand in a message box.
const ButtonText MessageButtons[] = {
    {IUserInteraction::Yes, QStringLiteral("Da"), QMessageBox::YesRole},
    {IUserInteraction::No, QStringLiteral("Ne"), QMessageBox::NoRole},
    {IUserInteraction::Ok, QStringLiteral("U redu"), QMessageBox::AcceptRole},
    {IUserInteraction::Cancel, QStringLiteral("Otkaži"), QMessageBox::RejectRole},
};

// The answer of a box closed without a button: the one that changes nothing.
IUserInteraction::Button EscapeAnswer(IUserInteraction::Buttons buttons)
{
    // Cancel is preferred over No; with neither, Ok, and only then Yes. For example, Yes|No gives
    // No, Yes|Ok gives Ok, and Yes alone gives Yes.
    for (const auto button : {IUserInteraction::Cancel, IUserInteraction::No}) {
        if (buttons.testFlag(button))
            return button;
    }
    return buttons.testFlag(IUserInteraction::Ok) ? IUserInteraction::Ok : IUserInteraction::Yes;
}

} // namespace

WidgetUserInteraction::WidgetUserInteraction(QObject *parent)
    : QObject(parent)
{
#ifndef QT_NO_SESSIONMANAGER
    // The manager arrives by reference and is only usable while the signal is being emitted, so
    // the slot must run directly inside the emission; without a QGuiApplication there is no
    // session to watch.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                &WidgetUserInteraction::CommitDataRequested, Qt::DirectConnection);
    }
#endif
}

WidgetUserInteraction::~WidgetUserInteraction() = default;

IUserInteraction::Button WidgetUserInteraction::Message(Kind kind, const QString &text,
                                                        Buttons buttons)
{
    // An empty set would leave a box with no button at all, so it becomes Ok alone.
    if (!buttons)
        buttons = Ok;
    // The box starts without buttons; they are added below with the program's own captions instead
    // of Qt's translated ones.
    QMessageBox box(IconOf(kind), TitleOf(kind), text, QMessageBox::NoButton, DialogParent());
    // QMessageBox reports the clicked QAbstractButton, so each added button is mapped back to its
    // interface value here.
    std::map<QAbstractButton *, Button> answers;
    const Button escape = EscapeAnswer(buttons);
    for (const ButtonText &entry : MessageButtons) {
        if (!buttons.testFlag(entry.Button))
            continue;
        QPushButton *button = box.addButton(entry.Text, entry.Role);
        answers[button] = entry.Button;
        // The first button added, in MessageButtons order, becomes the default: Yes for Yes|No, Ok
        // for Ok|Cancel.
        if (!box.defaultButton())
            box.setDefaultButton(button);
        // Esc and the window's close button then give the same answer that an unmatched click
        // gives below.
        if (entry.Button == escape)
            box.setEscapeButton(button);
    }
    box.exec();
    // A box closed without any of the added buttons has no entry in answers and yields the escape
    // answer.
    const auto answer = answers.find(box.clickedButton());
    return answer != answers.end() ? answer->second : escape;
}

bool WidgetUserInteraction::InputQuery(const QString &caption, const QString &prompt,
                                       QString &value)
{
    // value is both the initial text and the result; it is left untouched when the dialog is
    // cancelled.
    QInputDialog dialog(DialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("U redu"));
    dialog.setCancelButtonText(QStringLiteral("Otkaži"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

QString WidgetUserInteraction::OpenFileName(const QString &caption)
{
    QFileDialog dialog(DialogParent(), caption);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    // This is Qt's dialog, as in BrowseFolder, so its captions follow the program rather than the
    // desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog or one with no selection gives an empty string, which callers take to
    // mean no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Unlike BrowseFolder, the path is returned with Qt's '/' separators.
    return dialog.selectedFiles().constFirst();
}

QString WidgetUserInteraction::BrowseFolder(const QString &title, const QString &startFolder)
{
    // Qt's own dialog rather than the desktop's: it speaks the program's language whatever the
    // desktop's is, and opens where it is told to.
    QFileDialog dialog(DialogParent(), title, ExistingFolderOf(startFolder));
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The folders' names are what is chosen by; the details view would add the desktop's
    // date format and a type column that says "folder" on every line.
    dialog.setViewMode(QFileDialog::List);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // On Windows a chosen folder is returned in the form "C:\Data".
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

bool WidgetUserInteraction::PickDate(QDateTime &value)
{
    // The calendar starts at the value's date, or at today for an invalid value; only the date
    // part is chosen.
    QDialog dialog(DialogParent());
    dialog.setWindowTitle(QStringLiteral("Izbor datuma"));
    auto *calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("Calendar"));
    calendar->setGridVisible(true);
    // Weeks start on Monday whatever the locale says.
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setSelectedDate(value.isValid() ? value.date() : QDate::currentDate());
    auto *buttons = new QDialogButtonBox(&dialog);
    // OK is the default button, so Enter anywhere in the dialog accepts it.
    buttons->addButton(QStringLiteral("U redu"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Otkaži"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click or Enter on a day picks it.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    // The calendar gets the focus, so the arrow keys move the selected day straight away.
    calendar->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The original time of day is kept; an invalid value becomes the chosen day at midnight.
    value = QDateTime(calendar->selectedDate(), value.isValid() ? value.time() : QTime(0, 0));
    return true;
}

bool WidgetUserInteraction::OpenWithAssociatedProgram(const QString &pathOrUrl)
{
    // UrlToOpen returns an invalid URL for blank text or a refused scheme, so those give false
    // without asking the desktop.
    const QUrl url = UrlToOpen(pathOrUrl);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void WidgetUserInteraction::SetShutdownBlockReason(const QString &reason)
{
    // Only stored; it takes effect when the session manager next asks to commit data.
    m_shutdownBlockReason = reason;
}

QUrl WidgetUserInteraction::UrlToOpen(const QString &pathOrUrl)
{
    // Surrounding spaces are ignored, so blank text opens nothing.
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty())
        return {};
    // A scheme has at least two letters; "C:" begins a Windows path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // Text without a scheme is a local path; a relative one is resolved against the current
    // working directory before becoming a file URL.
    if (!scheme.match(text).hasMatch()) {
        return QUrl::fromLocalFile(
            QFileInfo(QDir::fromNativeSeparators(text)).absoluteFilePath());
    }
    // The scheme is compared case-insensitively, so "HTTPS:" passes while "ftp:" yields an empty
    // URL.
    static const QStringList opened{QStringLiteral("file"), QStringLiteral("http"),
                                    QStringLiteral("https"), QStringLiteral("mailto")};
    const QUrl url(text);
    return url.isValid() && opened.contains(url.scheme(), Qt::CaseInsensitive) ? url : QUrl();
}

QString WidgetUserInteraction::ExistingFolderOf(const QString &folder)
{
    // A blank folder starts the dialog in the home folder.
    if (folder.trimmed().isEmpty())
        return QDir::homePath();
    // A configured folder is made when the first file goes into it; until then the dialog
    // opens in the nearest folder above it.
    QString path = QFileInfo(QDir::fromNativeSeparators(folder.trimmed())).absoluteFilePath();
    // The loop climbs one level at a time; for example, with only "D:/Out" existing, "D:/Out/A/B"
    // gives "D:/Out". The root's parent is the root itself, so a path whose root is missing ends
    // in the home folder instead of looping forever.
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            return QDir::homePath();
        path = parent;
    }
    return path;
}

// A modal dialog takes precedence, so a box opened from another dialog stays above it; with no
// active window the result is null and the dialog is top-level.
QWidget *WidgetUserInteraction::DialogParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

void WidgetUserInteraction::CommitDataRequested(QSessionManager &manager)
{
#ifndef QT_NO_SESSIONMANAGER
    // With no reason set, the session ends normally.
    if (m_shutdownBlockReason.isEmpty())
        return;
    // The session may end only after the running work is done; the user is told why.
    if (manager.allowsInteraction()) {
        Message(Kind::Warning, m_shutdownBlockReason, Ok);
        // The interaction granted by allowsInteraction is handed back once the message has been
        // closed, and only then is the shutdown refused.
        manager.release();
        manager.cancel();
    }
#else
    Q_UNUSED(manager)
#endif
}

} // namespace host
