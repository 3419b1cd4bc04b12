#include "game/word_index.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "game/game_state.h"

namespace zuk {

namespace {
constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 7;
constexpr int kFirstBits = 10;

// A bucket: the key of a word of capitals in the low 38 bits, its count in the bits above.
constexpr int kLetterBits = 5;
constexpr int kCountShift = 3 + kLetterBits * static_cast<int>(kMaxLength);
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kCountShift) - 1;
constexpr std::uint64_t kOneCount = std::uint64_t{1} << kCountShift;
constexpr std::uint64_t kMaxCount = (std::uint64_t{1} << (64 - kCountShift)) - 1;
// No count passes the table's size: a load adds each entry once.
static_assert(kWordTableSize <= kMaxCount);

bool Kept(std::string_view s) {
    return s.size() >= kMinLength && s.size() <= kMaxLength;
}

// The key of a word of capitals only, 0 for a string holding any other byte: its length, then
// 5 bits a capital. The length's highest bit lands at a different place for each length, so two
// words share a key only when they are equal, and the key of a kept word is never 0.
std::uint64_t LetterKey(std::string_view s) {
    std::uint64_t key = s.size();
    for (const char c : s) {
        const unsigned code = static_cast<unsigned char>(c) - unsigned{'A'};
        if (code >= 26) return 0;
        key = key << kLetterBits | code;
    }
    return key;
}

// Any string of up to 7 bytes: the length in the low byte and the bytes above it, so two strings
// share a key only when they are equal.
std::uint64_t ByteKey(std::string_view s) {
    std::uint64_t key = s.size();
    for (std::size_t i = 0; i < s.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * (i + 1));
    return key;
}
} // namespace

void WordIndex::Clear() {
    // The buckets are kept: every new game loads lists of about the same size again.
    std::fill(buckets_.begin(), buckets_.end(), 0);
    used_ = 0;
    others_.clear();
}

std::size_t WordIndex::Find(std::uint64_t key) const {
    const std::size_t mask = buckets_.size() - 1;
    // Fibonacci hashing spreads keys that differ only in their last characters.
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    while (buckets_[i] != 0 && (buckets_[i] & kKeyMask) != key)
        i = (i + 1) & mask;
    return i;
}

void WordIndex::Rehash(int bits) {
    const std::vector<std::uint64_t> old =
        std::exchange(buckets_, std::vector<std::uint64_t>(std::size_t{1} << bits));
    shift_ = 64 - bits;
    for (const std::uint64_t b : old)
        if (b != 0) buckets_[Find(b & kKeyMask)] = b;
}

void WordIndex::Reserve(std::size_t words) {
    int bits = kFirstBits;
    while ((std::size_t{1} << bits) < 2 * (used_ + words))
        ++bits;
    if (buckets_.size() < (std::size_t{1} << bits)) Rehash(bits);
}

void WordIndex::Add(std::string_view word) {
    if (!Kept(word)) return;
    const std::uint64_t key = LetterKey(word);
    if (key == 0) {
        ++others_[ByteKey(word)];
        return;
    }
    // Only reached when the caller reserved too little.
    if (2 * (used_ + 1) > buckets_.size()) Rehash(buckets_.empty() ? kFirstBits : 64 - shift_ + 1);
    std::uint64_t& b = buckets_[Find(key)];
    if (b == 0) {
        b = key;
        ++used_;
    }
    assert((b >> kCountShift) < kMaxCount);
    b += kOneCount;
}

int WordIndex::Count(std::string_view s) const {
    if (!Kept(s)) return 0;
    if (const std::uint64_t key = LetterKey(s); key != 0)
        return buckets_.empty() ? 0 : static_cast<int>(buckets_[Find(key)] >> kCountShift);
    if (others_.empty()) return 0;
    const auto it = others_.find(ByteKey(s));
    return it == others_.end() ? 0 : it->second;
}

} // namespace zuk
