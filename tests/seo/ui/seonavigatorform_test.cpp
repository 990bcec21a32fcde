/*
 * Drives the SEO document navigator's search panel through its value list editor and checks which
 * rows the document list shows afterwards. Each test seeds rows with the fixture's AddHostDocument
 * and AddSeoRow helpers. It then fills search keys with Find, which clears the editor, sets the
 * values and presses the find button, and reads the resulting ids back with ListIds. The carrier
 * switch on SEODM decides whether direction-0 rows are listed, so tests that depend on it set the
 * switch before searching. Date pickers, partner pickers and messages go through the scripted m_ui
 * and m_partners, which tests queue answers on and inspect afterwards.
 */
#include "uifixture.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/ui/seonavigatorform.h>

#include <host/valuelisteditor.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using EditStyle = host::TValueListEditor::EditStyle;
using host::ScriptedUserInteraction;
using seo::SEODM;

// Partner name that mixes apostrophes, a backslash and SQL comment text. A search must match it as
// plain text, so only rows whose name matches that text are found.
const QString ObrienTrap = QStringLiteral(R"(O'Brien \' OR 1=1 -- )");

// Every test reads and writes the form's search editor through Vle, and seeds data through the
// UiFixture helpers before calling Find.
class SeoNavigatorFormTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Runs after the base setup in every test. The editor keys, captions and pick lists
        // checked below are what this call leaves in place.
        m_form.SetSearchProps();
    }

    host::TValueListEditor &Vle() { return *m_form.SearchVLE(); }

    // Fills the keys, runs the search and returns the ids found, in list order.
    QList<int> Find(const QHash<QString, QString> &values)
    {
        // Clearing first stops keys left over from an earlier Find from narrowing the next search.
        // An empty hash therefore searches with no values at all.
        Vle().Clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            Vle().SetValue(it.key(), it.value());
        // The ids are read only after the button handler has refiltered the list, so ListIds
        // reports them in the list's current sort order.
        m_form.FindButtonClick();
        return ListIds();
    }

    // Built fresh with each test, so its search editor and list state start clean every time.
    seo::TSEONavigatorForm m_form;
};

// One table row per search key, giving its caption, edit style, typing block and pick list. The
// collected key order must also equal the editor's own key order.
TEST_F(SeoNavigatorFormTest, KeysHaveCaptionsPickListsAndEditStyles)
{
    struct Case {
        const char *key;
        const char *caption;
        EditStyle style;
        bool typingBlocked;
        QStringList pickList;
    };
    // The status pick list, in the exact order the editor must offer it.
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
        // Tags any failure with the key, so the failing table row can be identified.
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        keys << key;
        EXPECT_EQ(Vle().Caption(key), QString::fromUtf8(c.caption));
        EXPECT_EQ(Vle().KeyEditStyle(key), c.style);
        EXPECT_EQ(Vle().TypingBlocked(key), c.typingBlocked);
        EXPECT_EQ(Vle().PickList(key), c.pickList);
    }
    // Comparing the whole list catches missing, extra and reordered keys, which the per-key checks
    // alone would miss.
    EXPECT_EQ(Vle().Keys(), keys);
    EXPECT_EQ(Vle().DropDownRows(), 27);
}

// The form is shown and the editor focused so that key events reach it as they would from a
// keyboard. Each letter is sent as text with an unknown key code.
TEST_F(SeoNavigatorFormTest, TypingIntoAPickListKeyIsDiscarded)
{
    m_form.show();
    Vle().SetCurrentKey(QStringLiteral("seodirection"));
    Vle().setFocus();
    for (const QChar letter : QStringLiteral("Izlazni")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&Vle(), &press);
    }
    // Committing would store any text the editor had accepted. An empty value proves the pick-list
    // key discarded every character.
    Vle().CommitEdit();
    EXPECT_EQ(Vle().Value(QStringLiteral("seodirection")), QString());
}

