/*
 * Builds the document list's search panel and turns its values into list conditions.
 * SetSearchProps sets up the ten keys. The find button reads every value through SearchValues, has
 * SeoSearchSql build conditions for the connection's driver, and reopens the data module's
 * document list under them along with a readable summary of the filter. Edit buttons fill the
 * dates from a date picker and the partner from the host, and a picked partner is remembered so
 * the search can use its tax number.
 */
#include "seonavigatorform.h"

#include "seoimages.h"
#include "seosearchsql.h"
#include "waitcursor.h"

#include <seo/domain/resourcestrings.h>
#include <seo/domain/seovocabulary.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/displaytext.h>
#include <seo/store/seodm.h>

#include <host/error.h>
#include <host/hostfunctions.h>
#include <host/hosttexts.h>
#include <host/iconsole.h>
#include <host/iuserinteraction.h>
#include <host/ipartnerservice.h>
#include <host/valuelisteditor.h>

#include <QPushButton>
#include <QSqlDriver>

namespace seo {

namespace {

using EditStyle = host::TValueListEditor::EditStyle;

// caption is held by reference, so it must name a string that outlives the array, as the res
// constants do.
struct KeyProps {
    const char *key;
    const QString &caption;
    EditStyle style;
    bool typingBlocked;
};

} // namespace

TSEONavigatorForm::TSEONavigatorForm(QWidget *parent)
    : TCustomNavigatorForm(parent)
{
    setObjectName(QStringLiteral("SEONavigatorForm"));
    FindButton()->setIcon(images::SeoImageList().at(images::Find));
    FindButton()->setDefault(true);
}

void TSEONavigatorForm::SetSearchProps()
{
    const KeyProps keys[] = {
        {"seodirection", res::SEO_DIRECTION, EditStyle::PickList, true},
        {"documenttype", res::SEO_TYPE, EditStyle::PickList, true},
        {"number", res::SEO_DOC_NUMBER, EditStyle::Simple, false},
        {"status", res::SEO_STATUS, EditStyle::PickList, true},
        {"datefrom", res::SEO_DATE_FROM, EditStyle::Ellipsis, false},
        {"dateto", res::SEO_DATE_TO, EditStyle::Ellipsis, false},
        {"despatchcode", res::SEO_DESPATCHCODE, EditStyle::Simple, false},
        {"partner", res::SEO_PARTNER, EditStyle::Ellipsis, false},
        {"deliverycode", res::SEO_DELIVERYCODE, EditStyle::Simple, false},
        {"transactioninvoiceid", res::SEO_TRANSACTIONINVOICEID, EditStyle::Simple, false},
    };
    host::TValueListEditor &vle = *SearchVLE();
    for (const KeyProps &props : keys) {
        const QString key = QLatin1String(props.key);
        // An existing key is kept and only its settings are renewed, so a repeated call adds no
        // duplicate key.
        if (!vle.HasKey(key))
            vle.AddKey(key);
        vle.SetCaption(key, props.caption);
        vle.SetEditStyle(key, props.style);
        vle.SetTypingBlocked(key, props.typingBlocked);
    }
    // Items are appended to whatever pick list the key already has; they do not replace it.
    const auto append = [&vle](const QString &key, const QStringList &items) {
        vle.SetPickList(key, vle.PickList(key) + items);
    };
    append(QStringLiteral("seodirection"),
           {res::SEO_OUTBOUND, res::SEO_INBOUND, res::SEO_THIRD_PARTY});
    append(QStringLiteral("documenttype"),
           {host::res::DOC_DESPATCH_ADVICE_CAPTION, host::res::DOC_RECEIPT_ADVICE_CAPTION});
    QStringList statuses;
    SeoVocabulary::FillSeoCaptions(statuses);
    append(QStringLiteral("status"), statuses);
    vle.SetDropDownRows(27);
    TCustomNavigatorForm::SetSearchProps();
}

QHash<QString, QString> TSEONavigatorForm::SearchValues() const
{
    QHash<QString, QString> values;
    const host::TValueListEditor &vle = *SearchVLE();
    for (const QString &key : vle.Keys())
        values.insert(key, vle.Value(key));
    // A partner picked from the host, and not typed over since, is found by its tax number.
    if (!m_pickedPartner.Name.isEmpty()
        && values.value(QStringLiteral("partner")) == m_pickedPartner.Name)
        values.insert(QStringLiteral("partnertaxnumber"), m_pickedPartner.Code);
    return values;
}

QList<ListCondition> TSEONavigatorForm::ParseSQL() const
{
    // The data module's connection driver is handed to SeoSearchSql. A date it cannot read raises
    // host::Error out of this method.
    return SeoSearchSql(*SEODM()->Connection().driver()).Conditions(SearchValues());
}

void TSEONavigatorForm::ShowList(QList<ListCondition> conditions, const QString &text)
{
    // The wait cursor stays until the method returns, covering the whole reopen.
    const WaitCursor hourglass;
    SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    // The filter is set before Close and Open so that the reopened query runs under the new
    // conditions.
    SEODM()->SetListFilter(std::move(conditions), text);
    list.Close();
    list.Open();
    list.First();
}

void TSEONavigatorForm::FindButtonClick()
{
    TCustomNavigatorForm::FindButtonClick();
    QList<ListCondition> conditions;
    try {
        // A value that can't be read stops here with a message, before ShowList, so the list keeps
        // its old filter and rows.
        conditions = ParseSQL();
    } catch (const host::Error &error) {
        UserInteraction().Message(host::IUserInteraction::Kind::Error, error.Text());
        return;
    }
    ShowList(std::move(conditions), FilterText());
    // The list holds no assigned documents at all while the carrier switch is off: a search
    // for them says so rather than finding nothing without a word.
    if (!SEODM()->CarrierStatus()
        && SearchVLE()->Value(QStringLiteral("seodirection")).trimmed() == res::SEO_THIRD_PARTY)
        UserInteraction().Message(host::IUserInteraction::Kind::Information,
                                  res::SEO_ASSIGNED_NEED_CARRIER_STATUS);
}

QString TSEONavigatorForm::FilterText() const
{
    QStringList parts;
    const host::TValueListEditor &vle = *SearchVLE();
    for (const QString &key : vle.Keys()) {
        // Blank values are left out. Others are trimmed and shown as "caption: value" and joined
        // with commas: a key captioned C with value " 5 " gives "C: 5".
        const QString value = vle.Value(key).trimmed();
        if (!value.isEmpty())
            parts << QStringLiteral("%1: %2").arg(vle.Caption(key), value);
    }
    return parts.join(QStringLiteral(", "));
}

void TSEONavigatorForm::ClearButtonClick()
{
    TCustomNavigatorForm::ClearButtonClick();
    // Passing no conditions and no text shows the whole list with an empty filter summary.
    ShowList({}, {});
}

void TSEONavigatorForm::SearchVLEEditButtonClick(const QString &key)
{
    host::TValueListEditor &vle = *SearchVLE();
    if (key == QLatin1String("datefrom") || key == QLatin1String("dateto")) {
        // The picker starts at the date typed, if one can be read, else today.
        const QDate typed = ReadTypedDate(vle.Value(key));
        // The value is written back, in dd.MM.yyyy form, only when the picker returns true;
        // otherwise the key keeps what it had.
        QDateTime date = typed.isValid() ? typed.startOfDay() : QDateTime::currentDateTime();
        if (host::GetDate(UserInteraction(), date))
            vle.SetValue(key, date.toString(QStringLiteral("dd.MM.yyyy")));
    } else if (key == QLatin1String("partner")) {
        const auto console = GlobalConsole();
        // Either the console or the partner service may be missing, and then the button does
        // nothing.
        auto *partners = console ? console->Find<host::IPartnerService>() : nullptr;
        host::TPartnerDesc partner;
        if (partners && partners->PickPartner(partner)) {
            vle.SetValue(key, partner.Name);
            // Stored only when a partner is actually picked, so that SearchValues can add its tax
            // number while the field still holds its name.
            m_pickedPartner = partner;
        }
    }
}

} // namespace seo
