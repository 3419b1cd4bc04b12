// Another copy of the game holds the save lock: a slow but healthy save is waited for, a copy
// stopped in the middle of its save or gone is given up on, and the result is kept then. While
// the game waits its window goes on, and an ending during the wait keeps to its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "store/run_time_error.h"
#include "store/stats_store.h"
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
void SaveForASecond() {
    ::usleep(1'000'000);
}
void HangWhileRunning() {
    ::sleep(100); // ended by the test
}

using Clock = std::chrono::steady_clock;
constexpr const char* kWaitMessage = "Waiting for another copy of the game";

// Ends a game (50 to 10 on Hard with bonus squares) while the other copy holds the lock, over a
// file that counts 40, 7, 3; atFirstPass runs in the first event pass of the wait.
void EndGameWhileHeld(test::GameFixture& f, void (*whileHolding)(),
                      const std::function<void()>& atFirstPass = {}) {
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    OtherCopy other(f.dir.path(), whileHolding);
    ASSERT_TRUE(other.Locked());
    if (whileHolding == &StopInTheMiddle) {
        ASSERT_TRUE(other.Stopped());
    }
    if (atFirstPass) f.display.atPass[1] = atFirstPass;
    EndGame(f, 50, 10);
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

TEST(SaveLock, ALockLeftBehindByAHolderThatHasExitedIsNotWaitedFor) {
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    // The holder takes the lock and exits; a process it started keeps the lock open.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(f.dir.path().c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        if (::fork() == 0) {
            ::close(release[1]);
            char c = 0;
            [[maybe_unused]] const auto got = ::read(release[0], &c, 1); // until the test ends
            ::_exit(0);
        }
        ::_exit(0);
    }
    ::close(release[0]);
    int status = 1;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_EQ(status, 0);

    const auto start = Clock::now();
    EndGame(f, 50, 10);
    const auto waited = Clock::now() - start;
    ::close(release[1]);

    EXPECT_LT(waited, std::chrono::seconds(5)); // a holder that runs is waited for a minute
    ASSERT_EQ(f.display.runTimeErrors, std::vector<std::string>{kWriteError});
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(40, 7, 3));
    EXPECT_TRUE(HasKeptResults(f.s()));
}

TEST(SaveLock, WhileAnotherCopySavesTheWindowGoesOnAndSaysWhatItWaitsFor) {
    test::GameFixture f;
    f.display.Show(Control::Label11, {MessageId::RedWins, {}});
    std::vector<std::string> shown;
    f.display.onEventPass = [&](int) { shown.push_back(f.display.captions[Control::Label11]); };
    EndGameWhileHeld(f, &SaveForASecond);
    // Events are handled all through the wait, not once at its end.
    EXPECT_GT(f.display.eventPasses, 20);
    EXPECT_NE(std::ranges::find(shown, kWaitMessage), shown.end());
    EXPECT_EQ(f.display.captions[Control::Label11], "             Red Wins");
    EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{});
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 8, 4));
}

TEST(SaveLock, ANewGameAskedForDuringTheWaitIsDealtOnceTheSaveIsDone) {
    test::GameFixture f;
    f.chance.FallBackTo(1); // the new game's deal
    EndGameWhileHeld(f, &SaveForASecond, [&f] { PlayAgClick(f.game); });
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 8, 4));
    EXPECT_EQ(f.s().RedScore, 0); // the new game
    EXPECT_FALSE(f.game.newGameRequested);
}

TEST(SaveLock, ClosingTheWindowDuringTheWaitSavesOnceTheLockFreesOrSaysWhatIsLost) {
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "the other copy lets go" : "the other copy is stopped");
        test::GameFixture f;
        EndGameWhileHeld(f, freed ? &SaveForASecond : &StopInTheMiddle,
                         [&f] { f.game.quitRequested = true; });
        if (freed) {
            EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{});
            EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 8, 4));
            continue;
        }
        ASSERT_EQ(f.display.runTimeErrors, std::vector<std::string>{kWriteError});
        EXPECT_NE(f.display.runTimeErrorDetails[0].find(
                      "These results are lost: 1 game on Hard with bonus squares, 1 won, best "
                      "score 50."),
                  std::string::npos)
            << f.display.runTimeErrorDetails[0];
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(40, 7, 3));
    }
}

// The program is asked to end (a signal) while its save waits: the wait keeps to the ending's
// bound, no box opens, and standard error says what was saved or lost.
TEST(SaveLock, AnEndingDuringTheWaitKeepsToItsBoundAndTellsOnStandardError) {
    struct Case {
        const char* name;
        void (*whileHolding)();
        std::string file;
        const char* told;
    };
    const Case cases[] = {
        {"the other copy lets go within the bound", &SaveForASecond, HardBonus(50, 8, 4),
         "zuk: saved in sta.dat: 1 game on Hard with bonus squares, 1 won, best score 50."},
        {"the other copy holds on", &HangWhileRunning, HardBonus(40, 7, 3),
         "These results are lost: 1 game on Hard with bonus squares, 1 won, best score 50."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameFixture f;
        testing::internal::CaptureStderr();
        const auto start = Clock::now();
        EndGameWhileHeld(f, c.whileHolding, [&f] {
            f.game.endBy = Clock::now() + std::chrono::seconds(2);
            f.game.quitRequested = true;
        });
        const auto waited = Clock::now() - start;
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_LT(waited, std::chrono::seconds(10)); // a running holder is waited for a minute
        EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{});
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(f.dir.Read(kStatsFile), c.file);
    }
}

} // namespace
} // namespace zuk
