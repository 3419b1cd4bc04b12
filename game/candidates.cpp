#include "game/candidates.h"

#include <algorithm>
#include <array>
#include <string_view>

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

// Writes the strings of the spans through target cell t of a line, from entry `next` on, and
// returns the entry after the last one written.
int ListLine(GameState& s, const std::array<char, kBoardSide>& line, int t, int next) {
    for (const Span& span : SpansThrough(t)) {
        s.CandidateList[static_cast<std::size_t>(next++)].Assign(std::string_view(
            line.data() + span.first, static_cast<std::size_t>(span.last - span.first + 1)));
    }
    return next;
}

} // namespace

std::span<const Span> SpansThrough(int targetCell) {
    const SpanList& list = kSpanTable.at(static_cast<std::size_t>(targetCell));
    return {list.spans.data(), static_cast<std::size_t>(list.count)};
}

void FindCandidates(GameState& s) {
    for (Slot7& entry : s.CandidateList)
        entry.Clear();
    const int row = RowOf(s.TargetSquare);
    const int col = ColOf(s.TargetSquare);

    std::array<char, kBoardSide> line{};
    for (int c = 0; c < kBoardSide; ++c)
        line[static_cast<std::size_t>(c)] = s.Board[static_cast<std::size_t>(BoardIndex(row, c))];
    int next = ListLine(s, line, col, 1);
    for (int r = 0; r < kBoardSide; ++r)
        line[static_cast<std::size_t>(r)] = s.Board[static_cast<std::size_t>(BoardIndex(r, col))];
    next = ListLine(s, line, row, next);

    const int n = next - 1;
    s.CandidateCount = 2 * n;
    for (int k = 1; k <= n; ++k) {
        const Slot7& forward = s.CandidateList[static_cast<std::size_t>(k)];
        Slot7& reversed = s.CandidateList[static_cast<std::size_t>(n + k)];
        reversed.length = forward.length;
        std::reverse_copy(forward.chars, forward.chars + forward.length, reversed.chars);
    }
}

} // namespace zuk
