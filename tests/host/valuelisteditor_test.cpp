/*
 * Drives TValueListEditor the way a user would, in a shown and active window, with QTest key and
 * mouse events. The fixture builds five keys: a blocked pick list, an open pick list, a plain key,
 * a blocked ellipsis and an open ellipsis. A line edit follows the editor in the window to take
 * the focus when it leaves the grid. Tests read results back through Value and CurrentKey, and
 * through the combo or line edit that the grid opens as its child. CommitEdit closes any open
 * editor before a value is read.
 */
#include <host/error.h>
#include <host/valuelisteditor.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using host::TValueListEditor;
using EditStyle = TValueListEditor::EditStyle;

namespace {

// The same list is compared with PickList after Clear, to show that Clear keeps it.
const QStringList Directions{QStringLiteral("Izlazni"), QStringLiteral("Ulazni"),
                             QStringLiteral("Dodeljeni")};

// An editor with a key of every kind, shown in an active window beside a line edit that the
// focus can move on to.
class ValueListEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both widgets are parented to m_window, so they are deleted with the fixture and need no
        // delete here.
        m_vle = new TValueListEditor(&m_window);
        m_next = new QLineEdit(&m_window);
        auto *layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_vle);
        layout->addWidget(m_next);

        // Keys keep the order they are added in; the Keys check and the row index 2 used for
        // "number" depend on this order.
        m_vle->AddKey(QStringLiteral("seodirection"));
        m_vle->SetCaption(QStringLiteral("seodirection"), QStringLiteral("Smer"));
        m_vle->SetEditStyle(QStringLiteral("seodirection"), EditStyle::PickList);
        m_vle->SetPickList(QStringLiteral("seodirection"), Directions);
        m_vle->SetTypingBlocked(QStringLiteral("seodirection"), true);
        m_vle->AddKey(QStringLiteral("documenttype"));
        m_vle->SetEditStyle(QStringLiteral("documenttype"), EditStyle::PickList);
        m_vle->SetPickList(QStringLiteral("documenttype"),
                           {QStringLiteral("Otpremnica"), QStringLiteral("Prijemnica")});
        // number gets no edit style and no caption, so it is the plain key and its caption falls
        // back to its name.
        m_vle->AddKey(QStringLiteral("number"));
        m_vle->AddKey(QStringLiteral("datefrom"));
        m_vle->SetEditStyle(QStringLiteral("datefrom"), EditStyle::Ellipsis);
        m_vle->SetTypingBlocked(QStringLiteral("datefrom"), true);
        m_vle->AddKey(QStringLiteral("partner"));
        m_vle->SetEditStyle(QStringLiteral("partner"), EditStyle::Ellipsis);

        m_window.resize(400, 300);
        m_window.show();
        m_window.activateWindow();
        // Key clicks go to the focus widget, which needs an active window; the assertion stops the
        // test if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_vle->setFocus();
    }

    // The widget that has the keyboard now: the grid or the editor open in it.
    QWidget *Focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        // Falls back to the grid when nothing has the focus, so keys are never sent to a null
        // widget.
        return focus ? focus : m_vle;
    }

    // Types text as a user does: each key goes to whatever has the focus by then.
    void Type(const QString &text) const
    {
        // Characters are sent one at a time because the first key may open an editor, which must
        // then receive the rest.
        for (const QChar ch : text)
            QTest::keyClicks(Focused(), QString(ch));
    }

    // findChild returns the first QComboBox below the grid, which is the open pick-list editor, or
    // nullptr when none is open.
    QComboBox *OpenCombo() const { return m_vle->findChild<QComboBox *>(); }

    QWidget m_window;
    TValueListEditor *m_vle = nullptr;
    QLineEdit *m_next = nullptr;
};

