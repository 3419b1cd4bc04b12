#include "game/scoring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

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

// Masks of the lowest 0 to 7 bytes of a word.
constexpr std::array<std::uint64_t, 8> kFirstBytes{
    0, 0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF};

// Asked of every candidate of every trial, so answered without a loop: the slot, its length byte
// and 7 characters, read as one word, has a zero byte wherever a character is a blank.
bool HasBlank(const Slot7& slot) {
    static_assert(sizeof(Slot7) == 8);
    if constexpr (std::endian::native != std::endian::little) {
        return slot.View().find(kBlank) != std::string_view::npos;
    } else {
        const auto word = std::bit_cast<std::uint64_t>(slot);
        const std::uint64_t x = (word >> 8) ^ 0x20202020202020ull;
        const std::uint64_t zeroBytes = (x - 0x01010101010101ull) & ~x & 0x80808080808080ull;
        return (zeroBytes & kFirstBytes[slot.length & 7]) != 0;
    }
}

void RaiseCry(Game& game, Rgb colour, std::string_view cry) {
    Display& d = game.display;
    d.SetFontColour(Control::ZukLbl, colour);
    d.SetCaption(Control::ZukLbl, cry);
    d.SetVisible(Control::ZukLbl, true);
    d.SetVisible(Control::Turn1, false);
    d.SetVisible(Control::Turn2, false);
    game.LetEventsRun();
}

// A cry is raised unless this player's cry already shows; the other player's cry gives way.
bool CryMayRise(const Display& d, std::string_view otherCry) {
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
    for (int i = 1; i <= candidates; ++i) {
        const Slot7& slot = s.CandidateList[static_cast<std::size_t>(i)];
        if (HasBlank(slot)) continue;
        const std::string_view candidate = slot.View();
        for (int k = count(s, candidate); k > 0; --k)
            Matched(game, candidate, foundWords);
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
    d.SetCaption(Control::Label11, foundWords);
    game.LetEventsRun();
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
    Score(game, letter, CountWord);
}

void ScoreMoveByScan(Game& game, char letter) {
    Score(game, letter, CountWordByScan);
}

} // namespace zuk
