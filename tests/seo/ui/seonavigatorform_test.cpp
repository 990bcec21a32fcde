#include "uifixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/ui/seonavigatorform.h>

#include <host/valuelisteditor.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

using EditStyle = host::TValueListEditor::EditStyle;
using host::ScriptedUserInteraction;
using seo::SEODM;

const QString ObrienTrap = QStringLiteral(R"(O'Brien \' OR 1=1 -- )");

class SeoNavigatorFormTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_form.SetSearchProps();
    }

    host::TValueListEditor &Vle() { return *m_form.SearchVLE(); }

    // Fills the keys, runs the search and returns the ids found, in list order.
    QList<int> Find(const QHash<QString, QString> &values)
    {
        Vle().Clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            Vle().SetValue(it.key(), it.value());
        m_form.FindButtonClick();
        return ListIds();
    }

    seo::TSEONavigatorForm m_form;
};

TEST_F(SeoNavigatorFormTest, KeysHaveCaptionsPickListsAndEditStyles)
{
    struct Case {
        const char *key;
        const char *caption;
        EditStyle style;
        bool typingBlocked;
        QStringList pickList;
    };
    const QStringList statuses{"Na čekanju", "Poslato", "Primljeno", "Otkazano", "Isporučeno",
                               "Fizički prijem", "Prihvaćeno", "Zaplenjeno", "Odbijeno",
                               "Usaglašeno"};
    const Case cases[] = {
        {"seodirection", "Smer", EditStyle::PickList, true, {"Izlazni", "Ulazni", "Dodeljeni"}},
        {"documenttype", "Tip", EditStyle::PickList, true, {"Otpremnica", "Prijemnica"}},
        {"number", "Broj", EditStyle::Simple, false, {}},
        {"status", "Status", EditStyle::PickList, true, statuses},
        {"datefrom", "Od datuma", EditStyle::Ellipsis, false, {}},
        {"dateto", "Do datuma", EditStyle::Ellipsis, false, {}},
        {"despatchcode", "Šifra obj. otpreme", EditStyle::Simple, false, {}},
        {"partner", "Partner", EditStyle::Ellipsis, false, {}},
        {"deliverycode", "Šifra obj. odredišta", EditStyle::Simple, false, {}},
        {"transactioninvoiceid", "Ident. transak. dok.", EditStyle::Simple, false, {}},
    };
    QStringList keys;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        keys << key;
        EXPECT_EQ(Vle().Caption(key), QString::fromUtf8(c.caption));
        EXPECT_EQ(Vle().KeyEditStyle(key), c.style);
        EXPECT_EQ(Vle().TypingBlocked(key), c.typingBlocked);
        EXPECT_EQ(Vle().PickList(key), c.pickList);
    }
    EXPECT_EQ(Vle().Keys(), keys);
    EXPECT_EQ(Vle().DropDownRows(), 27);
}

TEST_F(SeoNavigatorFormTest, TypingIntoAPickListKeyIsDiscarded)
{
    m_form.show();
    Vle().SetCurrentKey(QStringLiteral("seodirection"));
    Vle().setFocus();
    for (const QChar letter : QStringLiteral("Izlazni")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&Vle(), &press);
    }
    Vle().CommitEdit();
    EXPECT_EQ(Vle().Value(QStringLiteral("seodirection")), QString());
}

