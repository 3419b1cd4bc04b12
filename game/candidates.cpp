#include "game/candidates.h"

#include <array>
#include <bit>
#include <cstdint>

namespace zuk {

namespace {

constexpr int kMaxSpans = 21;

struct SpanList {
    std::array<Span, kMaxSpans> spans{};
    int count = 0;
    constexpr void Add(int first, int last) {
        spans[static_cast<std::size_t>(count++)] = {first, last};
    }
};

constexpr SpanList SelectSpans(int t) {
    SpanList list;
    if (t == 4) list.Add(4, 7);
    for (int first = 0; first < kBoardSide; ++first)
        for (int length = 4; length <= 7; ++length) {
            const int last = first + length - 1;
            if (first <= t && t <= last && last < kBoardSide &&
                !(t == 4 && first == 4 && last == 7))
                list.Add(first, last);
        }
    for (int first = 0; first + 2 < kBoardSide; ++first)
        if (first <= t && t <= first + 2) list.Add(first, first + 2);
    return list;
}

constexpr std::array<SpanList, kBoardSide> MakeSpanTable() {
    std::array<SpanList, kBoardSide> table{};
    for (int t = 0; t < kBoardSide; ++t)
        table[static_cast<std::size_t>(t)] = SelectSpans(t);
    return table;
}

constexpr std::array<SpanList, kBoardSide> kSpanTable = MakeSpanTable();

// The 10 cells of one line of the board packed in two words, cell 0 in the lowest byte, so that
// the slot of any span is made with shifts and written at once. This runs for every trial
// letter, and ScoreMove reads each slot back whole: written byte by byte, it would stall there.
struct PackedLine {
    std::uint64_t low = 0;  // cells 0 to 7
    std::uint64_t high = 0; // cells 8 and 9

    void Set(int cell, char c) {
        const std::uint64_t byte = static_cast<unsigned char>(c);
        if (cell < 8)
            low |= byte << (8 * cell);
        else
            high |= byte << (8 * (cell - 8));
    }
    // The cells from `first` (0 to 7) on, as many as a word holds. (Shifting `high` in two steps
    // keeps every shift below 64, also for `first` 0.)
    std::uint64_t From(int first) const {
        return (low >> (8 * first)) | ((high << 1) << (63 - 8 * first));
    }
};

// Fills a slot with the first `length` of the packed cells; the rest of its room may hold any
// characters, since only the first `length` count.
void Store(Slot7& slot, std::uint64_t cells, int length) {
    if constexpr (std::endian::native == std::endian::little) {
        slot = std::bit_cast<Slot7>((cells << 8) | static_cast<std::uint64_t>(length));
    } else {
        for (int i = 0; i < Slot7::kCapacity; ++i)
            slot.chars[i] = static_cast<char>(cells >> (8 * i));
        slot.length = static_cast<std::uint8_t>(length);
    }
}

// Writes the strings of the spans through target cell t of a line from entry `next` on, and
// their reversals from entry `next + reversed` on.
void ListLine(GameState& s, const PackedLine& forward, const PackedLine& backward, int t, int next,
              int reversed) {
    for (const Span& span : SpansThrough(t)) {
        const int length = span.last - span.first + 1;
        const auto at = static_cast<std::size_t>(next++);
        Store(s.CandidateList[at], forward.From(span.first), length);
        Store(s.CandidateList[at + static_cast<std::size_t>(reversed)],
              backward.From(kBoardSide - 1 - span.last), length);
    }
}

} // namespace

std::span<const Span> SpansThrough(int targetCell) {
    const SpanList& list = kSpanTable.at(static_cast<std::size_t>(targetCell));
    return {list.spans.data(), static_cast<std::size_t>(list.count)};
}

void FindCandidates(GameState& s) {
    const int row = RowOf(s.TargetSquare);
    const int col = ColOf(s.TargetSquare);
    PackedLine across, acrossBack, down, downBack;
    for (int i = 0; i < kBoardSide; ++i) {
        const char inRow = s.Board[static_cast<std::size_t>(BoardIndex(row, i))];
        const char inColumn = s.Board[static_cast<std::size_t>(BoardIndex(i, col))];
        across.Set(i, inRow);
        acrossBack.Set(kBoardSide - 1 - i, inRow);
        down.Set(i, inColumn);
        downBack.Set(kBoardSide - 1 - i, inColumn);
    }
    // The row's strings, the column's, then the reversals of all of them in the same order.
    const int rowCount = static_cast<int>(SpansThrough(col).size());
    const int n = rowCount + static_cast<int>(SpansThrough(row).size());
    ListLine(s, across, acrossBack, col, 1, n);
    ListLine(s, down, downBack, row, 1 + rowCount, n);
    s.CandidateCount = 2 * n;
    // Every entry up to the count was just written; the rest are emptied.
    for (int i = s.CandidateCount + 1; i <= kCandidateSlots; ++i)
        s.CandidateList[static_cast<std::size_t>(i)].Clear();
}

} // namespace zuk
