#include "game/scoring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/word_list.h"

namespace zuk {

namespace {

constexpr std::array<int, kLongestWord + 1> kPoints{0, 0, 0, 1, 4, 8, 15, 25};
constexpr std::string_view kBonusVowels = "AEIOUY";
constexpr int kRedPause = 600;
constexpr int kBluePause = 800;

// Label11's geometry: where it stands normally, and how it makes room for a long list.
constexpr int kMessageLeft = 122;
constexpr int kMessageWidth = 270;
constexpr int kMessageFontSize = 11;
constexpr int kWideMessageWidth = 300;
constexpr int kWidestMessageWidth = 400;
constexpr int kSmallMessageFontSize = 9;
constexpr std::size_t kLongMessage = 30;

// The top bit of the bytes of characters 1 to n of a slot read as one little-endian word, for n
// from 0 to 7 (byte 0 holds the length).
constexpr std::array<std::uint64_t, 8> kCharacterBits = [] {
    std::array<std::uint64_t, 8> bits{};
    for (std::size_t n = 1; n < bits.size(); ++n)
        bits[n] = bits[n - 1] | std::uint64_t{0x80} << (8 * n);
    return bits;
}();

// Answered without a loop: the slot, its length byte and 7 characters, read as one word and
// xor-ed with blanks, has a zero byte wherever a character is a blank. The length byte (below 8)
// never becomes zero, so no borrow from it spoils the test of the characters.
bool HasBlank(const Slot7& slot) {
    static_assert(sizeof(Slot7) == 8 && offsetof(Slot7, length) == 0);
    if constexpr (std::endian::native != std::endian::little) {
        return slot.View().find(kBlank) != std::string_view::npos;
    } else {
        const auto word = std::bit_cast<std::uint64_t>(slot);
        const std::uint64_t x = word ^ 0x2020202020202020ull;
        return ((x - 0x0101010101010101ull) & ~x & kCharacterBits[word & 7]) != 0;
    }
}

// Puts the numbers of the entries 1 to n of the list free of blanks into `picked`, in order, and
// returns how many. Every trial asks this of all its candidates, of which only a few, hard to
// foretell, are free of blanks: so no entry takes a branch, and where SSE2 is at hand (every
// x86-64) one compare tests two slots.
std::size_t PickFreeOfBlanks(const Slot7* list, int n, std::uint8_t* picked) {
    std::size_t count = 0;
    int i = 1;
#if defined(__SSE2__)
    const __m128i blanks = _mm_set1_epi8(kBlank);
    const __m128i lengthBits = _mm_set1_epi64x(7);
    const __m128i eachByte = _mm_set1_epi64x(0x01010101);
    // Byte k of a slot, from 1 to 7, holds the k-th character: inside the string when the length
    // exceeds k - 1. Byte 0, the length, never is.
    const __m128i below = _mm_setr_epi8(127, 0, 1, 2, 3, 4, 5, 6, 127, 0, 1, 2, 3, 4, 5, 6);
    // The blanks inside the strings of the two slots from `first` on, a bit per byte.
    auto blanksOfTwo = [&](int first) {
        const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(list + first));
        // Each slot's length in every byte of the slot.
        __m128i length = _mm_mul_epu32(_mm_and_si128(two, lengthBits), eachByte);
        length = _mm_or_si128(length, _mm_slli_epi64(length, 32));
        const __m128i inside = _mm_cmpgt_epi8(length, below);
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(two, blanks), inside)));
    };
    for (; i + 3 <= n; i += 4) {
        const std::uint32_t found = blanksOfTwo(i) | blanksOfTwo(i + 2) << 16;
        for (int k = 0; k < 4; ++k) {
            picked[count] = static_cast<std::uint8_t>(i + k);
            count += (found >> (8 * k) & 0xFF) == 0;
        }
    }
#endif
    for (; i <= n; ++i) {
        picked[count] = static_cast<std::uint8_t>(i);
        count += !HasBlank(list[i]);
    }
    return count;
}

void RaiseCry(Game& game, Rgb colour, const Message& cry) {
    Display& d = game.display;
    d.SetFontColour(Control::ZukLbl, colour);
    d.SetCaption(Control::ZukLbl, cry);
    d.SetVisible(Control::ZukLbl, true);
    d.SetVisible(Control::Turn1, false);
    d.SetVisible(Control::Turn2, false);
    game.LetEventsRun();
}

// A cry is raised unless this player's cry already shows; the other player's cry gives way.
bool CryMayRise(const Display& d, const Message& otherCry) {
    return !d.IsVisible(Control::ZukLbl) || d.Caption(Control::ZukLbl) == otherCry;
}

