#pragma once

#include <QSqlDatabase>
#include <QString>

namespace host {

// The host's settings store: sections of keys and values in the database table "settings",
// shared by every workstation of the company.
class TDBIniFile {
public:
    explicit TDBIniFile(QSqlDatabase connection);

    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    void WriteString(const QString &section, const QString &key, const QString &value);

private:
    QSqlDatabase m_connection;
};

} // namespace host
