#include "store/lock_holder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zuk {

pid_t FlockHolder(int fd) {
    struct stat locked {};
    if (::fstat(fd, &locked) != 0) return 0;
    std::ifstream locks("/proc/locks");
    std::string line;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has "->" after the
    // number, so its kind does not read as FLOCK.
    while (std::getline(locks, line)) {
        char kind[16] = {}, mode[16] = {};
        int pid = 0;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line.c_str(), "%*d: %15s %*15s %15s %d %x:%x:%llu", kind, mode, &pid,
                        &major, &minor, &inode) != 6)
            continue;
        if (std::string(kind) == "FLOCK" && std::string(mode) == "WRITE" &&
            major == ::major(locked.st_dev) && minor == ::minor(locked.st_dev) &&
            inode == locked.st_ino && pid > 0)
            return pid;
    }
    return 0;
}

ProcessState StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return ProcessState::Gone;
    // The state follows the command name in parentheses, which may itself hold ") ".
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos || end + 2 >= text.size()) return ProcessState::Gone;
    switch (text[end + 2]) {
    case 'T':
    case 't':
        return ProcessState::Stopped;
    case 'Z':
    case 'X':
        return ProcessState::Gone;
    default:
        return ProcessState::Running;
    }
}

} // namespace zuk
