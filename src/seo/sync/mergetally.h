#pragma once

#include <QSet>
#include <QString>

namespace seo {

// What merges added to the store and changed in it. Documents are kept by their row key, so
// that one written by several changes, or on several days of a fetch, counts once: as added
// when a merge of the tally created it, as changed otherwise. Merging what the store already
// holds adds to nothing.
class MergeTally {
public:
    void DocumentAdded(qint64 key);
    void DocumentChanged(qint64 key);
    // A row joined into another and deleted is no document of its own any more.
    void DocumentRemoved(qint64 key);
    void EventAdded() { ++m_eventsAdded; }
    MergeTally &operator+=(const MergeTally &other);

    qsizetype DocumentsAdded() const;
    qsizetype DocumentsChanged() const;
    int EventsAdded() const { return m_eventsAdded; }
    // For the end of a fetch: "Novih dokumenata: 2, izmenjenih dokumenata: 1, novih događaja: 5."
    QString Summary() const;

private:
    // The sets may overlap: a key changed by one merge may have been added by another, and a
    // key added or changed may since have been removed. Each key counts once, when read.
    QSet<qint64> m_added;
    QSet<qint64> m_changed;
    QSet<qint64> m_removed;
    int m_eventsAdded = 0;
};

} // namespace seo
