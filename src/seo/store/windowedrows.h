#pragma once

#include <QList>
#include <QVariant>

#include <functional>
#include <unordered_map>
#include <vector>

namespace seo {

// The rows of a dataset that knows every row's key, in order, but holds only the rows lately
// read: a row is read with the window of rows around it, the first time it is asked for, and
// the oldest windows are let go once too many are held. A million keys take 8 MB.
class WindowedRows {
public:
    // Reads the rows with these keys; a row comes back in the place of its key, an empty list
    // for a key that has no row any more.
    using Fetch = std::function<std::vector<QList<QVariant>>(const std::vector<qint64> &keys)>;

    static constexpr int WindowRows = 100;
    static constexpr int HeldRows = 5000;

    WindowedRows(int columns, int keyColumn, Fetch fetch);

    // The first rows, read before the keys of the others are known; they are all rows until
    // SetKeys.
    void SetHead(const std::vector<QList<QVariant>> &rows);
    // Every row's key, in order. The rows held stay where they are when the keys begin with
    // theirs; otherwise they are let go and false is returned.
    bool SetKeys(std::vector<qint64> keys);

    int RowCount() const { return int(m_keys.size()); }
    qint64 Key(int row) const { return m_keys[size_t(row)]; }
    // The row of a key; -1 when no row has it.
    int RowOfKey(qint64 key) const;

    QVariant Value(int row, int column) const;
    QList<QVariant> Row(int row) const;
    // A new row after the last; its key comes with Replace once it has one.
    void Append(const QList<QVariant> &row);
    void Replace(int row, const QList<QVariant> &values);
    // Only the last row can go: a new row given up before it was written.
    void RemoveLast();

private:
    const QList<QVariant> &Held(int row) const;
    void ReadWindow(int row) const;

    int m_columns;
    int m_keyColumn;
    Fetch m_fetch;
    std::vector<qint64> m_keys;
    mutable std::unordered_map<int, QList<QVariant>> m_held;
};

} // namespace seo
