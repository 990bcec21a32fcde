/*
 * Encodes each row into one heap block: a table of m_columns + 1 quint32 offsets, followed by each
 * cell as a tag byte and its payload. The tag indexes m_types, the meta types this store has met,
 * so decoding restores the exact type; the high bit marks null. Value reads two neighbouring
 * offsets to find a cell's bounds, then decodes the cell by kind. Reset clears the rows and the
 * types together, because tags mean something only against the type list of the same store.
 */
#include "rowstore.h"

#include <host/error.h>

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>

#include <cstring>

namespace seo {

namespace {

// A cell starts with one tag byte: the index of its type, and this bit when it is null.
constexpr quint8 NullBit = 0x80;
// TypeTag refuses a new type once 127 are known, so indices stay within 0..126 and never touch
// NullBit.
constexpr int MaxTypes = 0x7f;

// Groups meta types by how their payload is written; all types of one kind share one encoding.
enum class Kind { Bool, Signed, Unsigned, Real, Text, Bytes, Date, Time, DateTime, Other };

// Any type not listed here falls to Other and is written through QDataStream.
Kind KindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Kind::Signed;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return Kind::Unsigned;
    case QMetaType::Float:
    case QMetaType::Double:
        return Kind::Real;
    case QMetaType::QString:
        return Kind::Text;
    case QMetaType::QByteArray:
        return Kind::Bytes;
    case QMetaType::QDate:
        return Kind::Date;
    case QMetaType::QTime:
        return Kind::Time;
    case QMetaType::QDateTime:
        return Kind::DateTime;
    default:
        return Kind::Other;
    }
}

// Writes the value's bytes in the machine's own byte order, so a block reads back correctly only
// where that order is the same.
template <class T>
void Put(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// memcpy instead of a pointer cast, because a payload follows a one-byte tag and has no alignment.
template <class T>
T Get(const std::byte *at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The payload of a non-null value; an invalid date or time has none.
void EncodePayload(QByteArray &out, const QVariant &value, Kind kind)
{
    // Payload sizes: Bool 1 byte; Signed, Unsigned, Real and Date 8; Time 4; DateTime 17 (8 + 4 +
    // 1 + 4). Text, Bytes and Other fill whatever space is left before the next offset.
    switch (kind) {
    case Kind::Bool:
        Put<quint8>(out, value.toBool() ? 1 : 0);
        break;
    case Kind::Signed:
        // Every signed width is widened to 64 bits; DecodePayload narrows it back to the recorded
        // type.
        Put<qint64>(out, value.toLongLong());
        break;
    case Kind::Unsigned:
        Put<quint64>(out, value.toULongLong());
        break;
    case Kind::Real:
        Put<double>(out, value.toDouble());
        break;
    case Kind::Text:
        // No length is written; the cell's end offset bounds the text.
        out.append(value.toString().toUtf8());
        break;
    case Kind::Bytes:
        out.append(value.toByteArray());
        break;
    case Kind::Date: {
        const QDate date = value.toDate();
        // An invalid date writes no payload, and DecodePayload reads a zero-length payload back as
        // an invalid date.
        if (date.isValid())
            Put<qint64>(out, date.toJulianDay());
        break;
    }
    case Kind::Time: {
        const QTime time = value.toTime();
        if (time.isValid())
            Put<qint32>(out, time.msecsSinceStartOfDay());
        break;
    }
    case Kind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        if (!dateTime.isValid())
            break;
        // Date, time of day and zone kept apart, so that a local time inside a daylight
        // saving change comes back as it was read.
        Put<qint64>(out, dateTime.date().toJulianDay());
        Put<qint32>(out, dateTime.time().msecsSinceStartOfDay());
        // On decoding, the offset is used only for OffsetFromUTC; every spec except UTC and
        // OffsetFromUTC comes back as local time.
        Put<qint8>(out, qint8(dateTime.timeSpec()));
        Put<qint32>(out, dateTime.offsetFromUtc());
        break;
    }
    case Kind::Other: {
        // Append mode puts the serialized variant after the tag byte already in cells.
        QDataStream stream(&out, QIODevice::Append);
        stream << value;
        break;
    }
    }
}

// size is the payload length without the tag byte; fixed-size kinds read from at without checking
// it, except the date and time kinds, which check it for zero.
QVariant DecodePayload(const std::byte *at, qsizetype size, QMetaType type)
{
    // Turns a widened number back into its recorded type; for example, a Short stored as qint64 5
    // comes back as a Short 5.
    const auto converted = [type](QVariant value) {
        value.convert(type);
        return value;
    };
    switch (KindOf(type)) {
    case Kind::Bool:
        return QVariant(Get<quint8>(at) != 0);
    case Kind::Signed: {
        const qint64 number = Get<qint64>(at);
        // LongLong and Int are built directly, without the general conversion.
        if (type.id() == QMetaType::LongLong)
            return QVariant(qlonglong(number));
        if (type.id() == QMetaType::Int)
            return QVariant(int(number));
        return converted(QVariant(qlonglong(number)));
    }
    case Kind::Unsigned:
        return converted(QVariant(qulonglong(Get<quint64>(at))));
    case Kind::Real:
        return converted(QVariant(Get<double>(at)));
    case Kind::Text:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(at), size));
    case Kind::Bytes:
        return QVariant(QByteArray(reinterpret_cast<const char *>(at), size));
    case Kind::Date:
        return QVariant(size == 0 ? QDate() : QDate::fromJulianDay(Get<qint64>(at)));
    case Kind::Time:
        return QVariant(size == 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(Get<qint32>(at)));
    case Kind::DateTime: {
        if (size == 0)
            return QVariant(QDateTime());
        const QDate date = QDate::fromJulianDay(Get<qint64>(at));
        // Offsets 8, 12 and 13 follow the 8-byte Julian day, the 4-byte milliseconds and the
        // 1-byte spec, in the order EncodePayload wrote them.
        const QTime time = QTime::fromMSecsSinceStartOfDay(Get<qint32>(at + 8));
        const auto spec = Qt::TimeSpec(Get<qint8>(at + 12));
        const qint32 offset = Get<qint32>(at + 13);
        if (spec == Qt::OffsetFromUTC)
            return QVariant(QDateTime(date, time, spec, offset));
        return QVariant(QDateTime(date, time, spec == Qt::UTC ? Qt::UTC : Qt::LocalTime));
    }
    case Kind::Other: {
        QByteArray bytes(reinterpret_cast<const char *>(at), size);
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        QVariant value;
        stream >> value;
        return value;
    }
    }
    return {};
}

} // namespace

