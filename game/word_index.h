#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/fixed_string.h"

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
    // The same for the string a slot holds: scoring asks this of every candidate of every trial,
    // and the slot's 8 bytes give the key at once.
    int Count(const Slot7& s) const;

  private:
    int CountKey(std::uint64_t key) const;
    std::size_t Find(std::uint64_t key) const;
    void Rehash(int bits);

    // A bucket per word: the word's key (see KeyOf in the .cpp) with its count in the bits the
    // key leaves free; 0 is an empty bucket. Open addressing, a power of two in size, at most
    // three quarters full: the shipped lists then fit half the room that half full would take,
    // and a word that is not listed still ends its search within a cache line or two.
    std::vector<std::uint64_t> buckets_;
    std::size_t used_ = 0;
    int shift_ = 64;
    // The counts of the words added more often than a bucket counts: hardly ever any, so kept
    // apart to leave the buckets at 8 bytes, and in a plain list, whose empty state needs no
    // code at start: the game state holding this index is then laid out before the program
    // runs, and the pages of its word table that no list fills are never touched.
    std::vector<std::pair<std::uint64_t, std::int32_t>> many_;
    std::int32_t& ManyOf(std::uint64_t key);
};

} // namespace zuk
