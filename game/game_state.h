#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/fixed_string.h"
#include "game/word_index.h"
#include "store/stats_store.h"

namespace zuk {

// Sizes of the board, the pool and the tables every unit agrees on.
inline constexpr int kBoardSide = 10;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;
inline constexpr int kPoolSize = 100;
inline constexpr int kBoardLetters = 50;
inline constexpr int kRackSide = 5;
inline constexpr int kRedRackFirst = 51; // LetterPool positions count from 1
inline constexpr int kBlueRackFirst = 76;
inline constexpr int kRackLast = 100;
inline constexpr int kWordTableSize = 50000;
inline constexpr int kCandidateSlots = 100;

inline constexpr char kBlank = ' ';
inline constexpr char kBonus = '*';

enum Level : std::int32_t { kEasy = 1, kMedium = 3, kHard = 5 };

// The one record of all game variables, shared by the core and the windows. It is zero-filled at
// program start, like the original record; nothing reads it before the first new game.
struct GameState {
    std::string LetterPool; // 100 characters once dealt; use PoolAt/SetPoolAt for 1-based positions
    std::array<char, kBoardCells> Board{};
    std::array<Slot7, kWordTableSize + 1> WordTable{}; // index 0 unused: positions count from 1
    WordIndex WordTableIndex; // derived from WordTable and its bounds, rebuilt by every load
    std::array<Slot7, kCandidateSlots + 1> CandidateList{};
    std::array<std::int32_t, 4> LengthStart{}; // first WordTable index of lengths 4, 5, 6, 7
    std::int32_t TurnCount = 0;
    std::int32_t TargetSquare = 0;
    std::int32_t WordCount = 0;
    std::int32_t CandidateCount = 0;
    std::int32_t MoveScore = 0;
    std::int32_t RedScore = 0;
    std::int32_t BlueScore = 0;
    std::int32_t Level = 0;
    std::int32_t BonusMode = 0;
    std::int32_t PickRow = 0;
    std::int32_t PickCol = 0;
    std::int32_t ChosenPosition = 0;
    bool RedMayPlay = false;
    bool BlueScoring = false;
    bool RedScoring = false;
    bool BonusActive = false;
    bool BlueRoaming = false;
    bool Roaming = false;
    bool KeyboardUsed = false;
    std::array<std::int32_t, kStatsCount + 1> StatsTable{}; // index 0 unused
    // Finished games whose save failed, kept for the next save, in StatsTable's layout: the best
    // score, the games and the wins of each category.
    std::array<std::int32_t, kStatsCount + 1> UnsavedStats{};
    char ChosenLetter = '\0';

    char PoolAt(int position) const {
        return LetterPool.at(static_cast<std::size_t>(position - 1));
    }
    void SetPoolAt(int position, char c) {
        LetterPool.at(static_cast<std::size_t>(position - 1)) = c;
    }
};

inline constexpr int BoardIndex(int row, int col) {
    return row * kBoardSide + col;
}
inline constexpr int RowOf(int index) {
    return index / kBoardSide;
}
inline constexpr int ColOf(int index) {
    return index % kBoardSide;
}
inline constexpr int RedRackPosition(int row, int col) {
    return kRedRackFirst + row * kRackSide + col;
}
inline constexpr int BlueRackPosition(int row, int col) {
    return kBlueRackFirst + row * kRackSide + col;
}

inline constexpr bool IsFree(char cell) {
    return cell == kBlank || cell == kBonus;
}

// True while any letter is left in the two racks (positions 51 to 100).
bool LettersLeftInRacks(const GameState& s);

} // namespace zuk