TEST_F(ValueListEditorTest, ValuesAreReadAndWrittenByKey)
{
    m_vle->SetValue(QStringLiteral("number"), QStringLiteral("12"));
    // Non-ASCII letters and an ampersand must come back unchanged.
    m_vle->SetValue(QStringLiteral("partner"), QStringLiteral("Đorđe & sin d.o.o."));

    EXPECT_EQ(m_vle->Value(QStringLiteral("number")), QStringLiteral("12"));
    EXPECT_EQ(m_vle->Value(QStringLiteral("partner")), QStringLiteral("Đorđe & sin d.o.o."));
    // A key that was never set reads as a null QString.
    EXPECT_EQ(m_vle->Value(QStringLiteral("datefrom")), QString());
    EXPECT_EQ(m_vle->Caption(QStringLiteral("seodirection")), QStringLiteral("Smer"));
    // A key without a caption shows its own name.
    EXPECT_EQ(m_vle->Caption(QStringLiteral("number")), QStringLiteral("number"));
    EXPECT_EQ(m_vle->Keys(), (QStringList{QStringLiteral("seodirection"),
                                          QStringLiteral("documenttype"),
                                          QStringLiteral("number"), QStringLiteral("datefrom"),
                                          QStringLiteral("partner")}));
}

TEST_F(ValueListEditorTest, ClearEmptiesValuesAndKeepsTheRest)
{
    m_vle->SetValue(QStringLiteral("seodirection"), QStringLiteral("Ulazni"));
    m_vle->SetValue(QStringLiteral("number"), QStringLiteral("12"));
    m_vle->SetCurrentKey(QStringLiteral("number"));
    // Typing leaves an editor open on number with uncommitted text; Clear must still leave number
    // empty.
    Type(QStringLiteral("77"));

    m_vle->Clear();

    for (const QString &key : m_vle->Keys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(m_vle->Value(key), QString());
    }
    EXPECT_EQ(m_vle->Caption(QStringLiteral("seodirection")), QStringLiteral("Smer"));
    EXPECT_EQ(m_vle->PickList(QStringLiteral("seodirection")), Directions);
}

TEST_F(ValueListEditorTest, UnknownAndDuplicateKeysRaise)
{
    // Four misuses name "nema", which the fixture never added, and one adds "number" a second
    // time; each must throw host::Error.
    const std::function<void()> misuses[] = {
        [this] { m_vle->Value(QStringLiteral("nema")); },
        [this] { m_vle->SetValue(QStringLiteral("nema"), QStringLiteral("x")); },
        [this] { m_vle->SetCaption(QStringLiteral("nema"), QStringLiteral("x")); },
        [this] { m_vle->SetPickList(QStringLiteral("nema"), {}); },
        [this] { m_vle->AddKey(QStringLiteral("number")); },
    };
    for (const auto &misuse : misuses)
        EXPECT_THROW(misuse(), host::Error);
}

