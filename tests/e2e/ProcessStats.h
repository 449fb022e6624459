#pragma once
// What the kernel tells of a running process, read from /proc: its resident memory and the CPU
// time it has used. The benchmarks that drive the console watch it through these.
#include <QtGlobal>

#include <string>

namespace jurex::testing {

// A line of /proc/<pid>/status in kB ("VmRSS", "VmHWM"), or -1.
long StatusKilobytes(qint64 pid, const std::string& field);
// The CPU time (user and system) the process has used so far, in milliseconds.
double CpuMilliseconds(qint64 pid);

}  // namespace jurex::testing
