#pragma once

#include <QtGlobal>

// The peak resident memory of the benchmark's own process (VmHWM of /proc/self/status).

// The peak so far, in bytes; -1 when the system does not say.
qint64 PeakMemory();

// Starts the peak over from the memory in use now (Linux 4.0 and later), so that a figure
// taken after a step is the step's own and not that of what ran before it, whose freed memory
// goes back to the system first.
void ResetPeakMemory();
