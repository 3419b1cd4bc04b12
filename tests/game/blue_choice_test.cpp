#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/blue_choice.h"
#include "game/word_list.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;

constexpr int kTarget = 55;

// Blue's square is (5, 5) with "AT" to its right and blanks elsewhere, so a letter x put there
// forms "xAT" and "TAx" only. The 3-letter list holds "xAT" once per point x should earn.
struct ChoiceBench {
    GameFixture f;

    ChoiceBench() {
        f.s().Board.fill(kBlank);
        f.s().Board[56] = 'A';
        f.s().Board[57] = 'T';
        f.s().TargetSquare = kTarget;
        f.s().LetterPool = std::string(75, 'A') + std::string(25, kBlank);
        f.s().Level = kHard;
        f.s().ChosenLetter = '?';
    }

    // Points each letter earns on the target square; letters not named earn nothing.
    void Earns(const std::map<char, int>& points) {
        std::string l3;
        for (auto [letter, n] : points)
            for (int i = 0; i < n; ++i)
                l3 += std::string(1, letter) + "AT\n";
        f.dir.Write("L3.wri", l3);
        for (const char* name : {"L4.wri", "L5.wri", "L6.wri", "L7.wri"})
            f.dir.Write(name, "");
        LoadWordLists(f.game);
    }

    void Rack(const std::map<int, char>& letters) {
        for (auto [position, letter] : letters)
            f.s().SetPoolAt(position, letter);
    }

    char Choose(const std::vector<int>& draws) {
        f.chance.script.assign(draws.begin(), draws.end());
        ChooseBlueLetter(f.game);
        EXPECT_TRUE(f.chance.script.empty()) << f.chance.script.size() << " draws left";
        return f.s().ChosenLetter;
    }
};

TEST(BlueChoice, EqualPositiveScoresGoToTheLaterTieLetter) {
    struct Case {
        char at80, at82;
        int points;
        char chosen;
    };
    const std::vector<Case> cases = {
        {'E', 'B', 4, 'B'}, // a tie letter replaces a plain one
        {'B', 'E', 4, 'B'}, // a plain one does not replace a tie letter
        {'B', 'C', 4, 'C'}, // between tie letters the later wins
        {'E', 'S', 4, 'E'}, // neither is a tie letter: the first best stays
        {'E', 'B', 0, 'A'}, // nothing scores: the first pick, 'A' at 76, is played
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.at80) + c.at82);
        ChoiceBench b;
        b.Rack({{76, 'A'}, {80, c.at80}, {82, c.at82}});
        b.Earns({{c.at80, c.points}, {c.at82, c.points}});
        EXPECT_EQ(b.Choose({0}), c.chosen);
    }
}

TEST(BlueChoice, FirstPickIsPlayedWhenNothingScores) {
    ChoiceBench b;
    b.f.s().Level = kMedium; // no put-back of 'E'
    b.Rack({{80, 'E'}, {82, 'B'}, {90, 'R'}});
    b.Earns({{'Q', 3}});
    for (auto [draw, letter] : std::vector<std::pair<int, char>>{{4, 'E'}, {6, 'B'}, {14, 'R'}}) {
        EXPECT_EQ(b.Choose({draw}), letter);
        EXPECT_EQ(b.f.s().Board[kTarget], kBlank); // trials ran: the cell is blank again
    }
}

TEST(BlueChoice, FirstPickDrawsAgainOverBlankPositions) {
    ChoiceBench b;
    b.Rack({{93, 'Q'}}); // a single letter
    b.Earns({});
    // 76 and 80 are blank, 93 holds the letter; at Hard Q is tried (93 is no multiple of 7) and,
    // earning less than 2, draws for a rare pick.
    EXPECT_EQ(b.Choose({0, 4, 17, 0}), 'Q');
    EXPECT_EQ(b.f.chance.requests, (std::vector<int>{25, 25, 25, 3}));
    EXPECT_EQ(b.f.display.eventPasses, 2); // the first pick's scoring and the one trial
}

