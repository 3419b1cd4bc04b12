// The program killed in the middle of saving its results: the file holds the old results or the
// new ones, never part of them, and the next save leaves the folder as clean as before.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/results.h"
#include "store/atomic_file.h"
#include "store/run_time_error.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_folder.h"
#include "tests/support/stats_results.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using Table = std::array<std::int32_t, kStatsCount>;
using test::EndGame;
using test::HardBonus;
using test::InFolder;

SavePhase killAt;
void KillAtPhase(SavePhase phase) {
    if (phase == killAt) ::raise(SIGKILL);
}

// Runs the end of a game in a child process that is killed at the phase; false if the save
// never reached it.
bool KilledWhileSaving(test::GameFixture& f, SavePhase phase, bool namedTempOnly) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        killAt = phase;
        SetSaveTestHooks({&KillAtPhase, namedTempOnly});
        EndGame(f, 50, 10);
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(StatsSaveKilled, AtEachPhaseLeavesOldOrNewResultsAndTheNextSaveACleanFolder) {
    struct Case {
        const char* name;
        SavePhase phase;
        bool namedTempOnly;
        bool saved; // the new results are in place when the program dies
    };
    const std::vector<Case> cases = {
        {"unnamed file created", SavePhase::TempCreated, false, false},
        {"unnamed file written", SavePhase::TempWritten, false, false},
        {"unnamed file on disk", SavePhase::TempSynced, false, false},
        {"unnamed file named", SavePhase::TempNamed, false, false},
        {"unnamed file renamed", SavePhase::Renamed, false, true},
        {"named file created", SavePhase::TempCreated, true, false},
        {"named file written", SavePhase::TempWritten, true, false},
        {"named file on disk", SavePhase::TempSynced, true, false},
        {"named file renamed", SavePhase::Renamed, true, true},
    };
    // A file that cannot be read is kept before the save that the kill stops; the next save
    // keeps using that backup instead of making another.
    for (const bool unreadable : {false, true}) {
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + (unreadable ? ", unreadable file" : "");
            test::GameFixture f;
            const std::string old = unreadable ? "-1/" : HardBonus(40, 7, 3);
            f.dir.Write(kStatsFile, old);
            RunHandler(f.game, [&] { ReadStats(f.game); });
            auto clean = test::FolderEntries(f.dir.path());
            if (unreadable) clean.insert("sta.dat.bad");

            ASSERT_TRUE(KilledWhileSaving(f, c.phase, c.namedTempOnly)) << name;
            const std::string saved = unreadable ? HardBonus(50, 1, 1) : HardBonus(50, 8, 4);
            EXPECT_EQ(f.dir.Read(kStatsFile), c.saved ? saved : old) << name;

            // The game started again, and its end.
            f.display.runTimeErrors.clear();
            RunHandler(f.game, [&] { ReadStats(f.game); });
            EndGame(f, 20, 30);
            EXPECT_EQ(test::FolderEntries(f.dir.path()), clean) << name;
            if (unreadable) {
                EXPECT_EQ(f.dir.Read("sta.dat.bad"), old) << name;
            }
            const std::string next = c.saved
                                         ? (unreadable ? HardBonus(50, 2, 1) : HardBonus(50, 9, 4))
                                         : (unreadable ? HardBonus(20, 1, 0) : HardBonus(40, 8, 3));
            EXPECT_EQ(f.dir.Read(kStatsFile), next) << name;
        }
    }
}

// The step after a phase fails: the file the save has open is swapped for a pipe, which can be
// neither cut to length nor flushed.
SavePhase failAfter;
void FailAfterPhase(SavePhase phase) {
    if (phase != failAfter) return;
    struct stat file {};
    if (::stat(kStatsFile, &file) != 0) return;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    for (int fd = 3; fd < 1024; ++fd) {
        struct stat open {};
        if (fd != pipeEnds[0] && fd != pipeEnds[1] && ::fstat(fd, &open) == 0 &&
            open.st_dev == file.st_dev && open.st_ino == file.st_ino)
            ::dup2(pipeEnds[1], fd);
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// In a folder the player may not write, the file is rewritten in place. Whatever step after the
// writing fails, the game is in the file then: it is counted there once, not kept for the next
// save as well.
TEST(StatsSaveFailing, AfterWritingInPlaceCountsTheGameOnce) {
    // Cutting the file to length fails, or flushing it to the disk.
    const std::vector<SavePhase> failing = {SavePhase::InPlaceWritten, SavePhase::InPlaceCut};
    for (const SavePhase phase : failing) {
        test::GameFixture f;
        f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
        fs::permissions(f.dir / kStatsFile, fs::perms(0666));
        RunHandler(f.game, [&] { ReadStats(f.game); });
        fs::permissions(f.dir.path(), fs::perms(0555));
        {
            InFolder in(f.dir.path());
            test::AsOrdinaryUser user(f.dir.path());
            failAfter = phase;
            SetSaveTestHooks({&FailAfterPhase, false});
            EndGame(f, 50, 10);
            SetSaveTestHooks({});
        }
        ASSERT_EQ(f.display.runTimeErrors, std::vector<std::string>{kWriteError});
        EXPECT_TRUE(f.display.runTimeErrorDetails[0].ends_with(
            "\nThe results were written to sta.dat all the same."))
            << f.display.runTimeErrorDetails[0];
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 8, 4));
        {
            test::AsOrdinaryUser user(f.dir.path());
            EndGame(f, 20, 30);
        }
        fs::permissions(f.dir.path(), fs::perms(0755));
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 9, 4)) << static_cast<int>(phase);
        EXPECT_EQ(f.display.runTimeErrors.size(), 1u);
    }
}

// Kills at any moment, not only between the steps: the results are always whole, and at most the
// one temporary file of the interrupted save is left until the next save removes it.
TEST(StatsSaveKilled, AtRandomMomentsNeverLeavesPartResultsOrGrowingDebris) {
    constexpr int kKills = 40;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(0, 0, 0));
    const auto clean = test::FolderEntries(f.dir.path());
    int killedWithDebris = 0;
    std::int32_t played = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Half the copies save as on a file system without unnamed temporary files.
            SetSaveTestHooks({nullptr, kill % 2 == 1});
            for (;;)
                EndGame(f, 50, 10); // each read again and counted once more
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        // Whole: as one of the saves wrote it, with no fewer games than before.
        Table read{};
        ASSERT_NO_THROW(ReadStatsFile(f.dir / kStatsFile, read));
        const std::int32_t saves = read[10];
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(saves > 0 ? 50 : 0, saves, saves)) << kill;
        EXPECT_GE(saves, played) << kill;
        played = saves;
        const auto left = test::FolderEntries(f.dir.path());
        EXPECT_LE(left.size(), clean.size() + 1) << kill;
        if (left.size() > clean.size()) ++killedWithDebris;
    }
    EndGame(f, 50, 10);
    EXPECT_EQ(test::FolderEntries(f.dir.path()), clean);
    std::cout << kKills << " kills at random moments, " << killedWithDebris
              << " left a temporary file until the next save, " << played << " saves done\n";
}

} // namespace
} // namespace zuk
