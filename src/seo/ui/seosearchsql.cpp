#include "seosearchsql.h"

#include <seo/domain/documentdirection.h>
#include <seo/domain/seovocabulary.h>
#include <seo/store/seodm.h>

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

QString SeoSearchSql::KeyCondition(const QString &key, const QString &value) const
{
    if (value.isEmpty())
        return {};
    if (key == QLatin1String("seodirection"))
        return DirectionCondition(DirectionFromText(value));
    if (key == QLatin1String("documenttype"))
        return QStringLiteral("sd.type = ") + Quoted(host::GetDocName(value));
    if (key == QLatin1String("number"))
        return QStringLiteral("sd.number LIKE ") + QuotedPrefix(value);
    if (key == QLatin1String("status"))
        return QStringLiteral("sd.status = ") + Quoted(SeoVocabulary::GetSeoName(value));
    if (key == QLatin1String("datefrom"))
        return QStringLiteral("(d.documentissuedate >= %1)").arg(Quoted(value));
    if (key == QLatin1String("dateto"))
        return QStringLiteral("(d.documentissuedate <= %1)").arg(Quoted(value));
    if (key == QLatin1String("despatchcode"))
        return QStringLiteral("sd.despatchaddressobjectcode = ") + Quoted(value);
    if (key == QLatin1String("partner")) {
        const QString prefix = QuotedPrefix(value);
        return QStringLiteral("((p.name LIKE %1) OR ((p.name is null) AND sd.partnername LIKE "
                              "%1))")
            .arg(prefix);
    }
    if (key == QLatin1String("deliverycode"))
        return QStringLiteral("sd.deliveryaddressobjectcode = ") + Quoted(value);
    if (key == QLatin1String("transactioninvoiceid"))
        return QStringLiteral("sd.seoid = ") + Quoted(value);
    return {};
}

QString SeoSearchSql::Condition(const QHash<QString, QString> &values) const
{
    QStringList conditions;
    for (const QString &key : Keys()) {
        const QString condition = KeyCondition(key, values.value(key));
        if (!condition.isEmpty())
            conditions << condition;
    }
    return conditions.join(QStringLiteral(" AND "));
}

QString SeoSearchSql::ParseSQL(const QHash<QString, QString> &values, const TSEODM &dm) const
{
    QString sql = dm.ActivityChangeSQLCondition(Condition(values));
    if (!dm.CarrierStatus())
        sql += QStringLiteral(" HAVING sd.seodirection<>0");
    return sql;
}

} // namespace seo
