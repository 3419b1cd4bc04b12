#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/deal.h"
#include "store/run_time_error.h"
#include "game/word_list.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;

// The five files' contents by length; lengths left out are empty files.
using WordFiles = std::map<int, std::string>;

void WriteWordFiles(const GameFixture& f, const WordFiles& files) {
    for (int n = 3; n <= 7; ++n) {
        auto it = files.find(n);
        f.dir.Write("L" + std::to_string(n) + ".wri", it == files.end() ? "" : it->second);
    }
}

std::vector<std::string> EntriesOf(const GameState& s, int length) {
    std::vector<std::string> out;
    const IndexRange r = WordRange(s, length);
    for (int i = r.first; i <= r.last; ++i)
        out.emplace_back(s.WordTable[static_cast<std::size_t>(i)].View());
    return out;
}

// Both ways of counting a word must agree; the test states the count once.
int Count(const GameState& s, std::string_view word) {
    const int byIndex = CountWord(s, word);
    EXPECT_EQ(byIndex, CountWordByScan(s, word)) << "index and scan differ for '" << word << "'";
    return byIndex;
}

TEST(WordListLines, EachLineBecomesOneEntryOfItsFile) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"LF", "CAT\nDOG\n", {"CAT", "DOG"}},
        {"CR LF, last line without end", "CAT\r\nDOG", {"CAT", "DOG"}},
        {"lone CR is dropped", "CA\rT\rDOG\n", {"CATDOG"}},
        {"Ctrl-Z ends the file", "CAT\nDOG\x1a\nEEL\n", {"CAT", "DOG"}},
        {"lower case stored upper", "cat\nDoG\n", {"CAT", "DOG"}},
        {"only a-z upper-cased", "\xc3\xa9t\x7b\n", {"\xc3\xa9T\x7b"}},
        {"trailing blank kept", "CAT \n", {"CAT "}},
        {"blank lines take slots", "\nCAT\n\n", {"", "CAT", ""}},
        {"blank last line without end", "CAT\n ", {"CAT", " "}},
        {"long line cut to 7", "abcdefghi\nEEL\n", {"ABCDEFG", "EEL"}},
        {"endless line", std::string(100000, 'x') + "\nEEL", {"XXXXXXX", "EEL"}},
    };
    for (const Case& c : cases) {
        GameFixture f;
        WriteWordFiles(f, {{3, c.bytes}});
        LoadWordLists(f.game);
        EXPECT_EQ(EntriesOf(f.s(), 3), c.entries) << c.name;
        EXPECT_EQ(f.s().WordCount, static_cast<int>(c.entries.size())) << c.name;
    }
}

