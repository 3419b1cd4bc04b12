#include "game/word_index.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

namespace zuk {

namespace {
constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 7;
constexpr int kFirstBits = 10;

// A bucket holds a word's key with its count in bits 3 to 7. The key is the word's own bytes,
// laid out as in a slot (see KeyOf): exact for every byte a list or the board may hold, so no
// word needs a table of its own, and taken from a candidate's slot in one load. Its length byte
// needs only 3 bits, which leaves the room for the count and keeps a bucket at 8 bytes; a count
// field of kMany sends the count to many_.
constexpr std::uint64_t kCountBits = 0xF8;
constexpr std::uint64_t kOneCount = 0x08;
constexpr unsigned kMany = 31;

unsigned CountField(std::uint64_t bucket) {
    return static_cast<unsigned>((bucket & kCountBits) / kOneCount);
}

bool Kept(std::string_view s) {
    return s.size() >= kMinLength && s.size() <= kMaxLength;
}

// The key of a string of 3 to 7 characters: its length in the low byte and each character in a
// byte above, in order, the bytes beyond the length 0. Every byte is kept as it is, so two
// strings share a key only when they are equal, whatever they hold.
std::uint64_t KeyOf(std::string_view s) {
    std::uint64_t key = s.size();
    for (std::size_t i = 0; i < s.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * (i + 1));
    return key;
}

// The same key for a slot, 0 outside 3 to 7 characters. A slot is laid out like the key, so on a
// little-endian machine the key is one load and a mask: scoring asks for it for every candidate
// of every trial.
std::uint64_t KeyOf(const Slot7& s) {
    static_assert(sizeof(Slot7) == 8 && offsetof(Slot7, length) == 0);
    if (s.length < kMinLength || s.length > kMaxLength) return 0;
    if constexpr (std::endian::native == std::endian::little)
        return std::bit_cast<std::uint64_t>(s) &
               (~std::uint64_t{0} >> (8 * (kMaxLength - s.length)));
    else
        return KeyOf(s.View());
}
} // namespace

void WordIndex::Clear() {
    // The buckets are kept: every new game loads lists of about the same size again.
    std::fill(buckets_.begin(), buckets_.end(), 0);
    used_ = 0;
    many_.clear();
}

std::size_t WordIndex::Find(std::uint64_t key) const {
    const std::size_t mask = buckets_.size() - 1;
    // Fibonacci hashing spreads keys that differ only in their last characters.
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    while (buckets_[i] != 0 && (buckets_[i] & ~kCountBits) != key)
        i = (i + 1) & mask;
    return i;
}

void WordIndex::Rehash(int bits) {
    const std::vector<std::uint64_t> old =
        std::exchange(buckets_, std::vector<std::uint64_t>(std::size_t{1} << bits));
    shift_ = 64 - bits;
    for (const std::uint64_t b : old)
        if (b != 0) buckets_[Find(b & ~kCountBits)] = b;
}

void WordIndex::Reserve(std::size_t words) {
    int bits = kFirstBits;
    while (3 * (std::size_t{1} << bits) < 4 * (used_ + words))
        ++bits;
    if (buckets_.size() < (std::size_t{1} << bits)) Rehash(bits);
}

void WordIndex::Add(std::string_view word) {
    if (!Kept(word)) return;
    const std::uint64_t key = KeyOf(word);
    // Only reached when the caller reserved too little.
    if (4 * (used_ + 1) > 3 * buckets_.size())
        Rehash(buckets_.empty() ? kFirstBits : 64 - shift_ + 1);
    std::uint64_t& b = buckets_[Find(key)];
    if (b == 0) {
        b = key;
        ++used_;
    }
    const unsigned n = CountField(b);
    if (n < kMany) b += kOneCount;
    if (n + 1 == kMany)
        ManyOf(key) = kMany;
    else if (n == kMany)
        ++ManyOf(key);
}

int WordIndex::Count(std::string_view s) const {
    return Kept(s) ? CountKey(KeyOf(s)) : 0;
}

int WordIndex::Count(const Slot7& s) const {
    const std::uint64_t key = KeyOf(s);
    return key == 0 ? 0 : CountKey(key);
}

int WordIndex::CountKey(std::uint64_t key) const {
    if (buckets_.empty()) return 0;
    const unsigned n = CountField(buckets_[Find(key)]);
    if (n < kMany) return static_cast<int>(n);
    const auto it =
        std::find_if(many_.begin(), many_.end(), [key](auto& m) { return m.first == key; });
    return it->second;
}

std::int32_t& WordIndex::ManyOf(std::uint64_t key) {
    for (auto& [k, count] : many_)
        if (k == key) return count;
    return many_.emplace_back(key, 0).second;
}

} // namespace zuk
