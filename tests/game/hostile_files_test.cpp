// Hostile files in the working folder, played through the game as the window does it: each case
// puts a file (or something else) in place of one of the game's files and states what the player
// sees. Whatever the file, nothing crashes or hangs, nothing is written outside the working
// folder (but the file that the player's link names), and the statistics file is never lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "game/commands.h"
#include "game/deal.h"
#include "game/help_text.h"
#include "game/word_list.h"
#include "store/run_time_error.h"
#include "store/stats_store.h"
#include "store/text_file.h"
#include "tests/support/data_files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_folder.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTenMegabytes = 10u << 20;

// A hang is a failure here, not a stuck test run: the process dies if a case takes minutes.
class Watchdog {
  public:
    Watchdog() { ::alarm(300); }
    ~Watchdog() { ::alarm(0); }
};

// Root reads and writes through any permission; permission cases then run as "nobody".
class OrdinaryUser {
  public:
    static constexpr uid_t kNobody = 65534;
    OrdinaryUser(bool wanted, const fs::path& tree) {
        if (!wanted || ::geteuid() != 0) return;
        for (const auto& e : fs::recursive_directory_iterator(tree))
            if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return;
        if (::chown(tree.c_str(), kNobody, kNobody) != 0 || ::seteuid(kNobody) != 0) return;
        dropped_ = true;
    }
    ~OrdinaryUser() {
        if (dropped_ && ::seteuid(0) != 0) std::abort();
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    // False when root could not be given up: permissions would not stop root.
    bool Effective() const { return dropped_ || ::geteuid() != 0; }

  private:
    bool dropped_ = false;
};

// Every file outside the working folder with its contents ("<dir>" for a folder).
std::map<std::string, std::string> Outside(const fs::path& root, const fs::path& work) {
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->path() == work) {
            it.disable_recursion_pending();
            continue;
        }
        std::string contents = "<dir>";
        if (!it->is_directory()) {
            std::ifstream in(it->path(), std::ios::binary);
            contents.assign(std::istreambuf_iterator<char>(in), {});
        }
        files[fs::relative(it->path(), root).string()] = contents;
    }
    return files;
}

int LettersIn(const std::string& pool, int from, int to) {
    int n = 0;
    for (int p = from; p <= to; ++p)
        n += pool[static_cast<std::size_t>(p - 1)] != kBlank;
    return n;
}

// A game whose working folder "work" holds the shipped files; the process runs in "cwd" beside
// it, and a file "outside.dat" lies beside both.
struct HostileGame : test::GameFixture {
    fs::path work = dir / "work";
    fs::path cwd = dir / "cwd";

    explicit HostileGame(std::uint64_t seed) {
        fs::create_directory(work);
        fs::create_directory(cwd);
        test::CopyGameData(work);
        dir.Write("outside.dat", "1/2/3/");
        game.dir = work;
        chance.FallBackTo(seed);
    }

