/*
 * Tests WidgetUserInteraction by answering its dialogs in place of a user. WhenDialogOpens queues
 * a zero-delay timer that fires inside the modal dialog's event loop, finds that dialog as the
 * active modal widget, and reads or answers it. The tests cover message boxes, date picking,
 * folder browsing, Serbian text in Qt's standard dialogs, and the link checks of UrlToOpen and
 * OpenWithAssociatedProgram. The link test registers a QObject as the URL handler for three
 * schemes, so what would open on the desktop is recorded instead.
 */
#include <host/widgetuserinteraction.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using host::IUserInteraction;
using host::WidgetUserInteraction;

namespace {

// Runs answer on the dialog that the next call opens, once it is shown.
void WhenDialogOpens(std::function<void(QWidget *)> answer)
{
    // The timer must be armed before the blocking call, because it runs inside that call's event
    // loop, while the dialog is the active modal widget.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

QStringList ButtonTexts(const QMessageBox &box)
{
    QStringList texts;
    for (QAbstractButton *button : box.buttons())
        texts << button->text();
    // Sorted so that comparisons do not depend on the order in which the box lays out its buttons.
    texts.sort();
    return texts;
}

QAbstractButton *ButtonWithText(const QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        // Matches the shown caption exactly.
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The message box offers exactly the buttons asked for, in Serbian, answers the one pressed,
// and answers the one that changes nothing on Escape.
TEST(WidgetUserInteractionTest, MessageOffersTheButtonsAskedForAndAnswersThePressedOne)
{
    using B = IUserInteraction;
    struct Case {
        const char *name;
        IUserInteraction::Buttons buttons;
        QStringList texts; // sorted
        QString pressed;   // empty: Escape
        IUserInteraction::Button expected;
    };
    // Escape answers Ok when it is the only button, No for Yes/No, and Cancel whenever Cancel is
    // offered.
    const Case cases[] = {
        {"Ok", B::Ok, {QStringLiteral("U redu")}, QStringLiteral("U redu"), B::Ok},
        {"Ok on Escape", B::Ok, {QStringLiteral("U redu")}, {}, B::Ok},
        {"Yes", B::Yes | B::No, {QStringLiteral("Da"), QStringLiteral("Ne")},
         QStringLiteral("Da"), B::Yes},
        {"No", B::Yes | B::No, {QStringLiteral("Da"), QStringLiteral("Ne")},
         QStringLiteral("Ne"), B::No},
        {"Yes/No on Escape", B::Yes | B::No, {QStringLiteral("Da"), QStringLiteral("Ne")}, {},
         B::No},
        {"Cancel", B::Ok | B::Cancel, {QStringLiteral("Otkaži"), QStringLiteral("U redu")},
         QStringLiteral("Otkaži"), B::Cancel},
        {"Yes/No/Cancel on Escape", B::Yes | B::No | B::Cancel,
         {QStringLiteral("Da"), QStringLiteral("Ne"), QStringLiteral("Otkaži")}, {}, B::Cancel},
    };
    // One instance serves all cases; each case arms its own timer before it calls Message.
    WidgetUserInteraction ui;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        QString title;
        // Locals are captured by reference; the lambda runs during Message, before they leave
        // scope.
        WhenDialogOpens([&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_NE(box, nullptr);
            shown = ButtonTexts(*box);
            title = box->windowTitle();
            if (c.pressed.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            else
                ButtonWithText(*box, c.pressed)->click();
        });

        // Every case uses Kind::Confirmation, for which the title "Potvrda" is expected below.
        const IUserInteraction::Button answer =
            ui.Message(IUserInteraction::Kind::Confirmation, QStringLiteral("Nastaviti?"),
                       c.buttons);

        EXPECT_EQ(shown, c.texts);
        EXPECT_EQ(title, QStringLiteral("Potvrda"));
        EXPECT_EQ(answer, c.expected);
    }
}

TEST(WidgetUserInteractionTest, PickDateChangesTheDateAndKeepsTheTime)
{
    WidgetUserInteraction ui;
    // The time 14:30 must survive while only the date changes.
    QDateTime value(QDate(2024, 3, 1), QTime(14, 30));
    WhenDialogOpens([](QWidget *dialog) {
        dialog->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2024, 3, 5));
        // Accepting is the OK path: PickDate returns true and writes the chosen day.
        qobject_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_TRUE(ui.PickDate(value));
    EXPECT_EQ(value, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));

    WhenDialogOpens([](QWidget *dialog) {
        dialog->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2025, 1, 1));
        // Escape cancels even after a new date was selected, so value must stay as the first pick
        // left it.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ui.PickDate(value));
    EXPECT_EQ(value, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
}

// The program speaks Serbian in Qt's own dialogs too: the buttons of message and button boxes,
// the edit menu of a text field, and the calendar's months and days.
TEST(WidgetUserInteractionTest, StandardDialogsSpeakSerbian)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Potvrda"), QStringLiteral("Nastaviti?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Da"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Ne"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Otkaži"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Save
                             | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("U redu"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Sačuvaj"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("Zatvori"));

    QLineEdit edit(QStringLiteral("tekst"));
    // createStandardContextMenu hands the menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0);
    }
    EXPECT_EQ(items, (QStringList{"&Opozovi", "&Ponovi", "Ise&ci", "&Kopiraj", "&Nalepi",
                                  "Obriši", "Izaberi sve"}));

    QCalendarWidget calendar;
    // Showing the December page means the month button must read "decembar".
    calendar.setCurrentPage(2026, 12);
    // Looks up QCalendarWidget's month button by its object name.
    const auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("decembar"));
    // In QLocale::dayName, day 1 is Monday.
    EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("pon"));
    // The default locale must format with a dot as the thousands separator and a comma as the
    // decimal sign.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
}

