/*
 * Check finds the ColumnLimits child of the connection's driver, creating it on first use, and
 * compares the value with its column's limit, throwing Error with a localized message when it does
 * not fit. Table caches, per database and table, what Read builds from one information_schema
 * query. Read sorts each column into a character count, a byte count or a numeric range, using the
 * helpers above for bounds and their texts. Column names are lowercased both where they are stored
 * and where they are looked up.
 */
#include "columnlimits.h"

#include "error.h"
#include "hosttexts.h"
#include "sqlerror.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace host {

namespace {

// The bounds of the integer types, signed and unsigned.
bool IntegerRange(const QString &type, bool isUnsigned, long double &lowest, long double &highest)
{
    int bits = 0;
    if (type == u"tinyint")
        bits = 8;
    else if (type == u"smallint")
        bits = 16;
    else if (type == u"mediumint")
        bits = 24;
    else if (type == u"int")
        bits = 32;
    else if (type == u"bigint")
        bits = 64;
    else
        return false;
    // With bits = 8, span is 256: unsigned gives 0 to 255, signed gives -128 to 127.
    const long double span = std::ldexp(1.0L, bits);
    lowest = isUnsigned ? 0 : -span / 2;
    highest = (isUnsigned ? span : span / 2) - 1;
    return true;
}

// An integer bound as the user reads it.
QString BoundText(long double bound)
{
    // The magnitude goes through an unsigned 64-bit integer so that both extremes fit, from an
    // unsigned bigint's highest to a signed bigint's lowest; the sign is then put back in front.
    const QString digits = QString::number(static_cast<qulonglong>(std::fabs(bound)));
    return bound < 0 ? QLatin1Char('-') + digits : digits;
}

// The highest DECIMAL(precision, scale), in units of its last place and as the user reads it:
// as many nines as the precision allows ("999.99").
void DecimalRange(int precision, int scale, long double &highest, QString &highestText)
{
    // Precision 5 and scale 2 give 99999 units and "999.99"; with precision equal to scale, 2 and
    // 2, they give 99 units and "0.99".
    highest = std::pow(10.0L, precision) - 1;
    const QString whole = precision > scale ? QString(precision - scale, QLatin1Char('9'))
                                            : QStringLiteral("0");
    highestText = scale > 0 ? whole + QLatin1Char('.') + QString(scale, QLatin1Char('9')) : whole;
}

// The value as a number; false when it is none (a text the database has to judge).
bool AsNumber(const QVariant &value, long double &number, QString &text)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        // Integers are converted as integers so that 64-bit values keep every digit, which a
        // double would not.
        number = value.toLongLong();
        text = QString::number(value.toLongLong());
        return true;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        number = value.toULongLong();
        text = QString::number(value.toULongLong());
        return true;
    default: {
        // Anything else counts as a number only when it converts to double, so a text such as
        // "12.5" is checked while a non-numeric text is not.
        bool ok = false;
        const double real = value.toDouble(&ok);
        if (!ok)
            return false;
        number = real;
        // The shortest text that reads back as the same double.
        text = QString::number(real, 'g', QLocale::FloatingPointShortest);
        return true;
    }
    }
}

} // namespace

ColumnLimits::ColumnLimits(QObject *driver)
    : QObject(driver)
{}

