/*
 * Tests the search panel of a navigator form through its value list editor. RecordingNavigator
 * sets up three keys: a pick list that cannot be typed into, a plain "number", and a "datefrom"
 * with an ellipsis button. It records the "number" value each time a search runs and each key
 * whose ellipsis is used. The fixture shows and activates the form and focuses the editor, and it
 * sends typed keys to whatever holds the focus at that moment. The tests check that each kind of
 * Enter searches once with the value the user sees. Escape and arrow keys do not search, and
 * Escape drops what was being typed. The buttons search and clear, and F4 reaches the ellipsis
 * handler.
 */
#include <host/customnavigatorform.h>
#include <host/valuelisteditor.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using host::TValueListEditor;

namespace {

// A search panel that records each search with the number it saw, and each ellipsis key.
class RecordingNavigator : public host::TCustomNavigatorForm {
public:
    // Keys are added first and SetSearchProps runs last. That order lets it make the first key,
    // "seodirection", current.
    RecordingNavigator()
    {
        SearchVLE()->AddKey(QStringLiteral("seodirection"));
        SearchVLE()->SetEditStyle(QStringLiteral("seodirection"),
                                  TValueListEditor::EditStyle::PickList);
        SearchVLE()->SetPickList(QStringLiteral("seodirection"),
                                 {QStringLiteral("Izlazni"), QStringLiteral("Ulazni")});
        SearchVLE()->SetTypingBlocked(QStringLiteral("seodirection"), true);
        SearchVLE()->AddKey(QStringLiteral("number"));
        SearchVLE()->AddKey(QStringLiteral("datefrom"));
        SearchVLE()->SetEditStyle(QStringLiteral("datefrom"),
                                  TValueListEditor::EditStyle::Ellipsis);
        SetSearchProps();
    }

    // The value is read after the base search has run. So in "Return while typing" the typed "12"
    // has already been committed when it is recorded.
    void FindButtonClick() override
    {
        TCustomNavigatorForm::FindButtonClick();
        m_numbersSearched << SearchVLE()->Value(QStringLiteral("number"));
    }

    QStringList m_numbersSearched;
    QStringList m_ellipsisKeys;

protected:
    void SearchVLEEditButtonClick(const QString &key) override { m_ellipsisKeys << key; }
};

class CustomNavigatorFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form.resize(300, 300);
        m_form.show();
        m_form.activateWindow();
        // Waits for the window to become active, so the editor's focus is real and focusWidget
        // reports it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
        m_form.SearchVLE()->setFocus();
    }

    // Falls back to the editor itself when no widget has the focus.
    QWidget *Focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : m_form.SearchVLE();
    }

    // Types text as a user does: each key goes to whatever has the focus by then.
    void Type(const QString &text) const
    {
        // Sends one character at a time. The first key may open an inline editor that takes the
        // focus, and the later keys must go to that editor.
        for (const QChar ch : text)
            QTest::keyClicks(Focused(), QString(ch));
    }

    RecordingNavigator m_form;
};

TEST_F(CustomNavigatorFormTest, SetSearchPropsMakesTheFirstKeyCurrent)
{
    EXPECT_EQ(m_form.SearchVLE()->CurrentKey(), QStringLiteral("seodirection"));
}

// Enter searches once, with the value as the user sees it, whether or not a value is being
// typed at that moment.
TEST_F(CustomNavigatorFormTest, EnterRunsTheSearch)
{
    struct Case {
        const char *name;
        QString key;
        QString typed;
        Qt::Key enter;
        QString expectedNumber;
    };
    // On the blocked key the typed "x" is ignored, so the search still sees the "5" set
    // beforehand.
    const Case cases[] = {
        {"Return in the grid", QStringLiteral("number"), {}, Qt::Key_Return,
         QStringLiteral("5")},
        {"keypad Enter in the grid", QStringLiteral("datefrom"), {}, Qt::Key_Enter,
         QStringLiteral("5")},
        {"Return while typing", QStringLiteral("number"), QStringLiteral("12"), Qt::Key_Return,
         QStringLiteral("12")},
        {"Return on a blocked key", QStringLiteral("seodirection"), QStringLiteral("x"),
         Qt::Key_Return, QStringLiteral("5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture form is reused for every case, so the earlier recordings are cleared and
        // "number" is reset to "5".
        m_form.m_numbersSearched.clear();
        m_form.SearchVLE()->SetValue(QStringLiteral("number"), QStringLiteral("5"));
        m_form.SearchVLE()->SetCurrentKey(c.key);
        Type(c.typed);

        QTest::keyClick(Focused(), c.enter);
        // Lets any events posted by the key run before the recording is checked.
        QApplication::processEvents();

        EXPECT_EQ(m_form.m_numbersSearched, QStringList{c.expectedNumber});
        EXPECT_EQ(m_form.SearchVLE()->Value(QStringLiteral("number")), c.expectedNumber);
    }
}

TEST_F(CustomNavigatorFormTest, OtherKeysDoNotSearch)
{
    m_form.SearchVLE()->SetCurrentKey(QStringLiteral("number"));
    Type(QStringLiteral("7"));
    // Escape cancels the typed "7" and Down only moves to another key. So nothing is searched and
    // "number" stays empty.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    QTest::keyClick(m_form.SearchVLE(), Qt::Key_Down);
    EXPECT_TRUE(m_form.m_numbersSearched.isEmpty());
    EXPECT_EQ(m_form.SearchVLE()->Value(QStringLiteral("number")), QString());
}

TEST_F(CustomNavigatorFormTest, ButtonsSearchAndClear)
{
    m_form.SearchVLE()->SetValue(QStringLiteral("number"), QStringLiteral("12"));
    m_form.SearchVLE()->SetValue(QStringLiteral("seodirection"), QStringLiteral("Ulazni"));

    // Find records "12". Clear then empties both keys, including the pick-list value.
    QTest::mouseClick(m_form.FindButton(), Qt::LeftButton);
    QTest::mouseClick(m_form.ClearButton(), Qt::LeftButton);

    EXPECT_EQ(m_form.m_numbersSearched, QStringList{QStringLiteral("12")});
    EXPECT_EQ(m_form.SearchVLE()->Value(QStringLiteral("number")), QString());
    EXPECT_EQ(m_form.SearchVLE()->Value(QStringLiteral("seodirection")), QString());
}

TEST_F(CustomNavigatorFormTest, EllipsisReachesTheFormsHandler)
{
    m_form.SearchVLE()->SetCurrentKey(QStringLiteral("datefrom"));
    // F4 on an ellipsis key calls the form's handler with that key's name.
    QTest::keyClick(m_form.SearchVLE(), Qt::Key_F4);
    EXPECT_EQ(m_form.m_ellipsisKeys, QStringList{QStringLiteral("datefrom")});
}

} // namespace
