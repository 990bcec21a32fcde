/*
 * Builds the SQL conditions of the document list from the search values, one key at a time in the
 * fixed order of Keys. Each value goes into the SQL only through Quoted or QuotedPrefix, so the
 * connection's driver does the quoting. A condition on sd alone lists no table aliases, while date
 * and partner conditions list the aliases d and p they read. Values that are empty or blank give
 * an empty condition, and Conditions leaves these out.
 */
#include "seosearchsql.h"

#include <seo/domain/documentdirection.h>
#include <seo/domain/seovocabulary.h>
#include <seo/domain/resourcestrings.h>
#include <seo/store/displaytext.h>

#include <host/error.h>
#include <host/hostfunctions.h>

#include <QSet>
#include <QSqlDriver>
#include <QSqlField>

namespace seo {

const QStringList &SeoSearchSql::Keys()
{
    static const QStringList keys{
        QStringLiteral("seodirection"), QStringLiteral("documenttype"),
        QStringLiteral("number"),       QStringLiteral("status"),
        QStringLiteral("datefrom"),     QStringLiteral("dateto"),
        QStringLiteral("despatchcode"), QStringLiteral("partner"),
        QStringLiteral("deliverycode"), QStringLiteral("transactioninvoiceid"),
    };
    return keys;
}

SeoSearchSql::SeoSearchSql(const QSqlDriver &driver)
    : m_driver(driver)
{}

QString SeoSearchSql::Quoted(const QString &text) const
{
    // An unnamed string field with the value lets the driver format it as its own string literal.
    QSqlField field(QString(), QMetaType::fromType<QString>());
    field.setValue(text);
    return m_driver.formatValue(field);
}

QString SeoSearchSql::QuotedPrefix(const QString &text) const
{
    // In a LIKE pattern the backslash escapes the next character; doubled, it matches itself.
    QString pattern = text;
    // For example "A\B" becomes the pattern "A\\B%", which matches texts that start with A, a
    // backslash and B.
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return Quoted(pattern + QLatin1Char('%'));
}

ListCondition SeoSearchSql::IssueDate(const QString &key, const QString &value,
                                     const char *op) const
{
    // The date is written as yyyy-MM-dd before quoting, so the comparison does not depend on how
    // the user typed it.
    const QDate date = ReadTypedDate(value);
    if (!date.isValid()) {
        const QString caption = key == QLatin1String("datefrom") ? res::SEO_DATE_FROM
                                                                  : res::SEO_DATE_TO;
        throw host::Error(QStringLiteral("„%1“ u polju „%2“ nije datum. Unesite datum kao "
                                         "dd.mm.gggg, na primer 24.11.2026.")
                              .arg(value, caption));
    }
    return {QStringLiteral("(d.documentissuedate %1 %2)")
                .arg(QLatin1String(op), Quoted(date.toString(QStringLiteral("yyyy-MM-dd")))),
            {QStringLiteral("d")}};
}

ListCondition SeoSearchSql::KeyCondition(const QString &key, const QString &value) const
{
    // A value made only of spaces counts as empty, so it gives no condition.
    if (value.trimmed().isEmpty())
        return {};
    if (key == QLatin1String("seodirection"))
        return {DirectionCondition(DirectionFromText(value)), {}};
    if (key == QLatin1String("documenttype"))
        return {QStringLiteral("sd.type = ") + Quoted(host::GetDocName(value)), {}};
    if (key == QLatin1String("number"))
        return {QStringLiteral("sd.number LIKE ") + QuotedPrefix(value), {}};
    if (key == QLatin1String("status"))
        return {QStringLiteral("sd.status = ") + Quoted(SeoVocabulary::GetSeoName(value)), {}};
    if (key == QLatin1String("datefrom"))
        return IssueDate(key, value, ">=");
    if (key == QLatin1String("dateto"))
        return IssueDate(key, value, "<=");
    if (key == QLatin1String("despatchcode"))
        return {QStringLiteral("sd.despatchaddressobjectcode = ") + Quoted(value), {}};
    if (key == QLatin1String("partner"))
        return PartnerCondition(value);
    if (key == QLatin1String("deliverycode"))
        return {QStringLiteral("sd.deliveryaddressobjectcode = ") + Quoted(value), {}};
    if (key == QLatin1String("transactioninvoiceid"))
        return {QStringLiteral("sd.seoid = ") + Quoted(value), {}};
    return {};
}

ListCondition SeoSearchSql::PartnerCondition(const QString &text, const QString &taxNumber) const
{
    // Legal forms as written with their dots and without.
    static const QSet<QString> LegalForms{
        QStringLiteral("doo"), QStringLiteral("ad"), QStringLiteral("od"), QStringLiteral("kd"),
        QStringLiteral("pr"),  QStringLiteral("szr"), QStringLiteral("str")};
    // The words come from the text with runs of white space folded into one space. For example
    // "Mlekara  Šabac d.o.o." gives "Mlekara", "Šabac" and "d.o.o.".
    const QStringList all = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (all.isEmpty())
        return {};
    QStringList words;
    for (const QString &word : all) {
        QString bare = word.toLower();
        // Dots and commas are removed and case is lowered only for the comparison: "d.o.o."
        // becomes "doo" and is left out, while a word that is kept stays exactly as the user typed
        // it.
        bare.remove(QLatin1Char('.'));
        bare.remove(QLatin1Char(','));
        if (!LegalForms.contains(bare))
            words << word;
    }
    // A text made only of legal forms, such as "d.o.o.", is searched as typed rather than matching
    // everything.
    if (words.isEmpty())
        words = all;
    const auto contains = [this, &words](const char *name) {
        QStringList parts;
        for (const QString &word : std::as_const(words))
            parts << QStringLiteral("%1 LIKE %2")
                         .arg(QLatin1String(name), QuotedPrefix(QLatin1Char('%') + word));
        return parts.join(QStringLiteral(" AND "));
    };
    const QStringList tables{QStringLiteral("d"), QStringLiteral("p")};
    if (!taxNumber.trimmed().isEmpty())
        return {QStringLiteral("((p.code = %1) OR ((p.partnerid is null) AND %2))")
                    .arg(Quoted(taxNumber.trimmed()), contains("sd.partnername")),
                tables};
    // Without a tax number the host partner's name is searched, or the document's own partner name
    // when the document has no host partner.
    return {QStringLiteral("((%1) OR ((p.name is null) AND %2))")
                .arg(contains("p.name"), contains("sd.partnername")),
            tables};
}

QList<ListCondition> SeoSearchSql::Conditions(const QHash<QString, QString> &values) const
{
    QList<ListCondition> conditions;
    for (const QString &key : Keys()) {
        ListCondition condition =
            key == QLatin1String("partner")
                ? PartnerCondition(values.value(key), values.value(QStringLiteral("partnertaxnumber")))
                : KeyCondition(key, values.value(key));
        if (!condition.Sql.isEmpty())
            conditions << std::move(condition);
    }
    return conditions;
}

} // namespace seo
