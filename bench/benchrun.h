#pragma once

// How a benchmark ends. A failure unwinds to main, so that what the benchmark started (a
// private database server, a sandbox) is stopped on the way by the destructor of what owns
// it; and what it starts is ended by the system should the benchmark end without unwinding
// (killed, crashed).

#include <QString>

#include <functional>

class QProcess;

// Ends the benchmark with the reason: raises std::runtime_error, which RunBench prints.
[[noreturn]] void BenchFail(const QString &text);

// Runs the benchmark's body and returns its exit status; a failure on the way (BenchFail, or
// any other exception) is printed and gives 1.
int RunBench(const std::function<int()> &body);

// Has the system end the child (SIGTERM) when the benchmark's process ends in any way; call
// before the child is started.
void EndWithBench(QProcess &child);
