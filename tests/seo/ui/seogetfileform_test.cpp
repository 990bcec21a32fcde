/*
 * These tests drive the file-choosing dialog through desktop drops, its pick button, its list
 * actions, the mouse wheel and OK or Cancel. After each step they compare the visible list of file
 * names with the full paths FilePaths returns. Each test gets its own temporary folder and form
 * from the fixture. File writes small files under that folder, Drop sends the drag-enter and drop
 * events, and Lines reads the list back. A file is refused when its exact, case-sensitive name is
 * already listed, so the first path with a given name keeps its place.
 */
#include "uifixture.h"

#include <seo/ui/seogetfileform.h>

#include <edispatchnote/attachmentrule.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>

namespace {

using host::ScriptedUserInteraction;
using seo::TSEOGetFileForm;

class SeoGetFileFormTest : public UiFixture {
protected:
    // A small file at the path below the test's folder; its full path.
    QString File(const QString &path) const
    {
        const QString full = m_dir.filePath(path);
        // The path may name subfolders that do not exist yet, so they are created before the
        // write.
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Every file gets the same eight bytes whatever its extension, so only names, paths and
        // existence set what the form does with it.
        file.write("%PDF-1.4");
        return full;
    }

    // Returns the row texts in list order, which is the order the names were accepted.
    QStringList Lines() const
    {
        QStringList lines;
        for (int row = 0; row < m_form.ListBox1->count(); ++row)
            lines << m_form.ListBox1->item(row)->text();
        return lines;
    }

    // Drops the files on a widget as the desktop does.
    static void Drop(QWidget *target, const QStringList &paths)
    {
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The drop is only sent after the enter event is accepted; an ASSERT here ends only this
        // helper, not the calling test.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so the form is destroyed before the temporary folder is removed.
    TSEOGetFileForm m_form{nullptr};
};

TEST_F(SeoGetFileFormTest, DroppedFilesAreListedOncePerFileName)
{
    EXPECT_EQ(m_form.Panel1->findChild<QPushButton *>()->text(), QStringLiteral("Izaberite fajl"));
    const QString scan = File(QStringLiteral("ana/otpremnica.pdf"));
    const QString photo = File(QStringLiteral("ana/slike/utovar.jpg"));
    const QString capital = File(QStringLiteral("usb/Utovar.jpg"));
    // Panel1 accepts drops. Of the three files, tmp/otpremnica.pdf is refused because
    // otpremnica.pdf is already listed.
    Drop(m_form.Panel1, {scan, photo, File(QStringLiteral("tmp/otpremnica.pdf"))});
    // On the list's viewport, usb/utovar.jpg is refused because of the photo, but Utovar.jpg
    // differs in case and is kept as a third line.
    Drop(m_form.ListBox1->viewport(), {File(QStringLiteral("usb/utovar.jpg")), capital});
    EXPECT_EQ(Lines(), (QStringList{"otpremnica.pdf", "utovar.jpg", "Utovar.jpg"}));
    EXPECT_EQ(m_form.FilePaths(), (QStringList{scan, photo, capital}));
}

TEST_F(SeoGetFileFormTest, PickedFileIsAddedUnlessItsNameIsListed)
{
    const QString cmr = File(QStringLiteral("ana/cmr.pdf"));
    // Three scripted answers for three clicks: a new file, another file with the same name, and an
    // empty string, which adds nothing.
    m_ui.QueueFileName(cmr);
    m_ui.QueueFileName(File(QStringLiteral("ana/drugo/cmr.pdf")));
    m_ui.QueueFileName(QString());
    for (int i = 0; i < 3; ++i)
        m_form.Button1->click();
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("cmr.pdf")});
    EXPECT_EQ(m_form.FilePaths(), QStringList{cmr});
    // The picker is still shown on every click, even when its answer ends up not listed.
    EXPECT_EQ(m_ui.CallsOf(ScriptedUserInteraction::CallKind::OpenFileName).size(), 3);
}

