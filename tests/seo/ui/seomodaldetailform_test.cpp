#include "uifixture.h"

#include <seo/ui/seomodaldetailform.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using host::ScriptedUserInteraction;
using seo::TSEOModalDetailForm;

class SeoModalDetailFormTest : public UiFixture {
protected:
    QList<ScriptedUserInteraction::Call> Opened() const
    {
        return m_ui.CallsOf(ScriptedUserInteraction::CallKind::OpenWithAssociatedProgram);
    }
};

TEST_F(SeoModalDetailFormTest, TextModeShowsTheLinesInTheMemo)
{
    TSEOModalDetailForm form(nullptr, QStringLiteral("Aktuelna statistika SEO dokumenata"), 420,
                             300, {QStringLiteral("Poslato: 4"), QStringLiteral("Primljeno: 2")},
                             false);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Aktuelna statistika SEO dokumenata"));
    EXPECT_EQ(form.size(), QSize(420, 300));
    EXPECT_TRUE(form.StatisticsMemo->isVisible());
    EXPECT_FALSE(form.ExternalRefLinkListLB->isVisible());
    EXPECT_EQ(form.StatisticsMemo->toPlainText(), QStringLiteral("Poslato: 4\nPrimljeno: 2"));
    EXPECT_FALSE(form.PageControl()->isVisible());
    EXPECT_FALSE(form.CancelButton()->isVisible());
    EXPECT_FALSE(form.ApplyButton()->isVisible());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    EXPECT_EQ(form.result(), QDialog::Accepted) << "Escape presses OK";
}

TEST_F(SeoModalDetailFormTest, DoubleClickOnALinkOpensIt)
{
    const QStringList links{QStringLiteral("https://example.org/dokument/1"),
                            QStringLiteral("/home/ana/SEO/Embeded_files/prilog.pdf")};
    TSEOModalDetailForm form(nullptr, QStringLiteral("Spoljašnje referentne veze"), 500, 300,
                             links, true);
    form.show();
    EXPECT_FALSE(form.StatisticsMemo->isVisible());
    ASSERT_TRUE(form.ExternalRefLinkListLB->isVisible());
    ASSERT_EQ(form.ExternalRefLinkListLB->count(), 2);

    QListWidget &list = *form.ExternalRefLinkListLB;
    DoubleClick(list.viewport(), list.visualItemRect(list.item(1)).center());
    ASSERT_EQ(Opened().size(), 1);
    EXPECT_EQ(Opened()[0].Text, links[1]);

    // The second line stays selected; a double click below the lines opens nothing.
    DoubleClick(list.viewport(), QPoint(20, list.viewport()->height() - 5));
    EXPECT_EQ(Opened().size(), 1);
}

} // namespace
