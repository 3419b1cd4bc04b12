#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuk {

// The share won of played as a percentage text: rounded to at most three significant digits
// and at most one decimal, a 5 rounding up, always with one decimal after the separator. From
// 1000 on every digit of the whole part is shown. Nothing played is 0 percent. Expects 0 <= won
// below 2^56 and played below 2^59, which covers every sum of the eighteen 32-bit counters.
std::string PercentText(std::int64_t won, std::int64_t played, std::string_view separator);

} // namespace zuk
