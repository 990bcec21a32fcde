/*
 * Runs a raw TCP listener on a kernel-chosen loopback port, with one background thread that
 * accepts connections one at a time. For each connection the thread reads until the headers and
 * the body length they announce are complete, counts the request, and never writes a response.
 * Every accepted socket is kept open in a local list until the thread ends, so a client sees its
 * request taken and then silence. The destructor sets m_stop and joins the thread; both read loops
 * check m_stop at least every 100 ms.
 */
#include "silentservice.h"

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace edntest {

namespace {

// Waits up to 100 ms for fd to be readable, so that the thread notices when to stop.
bool Readable(int fd)
{
    // A 100 ms poll is used instead of a blocking accept or recv, so a stop request is noticed
    // within that time even while no client writes.
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, 100) > 0;
}

// The length the request's headers announce for its body.
qsizetype ContentLength(const QByteArray &headers)
{
    // Header names are matched in any case, and 15 is the length of "content-length:". With no
    // such header the body counts as 0 bytes, so a request is whole as soon as its headers end.
    for (const QByteArray &line : headers.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("content-length:"))
            return trimmed.mid(15).trimmed().toLongLong();
    }
    return 0;
}

} // namespace

TSilentService::TSilentService()
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in address is left at 0 so the kernel picks a free one; getsockname then reads back
    // which one it picked.
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || listen(m_listener, 4) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("the silent service cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    // The thread starts only after the listener is bound and m_port is set, so BaseUrl is right as
    // soon as the constructor returns.
    m_thread = std::thread([this] { Serve(); });
}

TSilentService::~TSilentService()
{
    m_stop = true;
    m_thread.join();
    close(m_listener);
}

QString TSilentService::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TSilentService::Serve()
{
    std::vector<int> held;
    while (!m_stop) {
        if (!Readable(m_listener))
            continue;
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        held.push_back(client);
        QByteArray request;
        qsizetype headerEnd = -1;
        char buffer[65536];
        // Reading a request ends when the peer closes or fails (recv returns 0 or less), when the
        // request is whole, or on stop. A request cut short is not counted in m_taken.
        while (!m_stop) {
            if (!Readable(client))
                continue;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, got);
            // The header end is searched for only until it is found. A client that sent "Expect:
            // 100-continue" holds back its body until it gets this interim reply, which is 25
            // bytes including the blank line.
            if (headerEnd < 0 && (headerEnd = request.indexOf("\r\n\r\n")) >= 0
                && request.left(headerEnd).toLower().contains("expect: 100-continue"))
                send(client, "HTTP/1.1 100 Continue\r\n\r\n", 25, 0);
            if (headerEnd >= 0
                && request.size() - headerEnd - 4 >= ContentLength(request.left(headerEnd))) {
                ++m_taken;
                break;
            }
        }
        // Taken, and never answered: the connection stays open until the caller gives up.
    }
    // Sockets are closed only here, after the loop, so each taken connection stays open for the
    // whole life of the service.
    for (const int client : held)
        close(client);
}

} // namespace edntest
