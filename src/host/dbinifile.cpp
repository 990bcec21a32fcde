/*
 * Reads and writes single settings values in the settings table through prepared statements with
 * bound values, one statement per call.
 */
#include "dbinifile.h"

#include "sqlerror.h"

#include <QSqlQuery>
#include <QVariant>

namespace host {

TDBIniFile::TDBIniFile(QSqlDatabase connection)
    : m_connection(std::move(connection))
{}

QString TDBIniFile::ReadString(const QString &section, const QString &key,
                               const QString &defaultValue) const
{
    QSqlQuery query(m_connection);
    PrepareOrThrow(query, QStringLiteral(
        "SELECT `value` FROM settings WHERE section = ? AND `key` = ?"));
    query.addBindValue(section);
    query.addBindValue(key);
    ExecOrThrow(query);
    // No matching row gives defaultValue; a stored empty string comes back empty.
    return query.next() ? query.value(0).toString() : defaultValue;
}

void TDBIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    QSqlQuery query(m_connection);
    // MySQL takes the update branch only when the new row collides with a unique key of the table;
    // otherwise another row is inserted.
    PrepareOrThrow(query, QStringLiteral(
        "INSERT INTO settings (section, `key`, `value`) VALUES (?, ?, ?) "
        "ON DUPLICATE KEY UPDATE `value` = VALUES(`value`)"));
    query.addBindValue(section);
    query.addBindValue(key);
    query.addBindValue(value);
    ExecOrThrow(query);
}

} // namespace host