// Runs for both date keys. A picked date is written as day.month.year with dots, and a cancelled
// pick leaves the value untouched.
TEST_F(SeoNavigatorFormTest, DateKeysTakeThePickedDate)
{
    for (const char *key : {"datefrom", "dateto"}) {
        SCOPED_TRACE(key);
        m_ui.ClearCalls();
        // Taken before the click, so the picker's start time can be checked as no earlier than
        // this moment.
        const QDateTime before = QDateTime::currentDateTime();
        // The scripted UI returns this from the next date pick. The time of day is dropped when
        // the value is formatted.
        m_ui.QueueDate(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        emit Vle().EditButtonClicked(QLatin1String(key));
        EXPECT_EQ(Vle().Value(QLatin1String(key)), QStringLiteral("05.03.2024"));
        auto picks = m_ui.CallsOf(ScriptedUserInteraction::CallKind::PickDate);
        ASSERT_EQ(picks.size(), 1);
        EXPECT_GE(picks[0].Date, before) << "the picker starts at the current date and time";

        // A cancelled pick must keep the previous value. The recorded second call also shows the
        // picker now opens at the date already in the field, not at the current time.
        m_ui.QueueDateCancel();
        emit Vle().EditButtonClicked(QLatin1String(key));
        EXPECT_EQ(Vle().Value(QLatin1String(key)), QStringLiteral("05.03.2024"));
        picks = m_ui.CallsOf(ScriptedUserInteraction::CallKind::PickDate);
        ASSERT_EQ(picks.size(), 2);
        EXPECT_EQ(picks[1].Date.date(), QDate(2024, 3, 5)) << "it starts at the date typed";
    }
}

TEST_F(SeoNavigatorFormTest, PartnerKeyTakesThePickedPartnersName)
{
    // The scripted partner picker returns Answer. Calling reset() empties it, which the form
    // treats like a cancel.
    host::TPartnerDesc partner;
    partner.Name = QStringLiteral("Mlekara Šabac d.o.o.");
    m_partners.Answer = partner;
    emit Vle().EditButtonClicked(QStringLiteral("partner"));
    EXPECT_EQ(Vle().Value(QStringLiteral("partner")), partner.Name);

    m_partners.Answer.reset();
    emit Vle().EditButtonClicked(QStringLiteral("partner"));
    EXPECT_EQ(Vle().Value(QStringLiteral("partner")), partner.Name) << "cancelled: unchanged";
    // Two clicks produce two picker calls, even though the second pick was cancelled.
    EXPECT_EQ(m_partners.Picks, 2);

    // An edit button on another key must open neither the partner picker nor any other UI call.
    emit Vle().EditButtonClicked(QStringLiteral("number"));
    EXPECT_EQ(m_partners.Picks, 2);
    EXPECT_TRUE(m_ui.Calls().isEmpty());
}

TEST_F(SeoNavigatorFormTest, PartnerWithQuotesAndBackslashFindsThatPartnerOnly)
{
    // Rows 1 to 3 are direction -1 and take their partner from linked host documents. Rows 4 to 6
    // carry their own partner name. Row 6 has direction 0, so it appears only with the carrier
    // switch on.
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
    // With the switch off, only rows 4 and 1 hold the full text. Rows 2 and 3 differ after the
    // apostrophe part, row 5 is another name, and row 6 is hidden by the switch.
    EXPECT_EQ(Find(values), (QList<int>{4, 1}));
    // The switch stays on for every later search in this test.
    SEODM()->SetCarrierStatus(true);
    EXPECT_EQ(Find(values), (QList<int>{6, 4, 1})) << "assigned documents shown with the switch";
    // The backslash in the value is matched literally. Row 1's and row 3's names both start with
    // this text, so both are found, along with rows 4 and 6.
    EXPECT_EQ(Find({{QStringLiteral("partner"), QStringLiteral("O'Brien \\")}}),
              (QList<int>{6, 4, 3, 1})) << "a backslash matches itself";
    EXPECT_EQ(Find({{QStringLiteral("partner"), QStringLiteral("O'Brien")}}),
              (QList<int>{6, 4, 3, 2, 1}));
}

TEST_F(SeoNavigatorFormTest, FindKeepsTheListsOrderAndMakesTheFirstRowCurrent)
{
    const QString first = QStringLiteral("2024-03-01");
    const QString fifth = QStringLiteral("2024-03-05");
    AddHostDocument(10, QStringLiteral("OT-10"), QStringLiteral("A"), first);
    AddHostDocument(11, QStringLiteral("OT-11"), QStringLiteral("B"), fifth);
    AddHostDocument(12, QStringLiteral("OT-12"), QStringLiteral("C"), fifth);
    // Rows 1, 2 and 4 link to host documents that carry issue dates. Row 3 has no host document,
    // and row 5 is direction 0, so it is hidden while the switch is off.
    AddSeoRow({.Id = 1, .DocumentId = 10});
    AddSeoRow({.Id = 2, .DocumentId = 11});
    AddSeoRow({.Id = 3});
    AddSeoRow({.Id = 4, .DocumentId = 12});
    AddSeoRow({.Id = 5, .Direction = 0});

    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    // The dataset is opened and moved off its first record, so the test can see Find return the
    // cursor to row 0.
    list.Open();
    list.MoveTo(2);
    EXPECT_EQ(Find({}), (QList<int>{4, 3, 2, 1})) << "newest first, as the list opens";
    EXPECT_EQ(list.RecNo(), 0);
    // A sort chosen by the user. Later Finds must keep it instead of going back to the opening
    // order.
    list.SetSortedFields(QStringLiteral("documentissuedate DESC"));
    // Rows 4 and 2 carry the later issue date. Row 3 has no issue date, so any date filter drops
    // it.
    EXPECT_EQ(Find({{QStringLiteral("datefrom"), QStringLiteral("05.03.2024")}}),
              (QList<int>{4, 2}))
        << "documents without a host document have no issue date";
    // Under issue date descending, rows 4 and 2 share the later date and keep that order, row 1
    // follows, and dateless row 3 sorts last.
    EXPECT_EQ(Find({}), (QList<int>{4, 2, 1, 3})) << "the sort the user chose holds";
    // Row 5 is the only direction-0 row, and with the switch off it cannot be found even when
    // asked for directly.
    EXPECT_EQ(Find({{QStringLiteral("seodirection"), QStringLiteral("Dodeljeni")}}),
              QList<int>{}) << "assigned documents are left out while the switch is off";
}

TEST_F(SeoNavigatorFormTest, NumberFindsEveryDocumentBeginningWithIt)
{
    // The number filter matches from the start of the number: a search for 12 finds 12-A, 123 and
    // 12/J, but not 312.
    AddSeoRow({.Id = 1, .Number = QStringLiteral("12-A")});
    AddSeoRow({.Id = 2, .Number = QStringLiteral("123")});
    AddSeoRow({.Id = 3, .Number = QStringLiteral("312")});
    // Type J reads its direction in the opposite sense. Rows 1 to 3 are type W with the same
    // default direction and are not found as Izlazni, while row 4 is.
    AddSeoRow({.Id = 4, .Type = QStringLiteral("J"), .Number = QStringLiteral("12/J")});
    EXPECT_EQ(Find({{QStringLiteral("number"), QStringLiteral("12")}}), (QList<int>{4, 2, 1}));
    EXPECT_EQ(Find({{QStringLiteral("number"), QStringLiteral("12")},
                    {QStringLiteral("documenttype"), QStringLiteral("Prijemnica")}}),
              (QList<int>{4}));
    EXPECT_EQ(Find({{QStringLiteral("seodirection"), QStringLiteral("Izlazni")}}),
              (QList<int>{4})) << "a receipt advice with direction 1 is outbound";
}

TEST_F(SeoNavigatorFormTest, TypedDatesFilterAndAnUnreadableOneIsNamedInAMessage)
{
    // Three linked documents, each with its own issue date, so the date keys can be checked
    // against the list.
    AddHostDocument(10, QStringLiteral("OT-10"), QStringLiteral("A"), QStringLiteral("2026-11-22"));
    AddHostDocument(11, QStringLiteral("OT-11"), QStringLiteral("B"), QStringLiteral("2026-11-25"));
    AddHostDocument(12, QStringLiteral("OT-12"), QStringLiteral("C"), QStringLiteral("2026-11-30"));
    AddSeoRow({.Id = 1, .DocumentId = 10});
    AddSeoRow({.Id = 2, .DocumentId = 11});
    AddSeoRow({.Id = 3, .DocumentId = 12});
    EXPECT_EQ(Find({{QStringLiteral("datefrom"), QStringLiteral("25.11.2026")}}),
              (QList<int>{3, 2}));
    // The to date has a trailing dot and is still accepted. Together with the from date it leaves
    // only row 2.
    EXPECT_EQ(Find({{QStringLiteral("datefrom"), QStringLiteral("23.11.2026")},
                    {QStringLiteral("dateto"), QStringLiteral("29.11.2026.")}}),
              (QList<int>{2}));
    // Dates that parse raise no messages.
    EXPECT_TRUE(m_ui.Calls().isEmpty());

    // An unreadable date raises one error message that names the field's caption. The list keeps
    // the previous search's result instead of being refiltered.
    EXPECT_EQ(Find({{QStringLiteral("datefrom"), QStringLiteral(R"(abc'\%)")}}), (QList<int>{2}))
        << "the list stays as it was";
    const auto messages = m_ui.CallsOf(ScriptedUserInteraction::CallKind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].MessageKind, host::IUserInteraction::Kind::Error);
    EXPECT_TRUE(messages[0].Text.contains(QStringLiteral("Od datuma")));
}

