#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QSqlDriver;

namespace seo {

class TSEODM;

// Turns the values of the navigator's search keys into the list's SQL condition. Every value
// reaches the text through the database driver's own quoting, so that quotes and backslashes
// in a value stay part of the value.
class SeoSearchSql {
public:
    // The search keys in the order of the navigator's rows and of the conditions.
    static const QStringList &Keys();

    // driver: the driver of an open connection; it quotes the values.
    explicit SeoSearchSql(const QSqlDriver &driver);

    // The condition of one key for a non-empty value; empty when the key makes none (an
    // unknown key, an empty value, a direction other than the three captions).
    QString KeyCondition(const QString &key, const QString &value) const;
    // The conditions of the keys with values, in key order, joined with " AND ".
    QString Condition(const QHash<QString, QString> &values) const;
    // The data module's condition query with the condition put in, and
    // " HAVING sd.seodirection<>0" after it while its carrier-status switch is off, so that
    // documents assigned to the company as a third party are left out.
    QString ParseSQL(const QHash<QString, QString> &values, const TSEODM &dm) const;

    // A text as a quoted SQL string literal.
    QString Quoted(const QString &text) const;
    // A prefix search for LIKE: the text with backslashes kept literal, then "%". The user's
    // own "%" and "_" stay wildcards.
    QString QuotedPrefix(const QString &text) const;

private:
    const QSqlDriver &m_driver;
};

} // namespace seo
