#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSqlDatabase;
class QVariant;

namespace host {

// The widths and ranges of a database's columns, so that a value that does not fit is refused
// before it is written, with the field, the value and the limit named in the user's language,
// rather than cut (a lenient server) or refused with the server's English text (a strict one).
// Each table's limits are read from information_schema once per connection and kept with the
// connection's driver, which goes when the connection is removed.
class ColumnLimits : public QObject {
    Q_OBJECT

public:
    // Raises Error when value does not fit table.column: a text longer than the column takes,
    // a number outside the column's range (a DECIMAL rounded to its scale first, as the server
    // does). Null values, columns the table does not have and types without a limit here (dates,
    // floating point) are left to the database.
    static void Check(const QSqlDatabase &connection, const QString &table, const QString &column,
                      const QVariant &value);

private:
    struct Limit {
        enum class Kind { Characters, Bytes, Number };
        Kind What = Kind::Characters;
        qint64 Length = 0; // Characters, Bytes
        // Number: the range in units of the last decimal place, the scale, and the bounds as
        // the user reads them.
        long double Lowest = 0;
        long double Highest = 0;
        int Scale = 0;
        QString LowestText;
        QString HighestText;
    };
    using TableLimits = QHash<QString, Limit>;

    explicit ColumnLimits(QObject *driver);
    const TableLimits &Table(const QSqlDatabase &connection, const QString &table);
    static TableLimits Read(const QSqlDatabase &connection, const QString &table);

    // By database and table.
    QHash<QString, TableLimits> m_tables;
};

} // namespace host
