/*
 * Drives a detail dialog through every way it can be closed: Escape, Enter, OK, Cancel and closing
 * the window. After each one the test checks that the dialog hides, the result it reports, and
 * that FormClose ran exactly once. A second test makes FormCloseQuery refuse and checks that every
 * path leaves the dialog open without calling FormClose. Two further tests cover the Apply button,
 * which follows the enabled state of CustomApply and never closes the dialog.
 */
#include <host/customdetailform.h>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A detail dialog that counts how often it was closed.
class CountingDetailForm : public host::TCustomDetailForm {
public:
    // With escapeConfirms, Cancel is hidden and Escape is bound to OK, so Escape accepts instead
    // of rejecting. Both changes are made before FormCreate runs.
    explicit CountingDetailForm(bool escapeConfirms)
    {
        if (escapeConfirms) {
            CancelButton()->hide();
            SetEscapeButton(OKButton());
        }
        FormCreate();
    }

    // A path that fired FormClose both from a button and again from the close event it causes
    // would show 2 here.
    int m_closes = 0;
    bool m_mayClose = true;

protected:
    // Returning false is meant to veto every close path, including OK and the window's own close.
    bool FormCloseQuery() override { return m_mayClose; }
    void FormClose() override { ++m_closes; }
};

TEST(CustomDetailFormTest, EachWayOfClosingGivesItsResultAndRunsFormCloseOnce)
{
    struct Case {
        const char *name;
        bool escapeConfirms;
        std::function<void(CountingDetailForm &)> close;
        int expectedResult;
    };
    // Enter counts as OK, so it is Accepted. Escape is Rejected unless it was bound to OK.
    const Case cases[] = {
        {"Escape", false, [](CountingDetailForm &f) { QTest::keyClick(&f, Qt::Key_Escape); },
         QDialog::Rejected},
        {"Escape pressing OK", true,
         [](CountingDetailForm &f) { QTest::keyClick(&f, Qt::Key_Escape); }, QDialog::Accepted},
        {"Enter", false, [](CountingDetailForm &f) { QTest::keyClick(&f, Qt::Key_Return); },
         QDialog::Accepted},
        {"OK", false, [](CountingDetailForm &f) { f.OKButton()->click(); }, QDialog::Accepted},
        {"Cancel", false, [](CountingDetailForm &f) { f.CancelButton()->click(); },
         QDialog::Rejected},
        {"window closed", false, [](CountingDetailForm &f) { f.close(); }, QDialog::Rejected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CountingDetailForm form(c.escapeConfirms);
        form.show();
        // Waits until the window is shown on screen, so the key clicks reach a visible dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        c.close(form);

        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), c.expectedResult);
        EXPECT_EQ(form.m_closes, 1);
    }
}

// A form that says it may not close (unsaved changes the user wants to keep) stays open, however
// it is asked to close.
TEST(CustomDetailFormTest, AFormThatMayNotCloseStaysOpenEveryWay)
{
    const std::function<void(CountingDetailForm &)> closes[] = {
        [](CountingDetailForm &f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](CountingDetailForm &f) { f.OKButton()->click(); },
        [](CountingDetailForm &f) { f.CancelButton()->click(); },
        [](CountingDetailForm &f) { f.close(); },
    };
    for (const auto &close : closes) {
        CountingDetailForm form(false);
        form.m_mayClose = false;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        close(form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.m_closes, 0);
    }
}

TEST(CustomDetailFormTest, EachButtonShowsWhetherItsActionMayBeUsed)
{
    CountingDetailForm form(false);
    // The Apply button mirrors the enabled state of the CustomApply action. The click on the
    // disabled button comes before Apply is enabled again.
    form.CustomApply->setEnabled(false);
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    form.ApplyButton()->click();
    form.CustomApply->setEnabled(true);
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    EXPECT_TRUE(form.OKButton()->isEnabled());
}

// Apply runs its action but must not hide the dialog or call FormClose.
TEST(CustomDetailFormTest, ApplyKeepsTheDialogOpen)
{
    CountingDetailForm form(false);
    form.show();
    form.ApplyButton()->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.m_closes, 0);
}

} // namespace
