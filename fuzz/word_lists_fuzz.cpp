// Five word lists made from one input, split at the unit separator byte (0x1F); fewer than five
// parts leave the later files missing. The load must agree with the plain reading of the files.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/text_model.h"
#include "game/game.h"
#include "store/run_time_error.h"
#include "game/word_list.h"
#include "tests/support/null_display.h"

namespace {

using namespace zuk;
using fuzz::Require;

constexpr char kSeparator = '\x1f';
constexpr std::array<const char*, 5> kNames{"L3.wri", "L4.wri", "L5.wri", "L6.wri", "L7.wri"};

// One state for the whole run, as in the game: every load goes over what the last one left.
struct Target {
    fuzz::FuzzFolder folder;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    test::NullDisplay display;
    test::NoChance chance;
    Game game{*state, display, chance, folder.path()};
};

std::vector<std::string_view> Split(std::string_view input) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = input.find(kSeparator);
        parts.push_back(input.substr(0, end));
        if (end == std::string_view::npos) return parts;
        input.remove_prefix(end + 1);
    }
}

std::string Entry(std::string line) {
    line.resize(std::min<std::size_t>(line.size(), 7));
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return line;
}

void CheckCounts(const GameState& s, std::string_view word) {
    const int scanned = CountWordByScan(s, word);
    Require(CountWord(s, word) == scanned);
    // Scoring asks with a slot, whose bytes past the length may hold anything.
    if (word.size() <= static_cast<std::size_t>(Slot7::kCapacity)) {
        Slot7 slot;
        std::fill(std::begin(slot.chars), std::end(slot.chars), static_cast<char>(0xAA));
        slot.Assign(word);
        Require(s.WordTableIndex.Count(slot) == scanned);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target t;
    const std::vector<std::string_view> parts =
        Split(std::string_view(reinterpret_cast<const char*>(data), size));

    // What the load should give: the files' lines in order, up to the first missing file.
    std::vector<std::string> expected;
    std::array<int, 5> linesOf{};
    std::size_t present = 0;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (i < parts.size()) {
            t.folder.Write(kNames[i], parts[i]);
            if (present == i) {
                ++present;
                for (std::string& line : fuzz::ModelLines(parts[i])) {
                    expected.push_back(Entry(std::move(line)));
                    ++linesOf[i];
                }
            }
        } else {
            t.folder.Remove(kNames[i]);
        }
    }

    bool missing = false;
    try {
        LoadWordLists(t.game);
    } catch (const InOutError& e) {
        Require(std::string_view(e.what()) == kFileNotFound);
        Require(present < kNames.size() && e.detail() == kNames[present]);
        missing = true;
    }
    Require(missing == (present < kNames.size()));

    const GameState& s = *t.state;
    Require(s.WordCount == static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        Require(s.WordTable[i + 1].View() == expected[i]);

    int first = 1;
    for (int n = 3; n <= 7; ++n) {
        const IndexRange r = WordRange(s, n);
        const std::size_t file = static_cast<std::size_t>(n - 3);
        if (file < present) {
            Require(r.first == first && r.last == first + linesOf[file] - 1);
            first += linesOf[file];
        } else {
            Require(r.Empty());
        }
        Require(r.Empty() || (r.first >= 1 && r.last <= s.WordCount));
    }

    // The index must count exactly what the scan counts, for every stored entry and its
    // neighbours in length.
    for (const std::string& e : expected) {
        CheckCounts(s, e);
        CheckCounts(s, e + "A");
        if (!e.empty()) CheckCounts(s, std::string_view(e).substr(1));
    }
    return 0;
}
