#include "uifixture.h"

#include <seo/ui/seogetfileform.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QWheelEvent>

namespace {

using host::ScriptedUserInteraction;
using seo::TSEOGetFileForm;

class SeoGetFileFormTest : public UiFixture {
protected:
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
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    TSEOGetFileForm m_form{nullptr};
};

TEST_F(SeoGetFileFormTest, DroppedFilesAreListedOncePerFileName)
{
    EXPECT_EQ(m_form.Panel1->findChild<QPushButton *>()->text(), QStringLiteral("Izaberite fajl"));
    Drop(m_form.Panel1, {QStringLiteral("/home/ana/otpremnica.pdf"),
                         QStringLiteral("/home/ana/slike/utovar.jpg"),
                         QStringLiteral("/tmp/otpremnica.pdf")});
    Drop(m_form.ListBox1->viewport(), {QStringLiteral("/mnt/usb/utovar.jpg"),
                                       QStringLiteral("/mnt/usb/Utovar.jpg")});
    EXPECT_EQ(Lines(), (QStringList{"otpremnica.pdf", "utovar.jpg", "Utovar.jpg"}));
    EXPECT_EQ(m_form.FilePaths(),
              (QStringList{"/home/ana/otpremnica.pdf", "/home/ana/slike/utovar.jpg",
                           "/mnt/usb/Utovar.jpg"}));
}

TEST_F(SeoGetFileFormTest, PickedFileIsAddedUnlessItsNameIsListed)
{
    m_ui.QueueFileName(QStringLiteral("/home/ana/cmr.pdf"));
    m_ui.QueueFileName(QStringLiteral("/home/ana/drugo/cmr.pdf"));
    m_ui.QueueFileName(QString());
    for (int i = 0; i < 3; ++i)
        m_form.Button1->click();
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("cmr.pdf")});
    EXPECT_EQ(m_form.FilePaths(), QStringList{QStringLiteral("/home/ana/cmr.pdf")});
    EXPECT_EQ(m_ui.CallsOf(ScriptedUserInteraction::CallKind::OpenFileName).size(), 3);
}

TEST_F(SeoGetFileFormTest, RemovingTheSecondOfThreeKeepsTheOthersInOrder)
{
    m_form.HandleDropFiles({QStringLiteral("/a/1.pdf"), QStringLiteral("/b/2.pdf"),
                            QStringLiteral("/c/3.pdf")});
    EXPECT_FALSE(m_form.removeItemAction->isEnabled()) << "nothing selected";
    EXPECT_TRUE(m_form.clearItemAction->isEnabled());
    m_form.ListBox1->setCurrentRow(1);
    EXPECT_TRUE(m_form.removeItemAction->isEnabled());
    m_form.removeItemAction->trigger();
    EXPECT_EQ(Lines(), (QStringList{"1.pdf", "3.pdf"}));
    EXPECT_EQ(m_form.FilePaths(), (QStringList{"/a/1.pdf", "/c/3.pdf"}));

    m_form.clearItemAction->trigger();
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(m_form.FilePaths().isEmpty());
    EXPECT_FALSE(m_form.clearItemAction->isEnabled());
    EXPECT_FALSE(m_form.removeItemAction->isEnabled());
}

TEST_F(SeoGetFileFormTest, CancelLeavesThePathsAsBuilt)
{
    m_form.HandleDropFiles({QStringLiteral("/a/1.pdf")});
    m_form.CancelButton->click();
    EXPECT_EQ(m_form.result(), QDialog::Rejected);
    EXPECT_EQ(m_form.FilePaths(), QStringList{QStringLiteral("/a/1.pdf")});
    m_form.OKButton->click();
    EXPECT_EQ(m_form.result(), QDialog::Accepted);
}

TEST_F(SeoGetFileFormTest, WheelMovesTheSelectionLineByLine)
{
    m_form.HandleDropFiles({QStringLiteral("/a/1.pdf"), QStringLiteral("/a/2.pdf"),
                            QStringLiteral("/a/3.pdf")});
    m_form.show();
    m_form.ListBox1->setCurrentRow(0);
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_form.ListBox1->viewport(), &event);
    };
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(m_form.ListBox1->currentRow(), 2);
    wheel(120);
    EXPECT_EQ(m_form.ListBox1->currentRow(), 1);
}

} // namespace
