#include "game/save_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/file_ops.h"
#include "game/run_time_error.h"

namespace zuk {

namespace {

// A save takes milliseconds; a copy that holds the lock for seconds was stopped in the middle.
constexpr auto kLongestWait = std::chrono::seconds(3);
constexpr useconds_t kStepMicroseconds = 10000;

enum class Locked { Yes, No, Busy };

Locked Lock(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Locked::Yes;
        if (errno != EWOULDBLOCK && errno != EINTR) return Locked::No;
        if (std::chrono::steady_clock::now() >= deadline) return Locked::Busy;
        ::usleep(kStepMicroseconds);
    }
}

} // namespace

SaveLock::SaveLock(const std::filesystem::path& target, const std::filesystem::path& shown) {
    Locked locked = Locked::No;
    fd_ = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) locked = Lock(fd_);
    // The file itself, open for writing; a rename may replace it while we wait, so the lock
    // counts only if the name still leads to the file locked.
    for (int attempt = 0; locked == Locked::No && attempt < 10; ++attempt) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0) break;
        locked = Lock(fd_);
        if (locked != Locked::Yes) break;
        struct stat held {
        }, named{};
        if (::fstat(fd_, &held) != 0 || ::stat(target.c_str(), &named) != 0 ||
            !SameFile(held, named))
            locked = Locked::No;
    }
    if (locked == Locked::Yes) return;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (locked == Locked::Busy)
        throw InOutError(kWriteError,
                         shown.filename().string() + ": another copy of the game is saving it");
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace zuk
