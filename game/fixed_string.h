#pragma once

#include <cstdint>
#include <string_view>

namespace zuk {

// A fixed-size slot holding a string of 0 to 7 characters, as the word table and the candidate
// list store them: no allocation per entry, the whole table is one contiguous array.
struct Slot7 {
    static constexpr int kCapacity = 7;
    std::uint8_t length = 0;
    char chars[kCapacity] = {};

    Slot7() = default;
    explicit Slot7(std::string_view s) { Assign(s); }

    // Stores the first 7 characters of s.
    void Assign(std::string_view s) {
        length = static_cast<std::uint8_t>(s.size() < kCapacity ? s.size() : kCapacity);
        for (int i = 0; i < length; ++i)
            chars[i] = s[static_cast<std::size_t>(i)];
    }
    void Clear() { length = 0; }
    std::string_view View() const { return {chars, length}; }
    bool operator==(const Slot7& o) const { return View() == o.View(); }
};

} // namespace zuk
