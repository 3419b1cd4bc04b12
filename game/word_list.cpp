#include "game/word_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "store/run_time_error.h"
#include "store/text_file.h"

namespace zuk {

namespace {

constexpr std::array<const char*, 5> kFileNames{"L3.wri", "L4.wri", "L5.wri", "L6.wri", "L7.wri"};

int& StartOf(GameState& s, int length) {
    return s.LengthStart[static_cast<std::size_t>(length - 4)];
}
int StartOf(const GameState& s, int length) {
    return s.LengthStart[static_cast<std::size_t>(length - 4)];
}

// The lengths from `length` on count as not read yet: their runs are empty and start after the
// lines read so far, so a load that fails part-way leaves no run reaching stale entries.
void CloseRunsFrom(GameState& s, int length, int linesRead) {
    for (int n = std::max(length, 4); n <= kLongestWord; ++n)
        StartOf(s, n) = linesRead + 1;
    s.WordCount = linesRead;
}

void UpperCase(std::string& line) {
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void IndexRun(GameState& s, int length) {
    const IndexRange run = WordRange(s, length);
    for (int i = run.first; i <= run.last; ++i) {
        const Slot7& entry = s.WordTable[static_cast<std::size_t>(i)];
        // An entry of another length in this run can never match a search of this length.
        if (entry.length == length) s.WordTableIndex.Add(entry.View());
    }
}

// Every run read, indexed at once: the load knows how many entries there are only at its end,
// and the index is then sized once for them all.
void IndexTable(GameState& s) {
    s.WordTableIndex.Reserve(static_cast<std::size_t>(s.WordCount));
    for (int n = kShortestWord; n <= kLongestWord; ++n)
        IndexRun(s, n);
}

void ReadLists(Game& game) {
    GameState& s = game.state;
    int count = 0;
    CloseRunsFrom(s, kShortestWord, count);
    for (int n = kShortestWord; n <= kLongestWord; ++n) {
        const char* name = WordListFileName(n);
        {
            TextReader file(game.File(name));
            while (!file.AtEnd()) {
                if (count == kWordTableSize) throw RunTimeError(kTooManyWordLines, name);
                // Upper-casing touches single characters, so cutting first gives the same entry
                // and an endless line costs no memory.
                const std::string line = WordEntryOf(file.ReadLine(Slot7::kCapacity));
                s.WordTable[static_cast<std::size_t>(++count)].Assign(line);
            }
        }
        CloseRunsFrom(s, n + 1, count);
    }
}

void Load(Game& game, bool buildIndex) {
    GameState& s = game.state;
    s.WordTableIndex.Clear();
    try {
        ReadLists(game);
    } catch (...) {
        // The runs read before the failure stay searchable; the others are empty by then.
        if (buildIndex) IndexTable(s);
        throw;
    }
    if (buildIndex) IndexTable(s);
}

} // namespace

const char* WordListFileName(int length) {
    return kFileNames[static_cast<std::size_t>(length - kShortestWord)];
}

std::string WordEntryOf(std::string line) {
    UpperCase(line);
    if (line.size() > static_cast<std::size_t>(kLongestWord)) line.resize(kLongestWord);
    return line;
}

IndexRange WordRange(const GameState& s, int length) {
    if (length < kShortestWord || length > kLongestWord) return {};
    const int first = length == kShortestWord ? 1 : StartOf(s, length);
    const int last = length == kLongestWord ? s.WordCount : StartOf(s, length + 1) - 1;
    return {std::max(first, 1), std::min({last, s.WordCount, kWordTableSize})};
}

void LoadWordLists(Game& game) {
    Load(game, true);
}

void LoadWordTableOnly(Game& game) {
    Load(game, false);
}

int CountWord(const GameState& state, std::string_view word) {
    return state.WordTableIndex.Count(word);
}

int CountWordByScan(const GameState& state, std::string_view word) {
    const IndexRange run = WordRange(state, static_cast<int>(word.size()));
    int count = 0;
    for (int i = run.first; i <= run.last; ++i)
        if (state.WordTable[static_cast<std::size_t>(i)].View() == word) ++count;
    return count;
}

} // namespace zuk