TEST_F(SeoGetFileFormTest, RemovingTheSecondOfThreeKeepsTheOthersInOrder)
{
    const QString first = File(QStringLiteral("a/1.pdf"));
    const QString third = File(QStringLiteral("c/3.pdf"));
    // Calls the drop handler directly, without synthetic events.
    m_form.HandleDropFiles({first, File(QStringLiteral("b/2.pdf")), third});
    // Remove needs a selected row, while clear only needs a non-empty list.
    EXPECT_FALSE(m_form.removeItemAction->isEnabled()) << "nothing selected";
    EXPECT_TRUE(m_form.clearItemAction->isEnabled());
    // Row 1 holds 2.pdf.
    m_form.ListBox1->setCurrentRow(1);
    EXPECT_TRUE(m_form.removeItemAction->isEnabled());
    m_form.removeItemAction->trigger();
    EXPECT_EQ(Lines(), (QStringList{"1.pdf", "3.pdf"}));
    EXPECT_EQ(m_form.FilePaths(), (QStringList{first, third}));

    m_form.clearItemAction->trigger();
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(m_form.FilePaths().isEmpty());
    // Once the list is empty, both actions turn off.
    EXPECT_FALSE(m_form.clearItemAction->isEnabled());
    EXPECT_FALSE(m_form.removeItemAction->isEnabled());
}

TEST_F(SeoGetFileFormTest, CancelLeavesThePathsAsBuilt)
{
    const QString file = File(QStringLiteral("a/1.pdf"));
    m_form.HandleDropFiles({file});
    m_form.CancelButton->click();
    EXPECT_EQ(m_form.result(), QDialog::Rejected);
    // Cancel only sets the result; the built paths stay, so a caller must check result() before
    // using them.
    EXPECT_EQ(m_form.FilePaths(), QStringList{file});
    m_form.OKButton->click();
    // The same form can still be accepted after a cancel, and the result is replaced.
    EXPECT_EQ(m_form.result(), QDialog::Accepted);
}

TEST_F(SeoGetFileFormTest, WheelMovesTheSelectionLineByLine)
{
    m_form.HandleDropFiles({File(QStringLiteral("a/1.pdf")), File(QStringLiteral("a/2.pdf")),
                            File(QStringLiteral("a/3.pdf"))});
    m_form.show();
    m_form.ListBox1->setCurrentRow(0);
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_form.ListBox1->viewport(), &event);
    };
    // A delta of -120 is one notch down and moves the current row by one, so two notches take it
    // from 0 to 2.
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(m_form.ListBox1->currentRow(), 2);
    wheel(120);
    EXPECT_EQ(m_form.ListBox1->currentRow(), 1);
}

// A file the request could not carry is not listed, whether picked or dropped: the user is
// told why, in the attachment rule's words, when the file is chosen.
TEST_F(SeoGetFileFormTest, AFileTheRequestCannotCarryIsRefusedWhenChosen)
{
    const QString large = m_dir.filePath(QStringLiteral("veliki.pdf"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the attachment limit, made by resizing rather than writing.
    ASSERT_TRUE(file.resize(edn::TAttachmentRule::kMaxBytes + 1));
    file.close();
    struct Case {
        const char *name;
        QString path;
        bool dropped;
    };
    // Refusal cases: over the size limit, a control character in the name, a path that was never
    // created, and a folder.
    const Case cases[] = {
        {"too large, picked", large, false},
        {"too large, dropped", large, true},
        {"a control character in the name", File(QStringLiteral("sken\x07.pdf")), true},
        {"gone", m_dir.filePath(QStringLiteral("nema.pdf")), false},
        {"a folder", m_dir.path(), true},
    };
    const QString kept = File(QStringLiteral("otpremnica.pdf"));
    // Listed first, so each case can show that a refusal leaves the list unchanged.
    m_form.HandleDropFiles({kept});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so each case sees only its own messages.
        m_ui.ClearCalls();
        if (c.dropped) {
            m_form.HandleDropFiles({c.path});
        } else {
            m_ui.QueueFileName(c.path);
            m_form.Button1->click();
        }
        // Exactly one message per refusal, worded by TAttachmentRule::Refusal for that path.
        EXPECT_EQ(m_ui.MessageTexts(), QStringList{edn::TAttachmentRule::Refusal(c.path)});
        EXPECT_EQ(m_form.FilePaths(), QStringList{kept});
    }
}

} // namespace
