#include "game/word_index.h"

#include <algorithm>

namespace zuk {

namespace {
constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 7;
constexpr int kFirstBits = 10;

// The length in the low byte and the characters above it: two strings share a key only when
// they are equal, and a key of a kept word is never 0.
std::uint64_t KeyOf(std::string_view s) {
    std::uint64_t key = s.size();
    for (std::size_t i = 0; i < s.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * (i + 1));
    return key;
}

bool Kept(std::string_view s) {
    return s.size() >= kMinLength && s.size() <= kMaxLength;
}
} // namespace

void WordIndex::Clear() {
    // The buckets are kept: every new game loads lists of about the same size again.
    std::fill(buckets_.begin(), buckets_.end(), Bucket{});
    used_ = 0;
}

std::size_t WordIndex::Find(std::uint64_t key) const {
    const std::size_t mask = buckets_.size() - 1;
    // Fibonacci hashing spreads keys that differ only in their last characters.
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    while (buckets_[i].key != 0 && buckets_[i].key != key)
        i = (i + 1) & mask;
    return i;
}

void WordIndex::Grow() {
    std::vector<Bucket> old = std::move(buckets_);
    const int bits = old.empty() ? kFirstBits : 64 - shift_ + 1;
    buckets_.assign(std::size_t{1} << bits, Bucket{});
    shift_ = 64 - bits;
    for (const Bucket& b : old)
        if (b.key != 0) buckets_[Find(b.key)] = b;
}

void WordIndex::Add(std::string_view word) {
    if (!Kept(word)) return;
    if (2 * (used_ + 1) > buckets_.size()) Grow();
    const std::uint64_t key = KeyOf(word);
    Bucket& b = buckets_[Find(key)];
    if (b.key == 0) {
        b.key = key;
        ++used_;
    }
    ++b.count;
}

int WordIndex::Count(std::string_view s) const {
    if (!Kept(s) || buckets_.empty()) return 0;
    return buckets_[Find(KeyOf(s))].count;
}

} // namespace zuk