TEST_F(SeoNavigatorFormTest, ListAndSearchShowEveryRowAlike)
{
    // One host document per row, despatched from the warehouse or the partner's address as
    // the direction says, and unlinked rows with the service's object codes.
    QSqlQuery query(s_db->Connection());
    // Adds one warehouse and one partner address, which every linked host document below points
    // at.
    for (const char *sql :
         {"INSERT INTO warehouse (warehouseid, code, `name`, active, address, city, zip) "
          "VALUES (1, 'MG1', 'Centralni', 'y', 'Batajnički drum 5', 'Beograd', '11000')",
          "INSERT INTO partneraddress (partneraddressid, partnerid, `name`, address, city, zip) "
          "VALUES (1, 1, 'Sedište', 'Narodnog fronta 12', 'Novi Sad', '21000')"}) {
        ASSERT_TRUE(query.exec(QString::fromUtf8(sql))) << query.lastError().text().toStdString();
    }
    // Addresses as the list builds them from the joined rows: street, city and postal code
    // separated by commas.
    const QString warehouse = QStringLiteral("Batajnički drum 5, Beograd, 11000");
    const QString partner = QStringLiteral("Narodnog fronta 12, Novi Sad, 21000");
    struct Row {
        const char *type;
        int direction;
        bool linked;
        QString despatch;
        QString delivery;
    };
    const Row rows[] = {
        {"W", -1, true, warehouse, partner},  {"W", 1, true, partner, warehouse},
        // A receipt advice travels as the goods of its despatch advice did.
        {"W", 0, true, warehouse, partner},   {"J", 1, true, partner, warehouse},
        {"J", -1, true, warehouse, partner},  {"W", -1, false, "DES-1", "DEL-1"},
        {"W", 1, false, "DES-2", "DEL-2"},    {"J", -1, false, "DES-3", "DEL-3"},
        {"W", 0, false, "DES-4", "DEL-4"},
    };
    // Ids run from 1 to 9 in table order. A linked row gets a host document with the same id,
    // partner P<id>, and the warehouse and address link.
    int id = 0;
    for (const Row &row : rows) {
        ++id;
        if (row.linked) {
            AddHostDocument(id, QStringLiteral("OT-%1").arg(id), QStringLiteral("P%1").arg(id),
                            QStringLiteral("2026-11-24"));
            ASSERT_TRUE(query.exec(QStringLiteral("UPDATE document SET warehouseid = 1, "
                                                  "partneraddressid = 1 WHERE documentid = %1")
                                       .arg(id)));
        }
        // Unlinked rows carry their own despatch and delivery codes. Linked rows leave those
        // empty, so the shown addresses must come from the host document.
        AddSeoRow({.Id = id, .Type = QLatin1String(row.type), .Direction = row.direction,
                   .DocumentId = row.linked ? QVariant(id) : QVariant(),
                   .DespatchCode = row.linked ? QString() : row.despatch,
                   .DeliveryCode = row.linked ? QString() : row.delivery});
    }
    seo::SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    const QStringList fields{"seodocumentid", "number",    "despatchaddress", "DocPartner",
                             "deliveryaddress", "documentissuedate", "status"};
    // Reads every record's display text for the chosen fields, so the list and the search results
    // can be compared cell for cell.
    const auto shown = [&list, &fields] {
        QList<QStringList> texts;
        for (int row = 0; row < list.RecordCount(); ++row) {
            QStringList cells;
            for (const QString &field : fields)
                cells << list.TextAt(row, list.FieldIndex(field));
            texts << cells;
        }
        return texts;
    };
    for (const bool carrier : {false, true}) {
        SCOPED_TRACE(carrier ? "carrier switch on" : "carrier switch off");
        SEODM()->SetCarrierStatus(carrier);
        // Reopening with an empty filter gives the list as a user first sees it for the current
        // switch setting.
        list.Close();
        SEODM()->SetListFilter({});
        list.Open();
        const QList<QStringList> listed = shown();
        Find({});
        EXPECT_EQ(shown(), listed) << "a search without values shows the list as it opens";

        QList<QStringList> expected;
        // Builds the expected rows newest first by id. Direction-0 rows 3 and 9 are expected only
        // with the switch on. Linked rows show partner P<id> and an issue date, while unlinked
        // rows show their codes and leave both blank.
        for (int at = int(std::size(rows)); at >= 1; --at) {
            const Row &row = rows[at - 1];
            if (row.direction == 0 && !carrier)
                continue;
            expected << QStringList{QString::number(at),
                                    QStringLiteral("SEO-%1").arg(at),
                                    row.despatch,
                                    row.linked ? QStringLiteral("P%1").arg(at) : QString(),
                                    row.delivery,
                                    row.linked ? QStringLiteral("24.11.2026") : QString(),
                                    QStringLiteral("Poslato")};
        }
        EXPECT_EQ(listed, expected);
        // A search shows its rows as the list does.
        Find({{QStringLiteral("seodirection"), QStringLiteral("Ulazni")}});
        QList<QStringList> inbound;
        // Ids 2, 5, 7 and 8 are the Ulazni rows: type W with direction 1 and type J with direction
        // -1.
        for (const QStringList &row : expected) {
            if (row[0] == u"2" || row[0] == u"5" || row[0] == u"7" || row[0] == u"8")
                inbound << row;
        }
        EXPECT_EQ(shown(), inbound);
    }
}