// One equal entry found for a candidate of length L. Flags, TurnCount and the cry label are read
// afresh at every match, since the event passes of the match before may have changed them.
void Matched(Game& game, std::string_view candidate, std::string& foundWords) {
    GameState& s = game.state;
    const int length = static_cast<int>(candidate.size());
    s.MoveScore += PointsForLength(length);
    if (s.MoveScore > 3 && s.BlueScoring && !s.RedScoring && CryMayRise(game.display, kRedCry)) {
        RaiseCry(game, kBlue, kBlueCry);
        game.Pause(kBluePause);
    }
    if (s.MoveScore > 3 && s.RedScoring && CryMayRise(game.display, kBlueCry))
        RaiseCry(game, kDarkRed, kRedCry);
    // From the 51st roaming of a game on, 3-letter words still score but are not listed.
    if (s.TurnCount < 51 || length > 3) {
        foundWords.append(candidate);
        foundWords.push_back(' ');
    }
    if (s.RedScoring)
        Announce(game, foundWords, Pacing::Red);
    else if (s.BlueScoring)
        Announce(game, foundWords, Pacing::Blue);
}

// The whole of ScoreMove, with `count` telling how many entries of its run equal a candidate.
// Counting first and then running each match in turn is what a scan that acts at every equal
// entry does: nothing a match runs can change the table or the list under the running call
// (a new game asked for meanwhile abandons it).
template <class CountFn> void Score(Game& game, char letter, CountFn count) {
    GameState& s = game.state;
    s.MoveScore = 0;
    std::string foundWords;
    // Nothing a match runs can change the count (see above).
    const int candidates = std::min(s.CandidateCount, kCandidateSlots);
    static_assert(kCandidateSlots <= 255); // an entry's number fits a byte
    std::array<std::uint8_t, kCandidateSlots> lookUp;
    const std::size_t toLookUp =
        PickFreeOfBlanks(s.CandidateList.data(), candidates, lookUp.data());
    if (!s.RedScoring && !s.BlueScoring) {
        // A trial: a match only adds its points, since nothing is shown and no event pass runs.
        for (std::size_t j = 0; j < toLookUp; ++j) {
            const Slot7& slot = s.CandidateList[lookUp[j]];
            s.MoveScore += count(s, slot) * PointsForLength(slot.length);
        }
    } else {
        for (std::size_t j = 0; j < toLookUp; ++j) {
            const Slot7& slot = s.CandidateList[lookUp[j]];
            const std::string_view candidate = slot.View();
            for (int k = count(s, slot); k > 0; --k)
                Matched(game, candidate, foundWords);
        }
    }
    if (s.BonusActive) {
        const bool vowel = kBonusVowels.find(letter) != std::string_view::npos;
        s.MoveScore = 2 * s.MoveScore + (vowel ? 5 : 7);
    }
    game.LetEventsRun();
}

} // namespace

void Announce(Game& game, std::string_view foundWords, Pacing pacing) {
    Display& d = game.display;
    const std::size_t n = foundWords.size();
    if (n >= kLongMessage) {
        d.SetWidth(Control::Label11, kWideMessageWidth);
        if (n <= 38) {
            d.SetLeft(Control::Label11, 85);
        } else if (n <= 50) {
            d.SetLeft(Control::Label11, 40);
        } else if (n <= 60) {
            d.SetLeft(Control::Label11, 10);
        } else if (n <= 250) {
            d.SetLeft(Control::Label11, 5);
            d.SetWidth(Control::Label11, kWidestMessageWidth);
            d.SetFontSize(Control::Label11, kSmallMessageFontSize);
        }
    }
    d.SetCaption(Control::Label11, {MessageId::WordsFound, std::string(foundWords)});
    try {
        game.LetEventsRun();
    } catch (const GameAbandoned&) {
        // The message line goes back where it stands for the game that follows.
        d.SetLeft(Control::Label11, kMessageLeft);
        d.SetFontSize(Control::Label11, kMessageFontSize);
        d.SetWidth(Control::Label11, kMessageWidth);
        throw;
    }
    d.SetLeft(Control::Label11, kMessageLeft);
    d.SetFontSize(Control::Label11, kMessageFontSize);
    game.Pause(pacing == Pacing::Red ? kRedPause : kBluePause);
    d.SetWidth(Control::Label11, kMessageWidth);
    if (pacing == Pacing::Blue) {
        d.SetVisible(Control::Turn2, true);
        game.LetEventsRun();
    }
}

int PointsForLength(int length) {
    return length >= 0 && length <= kLongestWord ? kPoints[static_cast<std::size_t>(length)] : 0;
}

void ScoreMove(Game& game, char letter) {
    Score(game, letter,
          [](const GameState& s, const Slot7& c) { return s.WordTableIndex.Count(c); });
}

void ScoreMoveByScan(Game& game, char letter) {
    Score(game, letter,
          [](const GameState& s, const Slot7& c) { return CountWordByScan(s, c.View()); });
}

} // namespace zuk