// Types are dropped along with the rows, because only the rows of this store use their tags.
void RowStore::Reset(int columns)
{
    m_columns = columns;
    m_rows.clear();
    // Also gives back the capacity of the pointer array, so that reopening on a smaller result
    // frees memory.
    m_rows.shrink_to_fit();
    m_types.clear();
}

// A linear search over the types met so far, of which there are never more than 127.
quint8 RowStore::TypeTag(QMetaType type)
{
    for (size_t i = 0; i < m_types.size(); ++i) {
        if (m_types[i] == type)
            return quint8(i);
    }
    if (int(m_types.size()) >= MaxTypes)
        throw host::Error(QStringLiteral("Too many value types in one dataset"));
    m_types.push_back(type);
    return quint8(m_types.size() - 1);
}

// Example: two columns, an Int 7 and a null cell. The header is 12 bytes and the offsets are 12,
// 21 and 22. Cell one is a tag plus an 8-byte payload; cell two is a single tag byte with NullBit
// set. The block is 22 bytes.
RowStore::Block RowStore::Encode(const QList<QVariant> &row)
{
    if (row.size() != m_columns)
        throw host::Error(QStringLiteral("A row of %1 values in a dataset of %2 columns")
                              .arg(row.size())
                              .arg(m_columns));
    // Offsets of the cells and of the end, then the cells.
    const qsizetype header = (qsizetype(m_columns) + 1) * qsizetype(sizeof(quint32));
    QByteArray cells;
    // Twelve bytes per column is only a first reservation; the buffer grows when the cells need
    // more.
    cells.reserve(m_columns * 12);
    std::vector<quint32> offsets;
    offsets.reserve(m_columns + 1);
    for (const QVariant &value : row) {
        // Offsets count from the start of the block, header included, so Value can index the block
        // with them directly.
        offsets.push_back(quint32(header + cells.size()));
        const quint8 tag = TypeTag(value.metaType());
        // A null cell still records its type, so that Value can return a typed null.
        cells.append(char(value.isNull() ? tag | NullBit : tag));
        if (!value.isNull())
            EncodePayload(cells, value, KindOf(value.metaType()));
    }
    offsets.push_back(quint32(header + cells.size()));
    Block block(new std::byte[header + cells.size()]);
    std::memcpy(block.get(), offsets.data(), header);
    std::memcpy(block.get() + header, cells.constData(), cells.size());
    return block;
}

void RowStore::Append(const QList<QVariant> &row)
{
    m_rows.push_back(Encode(row));
}

void RowStore::Replace(int row, const QList<QVariant> &values)
{
    // Encode runs first, so a row that fails its column count leaves the stored block untouched;
    // the old block is freed when the new one takes its place.
    m_rows.at(row) = Encode(values);
}

void RowStore::Remove(int row)
{
    m_rows.erase(m_rows.begin() + row);
}

// Example: order {2, 0, 1} on rows A, B, C gives C, A, B. The store ends with order.size() rows.
void RowStore::Reorder(const std::vector<int> &order)
{
    std::vector<Block> rows;
    rows.reserve(order.size());
    for (const int from : order)
        rows.push_back(std::move(m_rows.at(from)));
    m_rows = std::move(rows);
}

QVariant RowStore::Value(int row, int column) const
{
    const std::byte *block = m_rows.at(row).get();
    // The offsets of column and column + 1 bound the cell; for the last column the end is the
    // extra offset that Encode writes.
    const auto start = Get<quint32>(block + column * sizeof(quint32));
    const auto end = Get<quint32>(block + (column + 1) * sizeof(quint32));
    const auto tag = quint8(block[start]);
    // The null bit is masked off before indexing, so a null cell still finds its type.
    const QMetaType type = m_types[tag & ~NullBit];
    if (tag & NullBit)
        return QVariant(type);
    return DecodePayload(block + start + 1, qsizetype(end - start - 1), type);
}

// Reads only the tag byte; the payload is not decoded.
bool RowStore::IsNull(int row, int column) const
{
    const std::byte *block = m_rows.at(row).get();
    const auto start = Get<quint32>(block + column * sizeof(quint32));
    return (quint8(block[start]) & NullBit) != 0;
}

QList<QVariant> RowStore::Row(int row) const
{
    QList<QVariant> values;
    values.reserve(m_columns);
    for (int column = 0; column < m_columns; ++column)
        values.append(Value(row, column));
    return values;
}

} // namespace seo
