#pragma once

#include <seo/store/listcondition.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QSqlDriver;

namespace seo {

// Turns the values of the navigator's search keys into the document list's conditions. Every
// value reaches the text through the database driver's own quoting, so that quotes and
// backslashes in a value stay part of the value.
class SeoSearchSql {
public:
    // The search keys in the order of the navigator's rows and of the conditions.
    static const QStringList &Keys();

    // driver: the driver of an open connection; it quotes the values.
    explicit SeoSearchSql(const QSqlDriver &driver);

    // The condition of one key for a non-empty value; an empty one when the key makes none
    // (an unknown key, an empty value, a direction other than the three captions). Raises
    // host::Error, naming the key's caption, for a date it cannot read.
    ListCondition KeyCondition(const QString &key, const QString &value) const;
    // The conditions of the keys with values, in key order. The value of "partnertaxnumber",
    // the tax number of a partner picked from the host, finds that partner's documents.
    QList<ListCondition> Conditions(const QHash<QString, QString> &values) const;
    // The documents of a partner: those linked to a host document of the partner with that tax
    // number, when one is given; else, and for documents not linked, those whose partner's name
    // contains every word of the text, legal forms ("d.o.o.", "a.d.") left out, so that
    // "Mlekara Šabac d.o.o." finds a document whose XML names "Mlekara Šabac".
    ListCondition PartnerCondition(const QString &text, const QString &taxNumber = {}) const;

    // A text as a quoted SQL string literal.
    QString Quoted(const QString &text) const;
    // A prefix search for LIKE: the text with backslashes kept literal, then "%". The user's
    // own "%" and "_" stay wildcards.
    QString QuotedPrefix(const QString &text) const;

private:
    // The condition on the host document's issue date; op is ">=" or "<=".
    ListCondition IssueDate(const QString &key, const QString &value, const char *op) const;

    const QSqlDriver &m_driver;
};

} // namespace seo
