#include "seosearchsql.h"

#include <seo/domain/documentdirection.h>
#include <seo/domain/seovocabulary.h>
#include <seo/domain/resourcestrings.h>
#include <seo/store/displaytext.h>

#include <host/error.h>
#include <host/hostfunctions.h>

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
    QSqlField field(QString(), QMetaType::fromType<QString>());
    field.setValue(text);
    return m_driver.formatValue(field);
}

QString SeoSearchSql::QuotedPrefix(const QString &text) const
{
    // In a LIKE pattern the backslash escapes the next character; doubled, it matches itself.
    QString pattern = text;
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return Quoted(pattern + QLatin1Char('%'));
}

ListCondition SeoSearchSql::IssueDate(const QString &key, const QString &value,
                                     const char *op) const
{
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
    if (key == QLatin1String("partner")) {
        const QString prefix = QuotedPrefix(value);
        return {QStringLiteral("((p.name LIKE %1) OR ((p.name is null) AND sd.partnername LIKE "
                               "%1))")
                    .arg(prefix),
                {QStringLiteral("d"), QStringLiteral("p")}};
    }
    if (key == QLatin1String("deliverycode"))
        return {QStringLiteral("sd.deliveryaddressobjectcode = ") + Quoted(value), {}};
    if (key == QLatin1String("transactioninvoiceid"))
        return {QStringLiteral("sd.seoid = ") + Quoted(value), {}};
    return {};
}

QList<ListCondition> SeoSearchSql::Conditions(const QHash<QString, QString> &values) const
{
    QList<ListCondition> conditions;
    for (const QString &key : Keys()) {
        ListCondition condition = KeyCondition(key, values.value(key));
        if (!condition.Sql.isEmpty())
            conditions << std::move(condition);
    }
    return conditions;
}

} // namespace seo
