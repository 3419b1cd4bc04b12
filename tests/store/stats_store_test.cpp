#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/deal.h"
#include "game/results.h"
#include "store/run_time_error.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stats_results.h"
#include "tests/support/temp_dir.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using Table = std::array<std::int32_t, kStatsCount>;
using test::AsOrdinaryUser;
using test::EndGame;
using test::FolderEntries;
using test::HardBonus;

std::string OneToEighteen() {
    std::string text;
    for (int i = 1; i <= kStatsCount; ++i)
        text += std::to_string(i) + "/";
    return text;
}

Table Filled(std::int32_t value) {
    Table t;
    t.fill(value);
    return t;
}

// The table after the first values were replaced.
Table With(Table t, const std::vector<std::int32_t>& first) {
    for (std::size_t i = 0; i < first.size(); ++i)
        t[i] = first[i];
    return t;
}

std::vector<std::int32_t> Range(int from, int to) {
    std::vector<std::int32_t> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

TEST(ReadStatsFile, ReadingRule) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::int32_t> stored; // positions 1 on; the rest keep 7
        std::optional<std::string> error;
    };
    const std::string full = OneToEighteen();
    const std::vector<Case> cases = {
        {"each number ends at its slash", "12/3/", {12, 3}, {}},
        {"empty file changes nothing", "", {}, {}},
        {"too few numbers fill the first positions", "9/8/7/", {9, 8, 7}, {}},
        {"a last number without slash is read", "12/34", {12, 34}, {}},
        {"any code below '0' separates", "1 2\t3\n", {1, 2, 3}, {}},
        {"leading zeros", "007/0/", {7, 0}, {}},
        {"largest value", "2147483647/", {2147483647}, {}},
        {"'A' appends 17", "A/1A/", {17, 117}, {}},
        {"a high byte appends three digits", "\xFF/", {207}, {}},
        {"Ctrl-Z ends the file",
         "5/6/\x1A"
         "7/",
         {5, 6},
         {}},
        {"Ctrl-Z ends the last number", "5/6\x1A/", {5, 6}, {}},
        {"numbers after the eighteenth are dropped", full + "19/20/", Range(1, 18), {}},
        {"trailing line end", full + "\n", Range(1, 18), "'' is not a valid integer value"},
        {"trailing CR LF", "4/\r\n", {4}, "'' is not a valid integer value"},
        {"two separators in a row", "5//6/", {5}, "'' is not a valid integer value"},
        {"minus sign", "4/-2/", {4}, "'' is not a valid integer value"},
        {"a malformed number after the eighteenth", full + "19//", Range(1, 18),
         "'' is not a valid integer value"},
        {"overflow", "1/2147483648/3/", {1}, "'2147483648' is not a valid integer value"},
        {"overflow made of letters", "ZZZZZ/", {}, "'4242424242' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write(kStatsFile, c.bytes);
        Table values = Filled(7);
        std::optional<std::string> error;
        try {
            ReadStatsFile(dir / kStatsFile, values);
        } catch (const ConvertError& e) {
            error = e.what();
        }
        EXPECT_EQ(values, With(Filled(7), c.stored)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(ReadStatsFile, MissingFileIsFileNotFoundAndChangesNothing) {
    test::TempDir dir;
    Table values = Filled(7);
    try {
        ReadStatsFile(dir / kStatsFile, values);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.detail(), "sta.dat");
    }
    EXPECT_EQ(values, Filled(7));
}

TEST(ReadStats, FillsStatsTablePositionsOneToEighteen) {
    test::GameFixture f;
    f.s().StatsTable.fill(-1);
    f.dir.Write(kStatsFile, OneToEighteen());
    ReadStats(f.game);
    EXPECT_EQ(f.s().StatsTable[0], -1);
    for (int p = 1; p <= kStatsCount; ++p)
        EXPECT_EQ(f.s().StatsTable[static_cast<std::size_t>(p)], p);
}

TEST(ReadStats, ANewGameEnablesTheHelpMenuOnlyAfterReadingTheFile) {
    test::GameFixture f;
    f.chance.FallBackTo(7);
    fs::remove(f.dir / kStatsFile);
    f.s().StatsTable[3] = 42;
    RunHandler(f.game, [&] { Initialize(f.game); });
    EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{"File not found"});
    EXPECT_TRUE(f.s().RedMayPlay); // the game is ready to play
    EXPECT_EQ(f.s().StatsTable[3], 42);
    for (MenuItem item : {MenuItem::Instructions1, MenuItem::About1, MenuItem::Stats})
        EXPECT_FALSE(f.display.IsEnabled(item)) << test::NameOf(item);

    f.dir.Write(kStatsFile, OneToEighteen());
    RunHandler(f.game, [&] { Initialize(f.game); });
    EXPECT_EQ(f.display.runTimeErrors.size(), 1u);
    EXPECT_EQ(f.s().StatsTable[3], 3);
    for (MenuItem item : {MenuItem::Instructions1, MenuItem::About1, MenuItem::Stats})
        EXPECT_TRUE(f.display.IsEnabled(item)) << test::NameOf(item);
}

TEST(StatsText, EachValueFollowedBySlashWithoutLineEnd) {
    Table values = Filled(0);
    EXPECT_EQ(StatsText(values), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
    values[0] = 2147483647;
    values[17] = 10;
    EXPECT_EQ(StatsText(values), "2147483647/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/10/");
}

Table TableOf(const GameState& s) {
    Table t;
    std::copy(s.StatsTable.begin() + 1, s.StatsTable.end(), t.begin());
    return t;
}

void SetTable(GameState& s, const Table& t) {
    std::copy(t.begin(), t.end(), s.StatsTable.begin() + 1);
}

TEST(RecordGameResult, CountsTheGameInItsCategory) {
    struct Case {
        const char* name;
        std::int32_t level, bonusMode, red, blue;
        std::size_t first; // position of the category's high score
        Table before;
        std::array<std::int32_t, 3> after; // high score, played, won
    };
    const Table zeros = Filled(0);
    const Table fives = Filled(5);
    const std::vector<Case> cases = {
        {"no bonus, Hard, Red wins", kHard, 0, 30, 20, 1, zeros, {30, 1, 1}},
        {"no bonus, Medium", kMedium, 0, 30, 20, 4, zeros, {30, 1, 1}},
        {"no bonus, Easy", kEasy, 0, 30, 20, 7, zeros, {30, 1, 1}},
        {"bonus, Hard", kHard, 1, 30, 20, 10, zeros, {30, 1, 1}},
        {"bonus, Medium", kMedium, 1, 30, 20, 13, zeros, {30, 1, 1}},
        {"bonus, Easy", kEasy, 1, 30, 20, 16, zeros, {30, 1, 1}},
        {"Blue wins: played, high score raised", kEasy, 1, 40, 50, 16, zeros, {40, 1, 0}},
        {"tie: played, not won", kHard, 1, 33, 33, 10, fives, {33, 6, 5}},
        {"a lower score keeps the high score", kHard, 0, 4, 1, 1, fives, {5, 6, 6}},
        {"an equal score keeps the high score", kMedium, 1, 5, 9, 13, fives, {5, 6, 5}},
        {"counts at the top of the range stay there",
         kMedium,
         0,
         8,
         1,
         4,
         With(zeros, {0, 0, 0, 3, 2147483647, 2147483647}),
         {8, 2147483647, 2147483647}},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        GameState& s = f.s();
        s.Level = c.level;
        s.BonusMode = c.bonusMode;
        s.RedScore = c.red;
        s.BlueScore = c.blue;
        SetTable(s, c.before);
        f.dir.Write(kStatsFile, StatsText(c.before));
        RecordGameResult(f.game);
        Table expected = c.before;
        for (std::size_t i = 0; i < 3; ++i)
            expected[c.first - 1 + i] = c.after[i];
        EXPECT_EQ(TableOf(s), expected) << c.name;
        EXPECT_EQ(f.dir.Read(kStatsFile), StatsText(expected)) << c.name;
    }
}

TEST(RecordGameResult, WritesTheWholeTableAsEighteenSlashesWithoutLineEnd) {
    test::GameFixture f;
    f.s().Level = kHard;
    f.s().BonusMode = 1;
    f.s().RedScore = 57;
    f.s().BlueScore = 12;
    ReadStats(f.game);
    RecordGameResult(f.game);
    const std::string text = f.dir.Read(kStatsFile);
    EXPECT_EQ(text, "0/0/0/0/0/0/0/0/0/57/1/1/0/0/0/0/0/0/");
    EXPECT_EQ(text.size(), 37u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '/'), 18);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST(RecordGameResult, CreatesAMissingFileKeepingItsFolderClean) {
    test::GameFixture f;
    fs::remove(f.dir / kStatsFile);
    f.s().Level = kEasy;
    f.s().BonusMode = 1;
    f.s().RedScore = 3;
    RecordGameResult(f.game);
    EXPECT_EQ(f.dir.Read(kStatsFile), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/3/1/1/");
    const auto entries = FolderEntries(f.dir.path());
    EXPECT_EQ(entries.count("sta.dat"), 1u);
    for (const auto& name : entries)
        EXPECT_EQ(name.rfind("sta.dat.", 0), std::string::npos) << name;
}

// A file that may grow to only a few bytes: a full disk as the writer sees it.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(RecordGameResult, AFailedWriteKeepsTheOldFileAndTheGameForTheNextSave) {
    struct Case {
        const char* name;
        std::function<void(test::TempDir&)> prepare;
        std::function<void(const fs::path& folder, const std::function<void()>& record)> run;
        const char* message;
    };
    const auto asUser = [](const fs::path& folder, const std::function<void()>& record) {
        AsOrdinaryUser user(folder);
        record();
    };
    const std::vector<Case> cases = {
        {"read-only folder and file",
         [](test::TempDir& d) {
             fs::permissions(d / kStatsFile, fs::perms(0444));
             fs::permissions(d.path(), fs::perms(0555));
         },
         asUser, kAccessDenied},
        {"read-only file",
         [](test::TempDir& d) { fs::permissions(d / kStatsFile, fs::perms(0444)); }, asUser,
         kAccessDenied},
        {"folder that may not even be searched",
         [](test::TempDir& d) { fs::permissions(d.path(), fs::perms(0600)); }, asUser,
         kAccessDenied},
        {"disk full", [](test::TempDir&) {},
         [](const fs::path&, const std::function<void()>& record) {
             FileSizeLimit limit(10);
             record();
         },
         kWriteError},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        const std::string old = "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/";
        f.dir.Write(kStatsFile, old);
        ReadStats(f.game);
        f.s().Level = kHard;
        f.s().BonusMode = 0;
        f.s().RedScore = 99;
        const auto before = FolderEntries(f.dir.path());
        c.prepare(f.dir);
        std::string message;
        c.run(f.dir.path(), [&] {
            try {
                RecordGameResult(f.game);
            } catch (const InOutError& e) {
                message = e.what();
                EXPECT_EQ(e.detail().rfind("sta.dat: ", 0), 0u) << c.name << ": " << e.detail();
                EXPECT_NE(e.detail().find("\nThe results not saved yet are kept and saved with "
                                          "the next finished game."),
                          std::string::npos)
                    << c.name << ": " << e.detail();
            }
        });
        EXPECT_EQ(message, c.message) << c.name;
        fs::permissions(f.dir.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(f.dir / kStatsFile, fs::perms(0644));
        EXPECT_EQ(f.dir.Read(kStatsFile), old) << c.name;
        EXPECT_EQ(FolderEntries(f.dir.path()), before) << c.name;

        // The next game reads the old file again; its end saves both games.
        ReadStats(f.game);
        f.s().RedScore = 50;
        f.s().BlueScore = 60;
        RecordGameResult(f.game);
        EXPECT_EQ(f.dir.Read(kStatsFile).substr(0, 8), "99/4/4/4") << c.name;
        EXPECT_EQ(f.s().StatsTable[2], 4) << c.name;
    }
}

TEST(RecordGameResult, ARenameThatFailsRemovesTheNewFile) {
    test::GameFixture f;
    fs::remove(f.dir / kStatsFile);
    fs::create_directories(f.dir / kStatsFile / "inside"); // a folder cannot be replaced
    const auto before = FolderEntries(f.dir.path());
    f.s().Level = kHard;
    EXPECT_THROW(RecordGameResult(f.game), InOutError);
    EXPECT_EQ(FolderEntries(f.dir.path()), before);
    EXPECT_TRUE(fs::is_directory(f.dir / kStatsFile / "inside"));
}

TEST(RecordGameResult, AMissingFolderIsReported) {
    test::GameFixture f;
    f.game.dir = f.dir / "gone";
    f.s().Level = kHard;
    try {
        RecordGameResult(f.game);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST(RecordGameResult, AFileThatCannotBeReadIsKeptAsABackupBeforeItIsRewritten) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    const std::string rest = "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/";
    const std::vector<Case> cases = {
        {"a minus sign", "-5/" + rest, "'' is not a valid integer value"},
        {"a plus sign", "+5/" + rest, "'' is not a valid integer value"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "12/" +
             rest,
         "'19113914312' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        f.dir.Write(kStatsFile, c.bytes);
        RunHandler(f.game, [&] { ReadStats(f.game); });
        ASSERT_EQ(f.display.runTimeErrors, std::vector<std::string>{c.error}) << c.name;
        EXPECT_EQ(f.display.runTimeErrorDetails[0],
                  "sta.dat will be kept unchanged as a backup (sta.dat.bad) before the next "
                  "finished game is saved.")
            << c.name;

        EndGame(f, 30, 20);
        EXPECT_EQ(f.dir.Read("sta.dat.bad"), c.bytes) << c.name;
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(30, 1, 1)) << c.name;
        // Reported when the game began: replaced without a second box.
        EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{c.error}) << c.name;
        EXPECT_EQ(FolderEntries(f.dir.path()).count("sta.dat.bad"), 1u);

        // The file written is read again from now on; the backup stays as it is.
        EndGame(f, 10, 20);
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(30, 2, 1)) << c.name;
        EXPECT_EQ(f.dir.Read("sta.dat.bad"), c.bytes) << c.name;
        EXPECT_EQ(f.display.runTimeErrors.size(), 1u) << c.name;
    }
}

TEST(RecordGameResult, AnEarlierBackupIsNeverOverwritten) {
    test::GameFixture f;
    f.dir.Write("sta.dat.bad", "first");
    f.dir.Write("sta.dat.bad.1", "second");
    f.dir.Write(kStatsFile, "-1/");
    EndGame(f, 5, 6);
    EXPECT_EQ(f.dir.Read("sta.dat.bad"), "first");
    EXPECT_EQ(f.dir.Read("sta.dat.bad.1"), "second");
    EXPECT_EQ(f.dir.Read("sta.dat.bad.2"), "-1/");
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(5, 1, 0));
    ASSERT_EQ(f.display.runTimeErrorDetails.size(), 1u);
    EXPECT_NE(f.display.runTimeErrorDetails[0].find("kept unchanged as sta.dat.bad.2 "),
              std::string::npos);
}

TEST(RecordGameResult, AFileSpoiltDuringTheGameIsKeptAsABackupToo) {
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    RunHandler(f.game, [&] { ReadStats(f.game); });
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3) + "\r\n"); // saved by an editor meanwhile
    EndGame(f, 50, 10);
    EXPECT_EQ(f.dir.Read("sta.dat.bad"), HardBonus(40, 7, 3) + "\r\n");
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 8, 4));
    EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{"'' is not a valid integer value"});
}

