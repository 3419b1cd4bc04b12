// Another copy of the game holds the save lock: a slow but healthy save is waited for, a copy
// stopped in the middle of its save is given up on, and the result is kept then.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/run_time_error.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stats_results.h"

namespace zuk {
namespace {

using test::EndGame;
using test::HardBonus;

// A copy of the game in another process that takes the lock of the folder and then does what it
// is told while holding it; the lock is held once the constructor returns.
class OtherCopy {
  public:
    OtherCopy(const std::filesystem::path& folder, void (*whileHolding)()) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            if (::write(ready[1], "l", 1) != 1) ::_exit(1);
            whileHolding();
            ::_exit(0);
        }
        char c = 0;
        ::close(ready[1]);
        locked_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherCopy() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool Locked() const { return locked_; }
    // Waits until the copy has stopped itself.
    bool Stopped() const {
        int status = 0;
        return ::waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }

  private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

// A save of four and a half seconds, as on a slow memory stick: longer than this copy used to
// wait.
void SaveSlowly() {
    ::usleep(4'500'000);
}
void StopInTheMiddle() {
    ::raise(SIGSTOP);
}

TEST(SaveLock, ASlowSaveInAnotherCopyIsWaitedFor) {
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    {
        OtherCopy other(f.dir.path(), &SaveSlowly);
        ASSERT_TRUE(other.Locked());
        EndGame(f, 50, 10);
    }
    EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{});
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 8, 4));
}

TEST(SaveLock, ACopyStoppedInTheMiddleOfItsSaveIsGivenUpOnAndTheResultKept) {
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    {
        OtherCopy other(f.dir.path(), &StopInTheMiddle);
        ASSERT_TRUE(other.Locked());
        ASSERT_TRUE(other.Stopped());
        EndGame(f, 50, 10);
    }
    ASSERT_EQ(f.display.runTimeErrors, std::vector<std::string>{kWriteError});
    EXPECT_EQ(
        f.display.runTimeErrorDetails[0].rfind("sta.dat: another copy of the game is saving it", 0),
        0u)
        << f.display.runTimeErrorDetails[0];
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(40, 7, 3));
    EndGame(f, 20, 30); // the stopped copy is gone now
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 9, 4));
}

} // namespace
} // namespace zuk