// Typing on a key whose typing is blocked changes nothing, whether the grid or the key's open
// editor gets the keys; other keys take the typed text.
TEST_F(ValueListEditorTest, TypedTextReachesOnlyKeysThatAllowTyping)
{
    struct Case {
        const char *name;
        QString key;
        bool openEditorFirst;
        QString expected;
    };
    const Case cases[] = {
        {"blocked pick list, grid", QStringLiteral("seodirection"), false,
         QStringLiteral("Ulazni")},
        {"blocked pick list, open list", QStringLiteral("seodirection"), true,
         QStringLiteral("Ulazni")},
        {"blocked ellipsis, grid", QStringLiteral("datefrom"), false, QStringLiteral("Ulazni")},
        {"open pick list", QStringLiteral("documenttype"), false, QStringLiteral("Dod")},
        {"plain", QStringLiteral("number"), false, QStringLiteral("Dod")},
        {"ellipsis", QStringLiteral("partner"), false, QStringLiteral("Dod")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_vle->SetValue(c.key, QStringLiteral("Ulazni"));
        m_vle->SetCurrentKey(c.key);
        // F4 opens the pick list and only its popup is hidden, so the keys that follow go to the
        // open combo rather than the grid.
        if (c.openEditorFirst) {
            QTest::keyClick(m_vle, Qt::Key_F4);
            ASSERT_NE(OpenCombo(), nullptr);
            OpenCombo()->hidePopup();
        }
        // Each case starts from Ulazni, types "Dod", erases the last letter and types "d" again,
        // so a key that takes typing ends with "Dod" and a blocked key keeps "Ulazni".
        Type(QStringLiteral("Dod"));
        QTest::keyClick(Focused(), Qt::Key_Backspace);
        Type(QStringLiteral("d"));
        // Closes the editor so that Value reflects what was typed.
        m_vle->CommitEdit();
        EXPECT_EQ(m_vle->Value(c.key), c.expected);
    }
}

TEST_F(ValueListEditorTest, BlockedPickListOffersItsItemsAndTakesThePickedOne)
{
    // This row count must reach the combo's maxVisibleItems once the list opens.
    m_vle->SetDropDownRows(27);
    m_vle->SetValue(QStringLiteral("seodirection"), QStringLiteral("Izlazni"));
    m_vle->SetCurrentKey(QStringLiteral("seodirection"));

    QTest::keyClick(m_vle, Qt::Key_Down, Qt::AltModifier);

    QComboBox *combo = OpenCombo();
    ASSERT_NE(combo, nullptr);
    // The blocked key's combo is not editable, so only list items can be chosen.
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->maxVisibleItems(), 27);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, Directions);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Izlazni"));

    combo->hidePopup();
    // With the popup hidden, Down moves from Izlazni to the next item, Ulazni, which must be
    // stored at once while the editor closes.
    QTest::keyClick(combo, Qt::Key_Down);

    EXPECT_EQ(m_vle->Value(QStringLiteral("seodirection")), QStringLiteral("Ulazni"));
    // The editor counts as closed whether it was destroyed or only hidden.
    EXPECT_EQ(OpenCombo() == nullptr || !OpenCombo()->isVisible(), true);
}