TEST(RecordGameResult, AFileThatCannotBeKeptIsNotRewritten) {
    // In a folder that may not be written (no backup beside the file, no temporary file), the
    // writable file would be rewritten in place.
    struct Case {
        const char* name;
        bool backupIsASecondName; // made by an earlier save that then failed
    };
    const std::vector<Case> cases = {{"no backup can be made", false},
                                     {"the backup is a second name of the file", true}};
    for (const Case& c : cases) {
        test::GameFixture f;
        const std::string bad = "+1/+2/";
        f.dir.Write(kStatsFile, bad);
        fs::permissions(f.dir / kStatsFile, fs::perms(0666));
        if (c.backupIsASecondName) fs::create_hard_link(f.dir / kStatsFile, f.dir / "sta.dat.bad");
        fs::permissions(f.dir.path(), fs::perms(0555));
        {
            AsOrdinaryUser user(f.dir.path());
            EndGame(f, 30, 20);
        }
        fs::permissions(f.dir.path(), fs::perms(0755));
        EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{kAccessDenied}) << c.name;
        EXPECT_EQ(f.dir.Read(kStatsFile), bad) << c.name;
        EXPECT_EQ(fs::exists(f.dir / "sta.dat.bad"), c.backupIsASecondName) << c.name;

        // Once the folder may be written, the file is kept and the game saved after all.
        EndGame(f, 10, 20);
        EXPECT_EQ(f.dir.Read("sta.dat.bad"), bad) << c.name;
        EXPECT_FALSE(fs::exists(f.dir / "sta.dat.bad.1")) << c.name;
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(30, 2, 1)) << c.name;
    }
}

