/*
 * Keeps every row's key in order and reads the values on demand through the fetch callback, a
 * window of WindowRows rows at a time, dropping held rows once the map would grow past HeldRows.
 * Rows appended here carry the key NoKey: they are never fetched and never dropped until Replace
 * gives them a real key.
 */
#include "windowedrows.h"

#include <algorithm>

namespace seo {

namespace {

// A row not written yet has no key; it is held until it is.
constexpr qint64 NoKey = 0;

} // namespace

WindowedRows::WindowedRows(int columns, int keyColumn, Fetch fetch)
    : m_columns(columns)
    , m_keyColumn(keyColumn)
    , m_fetch(std::move(fetch))
{}

void WindowedRows::SetHead(const std::vector<QList<QVariant>> &rows)
{
    m_keys.clear();
    m_held.clear();
    for (const QList<QVariant> &row : rows) {
        // RowCount() grows with each push_back on the next line, so the head rows land at indexes
        // 0, 1, 2 in their order.
        m_held[RowCount()] = row;
        m_keys.push_back(row.value(m_keyColumn).toLongLong());
    }
}

bool WindowedRows::SetKeys(std::vector<qint64> keys)
{
    // Example: held keys {7, 9} and new keys {7, 9, 12} keep the held rows at their places; new
    // keys {9, 7} clear them, since their indexes no longer match.
    const bool sameStart = keys.size() >= m_keys.size()
        && std::equal(m_keys.begin(), m_keys.end(), keys.begin());
    if (!sameStart)
        m_held.clear();
    m_keys = std::move(keys);
    return sameStart;
}

int WindowedRows::RowOfKey(qint64 key) const
{
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    return found == m_keys.end() ? -1 : int(found - m_keys.begin());
}

const QList<QVariant> &WindowedRows::Held(int row) const
{
    auto found = m_held.find(row);
    if (found == m_held.end()) {
        ReadWindow(row);
        found = m_held.find(row);
    }
    return found->second;
}

void WindowedRows::ReadWindow(int row) const
{
    // With 4950 rows held, 4950 + 100 > 5000, so every held row with a real key goes before the
    // window is read.
    if (int(m_held.size()) + WindowRows > HeldRows) {
        // The rows not written yet stay; every other can be read again.
        for (auto it = m_held.begin(); it != m_held.end();)
            it = m_keys[size_t(it->first)] == NoKey ? std::next(it) : m_held.erase(it);
    }
    // Row 250 reads the window of rows 200 to 299, clipped to RowCount().
    const int first = row / WindowRows * WindowRows;
    const int end = std::min(RowCount(), first + WindowRows);
    std::vector<int> rows;
    std::vector<qint64> keys;
    for (int at = first; at < end; ++at) {
        if (!m_held.contains(at) && m_keys[size_t(at)] != NoKey) {
            rows.push_back(at);
            keys.push_back(m_keys[size_t(at)]);
        }
    }
    const std::vector<QList<QVariant>> values = m_fetch(keys);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The fetch may return fewer rows than asked, or rows of another width; those places get a
        // blank row of m_columns nulls.
        const QList<QVariant> &value = i < values.size() ? values[i] : QList<QVariant>();
        m_held[rows[i]] = value.size() == m_columns ? value : QList<QVariant>(m_columns);
    }
    // A row asked for is always there afterwards, blank if it could not be read.
    m_held.try_emplace(row, QList<QVariant>(m_columns));
}

QVariant WindowedRows::Value(int row, int column) const
{
    return Held(row).value(column);
}

QList<QVariant> WindowedRows::Row(int row) const
{
    return Held(row);
}

void WindowedRows::Append(const QList<QVariant> &row)
{
    m_held[RowCount()] = row;
    m_keys.push_back(NoKey);
}

void WindowedRows::Replace(int row, const QList<QVariant> &values)
{
    m_held[row] = values;
    const QVariant key = values.value(m_keyColumn);
    if (!key.isNull())
        m_keys[size_t(row)] = key.toLongLong();
}

void WindowedRows::RemoveLast()
{
    if (m_keys.empty())
        return;
    m_held.erase(RowCount() - 1);
    m_keys.pop_back();
}

} // namespace seo