    // Clicks the first letter left in Red's rack.
    void ClickALetter() {
        const auto [col, row] = test::FirstRedLetter(s());
        if (col < 0) {
            ADD_FAILURE() << "Red's rack is empty";
            return;
        }
        Click(col, row);
    }
    void PlayToTheEnd() {
        for (int moves = 0; s().RedMayPlay && moves < 25; ++moves)
            ClickALetter();
    }
    // One exchange played: Red's and Blue's letters left the racks and lie on the board.
    void ExpectAMoveIsPlayed() {
        ASSERT_TRUE(s().RedMayPlay);
        const std::string before = s().LetterPool;
        ClickALetter();
        EXPECT_EQ(LettersIn(s().LetterPool, kRedRackFirst, kBlueRackFirst - 1),
                  LettersIn(before, kRedRackFirst, kBlueRackFirst - 1) - 1);
        EXPECT_EQ(LettersIn(s().LetterPool, kBlueRackFirst, kRackLast),
                  LettersIn(before, kBlueRackFirst, kRackLast) - 1);
        EXPECT_EQ(s().TurnCount, 3);
    }
    void Put(const char* name, const std::string& bytes) const {
        std::ofstream(work / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The shipped file back in place of whatever a case put there.
    void Restore(const char* name) const {
        fs::remove_all(work / name);
        fs::copy_file(test::SourceDataDir() / name, work / name);
    }
};

// What a case puts in place of a file, by kind.
using Make = std::function<void(const HostileGame&, const char* name)>;

const Make kRemove = [](const HostileGame& g, const char* name) { fs::remove(g.work / name); };
const Make kDirectory = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    fs::create_directories(g.work / name / "inside");
};
const Make kFifo = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    ASSERT_EQ(::mkfifo((g.work / name).c_str(), 0644), 0);
};
const Make kDevZero = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    fs::create_symlink("/dev/zero", g.work / name);
};
// Opens, but every read fails.
const Make kUnreadableContents = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    fs::create_symlink("/proc/self/mem", g.work / name);
};
const Make kNoPermission = [](const HostileGame& g, const char* name) {
    fs::permissions(g.work / name, fs::perms::none);
};
Make Bytes(std::string bytes) {
    return [bytes](const HostileGame& g, const char* name) { g.Put(name, bytes); };
}
// A regular file that never ends: the kernel reports it empty and reads zeros from it for far
// longer than anyone would wait.
const Make kLinkToEndlessFile = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    fs::create_symlink("/proc/self/pagemap", g.work / name);
};
// A sparse file of zero bytes of the given size, then the given bytes.
Make Zeros(std::uintmax_t size, std::string then = {}) {
    return [size, then](const HostileGame& g, const char* name) {
        g.Put(name, "");
        fs::resize_file(g.work / name, size);
        std::ofstream(g.work / name, std::ios::binary | std::ios::app) << then;
    };
}
constexpr std::uintmax_t kSixtyFourGigabytes = std::uintmax_t{64} << 30;

// ----- Word lists -----

int LinesOf(const fs::path& file) {
    TextReader reader(file);
    int n = 0;
    for (; !reader.AtEnd(); ++n)
        reader.ReadLine(0);
    return n;
}

// Lines for L7.wri that bring the five lists to total lines in all.
Make LinesInAll(int total) {
    return [total](const HostileGame& g, const char* name) {
        int others = 0;
        for (const char* list : {"L3.wri", "L4.wri", "L5.wri", "L6.wri"})
            others += LinesOf(g.work / list);
        std::string bytes;
        for (int i = others; i < total; ++i)
            bytes += "ABALONE\n";
        g.Put(name, bytes);
    };
}

struct WordListCase {
    const char* name;
    const char* file;
    Make make;
    const char* error; // the error box's text; none when the game deals
    int entries;       // the run of the file's length when the game deals
    bool asOrdinaryUser = false;
};

