#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace edntest {

// A stand-in service on a free loopback port that takes each request whole and then never
// answers, as a service does that acted on a request and lost the connection before it could
// say so. Stopped when destroyed.
class TSilentService {
public:
    TSilentService();
    ~TSilentService();
    TSilentService(const TSilentService &) = delete;
    TSilentService &operator=(const TSilentService &) = delete;

    QString BaseUrl() const;
    // How many requests it has taken whole.
    int Taken() const { return m_taken; }

private:
    void Serve();

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_taken{0};
    std::thread m_thread;
};

} // namespace edntest