// Medium: 'E' at 76 earns 8, 'Z' at 77 earns 0 and may be picked as a rare letter; position 79
// then decides whether it is kept.
TEST(BlueChoice, RareLetterPickIsKeptUntilBeaten) {
    struct Case {
        const char* name;
        int rareDraw;
        char at79;
        int points79;
        char chosen;
    };
    const std::vector<Case> cases = {
        {"rare pick stands", 1, 'H', 0, 'Z'},
        {"rare pick misses on 0", 0, 'H', 0, 'E'},
        {"rare pick misses on 2", 2, 'H', 0, 'E'},
        {"a greater score replaces it", 1, 'D', 9, 'D'},
        {"an equal tie letter replaces it", 1, 'G', 8, 'G'},
        {"an equal plain letter does not", 1, 'S', 8, 'Z'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceBench b;
        b.f.s().Level = kMedium;
        b.Rack({{76, 'E'}, {77, 'Z'}, {79, c.at79}});
        b.Earns({{'E', 8}, {c.at79, c.points79}});
        EXPECT_EQ(b.Choose({0, c.rareDraw}), c.chosen);
        EXPECT_EQ(b.f.chance.requests, (std::vector<int>{25, 3}));
    }
}

TEST(BlueChoice, RareLetterDrawsOnlyBelowTwoPointsAndNotAtEasy) {
    struct Case {
        int level;
        int points;
        bool draws;
    };
    for (const Case& c : {Case{kMedium, 1, true}, Case{kHard, 0, true}, Case{kMedium, 2, false},
                          Case{kEasy, 0, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " points " + std::to_string(c.points));
        ChoiceBench b;
        b.f.s().Level = c.level;
        b.Rack({{76, 'B'}, {80, 'X'}});
        b.Earns({{'X', c.points}});
        std::vector<int> draws = {0};                           // first pick 'B' at 76
        if (c.level == kEasy) draws.insert(draws.end(), 13, 1); // every even position tried
        if (c.draws) draws.push_back(2);
        b.Choose(draws);
        EXPECT_EQ(std::count(b.f.chance.requests.begin(), b.f.chance.requests.end(), 3),
                  c.draws ? 1 : 0);
    }
}

TEST(BlueChoice, HardScansNothingWhileBlueLeadsByMoreThan18) {
    struct Case {
        int blue, red;
        char chosen;
    };
    for (const Case& c : {Case{40, 21, 'A'}, Case{40, 22, 'B'}, Case{18, 0, 'B'}}) {
        SCOPED_TRACE(std::to_string(c.blue) + " to " + std::to_string(c.red));
        ChoiceBench b;
        b.f.s().BlueScore = c.blue;
        b.f.s().RedScore = c.red;
        b.Rack({{76, 'A'}, {80, 'B'}});
        b.Earns({{'B', 4}});
        EXPECT_EQ(b.Choose({0}), c.chosen);
        const bool scanned = c.chosen == 'B';
        EXPECT_EQ(b.f.display.eventPasses, scanned ? 3 : 1);
        // Without a trial the cell keeps the first pick; after trials it is blank.
        EXPECT_EQ(b.f.s().Board[kTarget], scanned ? kBlank : 'A');
    }
}

TEST(BlueChoice, EasyDrawsForEveryEvenPositionBlankOrNot) {
    ChoiceBench b;
    b.f.s().Level = kEasy;
    // 77 (odd) would earn most but is never tried; 76 is passed over by its draw of 0.
    b.Rack({{76, 'D'}, {77, 'C'}, {80, 'B'}, {100, 'G'}});
    b.Earns({{'C', 9}, {'D', 7}, {'B', 4}, {'G', 2}});
    // The first pick is 80; then one draw for each of 76, 78, ..., 100, blank or not.
    EXPECT_EQ(b.Choose({4, 0, 2, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), 'B');
    std::vector<int> requests = {25};
    requests.insert(requests.end(), 13, 4);
    EXPECT_EQ(b.f.chance.requests, requests);
    EXPECT_EQ(b.f.display.eventPasses, 3); // the first pick, then 80 and 100
}

TEST(BlueChoice, LevelsLeaveTheirPositionsUntried) {
    struct Case {
        int level;
        int position;
        bool tried;
    };
    const std::vector<Case> cases = {
        {kMedium, 78, false}, {kMedium, 99, false}, {kMedium, 79, true}, {kHard, 77, false},
        {kHard, 84, false},   {kHard, 98, false},   {kHard, 85, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " position " +
                     std::to_string(c.position));
        ChoiceBench b;
        b.f.s().Level = c.level;
        b.Rack({{c.position, 'C'}, {100, 'B'}});
        b.Earns({{'C', 9}});
        EXPECT_EQ(b.Choose({24}), c.tried ? 'C' : 'B'); // first pick 'B' at 100
    }
}

TEST(BlueChoice, HardPutsBackAnEOrSThatEarnsNothingWhileFewAreLeft) {
    struct Case {
        const char* name;
        int level;
        char letter;
        int moreInRedRack; // besides the one at 76
        int points;
        std::vector<int> draws;    // after the first pick of 76: the guard's, a re-pick's, Easy's
        std::vector<int> requests; // the bounds of those draws
        char chosen;
    };
    const std::vector<Case> cases = {
        {"three left, draw 3", kHard, 'E', 2, 0, {3, 4}, {5, 25}, 'B'},
        {"three left, draw 4", kHard, 'E', 2, 0, {4, 4}, {5, 25}, 'B'},
        {"three left, draw 2", kHard, 'E', 2, 0, {2}, {5}, 'E'},
        {"S alone, draw 3", kHard, 'S', 0, 0, {3, 4}, {5, 25}, 'B'},
        {"four left", kHard, 'E', 3, 0, {}, {}, 'E'},
        {"earning a point", kHard, 'E', 0, 1, {}, {}, 'E'},
        {"Medium", kMedium, 'E', 0, 0, {}, {}, 'E'},
        {"Easy",
         kEasy,
         'S',
         0,
         0,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         std::vector<int>(13, 4),
         'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceBench b;
        b.f.s().Level = c.level;
        b.Rack({{76, c.letter}, {80, 'B'}});
        for (int i = 0; i < c.moreInRedRack; ++i)
            b.f.s().SetPoolAt(51 + i, c.letter);
        b.Earns({{c.letter, c.points}});
        std::vector<int> draws = {0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        std::vector<int> requests = {25};
        requests.insert(requests.end(), c.requests.begin(), c.requests.end());
        EXPECT_EQ(b.Choose(draws), c.chosen);
        EXPECT_EQ(b.f.chance.requests, requests);
    }
}

TEST(BlueChoice, OnACountingBonusSquareEveryTrialScores) {
    ChoiceBench b;
    b.f.s().BonusActive = true;
    b.f.s().Board[kTarget] = kBonus;
    b.Rack({{76, 'E'}, {79, 'Z'}, {80, 'B'}});
    b.Earns({});
    // 'E' earns 5 (no re-pick), 'Z' 7 (no rare draw), 'B' 7 and is a tie letter.
    EXPECT_EQ(b.Choose({0}), 'B');
    EXPECT_EQ(b.f.chance.requests, std::vector<int>{25});
}

TEST(BlueChoice, TrialsStandOnTheBoardAndChosenLetterIsWrittenOnlyAtTheEnd) {
    ChoiceBench b;
    b.f.s().Level = kMedium;
    b.Rack({{76, 'E'}, {77, 'D'}, {80, 'B'}});
    b.Earns({{'D', 4}, {'B', 1}});
    std::string cells;
    std::string chosenDuring;
    b.f.display.onEventPass = [&](int) {
        cells.push_back(b.f.s().Board[kTarget]);
        chosenDuring.push_back(b.f.s().ChosenLetter);
        b.f.s().ChosenLetter = 'R'; // a click on Red's rack meanwhile
    };
    EXPECT_EQ(b.Choose({4}), 'D');
    EXPECT_EQ(cells, "BEDB"); // the first pick, then 76, 77, 80
    EXPECT_EQ(chosenDuring, "?RRR");
    EXPECT_EQ(b.f.s().Board[kTarget], kBlank);
}

TEST(BlueChoice, AnEmptyBlueRackChoosesNothing) {
    ChoiceBench b;
    b.Earns({});
    EXPECT_EQ(b.Choose({}), '?');
    EXPECT_TRUE(b.f.chance.requests.empty());
}

TEST(CountInRacks, CountsBothRacksOnly) {
    auto s = std::make_unique<GameState>();
    s->LetterPool = std::string(100, 'A');
    for (int p : {1, 50, 51, 75, 76, 100})
        s->SetPoolAt(p, 'E');
    s->Board.fill('E');
    EXPECT_EQ(CountInRacks(*s, 'E'), 4);
    EXPECT_EQ(CountInRacks(*s, 'A'), 46);
    EXPECT_EQ(CountInRacks(*s, 'Z'), 0);
    s->LetterPool = std::string(100, 'S');
    EXPECT_EQ(CountInRacks(*s, 'S'), 50);
}

} // namespace
} // namespace zuk