void PrintTo(const WordListCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileWordList : public ::testing::TestWithParam<WordListCase> {};

TEST_P(HostileWordList, ShowsItsErrorOnceOrDealsAndTheGameGoesOn) {
    const WordListCase& c = GetParam();
    const int length = c.file[1] - '0';
    Watchdog watchdog;
    HostileGame g(31);
    const auto outside = Outside(g.dir.path(), g.work);
    test::InFolder inCwd(g.cwd);

    // A game under way when the file goes bad: the next new game reads it.
    g.NewGame();
    ASSERT_TRUE(g.display.runTimeErrors.empty());
    g.ClickALetter();
    c.make(g, c.file);
    {
        OrdinaryUser user(c.asOrdinaryUser, g.dir.path());
        if (c.asOrdinaryUser && !user.Effective()) GTEST_SKIP() << "root cannot give up root";
        g.NewGame();
    }

    if (c.error) {
        EXPECT_EQ(g.display.runTimeErrors, std::vector<std::string>{c.error});
        EXPECT_FALSE(g.s().RedMayPlay);
        for (int n = kShortestWord; n <= kLongestWord; ++n) {
            const IndexRange r = WordRange(g.s(), n);
            EXPECT_TRUE(r.Empty() || (r.first >= 1 && r.last <= g.s().WordCount)) << n;
        }
        EXPECT_LE(g.s().WordCount, kWordTableSize);
        // Clicks on the rack are refused without a word while the set-up is unfinished.
        const std::string pool = g.s().LetterPool;
        const auto board = g.s().Board;
        g.ClickALetter();
        g.Click(4, 4);
        EXPECT_EQ(g.s().LetterPool, pool);
        EXPECT_EQ(g.s().Board, board);
        EXPECT_EQ(g.display.runTimeErrors.size(), 1u);
        EXPECT_TRUE(g.display.errorBoxes.empty());
        // The player mends the file; the next new game plays.
        g.Restore(c.file);
        g.NewGame();
        EXPECT_EQ(g.display.runTimeErrors.size(), 1u);
    } else {
        EXPECT_TRUE(g.display.runTimeErrors.empty()) << g.display.runTimeErrors.front();
        const IndexRange r = WordRange(g.s(), length);
        EXPECT_EQ(r.Empty() ? 0 : r.last - r.first + 1, c.entries);
    }
    g.ExpectAMoveIsPlayed();
    EXPECT_EQ(Outside(g.dir.path(), g.work), outside);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, HostileWordList,
    ::testing::Values(
        WordListCase{"Missing", "L5.wri", kRemove, kFileNotFound, 0},
        WordListCase{"Empty", "L3.wri", Bytes(""), nullptr, 0},
        WordListCase{"NoReadPermission", "L4.wri", kNoPermission, kAccessDenied, 0, true},
        WordListCase{"UnreadableContents", "L4.wri", kUnreadableContents, kReadError, 0},
        WordListCase{"Directory", "L6.wri", kDirectory, kAccessDenied, 0},
        WordListCase{"Fifo", "L7.wri", kFifo, kAccessDenied, 0},
        WordListCase{"LinkToDevZero", "L3.wri", kDevZero, kAccessDenied, 0},
        WordListCase{"TenMegabyteLine", "L7.wri", Bytes(std::string(kTenMegabytes, 'z')), nullptr,
                     1},
        WordListCase{"NulAndHighBytes", "L3.wri",
                     Bytes(std::string("C\0T\n", 4) + "\xff\xfe\xfd\n" + "\x80" + "AT\nCAT\n"),
                     nullptr, 4},
        WordListCase{"CtrlZMidLine", "L4.wri", Bytes("BEEF\nCO\x1aRN\nWOLF\n"), nullptr, 2},
        WordListCase{"CrOnlyLineEnds", "L5.wri", Bytes("APPLE\rHOUSE\rMOUSE\r"), nullptr, 1},
        WordListCase{"FiftyThousandAndOneLines", "L7.wri", LinesInAll(kWordTableSize + 1),
                     kTooManyWordLines, 0},
        WordListCase{"LinkToEndlessFile", "L5.wri", kLinkToEndlessFile, kFileTooLarge, 0},
        WordListCase{"SixtyFourGigabytes", "L3.wri", Zeros(kSixtyFourGigabytes), kFileTooLarge, 0},
        WordListCase{"OneByteOverTheBound", "L6.wri", Zeros(kMaxTextFileBytes + 1), kFileTooLarge,
                     0},
        WordListCase{"TheBoundExactly", "L4.wri", Zeros(kMaxTextFileBytes), nullptr, 1},
        WordListCase{"TheBoundAndACtrlZ", "L4.wri", Zeros(kMaxTextFileBytes, "\x1a\nMORE\n"),
                     nullptr, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit itself: 50000 lines fill the table to its last entry and play; the line after it is
// refused before anything is written past that entry.
TEST(HostileWordListLimit, FiftyThousandLinesFillTheTableOneMoreIsRefused) {
    for (const int total : {kWordTableSize, kWordTableSize + 1}) {
        HostileGame g(32);
        LinesInAll(total)(g, "L7.wri");
        g.NewGame();
        EXPECT_EQ(g.s().WordTable[kWordTableSize].View(), "ABALONE") << total;
        if (total == kWordTableSize) {
            EXPECT_TRUE(g.display.runTimeErrors.empty());
            EXPECT_EQ(g.s().WordCount, kWordTableSize);
            EXPECT_EQ(WordRange(g.s(), 7).last, kWordTableSize);
            g.ExpectAMoveIsPlayed();
        } else {
            EXPECT_EQ(g.display.runTimeErrors, std::vector<std::string>{kTooManyWordLines});
            EXPECT_TRUE(WordRange(g.s(), 7).Empty()); // the file that broke the limit has no words
            EXPECT_EQ(CountWord(g.s(), "ABALONE"), 0);
        }
    }
}

// ----- The statistics file -----

using Table = std::array<std::int32_t, kStatsCount>;

Table Numbers(std::initializer_list<std::int32_t> first) {
    Table t{};
    std::copy(first.begin(), first.end(), t.begin());
    return t;
}

Table Filled(std::int32_t value) {
    Table t;
    t.fill(value);
    return t;
}

Table OneToEighteen() {
    Table t{};
    for (int i = 0; i < kStatsCount; ++i)
        t[static_cast<std::size_t>(i)] = i + 1;
    return t;
}

std::string TextOf(const Table& t) {
    return StatsText(t);
}

Table TableOf(const GameState& s) {
    Table t;
    std::copy(s.StatsTable.begin() + 1, s.StatsTable.end(), t.begin());
    return t;
}

constexpr std::int32_t kMax = INT32_MAX;

struct StatsCase {
    const char* name;
    Make make;
    const char* readError; // the box at the new game, if any
    Table read;            // the StatsTable after the new game
    const char* endError;  // the box at the game's end, if any: the file is then kept as it was
    bool asOrdinaryUser = false;
    // What the game's end does besides: "keep" keeps the file that could not be read whole as
    // sta.dat.bad (and says so), "link" saves through the link to outside.dat.
    std::string_view end = "";
};

void PrintTo(const StatsCase& c, std::ostream* os) {
    *os << c.name;
}

// Positions (from 0) of the counters of Hard with bonus squares, the category the cases play.
constexpr std::size_t kHardBonusHigh = 9;

class HostileStats : public ::testing::TestWithParam<StatsCase> {};

TEST_P(HostileStats, IsReadOrReportedAndTheGameEndKeepsTheResults) {
    const StatsCase& c = GetParam();
    Watchdog watchdog;
    HostileGame g(47);
    g.s().Level = kHard;
    c.make(g, kStatsFile);
    const auto outside = Outside(g.dir.path(), g.work);
    test::InFolder inCwd(g.cwd);
    const auto fileNow = [&] {
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(g.work / kStatsFile, ec)))
            return std::string("<not a file>");
        std::ifstream in(g.work / kStatsFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = fileNow();
    // A file the game makes has the ordinary mode, or the mode of the file it replaces.
    struct stat old {};
    const bool wasFile = ::lstat((g.work / kStatsFile).c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t expectedMode = wasFile ? old.st_mode & 07777 : 0666 & ~mask;

    g.NewGame();
    std::vector<std::string> errors;
    if (c.readError) errors.push_back(c.readError);
    EXPECT_EQ(g.display.runTimeErrors, errors);
    EXPECT_EQ(TableOf(g.s()), c.read);
    // The game plays whatever the file held.
    ASSERT_TRUE(g.s().RedMayPlay);
    EXPECT_EQ(g.display.IsEnabled(MenuItem::Stats), c.readError == nullptr);

    {
        OrdinaryUser user(c.asOrdinaryUser, g.dir.path());
        if (c.asOrdinaryUser && !user.Effective()) GTEST_SKIP() << "root cannot give up root";
        g.PlayToTheEnd();
    }
    ASSERT_FALSE(g.s().RedMayPlay);
    EXPECT_EQ(g.s().TurnCount, 50);

    // The game is counted on what was read, counts at the top staying there; a failed save
    // keeps the table as read and the game for the next save.
    Table counted = c.read;
    std::int32_t& high = counted[kHardBonusHigh];
    std::int32_t& played = counted[kHardBonusHigh + 1];
    std::int32_t& won = counted[kHardBonusHigh + 2];
    high = std::max(high, g.s().RedScore);
    if (played < kMax) ++played;
    if (g.s().RedScore > g.s().BlueScore && won < kMax) ++won;
    EXPECT_EQ(TableOf(g.s()), c.endError ? c.read : counted);

    // The shipped files (lists, help in every language, sta.dat) and nothing else.
    std::vector<std::string> expectedNames;
    for (const auto& e : fs::directory_iterator(test::SourceDataDir()))
        expectedNames.push_back(e.path().filename().string());
    auto expectedOutside = outside;
    if (c.endError) {
        errors.push_back(c.endError);
        EXPECT_EQ(fileNow(), before); // the old file stays whole
    } else if (c.end == "link") {
        EXPECT_TRUE(fs::is_symlink(g.work / kStatsFile));
        expectedOutside["outside.dat"] = TextOf(counted);
    } else {
        EXPECT_EQ(fileNow(), TextOf(counted));
    }
    // The file that the new game reported is replaced without a second box.
    if (c.end == "keep") {
        expectedNames.push_back("sta.dat.bad");
        std::ifstream in(g.work / "sta.dat.bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    }
    EXPECT_EQ(g.display.runTimeErrors, errors);
    struct stat now {};
    if (::lstat((g.work / kStatsFile).c_str(), &now) == 0 && S_ISREG(now.st_mode)) {
        EXPECT_EQ(now.st_mode & 07777, expectedMode);
    }
    // The folder holds the game's files and nothing half-written.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(g.work))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(Outside(g.dir.path(), g.work), expectedOutside);
}

const Make kReadOnlyFile = [](const HostileGame& g, const char* name) {
    g.Put(name, TextOf(OneToEighteen()));
    fs::permissions(g.work / name, fs::perms(0444));
};
const Make kReadOnlyFolder = [](const HostileGame& g, const char* name) {
    g.Put(name, TextOf(OneToEighteen()));
    fs::permissions(g.work, fs::perms(0555));
};
// A folder that everyone may write, as the system's temporary folder.
const Make kLinkToAPublicFolder = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    fs::create_directory(g.dir / "public");
    fs::permissions(g.dir / "public", fs::perms(01777));
    fs::create_symlink(g.dir / "public", g.work / name);
};
const Make kLinkOutside = [](const HostileGame& g, const char* name) {
    fs::remove(g.work / name);
    fs::create_symlink(g.dir / "outside.dat", g.work / name);
};

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Made when the case runs: the table is built in every test process.
const Make kOnesBeyondTheBound = [](const HostileGame& g, const char* name) {
    g.Put(name, Repeat("1/", static_cast<int>(kMaxTextFileBytes / 2 + 1)));
};

const char* const kEmptyNumber = "'' is not a valid integer value";
const std::string kTenMegabyteNumber =
    "'" + std::string(100, '9') + "...' is not a valid integer value";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, HostileStats,
    ::testing::Values(
        StatsCase{"Missing", kRemove, kFileNotFound, {}, nullptr},
        StatsCase{"Empty", Bytes(""), nullptr, {}, nullptr},
        StatsCase{"Garbage", Bytes("\x89PNG\r\n\x1a\n") /* an image */, kEmptyNumber,
                  Numbers({89323023}), nullptr, false, "keep"},
        StatsCase{"HugeNumber", Bytes("7/99999999999/5/"),
                  "'99999999999' is not a valid integer value", Numbers({7}), nullptr, false,
                  "keep"},
        StatsCase{"MegabyteNumber", Bytes(std::string(1 << 20, '0') + "12/"), nullptr,
                  Numbers({12}), nullptr},
        StatsCase{"TenMegabyteNumber", Bytes("4/" + std::string(kTenMegabytes, '9') + "/"),
                  kTenMegabyteNumber.c_str(), Numbers({4}), nullptr, false, "keep"},
        StatsCase{"LargestNumbers", Bytes(Repeat("2147483647/", kStatsCount)), nullptr,
                  Filled(kMax), nullptr},
        StatsCase{"MoreThanEighteenNumbers", Bytes(TextOf(OneToEighteen()) + "19/20/"), nullptr,
                  OneToEighteen(), nullptr},
        StatsCase{"TrailingLineEnd", Bytes(TextOf(OneToEighteen()) + "\n"), kEmptyNumber,
                  OneToEighteen(), nullptr, false, "keep"},
        StatsCase{"Directory", kDirectory, kAccessDenied, {}, kWriteError},
        StatsCase{"Fifo", kFifo, kAccessDenied, {}, nullptr},
        StatsCase{"LinkToDevZero", kDevZero, kAccessDenied, {}, nullptr},
        StatsCase{"LinkToAPublicFolder", kLinkToAPublicFolder, kAccessDenied, {}, nullptr},
        // Numbers without end: the first eighteen are read before the bound refuses the file.
        StatsCase{"EndlessNumbers", kOnesBeyondTheBound, kFileTooLarge, Filled(1), nullptr, false,
                  "keep"},
        StatsCase{"LinkOutsideTheFolder", kLinkOutside, nullptr, Numbers({1, 2, 3}), nullptr, false,
                  "link"},
        StatsCase{"ReadOnlyFile", kReadOnlyFile, nullptr, OneToEighteen(), kAccessDenied, true},
        // The file itself may be written: it is rewritten in place.
        StatsCase{"ReadOnlyFolder", kReadOnlyFolder, nullptr, OneToEighteen(), nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A number text is named in the error box as read, up to a length that a box can still show.
TEST(HostileStatsNumbers, AnOverlongNumberTextIsNamedByItsFirstHundredCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text; // between the quotes of the error
    };
    const std::vector<Case> cases = {
        {"100 digits", std::string(100, '9'), std::string(100, '9')},
        {"101 digits", std::string(101, '9'), std::string(100, '9') + "..."},
        {"letters", std::string(60, 'A'), Repeat("17", 50) + "..."},
        {"a letter ending at the cut", std::string(98, '1') + "A", std::string(98, '1') + "17"},
        {"a letter across the cut", std::string(99, '1') + "A", std::string(100, '1') + "..."},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write(kStatsFile, c.bytes + "/");
        Table values{};
        try {
            ReadStatsFile(dir / kStatsFile, values);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), "'" + c.text + "' is not a valid integer value") << c.name;
        }
    }
}

// ----- The help file -----

TEST(HostileHelp, IsShownOrReported) {
    struct Case {
        const char* name;
        Make make;
        const char* error;
        std::size_t lines;
    };
    std::string fiveMegabytes;
    while (fiveMegabytes.size() < (5u << 20))
        fiveMegabytes += "A line of help text.\r\n";
    // A real help text is a few kilobytes; the window lays out all of what it accepts at once.
    std::string largestAccepted;
    while (largestAccepted.size() + 22 <= kMaxHelpFileBytes)
        largestAccepted += "A line of help text.\r\n";
    const std::vector<Case> cases = {
        {"missing", kRemove, kFileNotFound, 0},
        {"empty", Bytes(""), nullptr, 0},
        {"the most lines of text accepted", Bytes(largestAccepted), nullptr,
         largestAccepted.size() / 22},
        {"the most line feeds accepted", Bytes(std::string(kMaxHelpFileBytes, '\n')), nullptr,
         kMaxHelpFileBytes},
        {"one byte too many", Bytes(std::string(kMaxHelpFileBytes + 1, '\n')), kFileTooLarge, 0},
        {"1 MB of line feeds", Bytes(std::string(1u << 20, '\n')), kFileTooLarge, 0},
        {"5 MB", Bytes(fiveMegabytes), kFileTooLarge, 0},
        {"one 5 MB line", Bytes(std::string(5u << 20, 'h')), kFileTooLarge, 0},
        {"directory", kDirectory, kAccessDenied, 0},
        {"FIFO", kFifo, kAccessDenied, 0},
        {"link to /dev/zero", kDevZero, kAccessDenied, 0},
        // Refused whole: what was read of it is not shown.
        {"link to an endless file", kLinkToEndlessFile, kFileTooLarge, 0},
        {"64 GB", Zeros(kSixtyFourGigabytes), kFileTooLarge, 0},
        {"5 MB of lines, then 32 MB more",
         Bytes(fiveMegabytes + std::string(kMaxTextFileBytes, 'x')), kFileTooLarge, 0},
        {"exactly the bound", Zeros(kMaxHelpFileBytes), nullptr, 1},
        {"the bound and a Ctrl-Z", Zeros(kMaxHelpFileBytes, "\x1a\nmore\n"), nullptr, 1},
    };
    Watchdog watchdog;
    for (const Case& c : cases) {
        HostileGame g(1);
        c.make(g, kHelpFileName);
        std::vector<std::string> lines = {"shown before"};
        std::optional<std::string> error;
        try {
            ReadHelpText(g.work, lines);
        } catch (const InOutError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error ? std::optional<std::string>(c.error) : std::nullopt) << c.name;
        EXPECT_EQ(lines.size(), c.lines) << c.name;
    }
}

} // namespace
} // namespace zuk