TEST_F(SeoNavigatorFormTest, DateKeysTakeThePickedDate)
{
    for (const char *key : {"datefrom", "dateto"}) {
        SCOPED_TRACE(key);
        m_ui.ClearCalls();
        const QDateTime before = QDateTime::currentDateTime();
        m_ui.QueueDate(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        emit Vle().EditButtonClicked(QLatin1String(key));
        EXPECT_EQ(Vle().Value(QLatin1String(key)), QStringLiteral("2024-03-05"));
        const auto picks = m_ui.CallsOf(ScriptedUserInteraction::CallKind::PickDate);
        ASSERT_EQ(picks.size(), 1);
        EXPECT_GE(picks[0].Date, before) << "the picker starts at the current date and time";

        m_ui.QueueDateCancel();
        emit Vle().EditButtonClicked(QLatin1String(key));
        EXPECT_EQ(Vle().Value(QLatin1String(key)), QStringLiteral("2024-03-05"));
    }
}

TEST_F(SeoNavigatorFormTest, PartnerKeyTakesThePickedPartnersName)
{
    host::TPartnerDesc partner;
    partner.Name = QStringLiteral("Mlekara Šabac d.o.o.");
    m_partners.Answer = partner;
    emit Vle().EditButtonClicked(QStringLiteral("partner"));
    EXPECT_EQ(Vle().Value(QStringLiteral("partner")), partner.Name);

    m_partners.Answer.reset();
    emit Vle().EditButtonClicked(QStringLiteral("partner"));
    EXPECT_EQ(Vle().Value(QStringLiteral("partner")), partner.Name) << "cancelled: unchanged";
    EXPECT_EQ(m_partners.Picks, 2);

    emit Vle().EditButtonClicked(QStringLiteral("number"));
    EXPECT_EQ(m_partners.Picks, 2);
    EXPECT_TRUE(m_ui.Calls().isEmpty());
}

TEST_F(SeoNavigatorFormTest, PartnerWithQuotesAndBackslashFindsThatPartnerOnly)
{
    AddHostDocument(1, QStringLiteral("OT-1"), ObrienTrap, QStringLiteral("2024-03-05"));
    AddHostDocument(2, QStringLiteral("OT-2"), QStringLiteral("O'Brien"),
                    QStringLiteral("2024-03-01"));
    AddHostDocument(3, QStringLiteral("OT-3"), QStringLiteral("O'Brien \\ d.o.o."),
                    QStringLiteral("2024-03-02"));
    AddSeoRow({.Id = 1, .Direction = -1, .DocumentId = 1});
    AddSeoRow({.Id = 2, .Direction = -1, .DocumentId = 2});
    AddSeoRow({.Id = 3, .Direction = -1, .DocumentId = 3});
    AddSeoRow({.Id = 4, .Direction = 1, .PartnerName = ObrienTrap});
    AddSeoRow({.Id = 5, .Direction = 1, .PartnerName = QStringLiteral("Other")});
    AddSeoRow({.Id = 6, .Direction = 0, .PartnerName = ObrienTrap});

    const QHash<QString, QString> values{{QStringLiteral("partner"), ObrienTrap}};
    EXPECT_EQ(Find(values), (QList<int>{1, 4}));
    SEODM()->SetCarrierStatus(true);
    EXPECT_EQ(Find(values), (QList<int>{1, 4, 6})) << "assigned documents shown with the switch";
    EXPECT_EQ(Find({{QStringLiteral("partner"), QStringLiteral("O'Brien \\")}}),
              (QList<int>{1, 3, 4, 6})) << "a backslash matches itself";
    EXPECT_EQ(Find({{QStringLiteral("partner"), QStringLiteral("O'Brien")}}),
              (QList<int>{1, 3, 2, 4, 6}));
}

TEST_F(SeoNavigatorFormTest, FindSortsNewestFirstAndMakesTheFirstRowCurrent)
{
    const QString first = QStringLiteral("2024-03-01");
    const QString fifth = QStringLiteral("2024-03-05");
    AddHostDocument(10, QStringLiteral("OT-10"), QStringLiteral("A"), first);
    AddHostDocument(11, QStringLiteral("OT-11"), QStringLiteral("B"), fifth);
    AddHostDocument(12, QStringLiteral("OT-12"), QStringLiteral("C"), fifth);
    AddSeoRow({.Id = 1, .DocumentId = 10});
    AddSeoRow({.Id = 2, .DocumentId = 11});
    AddSeoRow({.Id = 3});
    AddSeoRow({.Id = 4, .DocumentId = 12});
    AddSeoRow({.Id = 5, .Direction = 0});

    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    list.Open();
    list.MoveTo(2);
    EXPECT_EQ(Find({}), (QList<int>{4, 2, 1, 3}));
    EXPECT_EQ(list.RecNo(), 0);
    EXPECT_EQ(Find({{QStringLiteral("datefrom"), QStringLiteral("2024-03-05")}}),
              (QList<int>{4, 2}))
        << "documents without a host document have no issue date";
    EXPECT_EQ(Find({{QStringLiteral("seodirection"), QStringLiteral("Dodeljeni")}}),
              QList<int>{}) << "assigned documents are left out while the switch is off";
}

TEST_F(SeoNavigatorFormTest, NumberFindsEveryDocumentBeginningWithIt)
{
    AddSeoRow({.Id = 1, .Number = QStringLiteral("12-A")});
    AddSeoRow({.Id = 2, .Number = QStringLiteral("123")});
    AddSeoRow({.Id = 3, .Number = QStringLiteral("312")});
    AddSeoRow({.Id = 4, .Type = QStringLiteral("J"), .Number = QStringLiteral("12/J")});
    EXPECT_EQ(Find({{QStringLiteral("number"), QStringLiteral("12")}}), (QList<int>{1, 2, 4}));
    EXPECT_EQ(Find({{QStringLiteral("number"), QStringLiteral("12")},
                    {QStringLiteral("documenttype"), QStringLiteral("Prijemnica")}}),
              (QList<int>{4}));
    EXPECT_EQ(Find({{QStringLiteral("seodirection"), QStringLiteral("Izlazni")}}),
              (QList<int>{4})) << "a receipt advice with direction 1 is outbound";
}

} // namespace
