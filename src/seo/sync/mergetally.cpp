/*
 * Keeps documents as sets of row keys and derives the counts only when they are read, so repeats
 * across merges collapse and removals cancel earlier adds and changes.
 */
#include "mergetally.h"

#include <algorithm>

namespace seo {

void MergeTally::DocumentAdded(qint64 key)
{
    m_added.insert(key);
}

void MergeTally::DocumentChanged(qint64 key)
{
    m_changed.insert(key);
}

void MergeTally::DocumentRemoved(qint64 key)
{
    m_removed.insert(key);
}

MergeTally &MergeTally::operator+=(const MergeTally &other)
{
    // Sets are united, not summed: a key added on one day and changed on the next stays one key.
    m_added.unite(other.m_added);
    m_changed.unite(other.m_changed);
    m_removed.unite(other.m_removed);
    m_eventsAdded += other.m_eventsAdded;
    return *this;
}

qsizetype MergeTally::DocumentsAdded() const
{
    // A key both added and removed counts nowhere: added {1,2} with removed {2} gives 1.
    return std::count_if(m_added.begin(), m_added.end(),
                         [this](qint64 key) { return !m_removed.contains(key); });
}

qsizetype MergeTally::DocumentsChanged() const
{
    return std::count_if(m_changed.begin(), m_changed.end(), [this](qint64 key) {
        // Added wins over changed: changed {1,3} with added {1} gives 1.
        return !m_added.contains(key) && !m_removed.contains(key);
    });
}

QString MergeTally::Summary() const
{
    return QStringLiteral("Novih dokumenata: %1, izmenjenih dokumenata: %2, novih događaja: %3.")
        .arg(DocumentsAdded())
        .arg(DocumentsChanged())
        .arg(EventsAdded());
}

} // namespace seo
