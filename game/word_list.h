#pragma once

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/game_state.h"

namespace zuk {

inline constexpr int kShortestWord = 3;
inline constexpr int kLongestWord = 7;
inline constexpr const char* kTooManyWordLines = "The word lists hold more than 50000 lines";

// The list of the words of a length from 3 to 7: "L3.wri" to "L7.wri".
const char* WordListFileName(int length);

// The entry the load stores for a line: 'a' to 'z' upper-cased, then cut to 7 characters.
std::string WordEntryOf(std::string line);

// WordTable indexes first to last, both counted from 1; empty when last < first.
struct IndexRange {
    int first = 1;
    int last = 0;
    bool Empty() const { return last < first; }
};

// The run of the words of a length: empty for lengths other than 3 to 7, and never reaching an
// index outside 1 to WordCount, whatever the bounds hold.
IndexRange WordRange(const GameState& state, int length);

// Reads "L3.wri" to "L7.wri" into the WordTable, one entry per line (upper-cased, cut to 7
// characters, blank lines included), sets LengthStart and WordCount and indexes each run.
// A file that fails ends the load with its InOutError; the lengths not read by then have no words.
// A line beyond entry 50000 ends it with a RunTimeError; nothing is written past that entry.
void LoadWordLists(Game& game);

// The same load without building the index, which it leaves empty: the cost the index adds is
// measured against it.
void LoadWordTableOnly(Game& game);

// The number of entries of WordRange(length of word) equal to word, through the index.
int CountWord(const GameState& state, std::string_view word);

// The same count by the plain scan of the run, entry by entry: the reference for the index.
int CountWordByScan(const GameState& state, std::string_view word);

} // namespace zuk
