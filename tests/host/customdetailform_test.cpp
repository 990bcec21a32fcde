#include <host/customdetailform.h>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A detail dialog that counts how often it was closed.
class CountingDetailForm : public host::TCustomDetailForm {
public:
    explicit CountingDetailForm(bool escapeConfirms)
    {
        if (escapeConfirms) {
            CancelButton()->hide();
            SetEscapeButton(OKButton());
        }
        FormCreate();
    }

    int m_closes = 0;

protected:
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        c.close(form);

        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), c.expectedResult);
        EXPECT_EQ(form.m_closes, 1);
    }
}

TEST(CustomDetailFormTest, ApplyKeepsTheDialogOpen)
{
    CountingDetailForm form(false);
    form.show();
    form.ApplyButton()->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.m_closes, 0);
}

} // namespace
