#include "benchrun.h"

#include <QProcess>

#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include <sys/prctl.h>
#include <unistd.h>

void BenchFail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

int RunBench(const std::function<int()> &body)
{
    try {
        return body();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
    }
    return 1;
}

void EndWithBench(QProcess &child)
{
    const pid_t bench = getpid();
    child.setChildProcessModifier([bench] {
        // The signal comes when the process that started the child ends; a benchmark that
        // ended before this line was reached is not there to send it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != bench)
            _exit(1);
    });
}