// However the ellipsis button is pressed, the handler learns the key, sees any value typed
// before, and the value it sets stays.
TEST_F(ValueListEditorTest, EllipsisButtonCallsTheHandlerWithItsKey)
{
    struct Case {
        const char *name;
        QString key;
        QString typed;
        std::function<void()> press;
    };
    // The point lies 4 pixels inside the right edge of the current value cell, where the ellipsis
    // button sits.
    const auto buttonPoint = [this] {
        const QRect cell = m_vle->visualRect(m_vle->currentIndex());
        return QPoint(cell.right() - 4, cell.center().y());
    };
    const Case cases[] = {
        {"F4", QStringLiteral("datefrom"), {}, [this] { QTest::keyClick(m_vle, Qt::Key_F4); }},
        {"Alt+Down", QStringLiteral("partner"), {},
         [this] { QTest::keyClick(m_vle, Qt::Key_Down, Qt::AltModifier); }},
        {"mouse on the button", QStringLiteral("datefrom"), {},
         [this, buttonPoint] {
             // buttonPoint is evaluated at press time, after SetCurrentKey, so it aims at the row
             // the case made current.
             QTest::mouseClick(m_vle->viewport(), Qt::LeftButton, {}, buttonPoint());
         }},
        {"F4 while typing", QStringLiteral("partner"), QStringLiteral("Mil"),
         [this] { QTest::keyClick(Focused(), Qt::Key_F4); }},
        {"editor's button while typing", QStringLiteral("partner"), QStringLiteral("Mil"),
         [this] {
             // The open line editor exposes the button as its first action; triggering it presses
             // the button without mouse coordinates.
             auto *line = m_vle->findChild<QLineEdit *>();
             ASSERT_NE(line, nullptr);
             ASSERT_FALSE(line->actions().isEmpty());
             line->actions().constFirst()->trigger();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing between cases means each handler starts from an empty value, and the Value
        // check sees only what this case typed.
        m_vle->Clear();
        m_vle->SetCurrentKey(c.key);
        Type(c.typed);
        QStringList keys;
        QString valueSeen;
        // The connection is undone after each case, so handlers from earlier cases, whose captured
        // locals are gone, never run again.
        const auto connection = QObject::connect(
            m_vle, &TValueListEditor::EditButtonClicked, m_vle, [&](const QString &key) {
                keys << key;
                // Read before SetValue: in the typing cases it must already see "Mil", so the
                // typed text reaches the value before the signal is emitted.
                valueSeen = m_vle->Value(key);
                m_vle->SetValue(key, QStringLiteral("2024-03-05"));
            });

        c.press();
        m_vle->CommitEdit();
        QObject::disconnect(connection);

        EXPECT_EQ(keys, QStringList{c.key});
        EXPECT_EQ(valueSeen, c.typed);
        EXPECT_EQ(m_vle->Value(c.key), QStringLiteral("2024-03-05"));
    }
}

// Plain keys have no button; other rows show theirs only when current.
TEST_F(ValueListEditorTest, OnlyTheCurrentRowsButtonAnswers)
{
    QSignalSpy clicked(m_vle, &TValueListEditor::EditButtonClicked);
    // F4 on the plain key opens an ordinary editor, which must not emit EditButtonClicked.
    m_vle->SetCurrentKey(QStringLiteral("number"));
    QTest::keyClick(m_vle, Qt::Key_F4);
    m_vle->CommitEdit();
    // partner is not the current row when clicked; its button answers only on a row that is
    // already current, so the click makes partner current and no signal is emitted. The CurrentKey
    // check shows that the click landed.
    for (const QString &key : {QStringLiteral("number"), QStringLiteral("partner")}) {
        const QRect cell = m_vle->visualRect(
            m_vle->model()->index(m_vle->Keys().indexOf(key), 1));
        QTest::mouseClick(m_vle->viewport(), Qt::LeftButton, {},
                          QPoint(cell.right() - 4, cell.center().y()));
        m_vle->CommitEdit();
    }
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(m_vle->CurrentKey(), QStringLiteral("partner"));
}

TEST_F(ValueListEditorTest, TabWalksThroughTheValuesAndLeavesAfterTheLast)
{
    m_vle->SetCurrentKey(QStringLiteral("seodirection"));
    // Tab moves from a key to the next key's value column, column 1.
    QTest::keyClick(m_vle, Qt::Key_Tab);
    EXPECT_EQ(m_vle->CurrentKey(), QStringLiteral("documenttype"));
    EXPECT_EQ(m_vle->currentIndex().column(), 1);

    // Typing in one value and tabbing on keeps the value and opens the next one.
    m_vle->SetCurrentKey(QStringLiteral("number"));
    Type(QStringLiteral("12"));
    // Tab from the open editor stores 12 and moves on to datefrom.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(m_vle->Value(QStringLiteral("number")), QStringLiteral("12"));
    EXPECT_EQ(m_vle->CurrentKey(), QStringLiteral("datefrom"));

    // Closes the editor that Tab opened on datefrom before the jump to partner.
    m_vle->CommitEdit();
    m_vle->SetCurrentKey(QStringLiteral("partner"));
    // Tab on the last key leaves the grid for the next widget in the window.
    QTest::keyClick(m_vle, Qt::Key_Tab);
    EXPECT_TRUE(m_next->hasFocus());
}

TEST_F(ValueListEditorTest, ClickOnTheKeyColumnSelectsTheValue)
{
    // Row 2 is "number" in the fixture's order; column 0 holds the key itself.
    const QRect keyCell = m_vle->visualRect(m_vle->model()->index(2, 0));
    QTest::mouseClick(m_vle->viewport(), Qt::LeftButton, {}, keyCell.center());
    EXPECT_EQ(m_vle->CurrentKey(), QStringLiteral("number"));
    EXPECT_EQ(m_vle->currentIndex().column(), 1);
}

} // namespace