TEST(WordListLines, RunsFollowEachOtherByLength) {
    GameFixture f;
    WriteWordFiles(f, {{3, "CAT\nDOG\n"}, {5, "APPLE\n\nHOUSE\n"}, {6, "ORANGE\n"}});
    LoadWordLists(f.game);
    const GameState& s = f.s();
    EXPECT_EQ(s.LengthStart, (std::array<std::int32_t, 4>{3, 3, 6, 7}));
    EXPECT_EQ(s.WordCount, 6);
    EXPECT_EQ(EntriesOf(s, 3), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_TRUE(WordRange(s, 4).Empty()); // an empty file: LengthStart for 5 equals that for 4
    EXPECT_EQ(EntriesOf(s, 5), (std::vector<std::string>{"APPLE", "", "HOUSE"}));
    EXPECT_EQ(EntriesOf(s, 6), (std::vector<std::string>{"ORANGE"}));
    EXPECT_TRUE(WordRange(s, 7).Empty()); // WordCount is LengthStart for 7 minus 1
    for (int length : {0, 2, 8})
        EXPECT_TRUE(WordRange(s, length).Empty()) << length;
}

TEST(WordListSearch, CountsEqualEntriesOfTheWordsOwnRunOnly) {
    GameFixture f;
    using namespace std::string_literals;
    WriteWordFiles(f, {{3, "cat\nCAT \nBEEF\nCAT\nC T\nA*Z\nA*Z\n@[`\nC\0T\n"s},
                       {4, "BEEF\n"},
                       {6, "\xc9T\xc9T\xff\xff\n"},
                       {7, "abcdefghi\nZZZZZZZ\n"}});
    LoadWordLists(f.game);
    const std::vector<std::pair<std::string, int>> cases = {
        {"CAT", 2},                // lower case stored upper, and listed twice
        {"cat", 0},                // the search is case-sensitive
        {"CAT ", 0},               // the entry with a trailing blank stands in the 3-letter run
        {"BEEF", 1},               // the one in the 3-letter run is never found
        {"ABCDEFG", 1},            // a 9-letter line found as its first 7 letters
        {"ZZZZZZZ", 1},            // the highest capitals in every place
        {"C T", 1},                // found here; scoring skips any candidate with a blank
        {"A*Z", 2},                // a bonus square on the board spells a '*'
        {"A Z", 0},                // which is not a blank
        {"@[`", 1},                // the bytes next to the capitals are not capitals
        {"C\0T"s, 1},              // a NUL counts like any byte
        {"C\0T\0"s, 0},            // and does not end the word
        {"\xc9T\xc9T\xff\xff", 1}, // high bytes
        {"\xc9T\xc9T\xff\xfe", 0},
        {"", 0},
        {"AB", 0},
        {"ABCDEFGH", 0},
    };
    for (const auto& [word, count] : cases)
        EXPECT_EQ(Count(f.s(), word), count) << word;
}

TEST(WordListSearch, AZeroFilledStateHasNoWords) {
    auto s = std::make_unique<GameState>();
    for (int length = 3; length <= 7; ++length)
        EXPECT_TRUE(WordRange(*s, length).Empty());
    EXPECT_EQ(Count(*s, "ABCDEFG"), 0);
}

TEST(WordListSearch, ReloadGivesTheSameTableAndForgetsDroppedWords) {
    GameFixture f;
    const WordFiles files = {{3, "CAT\nDOG\n"}, {4, "BEEF\n"}, {7, "ABALONE\n"}};
    WriteWordFiles(f, files);
    LoadWordLists(f.game);
    const auto table = f.s().WordTable;
    const auto starts = f.s().LengthStart;
    LoadWordLists(f.game);
    EXPECT_EQ(f.s().WordTable, table);
    EXPECT_EQ(f.s().LengthStart, starts);
    EXPECT_EQ(f.s().WordCount, 4);
    EXPECT_EQ(Count(f.s(), "BEEF"), 1);

    WriteWordFiles(f, {{3, "CAT\n"}});
    LoadWordLists(f.game);
    EXPECT_EQ(f.s().WordCount, 1);
    EXPECT_EQ(f.s().WordTable[2].View(), "DOG"); // left above WordCount, never searched
    for (const char* gone : {"DOG", "BEEF", "ABALONE"})
        EXPECT_EQ(Count(f.s(), gone), 0) << gone;
}

TEST(WordListFailures, AMissingFileEndsTheLoadAndLeavesLaterLengthsEmpty) {
    const std::vector<std::string> words = {"",     "",      "",       "CAT",
                                            "BEEF", "APPLE", "ORANGE", "ABALONE"};
    for (int missing = 3; missing <= 7; ++missing) {
        GameFixture f;
        WordFiles files;
        for (int n = 3; n <= 7; ++n)
            files[n] = words[static_cast<std::size_t>(n)] + "\n";
        WriteWordFiles(f, files);
        LoadWordLists(f.game); // a full load first, so stale bounds would show
        std::filesystem::remove(f.dir / ("L" + std::to_string(missing) + ".wri"));
        try {
            LoadWordLists(f.game);
            ADD_FAILURE() << "no error without L" << missing;
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "File not found");
            EXPECT_EQ(e.detail(), "L" + std::to_string(missing) + ".wri");
        }
        EXPECT_EQ(f.s().WordCount, missing - 3);
        for (int n = 3; n <= 7; ++n) {
            const IndexRange r = WordRange(f.s(), n);
            EXPECT_TRUE(r.Empty() || (r.first >= 1 && r.last <= f.s().WordCount));
            EXPECT_EQ(Count(f.s(), words[static_cast<std::size_t>(n)]), n < missing ? 1 : 0)
                << "length " << n << ", L" << missing << " missing";
        }
    }
}

