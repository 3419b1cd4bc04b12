// Games kept by a failed save: saved when the program closes, or named as lost; and a file that
// the new game reported as unreadable, replaced at the game's end without a second box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/results.h"
#include "store/run_time_error.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stats_results.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using test::EndGame;
using test::HardBonus;

// sta.dat replaced by a folder that holds something: no save can replace it.
void Unsaveable(test::GameFixture& f) {
    fs::remove(f.dir / kStatsFile);
    fs::create_directories(f.dir / kStatsFile / "inside");
}
void Saveable(test::GameFixture& f, const std::string& text) {
    fs::remove_all(f.dir / kStatsFile);
    f.dir.Write(kStatsFile, text);
}

TEST(SaveKeptResults, SavesTheGamesOfFailedSavesOnceOntoTheFileAsItIsNow) {
    test::GameFixture f;
    Unsaveable(f);
    EndGame(f, 50, 10);
    EndGame(f, 20, 30);
    ASSERT_EQ(f.display.runTimeErrors.size(), 2u);
    EXPECT_TRUE(HasKeptResults(f.s()));
    Saveable(f, HardBonus(40, 7, 3)); // another copy saved meanwhile

    SaveKeptResults(f.game);
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 9, 4));
    EXPECT_FALSE(HasKeptResults(f.s()));
    SaveKeptResults(f.game); // nothing kept: nothing written
    EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(50, 9, 4));
    EXPECT_EQ(f.display.runTimeErrors.size(), 2u);
}

TEST(SaveKeptResults, AFailureNamesWhatIsLostAndWhy) {
    struct Case {
        const char* name;
        std::vector<std::array<std::int32_t, 4>> games; // level, bonus mode, red, blue
        std::string lost;
    };
    const std::vector<Case> cases = {
        {"one game",
         {{kHard, 1, 50, 10}},
         "These results are lost: 1 game on Hard with bonus squares, 1 won, best score 50."},
        {"games of two categories",
         {{kEasy, 0, 5, 10}, {kMedium, 1, 30, 10}, {kEasy, 0, 12, 10}},
         "These results are lost: 2 games on Easy without bonus squares, 1 won, best score 12; "
         "1 game on Medium with bonus squares, 1 won, best score 30."},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        Unsaveable(f);
        for (const auto& [level, bonus, red, blue] : c.games) {
            f.s().Level = level;
            f.s().BonusMode = bonus;
            f.s().RedScore = red;
            f.s().BlueScore = blue;
            RunHandler(f.game, [&] { RecordGameResult(f.game); });
        }
        try {
            SaveKeptResults(f.game);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), kWriteError) << c.name;
            EXPECT_EQ(e.detail().rfind("sta.dat: ", 0), 0u) << c.name << ": " << e.detail();
            EXPECT_TRUE(e.detail().ends_with("\n" + c.lost)) << c.name << ": " << e.detail();
        }
        EXPECT_TRUE(fs::is_directory(f.dir / kStatsFile / "inside")) << c.name;
    }
}

TEST(RecordGameResult, AFileReportedAtTheStartIsReplacedSilentlyOneSpoiltSinceIsNamed) {
    struct Case {
        const char* name;
        std::string during; // what the file becomes during the game ("" for no change)
        bool boxAtTheEnd;
    };
    const std::vector<Case> cases = {
        {"unchanged", "", false},
        {"another unreadable file since", "-7/", true},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        f.dir.Write(kStatsFile, "-1/");
        RunHandler(f.game, [&] { ReadStats(f.game); });
        ASSERT_EQ(f.display.runTimeErrors.size(), 1u) << c.name;
        if (!c.during.empty()) Saveable(f, c.during);
        EndGame(f, 30, 20);
        EXPECT_EQ(f.dir.Read(kStatsFile), HardBonus(30, 1, 1)) << c.name;
        EXPECT_EQ(f.dir.Read("sta.dat.bad"), c.during.empty() ? "-1/" : c.during) << c.name;
        EXPECT_EQ(f.display.runTimeErrors.size(), c.boxAtTheEnd ? 2u : 1u) << c.name;
    }
}

} // namespace
} // namespace zuk