void ColumnLimits::Check(const QSqlDatabase &connection, const QString &table,
                         const QString &column, const QVariant &value)
{
    if (value.isNull())
        return;
    QSqlDriver *driver = connection.driver();
    // One ColumnLimits lives as a direct child of each driver and is deleted with it, so the cache
    // lasts as long as the driver.
    auto *limits = driver->findChild<ColumnLimits *>(QString(), Qt::FindDirectChildrenOnly);
    if (limits == nullptr)
        limits = new ColumnLimits(driver);
    const TableLimits &columns = limits->Table(connection, table);
    // Read stores names lowercased, so the look-up lowercases too.
    const auto found = columns.constFind(column.toLower());
    if (found == columns.cend())
        return;
    const Limit &limit = *found;
    const QString field = table + QLatin1Char('.') + column;
    switch (limit.What) {
    case Limit::Kind::Characters: {
        // The server counts characters, not UTF-16 units.
        const qint64 length = value.toString().toUcs4().size();
        if (length > limit.Length)
            throw Error(res::VALUE_TOO_LONG_CHARACTERS.arg(field).arg(length).arg(limit.Length));
        return;
    }
    case Limit::Kind::Bytes: {
        // Byte arrays count as they are; anything else by the length of its UTF-8 encoding.
        const qint64 length = value.typeId() == QMetaType::QByteArray
                                  ? value.toByteArray().size()
                                  : value.toString().toUtf8().size();
        if (length > limit.Length)
            throw Error(res::VALUE_TOO_LONG_BYTES.arg(field).arg(length).arg(limit.Length));
        return;
    }
    case Limit::Kind::Number: {
        // With DECIMAL(5,2), 999.996 becomes 99999.6 units, rounds to 100000 and exceeds 99999;
        // integer columns have scale 0, so their units are just the value rounded.
        long double number = 0;
        QString text;
        if (!AsNumber(value, number, text))
            return;
        // The server rounds to the scale, half away from zero, before it compares.
        const long double units = std::round(number * std::pow(10.0L, limit.Scale));
        // NaN compares false both ways, so it is refused here explicitly rather than passing both
        // tests.
        if (std::isnan(units) || units > limit.Highest)
            throw Error(res::VALUE_ABOVE_RANGE.arg(field, text, limit.HighestText));
        if (units < limit.Lowest)
            throw Error(res::VALUE_BELOW_RANGE.arg(field, text, limit.LowestText));
        return;
    }
    }
}

const ColumnLimits::TableLimits &ColumnLimits::Table(const QSqlDatabase &connection,
                                                     const QString &table)
{
    // The database name keeps equal table names in different databases apart.
    const QString key = connection.databaseName() + QLatin1Char('.') + table;
    auto found = m_tables.find(key);
    if (found == m_tables.end())
        found = m_tables.insert(key, Read(connection, table));
    return *found;
}

ColumnLimits::TableLimits ColumnLimits::Read(const QSqlDatabase &connection, const QString &table)
{
    QSqlQuery query(connection);
    // DATABASE() limits the query to the connection's current database.
    PrepareOrThrow(query, QStringLiteral(
        "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_MAXIMUM_LENGTH, "
        "CHARACTER_OCTET_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"));
    query.addBindValue(table);
    ExecOrThrow(query);
    TableLimits limits;
    while (query.next()) {
        const QString type = query.value(1).toString().toLower();
        // DATA_TYPE carries no sign; COLUMN_TYPE does, as in "int unsigned".
        const bool isUnsigned = query.value(2).toString().contains(QLatin1String("unsigned"),
                                                                   Qt::CaseInsensitive);
        Limit limit;
        if (type == u"char" || type == u"varchar") {
            limit.What = Limit::Kind::Characters;
            limit.Length = query.value(3).toLongLong();
        } else if (type.endsWith(QLatin1String("text")) || type.endsWith(QLatin1String("blob"))
                   || type.endsWith(QLatin1String("binary"))) {
            // The server limits these by their bytes.
            limit.What = Limit::Kind::Bytes;
            limit.Length = query.value(4).toLongLong();
        } else if (type == u"decimal") {
            limit.What = Limit::Kind::Number;
            limit.Scale = query.value(6).toInt();
            DecimalRange(query.value(5).toInt(), limit.Scale, limit.Highest, limit.HighestText);
            // A signed DECIMAL's range is symmetric around zero.
            limit.Lowest = isUnsigned ? 0 : -limit.Highest;
            limit.LowestText = isUnsigned ? QStringLiteral("0")
                                          : QLatin1Char('-') + limit.HighestText;
        } else if (IntegerRange(type, isUnsigned, limit.Lowest, limit.Highest)) {
            limit.What = Limit::Kind::Number;
            limit.LowestText = BoundText(limit.Lowest);
            limit.HighestText = BoundText(limit.Highest);
        } else {
            // Other types get no entry, so Check returns early for them.
            continue;
        }
        limits.insert(query.value(0).toString().toLower(), limit);
    }
    return limits;
}

} // namespace host
