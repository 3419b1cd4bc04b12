#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zuk::fuzz {

// A broken property is a finding: the fuzzer keeps the input that caused it.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

// An input that starts with this byte stands for a filler run that ends up to 255 bytes before
// the reader's 64 KiB buffer boundary (the next byte says how far), then the rest of the input:
// the fuzzer would hardly ever grow an input across that boundary by itself.
inline constexpr std::uint8_t kFillerMark = 0xFF;
inline constexpr std::size_t kReaderBuffer = 64 * 1024;

// The file's bytes for an input, the filler made of `filler` characters.
inline std::string FileBytes(const std::uint8_t* data, std::size_t size, char filler) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (size < 2 || data[0] != kFillerMark) return std::string(input);
    return std::string(kReaderBuffer - data[1], filler) + std::string(input.substr(2));
}

} // namespace zuk::fuzz
