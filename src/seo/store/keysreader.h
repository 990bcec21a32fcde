#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>
#include <vector>

namespace seo {

// Reads one column of keys in the background: on a thread of its own, over a connection of
// its own with the settings of a named one (a connection belongs to the thread that opened
// it). Done comes on the thread the reader lives in; going, the reader waits for its thread's
// end, so that no database code of it runs past its owner.
class KeysReader : public QObject {
    Q_OBJECT

public:
    struct Result {
        std::vector<qint64> Keys;
        QString Error; // why the keys could not be read; empty when they were
    };

    KeysReader(const QString &connectionName, const QString &sql);
    ~KeysReader() override;

    bool IsDone() const { return m_done; }
    // Waits for the thread's end and hands over what it read; once.
    Result Take();

Q_SIGNALS:
    void Done();

private:
    void Read(const QString &connectionName, const QString &sql);

    Result m_result;
    std::atomic_bool m_done = false;
    // Last, so that it starts when everything else is there.
    std::jthread m_thread;
};

} // namespace seo
