#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zuk {

// How many word-table entries equal a string of 3 to 7 characters: one hash look-up instead of a
// scan of the word length's run. It is derived data, rebuilt from the table by every load.
class WordIndex {
  public:
    // Forgets every word (the room taken stays for the next load).
    void Clear();
    // Counts one more entry equal to word; words outside 3 to 7 characters are never looked up
    // and are not kept.
    void Add(std::string_view word);
    // The number of entries added that equal s (0 for any s outside 3 to 7 characters).
    int Count(std::string_view s) const;

  private:
    struct Bucket {
        std::uint64_t key = 0; // 0: empty; a kept word's key holds its length, never 0
        std::int32_t count = 0;
    };
    std::size_t Find(std::uint64_t key) const;
    void Grow();

    std::vector<Bucket> buckets_; // open addressing, a power of two in size, at most half full
    std::size_t used_ = 0;
    int shift_ = 64;
};

} // namespace zuk