TEST(RecordGameResult, TwoCopiesOfTheGameInOneFolderBothCount) {
    test::GameFixture first;
    test::GameFixture second;
    second.game.dir = first.dir.path();
    first.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    RunHandler(first.game, [&] { ReadStats(first.game); });
    RunHandler(second.game, [&] { ReadStats(second.game); });

    EndGame(first, 45, 30);
    EndGame(second, 20, 30);
    EXPECT_EQ(first.dir.Read(kStatsFile), HardBonus(45, 9, 4));
    EndGame(first, 60, 10);
    EXPECT_EQ(first.dir.Read(kStatsFile), HardBonus(60, 10, 5));
    EXPECT_TRUE(first.display.runTimeErrors.empty());
    EXPECT_TRUE(second.display.runTimeErrors.empty());
}

TEST(RecordGameResult, TwoCopiesSavingAtTheSameTimeLoseNoGame) {
    constexpr int kGamesEach = 25;
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int game = 0; game < kGamesEach; ++game)
                EndGame(f, 50, copy == 0 ? 10 : 90);
            ::_exit(f.display.runTimeErrors.empty() ? 0 : 1);
        }
        copies.push_back(pid);
    }
    for (const pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 7 + 2 * kGamesEach, 3 + kGamesEach));
}

TEST(RecordGameResult, ACopyThatHoldsTheLockTooLongDoesNotHangTheGame) {
    test::GameFixture f;
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    {
        // As a copy of the game stopped in the middle of its save.
        const int folder = ::open(f.dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        EndGame(f, 50, 10);
        ::close(folder);
    }
    EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{kWriteError});
    EXPECT_EQ(f.display.runTimeErrorDetails[0],
              "sta.dat: another copy of the game is saving it\nThe results not saved yet are "
              "kept and saved with the next finished game.");
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(40, 7, 3));
    EndGame(f, 20, 30);
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 9, 4));
}

TEST(RecordGameResult, AFailedSaveIsRetriedAtTheNextGameEnd) {
    test::GameFixture f;
    f.chance.FallBackTo(7);
    f.dir.Write(kStatsFile, HardBonus(40, 7, 3));
    RunHandler(f.game, [&] { ReadStats(f.game); });
    {
        FileSizeLimit diskFull(10);
        EndGame(f, 70, 10);
    }
    EXPECT_EQ(f.display.runTimeErrors, std::vector<std::string>{kWriteError});
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(40, 7, 3));
    {
        FileSizeLimit diskFull(10); // still full at the next game's end
        f.NewGame();
        EndGame(f, 10, 20);
    }
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(40, 7, 3));
    f.NewGame();
    EndGame(f, 30, 20);
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(70, 10, 5));
    EXPECT_EQ(f.display.runTimeErrors, (std::vector<std::string>{kWriteError, kWriteError}));
    EndGame(f, 0, 1); // nothing is saved twice
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(70, 11, 5));
}

} // namespace
} // namespace zuk
