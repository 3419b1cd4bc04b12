#pragma once

#include <sys/types.h>

namespace zuk {

// The process that holds an exclusive flock lock on the file open as fd, as the kernel lists it
// in /proc/locks; 0 when it cannot be told (no /proc, a lock taken on another machine of a
// network file system, a process of another pid namespace).
pid_t FlockHolder(int fd);

enum class ProcessState { Running, Stopped, Gone };

// Whether a process is running (or sleeping, or waiting for its disk), stopped (by a signal or
// a debugger) or gone.
ProcessState StateOf(pid_t pid);

} // namespace zuk