// The folder dialog is in Serbian and opens where it is asked to, or as near as exists.
TEST(WidgetUserInteractionTest, BrowseFolderOpensAtTheStartFolderInSerbian)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // This folder exists on disk; deeper paths below it do not.
    const QString pdf = root.filePath(QStringLiteral("SEO/PDF_files"));
    ASSERT_TRUE(QDir().mkpath(pdf));
    // Every answer switches to this folder and accepts, so BrowseFolder must return it whatever
    // the start was.
    const QString picked = root.filePath(QStringLiteral("SEO"));
    struct Case {
        const char *name;
        QString start;
        QString opensAt;
    };
    // A start that does not exist opens at its nearest existing ancestor: SEO/XML/2026 opens at
    // SEO, and a path whose every folder is missing opens at the root. An empty start opens the
    // home folder.
    const Case cases[] = {
        {"existing folder", pdf, pdf},
        {"folder not made yet", root.filePath(QStringLiteral("SEO/XML/2026")),
         root.filePath(QStringLiteral("SEO"))},
        {"nothing below the root exists", QStringLiteral("/nema/ovog/direktorijuma"),
         QStringLiteral("/")},
        {"no folder", QString(), QDir::homePath()},
    };
    WidgetUserInteraction ui;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString opened;
        QStringList labels;
        WhenDialogOpens([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            ASSERT_NE(files, nullptr);
            opened = files->directory().absolutePath();
            for (const auto label : {QFileDialog::LookIn, QFileDialog::FileName,
                                     QFileDialog::Accept, QFileDialog::Reject})
                labels << files->labelText(label);
            files->setDirectory(picked);
            // Called through QDialog, where accept is public; being virtual, it still runs the
            // file dialog's own accept.
            static_cast<QDialog *>(files)->accept();
        });
        EXPECT_EQ(ui.BrowseFolder(QStringLiteral("Direktorijum datoteka"), c.start), picked);
        EXPECT_EQ(opened, c.opensAt);
        EXPECT_EQ(labels, (QStringList{"Traži u:", "Direktorijum:", "&Izaberi", "Otkaži"}));
    }

    // Escape cancels the dialog, and BrowseFolder then returns an empty string.
    WhenDialogOpens([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(ui.BrowseFolder(QStringLiteral("Direktorijum datoteka"), pdf), QString())
        << "cancelled";
}

// Links come from other companies' documents: files, web pages and mail open, other schemes
// do not; a plain path becomes a file URL.
TEST(WidgetUserInteractionTest, UrlToOpen)
{
    struct Case {
        const char *name;
        QString input;
        QUrl expected;
    };
    // Plain paths become file URLs, with relative ones resolved against the current directory, and
    // surrounding blanks are trimmed. In these cases file, https and mailto come back; other
    // schemes and blank input give an empty QUrl.
    const Case cases[] = {
        {"absolute path with blanks and non-ASCII letters",
         QStringLiteral("/tmp/SEO dokumenti/otpremnica čđž.pdf"),
         QUrl::fromLocalFile(QStringLiteral("/tmp/SEO dokumenti/otpremnica čđž.pdf"))},
        {"relative path", QStringLiteral("prilog.pdf"),
         QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("prilog.pdf")))},
        {"file URL", QStringLiteral("file:///tmp/a%20b.xml"),
         QUrl(QStringLiteral("file:///tmp/a%20b.xml"))},
        {"web page", QStringLiteral(" https://example.com/doc?id=1 "),
         QUrl(QStringLiteral("https://example.com/doc?id=1"))},
        {"mail", QStringLiteral("mailto:otprema@example.com"),
         QUrl(QStringLiteral("mailto:otprema@example.com"))},
        {"script", QStringLiteral("javascript:alert(1)"), QUrl()},
        {"protocol handler", QStringLiteral("ms-msdt:/id PCWDiagnostic"), QUrl()},
        {"empty", QStringLiteral("  "), QUrl()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WidgetUserInteraction::UrlToOpen(c.input), c.expected);
    }
}

// Stands in for the desktop: what the handler receives is what the desktop would have opened.
class DesktopProbe : public QObject {
    Q_OBJECT

public:
    // Every URL handed to the slot, in call order.
    QList<QUrl> Opened;

public Q_SLOTS:
    // setUrlHandler finds this slot by the name "Open", so it must stay under Q_SLOTS.
    void Open(const QUrl &url) { Opened << url; }
};

TEST(WidgetUserInteractionTest, RefusedLinksAreNotOpened)
{
    DesktopProbe desktop;
    const QStringList schemes{QStringLiteral("javascript"), QStringLiteral("ms-msdt"),
                              QStringLiteral("https")};
    // https is routed here too, so the allowed link is recorded rather than opened by the real
    // desktop.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "Open");
    WidgetUserInteraction ui;
    // A refused link returns false without reaching the handler.
    EXPECT_FALSE(ui.OpenWithAssociatedProgram(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(ui.OpenWithAssociatedProgram(QStringLiteral("ms-msdt:/id PCWDiagnostic")));
    EXPECT_TRUE(desktop.Opened.isEmpty()) << "nothing refused reached the desktop";
    // The same way, a link that is allowed does reach it.
    EXPECT_TRUE(ui.OpenWithAssociatedProgram(QStringLiteral("https://example.com/doc")));
    EXPECT_EQ(desktop.Opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/doc"))});
    // URL handlers are global, so they are removed to give later tests the real desktop back.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "widgetuserinteraction_test.moc"