std::string Lines(int count, const char* word) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(word) + "\n";
    return out;
}

TEST(WordListFailures, FiftyThousandLinesLoadOneMoreIsRefused) {
    {
        GameFixture f;
        WriteWordFiles(f, {{3, Lines(30000, "CAT")}, {7, Lines(20000, "ABALONE")}});
        LoadWordLists(f.game);
        EXPECT_EQ(f.s().WordCount, 50000);
        EXPECT_EQ(WordRange(f.s(), 7).last, 50000);
        EXPECT_EQ(Count(f.s(), "ABALONE"), 20000);
    }
    {
        GameFixture f;
        WriteWordFiles(f, {{3, Lines(30000, "CAT")}, {4, Lines(20001, "BEEF")}});
        try {
            LoadWordLists(f.game);
            ADD_FAILURE() << "50001 lines loaded";
        } catch (const RunTimeError& e) {
            EXPECT_STREQ(e.what(), kTooManyWordLines);
            EXPECT_EQ(e.detail(), "L4.wri");
        }
        EXPECT_EQ(f.s().WordTable[50000].View(), "BEEF"); // filled up to the last entry
        EXPECT_EQ(f.s().WordCount, 30000);
        EXPECT_EQ(Count(f.s(), "CAT"), 30000);
        EXPECT_EQ(Count(f.s(), "BEEF"), 0);
    }
}

TEST(WordListNewGame, InitializeLoadsTheListsBeforeRedsFirstMove) {
    GameFixture f;
    WriteWordFiles(f, {{3, "cat\n"}});
    f.chance.FallBackTo(5);
    Initialize(f.game);
    EXPECT_EQ(Count(f.s(), "CAT"), 1);
    EXPECT_TRUE(f.s().RedMayPlay);
}

TEST(WordListNewGame, AMissingListEndsTheSetUpThere) {
    GameFixture f;
    std::filesystem::remove(f.dir / "L6.wri");
    f.chance.FallBackTo(5);
    f.s().TurnCount = 7;
    EXPECT_THROW(Initialize(f.game), InOutError);
    EXPECT_FALSE(f.s().RedMayPlay);
    EXPECT_EQ(f.s().TurnCount, 7);
    EXPECT_FALSE(f.display.IsEnabled(MenuItem::Stats));
}

// The lists shipped with the game: each word in its own length's file, capitals only, sorted so
// the look-up's early stop finds every word, and within the table's size.
TEST(ShippedWordLists, AreSortedCapitalWordsOfTheirFilesLength) {
    const std::filesystem::path data = std::filesystem::path(ZUK_SOURCE_DIR) / "data";
    int total = 0;
    for (int n = 3; n <= 7; ++n) {
        std::ifstream in(data / ("L" + std::to_string(n) + ".wri"), std::ios::binary);
        ASSERT_TRUE(in) << "L" << n << ".wri";
        std::string word, before;
        int count = 0;
        while (std::getline(in, word)) {
            ++count;
            ASSERT_EQ(static_cast<int>(word.size()), n) << word;
            for (char c : word)
                ASSERT_TRUE(c >= 'A' && c <= 'Z') << word;
            ASSERT_LT(before, word) << "L" << n << ".wri is not sorted or repeats a word";
            before = word;
        }
        EXPECT_GT(count, 0) << "L" << n << ".wri";
        total += count;
    }
    EXPECT_LE(total, kWordTableSize);
}

} // namespace
} // namespace zuk
