/*
 * These tests cover the detail dialog's two modes. With the last constructor argument false, the
 * lines are joined with newlines in the memo. With it true, they are listed, and a double click
 * opens only an http or https link through the scripted interaction, which records each open call
 * that Opened returns.
 */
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
    // The arguments are title, width, height and lines, and false selects the memo mode.
    TSEOModalDetailForm form(nullptr, QStringLiteral("Aktuelna statistika SEO dokumenata"), 420,
                             300, {QStringLiteral("Poslato: 4"), QStringLiteral("Primljeno: 2")},
                             false);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Aktuelna statistika SEO dokumenata"));
    EXPECT_EQ(form.size(), QSize(420, 300));
    EXPECT_TRUE(form.StatisticsMemo->isVisible());
    EXPECT_FALSE(form.ExternalRefLinkListLB->isVisible());
    EXPECT_EQ(form.StatisticsMemo->toPlainText(), QStringLiteral("Poslato: 4\nPrimljeno: 2"));
    // In this mode the page control, Cancel and Apply stay hidden, leaving OK.
    EXPECT_FALSE(form.PageControl()->isVisible());
    EXPECT_FALSE(form.CancelButton()->isVisible());
    EXPECT_FALSE(form.ApplyButton()->isVisible());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    // Escape accepts the dialog here instead of rejecting it.
    EXPECT_EQ(form.result(), QDialog::Accepted) << "Escape presses OK";
}

TEST_F(SeoModalDetailFormTest, ADoubleClickOpensOnlyAWebLink)
{
    // As a document's external references may give them: only http and https open.
    const std::pair<const char *, bool> links[] = {
        {"https://example.org/dokument/1", true},
        {"http://example.org/otpremnica?id=7", true},
        {"file:///etc/passwd", false},
        {R"(\\server\share\run.exe)", false},
        {"/home/ana/SEO/Embeded_files/prilog.pdf", false},
        {"javascript:alert(1)", false},
        {"https://", false},
    };
    QStringList lines;
    for (const auto &[link, opens] : links)
        lines << QString::fromUtf8(link);
    TSEOModalDetailForm form(nullptr, QStringLiteral("Spoljašnje referentne veze"), 500, 300,
                             lines, true);
    form.show();
    EXPECT_FALSE(form.StatisticsMemo->isVisible());
    ASSERT_TRUE(form.ExternalRefLinkListLB->isVisible());
    QListWidget &list = *form.ExternalRefLinkListLB;
    ASSERT_EQ(list.count(), int(std::size(links)));

    for (int row = 0; row < list.count(); ++row) {
        // The count is taken per row so each double click is judged by itself.
        const auto before = Opened().size();
        // Scrolled first so the row's rectangle lies inside the viewport when clicked.
        list.scrollToItem(list.item(row));
        DoubleClick(list.viewport(), list.visualItemRect(list.item(row)).center());
        const bool opens = links[row].second;
        // An ASSERT stops at the first row that opens wrongly, naming its link.
        ASSERT_EQ(Opened().size(), before + (opens ? 1 : 0)) << links[row].first;
        if (opens) {
            // The link passed on is the line exactly as listed.
            EXPECT_EQ(Opened().back().Text, lines[row]);
        }
        // Every link shows as written, never turned into a path.
        EXPECT_EQ(list.item(row)->text(), lines[row]);
    }

    // A double click below the lines opens nothing.
    const auto before = Opened().size();
    // Five pixels above the viewport's bottom, which hits no item as long as the rows do not reach
    // that far.
    DoubleClick(list.viewport(), QPoint(20, list.viewport()->height() - 5));
    EXPECT_EQ(Opened().size(), before);
}

} // namespace
