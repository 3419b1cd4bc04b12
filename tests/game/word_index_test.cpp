#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/word_index.h"

namespace zuk {
namespace {

// Words of 0 to 9 bytes, mostly capitals, some holding other bytes, many of them repeated.
std::vector<std::string> RandomWords(std::uint64_t seed, int count) {
    std::mt19937_64 engine(seed);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); };
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        if (!words.empty() && below(4) == 0) {
            words.push_back(words[static_cast<std::size_t>(below(static_cast<int>(words.size())))]);
            continue;
        }
        std::string w(static_cast<std::size_t>(below(10)), ' ');
        for (char& c : w)
            c = below(30) == 0 ? static_cast<char>(below(256)) : static_cast<char>('A' + below(26));
        words.push_back(w);
    }
    return words;
}

// The index against a plain tally, for every word added and a neighbour of each.
void ExpectCounts(const WordIndex& index, const std::vector<std::string>& words, const char* name) {
    std::map<std::string, int> tally;
    for (const std::string& w : words)
        if (w.size() >= 3 && w.size() <= 7) ++tally[w];
    for (const std::string& w : words) {
        for (const std::string& s : {w, w + "Z"}) {
            const auto it = tally.find(s);
            ASSERT_EQ(index.Count(s), it == tally.end() ? 0 : it->second)
                << name << ": '" << s << "'";
        }
    }
}

// However the room is made, the counts are the same: grown while adding, reserved for all at
// once, or reserved too little and then again with words already in.
TEST(WordIndex, CountsEveryWordAddedHoweverTheRoomIsMade) {
    std::vector<std::string> words = RandomWords(20240611, 20000);
    // One word as often as the word table can hold it, counted across the making of room.
    words.insert(words.begin() + 10000, 50000, "ZUK");
    struct Case {
        const char* name;
        std::size_t reserveFirst;
        std::size_t reserveHalfway;
    };
    const std::vector<Case> cases = {
        {"grown", 0, 0},
        {"reserved once", words.size(), 0},
        {"reserved twice", 100, words.size()},
    };
    for (const Case& c : cases) {
        WordIndex index;
        index.Reserve(c.reserveFirst);
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i == words.size() / 2) index.Reserve(c.reserveHalfway);
            index.Add(words[i]);
        }
        ExpectCounts(index, words, c.name);
    }
}

TEST(WordIndex, ClearForgetsEveryWordAndTheIndexFillsAgain) {
    const std::vector<std::string> first = RandomWords(1, 5000);
    const std::vector<std::string> second = RandomWords(2, 300);
    WordIndex index;
    for (const std::string& w : first)
        index.Add(w);
    index.Clear();
    ExpectCounts(index, {}, "cleared");
    for (const std::string& w : first)
        ASSERT_EQ(index.Count(w), 0) << "'" << w << "'";
    index.Reserve(second.size());
    for (const std::string& w : second)
        index.Add(w);
    ExpectCounts(index, second, "filled again");
}

// Words added more often than a bucket's count holds keep their exact counts, added in turn with
// words that stay below it.
TEST(WordIndex, CountsPastWhatABucketHolds) {
    const std::vector<int> times = {1, 2, 29, 30, 31, 32, 33, 62, 500};
    auto word = [](std::size_t i) { return "WORD" + std::string(1, static_cast<char>('A' + i)); };
    WordIndex index;
    index.Reserve(1000);
    for (int round = 0; round < times.back(); ++round)
        for (std::size_t i = 0; i < times.size(); ++i)
            if (round < times[i]) index.Add(word(i));
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(index.Count(word(i)), times[i]) << word(i);
}

// A slot counts as the string of its length, whatever its room beyond holds: a candidate's slot
// keeps the rest of its board line there.
TEST(WordIndex, ASlotCountsAsTheStringOfItsLength) {
    WordIndex index;
    for (const char* w : {"CAT", "CAT", "C*T", "CATS", "ABALONE", "AB\xff", "C T"})
        index.Add(w);
    struct Case {
        std::string_view room; // the slot's 7 characters
        std::uint8_t length;
        int count;
    };
    const std::vector<Case> cases = {
        {"CATSCAT", 3, 2},
        {"CAT    ", 3, 2},
        {{"CAT\0\0\0\0", 7}, 3, 2},
        {"CAT\xff\xff\xff\xff", 3, 2},
        {"CATS***", 4, 1},
        {"CATS***", 5, 0},
        {"C*T****", 3, 1},
        {"C T    ", 3, 1},
        {"AB\xff\xff\xff\xff\xff", 3, 1},
        {"ABALONE", 7, 1},
        {"ABALONE", 6, 0},
        {"CATCATC", 2, 0},
        {"CATCATC", 0, 0},
    };
    for (const Case& c : cases) {
        Slot7 slot(c.room);
        slot.length = c.length;
        EXPECT_EQ(index.Count(slot), c.count) << "'" << slot.View() << "'";
        EXPECT_EQ(index.Count(slot.View()), c.count) << "'" << slot.View() << "'";
    }
}

} // namespace
} // namespace zuk