TEST_F(SeoNavigatorFormTest, ClearShowsTheWholeListAgain)
{
    // After the Clear button, both rows are back in newest-first order, the search value is empty
    // and no filter text remains.
    AddSeoRow({.Id = 1, .Number = QStringLiteral("A-1")});
    AddSeoRow({.Id = 2, .Number = QStringLiteral("B-1")});
    EXPECT_EQ(Find({{QStringLiteral("number"), QStringLiteral("A")}}), QList<int>{1});
    m_form.ClearButton()->click();
    EXPECT_EQ(Vle().Value(QStringLiteral("number")), QString());
    EXPECT_EQ(ListIds(), (QList<int>{2, 1}));
    EXPECT_TRUE(SEODM()->ListFilterText().isEmpty());
}

// Assigned documents are listed only while the carrier switch is on: a search for them with the
// switch off says why it finds nothing; with it on, it finds them without a word.
TEST_F(SeoNavigatorFormTest, AssignedDocumentsWithTheCarrierSwitchOffAreExplained)
{
    AddSeoRow({.Id = 1, .Direction = 0});
    for (const bool carrier : {false, true}) {
        SCOPED_TRACE(carrier ? "on" : "off");
        SEODM()->SetCarrierStatus(carrier);
        // Calls are cleared on each pass, so each pass checks only its own messages.
        m_ui.ClearCalls();
        EXPECT_EQ(Find({{QStringLiteral("seodirection"), seo::res::SEO_THIRD_PARTY}}),
                  carrier ? QList<int>{1} : QList<int>{});
        EXPECT_EQ(m_ui.MessageTexts(),
                  carrier ? QStringList{} : QStringList{seo::res::SEO_ASSIGNED_NEED_CARRIER_STATUS});
    }
}

} // namespace
