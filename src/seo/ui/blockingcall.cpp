#include "blockingcall.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

namespace seo {

void RunBlocking(const std::function<void()> &call)
{
    QEventLoop loop;
    std::exception_ptr error;
    {
        std::jthread worker([&call, &error, &loop] {
            try {
                call();
            } catch (...) {
                error = std::current_exception();
            }
            // Queued: it reaches the loop once the loop runs, however soon the call ended.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace seo
