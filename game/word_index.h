#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuk {

// How many word-table entries equal a string of 3 to 7 characters: one hash look-up instead of a
// scan of the word length's run. It is derived data, rebuilt from the table by every load.
class WordIndex {
  public:
    // Forgets every word (the room taken stays for the next load).
    void Clear();
    // Makes room for `words` more entries at once, so that adding them never grows the table.
    void Reserve(std::size_t words);
    // Counts one more entry equal to word; words outside 3 to 7 characters are never looked up
    // and are not kept.
    void Add(std::string_view word);
    // The number of entries added that equal s (0 for any s outside 3 to 7 characters).
    int Count(std::string_view s) const;

  private:
    std::size_t Find(std::uint64_t key) const;
    void Rehash(int bits);

    // Words of capitals only, nearly every entry: the word's key in the low bits of a bucket and
    // its count above it; 0 is an empty bucket. Open addressing, a power of two in size, at most
    // half full.
    std::vector<std::uint64_t> buckets_;
    std::size_t used_ = 0;
    int shift_ = 64;
    // Entries holding any other byte (a blank, a '*', whatever an edited list holds): few, so
    // kept apart to leave the buckets at 8 bytes.
    std::unordered_map<std::uint64_t, std::int32_t> others_;
};

} // namespace zuk
