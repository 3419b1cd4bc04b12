#include "store/save_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/file_ops.h"
#include "store/lock_holder.h"
#include "store/run_time_error.h"

namespace zuk {

namespace {

using Clock = std::chrono::steady_clock;

// A save takes milliseconds, a slow memory stick a few seconds, and three copies ending their
// games together wait for each other's saves: a holder that is running is waited for. One that
// has been stopped for a while, that holds the lock for a minute or that cannot be seen (on
// another machine) is taken for stuck.
constexpr auto kStoppedWait = std::chrono::seconds(3);
constexpr auto kUnseenWait = std::chrono::seconds(10);
constexpr auto kLongestWait = std::chrono::seconds(60);
constexpr useconds_t kStepMicroseconds = 10000;

enum class Locked { Yes, No, Busy };

// Whether the holder seen now has been stuck for long enough to give up on it.
class StuckHolder {
  public:
    bool GivenUp(int fd) {
        const auto now = Clock::now();
        if (now - start_ >= kLongestWait) return true;
        const pid_t holder = FlockHolder(fd);
        if (holder == ::getpid()) return true; // it cannot let go while this copy waits
        const ProcessState state = holder > 0 ? StateOf(holder) : ProcessState::Running;
        const auto limit = holder == 0                      ? kUnseenWait
                           : state == ProcessState::Stopped ? kStoppedWait
                                                            : kLongestWait;
        // The time counts from when the holder was first seen like this.
        if (holder != holder_ || state != state_) {
            holder_ = holder;
            state_ = state;
            since_ = now;
        }
        return now - since_ >= limit;
    }

  private:
    Clock::time_point start_ = Clock::now();
    Clock::time_point since_ = start_;
    pid_t holder_ = -1;
    ProcessState state_ = ProcessState::Running;
};

Locked Lock(int fd) {
    StuckHolder stuck;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Locked::Yes;
        if (errno != EWOULDBLOCK && errno != EINTR) return Locked::No;
        if (stuck.GivenUp(fd)) return Locked::Busy;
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
